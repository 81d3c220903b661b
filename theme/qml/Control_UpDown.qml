import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0

// The up/down pair of shutter and venetian-blind tiles: the upper half sends 0 (up), the lower
// half 1 (down), for a click and for a long press alike.
Item {
    id: control

    // The element type; shutters and blinds take the shading colours.
    property int controlType: 0
    property int longActionTimeout: 1500
    property color gradientTopColor: _shading ? ThemeMan.palette.category.shading.gradient.top
                                              : ThemeMan.palette.control.ctrlButton.bkgNormal.gradient.top
    property color gradientBottomColor: _shading ? ThemeMan.palette.category.shading.gradient.bottom
                                                 : ThemeMan.palette.control.ctrlButton.bkgNormal.gradient.bottom
    property bool statusOnly: false

    // Shutter up/down (3), shutter with percentage (4), venetian blind (9).
    readonly property bool _shading: controlType === 3 || controlType === 4 || controlType === 9

    signal interactionRunning(bool running)
    signal valueAction(real value)
    signal valueLongAction(real value)

    implicitWidth: 100
    implicitHeight: 80
    Layout.minimumWidth: 30
    Layout.maximumWidth: 220
    Layout.minimumHeight: 40
    Layout.maximumHeight: 80

    Column {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: [0, 1]

            Item {
                id: half

                readonly property int value: modelData
                // A quick tap is over before a frame is drawn: the pressed look stays a moment after it.
                readonly property bool swapped: (touch.pressed || touch.tapShown) && !touch.longDone
                readonly property real inset: height * 0.07
                // Null for a moment while the theme swaps its palette.
                readonly property var inner: ThemeMan.palette.control.ctrlButton.bkgInnerNormal
                readonly property color innerTop: inner ? inner.gradient.top : control.gradientTopColor
                readonly property color innerBottom: inner ? inner.gradient.bottom : control.gradientBottomColor

                objectName: value === 0 ? "upperHalf" : "lowerHalf"
                width: parent.width
                height: parent.height / 2

                Rectangle {
                    anchors.fill: parent
                    radius: height * 0.15
                    border.width: 1
                    border.color: ThemeMan.palette.control.ctrlButton.bkgNormal.border.color
                    gradient: Gradient {
                        GradientStop { position: 0; color: half.swapped ? half.innerTop : control.gradientTopColor }
                        GradientStop { position: 1; color: half.swapped ? half.innerBottom : control.gradientBottomColor }
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: half.inset
                    radius: height * 0.15
                    border.width: 1
                    border.color: half.inner ? half.inner.border.color : "transparent"
                    gradient: Gradient {
                        GradientStop { position: 0; color: half.swapped ? control.gradientTopColor : half.innerTop }
                        GradientStop { position: 1; color: half.swapped ? control.gradientBottomColor : half.innerBottom }
                    }
                }

                Canvas {
                    id: arrow

                    readonly property color stroke: ThemeMan.palette.control.ctrlButton.label.color

                    anchors.centerIn: parent
                    height: parent.height * 0.4
                    width: height * 1.6
                    onStrokeChanged: requestPaint()
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    onPaint: {
                        var ctx = getContext("2d")
                        ctx.reset()
                        var w = Math.max(2, lineWidth())
                        ctx.lineWidth = w
                        ctx.lineCap = "round"
                        ctx.lineJoin = "round"
                        ctx.strokeStyle = stroke
                        ctx.beginPath()
                        var top = w, bottom = height - w
                        if (half.value === 0) {
                            ctx.moveTo(w, bottom)
                            ctx.lineTo(width / 2, top)
                            ctx.lineTo(width - w, bottom)
                        } else {
                            ctx.moveTo(w, top)
                            ctx.lineTo(width / 2, bottom)
                            ctx.lineTo(width - w, top)
                        }
                        ctx.stroke()
                    }

                    function lineWidth() {
                        return height / 8
                    }
                }

                MouseArea {
                    id: touch

                    property bool longDone: false
                    property bool tapShown: false

                    anchors.fill: parent
                    enabled: !control.statusOnly
                    pressAndHoldInterval: control.longActionTimeout

                    onPressed: {
                        longDone = false
                        tapShown = false
                        control.interactionRunning(true)
                    }
                    onPressAndHold: {
                        longDone = true
                        control.valueLongAction(half.value)
                    }
                    onReleased: {
                        if (!longDone && containsMouse) {
                            tapShown = true
                            tapLook.restart()
                            control.valueAction(half.value)
                        }
                        control.interactionRunning(false)
                    }
                    onCanceled: control.interactionRunning(false)
                }

                Timer {
                    id: tapLook
                    interval: 200
                    onTriggered: touch.tapShown = false
                }
            }
        }
    }
}
