import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "PresenceSimulation.js" as PresSim

// The recorded week of the presence simulation, browsed weekday, hour, action. An administrator
// deletes what was recorded and adds or edits single actions; every change goes to the core, and
// the lists follow the data it sends back.
Template_RenderingDetail {
    id: _data
    objectName: "presSimData"

    property Element element: null
    readonly property var presSim: dbman.presence_simulation
    readonly property bool admin: PresSim.hasPermission(ThemeMan.cur_perm, CoreUser.USER_PERMISSION_ADMIN_PREF)
    readonly property int dlgTagDeleteDay: 1
    readonly property int dlgTagDeleteHour: 2
    readonly property int dlgTagDeleteAction: 3
    readonly property int dlgTagDeleteAll: 4
    // AppCore.MSG_BUTTONS_YES | MSG_BUTTONS_NO
    readonly property int _yesNoButtons: 16384 | 65536
    property string levelTitle: ""
    property int _delDay: -1
    property int _delHour: -1
    property int _delMin: -1
    property string _delKey: ""
    property string _delValue: ""
    property alias stack: _stack

    renderingLabel: qsTr("Presence simulation record", "Rendering_PresenceSimulation_DetailSettingsData: Record title")
    header.renderingHeaderDetailHideToolbar: true
    header.backButtonMode: header.backButtonModeBack

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_datalog")

    function _connectEvents() {
        if (!element)
            return
        checkStack()
        updateLevel()
        dbman.requestGetPresenceSimulationData()
    }

    function _weekdayName(day) {
        return dbman.getLocalizedWeekday(Number(day))
    }

    function updateLevel() {
        var model = presSim
        var depth = _stack.depth
        if (depth <= 1) {
            if (model) {
                model.setCurrentWeekday(-1)
                model.setCurrentHour(-1)
            }
            levelTitle = qsTr("Week", "Rendering_PresenceSimulation_DetailSettingsData: Week")
        } else if (depth === 2) {
            if (model)
                model.setCurrentHour(-1)
            levelTitle = model ? _weekdayName(model.getCurrentWeekday()) : ""
        } else {
            levelTitle = model ? _weekdayName(model.getCurrentWeekday()) + ": " + PresSim.hourRange(model.getCurrentHour()) : ""
        }
    }

    // New data may have dropped what is shown: go back to the level that still exists.
    function checkStack() {
        var model = presSim
        if (!model)
            return
        if (model.getCurrentWeekday() < 1 && _stack.depth > 1)
            _stack.pop(_stack.get(0), StackView.Immediate)
        else if (model.getCurrentHour() < 0 && _stack.depth > 2)
            _stack.pop(_stack.get(1), StackView.Immediate)
        else
            return
        updateLevel()
    }

    function openWeekday(day) {
        var number = parseInt(day)
        if (isNaN(number)) {
            console.warn("Current model data \"day\" cannot be converted to integer, aborting!")
            return
        }
        presSim.setCurrentWeekday(number)
        _stack.push(_hoursList)
        updateLevel()
    }

    function openHour(hour) {
        var number = parseInt(hour)
        if (isNaN(number)) {
            console.warn("Current model data \"hour\" cannot be converted to integer, aborting!")
            return
        }
        presSim.setCurrentHour(number)
        _stack.push(_actionsList)
        updateLevel()
    }

    function back() {
        if (_stack.depth > 1) {
            _stack.pop()
            updateLevel()
        }
    }

    function actionLabel(minute, text) {
        return PresSim.pad2(presSim ? presSim.getCurrentHour() : 0) + ":" + PresSim.pad2(minute) + " " + text
    }

    function _resetDelete() {
        _delDay = -1
        _delHour = -1
        _delMin = -1
        _delKey = ""
        _delValue = ""
    }

    function _ask(question, name, description, tag) {
        var text = name === null ? question : question + " \"" + name + "\" ?"
        appcore.dlgBox(text, description, 0, _yesNoButtons, tag, false, _data)
    }

    function _warning() {
        return qsTr("If you delete a time section, the presence simulation engine will try to execute actions of another matching time section!",
                    "Rendering_PresenceSimulation_DetailSettingsData: Delete warning")
    }

    function deleteDay(day) {
        var number = parseInt(day)
        if (isNaN(number)) {
            console.warn("Cannot delete \"day\" due not possible to convert to integer, aborting!")
            return
        }
        _delDay = number
        _ask(qsTr("Do you really want to delete day", "Rendering_PresenceSimulation_DetailSettingsData: Delete day"),
             _weekdayName(number), _warning(), dlgTagDeleteDay)
    }

    function deleteHour(hour) {
        var number = parseInt(hour)
        if (isNaN(number)) {
            console.warn("Cannot delete \"hour\" due not possible to convert to integer, aborting!")
            return
        }
        _delDay = presSim.getCurrentWeekday()
        _delHour = number
        _ask(qsTr("Do you really want to delete hour", "Rendering_PresenceSimulation_DetailSettingsData: Delete hour"),
             _weekdayName(_delDay) + " " + PresSim.hourRange(number), _warning(), dlgTagDeleteHour)
    }

    function deleteAction(minute, key, text) {
        var number = parseInt(minute)
        if (isNaN(number)) {
            console.warn("Cannot delete action due not possible to convert \"min\" to integer, aborting!")
            return
        }
        _delDay = presSim.getCurrentWeekday()
        _delHour = presSim.getCurrentHour()
        _delMin = number
        _delKey = String(key)
        _ask(qsTr("Do you really want to delete action", "Rendering_PresenceSimulation_DetailSettingsData: Delete action"),
             _weekdayName(_delDay) + " " + actionLabel(minute, text), "", dlgTagDeleteAction)
    }

    function deleteAll() {
        _ask(qsTr("Do you really want to delete all recorded data?", "Rendering_PresenceSimulation_DetailSettingsData: Delete all data"),
             null, "", dlgTagDeleteAll)
    }

    function dlgCallback(tag, result) {
        var what = Number(tag)
        if (result) {
            if (what === dlgTagDeleteAction)
                dbman.requestPresenceSimulationDataDeleteAction(_delDay, _delHour, _delMin, _delKey)
            else if (what === dlgTagDeleteHour)
                dbman.requestPresenceSimulationDataDeleteHour(_delDay, _delHour)
            else if (what === dlgTagDeleteDay)
                dbman.requestPresenceSimulationDataDeleteDay(_delDay)
            else if (what === dlgTagDeleteAll)
                dbman.dbRequestPresenceSimulationDataDelete()
        }
        _resetDelete()
    }

    // The editor takes: name, weekday, hour, minute, item key, value, element id.
    function openEditor(parameters) {
        if (element && admin)
            appcore.showDetailView(element, _data, "DetailSettingsEdit", parameters)
    }

    function addAction() {
        var model = presSim
        openEditor(["", String(model ? model.getCurrentWeekday() : -1), String(model ? model.getCurrentHour() : -1),
                    "", "", "", ""])
    }

    function editAction(row) {
        var day = presSim.getCurrentWeekday()
        openEditor([_weekdayName(day) + " " + actionLabel(row.action_minute, row.element_value), String(day),
                    String(presSim.getCurrentHour()), String(row.action_minute), String(row.action_id),
                    String(row.action_value), String(row.element_id)])
    }

    Connections {
        target: _data.presSim
        ignoreUnknownSignals: true
        function onCurrentWeekdayChanged() { _data.checkStack() }
        function onCurrentHourChanged() { _data.checkStack() }
    }

    component DataRow: Rectangle {
        id: _row
        property string text: ""
        property bool deletable: _data.admin
        signal clicked()
        signal deleteClicked()
        width: ListView.view ? ListView.view.width : 0
        height: 56
        color: _rowArea.pressed ? ThemeMan.colorListEntryHighlightedBkg : ThemeMan.colorListEntryBkg
        border.color: ThemeMan.colorListEntryBorder
        border.width: 1

        MouseArea {
            id: _rowArea
            anchors.fill: parent
            onClicked: _row.clicked()
        }
        Control_Text {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: _rowDel.visible ? _rowDel.left : parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: _row.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: ThemeMan.colorListEntryText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 18
        }
        Control_BtnDel {
            id: _rowDel
            objectName: "rowDelete"
            visible: _row.deletable
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            symbolMargin: 12
            onClicked: _row.deleteClicked()
        }
    }

    Component {
        id: _weekdaysList
        ListView {
            objectName: "presSimWeekdays"
            spacing: 6
            clip: true
            model: _data.presSim ? _data.presSim.weekdays : []
            delegate: DataRow {
                text: _data._weekdayName(modelData)
                onClicked: _data.openWeekday(modelData)
                onDeleteClicked: _data.deleteDay(modelData)
            }
        }
    }

    Component {
        id: _hoursList
        ListView {
            objectName: "presSimHours"
            spacing: 6
            clip: true
            model: _data.presSim ? _data.presSim.hours : []
            delegate: DataRow {
                text: PresSim.hourRange(modelData)
                onClicked: _data.openHour(modelData)
                onDeleteClicked: _data.deleteHour(modelData)
            }
        }
    }

    Component {
        id: _actionsList
        ListView {
            objectName: "presSimActions"
            spacing: 6
            clip: true
            model: _data.presSim ? _data.presSim.actions : null
            delegate: DataRow {
                text: _data.actionLabel(model.action_minute, model.element_value)
                onClicked: if (_data.admin) _data.editAction(model)
                onDeleteClicked: _data.deleteAction(model.action_minute, model.action_id, model.element_value)
            }
        }
    }

    Item {
        id: _levelBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        height: 40

        Control_Icon {
            id: _backIcon
            objectName: "presSimBack"
            visible: _stack.depth > 1
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            controlIconColor: ThemeMan.colorRenderingIcon
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_back"
            opacity: _backArea.pressed ? 0.5 : 1
            MouseArea {
                id: _backArea
                anchors.fill: parent
                anchors.margins: -6
                onClicked: _data.back()
            }
        }

        Control_Text {
            objectName: "presSimLevelTitle"
            anchors.left: _backIcon.visible ? _backIcon.right : parent.left
            anchors.leftMargin: _backIcon.visible ? 12 : 0
            anchors.right: _deleteAll.left
            anchors.verticalCenter: parent.verticalCenter
            text: _data.levelTitle
            elide: Text.ElideRight
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 22
        }

        Control_Icon {
            id: _deleteAll
            objectName: "presSimDeleteAll"
            visible: _data.admin && _stack.depth === 1
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? 32 : 0
            height: 32
            controlIconColor: ThemeMan.colorRenderingIcon
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_delete"
            opacity: _deleteAllArea.pressed ? 0.5 : 1
            MouseArea {
                id: _deleteAllArea
                anchors.fill: parent
                anchors.margins: -6
                onClicked: _data.deleteAll()
            }
        }
    }

    StackView {
        id: _stack
        objectName: "presSimStack"
        anchors.top: _levelBar.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        clip: true
        initialItem: _weekdaysList
    }

    Control_AddPref {
        objectName: "presSimAdd"
        visible: _data.admin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 60
        height: 60
        onClicked: _data.addAction()
    }
}
