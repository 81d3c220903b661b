import QtQuick 2.15
import Core.Theme 1.0

// The section header of preference lists.
Rectangle {
    id: control

    property string title: ""
    property int tsIndex: 0
    // Markup only for the caller's own fixed texts.
    property int textFormat: Text.PlainText

    width: parent ? parent.width : 0
    height: ThemeMan.heightPrefTableSector
    color: ThemeMan.colorPrefTableSectorBkg

    Control_Text {
        objectName: "title"
        x: 10
        width: parent.width - 2 * x
        height: parent.height - 5
        text: control.title
        textFormat: control.textFormat
        verticalAlignment: Text.AlignBottom
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.Fit
        font.pixelSize: ThemeMan.sizePrefTableSectorTitle
        font.family: ThemeMan.fontPrefTableSectorTitle.family
        font.capitalization: Font.AllUppercase
        color: ThemeMan.colorPrefTableSectorTitle
        elide: Text.ElideRight
    }
}
