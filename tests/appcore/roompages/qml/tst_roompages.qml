import QtQuick 2.15
import QtTest 1.2
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

TestCase {
    id: testCase
    name: "RoomPages"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var visu: prefWindow.prefStackConfigVisu
    readonly property var design: prefWindow.prefStackConfigVisuDesign
    readonly property var gridPage: prefWindow.prefStackConfigVisuDesignSelectionView
    readonly property var roomPage: prefWindow.prefStackConfigVisuRoomDetail
    readonly property var bkgPage: prefWindow.prefStackConfigVisuRoomDetailBkg
    readonly property var mainFuncPage: prefWindow.prefStackConfigVisuRoomDetailMainFunc
    readonly property var genericPage: prefWindow.prefStackConfigVisuRoomDetailGeneric
    readonly property var picPage: prefWindow.prefStackConfigVisuRoomDetailPicSelection
    readonly property var authPage: prefWindow.prefStackConfigVisuElementDetailAuth
    readonly property var elements: dbman.element_store

    readonly property int visibleEnabled: Element.ELEMENT_FLAG_VISIBLE | Element.ELEMENT_FLAG_ENABLED
    readonly property int newRoomFlags: visibleEnabled | Element_room.ROOM_FLAG_LIGHT_ENABLED
                                        | Element_room.ROOM_FLAG_MUSIC_ENABLED | Element_room.ROOM_FLAG_SHUTTER_ENABLED
                                        | Element_room.ROOM_FLAG_TEMPERATURE_ENABLED

    // The demo project with only the rooms given on the home page; hidden rooms lose their
    // visible flag.
    function loadRooms(rooms, hidden) {
        var project = roomFixture.demoProject()
        project.elements.page_stack["0"] = rooms
        for (var i = 0; hidden && i < hidden.length; ++i)
            project.elements.objects_list[hidden[i]].flags &= ~Element.ELEMENT_FLAG_VISIBLE
        verify(roomFixture.loadProject(project), "the core loaded the project")
    }

    function init() {
        prefWindow.reset()
        appcore.reset()
        prefWindow.parent = testCase
        roomFixture.setResponseTimeout(3000)
        loadRooms(["1", "2", "3", "4", "5", "6"])
    }

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    // The drawn row of a tag, scrolled into view.
    function cellByTag(page, tag) {
        var list = page.mainList
        list.forceLayout()
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            if (cell && cell.visible && cell.tag === tag)
                return cell
        }
        return null
    }

    function requests(name) {
        return roomFixture.sent.filter(function (request) { return request.request === name })
    }

    function elementKeys(deleted) {
        return requests("element").filter(function (request) {
            return (Object.keys(request.json).length === 0) === deleted
        }).map(function (request) { return request.key })
    }

    function lastDialogTitle() {
        return appcore.dialogs.length > 0 ? appcore.dialogs[appcore.dialogs.length - 1].title : ""
    }

    function openDesign() {
        visu.visible = true
        entryByTag(visu, "visu_design").emitActionEntryClicked()
        compare(prefWindow.top(), design)
    }

    // --- Design ----------------------------------------------------------------------------------

    function test_designRows() {
        openDesign()
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_WIZARD_VISU_DESIGN)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        // The demo stores the dynamic grid and both temperature functions.
        compare(entryByTag(design, "design_grid_mode").entrySelectionText, "Dynamic")
        compare(design._designItemKeyTempOutdoor, "69")
        compare(design._designItemKeyTempIndoor, "11")

        entryByTag(design, "design_grid_mode").emitActionEntryClicked()
        compare(prefWindow.top(), gridPage)
        compare(gridPage.selection, 1)
        verify(entryByTag(gridPage, "grid_dynamic").entrySelected)
        entryByTag(gridPage, "grid_fixed").emitActionEntryClicked()
        compare(prefWindow.top(), design)
        compare(entryByTag(design, "design_grid_mode").entrySelectionText, "Fixed")

        // Another selection mode lists nothing and changes nothing.
        gridPage.selectionMode = gridPage.selectNone
        tryVerify(function () { return gridPage.mainListFilter.rowCount() === 0 }, 1000, "no rows")
        gridPage.didSelection(1)
        verify(!design._designGridMode)
        compare(prefWindow.top(), design)

        entryByTag(design, "design_indoor_temp").emitActionEntryClicked()
        compare(prefWindow.pushes[prefWindow.pushes.length - 1], "PrefStack_Config_Visu_Design_Gui_Func")
        compare(prefWindow.prefStackConfigVisuDesignGuiFunc.functype, GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_INDOOR)
        prefWindow.prefStackPop()
        entryByTag(design, "design_outdoor_temp").emitActionEntryClicked()
        compare(prefWindow.prefStackConfigVisuDesignGuiFunc.functype, GuiFuncStore.GUI_FUNCTIONS_TEMPERATURE_OUTDOOR)
        prefWindow.prefStackPop()

        // The single-room switch has a row of its own: switching it leaves the indoor row alone.
        entryByTag(design, "design_single_room").emitActionSwitch(true)
        verify(design._designSingleRoom)
        verify(!entryByTag(design, "design_indoor_temp").entryEnableSwitch)
        tryVerify(function () {
            var cell = cellByTag(design, "design_single_room")
            return cell !== null && cell.switchChecked
        }, 2000, "the row shows the switched value")
        verify(cellByTag(design, "design_enable_datetime").switchChecked, "the demo shows date and time")

        prefWindow.reset()
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD, "leaving the page ends its wizard mode")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    function test_designShowsStoredOptions() {
        var project = roomFixture.demoProject()
        project.elements.options = { "flags": ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE
                                              | ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME }
        project.storage.objects_list.guifunction["2"].enabled = false
        verify(roomFixture.loadProject(project))
        openDesign()
        tryCompare(cellByTag(design, "design_single_room"), "switchChecked", true)
        compare(cellByTag(design, "design_enable_datetime").switchChecked, false)
        compare(cellByTag(design, "design_grid_mode").selectionText, "Fixed")
        verify(design._designEnableTempOutdoor)
        verify(!design._designEnableTempIndoor)
    }

    // Date and time hidden and the fixed grid, saved from the grid page's own save button.
    function test_designSave() {
        openDesign()
        entryByTag(design, "design_enable_datetime").emitActionSwitch(false)
        entryByTag(design, "design_grid_mode").emitActionEntryClicked()
        prefWindow.toolButton()
        var options = requests("options")
        compare(options.length, 1)
        var flags = options[0].json.flags
        compare(flags & ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME, ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME)
        compare(flags & ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN, ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN)
        compare(flags & ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE, 0)
        var storage = requests("storage")
        compare(storage.length, 1)
        compare(storage[0].key, "guifunction")
        compare(storage[0].json["1"].name, "visu_temp_out")
        compare(storage[0].json["2"].name, "visu_temp_in")
        compare(storage[0].json["1"].type, "@item")
        verify(storage[0].json["2"].enabled)
        compare(elementKeys(true).length, 0, "no room is touched without single room mode")
        compare(prefWindow.popWizards, 1)
        tryVerify(function () { return elements.getOptionFlag(ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME) },
                  3000, "the core's answer reaches the store")
    }

    // choose: the tumbler row picked in the dialog, or -1 where no dialog may open.
    function test_singleRoom_data() {
        return [
            { tag: "three rooms, the second kept", rooms: ["1", "2", "3"], hidden: ["2"], choose: 2,
              deleted: ["1", "3"], updated: ["2"], added: false },
            { tag: "create new empty room", rooms: ["1", "2", "3"], hidden: [], choose: 0,
              deleted: ["1", "2", "3"], updated: [], added: true },
            { tag: "no room", rooms: [], hidden: [], choose: -1, deleted: [], updated: [], added: true },
            { tag: "one room", rooms: ["4"], hidden: ["4"], choose: -1, deleted: [], updated: [], added: false }
        ]
    }

    function test_singleRoom(data) {
        loadRooms(data.rooms, data.hidden)
        openDesign()
        // The question of the row before may still be closing on a busy machine.
        tryCompare(design.singleroomActionPopup, "visible", false)
        entryByTag(design, "design_single_room").emitActionSwitch(true)
        prefWindow.toolButton()
        var popup = design.singleroomActionPopup
        if (data.choose < 0) {
            verify(!popup.visible, "no question without a choice")
        } else {
            tryCompare(popup, "opened", true)
            var entries = design.singleroomTumbler.model
            compare(entries[0], "Create new empty room")
            compare(entries.slice(1), data.rooms.map(function (key) { return elements.model.getInstanceByKey(key).name }))
            compare(design.singleroomTumbler.currentIndex, 0)
            compare(roomFixture.sent.length, 0, "nothing is stored while the dialog asks")
            design.singleroomTumbler.currentIndex = data.choose
            popup.accept()
        }

        compare(elementKeys(true).sort(), data.deleted)
        var sets = requests("element").filter(function (request) { return Object.keys(request.json).length > 0 })
        var updates = sets.filter(function (request) { return data.rooms.indexOf(request.key) >= 0 })
        compare(updates.map(function (request) { return request.key }), data.updated)
        for (var u = 0; u < updates.length; ++u)
            compare(updates[u].json.flags & visibleEnabled, visibleEnabled)
        var adds = sets.filter(function (request) { return data.rooms.indexOf(request.key) < 0 })
        compare(adds.length, data.added ? 1 : 0)
        if (data.added) {
            compare(adds[0].json.name, "Room")
            compare(adds[0].json.flags, visibleEnabled)
            compare(adds[0].json.rooms, ["0"])
            verify(!adds[0].held, "the store learns the room from the core")
            compare(roomFixture.sent[0].key, adds[0].key, "the new room comes before any deletion")
            verify(elements.model.getInstanceByKey(adds[0].key) !== null)
        }
        var options = requests("options")
        compare(options.length, 1)
        compare(options[0].json.flags & ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE, ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE)
        compare(requests("storage").length, 1)
        compare(prefWindow.popWizards, 1)
    }

    function test_singleRoomCancelStoresNothing() {
        loadRooms(["1", "2", "3"], [])
        openDesign()
        entryByTag(design, "design_single_room").emitActionSwitch(true)
        entryByTag(design, "design_enable_datetime").emitActionSwitch(false)
        prefWindow.toolButton()
        var popup = design.singleroomActionPopup
        tryCompare(popup, "opened", true)
        design.singleroomTumbler.currentIndex = 2
        popup.reject()
        tryCompare(popup, "visible", false)
        wait(200)
        compare(roomFixture.sent.length, 0)
        compare(prefWindow.top(), design, "the page stays open")
        compare(prefWindow.popWizards, 0)
    }

    // The new room cannot be confirmed: nothing is deleted and the design stays open to retry.
    function test_singleRoomAddFails() {
        loadRooms([], [])
        openDesign()
        entryByTag(design, "design_single_room").emitActionSwitch(true)
        roomFixture.detachCore(300)
        prefWindow.toolButton()
        roomFixture.attachCore()
        compare(lastDialogTitle(), "Room could not be added!")
        compare(requests("options").length, 0)
        compare(prefWindow.top(), design)
        compare(prefWindow.popWizards, 0)
    }

    // --- Rooms -----------------------------------------------------------------------------------

    function openNewRoom() {
        prefWindow.adminWizardBaisc(AppCore.PREF_WIZARD_TYPE_ROOM)
        compare(prefWindow.top(), roomPage)
    }

    function test_newRoomDefaults() {
        openNewRoom()
        compare(prefWindow.title, "Add room")
        var room = roomPage.dummyRoom
        compare(room.flags, newRoomFlags)
        compare(room.name, "")
        compare(room.room_picture, ThemeMan.getRoomDefaultPic())
        // Lists and maps keep what is written into them.
        room.element_list = ["7"]
        compare(room.element_list, ["7"])
        room.auth = { "3": 1 }
        compare(room.auth["3"], 1)

        entryByTag(roomPage, "roomDetailMainFunc").emitActionEntryClicked()
        compare(prefWindow.top(), mainFuncPage)
        var expected = { "roomShowCentralFuncOnPinlocked": false, "roomLightEnabled": true, "roomShutterEnabled": true,
                         "roomMusicEnabled": true, "roomTemperatureEnabled": true }
        for (var tag in expected)
            compare(entryByTag(mainFuncPage, tag).entrySwitchChecked, expected[tag], tag)
    }

    function test_newRoomNameHasFocus() {
        openNewRoom()
        tryVerify(function () {
            var list = roomPage.mainList
            for (var row = 0; row < list.count; ++row) {
                var cell = list.itemAtIndex(row)
                if (cell && cell.tag === "roomDetailName")
                    return roomPage._findField(cell).activeFocus
            }
            return false
        }, 2000)
    }

    function test_saveWithoutNameRefused() {
        openNewRoom()
        prefWindow.toolButton()
        compare(lastDialogTitle(), "Room name is required!")
        compare(appcore.dialogs[0].text, "Please enter a room name")
        compare(appcore.dialogs[0].level, 0)
        compare(roomFixture.sent.length, 0)
        compare(prefWindow.top(), roomPage)
    }

    function test_addRoom() {
        openNewRoom()
        entryByTag(roomPage, "roomDetailName").emitActionTextinputChanged("Office")
        entryByTag(roomPage, "roomDetailDescription").emitActionTextinputChanged("First floor")
        var before = elements.getRoomsList().length
        prefWindow.toolButton()
        var sets = requests("element")
        compare(sets.length, 1)
        var json = sets[0].json
        compare(json["@class"], "psoe_room")
        compare(json.name, "Office")
        compare(json.description, "First floor")
        compare(json.flags, newRoomFlags)
        compare(json.rooms, ["0"])
        compare(json.element_list, [])
        compare(JSON.stringify(json.auth), "{}")
        verify(!sets[0].held, "the store learns the room from the core")
        compare(elements.model.getInstanceByKey(sets[0].key).name, "Office")
        compare(prefWindow.popWizards, 1)
        compare(appcore.dialogs.length, 0)
        verify(!roomPage._elementReady)
    }

    function test_addRoomFailsKeepsWizard() {
        openNewRoom()
        entryByTag(roomPage, "roomDetailName").emitActionTextinputChanged("Office")
        roomFixture.detachCore(300)
        prefWindow.toolButton()
        roomFixture.attachCore()
        compare(lastDialogTitle(), "Room could not be added!")
        compare(prefWindow.top(), roomPage)
        compare(prefWindow.popWizards, 0)
        compare(roomPage.dummyRoom.name, "Office", "the user's input stays for another try")
        verify(roomPage._elementReady)
    }

    function test_editRoom() {
        prefWindow.adminWizardAdvanced("2")
        compare(prefWindow.title, "Kitchen")
        var stored = elements.model.getInstanceByKey("2")
        compare(roomPage.dummyRoom.element_list, stored.element_list)
        entryByTag(roomPage, "roomDetailName").emitActionTextinputChanged("Kitchen & dining")
        prefWindow.toolButton()
        var sets = requests("element")
        compare(sets.length, 1)
        compare(sets[0].key, "2")
        compare(sets[0].json.name, "Kitchen & dining")
        compare(sets[0].json.element_list, stored.element_list)
        compare(sets[0].json.room_picture, "Room_kitchen.png")
        compare(sets[0].json.description, "Ground floor")
        compare(prefWindow.popWizards, 1)
        tryCompare(elements.model.getInstanceByKey("2"), "name", "Kitchen & dining", 3000)
    }

    // Closing from any sub-page drops the working copy and sends nothing.
    function test_closeStoresNothing() {
        prefWindow.adminWizardAdvanced("2")
        entryByTag(roomPage, "roomDetailName").emitActionTextinputChanged("Renamed")
        entryByTag(roomPage, "roomDetailGeneric").emitActionEntryClicked()
        genericPage.aboutToClose()
        compare(prefWindow.popWizards, 1)
        compare(roomFixture.sent.length, 0)
        compare(elements.model.getInstanceByKey("2").name, "Kitchen")
        verify(!roomPage._elementReady)
    }

    function test_setElementRefusesOtherTypes() {
        ignoreWarning(/Wrong element type for room detail configuration page: .*/)
        roomPage.setElement(elements.model.getInstanceByKey("20"))
        compare(roomPage.element, null)
        verify(!roomPage._elementReady)
    }

    function test_thumbnail_data() {
        var prefix = "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_"
        return [
            { tag: "colour", picture: "#5B9BD5", custom: false, path: "#5B9BD5" },
            { tag: "built-in", picture: "Room_living.png", custom: false, path: prefix + "Room_living.png" },
            { tag: "project picture", picture: "terrace.jpg", custom: true, path: "project" },
            { tag: "missing project picture", picture: "gone.jpg", custom: true, path: "" },
            { tag: "program's own picture", picture: "Room_bedroom.png", custom: false,
              path: "qrc:/resources/rooms/" + ThemeMan.iconPrefix + "_bkg_Room_bedroom.svg" },
            { tag: "none", picture: "", custom: false, path: "" },
            { tag: "parent folder", picture: "../x", custom: true, path: "" },
            { tag: "sub-folder", picture: "a/b.jpg", custom: true, path: "" },
            { tag: "backslash", picture: "..\\x", custom: true, path: "" },
            { tag: "built-in parent folder", picture: "../../secret", custom: false, path: "" }
        ]
    }

    function test_thumbnail(data) {
        openNewRoom()
        var room = roomPage.dummyRoom
        room.room_picture = data.picture
        room.flags = dbman.setFlag(room.flags, Element_room.ROOM_FLAG_CUSTOM_PIC, data.custom)
        if (data.path !== "project") {
            compare(roomPage.getThumbnailPath(), data.path)
            return
        }
        verify(roomFixture.addProjectPicture(data.picture))
        var path = roomPage.getThumbnailPath()
        verify(/^file:\/\/\/.*\/conf\/[^\/]+\/bkg\/terrace\.jpg$/.test(path), path)
        compare(path, dbman.getProjectPictureUrl(data.picture))
    }

    function test_backgroundChoice_data() {
        return [
            { tag: "picture", colourRow: false, value: "Room_bath.png" },
            { tag: "colour", colourRow: true, value: "#70AD47" }
        ]
    }

    function test_backgroundChoice(data) {
        prefWindow.adminWizardAdvanced("1")
        var room = roomPage.dummyRoom
        room.flags = dbman.setFlag(room.flags, Element_room.ROOM_FLAG_CUSTOM_PIC, true)
        entryByTag(roomPage, "roomDetailPic").emitActionEntryClicked()
        compare(prefWindow.top(), bkgPage)
        compare(picPage.selection, "Room_living.png", "the list starts from the current picture")
        entryByTag(bkgPage, data.colourRow ? "roomBkgColour" : "roomBkgPicture").emitActionEntryClicked()
        compare(prefWindow.top(), picPage)
        compare(picPage.selectionType, data.colourRow ? picPage.selectColors : picPage.selectPictures)
        picPage.choose(data.value)
        compare(prefWindow.top(), bkgPage)
        compare(room.room_picture, data.value)
        verify(!room.getFlag(Element_room.ROOM_FLAG_CUSTOM_PIC), "a listed picture is no project picture")
        prefWindow.prefStackPop()
        compare(picPage.selection, "", "the list forgets the choice with the background page")
        compare(prefWindow.top(), roomPage)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        var cellPic = entryByTag(roomPage, "roomDetailPic").entryThumbnailPic
        if (data.colourRow)
            compare(cellPic, ThemeMan.iconPathWithPrefix + "_ico_swatch")
        else
            compare(cellPic, "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_" + data.value)
        prefWindow.toolButton()
        compare(requests("element")[0].json.room_picture, data.value)
    }

    function test_colourRowFollowsBuild() {
        appcore.colouredBackgrounds = false
        prefWindow.adminWizardAdvanced("1")
        entryByTag(roomPage, "roomDetailPic").emitActionEntryClicked()
        compare(entryByTag(bkgPage, "roomBkgColour"), null, "no colour row")
        verify(entryByTag(bkgPage, "roomBkgPicture") !== null)
    }

    function test_mainFunctionsAndGeneric() {
        prefWindow.adminWizardAdvanced("2")
        entryByTag(roomPage, "roomDetailMainFunc").emitActionEntryClicked()
        entryByTag(mainFuncPage, "roomShowCentralFuncOnPinlocked").emitActionSwitch(true)
        entryByTag(mainFuncPage, "roomMusicEnabled").emitActionSwitch(false)
        prefWindow.prefStackPop()
        entryByTag(roomPage, "roomDetailGeneric").emitActionEntryClicked()
        entryByTag(genericPage, "roomVisible").emitActionSwitch(false)

        entryByTag(genericPage, "roomPermissions").emitActionEntryClicked()
        compare(prefWindow.top(), authPage)
        verify(authPage.isRoom)
        authPage.didSelection({ "3": 1, "4": 0 })
        prefWindow.prefStackPop()
        genericPage.aboutToPop()
        compare(prefWindow.top(), roomPage)
        // The permission page also serves the element editor: its answers then are not the room's.
        authPage.didSelection({ "9": 1 })
        authPage.requestSaving()
        compare(requests("element").length, 0)

        // Saved from the permission page itself.
        entryByTag(roomPage, "roomDetailGeneric").emitActionEntryClicked()
        entryByTag(genericPage, "roomPermissions").emitActionEntryClicked()
        compare(authPage.permissions, { "3": 1, "4": 0 }, "the page starts from the room's permissions")
        authPage.requestSaving()
        compare(requests("element").length, 1)
        compare(prefWindow.popWizards, 1)
        var json = requests("element")[0].json
        var flags = json.flags
        compare(flags & Element_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED, Element_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED)
        compare(flags & Element_room.ROOM_FLAG_MUSIC_ENABLED, 0)
        compare(flags & Element_room.ROOM_FLAG_LIGHT_ENABLED, Element_room.ROOM_FLAG_LIGHT_ENABLED)
        compare(flags & Element.ELEMENT_FLAG_VISIBLE, 0)
        compare(flags & Element.ELEMENT_FLAG_ENABLED, Element.ELEMENT_FLAG_ENABLED)
        compare(json.auth, { "3": 1, "4": 0 })
    }
}
