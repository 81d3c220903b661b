import QtQuick 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

// The bordered, clickable label of the schedule, scene and rule lists.
Item {
    id: control

    property string text: ""
    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color borderColor: ThemeMan.colorContextMenuBorder
    // For callers that show a disabled look of their own.
    property color disabledBorderColor: "transparent"
    property bool borderVisible: true
    property bool interactive: true
    property color labelColor: ThemeMan.colorListEntryLabel
    property int borderWidth: 1
    property alias radius: bkgRect.radius
    // Markup only for the caller's own fixed texts.
    property int textFormat: Text.PlainText

    signal clicked()

    implicitWidth: 200
    implicitHeight: 40
    opacity: enabled ? 1 : 0.5

    DropShadow {
        anchors.fill: bkgRect
        source: bkgRect
        visible: control.borderVisible
        transparentBorder: true
        color: ThemeMan.colorListEntryBorder
        opacity: 0.4
        radius: 8
        samples: 17
        verticalOffset: 2
        spread: 0
    }

    Rectangle {
        id: bkgRect
        anchors.fill: parent
        color: control.backgroundColor
        border.color: control.borderColor
        border.width: control.borderVisible ? control.borderWidth : 0
    }

    Control_Text {
        objectName: "label"
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        text: control.text
        textFormat: control.textFormat
        color: control.labelColor
        font.pixelSize: 20
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        enabled: control.interactive
        onClicked: control.clicked()
    }
}
