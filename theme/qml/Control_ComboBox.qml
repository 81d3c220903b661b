import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

ComboBox {
    id: control

    property color textColor: ThemeMan.colorListEntryText
    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color symbolColor: ThemeMan.colorListEntryIcon
    property color borderColor: ThemeMan.colorListEntryBorder
    property color highlightedBackgroundColor: Qt.darker(backgroundColor)
    property color highlightedTextColor: Qt.darker(textColor)
    property color shadowColor: ThemeMan.colorListEntryBorder
    property int textAlignment: Text.AlignLeft
    property int borderWidth: ThemeMan.sizeListEntryBorder
    property alias radius: bkgRect.radius

    font.pixelSize: 20
    opacity: enabled ? 1 : 0.5

    delegate: ItemDelegate {
        id: entry
        width: control.width
        highlighted: control.highlightedIndex === index
        contentItem: Control_Text {
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                                   : modelData
            font: control.font
            color: entry.highlighted ? control.highlightedTextColor : control.textColor
            horizontalAlignment: control.textAlignment
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: entry.highlighted ? control.highlightedBackgroundColor : control.backgroundColor
        }
    }

    indicator: Canvas {
        id: arrow
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 12
        height: 8
        rotation: control.popup.visible ? 180 : 0
        contextType: "2d"

        Connections {
            target: control
            function onPressedChanged() { arrow.requestPaint() }
            function onSymbolColorChanged() { arrow.requestPaint() }
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.moveTo(0, 0)
            ctx.lineTo(width, 0)
            ctx.lineTo(width / 2, height)
            ctx.closePath()
            ctx.fillStyle = control.symbolColor
            ctx.fill()
        }
    }

    contentItem: Control_Text {
        leftPadding: 20
        rightPadding: control.indicator.width + control.spacing
        text: control.displayText
        font: control.font
        color: control.textColor
        horizontalAlignment: control.textAlignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 40

        DropShadow {
            anchors.fill: bkgRect
            source: bkgRect
            transparentBorder: true
            color: control.shadowColor
            opacity: 0.4
            radius: 8
            samples: 17
            verticalOffset: 2
        }

        Rectangle {
            id: bkgRect
            anchors.fill: parent
            color: control.backgroundColor
            border.color: control.borderColor
            border.width: control.borderWidth
        }
    }

    popup: Popup {
        y: control.height - 1
        width: control.width
        implicitHeight: contentItem.implicitHeight + 2
        height: Math.min(implicitHeight, control.Window.height - topMargin - bottomMargin)
        topMargin: 10
        bottomMargin: 10
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {
            }
        }

        background: Item {
            DropShadow {
                anchors.fill: popupRect
                source: popupRect
                transparentBorder: true
                color: control.shadowColor
                opacity: 0.4
                radius: 8
                samples: 17
                verticalOffset: 2
            }

            Rectangle {
                id: popupRect
                anchors.fill: parent
                color: control.backgroundColor
                border.color: control.borderColor
                border.width: control.borderWidth
            }
        }
    }
}
