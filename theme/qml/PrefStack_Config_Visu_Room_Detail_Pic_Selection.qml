import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0

// Chooses a room's background picture or colour for the room editor; the choice goes back
// through didSelection.
PrefStack_Template_List {
    id: picPage

    readonly property string headertitlePictures: qsTr("Picture",
        "PrefStack_Config_Visu_Room_Detail_Pic_Selection: picture selection title")
    readonly property string headertitleColors: qsTr("Colour",
        "PrefStack_Config_Visu_Room_Detail_Pic_Selection: color selection title")
    readonly property int selectPictures: 0
    readonly property int selectColors: 1
    property int selectionType: selectPictures
    property int _modelType: selectPictures
    // The chosen picture file name or colour key; empty for none.
    property string selection: ""
    property string tag: ""

    // What the page reads of the program; found by name when it runs, handed in by tests and
    // the gallery.
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    property var roomDetailPage: typeof prefStackConfigVisuRoomDetail !== "undefined"
                                 ? prefStackConfigVisuRoomDetail : null

    signal didSelection(string value, string tag)

    // Bound, so that a language switch shows the header in the new language.
    headerTitle: _modelType === selectColors ? headertitleColors : headertitlePictures
    // The chooser belongs to the room being edited: the title bar keeps the room editor's title.
    preftitle: roomDetailPage && roomDetailPage.preftitle !== undefined ? roomDetailPage.preftitle : ""

    function aboutToSave() {
        if (roomDetailPage && typeof roomDetailPage.aboutToSave === "function")
            roomDetailPage.aboutToSave()
    }

    function aboutToClose() {
        if (roomDetailPage && typeof roomDetailPage.aboutToClose === "function")
            roomDetailPage.aboutToClose()
    }

    function initModel() {
        _modelType = selectionType === selectColors ? selectColors : selectPictures
        mainListModel = _modelType === selectColors ? ThemeMan.roomBkgColors : ThemeMan.roomBkgs
    }

    // Centres the row of the current choice.
    function init() {
        mainListFilter.update()
        if (selection === "" || !mainListModel)
            return
        var sourceRow = mainListModel.getIndexbyRole([PrefModel.ROLE_ICON_PIC], [selection])
        var row = sourceRow < 0 ? -1 : mainListFilter.mapRowIndexFromSource(0, sourceRow)
        if (row >= 0)
            mainList.positionViewAtIndex(row, ListView.Center)
    }

    // The picture or swatch of a row: a colour key as it is, a picture from the room pictures,
    // nothing for "No picture".
    function iconSource(value) {
        if (!value)
            return ""
        if (_modelType === selectColors)
            return value
        return "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_" + value
    }

    function choose(value) {
        selection = value
        didSelection(selection, tag)
        if (prefStack && typeof prefStack.prefStackPop === "function")
            prefStack.prefStackPop()
    }

    Component.onCompleted: initModel()
    onSelectionTypeChanged: {
        mainListModel = emptyModel
        initModel()
    }
    onPushed: init()
    onVisibleChanged: {
        if (visible && prefStack && prefStack.visibleToolBtnAdd !== undefined)
            prefStack.visibleToolBtnAdd = false
    }

    PrefModel {
        id: emptyModel
    }

    mainList.delegate: Control_TableCell {
        width: picPage.mainList.width
        tcIndex: index
        // A language switch refills the theme's lists: the rows on their way out have no data left.
        title: entryTitle || ""
        subtitle: entrySubtitle || ""
        leftIconControl: true
        leftIconPic: picPage.iconSource(entryIconPic)
        leftIconFillMode: Image.Stretch
        leftIconMaxSize: Qt.size(cellHeight - 10, cellHeight - 10)
        // Exact match: one picture's name may be part of another's.
        selected: picPage.selection !== "" && entryIconPic === picPage.selection
        onEntryClicked: {
            var entry = picPage.entryAt(index)
            if (entry)
                picPage.choose(entry.entryIconPic)
        }
    }
}
