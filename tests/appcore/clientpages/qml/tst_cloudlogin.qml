import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import Core.Stores 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "CloudLogin"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property var store: dbman.cloud_store

    Component {
        id: pageComponent
        PrefStack_Config_Cloud_Login {
            width: 480
            height: 800
        }
    }

    Component {
        id: menuComponent
        PrefStack_Config_Cloud {
            width: 480
            height: 800
        }
    }

    // Spies that live as long as the suite: the stand-in's signals outlast any one test.
    SignalSpy {
        id: enable
        target: dbman
        signalName: "dbRequestSetEnableCloud"
    }

    SignalSpy {
        id: token
        target: dbman
        signalName: "dbRequestSetCloudApiToken"
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
    }

    function init() {
        programStandIns.reset()
        enable.clear()
        token.clear()
        verify(pageFixtures.setUserPermission(ThemeMan, 0x8000 | 0x20))
    }

    function openPage() {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false })
        page.push()
        page.visible = true
        page.mainList.forceLayout()
        waitForRendering(page.mainList)
        return page
    }

    function fillIn(page) {
        page._cloud_enabled = true
        page._cloud_username = "anna@example.org"
        page._cloud_password = "secret"
    }

    function test_loginSendsTheRequest() {
        var page = openPage()
        compare(dbman.callsNamed("requestGetInstallationId").length, 1)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        fillIn(page)
        page.aboutToSave()
        compare(appcore.callsNamed("requestCloudToken")[0].args, ["anna@example.org", "secret", "inst-7", "Villa"])
        compare(enable.count, 1)
        compare(enable.signalArguments[0][0], true)
        compare(dbman.callsNamed("requestSetInstallationDescription").length, 0)
        compare(store.status, CloudStore.CONNECTING)
        compare(findChild(page.mainList.headerItem, "cloudStatusText").text, "Connecting...")
    }

    function test_missingFieldsAreRefused_data() {
        return [
            { tag: "user", user: "", password: "p", description: "Villa", title: "Missing username/email" },
            { tag: "password", user: "u", password: "", description: "Villa", title: "Missing password" },
            { tag: "description", user: "u", password: "p", description: "", title: "Missing device identification" },
        ]
    }

    function test_missingFieldsAreRefused(data) {
        var page = openPage()
        page._cloud_enabled = true
        page._cloud_username = data.user
        page._cloud_password = data.password
        page._installation_description = data.description
        page.aboutToSave()
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].text, data.title)
        compare(appcore.dialogs[0].level, AppCore.MSG_LEVEL_ERROR)
        compare(appcore.callsNamed("requestCloudToken").length, 0)
        compare(store.status, CloudStore.NOT_CONNECTED)
    }

    // A stored token is only replaced when the user says so.
    function test_storedTokenAsksFirst() {
        store.token = "stored-token"
        store.enabled = true
        var page = openPage()
        var status = store.status
        compare(page._cloud_enabled, true)
        compare(page._cloud_username, "")
        page._cloud_username = "anna@example.org"
        page._cloud_password = "secret"
        page.aboutToSave()
        compare(appcore.callsNamed("requestCloudToken").length, 0)
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].text, "Cloud already initialized")
        compare(appcore.dialogs[0].buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        compare(appcore.dialogCallbacks[0], page)

        page.dlgCallback(appcore.dialogs[0].tag, false)
        compare(appcore.callsNamed("requestCloudToken").length, 0)
        compare(appcore.callsNamed("showLoadingScreen").length, 0)
        compare(store.status, status)

        page.dlgCallback(appcore.dialogs[0].tag, true)
        compare(appcore.callsNamed("requestCloudToken").length, 1)
    }

    function test_answers_data() {
        return [
            { tag: "credentials", code: CloudStore.INVALID_CREDENTIALS, text: "Invalid credentials" },
            { tag: "token", code: CloudStore.INVALID_TOKENREQUEST, text: "There was an error requesting your cloud token" },
            { tag: "other", code: 7, text: "There was an error while sending your login request" },
        ]
    }

    function test_answers(data) {
        var page = openPage()
        fillIn(page)
        page.aboutToSave()
        appcore.processUiRequestCloudTokenFailed(data.code)
        compare(store.status, CloudStore.NOT_CONNECTED)
        compare(appcore.dialogs[0].text, "Cloud Login Error")
        compare(appcore.dialogs[0].description, data.text)
        compare(appcore.callsNamed("hideLoadingScreen").length, 1)
        verify(findChild(page.mainList.headerItem, "cloudStatusText").text.indexOf("https://register.example") >= 0)
    }

    function test_successStoresTheToken() {
        var page = openPage()
        fillIn(page)
        page.aboutToSave()
        appcore.processUiRequestCloudTokenSuccess("new-token")
        compare(token.count, 1)
        compare(token.signalArguments[0][0], "new-token")
        compare(store.status, CloudStore.CONNECTION_SUCCESSFUL)
        compare(page._cloud_password, "")
        compare(appcore.dialogs[0].text, "Cloud Login Success")
        compare(findChild(page.mainList.headerItem, "cloudStatusText").text, "You are connected!")
    }

    // Switching off logs out; the core's confirmation ends the wait.
    function test_logout() {
        store.enabled = true
        store.token = "stored-token"
        var page = openPage()
        // The entries follow the store's switch as the page opens and as the core answers.
        page.mainList.currentIndex = 0
        verify(page.mainList.currentItem.setSwitchChecked)
        page.mainList.currentIndex = 1
        verify(!page.mainList.currentItem.disabled)
        page._cloud_enabled = false
        page.aboutToSave()
        compare(enable.count, 1)
        compare(enable.signalArguments[0][0], false)
        compare(store.status, CloudStore.DISCONNECTING)
        verify(page._logoutTimeout.running)
        store.enabled = false
        compare(store.status, CloudStore.NOT_CONNECTED)
        verify(!page._logoutTimeout.running)
        compare(appcore.callsNamed("hideLoadingScreen").length, 1)
        page.mainList.currentIndex = 0
        verify(!page.mainList.currentItem.setSwitchChecked)
        page.mainList.currentIndex = 1
        verify(page.mainList.currentItem.disabled)
    }

    function test_switchEnablesTheFields() {
        var page = openPage()
        var rows = page.mainList.count
        compare(rows, 5)
        page.mainList.currentIndex = 1
        verify(page.mainList.currentItem.disabled)
        page.mainList.currentIndex = 0
        page.mainList.currentItem.switchChanged(true)
        compare(page._cloud_enabled, true)
        page.mainList.currentIndex = 1
        verify(!page.mainList.currentItem.disabled)
        page.mainList.currentIndex = 2
        compare(page.mainList.currentItem.inputFieldEchoMode, TextInput.Password)
        page.mainList.currentIndex = 3
        verify(page.mainList.currentItem.inputField.readOnly)
    }

    function test_menuLeadsToTheLogin() {
        var menu = createTemporaryObject(menuComponent, testCase, { visible: false })
        menu.push()
        menu.visible = true
        menu.mainList.forceLayout()
        compare(menu.mainList.count, 1)
        menu.mainList.currentIndex = 0
        compare(menu.mainList.currentItem.title, "Login")
        menu.mainList.currentItem.entryClicked(0)
        compare(prefWindow.pushes, ["PrefStack_Config_Cloud_Login"])
    }
}
