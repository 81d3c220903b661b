import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "Pairing"
    width: 480
    height: 800
    visible: true
    when: windowShown

    Component {
        id: pageComponent
        PrefStack_Config_Client {
            width: 480
            height: 800
        }
    }

    SignalSpy {
        id: setSpy
        target: dbman
        signalName: "dbRequestSetInstallationDescription"
    }

    SignalSpy {
        id: getSpy
        target: dbman
        signalName: "dbRequestGetInstallationDescription"
    }

    function init() {
        programStandIns.reset()
        pageFixtures.resetProject()
        setSpy.clear()
        getSpy.clear()
    }

    function makePage() {
        var page = createTemporaryObject(pageComponent, testCase, { visible: false, saveTimeout: 200 })
        page.push()
        page.visible = true
        return page
    }

    function entry(page, tag) {
        return page.mainListModel.getInstanceByProperty("entryTag", tag)
    }

    function clients(page) {
        return page.mainListModel.get(1)
    }

    function dialogTexts() {
        return appcore.dialogs.map(function (d) { return d.text })
    }

    function test_shownPageAsksTheCoreAndShowsTheName() {
        var page = makePage()
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        compare(getSpy.count, 1)
        compare(entry(page, "installation_id").entryInputFieldText, "Family house")
        compare(clients(page).entrySubtitle, "Manage KNX Quillon clients")
        page.visible = false
        compare(page.pendingDescription, "")
        page.pop()
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    // The save is done when the core reports the new name; the loading screen shows meanwhile and
    // the guard's time-out does not fire afterwards.
    function test_saveEndsWithTheCoresAnswer() {
        var page = makePage()
        entry(page, "installation_id").emitActionTextinputChanged("Villa")
        page.aboutToSave()
        compare(setSpy.count, 1)
        compare(setSpy.signalArguments[0][0], "Villa")
        compare(appcore.loadingScreen(), ["+-1"])
        dbman.onProcessRtInstallationDescriptionChanged("Villa")
        compare(dialogTexts(), ["Device identification saved correctly!"])
        compare(appcore.dialogs[0].description, "")
        compare(appcore.loadingScreen(), ["+-1", "--1"])
        wait(300)
        compare(appcore.dialogs.length, 1)
    }

    function test_saveWithoutAnswerTimesOut() {
        var page = makePage()
        entry(page, "installation_id").emitActionTextinputChanged("Villa")
        page.aboutToSave()
        // Another name from the core is no answer to this save, though the page shows it.
        dbman.onProcessRtInstallationDescriptionChanged("Office")
        compare(appcore.dialogs.length, 0)
        compare(entry(page, "installation_id").entryInputFieldText, "Office")
        tryVerify(function () { return appcore.dialogs.length === 1 }, 1000)
        compare(appcore.dialogs[0].text, "Save device identification failed!")
        compare(appcore.dialogs[0].description, "Please retry")
        compare(appcore.loadingScreen(), ["+-1", "--1"])
    }

    // Without a name neither the save nor the client list go on.
    function test_nameIsRequired() {
        var page = makePage()
        entry(page, "installation_id").emitActionTextinputChanged("")
        page.aboutToSave()
        clients(page).emitActionEntryClicked()
        compare(dialogTexts(), ["Device identification required!", "Device identification required!"])
        compare(appcore.dialogs[0].description, "Please enter an identification name for this device and retry")
        compare(setSpy.count, 0)
        compare(prefWindow.pushes, [])

        entry(page, "installation_id").emitActionTextinputChanged("Villa")
        clients(page).emitActionEntryClicked()
        compare(prefWindow.pushes, ["PrefStack_Config_ClientMan"])
        compare(prefWindow.prefStackConfigClientMan.preftitle, "Pairing")
    }

    // The client list waits until the installation has a name at the core.
    function test_clientsNeedAStoredName() {
        var page = makePage()
        compare(clients(page).entryDisabled, false)
        dbman.onProcessRtInstallationDescriptionChanged("")
        compare(clients(page).entryDisabled, true)
    }
}
