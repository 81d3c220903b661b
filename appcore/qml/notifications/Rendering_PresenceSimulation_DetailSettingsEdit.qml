import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0
import "PresenceSimulation.js" as PresSim

// The editor of one recorded action of the presence simulation: when (weekday, hour, minute)
// and what (an element's function and one of its actions). Nothing is sent before every field
// holds a value; a moved action is deleted at its old place first.
Template_RenderingDetail {
    id: _edit
    objectName: "presSimEdit"

    property Element element: null
    property string actionName: ""
    property int weekday: -1
    property int hour: -1
    property int minute: -1
    property string actionKey: ""
    property string actionValue: ""
    property string elementId: ""
    // Where the action was when the editor opened; all four set for an existing action.
    property int startWeekday: -1
    property int startHour: -1
    property int startMinute: -1
    property string startKey: ""
    // The chosen element of the action, looked up by elementId.
    property var actionElement: null
    property var functionKeys: []
    property var actionKeys: []
    property alias dayPicker: _dayPicker
    property alias timePicker: _timePicker
    property alias elementPicker: _elementPicker
    property alias elementDrawer: _elementDrawer
    property alias elementFilter: _elementFilter
    property alias functionPicker: _functionPicker
    property alias actionPicker: _actionPicker

    renderingLabel: actionName === "" ? qsTr("Add action", "Rendering_PresenceSimulation_DetailSettingsEdit: Edit action title")
                                      : qsTr("Edit action", "Rendering_PresenceSimulation_DetailSettingsEdit: Edit action title")
    header.renderingHeaderDetailHideToolbar: true
    header.renderingHeaderDetailSubtitle: actionName
    header.backButtonMode: header.backButtonModeBack
    header.saveButtonMode: header.saveButtonModeSave

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_datalog")
    // showDetailView sets the parameters before it attaches the element.
    function _connectEvents() {
        readParameters()
    }

    function _int(text) {
        var value = parseInt(text)
        return isNaN(value) ? -1 : value
    }

    function readParameters() {
        var p = parameters
        var complete = p && p.length >= 7
        actionName = complete ? String(p[0]) : ""
        weekday = complete ? _int(p[1]) : -1
        hour = complete ? _int(p[2]) : -1
        minute = complete ? _int(p[3]) : -1
        actionKey = complete ? String(p[4]) : ""
        actionValue = complete ? String(p[5]) : ""
        elementId = complete ? String(p[6]) : ""
        startWeekday = weekday
        startHour = hour
        startMinute = minute
        startKey = actionKey
        var model = dbman.element_store ? dbman.element_store.model : null
        actionElement = model && elementId !== "" ? model.getInstanceByKey(elementId) : null
        syncDay()
        refreshFunctions()
    }

    function syncDay() {
        _dayPicker.currentIndex = Math.max(0, weekday - 1)
        _dayPicker._updateText()
        if (weekday < 1)
            _dayPicker.text = "-"
    }

    function _weekdayNames() {
        var names = []
        for (var day = 1; day <= 7; ++day)
            names.push(dbman.getLocalizedWeekday(day))
        return names
    }

    // The functions of the element that the simulation records (function key to item key).
    function _functionMap() {
        var store = dbman.element_store
        return store && actionElement ? store.getPresenceSimulationFunctionMap(actionElement) : ({})
    }

    function _functionKeyOfAction() {
        var map = _functionMap()
        for (var key in map) {
            if (String(map[key]) === actionKey)
                return key
        }
        return ""
    }

    function refreshFunctions() {
        var store = dbman.element_store
        var map = _functionMap()
        var keys = Object.keys(map)
        var names = []
        var current = -1
        for (var i = 0; i < keys.length; ++i) {
            names.push(store.getLocalizedFunctionName(store.mapFunctionKeyToFunctionEnum(keys[i]), actionElement))
            if (String(map[keys[i]]) === actionKey)
                current = i
        }
        functionKeys = keys
        _functionPicker.model = names
        _functionPicker.currentIndex = current
        _functionPicker._updateText()
        refreshActions()
    }

    function refreshActions() {
        var store = dbman.element_store
        var functionKey = _functionKeyOfAction()
        var keys = store && actionElement && functionKey !== "" ? store.getFunctionActionKeys(actionElement, functionKey) : []
        var names = []
        for (var i = 0; i < keys.length; ++i)
            names.push(store.getLocalizedFunctionAction(keys[i], "@item", actionKey))
        actionKeys = keys
        _actionPicker.model = names
        _actionPicker.currentIndex = store && actionElement && actionKey !== ""
                ? store.getFunctionActionValueIndex(actionElement, actionKey, actionValue) : -1
        _actionPicker._updateText()
    }

    function chooseElement(element) {
        actionElement = element
        elementId = element ? String(element.id) : ""
        actionKey = ""
        actionValue = ""
        refreshFunctions()
    }

    function chooseFunction(index) {
        if (index < 0 || index >= functionKeys.length)
            return
        var itemKey = String(_functionMap()[functionKeys[index]])
        if (itemKey === actionKey)
            return
        actionKey = itemKey
        actionValue = ""
        refreshActions()
    }

    function chooseAction(index) {
        if (index < 0 || index >= actionKeys.length || !actionElement)
            return
        actionValue = dbman.element_store.getFunctionActionValue(actionElement, actionKey, actionKeys[index])
    }

    function _invalid(label) {
        appcore.dlgBox(qsTr("Invalid value!", "Rendering_PresenceSimulation_DetailSettingsEdit: Invalid value title"),
                       "\"" + label + "\"", 0, 1024, 0, false)
    }

    function aboutToSave() {
        if (weekday < 0) {
            _invalid(_dayLabel.text)
            return
        }
        if (hour < 0 || minute < 0) {
            _invalid(_timeLabel.text)
            return
        }
        if (actionKey === "" || actionValue === "") {
            _invalid(_actionLabel.text)
            return
        }
        var existing = startWeekday >= 0 && startHour >= 0 && startMinute >= 0 && startKey !== ""
        if (existing && (weekday !== startWeekday || hour !== startHour || minute !== startMinute || actionKey !== startKey))
            dbman.requestPresenceSimulationDataDeleteAction(startWeekday, startHour, startMinute, startKey)
        dbman.requestPresenceSimulationDataSetAction(weekday, hour, minute, actionKey, actionValue)
        popDetailView()
    }

    DataModelFilter {
        id: _elementFilter
        sourceModel: dbman.element_store ? dbman.element_store.model : null
        filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
        Component.onCompleted: {
            insertFilter("psi_rec_keys", "\\{.+\\}$")
            update()
        }
    }

    Control_ItemPicker {
        id: _elementDrawer
        objectName: "presSimElementDrawer"
        edge: Qt.RightEdge
        width: {
            var pref = appcore.getPrefWindow()
            return pref ? pref.width : ThemeMan.prefWindowMinWidth
        }
        model: _elementFilter
        onSearchInputTextChanged: {
            if (searchInputText === "")
                _elementFilter.removeFilter("name")
            else
                _elementFilter.insertFilter("name", searchInputText)
            _elementFilter.update()
        }
        onItemClicked: {
            var row = _elementFilter.mapToSource(_elementFilter.index(index, 0)).row
            var model = dbman.element_store ? dbman.element_store.model : null
            if (model && row >= 0)
                _edit.chooseElement(model.get(row))
            close()
        }
    }

    component FieldLabel: Control_Text {
        Layout.fillWidth: true
        Layout.topMargin: 8
        color: ThemeMan.colorRenderingTitle
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: 20
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 20
        contentHeight: _form.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: _form
            width: parent.width
            spacing: 12

            FieldLabel {
                id: _dayLabel
                text: qsTr("Day", "Rendering_PresenceSimulation_DetailSettingsEdit: Day title")
            }
            Control_Picker {
                id: _dayPicker
                objectName: "presSimDayPicker"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                model: _edit._weekdayNames()
                onAccepted: {
                    _edit.weekday = currentIndex + 1
                    _edit.syncDay()
                }
            }

            FieldLabel {
                id: _timeLabel
                text: qsTr("Time", "Rendering_PresenceSimulation_DetailSettingsEdit: Time title")
            }
            Control_TimePicker {
                id: _timePicker
                objectName: "presSimTimePicker"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                hour: _edit.hour
                minute: _edit.minute
                onAccepted: {
                    _edit.hour = hour
                    _edit.minute = minute
                }
            }

            FieldLabel {
                id: _actionLabel
                text: qsTr("Action", "Rendering_PresenceSimulation_DetailSettingsEdit: Action title")
            }
            GridLayout {
                Layout.fillWidth: true
                columns: ThemeMan.pageColumns > 1 ? 3 : 1
                columnSpacing: 10
                rowSpacing: 10

                Control_LblBordered {
                    id: _elementPicker
                    objectName: "presSimElementPicker"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.preferredWidth: 1
                    text: _edit.actionElement ? String(_edit.actionElement.name) : "-"
                    onClicked: _elementDrawer.open()
                }
                Control_Picker {
                    id: _functionPicker
                    objectName: "presSimFunctionPicker"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.preferredWidth: 1
                    enabled: _edit.actionElement !== null
                    onAccepted: _edit.chooseFunction(currentIndex)
                }
                Control_Picker {
                    id: _actionPicker
                    objectName: "presSimActionPicker"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.preferredWidth: 1
                    enabled: _edit.actionElement !== null && _edit.actionKey !== ""
                    onAccepted: _edit.chooseAction(currentIndex)
                }
            }
        }
    }
}
