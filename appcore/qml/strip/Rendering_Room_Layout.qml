import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// The face of a room tile: title and temperature on top, the room's picture
// (or its colour, with the title in a box of its own) below, the padlock while
// the room is locked, and a row of room-wide command icons at the bottom.
Rectangle {
    id: _rendering_room_bkg

    property alias roomPicture: _roomPicture
    property alias roomPictureRect: _roomPictureRect
    property alias roomTitle: _roomTitle
    property alias roomTitleUnderline: _roomTitleUnderline
    property alias roomTitleRect: _roomTitleRect
    property alias roomTitleRectText: _roomTitleRectText
    property alias roomTemperature: _roomTemperature
    property alias rendering_room_bkg_temperature: _pictureTemperature
    property alias infoBox: _infoBox
    property alias iconLights: _iconLights
    property alias iconShutterDown: _iconShutterDown
    property alias iconShutterUp: _iconShutterUp
    property alias iconMusic: _iconMusic
    property alias mouseArea: _mouseArea

    property bool pinLocked: false
    property bool statusOnly: false

    signal lightsClicked()
    signal shutterDownClicked()
    signal shutterDownHeld()
    signal shutterUpClicked()
    signal shutterUpHeld()
    signal musicClicked()

    readonly property int _titleRowHeight: Math.max(56, Math.min(84, height * 0.22))
    readonly property int _iconRowHeight: Math.max(34, Math.min(56, height * 0.16))
    readonly property int _iconSize: Math.min(42, _iconRowHeight - 8)

    function iconSource(name) {
        return ThemeMan.iconPathWithPrefix + name
    }

    color: ThemeMan.colorRenderingBkg

    // One room-wide command icon; it is dimmed while pressed and while the
    // room is status only.
    component CommandIcon: Item {
        id: commandIcon

        property string iconName: ""
        property string source: ""
        property color tint: "#00000000"
        property int size: 42
        property bool statusOnly: false
        // A hold of this long is a command of its own; 0 for icons without one.
        property int holdInterval: 0
        property alias area: area
        property alias icon: icon

        signal clicked()
        signal held()

        width: size
        visible: false
        opacity: area.pressed || statusOnly ? 0.5 : 1

        Control_Icon {
            id: icon
            anchors.centerIn: parent
            width: commandIcon.size
            height: width
            controlIconColor: commandIcon.tint
            controlIconImage.source: commandIcon.source
        }

        MouseArea {
            id: area
            anchors.fill: parent
            pressAndHoldInterval: commandIcon.holdInterval > 0 ? commandIcon.holdInterval : 800
            onClicked: commandIcon.clicked()
            onPressAndHold: {
                if (commandIcon.holdInterval > 0)
                    commandIcon.held()
                else
                    mouse.accepted = false
            }
        }
    }


    // The tile's own press area lies under the icons, so an icon's press never
    // opens the room.
    MouseArea {
        id: _mouseArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    Item {
        id: _titleRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: _rendering_room_bkg._titleRowHeight

        Control_Text {
            id: _roomTitle
            objectName: "roomTitle"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: _roomTemperature.visible ? _roomTemperature.left : parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            font.family: ThemeMan.fontRegular.family
            font.bold: true
            font.pixelSize: 22
            color: ThemeMan.colorRenderingTitle
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Rectangle {
            id: _roomTitleUnderline
            objectName: "roomTitleUnderline"
            anchors.left: _roomTitle.left
            anchors.top: _roomTitle.bottom
            anchors.topMargin: 4
            height: 2
            width: Math.max(35, Math.min(_roomTitle.contentWidth, _roomTitle.width))
            visible: _roomTitle.visible
            color: ThemeMan.colorRenderingTitleUnderline
        }

        Control_Text {
            id: _roomTemperature
            objectName: "roomTemperature"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 22
            color: ThemeMan.colorRenderingTitle
            visible: false
        }
    }

    Rectangle {
        id: _roomPictureRect
        objectName: "roomPictureRect"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: _titleRow.bottom
        anchors.bottom: _iconRow.top
        color: "transparent"
        clip: true

        Image {
            id: _roomPicture
            objectName: "roomPicture"
            anchors.fill: parent
            anchors.margins: ThemeMan.marginsRoomImage
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize.width: 640
            sourceSize.height: 400
        }

        Rectangle {
            id: _roomTitleRect
            objectName: "roomTitleRect"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 10
            width: Math.min(parent.width - 20, _roomTitleRectText.implicitWidth + 20)
            height: Math.min(parent.height - 20, _roomTitleRectText.implicitHeight + 20)
            color: "transparent"
            visible: false

            Control_Text {
                id: _roomTitleRectText
                objectName: "roomTitleRectText"
                anchors.fill: parent
                anchors.margins: 10
                width: _roomPictureRect.width - 40
                font.family: ThemeMan.fontRegular.family
                font.bold: true
                font.pixelSize: 24
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }

        Control_Text {
            id: _pictureTemperature
            objectName: "pictureTemperature"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            font.family: ThemeMan.fontRegular.family
            font.bold: true
            font.pixelSize: 28
            color: _roomTitleRectText.color
            visible: false
        }

        Rectangle {
            id: _infoBox
            objectName: "roomInfoBox"
            anchors.centerIn: parent
            width: 64
            height: 64
            radius: 8
            opacity: 0.8
            color: ThemeMan.colorRenderingLockedBkg
            visible: _rendering_room_bkg.pinLocked

            Control_Icon {
                anchors.centerIn: parent
                width: 40
                height: 40
                controlIconColor: ThemeMan.colorRenderingLockedIcon
                controlIconImage.source: _rendering_room_bkg.iconSource("_ico_padlock_close")
            }
        }
    }

    Row {
        id: _iconRow
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.bottom: parent.bottom
        height: _rendering_room_bkg._iconRowHeight
        spacing: 14

        CommandIcon {
            id: _iconLights
            size: _rendering_room_bkg._iconSize
            height: _iconRow.height
            statusOnly: _rendering_room_bkg.statusOnly
            tint: ThemeMan.colorRenderingIcon
            source: _rendering_room_bkg.iconSource(iconName)
            objectName: "iconLights"
            iconName: "_ico_lightOff"
            onClicked: _rendering_room_bkg.lightsClicked()
        }

        CommandIcon {
            id: _iconShutterDown
            size: _rendering_room_bkg._iconSize
            height: _iconRow.height
            statusOnly: _rendering_room_bkg.statusOnly
            tint: ThemeMan.colorRenderingIcon
            source: _rendering_room_bkg.iconSource(iconName)
            objectName: "iconShutterDown"
            iconName: "_ico_rollerBlind_down"
            holdInterval: 1500
            onClicked: _rendering_room_bkg.shutterDownClicked()
            onHeld: _rendering_room_bkg.shutterDownHeld()
        }

        CommandIcon {
            id: _iconShutterUp
            size: _rendering_room_bkg._iconSize
            height: _iconRow.height
            statusOnly: _rendering_room_bkg.statusOnly
            tint: ThemeMan.colorRenderingIcon
            source: _rendering_room_bkg.iconSource(iconName)
            objectName: "iconShutterUp"
            iconName: "_ico_rollerBlind_up"
            holdInterval: 1500
            onClicked: _rendering_room_bkg.shutterUpClicked()
            onHeld: _rendering_room_bkg.shutterUpHeld()
        }

        CommandIcon {
            id: _iconMusic
            size: _rendering_room_bkg._iconSize
            height: _iconRow.height
            statusOnly: _rendering_room_bkg.statusOnly
            tint: ThemeMan.colorRenderingIcon
            source: _rendering_room_bkg.iconSource(iconName)
            objectName: "iconMusic"
            iconName: "_ico_music_1"
            onClicked: _rendering_room_bkg.musicClicked()
        }
    }
}
