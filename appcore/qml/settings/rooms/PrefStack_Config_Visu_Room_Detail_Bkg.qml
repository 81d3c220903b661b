import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0

// The room's background: a picture or, where the build offers it, a colour. The choice itself is
// made on the theme's picture list, which hands it to the room page.
PrefStack_Template_List {
    id: _roomBkg

    property var application: typeof appcore !== "undefined" ? appcore : null
    property var prefStack: typeof prefWindow !== "undefined" ? prefWindow : null
    readonly property var _roomPage: prefStack ? prefStack.prefStackConfigVisuRoomDetail : null
    readonly property var _picPage: prefStack ? prefStack.prefStackConfigVisuRoomDetailPicSelection : null

    headerTitle: qsTr("Background", "PrefStack_Config_Visu_Room_Detail_Bkg: Room background header")
    preftitle: _roomPage ? _roomPage.preftitle : ""

    function openSelection(type) {
        if (!prefStack || !_picPage)
            return
        _picPage.selectionType = type
        prefStack.prefStackPush("PrefStack_Config_Visu_Room_Detail_Pic_Selection")
    }

    function aboutToSave() {
        if (_roomPage)
            _roomPage.aboutToSave()
    }

    function aboutToClose() {
        if (_roomPage)
            _roomPage.aboutToClose()
    }

    // The list's choice belongs to this one visit: the next room starts from its own picture.
    onPopped: {
        if (_picPage) {
            _picPage.selection = ""
            _picPage.tag = ""
        }
    }
    onVisibleChanged: {
        if (visible && prefStack) {
            prefStack.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            mainListFilter.update()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTag: "roomBkgPicture"
                entryTitle: qsTr("Picture", "PrefStack_Config_Visu_Room_Detail_Bkg: Room background picture title")
                entryEnableArrow: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _roomBkg.openSelection(_roomBkg._picPage ? _roomBkg._picPage.selectPictures : 0)
            },
            PrefModelElement {
                entryTag: "roomBkgColour"
                entryTitle: qsTr("Colour", "PrefStack_Config_Visu_Room_Detail_Bkg: Room background colour title")
                entryEnableArrow: true
                entryVisible: _roomBkg.application ? _roomBkg.application.getFeatureRoomBackgroundPicColored() : false
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: _roomBkg.openSelection(_roomBkg._picPage ? _roomBkg._picPage.selectColors : 1)
            }
        ]
    }
}
