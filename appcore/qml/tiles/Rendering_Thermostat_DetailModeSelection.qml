import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "ThermostatIcons.js" as Icons

// Choice of the thermostat's operation mode: the modes its type knows, in a
// row, with a marker under the current one.
Template_RenderingDetail {
    id: _modeSelection
    objectName: "thermostatModeSelection"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagMode: 1
    renderingLabel: qsTr("Operation mode", "Thermostat operation-mode selection: view title")
    property var _bound: null
    property int _opmType: 0
    // One entry per choice: key, shown, label, mode sent, icon name without "_ico_".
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
            console.warn("Wrong element type for Rendering_Thermostat_DetailModeSelection: " + el)
            return
        }
        checkGenericFlags()
        _bound = el
        _relabel()
        _follow(false)
        el.status_operation_modeChanged.connect(_followAnimated)
        el.opm_typeChanged.connect(_relabel)
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_operation_modeChanged.disconnect(_followAnimated)
        el.opm_typeChanged.disconnect(_relabel)
    }

    function _relabel() {
        if (!_bound)
            return
        var type = _bound.opm_type
        _opmType = type
        var store = dbman.element_store
        var label = function(shown, mode) { return shown && store ? store.getLocalizedOpmStatus(type, mode) : "" }
        var known = type === Icons.OPM_AUTO_COM_PRE_ECO_OFF || type === Icons.OPM_COM_PRE_ECO_OFF
                || type === Icons.OPM_COM_STBY_NIGHT_PROTECTION || type === Icons.OPM_ON_OFF
        var onOff = type === Icons.OPM_ON_OFF
        var night = type === Icons.OPM_COM_STBY_NIGHT_PROTECTION
        var showAuto = type === Icons.OPM_AUTO_COM_PRE_ECO_OFF
        var comfortMode = onOff ? Element_thermostat.OPM_MODE_ON : Element_thermostat.OPM_MODE_COM
        choices = [
            { key: "auto", shown: showAuto, label: label(showAuto, 0), mode: 0, icon: "temperature_auto" },
            { key: "comfort", shown: known, label: label(known, onOff ? 5 : 1),
              mode: comfortMode, icon: "temperature_comfort" },
            { key: "pre", shown: known && !onOff, label: label(known && !onOff, 2), mode: 2,
              icon: night ? "temperature_stby" : "temperature_PRE" },
            { key: "eco", shown: known && !onOff, label: label(known && !onOff, 3), mode: 3,
              icon: night ? "temperature_night" : "temperature_ECO" },
            { key: "off", shown: known, label: label(known, 4), mode: Element_thermostat.OPM_MODE_OFF,
              icon: night ? "temperature_frost" : "temperature_off" }
        ]
        _follow(false)
    }

    // The choice for a mode: an on/off thermostat reports comfort as "on".
    function _indexOfMode(mode) {
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].shown && (choices[i].mode === mode
                    || (choices[i].key === "comfort" && (mode === 1 || mode === 5))))
                return i
        }
        return -1
    }

    function _follow(animated) {
        if (!_bound)
            return
        _marker.animated = animated
        currentIndex = -1
        currentIndex = _indexOfMode(_bound.getStatus_operation_mode())
    }

    function _followAnimated() {
        _follow(true)
    }

    function choose(index) {
        if (!_bound || renderingStatusOnlyFlag || index < 0 || index >= choices.length || !choices[index].shown)
            return
        authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, actionTagMode, choices[index].mode, 0, _modeSelection)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagMode) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        // A refusal sends nothing; the marker stays where the status puts it.
        if (match && _bound)
            _bound.cmd_operation_mode(parseInt(actionValue))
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
            for (var i = 0; i < _modeSelection.choices.length; ++i)
                if (_modeSelection.choices[i].shown)
                    ++n
            return Math.max(1, n)
        }

        Repeater {
            id: _repeater
            model: _modeSelection.choices
            delegate: Item {
                objectName: "modeChoice_" + modelData.key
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
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + (parent.big ? "_ico_150_" : "_ico_") + modelData.icon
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
                    enabled: !_modeSelection.renderingStatusOnlyFlag
                    onClicked: _modeSelection.choose(index)
                }
            }
        }
    }

    Rendering_Thermostat_SelectionMarker {
        id: _marker
        row: _row
        target: _modeSelection.currentIndex >= 0 ? _repeater.itemAt(_modeSelection.currentIndex) : null
    }
}
