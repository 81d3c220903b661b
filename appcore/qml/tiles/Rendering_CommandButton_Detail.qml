import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The detail view of a push button.
Template_RenderingDetail {
    id: _detail_cmdbtn
    objectName: "commandButtonDetail"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagPress: 1
    readonly property int actionTagRelease: 2
    property string pressedValue: ""
    property string releasedValue: ""
    property var _bound: null
    property alias button: _button
    property alias buttonLabel: _label

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_COMMAND_BUTTON) {
            console.warn("Wrong element type for Rendering_CommandButton_Detail: " + el)
            return
        }
        _bound = el
        checkGenericFlags()
        setLabel(el.label)
        setIcon(el.icon)
        setPressedValue(el.press)
        setReleasedValue(el.release)
        el.labelChanged.connect(setLabel)
        el.iconChanged.connect(setIcon)
        el.pressChanged.connect(setPressedValue)
        el.releaseChanged.connect(setReleasedValue)
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.labelChanged.disconnect(setLabel)
        el.iconChanged.disconnect(setIcon)
        el.pressChanged.disconnect(setPressedValue)
        el.releaseChanged.disconnect(setReleasedValue)
    }

    function setLabel(value) { _label.text = value ? String(value) : "" }
    function setPressedValue(value) { pressedValue = value ? String(value) : "" }
    function setReleasedValue(value) { releasedValue = value ? String(value) : "" }

    function setIcon(value) {
        var icons = ThemeMan.getCommandButtonIcons()
        var index = Number(value)
        var name = index > 0 && index < icons.length ? icons[index] : ""
        header.setHeaderIcon(name !== "" ? ThemeMan.iconPathWithPrefix + name : "")
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagPress && tag !== actionTagRelease) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (match && _bound)
            _bound.cmd_value(String(actionValue))
    }

    function _ask(tag, value) {
        if (_bound && value !== "")
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, "", _detail_cmdbtn)
    }

    Item {
        id: _area
        anchors.fill: parent
        anchors.margins: 10

        Control_BtnGeneric {
            id: _button
            objectName: "commandButton"
            anchors.centerIn: parent
            height: Math.min(parent.height * ThemeMan.renderingDetailcontentHeightFactor, parent.width)
            width: height
            controlType: 4
            statusOnly: _detail_cmdbtn.renderingStatusOnlyFlag
            onPressedAction: _detail_cmdbtn._ask(_detail_cmdbtn.actionTagPress, _detail_cmdbtn.pressedValue)
            onReleasedAction: _detail_cmdbtn._ask(_detail_cmdbtn.actionTagRelease, _detail_cmdbtn.releasedValue)

            Control_Text {
                id: _label
                objectName: "commandButtonLabel"
                anchors.centerIn: parent
                width: parent.width * 0.7
                horizontalAlignment: Text.AlignHCenter
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 28
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                color: ThemeMan.palette.control.ctrlButton.label.color
                elide: Text.ElideRight
            }
        }
    }
}
