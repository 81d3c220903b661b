import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "PresenceSimulation.js" as PresSim

// The tile of the presence-simulation plug-in: one button that switches a recording or stopped
// simulation to playback and a playing one back to recording.
Template_Rendering {
    id: _rendering_pressim
    objectName: "presSimTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagRecPlay: 1
    property var _bound: null
    property alias playButton: _button

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_plugins")
    renderingLabel: qsTr("Presence simulation", "Rendering_PresenceSimulation: Rendering name")

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_PRESENCE_SIMULATION) {
            console.warn("Wrong element type for Rendering_PresenceSimulation: " + element)
            return
        }
        var el = element
        _bound = el
        checkGenericFlags(el.flags)
        setStatus(el.getStatus())
        el.statusChanged.connect(setStatus)
        connectGenericEvents()
    }

    function _unbindFrom(el) {
        el.statusChanged.disconnect(setStatus)
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    function setStatus(value) {
        _button.btnGenericStatus = Number(value) === Element_pres_sim.PRESENCE_SIMULATION_PLAYING
        _button.synchIcon()
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagRecPlay) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (match)
            PresSim.requestState(dbman, actionValue ? "play" : "rec")
    }

    Item {
        id: _area
        anchors.fill: parent
        anchors.bottomMargin: 10

        Control_BtnGeneric {
            id: _button
            objectName: "presSimButton"
            anchors.centerIn: parent
            width: Math.max(0, Math.min(parent.height, parent.width / 2.5))
            height: width
            controlType: 3
            btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_play"
            btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_record"
            btnGenericGradientTopColor: ThemeMan.palette.category.scenary.gradient.top
            btnGenericGradientBottomColor: ThemeMan.palette.category.scenary.gradient.bottom
            statusOnly: _rendering_pressim.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_pressim.interactionRunning(running)
            onValueAction: {
                if (_rendering_pressim._bound)
                    _rendering_pressim.authenticatedAction(_rendering_pressim._bound.auth, CoreUser.USER_PERMISSION_OPERATION,
                                                           _rendering_pressim.actionTagRecPlay, value > 0, value <= 0,
                                                           _rendering_pressim)
            }
        }
    }
}
