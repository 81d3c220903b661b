import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The detail view of a scene; an internal sequence may also get a sequence button of the panel.
Template_RenderingDetail {
    id: _detail_scenario
    objectName: "scenarioDetail"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagPlayStop: 1
    readonly property int actionTagLearn: 2
    readonly property int actionTagSmartbutton: 3
    readonly property int actionTagSmartbuttonDel: 4
    readonly property int _dlgTagAbortRecording: 1
    readonly property int _dlgTagDeleteAssignment: 2
    // _yesNoButtons, as the page strip's views
    // do not import the application's module.
    readonly property int _yesNoButtons: 16384 | 65536
    property bool _recording: false
    property bool smartbuttonShown: false
    property alias smartButton: _smart
    property alias smartButtonLabel: _smartLabel
    property var _bound: null
    property bool _knx: false
    property bool _stoppable: false
    property bool _learn: false
    property alias playButton: _play
    property alias learnButton: _learnBtn
    property alias statusText: _status
    readonly property string _logName: "scenario"

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_szenario")
    onCheckFlags: _readFlags()

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_SCENARIO) {
            console.warn("Wrong element type for Rendering_Scenario_Detail: " + el)
            return
        }
        _bound = el
        checkGenericFlags()
        _readFlags()
        setStatusText(el.getStatus_text())
        el.status_playpauseChanged.connect(setStatusPlayPause)
        el.status_textChanged.connect(setStatusText)
        el.smartbutton_statusChanged.connect(setSmartbuttonStatus)
        setSmartbuttonStatus(el.getSmartbutton_status())
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.status_playpauseChanged.disconnect(setStatusPlayPause)
        el.status_textChanged.disconnect(setStatusText)
        el.smartbutton_statusChanged.disconnect(setSmartbuttonStatus)
        _stopRecording()
    }

    function _readFlags() {
        if (!_bound)
            return
        _knx = _bound.getFlag(Element_scenario.SCENARIO_FLAG_KNX_SCENARIO)
        _stoppable = _bound.getFlag(Element_scenario.SCENARIO_FLAG_STOPPABLE)
        _learn = _knx && _bound.getFlag(Element_scenario.SCENARIO_FLAG_LEARN_ENABLED)
        setStatusPlayPause(_bound.getStatus_playpause())
        var buttons = dbman.smartbuttons
        smartbuttonShown = !!buttons && buttons.enabled && !_knx
                && _bound.getFlag(Element_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED)
    }

    // --- sequence button -----------------------------------------------------------------------

    function _timeout() {
        var buttons = dbman.smartbuttons
        return buttons ? Number(buttons.timeout) : 0
    }

    function _sceneObject() {
        var store = dbman.scenary_store
        return store && _bound && String(_bound.scenario_id) !== "" ? store.getScenaryByKey(String(_bound.scenario_id)) : null
    }

    function _stopRecording() {
        _recording = false
        _smart.countdown_running = false
        _smart.countdown_timeout_status = -1
    }

    function setSmartbuttonStatus(value) {
        if (!_bound)
            return
        var status = Number(value)
        if (status === Element_scenario.SCENARIO_SMARTBUTTON_STATUS_STOP) {
            _stopRecording()
        } else if (status === Element_scenario.SCENARIO_SMARTBUTTON_STATUS_RECORD) {
            var timeout = _timeout()
            _bound.setSmartbuttonTimeout(timeout)
            _smart.countdown_timeout = timeout
            _smart.countdown_timeout_status = Math.max(0, timeout - _bound.getSmartbutton_elapsed_time())
            _smart.countdown_running = true
            _recording = true
        }
        _updateAssignment()
    }

    function _updateAssignment() {
        var scene = _sceneObject()
        var value = scene ? String(scene.smvalue) : ""
        var number = parseInt(value)
        if (value === "" || isNaN(number))
            _smartLabel.text = qsTr("Please assign button", "Sequence detail view: no sequence button assigned")
        else
            _smartLabel.text = qsTr("ASSIGNED (%1)", "Sequence detail view: number of the assigned sequence button").arg(number + 1)
    }

    function _smartPressed() {
        if (!_bound || _recording)
            return
        if (dbman.isSmartbuttonRecordingRunning()) {
            appcore.dlgBox(qsTr("Assignment already in process!", "Sequence detail view: another sequence button assignment runs, title"),
                           qsTr("Abort already running assignment now?", "Sequence detail view: another sequence button assignment runs, question"),
                           0, _yesNoButtons, _dlgTagAbortRecording, false, _detail_scenario)
            return
        }
        _ask(CoreUser.USER_PERMISSION_OPERATION, actionTagSmartbutton, "rec", "")
    }

    function _smartLongPressed() {
        var scene = _sceneObject()
        if (_recording || !scene || String(scene.smvalue) === "")
            return
        _ask(CoreUser.USER_PERMISSION_OPERATION, actionTagSmartbuttonDel, 0, 0)
    }

    function dlgCallback(tag, result) {
        if (!result || !_bound)
            return
        if (Number(tag) === _dlgTagAbortRecording) {
            dbman.requestSetSmartbuttonScenario("stop", dbman.getSmartbuttonRecordingId())
        } else if (Number(tag) === _dlgTagDeleteAssignment) {
            var scene = _sceneObject()
            if (!scene)
                return
            scene.smvalue = ""
            dbman.updateScenary(scene, String(_bound.scenario_id))
            _updateAssignment()
        }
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
        if (tag === actionTagSmartbutton || tag === actionTagSmartbuttonDel) {
            if (!match || !_bound)
                return
            if (tag === actionTagSmartbutton)
                dbman.requestSetSmartbuttonScenario("rec", String(_bound.scenario_id))
            else
                appcore.dlgBox(qsTr("Do you really want to delete the sequence button assignment?", "Sequence detail view: delete the sequence button assignment, question"),
                               "", 0, _yesNoButtons, _dlgTagDeleteAssignment, false, _detail_scenario)
            return
        }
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
        return "Cannot send sequence trigger, since no sequence id defined in scenario element with key "
    }

    function _ask(permission, tag, value, rollback) {
        if (_bound)
            authenticatedAction(_bound.auth, permission, tag, value, rollback, _detail_scenario)
    }

    Item {
        id: _area
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 10

        readonly property real _size: Math.max(0, Math.min(height * (_detail_scenario.smartbuttonShown ? 0.45 : 0.7), width / 2.5, 200))

        Control_Text {
            id: _status
            objectName: "scenarioStatusText"
            visible: !_detail_scenario._learn
            anchors.left: parent.left
            anchors.right: _play.left
            anchors.rightMargin: 10
            anchors.verticalCenter: _play.verticalCenter
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 20
            color: ThemeMan.colorRenderingGenericValueText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        Control_BtnGeneric {
            id: _learnBtn
            objectName: "scenarioLearn"
            visible: _detail_scenario._learn
            anchors.left: parent.left
            anchors.verticalCenter: _play.verticalCenter
            width: _area._size * 0.8
            height: width
            controlType: 3
            btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_save"
            btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_save"
            statusOnly: _detail_scenario.renderingStatusOnlyFlag
            onValueAction: _detail_scenario._ask(CoreUser.USER_PERMISSION_SCENARY, _detail_scenario.actionTagLearn, 0, 0)
        }

        Control_BtnGeneric {
            id: _play
            objectName: "scenarioPlayStop"
            anchors.right: parent.right
            anchors.verticalCenter: _detail_scenario.smartbuttonShown ? undefined : parent.verticalCenter
            y: _detail_scenario.smartbuttonShown ? parent.height * 0.05 : 0
            width: _area._size
            height: width
            controlType: 0
            btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_play"
            btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_stop"
            statusOnly: _detail_scenario.renderingStatusOnlyFlag
            onValueAction: {
                synchIcon()
                _detail_scenario._ask(CoreUser.USER_PERMISSION_OPERATION, _detail_scenario.actionTagPlayStop,
                                         !!value, rollbackValue)
            }
        }

        Control_BtnGeneric {
            id: _smart
            objectName: "scenarioSmartButton"
            visible: _detail_scenario.smartbuttonShown
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: _play.bottom
            anchors.topMargin: 10
            width: _area._size
            height: width
            // A short press records, a long one deletes: the record waits for the release.
            controlType: 3
            btnGenericEnableLongAction: true
            statusOnly: _detail_scenario.renderingStatusOnlyFlag
            onValueAction: _detail_scenario._smartPressed()
            onValueLongAction: _detail_scenario._smartLongPressed()

            Control_Text {
                anchors.centerIn: parent
                width: parent.width * 0.7
                horizontalAlignment: Text.AlignHCenter
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 16
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                color: ThemeMan.palette.control.ctrlButton.label.color
                text: _detail_scenario._recording
                      ? qsTr("PRESS BUTTON NOW", "Sequence detail view: sequence button while waiting for the panel button")
                      : qsTr("SEQUENCE\nBUTTON", "Sequence detail view: sequence button label")
            }
        }

        Control_Text {
            id: _smartLabel
            objectName: "scenarioSmartButtonLabel"
            visible: _detail_scenario.smartbuttonShown
            anchors.top: _smart.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 18
            color: ThemeMan.colorRenderingGenericValueText
        }
    }
}
