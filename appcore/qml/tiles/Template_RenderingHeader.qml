import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0

// A tile's title (up to two lines) and its kind icon.
Item {
    id: _header

    property string title: ""
    property alias icon: _icon

    signal headerIconChanged(string value)

    function setHeaderIcon(value) {
        var source = value ? String(value) : ""
        if (String(_icon.controlIconImage.source) === source)
            return
        _icon.controlIconImage.source = source
        headerIconChanged(source)
    }

    function getHeaderIcon() {
        return String(_icon.controlIconImage.source)
    }

    Control_Text {
        id: _title
        objectName: "tileTitle"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.top: parent.top
        anchors.topMargin: 30
        anchors.right: _icon.left
        anchors.rightMargin: 10
        height: 50
        width: Math.max(60, implicitWidth)
        text: _header.title
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: 24
        color: ThemeMan.colorRenderingTitle
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignTop
    }

    Control_Icon {
        id: _icon
        objectName: "tileIcon"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.top: parent.top
        anchors.topMargin: 15
        width: 50
        height: 50
        controlIconColor: ThemeMan.colorRenderingIcon
    }
}
