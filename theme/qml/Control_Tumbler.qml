import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// The spinning list of the pickers; the mouse wheel steps one entry at a time.
Tumbler {
    id: control

    property real delegateHeight: height / 5
    // Markup only for the caller's own fixed entries.
    property int textFormat: Text.PlainText

    signal modelPostChanged()

    implicitWidth: 80
    implicitHeight: 200
    visibleItemCount: 5

    onModelChanged: modelPostChanged()

    delegate: Control_Text {
        objectName: "tumblerEntry"
        text: modelData
        textFormat: control.textFormat
        height: control.delegateHeight
        color: ThemeMan.colorDlgText
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (control.visibleItemCount / 2)
    }

    Rectangle {
        y: control.height * 0.4
        width: control.width
        height: 1
        color: ThemeMan.colorListEntryBorder
    }

    Rectangle {
        y: control.height * 0.6
        width: control.width
        height: 1
        color: ThemeMan.colorListEntryBorder
    }

    // Above the spinning list, which the control makes after its own children: a list that does
    // not wrap is a flickable, and a flickable takes the wheel for itself.
    MouseArea {
        objectName: "tumblerWheel"
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        onWheel: {
            if (control.count <= 0 || wheel.angleDelta.y === 0)
                return
            var step = wheel.angleDelta.y > 0 ? -1 : 1
            control.currentIndex = (control.currentIndex + step + control.count) % control.count
        }
    }
}
