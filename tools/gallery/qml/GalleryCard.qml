import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// One titled card: a tile of the runtime view, or a part of a preference page with `pref`.
Rectangle {
    id: card

    property string title: ""
    property bool pref: false
    default property alias content: body.data
    readonly property real contentWidth: body.width

    width: parent && parent.columns ? (parent.width - parent.spacing * (parent.columns - 1)) / parent.columns : 300
    height: heading.height + body.height + 30
    radius: 4
    color: pref ? ThemeMan.colorPrefMainBkg : ThemeMan.colorRenderingBkg

    Control_Text {
        id: heading
        x: 12
        y: 8
        width: parent.width - 24
        text: card.title
        color: card.pref ? ThemeMan.colorPrefTableSectorTitle : ThemeMan.colorRenderingTitle
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: 16
        font.bold: true
        elide: Text.ElideRight
    }

    Column {
        id: body
        x: 12
        y: heading.y + heading.height + 10
        width: parent.width - 24
        spacing: 12
    }
}
