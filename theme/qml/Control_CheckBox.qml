import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

CheckBox {
    id: control

    property color color: ThemeMan.colorRenderingTitle

    font.pixelSize: 20

    contentItem: Control_Text {
        text: control.text
        font: control.font
        color: control.color
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
        elide: Text.ElideRight
        opacity: control.enabled ? 1 : 0.3
    }
}
