import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "ThermostatIcons.js" as Icons

// Choice of the season (heating in winter, cooling in summer), for this
// thermostat alone or for every thermostat of the project.
Template_RenderingDetail {
    id: _seasonSelection
    objectName: "thermostatSeasonSelection"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagSeason: 1
    renderingLabel: qsTr("Heating / Cooling", "Thermostat season selection: view title")
    property var _bound: null
    property int currentIndex: -1
    property alias winterChoice: _winter
    property alias summerChoice: _summer
    property alias applyToAll: _applyAll
    property alias applyToThisOne: _applyOne
    property alias marker: _marker

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_THERMOSTAT) {
            console.warn("Wrong element type for Rendering_Thermostat_DetailSumWinSelection: " + el)
            return
        }
        checkGenericFlags()
        _bound = el
        _tick(false)
        _follow(false)
        el.status_wintersummerChanged.connect(_followAnimated)
        el.status_heatingChanged.connect(_synchHeader)
        el.status_coolingChanged.connect(_synchHeader)
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_wintersummerChanged.disconnect(_followAnimated)
        el.status_heatingChanged.disconnect(_synchHeader)
        el.status_coolingChanged.disconnect(_synchHeader)
    }

    // The two boxes act as a pair of radio buttons.
    function _tick(all) {
        _applyAll.checked = all
        _applyAll.enabled = !all
        _applyOne.checked = !all
        _applyOne.enabled = all
    }

    function _synchHeader() {
        if (!_bound)
            return
        var enabled = _bound.getFlag(Element_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM)
        var season = Icons.seasonIcon(enabled, _bound.getStatus_wintersummer(), _bound.getStatus_heating(), _bound.getStatus_cooling())
        header.setHeaderIcon(ThemeMan.iconPathWithPrefix + season.icon)
    }

    function _follow(animated) {
        if (!_bound)
            return
        _marker.animated = animated
        currentIndex = _bound.getStatus_wintersummer() ? 0 : 1
        _synchHeader()
    }

    function _followAnimated() {
        _follow(true)
    }

    function choose(winter) {
        if (!_bound || renderingStatusOnlyFlag)
            return
        authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, actionTagSeason, !!winter, 0, _seasonSelection)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagSeason) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (match && _bound)
            _bound.cmd_wintersummer(actionValue === true || actionValue === "true", _applyAll.checked)
    }

    Item {
        id: _choices
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        height: parent.height * 0.6

        Repeater {
            model: 2
            delegate: Item {
                id: _choice
                objectName: index === 0 ? "winterChoice" : "summerChoice"
                x: index * _choices.width / 2
                width: _choices.width / 2
                height: _choices.height
                Control_Icon {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height) * 0.8
                    height: width
                    controlIconColor: ThemeMan.colorRenderingIconOn
                    controlIconImage.source: ThemeMan.iconPathWithPrefix
                                             + (index === 0 ? "_ico_150_heatingOn" : "_ico_150_refrigerateOn")
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !_seasonSelection.renderingStatusOnlyFlag
                    onClicked: _seasonSelection.choose(index === 0)
                }
                Component.onCompleted: if (index === 0) _winter.item = _choice; else _summer.item = _choice
            }
        }
    }

    QtObject { id: _winter; property Item item: null }
    QtObject { id: _summer; property Item item: null }

    Rendering_Thermostat_SelectionMarker {
        id: _marker
        row: _choices
        target: _seasonSelection.currentIndex === 0 ? _winter.item
                                                   : (_seasonSelection.currentIndex === 1 ? _summer.item : null)
        share: 0.5
    }

    Column {
        anchors.top: _marker.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Control_CheckBox {
            id: _applyAll
            objectName: "applyToAll"
            text: qsTr("Apply to all", "Thermostat season selection: switch every thermostat of the project")
            onClicked: if (checked) _seasonSelection._tick(true)
        }
        Control_CheckBox {
            id: _applyOne
            objectName: "applyToThisOne"
            text: qsTr("Apply only to this one", "Thermostat season selection: switch only this thermostat")
            onClicked: if (checked) _seasonSelection._tick(false)
        }
    }
}
