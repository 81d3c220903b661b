import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// The filter field of long lists.
Item {
    id: control

    property color textColor: ThemeMan.colorListEntryText
    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color symbolColor: ThemeMan.colorListEntryIcon
    property color borderColor: ThemeMan.colorListEntryBorder
    property color placeholderColor: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.4)
    property color selectedTextColor: Qt.darker(textColor)
    property color selectedBkgColor: Qt.darker(backgroundColor)
    property int borderWidth: 2
    property alias searchInputText: input.text
    property alias placeholderText: input.placeholderText

    signal searchInputChanged(string key)

    implicitWidth: 300
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.backgroundColor
        border.color: control.borderColor
        border.width: control.borderWidth
    }

    TextField {
        id: input
        objectName: "searchInput"
        x: 5
        // Keeps the text clear of the bar's round end.
        leftPadding: control.height / 4
        anchors.verticalCenter: parent.verticalCenter
        width: searchIcon.x - x - 5
        height: parent.height - 4
        horizontalAlignment: TextInput.AlignLeft
        selectByMouse: true
        echoMode: TextInput.Normal
        color: control.textColor
        selectedTextColor: control.selectedTextColor
        selectionColor: control.selectedBkgColor
        placeholderText: qsTr("Search...", "Conrol_Search: Search placeholder")
        placeholderTextColor: control.placeholderColor
        font: Qt.font({ family: ThemeMan.fontPrefTableCellTitle.family, pixelSize: ThemeMan.sizePrefInputfieldText })
        background: Item {
        }
        onDisplayTextChanged: control.searchInputChanged(displayText)
    }

    Control_Icon {
        id: searchIcon
        anchors.right: parent.right
        anchors.rightMargin: 10 + control.height / 6
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 5 + control.height / 10
        anchors.bottomMargin: 5 + control.height / 10
        width: height
        controlIconImage.source: ThemeMan.sourcePrefSearchBoxIcon
        controlIconColor: control.symbolColor
    }
}
