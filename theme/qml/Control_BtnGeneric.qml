import QtQuick 2.15
import Core.Theme 1.0

// The round push button of command-button, scene, music and presence-simulation tiles, with an
// optional countdown ring around its inner circle.
Item {
    id: control

    // Click behaviour: 0 toggle, 1 always off, 2 always on, 3 ask for the opposite and wait for
    // the element's status, 4 nothing.
    property int controlType: 0
    property color btnGenericGradientTopColor: ThemeMan.palette.control.ctrlButton.bkgNormal.gradient.top
    property color btnGenericGradientBottomColor: ThemeMan.palette.control.ctrlButton.bkgNormal.gradient.bottom
    property color btnGenericGradientNormalTopColor: ThemeMan.palette.control.ctrlButton.bkgInnerNormal.gradient.top
    property color btnGenericGradientNormalBottomColor: ThemeMan.palette.control.ctrlButton.bkgInnerNormal.gradient.bottom
    property color btnGenericOutlineBorderColor: ThemeMan.palette.control.ctrlButton.bkgNormal.border.color
    property int btnGenericOutlineBorderWidth: ThemeMan.palette.control.ctrlButton.bkgNormal.border.width
    property color btnGenericInlineBorderColor: ThemeMan.palette.control.ctrlButton.bkgInnerNormal.border.color
    property int btnGenericInlineBorderWidth: ThemeMan.palette.control.ctrlButton.bkgInnerNormal.border.width
    property string btnGenericIconOff: ""
    property string btnGenericIconOn: ""
    property bool btnGenericEnableLongAction: false
    property bool rollbackValue: false
    property int longActionTimeout: 1500
    property bool statusOnly: false
    property bool countdown_running: false
    // Milliseconds for a full ring.
    property int countdown_timeout: 0
    // Milliseconds left when the ring starts; -1 starts a full ring.
    property int countdown_timeout_status: -1
    property color countdown_color: ThemeMan.palette.control.ctrlButton.bkgNormal.border.color
    property int countdown_width: Math.max(2, Math.round(drawableAreaSize * btnGenericMargin * 0.55))
    property real iconMargin: drawableAreaSize * 0.22
    property bool btnGenericStatus: false
    property real btnGenericMargin: 0.07
    readonly property real drawableAreaSize: Math.min(width, height)
    readonly property color inner_color: touch.swapped ? btnGenericGradientTopColor : btnGenericGradientNormalTopColor

    property real _ringAngle: 0

    signal interactionRunning(bool running)
    signal valueAction(real value)
    signal valueLongAction(real value)
    signal pressedAction()
    signal releasedAction()
    signal countdown_timeout_over()

    function synchIcon() {
        icon.controlIconImage.source = btnGenericStatus ? btnGenericIconOn : btnGenericIconOff
    }

    function _click() {
        switch (controlType) {
        case 0:
            rollbackValue = btnGenericStatus
            btnGenericStatus = !btnGenericStatus
            valueAction(btnGenericStatus ? 1 : 0)
            break
        case 1:
            rollbackValue = btnGenericStatus
            btnGenericStatus = false
            valueAction(0)
            break
        case 2:
            rollbackValue = btnGenericStatus
            btnGenericStatus = true
            valueAction(1)
            break
        case 3:
            valueAction(btnGenericStatus ? 0 : 1)
            break
        default:
            break
        }
    }

    function _startCountdown() {
        var total = Math.max(0, countdown_timeout)
        var remaining = countdown_timeout_status === -1 ? total
                                                        : Math.min(total, Math.max(0, countdown_timeout_status))
        countdownAnimation.stop()
        _ringAngle = total > 0 ? 360 * remaining / total : 0
        countdownAnimation.from = _ringAngle
        countdownAnimation.duration = remaining
        countdownAnimation.start()
    }

    implicitWidth: 100
    implicitHeight: 100

    onBtnGenericStatusChanged: synchIcon()
    onBtnGenericIconOnChanged: synchIcon()
    onBtnGenericIconOffChanged: synchIcon()
    onCountdown_runningChanged: {
        if (countdown_running)
            _startCountdown()
        else
            countdownAnimation.stop()
    }
    Component.onCompleted: {
        synchIcon()
        if (countdown_running)
            _startCountdown()
    }

    NumberAnimation {
        id: countdownAnimation
        target: control
        property: "_ringAngle"
        to: 0
        // Only a ring that ran out while the countdown still runs has timed out.
        onFinished: if (control.countdown_running) control.countdown_timeout_over()
    }

    Rectangle {
        id: outer
        anchors.centerIn: parent
        width: control.drawableAreaSize
        height: width
        radius: width / 2
        border.color: control.btnGenericOutlineBorderColor
        border.width: control.btnGenericOutlineBorderWidth
        gradient: Gradient {
            GradientStop {
                position: 0
                color: touch.swapped ? control.btnGenericGradientNormalTopColor : control.btnGenericGradientTopColor
            }
            GradientStop {
                position: 1
                color: touch.swapped ? control.btnGenericGradientNormalBottomColor : control.btnGenericGradientBottomColor
            }
        }

        Rectangle {
            id: inner
            anchors.fill: parent
            anchors.margins: control.drawableAreaSize * control.btnGenericMargin
            radius: width / 2
            border.color: control.btnGenericInlineBorderColor
            border.width: control.btnGenericInlineBorderWidth
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: touch.swapped ? control.btnGenericGradientTopColor : control.btnGenericGradientNormalTopColor
                }
                GradientStop {
                    position: 1
                    color: touch.swapped ? control.btnGenericGradientBottomColor : control.btnGenericGradientNormalBottomColor
                }
            }

            Control_Icon {
                id: icon
                anchors.fill: parent
                anchors.margins: control.iconMargin
            }
        }

        Canvas {
            id: ring
            objectName: "countdownRing"
            anchors.fill: parent
            visible: control.countdown_running
            onVisibleChanged: requestPaint()
            onWidthChanged: requestPaint()

            Connections {
                target: control
                function on_RingAngleChanged() { ring.requestPaint() }
                function onCountdown_colorChanged() { ring.requestPaint() }
                function onCountdown_widthChanged() { ring.requestPaint() }
            }

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                if (control._ringAngle <= 0)
                    return
                var margin = control.drawableAreaSize * control.btnGenericMargin
                var radius = width / 2 - margin / 2
                var start = -Math.PI / 2
                ctx.lineWidth = control.countdown_width
                ctx.lineCap = "round"
                ctx.strokeStyle = control.countdown_color
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, radius, start, start + control._ringAngle * Math.PI / 180, false)
                ctx.stroke()
            }
        }
    }

    MouseArea {
        id: touch

        property bool longDone: false
        readonly property bool swapped: pressed && !control.statusOnly

        anchors.fill: outer
        enabled: !control.statusOnly
        pressAndHoldInterval: control.longActionTimeout

        onPressed: {
            longDone = false
            control.interactionRunning(true)
            control.pressedAction()
        }
        onPressAndHold: {
            if (!control.btnGenericEnableLongAction)
                return
            longDone = true
            control.valueLongAction(control.btnGenericStatus ? 1 : 0)
        }
        onReleased: {
            if (!longDone && containsMouse)
                control._click()
            control.releasedAction()
            control.interactionRunning(false)
        }
        onCanceled: {
            control.releasedAction()
            control.interactionRunning(false)
        }
    }
}
