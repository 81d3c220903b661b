import QtQuick 2.15
import Core.Theme 1.0

// The sliding on/off switch of on/off, dimmer and RGB tiles. Kind 200 is the white/colour switch
// of RGB tiles, which shows both of its words on the track.
Item {
    id: control

    property int switchType: -1
    // For callers; the switch itself always takes clicks.
    property bool switchEnableClick: true
    property string labelOn: ""
    property string labelOff: ""
    property int customFontSize: 150
    property bool rollbackValue: false
    property bool statusOnly: false
    property bool userActionRunning: false
    property bool _status: false

    readonly property int _textModeType: 200
    readonly property real _knobMargin: height / 10
    readonly property real _knobSize: Math.max(0, height - 2 * _knobMargin)
    readonly property real _offX: _knobMargin
    // The smallest size at which the knob's word can still be read.
    readonly property int _readablePixels: 10
    // The knob is round while its words fit; a longer word ("encendido") stretches it into a pill,
    // at most to three fifths of the track, instead of shrinking the word until it cannot be read.
    readonly property real _knobWidth: statusOnly ? _knobSize
        : Math.max(_knobSize, Math.min(Math.max(_wordOn.advanceWidth, _wordOff.advanceWidth) + _knobSize * 0.4,
                                       width * 0.6 - _knobMargin))
    readonly property real _onX: Math.max(_offX, width - _knobWidth - _knobMargin)
    readonly property var _trackGradient: switchType === _textModeType
                                          ? ThemeMan.palette.control.ctrlSwitch.bkgTextMode.gradient
                                          : (_status ? _categoryOf(switchType).gradient
                                                     : ThemeMan.palette.control.ctrlSwitch.bkgNormal.gradient)
    readonly property string _gradientTop: _trackGradient ? _trackGradient.top : ""
    readonly property string _gradientBottom: _trackGradient ? _trackGradient.bottom : ""
    readonly property string _shownWord: (_status ? labelOn : labelOff).toLowerCase()

    signal interactionRunning(bool running)
    signal valueAction(real value)

    function setStatus(value) {
        _status = !!value
        if (!userActionRunning) {
            knobAnimation.stop()
            knob.x = _status ? _onX : _offX
        }
    }

    function setStatusAnimated(value) {
        _status = !!value
        if (!userActionRunning)
            _moveKnob(_status, false)
    }

    // Judges the end of a press at coordX: a drag needs more than a sixth of the track to the right
    // to switch on and at least a sixth to the left to switch off; a press that never dragged
    // toggles.
    function draggingFinished(coordX) {
        var on = _status
        if (!touch.dragged) {
            on = !_status
        } else {
            var distance = coordX - touch.pressX
            var threshold = width / 6
            if (distance > threshold)
                on = true
            else if (distance <= -threshold)
                on = false
        }
        _moveKnob(on, true)
    }

    // The palette category of an on/off kind (numbers of the on/off kind table).
    function _categoryOf(kind) {
        var category = ThemeMan.palette.category
        switch (kind) {
        case 1:  // light
        case 10: // load
        case 13: // socket
        case 16: // day/night
            return category.electric
        case 3:  // door
        case 4:  // lock
        case 6:  // window
        case 7:  // door lock
        case 8:  // garage
        case 15: // roof window
            return category.access
        case 5:
            return category.alarm
        case 11:
            return category.heating
        case 12:
            return category.cooling
        case 14:
            return category.irrigation
        case 17:
            return category.shading
        default: // generic, presence, ventilation and unknown kinds
            return category.generic
        }
    }

    // The words come from the element store when the program has one; without it the caller's
    // words stay.
    function _fetchWords() {
        var store = typeof dbman !== "undefined" && dbman ? dbman.element_store : null
        if (!store || typeof store.getLocalizedOnOffStatus !== "function")
            return
        var on = store.getLocalizedOnOffStatus(true, switchType)
        var off = store.getLocalizedOnOffStatus(false, switchType)
        if (typeof on === "string")
            labelOn = on
        if (typeof off === "string")
            labelOff = off
    }

    function _moveKnob(on, byUser) {
        knobAnimation.stop()
        knobAnimation.byUser = byUser
        knobAnimation.targetOn = on
        knobAnimation.from = knob.x
        knobAnimation.to = on ? _onX : _offX
        knobAnimation.start()
    }

    function _snapKnob() {
        if (!touch.pressed && !knobAnimation.running)
            knob.x = _status ? _onX : _offX
    }

    implicitWidth: 120
    implicitHeight: 50

    Component.onCompleted: {
        _fetchWords()
        _snapKnob()
    }
    onVisibleChanged: if (visible) _fetchWords()
    on_StatusChanged: {
        _fetchWords()
        _snapKnob()
    }
    onSwitchTypeChanged: _fetchWords()
    on_OnXChanged: _snapKnob()
    on_OffXChanged: _snapKnob()

    Connections {
        target: typeof appcore !== "undefined" ? appcore : null
        ignoreUnknownSignals: true
        function onLanguageChanged() { control._fetchWords() }
    }

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: control._gradientTop }
            GradientStop { position: 1; color: control._gradientBottom }
        }

        Repeater {
            model: [false, true]

            Control_Text {
                objectName: modelData ? "trackWordOn" : "trackWordOff"
                visible: control.switchType === control._textModeType && !control.statusOnly
                x: modelData ? control._onX : control._offX
                y: control._knobMargin
                width: control._knobSize
                height: control._knobSize
                text: (modelData ? control.labelOn : control.labelOff).toLowerCase()
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 2
                font.pixelSize: Math.min(control.customFontSize, height * 0.4)
                font.family: ThemeMan.palette.control.ctrlSwitch.text.font.family
                font.bold: ThemeMan.palette.control.ctrlSwitch.text.font.bold
                color: ThemeMan.palette.control.ctrlSwitch.text.color
            }
        }

        Rectangle {
            id: knob
            objectName: "knob"
            visible: !control.statusOnly
            y: control._knobMargin
            width: control._knobWidth
            height: control._knobSize
            radius: height / 2
            color: ThemeMan.colorControlSwitchBtnBkg
            border.color: ThemeMan.colorControlSwitchBtnBorder
            border.width: 1

            Control_Text {
                objectName: "knobWord"
                anchors.fill: parent
                anchors.topMargin: parent.height * 0.12
                anchors.bottomMargin: parent.height * 0.12
                anchors.leftMargin: parent.height * 0.15
                anchors.rightMargin: parent.height * 0.15
                text: control._shownWord
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: control._readablePixels
                font.pixelSize: Math.min(control.customFontSize, height * 0.5)
                font.family: ThemeMan.palette.control.ctrlSwitch.text.font.family
                font.bold: ThemeMan.palette.control.ctrlSwitch.text.font.bold
                color: ThemeMan.palette.control.ctrlSwitch.text.color
            }
        }

        Control_Text {
            objectName: "statusWord"
            visible: control.statusOnly
            anchors.fill: parent
            anchors.margins: control._knobMargin
            text: control._shownWord
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 2
            font.pixelSize: Math.min(control.customFontSize, height * 0.6)
            font.family: ThemeMan.palette.control.ctrlSwitch.text.font.family
            font.bold: ThemeMan.palette.control.ctrlSwitch.text.font.bold
            color: ThemeMan.palette.control.ctrlSwitch.text.color
        }
    }

    // The knob's words at the size they are read at, for the knob's width.
    TextMetrics {
        id: _wordOn
        text: control.labelOn.toLowerCase()
        font.family: ThemeMan.palette.control.ctrlSwitch.text.font.family
        font.bold: ThemeMan.palette.control.ctrlSwitch.text.font.bold
        font.pixelSize: Math.max(control._readablePixels, Math.min(control.customFontSize, control._knobSize * 0.35))
    }

    TextMetrics {
        id: _wordOff
        text: control.labelOff.toLowerCase()
        font: _wordOn.font
    }

    NumberAnimation {
        id: knobAnimation

        property bool byUser: false
        property bool targetOn: false

        target: knob
        property: "x"
        duration: 150
        easing.type: Easing.InOutQuad

        // Also runs when a new press stops the animation early, so every gesture ends once.
        onStopped: {
            knob.x = to
            if (!byUser)
                return
            byUser = false
            control._status = targetOn
            control.userActionRunning = false
            control.valueAction(targetOn ? 1 : 0)
            control.interactionRunning(false)
        }
    }

    MouseArea {
        id: touch

        property real pressX: 0
        property bool dragged: false

        anchors.fill: parent
        enabled: !control.statusOnly
        drag.target: knob
        drag.axis: Drag.XAxis
        drag.minimumX: control._offX
        drag.maximumX: control._onX

        onPressed: {
            knobAnimation.stop()
            pressX = mouse.x
            dragged = false
            control.userActionRunning = true
            control.interactionRunning(true)
        }
        onPositionChanged: if (drag.active) dragged = true
        onReleased: control.draggingFinished(mouse.x)
        // A gesture taken away (by a flickable, a popup) puts the knob back without a command.
        onCanceled: {
            control.userActionRunning = false
            control._moveKnob(control._status, false)
            control.interactionRunning(false)
        }
    }
}
