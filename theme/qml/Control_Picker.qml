import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

// A button that shows the current choice and opens a dialog with a spinning list to change it.
// The date, time and range pickers replace the dialog's content.
Button {
    id: control

    property color textColor: ThemeMan.colorListEntryText
    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color symbolColor: ThemeMan.colorListEntryIcon
    property color borderColor: ThemeMan.colorListEntryBorder
    property color shadowColor: ThemeMan.colorListEntryBorder
    property int textAlignment: Text.AlignLeft
    property int borderWidth: ThemeMan.sizeListEntryBorder
    property var model
    property int currentIndex: 0
    property alias popupContentItem: popup.contentItem
    property alias popupWidth: popup.width
    property alias popupHeight: popup.height
    property alias popupMinimumWidth: popup.minimumWidth
    property alias popupParent: popup.parent
    property alias _popup: popup

    signal accepted()
    signal rejected()

    function _updateText() {
        if (model === undefined || model === null)
            return
        var entry = model[currentIndex]
        text = entry === undefined || entry === null ? "" : String(entry)
    }

    function _pushIndexToContent() {
        if (popup.contentItem && popup.contentItem.currentIndex !== undefined)
            popup.contentItem.currentIndex = currentIndex
    }

    text: ""
    font.pixelSize: 20
    font.bold: false
    leftPadding: 10
    rightPadding: arrow.width + 12
    opacity: enabled ? 1 : 0.5

    Component.onCompleted: {
        _pushIndexToContent()
        _updateText()
    }
    onCurrentIndexChanged: _updateText()
    onModelChanged: _updateText()
    onClicked: popup.open()

    Connections {
        target: control.parent
        function onVisibleChanged() {
            if (!control.parent.visible)
                popup.close()
        }
    }

    contentItem: Control_Text {
        text: control.text
        font: control.font
        color: control.textColor
        horizontalAlignment: control.textAlignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Canvas {
        id: arrow
        x: control.width - width - 4 - 6
        y: (control.height - height) / 2
        width: 12
        height: 8
        rotation: popup.visible ? 180 : 0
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

        Connections {
            target: control
            function onSymbolColorChanged() { arrow.requestPaint() }
        }
    }

    background: Item {
        implicitWidth: 100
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

    Control_Dialog {
        id: popup

        parent: Overlay.overlay
        modal: true
        dim: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        standardButtons: Dialog.Ok | Dialog.Cancel
        width: Math.max(minimumWidth, Math.min(contentItem ? contentItem.implicitWidth + leftPadding + rightPadding : 0,
                                               _parentWidth - 20))
        height: Math.min(_parentHeight - 20, implicitHeight)

        contentItem: Control_Tumbler {
            objectName: "pickerTumbler"
            implicitWidth: 200
            implicitHeight: 200
            model: control.model
            wrap: false
        }

        onAboutToShow: control._pushIndexToContent()
        onAccepted: {
            if (contentItem && contentItem.currentIndex !== undefined)
                control.currentIndex = contentItem.currentIndex
            control.accepted()
        }
        onRejected: {
            control._pushIndexToContent()
            control.rejected()
        }
    }
}
