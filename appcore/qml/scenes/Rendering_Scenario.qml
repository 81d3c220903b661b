import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a scene: play/stop, and for a KNX scene that may learn, the
// learn button; otherwise the scene's status text.
Template_Rendering {
    id: _rendering_scenario
    objectName: "scenarioTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagPlayStop: 1
    readonly property int actionTagLearn: 2
    property var _bound: null
    property bool _knx: false
    property bool _stoppable: false
    property bool _learn: false
    property alias playButton: _play
    property alias learnButton: _learnBtn
    property alias statusText: _status
    readonly property string _logName: "scenario"

    itemLinkingEnabled: _knx && !appcore.getAppKnxBaosMode()

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_szenario")
    onCheckFlags: _readFlags()

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_SCENARIO) {
            console.warn("Wrong element type for Rendering_Scenario: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        _bound = el
        checkGenericFlags(el.flags)
        _readFlags()
        setStatusText(el.getStatus_text())
        el.status_playpauseChanged.connect(setStatusPlayPause)
        el.status_textChanged.connect(setStatusText)
        connectGenericEvents()
    }

    function _unbindFrom(el) {
        el.status_playpauseChanged.disconnect(setStatusPlayPause)
        el.status_textChanged.disconnect(setStatusText)
        _bound = null
    }

    function _disconnectEvents() {
        if (_bound)
            _unbindFrom(_bound)
        disconnectGenericEvents()
        if (element)
            element = null
    }

    function _readFlags() {
        if (!_bound)
            return
        _knx = _bound.getFlag(Element_scenario.SCENARIO_FLAG_KNX_SCENARIO)
        _stoppable = _bound.getFlag(Element_scenario.SCENARIO_FLAG_STOPPABLE)
        _learn = _knx && _bound.getFlag(Element_scenario.SCENARIO_FLAG_LEARN_ENABLED)
        setStatusPlayPause(_bound.getStatus_playpause())
    }

    // A scene that cannot be stopped has no running state to show.
    function setStatusPlayPause(value) {
        _play.btnGenericStatus = _stoppable ? !!value : false
        _play.synchIcon()
    }

    function setStatusText(value) {
        _status.text = value ? String(value) : ""
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag !== actionTagPlayStop && tag !== actionTagLearn) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (tag === actionTagPlayStop) {
            if (!match || !_bound) {
                setStatusPlayPause(actionRollback)
                return
            }
            if (!_stoppable)
                setStatusPlayPause(false)
            if (_knx) {
                _bound.cmd_playpause(!!actionValue)
            } else if (String(_bound.scenario_id) !== "") {
                dbman.triggerScenary(String(_bound.scenario_id), _stoppable ? !!actionValue : true)
            } else {
                console.warn(_noIdWarning() + _bound.id)
            }
        } else if (match && _bound) {
            _bound.cmd_learn()
        }
    }

    function _noIdWarning() {
        return "Cannot send scenario trigger, since no scenario id defined in scenario element with key "
    }

    function _ask(permission, tag, value, rollback) {
        if (_bound)
            authenticatedAction(_bound.auth, permission, tag, value, rollback, _rendering_scenario)
    }

    Item {
        id: _area
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 10

        readonly property real _size: Math.max(0, Math.min(height, width / 2.5))

        Control_Text {
            id: _status
            objectName: "scenarioStatusText"
            visible: !_rendering_scenario._learn
            anchors.left: parent.left
            anchors.right: _play.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 16
            color: ThemeMan.colorRenderingGenericValueText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        Control_BtnGeneric {
            id: _learnBtn
            objectName: "scenarioLearn"
            visible: _rendering_scenario._learn
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: _area._size * 0.8
            height: width
            controlType: 3
            btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_save"
            btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_save"
            statusOnly: _rendering_scenario.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_scenario.interactionRunning(running)
            onValueAction: _rendering_scenario._ask(CoreUser.USER_PERMISSION_SCENARY, _rendering_scenario.actionTagLearn, 0, 0)
        }

        Control_BtnGeneric {
            id: _play
            objectName: "scenarioPlayStop"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: _area._size
            height: width
            controlType: 0
            btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_play"
            btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_stop"
            statusOnly: _rendering_scenario.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_scenario.interactionRunning(running)
            onValueAction: {
                synchIcon()
                _rendering_scenario._ask(CoreUser.USER_PERMISSION_OPERATION, _rendering_scenario.actionTagPlayStop,
                                         !!value, rollbackValue)
            }
        }
    }
}
