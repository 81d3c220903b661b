import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// The round delete button of list rows: a minus sign in a circle.
Button {
    id: control

    property color symbolColor: ThemeMan.colorListBtnDelSymbol
    property color borderColor: ThemeMan.colorListBtnDelBorder
    property color color: ThemeMan.colorListBtnDelBkg
    property int borderWidth: ThemeMan.sizeListBtnDelBorder
    property real symbolMargin: 18
    property real symbolThickness: 2

    implicitWidth: 50
    implicitHeight: 50
    opacity: !enabled ? 0.3 : (pressed ? 0.6 : 1)

    background: Rectangle {
        implicitWidth: control.width
        implicitHeight: control.height
        radius: width / 2
        color: control.pressed ? control.symbolColor : control.color
        border.color: control.borderColor
        border.width: control.borderWidth
    }

    contentItem: Canvas {
        id: symbol

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = control.symbolColor
            ctx.lineWidth = control.symbolThickness
            ctx.beginPath()
            ctx.moveTo(control.symbolMargin, height / 2)
            ctx.lineTo(width - control.symbolMargin, height / 2)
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
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
}
