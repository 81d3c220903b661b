import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "ClientList"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property var users: dbman.modelusers

    Component {
        id: pageComponent
        PrefStack_Config_ClientMan {
            width: 480
            height: 800
        }
    }

    Component {
        id: detailStandIn
        QtObject {
            property string _user_key: ""
        }
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
    }

    function init() {
        programStandIns.reset()
        verify(pageFixtures.setUserPermission(ThemeMan, 0x8000 | 0x20))
    }

    // The page as the preference window shows it: pushed, then made visible.
    function makePage() {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false })
        page.push()
        page.visible = true
        page.mainList.forceLayout()
        waitForRendering(page.mainList)
        return page
    }

    function addClients(count) {
        for (var i = 0; i < count; ++i)
            verify(pageFixtures.addClient(users, String(10 + i), "Client " + i, "SN" + i, true))
    }

    function cellAt(page, row) {
        page.mainList.positionViewAtIndex(row, ListView.Contain)
        page.mainList.currentIndex = row
        return page.mainList.currentItem
    }

    function shownTitles(page) {
        var titles = []
        page.mainList.forceLayout()
        for (var row = 0; row < page.mainList.count; ++row) {
            var cell = cellAt(page, row)
            if (cell.visible && cell.height > 0)
                titles.push(cell.title)
        }
        return titles
    }

    function test_addButtonFollowsTheClientLimit_data() {
        return [
            { tag: "nine clients", clients: 9, master: false, disabled: false },
            { tag: "ten clients", clients: 10, master: false, disabled: true },
            // The master is the installation itself and takes no client's place.
            { tag: "nine clients and the master", clients: 9, master: true, disabled: false },
        ]
    }

    function test_addButtonFollowsTheClientLimit(data) {
        addClients(data.clients)
        if (data.master) {
            dbman.installationmaster = "MASTER-1"
            verify(pageFixtures.addClient(users, "1", "Panel", "MASTER-1", true))
        }
        var page = makePage()
        compare(prefWindow.visibleToolBtnAdd, true)
        compare(prefWindow.disableToolBtnAdd, data.disabled)
        compare(dbman.callsNamed("requestRtUsers").length, 1)
    }

    function test_deletedClientFreesThePlaceWhenShownAgain() {
        addClients(10)
        var page = makePage()
        compare(prefWindow.disableToolBtnAdd, true)
        page.visible = false
        users.remove(0)
        page.visible = true
        compare(prefWindow.disableToolBtnAdd, false)
    }

    // The master's serial is compared as text: a serial that reads as a pattern hides nothing
    // else, and one that is a prefix of another hides only itself.
    function test_masterRowIsHiddenByItsExactSerial() {
        dbman.installationmaster = "A.1("
        verify(pageFixtures.addClient(users, "1", "Panel", "A.1(", true))
        verify(pageFixtures.addClient(users, "2", "Kitchen", "AX1(", true))
        verify(pageFixtures.addClient(users, "3", "bedroom", "A.1(-2", false))
        var page = makePage()
        compare(shownTitles(page), ["bedroom", "Kitchen"])
    }

    // As the window makes it, the list finds the detail page through the window; a detail page
    // handed over is taken first.
    function test_rowsShowTheirStateAndOpenTheirClient_data() {
        return [ { tag: "the window's detail page", handed: false },
                 { tag: "a detail page handed over", handed: true } ]
    }
    function test_rowsShowTheirStateAndOpenTheirClient(data) {
        verify(pageFixtures.addClient(users, "4", "Bravo", "S4", false))
        verify(pageFixtures.addClient(users, "5", "alpha", "S5", true))
        var page = makePage()
        var detail = createTemporaryObject(detailStandIn, testCase)
        if (data.handed)
            page.clientDetailPage = detail
        else
            prefWindow.pages = { "PrefStack_Config_ClientMan_Detail": detail }
        var first = cellAt(page, 0)
        compare(first.title, "alpha")
        compare(first.selectionText, "ENABLED")
        compare(cellAt(page, 1).selectionText, "DISABLED")
        cellAt(page, 1).entryClicked(1)
        compare(detail._user_key, "4")
        compare(prefWindow.pushes, ["PrefStack_Config_ClientMan_Detail"])
    }

    function test_addButtonOpensANewClientOnlyWhileShown() {
        var page = makePage()
        prefWindow.addItem()
        compare(appcore.callsNamed("showClientPref").length, 1)
        compare(appcore.callsNamed("showClientPref")[0].args, [""])
        page.visible = false
        prefWindow.addItem()
        compare(appcore.callsNamed("showClientPref").length, 1)
    }

    // Deleting waits for the user's yes and names the client by its key.
    function test_deleteAsksFirstAndDeletesByKey() {
        verify(pageFixtures.addClient(users, "7", "Garage", "S7", true))
        var page = makePage()
        cellAt(page, 0).deleteClicked(0)
        compare(dbman.callsNamed("requestDeleteRtUser").length, 0)
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        verify(appcore.dialogs[0].description.indexOf("Garage") >= 0)
        var callback = appcore.dialogCallbacks[0]
        compare(callback, page)

        callback.dlgCallback(appcore.dialogs[0].tag, false)
        compare(dbman.callsNamed("requestDeleteRtUser").length, 0)

        cellAt(page, 0).deleteClicked(0)
        appcore.dialogCallbacks[1].dlgCallback(appcore.dialogs[1].tag, true)
        compare(dbman.callsNamed("requestDeleteRtUser").length, 1)
        compare(dbman.callsNamed("requestDeleteRtUser")[0].args, ["7"])
    }

    function test_poppedPageHidesTheAddButton() {
        addClients(10)
        var page = makePage()
        page.pop()
        compare(prefWindow.visibleToolBtnAdd, false)
        compare(prefWindow.disableToolBtnAdd, false)
        compare(page.mainListFilter.sortRole, 0)
    }
}
