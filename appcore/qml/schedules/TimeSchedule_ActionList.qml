import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import Core.AppCore 1.0

// The actions one task sends: a function of the element and a value for it.
// They go into the task when the page is left with the back button.
Template_RenderingDetail {
    id: _actionList
    objectName: "timeScheduleActionList"

    property var element: null
    property var schedule: null
    property var task: null
    property var actions: null
    property int expandedItemIndex: -1
    readonly property bool _oneColumn: ThemeMan.pageColumns === 1
    readonly property var _store: dbman.element_store
    property alias list: _list

    renderingLabel: qsTr("Time Schedule: Action List", "The Header for the TimeSchedule_ActionList page")
    header.backButtonMode: header.backButtonModeBack
    header.hideFavorite: true
    header.hideSchedule: true
    header.hideScenario: true
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_timer")

    onVisibleChanged: {
        if (!visible)
            expandedItemIndex = -1
        else if (actions && actions.rowCount() === 0)
            actions.createAction()
    }
    on_OneColumnChanged: if (!_oneColumn) expandedItemIndex = -1

    function _okDialog(header, text) {
        appcore.dlgBox(header, text, 0, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function addAction() {
        if (!actions)
            return
        actions.createAction()
        expandedItemIndex = actions.rowCount() - 1
        _list.positionViewAtIndex(expandedItemIndex, ListView.Center)
    }

    function aboutToPop() {
        if (!actions)
            return
        if (actions.rowCount() === 0) {
            _okDialog(qsTr("Action required!", "TimeSchedule_ActionList: Action required title"),
                      qsTr("Task without action cannot be saved, please add at least one action",
                           "TimeSchedule_ActionList: Action required description"))
            return
        }
        if (!actions.validate()) {
            _okDialog("", qsTr("Not all Actions are correctly set",
                               "Message to show, when an action is not correctly configured."))
            return
        }
        actions.save()
        popDetailView()
    }

    function getlocalizedFunctionName(funcEnum, functionId) {
        return _store ? _store.getLocalizedFunctionName(funcEnum, _store.getFirstElementWithFunctionId(functionId)) : ""
    }

    function getModelLocalizedFunctionName(model_index) {
        if (!actions || !_store || model_index < 0 || model_index >= actions.rowCount())
            return ""
        var key = actions.getFunction(model_index)
        return getlocalizedFunctionName(_store.mapFunctionKeyToFunctionEnum(key), actions.getFunctionId(model_index))
    }

    function isRgb(functionKey) {
        return _store !== null && _store !== undefined && functionKey !== ""
                && functionKey === _store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB)
    }

    // "FF;80;00" as three numbers; a value with fewer parts starts at black.
    function rgbParts(value) {
        var parts = String(value).split(";")
        if (parts.length < 3)
            parts = ["00", "00", "00"]
        return parts.slice(0, 3).map(function(part) {
            var n = parseInt(part, 16)
            return isNaN(n) ? 0 : Math.max(0, Math.min(255, n))
        })
    }

    function hex(n) {
        var text = Number(n).toString(16).toUpperCase()
        return text.length < 2 ? "0" + text : text
    }

    ListView {
        id: _list
        anchors.fill: parent
        anchors.leftMargin: ThemeMan.pageLeftRightMargins
        anchors.rightMargin: ThemeMan.pageLeftRightMargins
        anchors.topMargin: ThemeMan.pageTopBottomMargins
        anchors.bottomMargin: _bottomLine.height + ThemeMan.pageTopBottomMargins
        clip: true
        spacing: 8
        model: _actionList.actions
        delegate: Rectangle {
            id: _row
            // The row's roles, read here: inside a picker "model" is the picker's own.
            readonly property string rowId: model.id
            readonly property string rowValue: model.value
            readonly property string rowType: model.type
            readonly property var rowFunctions: model.functions || []
            readonly property var rowSubFunctions: model.subFunctions || []
            readonly property int rowIdIndex: model.idIndex
            readonly property int rowValueIndex: model.valueIndex
            readonly property bool open: !_actionList._oneColumn || _actionList.expandedItemIndex === index
            readonly property string functionKey: rowIdIndex >= 0 && rowIdIndex < rowFunctions.length ? rowFunctions[rowIdIndex] : ""
            readonly property string functionName: functionKey === "" ? ""
                : _actionList.getlocalizedFunctionName(_actionList._store.mapFunctionKeyToFunctionEnum(functionKey), rowId)
            readonly property bool rgb: _actionList.isRgb(functionKey)
            readonly property string actionText: rgb ? dbman.rgb_convertFromdbformat_to_HexString(rowValue)
                : (rowValueIndex >= 0 && rowValueIndex < rowSubFunctions.length
                   ? _actionList._store.getLocalizedFunctionAction(rowSubFunctions[rowValueIndex], rowType, rowId) : "")

            width: _list.width
            height: open ? _pickers.height + 60 : 40
            color: ThemeMan.colorListEntryBkg
            border.color: ThemeMan.colorListEntryBorder
            clip: true

            Control_Text {
                id: _caption
                objectName: "actionCaption"
                anchors.left: parent.left
                anchors.right: _del.left
                anchors.margins: 10
                height: 40
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: ThemeMan.colorListEntryText
                text: _row.functionName + ": " + _row.actionText
                MouseArea {
                    anchors.fill: parent
                    enabled: _actionList._oneColumn
                    onClicked: _actionList.expandedItemIndex = _row.open ? -1 : index
                }
            }
            Control_BtnDel {
                id: _del
                objectName: "actionDelete"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 4
                width: 32
                height: 32
                onClicked: {
                    _actionList.expandedItemIndex = -1
                    _actionList.actions.removeAction(index)
                }
            }
            Column {
                id: _pickers
                visible: _row.open
                anchors.top: _caption.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 10
                spacing: 8

                Control_Picker {
                    objectName: "functionPicker"
                    width: parent.width
                    height: 50
                    model: _row.rowFunctions.map(function(key) {
                        return _actionList.getlocalizedFunctionName(_actionList._store.mapFunctionKeyToFunctionEnum(key), _row.rowId)
                    })
                    currentIndex: Math.max(0, _row.rowIdIndex)
                    onAccepted: _actionList.actions.changeFunctionSelection(index, _row.rowFunctions[currentIndex])
                }
                Control_Picker {
                    objectName: "valuePicker"
                    visible: !_row.rgb
                    width: parent.width
                    height: 50
                    model: _row.rowSubFunctions.map(function(key) {
                        return _actionList._store.getLocalizedFunctionAction(key, _row.rowType, _row.rowId)
                    })
                    currentIndex: Math.max(0, _row.rowValueIndex)
                    onAccepted: _actionList.actions.setFunctionValue(index, _row.rowSubFunctions[currentIndex])
                }
                Control_Picker {
                    id: _rgbPicker
                    objectName: "rgbPicker"
                    visible: _row.rgb
                    width: parent.width
                    height: 50
                    text: _row.actionText
                    popupContentItem: Row {
                        spacing: 10
                        Repeater {
                            id: _wheelRepeater
                            model: 3
                            Control_Tumbler {
                                width: 80
                                height: 200
                                model: 256
                                delegate: Control_Text {
                                    text: _actionList.hex(modelData)
                                    height: parent ? parent.delegateHeight : 40
                                    color: ThemeMan.colorDlgText
                                    font.pixelSize: 20
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }
                    // Wheel 0 is red, 1 green, 2 blue.
                    function wheel(i) { return _wheelRepeater.itemAt(i) }
                    function openAt(value) {
                        var parts = _actionList.rgbParts(value)
                        for (var i = 0; i < 3; ++i) {
                            if (wheel(i))
                                wheel(i).currentIndex = parts[i]
                        }
                    }
                    Connections {
                        target: _rgbPicker._popup
                        function onAboutToShow() { _rgbPicker.openAt(_row.rowValue) }
                    }
                    onAccepted: {
                        var value = _actionList.hex(wheel(0).currentIndex) + ";" + _actionList.hex(wheel(1).currentIndex)
                                + ";" + _actionList.hex(wheel(2).currentIndex)
                        _actionList.actions.setFunctionValueByValue(index, value.replace(/\s/g, ""))
                    }
                }
            }
        }
    }

    Control_Label {
        id: _bottomLine
        color: ThemeMan.colorListEntryText
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: ThemeMan.pageLeftRightMargins
        anchors.bottomMargin: ThemeMan.pageTopBottomMargins
        height: 30
        text: (_actionList.schedule ? _actionList.schedule.name : "") + ": " + (_actionList.task ? _actionList.task.quickInfo : "")
    }

    // The header draws no add button of its own.
    Control_AddPref {
        objectName: "addButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: ThemeMan.renderingMargins + 10
        anchors.bottomMargin: _bottomLine.height + ThemeMan.renderingMargins + 10
        width: 60
        height: 60
        onClicked: _actionList.addAction()
    }
}
