import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtGraphicalEffects 1.0
import Core.Theme 1.0

// The drawer in which the editors pick a target: any list model with the roles "type", "icon",
// "room" and "name", usually an ItemPickerListFilter. Rows are grouped by "type"; the search text
// is written to the model's "filter" when it has one. A click reports the row of the shown model
// (map it with the filter's getModelIndex) and closes the drawer. Only code opens it.
Drawer {
    id: control

    property bool hideCloseButton: false
    property bool hideSearch: false
    property color textColor: ThemeMan.colorListEntryText
    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color symbolColor: ThemeMan.colorListEntryIcon
    property color borderColor: ThemeMan.colorListEntryBorder
    property color entryTextColor: ThemeMan.colorListEntryText
    property color entryBackgroundColor: ThemeMan.colorListEntryBkg
    property color entrySymbolColor: ThemeMan.colorListEntryIcon
    property color entryBorderColor: ThemeMan.colorListEntryBorder
    property int entryborderWidth: 1
    property int borderWidth: 1
    property alias model: list.model
    property alias searchInputText: search.searchInputText

    signal itemClicked(int index)

    // Only a model with a string "filter" (the picker filter, or a stand-in) takes the search
    // text; a JS array's "filter" is a function and stays untouched.
    function _pushFilter() {
        var m = list.model
        if (m === null || m === undefined || typeof m.filter !== "string")
            return
        if (m.filter !== control.searchInputText)
            m.filter = control.searchInputText
    }

    function _rowText(room, name) {
        var r = room === undefined || room === null ? "" : String(room)
        var n = name === undefined || name === null ? "" : String(name)
        return r.length > 0 ? r + " " + n : n
    }

    // A drawer spans the window's side; it is placed against the window, not its parent item.
    width: Math.max(320, Math.min(480, (Overlay.overlay ? Overlay.overlay.width : 480) * 0.4))
    height: Overlay.overlay ? Overlay.overlay.height : implicitHeight
    interactive: true
    dragMargin: 0

    onSearchInputTextChanged: _pushFilter()
    onVisibleChanged: {
        if (!visible)
            return
        search.searchInputText = ""
        _pushFilter()
        list.positionViewAtBeginning()
    }

    background: Rectangle {
        color: control.backgroundColor
        border.color: control.borderColor
        border.width: control.borderWidth
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 19
        anchors.topMargin: ThemeMan.offsetMainTop + 19
        spacing: 10

        Control_Icon {
            id: closeIcon
            objectName: "itemPickerClose"
            visible: !control.hideCloseButton
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_close"
            controlIconColor: control.symbolColor

            MouseArea {
                anchors.fill: parent
                onPressed: closeIcon.opacity = 0.5
                onReleased: closeIcon.opacity = 1
                onCanceled: closeIcon.opacity = 1
                onClicked: control.close()
            }
        }

        Control_Searchbox {
            id: search
            objectName: "itemPickerSearch"
            visible: !control.hideSearch
            Layout.fillWidth: true
            Layout.preferredHeight: ThemeMan.heightPrefTableCell * 0.75
            borderWidth: 2
            placeholderText: qsTr("Search...", "Select search placeholder")
        }

        ListView {
            id: list
            objectName: "itemPickerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10
            clip: true
            // Rows are made whole as they come into view (see PrefStack_Template_List).
            cacheBuffer: 0

            onModelChanged: control._pushFilter()

            section.property: "type"
            section.criteria: ViewSection.FullString
            section.delegate: Text {
                width: ListView.view ? ListView.view.width : implicitWidth
                topPadding: 10
                bottomPadding: 10
                text: section
                textFormat: Text.PlainText
                color: control.textColor
                font.family: ThemeMan.fontPrefTableCellTitle.family
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
                font.bold: true
                elide: Text.ElideRight
            }

            delegate: Item {
                id: entry
                objectName: "itemPickerEntry" + index
                width: ListView.view.width
                height: 60

                DropShadow {
                    anchors.fill: entryBox
                    source: entryBox
                    transparentBorder: true
                    color: control.entryBorderColor
                    radius: 8
                    samples: 17
                    verticalOffset: 2
                    horizontalOffset: 0
                    spread: 0
                    opacity: 0.4
                }

                Rectangle {
                    id: entryBox
                    anchors.fill: parent
                    anchors.margins: 5
                    radius: 5
                    color: control.entryBackgroundColor
                    border.color: control.entryBorderColor
                    border.width: control.entryborderWidth
                }

                Control_Icon {
                    id: entryIcon
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.margins: 10
                    width: Math.min(entry.height, 50)
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + (model.icon === undefined ? "" : model.icon)
                    controlIconColor: control.entrySymbolColor
                }

                Text {
                    objectName: "itemPickerEntryText"
                    anchors.left: entryIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 5
                    rightPadding: 5
                    text: control._rowText(model.room, model.name)
                    textFormat: Text.PlainText
                    color: control.entryTextColor
                    font.family: ThemeMan.fontPrefTableCellTitle.family
                    font.pixelSize: ThemeMan.sizePrefTableCellTitle
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        control.itemClicked(index)
                        control.close()
                    }
                }
            }
        }
    }
}
