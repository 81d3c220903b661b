import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

TestCase {
    id: testCase
    name: "ControlsTemplateList"
    width: 480
    height: 800
    visible: true
    when: windowShown

    Component {
        id: listPageComponent
        PrefStack_Template_List {
            width: 480
            height: 800
            mainListModel: PrefModel {
                list: [
                    PrefModelElement { entryTitle: "Open to all"; permission: 0 },
                    PrefModelElement { entryTitle: "Bit 1"; permission: 1 },
                    PrefModelElement { entryTitle: "Bit 2"; permission: 2 },
                    PrefModelElement { entryTitle: "Bit 4"; permission: 4 },
                    PrefModelElement { entryTitle: "Bits 1 and 4"; permission: 5 },
                    PrefModelElement { entryTitle: "Bit 8"; permission: 8 },
                    PrefModelElement { entryTitle: "Hidden row"; permission: 0; entryVisible: false }
                ]
            }
        }
    }

    // What the theme page reads and writes of the program.
    Component {
        id: programComponent
        QtObject {
            property QtObject user_pref: QtObject {
                property int theme: 0
            }
            property int writes: 0
            property var calls: []
            property int pops: 0
            function writeUserPref() {
                ++writes
                calls.push("write")
            }
            function showLoadingScreen(id) {
                calls.push("show")
            }
            function hideLoadingScreen(id) {
                calls.push("hide")
            }
            function prefStackPop() {
                ++pops
                calls.push("pop")
            }
        }
    }

    Component {
        id: themePageComponent
        PrefStack_Client_Theme {
            width: 480
            height: 800
        }
    }

    Component {
        id: picPageComponent
        PrefStack_Config_Visu_Room_Detail_Pic_Selection {
            width: 480
            height: 800
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function login(permission) {
        verify(controlFixtures.setUserPermission(ThemeMan, String(permission), permission))
    }

    function shownTitles(page) {
        var titles = []
        var filter = page.mainListFilter
        for (var row = 0; row < filter.rowCount(); ++row)
            titles.push(filter.data(filter.index(row, 0), PrefModel.ROLE_TITLE))
        return titles
    }

    function cellAt(page, row) {
        page.mainList.positionViewAtIndex(row, ListView.Contain)
        page.mainList.currentIndex = row
        return page.mainList.currentItem
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function cleanup() {
        login(1)
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_expression_data() {
        return [
            { tag: "none", permission: 0, expression: "^0000000000000000$" },
            { tag: "bits 1 and 4", permission: 5, expression: "^0000000000000[0-1]0[0-1]$" },
            { tag: "administration", permission: 0x8000, expression: "^[0-1]000000000000000$" },
            { tag: "administrator -1 holds all", permission: -1, expression: "^" + "[0-1]".repeat(16) + "$" },
            { tag: "bits above 16 ignored", permission: 0x10001, expression: "^000000000000000[0-1]$" },
        ]
    }

    function test_expression(data) {
        compare(PermissionPattern.expression(data.permission), data.expression)
    }

    function test_permissionFilter_data() {
        var all = ["Open to all", "Bit 1", "Bit 2", "Bit 4", "Bits 1 and 4", "Bit 8"]
        return [
            { tag: "anonymous", permission: 0, shown: ["Open to all"] },
            { tag: "permission 5", permission: 5, shown: ["Open to all", "Bit 1", "Bit 4", "Bits 1 and 4"] },
            { tag: "administrator -1", permission: -1, shown: all },
            { tag: "every low bit", permission: 0xFFFF, shown: all },
        ]
    }

    // Hidden rows (entryVisible false) stay hidden for everyone.
    function test_permissionFilter(data) {
        login(data.permission)
        var page = createTemporaryObject(listPageComponent, testCase)
        compare(shownTitles(page), data.shown)
        tryCompare(page.mainList, "count", data.shown.length)
        compare(page.mainListFilter.filterRole, "entryPermission")
    }

    function test_userChangeRefilters() {
        login(5)
        var page = createTemporaryObject(listPageComponent, testCase)
        compare(shownTitles(page).length, 4)

        login(-1)
        compare(shownTitles(page).length, 6)
        login(2)
        compare(shownTitles(page), ["Open to all", "Bit 2"])

        // A hidden page catches up when it is next shown.
        page.visible = false
        login(8)
        compare(shownTitles(page), ["Open to all", "Bit 2"])
        page.visible = true
        compare(shownTitles(page), ["Open to all", "Bit 8"])
    }

    // Sorted and filtered, the clicked row raises its own entry's signal, also after the rows
    // moved under the existing cells.
    function test_clickUnderSorting() {
        login(5)
        var page = createTemporaryObject(listPageComponent, testCase)
        var filter = page.mainListFilter
        filter.sortRole = PrefModel.ROLE_TITLE
        filter.sortColumn(0)
        compare(shownTitles(page), ["Bit 1", "Bit 4", "Bits 1 and 4", "Open to all"])
        var spies = []
        for (var i = 0; i < page.mainListModel.count(); ++i)
            spies.push(spy(page.mainListModel.get(i), "actionEntryClicked"))
        function clicks() {
            return spies.map(function(s) { return s.count })
        }

        waitForRendering(page.mainList)
        var cell = cellAt(page, 1)
        compare(cell.title, "Bit 4")
        mouseClick(cell, 100, cell.height / 2)
        compare(clicks(), [0, 0, 0, 1, 0, 0, 0])

        // Every row shown now: "Bit 8" moves into the fourth place.
        login(-1)
        waitForRendering(page.mainList)
        cell = cellAt(page, 3)
        compare(cell.title, "Bit 8")
        mouseClick(cell, 100, cell.height / 2)
        compare(clicks(), [0, 0, 0, 1, 0, 1, 0])
    }

    function test_themePageChoice_data() {
        return [
            { tag: "another theme", stored: 0, row: 1, theme: ThemeMan.THEME_INDEX_DARK },
            { tag: "the current theme again", stored: 0, row: 0, theme: ThemeMan.THEME_INDEX_LIGHT },
        ]
    }

    function test_themePageChoice(data) {
        login(32)
        var program = createTemporaryObject(programComponent, testCase)
        program.user_pref.theme = data.stored
        var page = createTemporaryObject(themePageComponent, testCase,
                                         { database: program, application: program, prefStack: program, visible: false })
        page.visible = true
        page.push()
        compare(page.headerTitle, "Design")
        compare(shownTitles(page), ["Light", "Dark"])
        waitForRendering(page.mainList)
        compare(cellAt(page, data.stored).selected, true)
        compare(cellAt(page, 1 - data.stored).selected, false)

        var applied = spy(ThemeMan, "themeIdChanged")
        var cell = cellAt(page, data.row)
        mouseClick(cell, 100, cell.height / 2)
        compare(program.user_pref.theme, data.theme)
        compare(program.calls, ["write", "show", "hide", "pop"])
        compare(ThemeMan.themeId, data.theme)
        verify(applied.count >= 1)
        applied.target = null

        page.pop()
        compare(page.mainListModel, null)
        compare(page.mainList.count, 0)
    }

    // Without the program around, a choice still applies the theme.
    function test_themePageAlone() {
        login(-1)
        var page = createTemporaryObject(themePageComponent, testCase,
                                         { database: null, application: null, prefStack: null, visible: false })
        page.visible = true
        waitForRendering(page.mainList)
        var cell = cellAt(page, 1)
        mouseClick(cell, 100, cell.height / 2)
        compare(ThemeMan.themeId, ThemeMan.THEME_INDEX_DARK)
        ignoreWarning(/no theme with the id/)
        page.chooseTheme("1; x")
        compare(ThemeMan.themeId, ThemeMan.THEME_INDEX_DARK)
    }

    function test_picturePage_data() {
        return [
            { tag: "no picture", type: 0, row: 0, value: "", header: "Picture" },
            { tag: "a picture", type: 0, row: 1, value: "House_carport.png", header: "Picture" },
            { tag: "a colour", type: 1, row: 1, value: "#fffffbd6", header: "Colour" },
        ]
    }

    function test_picturePage(data) {
        login(0x8000)
        var program = createTemporaryObject(programComponent, testCase)
        var page = createTemporaryObject(picPageComponent, testCase,
                                         { prefStack: program, tag: "room-7", selectionType: data.type })
        page.push()
        compare(page.headerTitle, data.header)
        verify(page.mainList.count > 1)
        var chosen = spy(page, "didSelection")
        waitForRendering(page.mainList)
        var cell = cellAt(page, data.row)
        if (data.type === 0)
            compare(cell.leftIconPic, data.value === "" ? "" : "qrc:/design/backgrounds/0_bkg_" + data.value)
        else
            compare(cell.leftIconPic, data.value)
        mouseClick(cell, 100, cell.height / 2)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0], data.value)
        compare(chosen.signalArguments[0][1], "room-7")
        compare(page.selection, data.value)
        compare(program.pops, 1)
    }

    // The current choice is marked and scrolled to; a switch of kind swaps the list.
    function test_picturePageSelection() {
        login(-1)
        var page = createTemporaryObject(picPageComponent, testCase, { prefStack: null })
        var last = ThemeMan.roomBkgs.get(ThemeMan.roomBkgs.count() - 1).entryIconPic
        page.selection = last
        page.push()
        waitForRendering(page.mainList)
        var cell = cellAt(page, page.mainList.count - 1)
        compare(cell.selected, true)
        compare(cellAt(page, 1).selected, false)

        page.mainList.currentIndex = -1
        page.selectionType = page.selectColors
        compare(page.mainListModel, ThemeMan.roomBkgColors)
        compare(page.headerTitle, "Colour")
        compare(page.mainList.count, ThemeMan.roomBkgColors.count())
    }

    function test_pageTitlesTranslated() {
        verify(controlFixtures.useCatalogue("de_DE"))
        var pictures = createTemporaryObject(picPageComponent, testCase, { prefStack: null })
        var colours = createTemporaryObject(picPageComponent, testCase,
                                            { prefStack: null, selectionType: 1 })
        verify(controlFixtures.useCatalogue(""))
        compare(pictures.headerTitle, "Bild")
        compare(colours.headerTitle, "Farbe")
    }
}
