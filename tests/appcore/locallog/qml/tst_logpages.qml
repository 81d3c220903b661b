import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "LogPages"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property var pref: dbman.user_pref

    Component {
        id: logComponent
        PrefStack_Client_Log {
            width: 480
            height: 800
        }
    }

    Component {
        id: levelComponent
        PrefStack_Client_Log_Level {
            width: 480
            height: 800
        }
    }

    Component {
        id: levelPageStandIn
        QtObject {
            property string preftitle: "unset"
        }
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
    }

    function init() {
        programStandIns.reset()
        verify(pageFixtures.setUserPermission(ThemeMan, 0x20))
    }

    // The page as the preference window shows it: pushed, then made visible.
    function makePage(component) {
        var page = createTemporaryObject(component, testCase, { visible: false })
        page.push()
        page.visible = true
        page.mainList.forceLayout()
        waitForRendering(page.mainList)
        return page
    }

    // The shown cells, top to bottom, by title.
    function shownCells(page) {
        var cells = {}
        var order = []
        page.mainList.forceLayout()
        for (var row = 0; row < page.mainList.count; ++row) {
            page.mainList.positionViewAtIndex(row, ListView.Contain)
            page.mainList.currentIndex = row
            var cell = page.mainList.currentItem
            if (cell.visible && cell.height > 0) {
                cells[cell.title] = cell
                order.push(cell.title)
            }
        }
        cells.order = order
        return cells
    }

    function click(page, title) {
        var cell = shownCells(page)[title]
        verify(cell, "no row " + title)
        mouseClick(cell)
    }

    function test_logRowsFollowTheBuild_data() {
        return [
            { tag: "as built", brand: false, mode: "", rows: ["Enable logging", "Log level", "Delete logs"] },
            { tag: "mail", brand: false, mode: "mail", rows: ["Enable logging", "Log level", "Delete logs", "Share"] },
            { tag: "share", brand: false, mode: "share", rows: ["Enable logging", "Log level", "Delete logs", "Share"] },
            { tag: "unknown mode", brand: false, mode: "ftp", rows: ["Enable logging", "Log level", "Delete logs"] },
            // The maker's panel logs always and keeps its log.
            { tag: "panel", brand: true, mode: "mail", rows: ["Log level", "Delete logs"] },
        ]
    }

    function test_logRowsFollowTheBuild(data) {
        appcore.isBrandDevice = data.brand
        appcore.shareMode = data.mode
        var page = makePage(logComponent)
        compare(shownCells(page).order, data.rows)
        compare(page.headerTitle, "Log")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        compare(prefWindow.visibleToolBtnAdd, false)
    }

    // Only a user holding the user-preference right sees the rows.
    function test_rowsNeedTheUserPreferenceRight() {
        verify(pageFixtures.setUserPermission(ThemeMan, 0x1 | 0x2))
        var page = makePage(logComponent)
        compare(shownCells(page).order, [])
    }

    function test_switchStoresAndAppliesTheChoice() {
        pref.log_level = 5
        appcore.shareMode = "mail"
        var page = makePage(logComponent)
        shownCells(page)["Enable logging"].switchChanged(false)

        compare(pref.log_enabled, false)
        compare(appcore.calls, [{ name: "enableLocalLog", args: [false, 5] }])
        compare(dbman.writes, [{ log_enabled: false, log_level: 5 }])
        var cells = shownCells(page)
        compare(cells["Enable logging"].switchChecked, false)
        for (var title of ["Log level", "Delete logs", "Share"])
            verify(cells[title].disabled, title)

        // A disabled row does nothing when clicked.
        click(page, "Delete logs")
        click(page, "Share")
        click(page, "Log level")
        compare(appcore.callNames(), ["enableLocalLog"])
        compare(prefWindow.pushes, [])

        shownCells(page)["Enable logging"].switchChanged(true)
        compare(appcore.calls[1], { name: "enableLocalLog", args: [true, 5] })
        compare(dbman.writes.length, 2)
        verify(!shownCells(page)["Delete logs"].disabled)
    }

    function test_rowsCallTheirOperation_data() {
        return [
            { tag: "delete", mode: "", row: "Delete logs", call: "clearLocalLog" },
            { tag: "mail", mode: "mail", row: "Share", call: "sendLocalLog" },
            { tag: "share", mode: "share", row: "Share", call: "shareLocalLog" },
        ]
    }

    function test_rowsCallTheirOperation(data) {
        appcore.shareMode = data.mode
        var page = makePage(logComponent)
        click(page, data.row)
        compare(appcore.callNames(), [data.call])
        compare(dbman.writes, [])
    }

    function test_levelRowShowsAndOpensTheLevel() {
        var levelPage = createTemporaryObject(levelPageStandIn, testCase)
        prefWindow.prefStackClientLogLevel = levelPage
        pref.log_level = 3
        var page = makePage(logComponent)
        var cell = shownCells(page)["Log level"]
        compare(cell.selectionText, "Warning")
        pref.log_level = 6
        compare(shownCells(page)["Log level"].selectionText, "Full")

        click(page, "Log level")
        compare(prefWindow.pushes, ["PrefStack_Client_Log_Level"])
        compare(levelPage.preftitle, "Log")
    }

    function test_levelPageListsTheUsefulLevels_data() {
        return [
            { tag: "error", stored: 2, selected: "Error" },
            { tag: "full", stored: 6, selected: "Full" },
            // A level the page does not offer selects no row.
            { tag: "fatal", stored: 0, selected: "" },
        ]
    }

    function test_levelPageListsTheUsefulLevels(data) {
        pref.log_level = data.stored
        var page = makePage(levelComponent)
        var cells = shownCells(page)
        compare(cells.order, ["Error", "Warning", "Info", "Debug", "Full"])
        var selected = cells.order.filter(function (title) { return cells[title].selected })
        compare(selected, data.selected === "" ? [] : [data.selected])
        compare(cells["Info"].width, page.mainList.width)
        compare(page.headerTitle, "Log level")
    }

    function test_levelChoiceIsStoredAppliedAndClosesThePage() {
        var page = makePage(levelComponent)
        click(page, "Debug")
        compare(pref.log_level, 5)
        compare(dbman.writes, [{ log_enabled: true, log_level: 5 }])
        compare(appcore.calls, [{ name: "localLogSetLevel", args: [5] }])
        compare(prefWindow.pops, 1)
        verify(shownCells(page)["Debug"].selected)
    }
}
