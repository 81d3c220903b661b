import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.AppCore 1.0

// The root window of the program: dialog boxes by level, the PIN lock with the login it asks of the
// application object, and the preference window sliding in and out.
TestCase {
    id: testCase
    name: "RootWindow"
    when: windowShown

    property var root: null
    // Animations and timers run late on a loaded machine; every wait ends on the state it waits
    // for, so a long limit costs nothing when all is well.
    readonly property int settleMs: 20000

    // Records the answers and the PIN input a caller of the lock receives.
    QtObject {
        id: recorder
        property var answers: []
        property var cancels: []
        function dlgCallback(tag, result) { answers = answers.concat([{ tag: tag, result: result }]) }
        function canceledCodeInput(tag, inputBox) { cancels = cancels.concat([tag]) }
    }

    QtObject {
        id: silentCaller
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }

    function child(name) {
        var found = findChild(root, name)
        verify(found, "no object named " + name)
        return found
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
        var component = Qt.createComponent("qrc:/main_Loading.qml")
        compare(component.status, Component.Ready, component.errorString())
        root = component.createObject(null)
        verify(root)
        tryCompare(child("mainLoader"), "status", Loader.Ready, settleMs)
        root.requestActivate()
        tryVerify(function () { return root.active }, settleMs)
    }

    function cleanupTestCase() {
        if (root)
            root.destroy()
    }

    function init() {
        programStandIns.reset()
        recorder.answers = []
        recorder.cancels = []
        viewFixtures.setUser(ThemeMan, "0", 0)
        ThemeMan.setTheme(0)
        root.loadingScreenVisible = false
    }

    function cleanup() {
        root.hidePinLock()
        tryCompare(child("appPinLock"), "visible", false, settleMs)
        // Through the lock's own call, so that a countdown a failed test left running stops too.
        child("appPinLock").showBackoff(0)
    }

    function test_levelKeys() {
        compare(AppCore.MSG_LEVEL_ERROR, 4)
        compare(AppCore.APP_GUI_STATUS_READY, 5)
        compare(AppCore.LSLID_NOLOCK, -1)
    }

    function test_modalBox_data() {
        return [
            { tag: "neutral", level: AppCore.MSG_LEVEL_NEUTRAL, title: "", warning: "", safety: false },
            { tag: "info", level: AppCore.MSG_LEVEL_INFO, title: "INFO", warning: "", safety: false },
            { tag: "warning", level: AppCore.MSG_LEVEL_WARNING, title: "WARNING", warning: "Check. Body", safety: false },
            { tag: "alarm", level: AppCore.MSG_LEVEL_ALARM, title: "ALARM", warning: "", safety: false },
            { tag: "error", level: AppCore.MSG_LEVEL_ERROR, title: "ERROR", warning: "", safety: false },
            { tag: "safety hint", level: AppCore.MSG_LEVEL_SAFETY_HINT, title: "SAFETY HINT!", warning: "Check. Body", safety: true }
        ]
    }

    function test_modalBox(data) {
        if (data.warning !== "")
            ignoreWarning(data.warning)
        var box = root.modalBox("Check", "Body", data.level, AppCore.MSG_BUTTONS_OK, 7, false, recorder)
        verify(box)
        compare(box.objectName, "appDialog")
        compare(box.title, data.title)
        compare(box.dlgText, "Check")
        compare(box.informativeText, "Body")
        compare(box.forceTimestampHidden, data.safety)
        tryCompare(box, "opened", true, settleMs)
        var loader = child("mainLoader")
        if (data.safety) {
            // Three page columns at the default width: three quarters of the runtime view.
            fuzzyCompare(box.width, loader.width * 0.75, 1)
            fuzzyCompare(box.height, loader.height * 0.75, 1)
        } else {
            fuzzyCompare(box.width, loader.width / ThemeMan.pageColumns + 40, 1)
        }
        box.accept()
        compare(recorder.answers.length, 1)
        compare(recorder.answers[0].tag, 7)
        compare(recorder.answers[0].result, true)
        tryVerify(function () { return findChild(root, "appDialog") === null }, settleMs)
    }

    // The platform's box: made on demand from its own file, answered like the scene's.
    function test_nativeModalBox() {
        var before = recorder.answers.length
        var box = root.modalBox("Native", "Body", AppCore.MSG_LEVEL_INFO,
                                AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, 5, true, recorder)
        verify(box)
        compare(box.objectName, "mainModalBox")
        compare(box.text, "Native")
        compare(box.informativeText, "Body")
        box.yes()
        compare(recorder.answers.length, before + 1)
        compare(recorder.answers[before], { tag: 5, result: true })
        box.close()
        // The platform's box is a window of its own: give the keys back to the root window.
        root.requestActivate()
        tryCompare(root, "active", true, settleMs)
    }

    function test_modalBoxAnswers() {
        var box = root.modalBox("Reset?", "", AppCore.MSG_LEVEL_NEUTRAL,
                                AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, 2, false, recorder)
        tryCompare(box, "opened", true, settleMs)
        compare(findChild(box.contentItem, "dlgInformativeText").visible, false)
        box.reject()
        compare(recorder.answers, [{ tag: 2, result: false }])
        tryVerify(function () { return findChild(root, "appDialog") === null }, settleMs)

        // A caller without dlgCallback gets nothing, and the box still goes.
        box = root.modalBox("Plain", "", AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, 0, false, silentCaller)
        tryCompare(box, "opened", true, settleMs)
        box.accept()
        tryVerify(function () { return findChild(root, "appDialog") === null }, settleMs)
        compare(recorder.answers.length, 1)
    }

    // Texts from outside are shown as typed, never as markup.
    function test_modalBoxPlainText() {
        var box = root.modalBox("<b>core</b>", "<a href=\"x\">y</a>", AppCore.MSG_LEVEL_NEUTRAL,
                                AppCore.MSG_BUTTONS_OK, 0, false, null)
        tryCompare(box, "opened", true, settleMs)
        compare(findChild(box.contentItem, "dlgText").textFormat, Text.PlainText)
        compare(findChild(box.contentItem, "dlgInformativeText").textFormat, Text.PlainText)
        box.accept()
        tryVerify(function () { return findChild(root, "appDialog") === null }, settleMs)
    }

    function showLock(callback, permission) {
        root.showPinLock("", "prefLogin", callback, permission)
        var lock = child("appPinLock")
        tryCompare(lock, "opacity", 1, settleMs)
        compare(lock.title, "Enter your PIN code")
        verify(lock.activeFocus)
        return lock
    }

    // The keys are made by a repeater, so they are found among the keypad's items.
    function key(label) {
        var keypad = child("pinKeypad")
        for (var i = 0; i < keypad.children.length; ++i) {
            if (keypad.children[i].objectName === "pinKey" + label)
                return keypad.children[i]
        }
        fail("no key " + label)
    }

    function typeCode(code) {
        for (var i = 0; i < code.length; ++i)
            keyClick(Qt.Key_0 + Number(code[i]))
    }

    function test_pinKeys() {
        showLock(recorder, 0)
        var box = child("appPinLockBox")
        typeCode("123")
        compare(box.pinCode, "123")
        keyClick(Qt.Key_Backspace)
        compare(box.pinCode, "12")
        keyClick(Qt.Key_Delete)
        compare(box.pinCode, "1")
        keyClick(Qt.Key_A)
        compare(box.pinCode, "1")
        mouseClick(key("7"))
        compare(box.pinCode, "17")
        keyClick(Qt.Key_Escape)
        compare(recorder.cancels, ["prefLogin"])
        tryCompare(child("appPinLock"), "visible", false, settleMs)
        compare(child("appPinLock").tag, "")
        compare(programStandIns.appcore.pinChecks.length, 0)
    }

    function test_pinLockLayout() {
        var lock = showLock(recorder, 0)
        var box = child("appPinLockBox")
        var expected = Math.min(Math.round((lock.width - 20) / 6), Math.round((lock.height - 20) / 9.25))
        compare(lock.btnSize, expected)
        compare(box.width, expected * 6)
        fuzzyCompare(box.x + box.width / 2, lock.width / 2, 1)
        compare(child("_pinLockBlur").radius, 64)
    }

    function test_pinWrongThenRight() {
        var lock = showLock(root, 0)
        var box = child("appPinLockBox")
        typeCode("9999")
        keyClick(Qt.Key_Return)
        compare(programStandIns.appcore.pinChecks.length, 1)
        compare(programStandIns.appcore.logins.length, 0)
        // The pad shakes, clears and takes digits again; the lock stays.
        tryCompare(box, "_inputEnabled", true, settleMs)
        compare(box.pinCode, "")
        verify(lock.visible)

        typeCode("1234")
        keyClick(Qt.Key_Enter)
        compare(programStandIns.appcore.logins, [{ key: "5", temporary: false, accepted: true }])
        var timer = child("_timerLogout")
        verify(timer.running)
        compare(timer.interval, 900000)
        tryCompare(lock, "visible", false, settleMs)
    }

    // A right PIN the check refuses (the user lacks the asked right) logs nobody in.
    function test_pinRightWithoutPermission() {
        showLock(root, 0x8000)
        typeCode("1234")
        keyClick(Qt.Key_Return)
        compare(programStandIns.appcore.pinChecks[0].permission, 0x8000)
        compare(programStandIns.appcore.logins.length, 0)
        verify(child("appPinLock").visible)
    }

    function test_pinBackoff() {
        var lock = showLock(root, 0)
        var box = child("appPinLockBox")
        var shaken = createTemporaryObject(spyComponent, testCase, { target: box, signalName: "mismatchAnimationDone" })
        for (var i = 0; i < 5; ++i) {
            tryCompare(box, "_inputEnabled", true, settleMs)
            typeCode("1111")
            keyClick(Qt.Key_Return)
        }
        compare(lock.backoffSeconds, 30)
        var note = child("pinBackoffText")
        verify(note.visible)
        verify(note.text.indexOf("30") >= 0)
        // Locked: once the pad has shaken it takes no digits until the time is up.
        tryCompare(shaken, "count", 5, settleMs)
        compare(box._inputEnabled, false)
        typeCode("1234")
        compare(box.pinCode, "")
        tryVerify(function () { return lock.backoffSeconds < 30 }, settleMs, "the countdown runs")
        verify(note.visible)
        lock.showBackoff(1)
        tryCompare(box, "_inputEnabled", true, settleMs)
        verify(!note.visible)
    }

    // The lock shown again once the check takes codes again: no countdown left from before may
    // clear the pad under the user's fingers.
    function test_pinBackoffEndsWithTheCheck() {
        var lock = showLock(root, 0)
        var box = child("appPinLockBox")
        var shaken = createTemporaryObject(spyComponent, testCase, { target: box, signalName: "mismatchAnimationDone" })
        for (var i = 0; i < 5; ++i) {
            tryCompare(box, "_inputEnabled", true, settleMs)
            typeCode("1111")
            keyClick(Qt.Key_Return)
        }
        compare(lock.backoffSeconds, 30)
        tryCompare(shaken, "count", 5, settleMs)
        keyClick(Qt.Key_Escape)
        tryCompare(lock, "visible", false, settleMs)
        programStandIns.appcore.lockedFor = 0
        root.showPinLock("", "prefLogin", root, 0)
        // At once, before the countdown's next tick could end it by itself.
        compare(lock.backoffSeconds, 0)
        verify(!child("pinBackoffTimer").running)
        tryCompare(lock, "opacity", 1, settleMs)
        verify(!child("pinBackoffText").visible)
        typeCode("12")
        compare(box.pinCode, "12")
    }

    function test_loginAndLogout() {
        verify(!root.loginWithUser("7"))
        compare(programStandIns.appcore.logins[0], { key: "7", temporary: false, accepted: false })
        verify(root.tempLoginWithUser("0"))
        verify(child("_timerTempLogout").running)
        verify(root.loginWithUser("0"))
        verify(!child("_timerTempLogout").running)
        root.logout()
        var last = programStandIns.appcore.logins[programStandIns.appcore.logins.length - 1]
        compare(last.key, "0")
        verify(!child("_timerLogout").running)
    }

    // The switch shows "show again"; the preference is written only when the answer changed it.
    function test_updateDisclaimer() {
        var pref = programStandIns.dbman.user_pref
        pref.discl_update = false
        root.showSoftwareUpdateDisclaimer()
        var notice = child("_disclaimer")
        tryCompare(notice, "opened", true, settleMs)
        verify(notice.checked)
        compare(notice.url.indexOf("https://"), 0)
        notice.close()
        tryCompare(notice, "visible", false, settleMs)
        compare(programStandIns.dbman.userPrefWrites, 0)
        root.showSoftwareUpdateDisclaimer()
        tryCompare(notice, "opened", true, settleMs)
        notice.checked = false
        notice.close()
        tryCompare(notice, "visible", false, settleMs)
        compare(pref.discl_update, true)
        compare(programStandIns.dbman.userPrefWrites, 1)
    }

    function test_migrationMessages() {
        var label = child("_loadingScreenLabel")
        programStandIns.dbman.processMigration(true, "persistent", "1.0.1", "1.0.2", 0)
        verify(root.loadingScreenVisible)
        compare(label.text, "Database migration in progress: persistent 1.0.1 --> 1.0.2")
        programStandIns.dbman.processMigration(false, "persistent", "1.0.1", "1.0.2", 3)
        compare(label.text, "")
        compare(programStandIns.appcore.calls[programStandIns.appcore.calls.length - 1],
                { name: "dlgBox", args: ["", "Database migration failed with error: 3", AppCore.MSG_LEVEL_ERROR,
                                         AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false] })
        // Without an error the hint is for the maker's panel only.
        programStandIns.dbman.processMigration(false, "persistent", "1.0.1", "1.0.2", 0)
        compare(programStandIns.appcore.count("dlgBox"), 1)
        programStandIns.appcore.isBrandDevice = true
        programStandIns.dbman.processMigration(false, "persistent", "1.0.1", "1.0.2", 0)
        compare(programStandIns.appcore.count("dlgBox"), 2)
        var hint = programStandIns.appcore.calls[programStandIns.appcore.calls.length - 1].args
        compare(hint[0], "Database migration done")
        verify(hint[1].indexOf("\"1.0.22\"") >= 0 && hint[1].indexOf("KNX Quillon") >= 0, hint[1])
        root.loadingScreenVisible = false
    }

    function test_preferenceSlide() {
        var pref = child("prefLoader")
        if (pref.status !== Loader.Ready) {
            root.loadPref()
            tryCompare(pref, "status", Loader.Ready, settleMs)
            compare(programStandIns.appcore.count("onPreferenceLoaded"), 1)
        }
        compare(pref.item.objectName, "prefWindow")
        // Hidden and before the program is on screen, the window has made no page yet.
        compare(pref.item.prefStackCurrentIndex(), -1)
        root.togglePref()
        verify(pref.visible)
        tryCompare(pref, "x", 0, settleMs)
        tryVerify(function () { return programStandIns.appcore.count("lockRuntime") === 1 }, settleMs)
        root.togglePref()
        tryCompare(pref, "visible", false, settleMs)
        compare(programStandIns.appcore.count("unlockRuntime"), 1)
    }
}
