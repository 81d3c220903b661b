import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.AppCore 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "Astroclock"
    width: 480
    height: 800
    visible: true
    when: windowShown

    Component {
        id: prefComponent
        PrefStack_Config_DateTime_Astroclock_Pref {
            width: 480
            height: 800
        }
    }

    Component {
        id: statusComponent
        PrefStack_Config_DateTime_Astroclock_Status {
            width: 480
            height: 800
        }
    }

    SignalSpy {
        id: generalSpy
        target: dbman
        signalName: "dbRequestSetGeneral"
    }

    SignalSpy {
        id: astroRequestSpy
        target: dbman
        signalName: "dbRequestGetRtAstronomical"
    }

    function init() {
        programStandIns.reset()
        pageFixtures.resetProject()
        generalSpy.clear()
        astroRequestSpy.clear()
    }

    function makePage(component) {
        var page = createTemporaryObject(component, testCase, { visible: false })
        page.push()
        page.visible = true
        return page
    }

    function entry(page, tag) {
        return page.mainListModel.getInstanceByProperty("entryTag", tag)
    }

    function test_settingsShowTheStoredPosition() {
        var page = makePage(prefComponent)
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_WIZARD_ASTROCLOCK_PREF)
        compare(page.headerTitle, "Settings")
        compare(entry(page, "pref_enable").entrySwitchChecked, true)
        compare(entry(page, "pref_latitude").entryInputFieldText, "47.5000000")
        compare(entry(page, "pref_longitude").entryInputFieldText, "7.8500000")
        compare(entry(page, "pref_latitude").entryDisabled, false)
        page.pop()
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD)
    }

    // Switching off gives back the stored position, also in the field the user typed into, and
    // locks the fields.
    function test_switchOffRestoresTheStoredPosition() {
        var page = makePage(prefComponent)
        page.mainList.forceLayout()
        waitForRendering(page.mainList)
        page.mainList.currentIndex = 1
        var cell = page.mainList.currentItem
        compare(cell.tag, "pref_latitude")
        cell.inputField.text = "12"
        cell.inputFieldTextChanged("12")
        compare(page.latitudeText, "12")
        entry(page, "pref_enable").emitActionSwitch(false)
        page.mainList.currentIndex = 1
        compare(page.mainList.currentItem.inputField.text, "47.5000000")
        compare(entry(page, "pref_latitude").entryInputFieldText, "47.5000000")
        compare(entry(page, "pref_latitude").entryDisabled, true)
        compare(entry(page, "pref_longitude").entryDisabled, true)
        entry(page, "pref_enable").emitActionSwitch(true)
        compare(entry(page, "pref_latitude").entryDisabled, false)
    }

    function test_positionIsCheckedWhileSwitchedOn_data() {
        return [
            { tag: "latitude 90.5", latitude: "90.5", longitude: "7", text: "Please enter a valid latitude value in the range -90 - 90" },
            { tag: "latitude -90.5", latitude: "-90.5", longitude: "7", text: "Please enter a valid latitude value in the range -90 - 90" },
            { tag: "no latitude", latitude: "", longitude: "7", text: "Please enter a valid latitude value in the range -90 - 90" },
            { tag: "latitude only a sign", latitude: "-", longitude: "7", text: "Please enter a valid latitude value in the range -90 - 90" },
            { tag: "longitude 180.5", latitude: "47", longitude: "180.5", text: "Please enter a valid longitude value in the range -180 - 180" },
            { tag: "no longitude", latitude: "47", longitude: "", text: "Please enter a valid longitude value in the range -180 - 180" },
        ]
    }

    function test_positionIsCheckedWhileSwitchedOn(data) {
        var page = makePage(prefComponent)
        entry(page, "pref_latitude").emitActionTextinputChanged(data.latitude)
        entry(page, "pref_longitude").emitActionTextinputChanged(data.longitude)
        page.aboutToSave()
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].text, "Invalid value!")
        compare(appcore.dialogs[0].description, data.text)
        compare(generalSpy.count, 0)
        compare(prefWindow.popWizards, 0)
    }

    function test_saveSendsTheGeneralSettings_data() {
        return [
            { tag: "on", enabled: true, latitude: "-33.8688", longitude: "151.2093",
              sent: { latitude: -33.8688, longitude: 151.2093, enable_astro: true } },
            { tag: "limits", enabled: true, latitude: "90", longitude: "-180",
              sent: { latitude: 90, longitude: -180, enable_astro: true } },
            // Off, the fields are not read and the stored position stays.
            { tag: "off", enabled: false, latitude: "95", longitude: "x",
              sent: { latitude: 47.5, longitude: 7.85, enable_astro: false } },
        ]
    }

    function test_saveSendsTheGeneralSettings(data) {
        var page = makePage(prefComponent)
        entry(page, "pref_latitude").emitActionTextinputChanged(data.latitude)
        entry(page, "pref_longitude").emitActionTextinputChanged(data.longitude)
        if (!data.enabled) {
            entry(page, "pref_enable").emitActionSwitch(false)
            page.latitudeText = data.latitude
        }
        page.aboutToSave()
        compare(appcore.dialogs.length, 0)
        compare(generalSpy.count, 1)
        var sent = generalSpy.signalArguments[0][0]
        compare(sent.latitude, data.sent.latitude)
        compare(sent.longitude, data.sent.longitude)
        compare(sent.enable_astro, data.sent.enable_astro)
        compare(sent.identify, "panel-1")
        compare(sent.description, "Family house")
        compare(prefWindow.popWizards, 1)
    }

    function test_statusShowsTheCoreValues() {
        var page = makePage(statusComponent)
        compare(page.headerTitle, "Status")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
        compare(astroRequestSpy.count, 1)
        var shown = []
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row)
            shown.push(page.entryAt(row).entryTag + "=" + page.entryAt(row).entrySelectionText)
        compare(shown, ["status_sunrise=06:09", "status_sunset=20:41", "status_daylength=14 hours 32 minutes",
                        "status_latitude=47.5°", "status_longitude=7.85°", "status_azimuth=270.3177845°",
                        "status_altitude=20.6099467°", "status_declination=15.3697570°", "status_timezone=2"])

        page.aboutToRefresh()
        compare(astroRequestSpy.count, 2)
        // A new answer of the core fills the page again.
        dbman.createRtAstro({ "sunrice": "7:5", "sunset": "", "daylen": "9", "azimuth": "1", "altitude": "2",
                              "declination": "3", "timezone": "-9.5" })
        compare(entry(page, "status_sunrise").entrySelectionText, "07:05")
        compare(entry(page, "status_sunset").entrySelectionText, "--:--")
        compare(entry(page, "status_daylength").entrySelectionText, "9 hours")
        compare(entry(page, "status_timezone").entrySelectionText, "-9.5")
        compare(page.dayLengthText("n/a"), "--")
        page.pop()
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    function test_timeTexts_data() {
        return [
            { tag: "date and time", time: "2024-05-01T06:09:23", shown: "06:09" },
            { tag: "time of day", time: "6:5:00", shown: "06:05" },
            { tag: "time after a word", time: "at 21:07", shown: "21:07" },
            { tag: "no time", time: "polar night", shown: "--:--" },
            { tag: "empty", time: "", shown: "--:--" },
        ]
    }

    function test_timeTexts(data) {
        var page = makePage(statusComponent)
        compare(page.timeText(data.time), data.shown)
    }
}
