import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The tile of a music player: previous, play/pause, next and the volume.
Template_Rendering {
    id: _rendering_music
    objectName: "musicTile"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagPlayPause: 1
    readonly property int actionTagPrev: 2
    readonly property int actionTagNext: 3
    readonly property int actionTagVol: 4
    property var _bound: null
    property alias playButton: _play
    property alias prevButton: _prev
    property alias nextButton: _next
    property alias sliderControl: _volume
    // Only the detail view shows the track.
    property bool trackDetailsShown: false

    onElementChanged: _bind()
    Component.onDestruction: _disconnectEvents()
    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_music_1")
    onCheckFlags: _readFlags()

    function _bind() {
        if (_bound)
            _unbindFrom(_bound)
        if (element === undefined || element === null)
            return
        if (element.getTypeIndex() !== Element.ELEMENT_TYPE_MUSIC) {
            console.warn("Wrong element type for Rendering_Music: " + element)
            return
        }
        _connectEvents()
    }

    function _connectEvents() {
        var el = element
        _bound = el
        checkGenericFlags(el.flags)
        _readFlags()
        setStatusPlayPause(el.getStatus_playpause())
        setStatusVolume(el.getStatus_volume(), false)
        el.status_playpauseChanged.connect(setStatusPlayPause)
        el.status_volumeChanged.connect(setStatusVolumeAnimated)
        connectGenericEvents()
    }

    function _unbindFrom(el) {
        el.status_playpauseChanged.disconnect(setStatusPlayPause)
        el.status_volumeChanged.disconnect(setStatusVolumeAnimated)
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
        var nextPrev = _bound.getFlag(Element_music.MUSIC_FLAG_ENABLE_NEXT_PREV)
        _prev.visible = nextPrev
        _next.visible = nextPrev
        _volume.visible = _bound.getFlag(Element_music.MUSIC_FLAG_ENABLE_VOLUME)
    }

    function setStatusPlayPause(value) {
        _play.btnGenericStatus = !!value
        _play.synchIcon()
    }

    function setStatusVolume(value, animated) {
        var volume = Number(value)
        _volume.rollbackValue = volume
        if (animated)
            _volume.setStatusValueAnimated(volume)
        else
            _volume.setStatusValue(volume)
    }

    function setStatusVolumeAnimated(value) {
        setStatusVolume(value, true)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag < actionTagPlayPause || tag > actionTagVol) {
            console.error("No action defined for authenticated action with tag: " + actionTag)
            return
        }
        if (!match || !_bound) {
            if (tag === actionTagPlayPause) {
                setStatusPlayPause(actionRollback)
            } else if (tag === actionTagVol) {
                _volume.setStatusValue(Number(actionRollback))
            }
            return
        }
        if (tag === actionTagPlayPause)
            _bound.cmd_playpause(!!actionValue)
        else if (tag === actionTagPrev)
            _bound.cmd_previous()
        else if (tag === actionTagNext)
            _bound.cmd_next()
        else
            _bound.cmd_volume(Number(actionValue))
    }

    function _ask(tag, value, rollback) {
        if (_bound)
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_OPERATION, tag, value, rollback, _rendering_music)
    }

    Item {
        id: _area
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 5

        RowLayout {
            id: _buttons
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.bottom: _volume.visible ? _volume.top : parent.bottom
            anchors.bottomMargin: 5
            spacing: 10
            readonly property real _size: Math.max(0, Math.min(height, (_area.width - 20) / 3))

            Control_BtnGeneric {
                id: _prev
                objectName: "musicPrev"
                Layout.preferredWidth: _buttons._size * 0.75
                Layout.preferredHeight: _buttons._size * 0.75
                Layout.alignment: Qt.AlignVCenter
                controlType: 3
                btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_rewind"
                btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_rewind"
                statusOnly: _rendering_music.renderingStatusOnlyFlag
                onInteractionRunning: _rendering_music.interactionRunning(running)
                onValueAction: _rendering_music._ask(_rendering_music.actionTagPrev, 0, 0)
            }
            Control_BtnGeneric {
                id: _play
                objectName: "musicPlayPause"
                Layout.preferredWidth: _buttons._size
                Layout.preferredHeight: _buttons._size
                Layout.alignment: Qt.AlignVCenter
                controlType: 0
                btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_play"
                btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_pause"
                statusOnly: _rendering_music.renderingStatusOnlyFlag
                onInteractionRunning: _rendering_music.interactionRunning(running)
                onValueAction: {
                    synchIcon()
                    _rendering_music._ask(_rendering_music.actionTagPlayPause, !!value, rollbackValue)
                }
            }
            Control_BtnGeneric {
                id: _next
                objectName: "musicNext"
                Layout.preferredWidth: _buttons._size * 0.75
                Layout.preferredHeight: _buttons._size * 0.75
                Layout.alignment: Qt.AlignVCenter
                controlType: 3
                btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_fastForward"
                btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_fastForward"
                statusOnly: _rendering_music.renderingStatusOnlyFlag
                onInteractionRunning: _rendering_music.interactionRunning(running)
                onValueAction: _rendering_music._ask(_rendering_music.actionTagNext, 0, 0)
            }
        }

        Control_Slider {
            id: _volume
            objectName: "musicVolume"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Math.max(30, Math.min(70, _area.height * 0.35))
            sliderType: 5
            sliderMinValue: 0
            sliderMaxValue: 100
            sliderValueStep: 1
            sliderTickStep: 2
            gridMode: _rendering_music.renderingFormat
            statusOnly: _rendering_music.renderingStatusOnlyFlag
            onInteractionRunning: _rendering_music.interactionRunning(running)
            onValueAction: _rendering_music._ask(_rendering_music.actionTagVol, value, rollbackValue)
        }
    }
}
