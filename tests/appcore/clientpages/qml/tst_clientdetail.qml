import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "ClientDetail"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property var users: dbman.modelusers

    Component {
        id: pageComponent
        PrefStack_Config_ClientMan_Detail {
            width: 480
            height: 800
        }
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
    }

    function init() {
        programStandIns.reset()
        verify(pageFixtures.setUserPermission(ThemeMan, 0x8000 | 0x20))
    }

    // The page as the client list opens it: the key first, then shown and told it was pushed, in
    // the order of the settings window's stack.
    function openClient(key) {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false, _user_key: key })
        page.visible = true
        page.push()
        page.mainList.forceLayout()
        waitForRendering(page.mainList)
        return page
    }

    function shownCells(page) {
        var cells = {}
        page.mainList.forceLayout()
        for (var row = 0; row < page.mainList.count; ++row) {
            page.mainList.positionViewAtIndex(row, ListView.Contain)
            page.mainList.currentIndex = row
            var cell = page.mainList.currentItem
            if (cell.visible)
                cells[cell.tag] = cell
        }
        return cells
    }

    function bar(page) {
        return findChild(shownCells(page)["client_code"], "codeCountdownBar")
    }

    function test_existingClientIsEditedNotPaired() {
        verify(pageFixtures.addClient(users, "3", "Tablet", "S3", false))
        var page = openClient("3")
        var cells = shownCells(page)
        compare(Object.keys(cells).sort(), ["client_enable", "client_name"])
        compare(cells["client_name"].setInputFieldText, "Tablet")
        compare(cells["client_enable"].setSwitchChecked, false)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        compare(page.preftitle, "Tablet")
    }

    function test_newClientGetsACodeEntry() {
        var page = openClient("")
        var cells = shownCells(page)
        compare(Object.keys(cells).sort(), ["client_code", "client_name"])
        compare(cells["client_code"].title, "Generate pairing code")
        compare(cells["client_code"].leftIconPic, ThemeMan.iconPathWithPrefix + "_ico_connection_off")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        compare(page.preftitle, "Add client")
        verify(!bar(page).visible)
    }

    function test_saveSendsOnlyWhatChanged_data() {
        return [
            { tag: "unchanged", name: "Tablet", enabled: true, calls: [] },
            { tag: "renamed", name: "Phone", enabled: true, calls: ["requestSetRtUserDescription"] },
            { tag: "disabled", name: "Tablet", enabled: false, calls: ["requestSetRtUserEnabled"] },
        ]
    }

    function test_saveSendsOnlyWhatChanged(data) {
        verify(pageFixtures.addClient(users, "3", "Tablet", "S3", true))
        var page = openClient("3")
        page._user_name = data.name
        page._user_enabled = data.enabled
        page.aboutToSave()
        var sent = dbman.calls.map(function (c) { return c.name })
        compare(sent, data.calls)
        compare(prefWindow.pops, 1)
        compare(appcore.dialogs.length, 0)
    }

    function test_emptyNameIsRefused() {
        verify(pageFixtures.addClient(users, "3", "Tablet", "S3", true))
        var page = openClient("3")
        page._user_name = ""
        page.aboutToSave()
        compare(dbman.calls.length, 0)
        compare(prefWindow.pops, 0)
        compare(appcore.dialogs[0].text, "Name required!")

        var fresh = openClient("")
        shownCells(fresh)["client_code"].entryClicked(0)
        compare(appcore.callsNamed("generatePairingCode").length, 0)
        compare(appcore.dialogs.length, 2)
    }

    // The code shows large with a bar that runs out in the code's lifetime and turns red in its
    // last quarter; while it holds, the entry asks for no second code.
    function test_codeCountdown() {
        var page = openClient("")
        page._user_name = "Phone"
        shownCells(page)["client_code"].entryClicked(0)
        compare(appcore.callsNamed("generatePairingCode")[0].args, ["Phone"])
        compare(appcore.callsNamed("showLoadingScreen").length, 1)

        appcore.processUiPairingCode("482913", 2, 3)
        compare(appcore.callsNamed("hideLoadingScreen").length, 1)
        var cells = shownCells(page)
        compare(cells["client_code"].title, "Pairing code")
        compare(cells["client_code"].selectionText, "482913")
        verify(cells["client_name"].disabled)
        var countdown = bar(page)
        verify(countdown.visible)
        verify(Qt.colorEqual(countdown.color, "green"))
        verify(countdown.width > cells["client_code"].width * 0.5)

        tryVerify(function () { return Qt.colorEqual(countdown.color, "red") }, 5000)
        verify(countdown.width <= cells["client_code"].width / 4 + 1)

        shownCells(page)["client_code"].entryClicked(0)
        compare(appcore.callsNamed("generatePairingCode").length, 1)
    }

    function test_failureTexts_data() {
        return [
            { tag: "timeout", code: PairMan.PAIRING_ERROR_TIMEOUT, text: "Code confirmation timeout reached" },
            { tag: "request", code: PairMan.PAIRING_ERROR_FAILED_REQUEST_CODE, text: "Request pairing code failed" },
            { tag: "tries", code: PairMan.PAIRING_ERROR_FAILED_TOO_MUCH_TRIES,
              text: "Wrong code entered 3 times; max 3 tries allowed" },
            { tag: "generic", code: PairMan.PAIRING_ERROR_FAILED_GENERIC, text: "Please retry" },
            { tag: "other", code: PairMan.PAIRING_ERROR_FAILED_DELETE_USER, text: "Unknown error" },
        ]
    }

    function test_failureTexts(data) {
        var page = openClient("")
        page._user_name = "Phone"
        appcore.processUiPairingCode("111222", 120, 3)
        appcore.processUiPairingFailed(data.code)
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].text, "Pairing failed!")
        compare(appcore.dialogs[0].description, data.text)
        compare(page._validPairingCode, false)
        verify(!bar(page).visible)
        compare(shownCells(page)["client_code"].title, "Generate pairing code")
    }

    function test_tooManyTriesInOtherLanguages_data() {
        return [
            { tag: "de_DE", language: "de_DE" },
            { tag: "es_ES", language: "es_ES" },
        ]
    }

    function test_tooManyTriesInOtherLanguages(data) {
        verify(pageFixtures.useCatalogue(data.language))
        var page = openClient("")
        page._maxTries = 3
        var text = page._pairingFailedTooMuchTries
        pageFixtures.useCatalogue("")
        verify(text !== "Wrong code entered 3 times; max 3 tries allowed", text)
        compare(text.split("3").length - 1, 2)
        verify(text.indexOf("%1") < 0)
    }

    function test_emptyCodeAndSuccess() {
        var page = openClient("")
        appcore.processUiPairingCode("", 120, 3)
        compare(appcore.dialogs[0].description, "Request pairing code failed")
        compare(page._validPairingCode, false)

        appcore.processUiPairingCode("123456", 120, 3)
        appcore.processUiPairingSuccess("Phone")
        compare(page._validPairingCode, false)
        compare(prefWindow.popWizards, 1)
        compare(appcore.dialogs[1].text, "Pairing Success!")
        compare(appcore.dialogs[1].description, "Succesfully paired:  Phone")
    }

    function test_closeAbortsThePairing() {
        var page = openClient("")
        appcore.processUiPairingCode("123456", 120, 3)
        page.aboutToClose()
        compare(appcore.callsNamed("abortPairing").length, 1)
        compare(page._pair_code, "")
        compare(prefWindow.popWizards, 1)
    }
}
