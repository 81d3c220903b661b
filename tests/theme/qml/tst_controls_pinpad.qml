import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

TestCase {
    id: testCase
    name: "ControlsPinPad"
    width: 400
    height: 500
    visible: true
    when: windowShown

    // Animations and timers run late on a loaded machine; every wait ends on the state it waits
    // for, so a long limit costs nothing when all is well.
    readonly property int settleMs: 20000

    Component {
        id: padComponent
        Control_PinInputBox {
            anchors.fill: parent
            btnSize: 60
            title: "Enter PIN"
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

    function key(pad, name) {
        return findChild(pad, "pinKey" + name)
    }

    function press(pad, keys) {
        for (var i = 0; i < keys.length; ++i)
            mouseClick(key(pad, keys[i]))
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_fixedLengthStopsAtLength() {
        var pad = createTemporaryObject(padComponent, testCase,
                                        { pinInputMode: ThemeMan.PIN_INPUT_FIXEDLENGTH, pinInputLength: 4 })
        var done = spy(pad, "inputDone")
        press(pad, ["1", "2", "3"])
        compare(done.count, 0)
        press(pad, ["4", "5"])
        compare(pad.pinCode, "1234")
        compare(done.count, 1)
        compare(done.signalArguments[0][0], "1234")
        verify(!key(pad, "Ok").visible)
        pad.confirmCodeExt()
        compare(done.count, 1)
        compare(findChild(pad, "pinMarks").children.length - 1, 4)
    }

    function test_cancelKeyDeletesThenCancels() {
        var pad = createTemporaryObject(padComponent, testCase)
        var aborted = spy(pad, "abortPinInput")
        var cancel = key(pad, "Cancel")
        compare(cancel.label, "CANCEL")
        press(pad, ["7", "8"])
        compare(cancel.label, "DELETE")
        mouseClick(cancel)
        compare(pad.pinCode, "7")
        mouseClick(cancel)
        compare(pad.pinCode, "")
        compare(cancel.label, "CANCEL")
        compare(aborted.count, 0)
        mouseClick(cancel)
        compare(aborted.count, 1)
    }

    function test_anyLengthConfirmsWithOk() {
        var pad = createTemporaryObject(padComponent, testCase)
        var done = spy(pad, "inputDone")
        verify(key(pad, "Ok").visible)
        press(pad, ["1", "2", "3", "4", "5", "6"])
        compare(done.count, 0)
        mouseClick(key(pad, "Ok"))
        compare(done.count, 1)
        compare(done.signalArguments[0][0], "123456")
    }

    function test_keysReject_data() {
        return [
            { tag: "two digits", value: "12" },
            { tag: "a letter", value: "a" },
            { tag: "nothing", value: "" },
        ]
    }

    function test_keysReject(data) {
        var pad = createTemporaryObject(padComponent, testCase)
        ignoreWarning(/not one digit/)
        pad.pinBtnClicked(data.value)
        compare(pad.pinCode, "")
    }

    function test_mismatchShakesAndClears() {
        var pad = createTemporaryObject(padComponent, testCase)
        var mismatch = spy(pad, "mismatchAnimationDone")
        press(pad, ["1", "2"])
        pad.pinMatch(false)
        verify(!key(pad, "1").enabled)
        verify(!key(pad, "Cancel").enabled)
        pad.pinBtnClicked("3")
        compare(pad.pinCode, "12")
        tryCompare(mismatch, "count", 1, settleMs)
        compare(pad.pinCode, "")
        verify(key(pad, "1").enabled)
        compare(pad._shakeX, 0)
    }

    function test_matchBlinksThenLocks() {
        var pad = createTemporaryObject(padComponent, testCase)
        var match = spy(pad, "matchAnimationDone")
        press(pad, ["4", "2"])
        pad.pinMatch(true)
        tryCompare(match, "count", 1, settleMs)
        verify(!key(pad, "4").enabled)
        compare(pad._markOpacity, 1)
    }
}
