import QtQuick 2.15
import QtGraphicalEffects 1.15

// The buttons of the navigation bar and of the context menu: an icon in a round or rectangular
// frame that reports click, long click, press and release.
Item {
    id: control

    property bool controlEnabled: true
    property string controlIcon: ""
    property real iconMargin: Math.min(width, height) * 0.22
    property color colorBackground: "white"
    property color colorBackgroundPressed: "#f3eeea"
    property color colorBorder: "#808080"
    property color colorBorderPressed: "#808080"
    property int borderWidth: 1
    property bool enableLongClick: false
    property color controlIconColor: "#00000000"
    property color controlIconColorPressed: controlIconColor
    property bool glowEffect: false
    readonly property int shapeRound: 0
    readonly property int shapeRect: 1
    property int shape: shapeRound
    property int radiusShapeRect: 0

    readonly property bool _pressed: mouseArea._pressed

    signal controlClicked()
    signal controlLongClicked()
    signal controlPressed()
    signal controlReleased()

    implicitWidth: 60
    implicitHeight: 60
    opacity: controlEnabled ? 1 : 0.5

    // The halo of the frame, made only while it is asked for and the frame shows: a frameless
    // button (a clear background and no border) has nothing to glow round.
    Loader {
        anchors.fill: frame
        active: control.glowEffect && (frame.color.a > 0 || (frame.border.width > 0 && frame.border.color.a > 0))

        sourceComponent: Glow {
            source: frame
            radius: 7
            samples: 15
            color: control._pressed ? control.colorBorderPressed : control.colorBorder
            transparentBorder: true
        }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: 3
        radius: control.shape === control.shapeRound ? height / 2 : control.radiusShapeRect
        color: control._pressed ? control.colorBackgroundPressed : control.colorBackground
        border.color: control._pressed ? control.colorBorderPressed : control.colorBorder
        border.width: control.borderWidth
    }

    Control_Icon {
        anchors.fill: frame
        anchors.margins: control.iconMargin
        controlIconImage.source: control.controlIcon
        controlIconColor: control._pressed ? control.controlIconColorPressed : control.controlIconColor
    }

    MouseArea {
        id: mouseArea

        property bool _pressed: false
        property bool _longClicked: false

        anchors.fill: parent

        function finish() {
            if (!_pressed)
                return
            _pressed = false
            control.controlReleased()
        }

        onPressed: {
            _longClicked = false
            if (!control.controlEnabled)
                return
            _pressed = true
            control.controlPressed()
        }
        onPressAndHold: {
            if (!_pressed || !control.enableLongClick)
                return
            _longClicked = true
            control.controlLongClicked()
        }
        onReleased: {
            var wasPressed = _pressed
            finish()
            if (wasPressed && control.controlEnabled && !_longClicked && containsMouse)
                control.controlClicked()
        }
        onExited: finish()
        onCanceled: finish()
    }
}
