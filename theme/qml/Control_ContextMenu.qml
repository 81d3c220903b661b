import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0

// The long-press menu of element tiles and rooms: it covers its tile with a side panel of
// buttons, and pressing the covered tile drags it to another place.
Item {
    id: control

    // Rows: entryIconPic is an icon key (or a full source), entryDisabled hides the row.
    property PrefModel menuModel: PrefModel {
    }
    property bool enableDragAndDrop: true
    property alias dragArea: dragArea
    readonly property bool _contextMenuVisible: _shown

    property bool _shown: false
    property real _tileZ: 0
    readonly property var _tile: parent

    signal contextBtnClicked(int index)

    function show() {
        fade.stop()
        _shown = true
        visible = true
        fade.from = opacity
        fade.to = 1
        fade.start()
    }

    function hide() {
        _shown = false
        fade.stop()
        fade.from = opacity
        fade.to = 0
        fade.start()
    }

    function startDragging() {
        if (!enableDragAndDrop || !_tile)
            return
        if (_tile.dragPosX !== undefined)
            _tile.dragPosX = _tile.x
        if (_tile.dragPosY !== undefined)
            _tile.dragPosY = _tile.y
        _tileZ = _tile.z
        var top = _tile.z
        var siblings = _tile.parent ? _tile.parent.children : []
        for (var i = 0; i < siblings.length; ++i)
            top = Math.max(top, siblings[i].z)
        _tile.z = top + 1
        dragArea.drag.target = _tile
        _tile.Drag.active = Qt.binding(function() { return dragArea.drag.active })
        background.dragging = true
    }

    function stopDragging() {
        if (!background.dragging)
            return
        background.dragging = false
        if (_tile) {
            _tile.Drag.drop()
            _tile.Drag.active = false
            _tile.z = _tileZ
        }
        dragArea.drag.target = null
    }

    function _iconSource(key) {
        if (!key)
            return ""
        var text = String(key)
        return text.indexOf(":") >= 0 || text.indexOf("/") >= 0 ? text : ThemeMan.iconPathWithPrefix + text
    }

    anchors.fill: parent
    visible: false
    opacity: 0

    NumberAnimation {
        id: fade
        target: control
        property: "opacity"
        duration: 150
        onFinished: if (!control._shown) control.visible = false
    }

    Rectangle {
        id: background

        property bool dragging: false

        anchors.fill: parent
        color: ThemeMan.colorContextMenuBkg
        opacity: 0.8
        border.color: dragging ? ThemeMan.colorDragAndDropBorder : ThemeMan.colorContextMenuBorder
        border.width: dragging ? Math.max(4, ThemeMan.sizeContextMenuBorder) : ThemeMan.sizeContextMenuBorder

        MouseArea {
            id: dragArea
            anchors.fill: parent
            onPressed: control.startDragging()
            onReleased: control.stopDragging()
            onCanceled: control.stopDragging()
        }
    }

    Item {
        id: panel

        readonly property real buttonSize: Math.max(24, Math.min(64, (control.height - 20) / 3.2))

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: buttonSize * 2 + 30

        Control_NavBtn {
            id: closeButton
            objectName: "contextMenuClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 6
            width: panel.buttonSize * 0.7
            height: width
            opacity: 0.8
            colorBackground: ThemeMan.colorContextMenuBtnBkg
            colorBackgroundPressed: ThemeMan.colorContextMenuBtnBkgPressed
            colorBorder: ThemeMan.colorContextMenuBtnBorder
            colorBorderPressed: ThemeMan.colorContextMenuBtnBorderPressed
            borderWidth: ThemeMan.sizeContextMenuBtnBorder
            onControlClicked: control.hide()

            Canvas {
                id: cross

                readonly property color stroke: closeButton._pressed ? ThemeMan.colorContextMenuBtnIconPressed
                                                                     : ThemeMan.colorContextMenuBtnIcon

                anchors.fill: parent
                anchors.margins: parent.width * 0.32
                onStrokeChanged: requestPaint()
                onWidthChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = stroke
                    ctx.lineWidth = Math.max(2, width / 6)
                    ctx.lineCap = "round"
                    ctx.beginPath()
                    ctx.moveTo(0, 0)
                    ctx.lineTo(width, height)
                    ctx.moveTo(width, 0)
                    ctx.lineTo(0, height)
                    ctx.stroke()
                }
            }
        }

        Grid {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: closeButton.height / 2
            columns: 2
            spacing: 6
            layoutDirection: Qt.RightToLeft

            Repeater {
                model: control.menuModel

                Control_NavBtn {
                    objectName: "contextMenuEntry" + index
                    visible: !entryDisabled
                    width: panel.buttonSize
                    height: width
                    opacity: 0.8
                    controlIcon: control._iconSource(entryIconPic)
                    colorBackground: ThemeMan.colorContextMenuBtnBkg
                    colorBackgroundPressed: ThemeMan.colorContextMenuBtnBkgPressed
                    colorBorder: ThemeMan.colorContextMenuBtnBorder
                    colorBorderPressed: ThemeMan.colorContextMenuBtnBorderPressed
                    controlIconColor: ThemeMan.colorContextMenuBtnIcon
                    controlIconColorPressed: ThemeMan.colorContextMenuBtnIconPressed
                    borderWidth: ThemeMan.sizeContextMenuBtnBorder
                    onControlClicked: control.contextBtnClicked(index)
                }
            }
        }
    }
}
