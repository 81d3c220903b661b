import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// The round plus-sign tool button of lists and editors.
Button {
    id: control

    property color symbolColor: ThemeMan.colorPrefToolBtnAddIcon
    property color borderColor: ThemeMan.colorPrefToolBtnAddBorder
    property color backgroundColor: ThemeMan.colorPrefToolBtnAdd
    property int borderWidth: ThemeMan.sizeToolBtnAddBorder
    property real symbolMargin: height * 0.3
    property real symbolThickness: 3

    implicitWidth: 60
    implicitHeight: 60
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    opacity: pressed ? 0.7 : 1

    onVisibleChanged: if (visible) symbol.requestPaint()

    background: Rectangle {
        implicitWidth: control.width
        implicitHeight: control.height
        radius: width / 2
        color: control.backgroundColor
        border.color: control.borderColor
        border.width: control.borderWidth
        opacity: control.enabled ? 1 : 0.3
    }

    contentItem: Canvas {
        id: symbol

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var m = control.symbolMargin
            ctx.strokeStyle = control.symbolColor
            ctx.lineWidth = control.symbolThickness
            ctx.beginPath()
            ctx.moveTo(width / 2, m)
            ctx.lineTo(width / 2, height - m)
            ctx.moveTo(m, height / 2)
            ctx.lineTo(width - m, height / 2)
            ctx.stroke()
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        Connections {
            target: control
            function onSymbolColorChanged() { symbol.requestPaint() }
            function onSymbolMarginChanged() { symbol.requestPaint() }
            function onSymbolThicknessChanged() { symbol.requestPaint() }
        }
    }

    // A disabled button takes no input, so its clicks would reach whatever lies below it. This
    // area sits beside the button, where the button's state does not disable it, and takes them.
    MouseArea {
        parent: control.parent
        x: control.x
        y: control.y
        z: control.z
        width: control.width
        height: control.height
        visible: control.visible && !control.enabled
        enabled: visible
        acceptedButtons: Qt.AllButtons
    }
}
