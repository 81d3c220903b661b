import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "ThermostatIcons.js" as Icons

// Choice of the thermostat's fan mode: automatic and the manual modes its
// fan type knows, with a marker under the current one.
Template_RenderingDetail {
    id: _fanSelection
    objectName: "thermostatFanSelection"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagFan: 1
    renderingLabel: qsTr("Fan mode", "Thermostat fan-mode selection: view title")
    property var _bound: null
    // One entry per choice: key, shown, label, value sent, icon name without "_ico_" and its large one.
    property var choices: []
    property int currentIndex: -1
    property alias row: _row
    property alias marker: _marker

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_temperature")

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_THERMOSTAT) {
            console.warn("Wrong element type for Rendering_Thermostat_DetailFanModeSelection: " + el)
            return
        }
        checkGenericFlags()
        _bound = el
        _relabel()
        el.fan_modeChanged.connect(_followAnimated)
        el.fan_typeChanged.connect(_relabel)
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.fan_modeChanged.disconnect(_followAnimated)
        el.fan_typeChanged.disconnect(_relabel)
    }

    function _relabel() {
        if (!_bound)
            return
        var type = _bound.fan_type
        var store = dbman.element_store
        var label = function(shown, t, n) { return shown && store ? store.getLocalizedFanStatus(t, n) : "" }
        var onOff = type === Icons.FAN_AUTOMAN_ONOFF
        var speeds = type === Icons.FAN_AUTOMAN_OFF_SPEED1_3
        var manual = !onOff && !speeds
        var list = [
            { key: "auto", shown: true, value: 128, icon: "fan_auto_on", big: "fan_auto",
              label: label(true, Icons.FAN_AUTOMAN_SWITCH, 128) },
            { key: "off", shown: onOff || speeds, value: 0, icon: "fan_man_off", big: "fan_man_off" },
            { key: "1", shown: speeds, value: 1, icon: "fan_man_1", big: "fan_man_1" },
            { key: "2", shown: speeds, value: 2, icon: "fan_man_2", big: "fan_man_2" },
            { key: "3", shown: speeds, value: 3, icon: "fan_man_3", big: "fan_man_3" },
            { key: "on", shown: onOff, value: 1, icon: "fan_man_on", big: "fan_man_on" },
            { key: "manual", shown: manual, value: 0, icon: "fan_man_on", big: "fan_man_on" }
        ]
        for (var i = 1; i < list.length; ++i)
            list[i].label = label(list[i].shown, type, list[i].value)
        choices = list
        _follow(false)
    }

    // Automatic values sit under "auto"; the manual ones under their own choice.
    function _indexOfMode(mode) {
        if ((mode & Element_thermostat.FAN_MODE_AUTO) !== 0)
            return 0
        for (var i = 1; i < choices.length; ++i)
            if (choices[i].shown && choices[i].value === mode)
                return i
        for (var j = 1; j < choices.length; ++j)
            if (choices[j].shown && choices[j].key === "manual")
                return j
        return -1
    }

    function _follow(animated) {
        if (!_bound)
            return
        _marker.animated = animated
        currentIndex = -1
        currentIndex = _indexOfMode(_bound.getStatus_fan_mode())
    }

    function _followAnimated() {
        _follow(true)
    }

    function choose(index) {
        if (!_bound || renderingStatusOnlyFlag || index < 0 || index >= choices.length || !choices[index].shown)
            return
        authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, actionTagFan, choices[index].value, 0, _fanSelection)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagFan) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (match && _bound)
            _bound.cmd_fan_mode(parseInt(actionValue))
    }

    Row {
        id: _row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 10
        height: Math.min(parent.height * 0.7, 220)
        readonly property int shownCount: {
            var n = 0
            for (var i = 0; i < _fanSelection.choices.length; ++i)
                if (_fanSelection.choices[i].shown)
                    ++n
            return Math.max(1, n)
        }

        Repeater {
            id: _repeater
            model: _fanSelection.choices
            delegate: Item {
                objectName: "fanChoice_" + modelData.key
                visible: modelData.shown
                width: _row.width / _row.shownCount
                height: _row.height
                readonly property bool big: width > 50
                Control_Icon {
                    id: _icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    width: Math.min(parent.width * 0.8, parent.height * 0.7)
                    height: width
                    controlIconColor: ThemeMan.colorRenderingIconOn
                    controlIconImage.source: ThemeMan.iconPathWithPrefix
                                             + (parent.big ? "_ico_150_" + modelData.big : "_ico_" + modelData.icon)
                }
                Control_Text {
                    anchors.top: _icon.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: Math.max(8, parent.height * 0.09)
                    color: ThemeMan.colorRenderingGenericValueText
                    text: modelData.label
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !_fanSelection.renderingStatusOnlyFlag
                    onClicked: _fanSelection.choose(index)
                }
            }
        }
    }

    Rendering_Thermostat_SelectionMarker {
        id: _marker
        row: _row
        target: _fanSelection.currentIndex >= 0 ? _repeater.itemAt(_fanSelection.currentIndex) : null
    }
}
