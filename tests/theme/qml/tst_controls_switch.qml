import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

TestCase {
    id: testCase
    name: "ControlsSwitch"
    width: 400
    height: 200
    visible: true
    when: windowShown

    // The element store as the program offers it: state words by on/off kind.
    QtObject {
        id: dbman

        property QtObject element_store: QtObject {
            function getLocalizedOnOffStatus(on, kind) {
                if (kind === 200)
                    return on ? "Colour" : "White"
                return on ? "ON" : "OFF"
            }
        }
    }

    Component {
        id: switchComponent
        Control_Switch {
            width: 300
            height: 60
        }
    }

    SignalSpy {
        id: valueSpy
        signalName: "valueAction"
    }

    SignalSpy {
        id: interactionSpy
        signalName: "interactionRunning"
    }

    function makeSwitch(properties) {
        var control = createTemporaryObject(switchComponent, testCase, properties || {})
        valueSpy.clear()
        valueSpy.target = control
        interactionSpy.clear()
        interactionSpy.target = control
        return control
    }

    function knob(control) {
        return findChild(control, "knob")
    }

    function cleanup() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    // One sixth of 300 is 50: a drag to the right needs more than that, one to the left at least it.
    function test_dragThreshold_data() {
        return [
            { tag: "right, just over a sixth", startOn: false, distance: 51, on: true },
            { tag: "right, exactly a sixth", startOn: false, distance: 50, on: false },
            { tag: "right, just under a sixth", startOn: false, distance: 49, on: false },
            { tag: "left, exactly a sixth", startOn: true, distance: -50, on: false },
            { tag: "left, just under a sixth", startOn: true, distance: -49, on: true },
        ]
    }

    function test_dragThreshold(data) {
        var control = makeSwitch()
        control.setStatus(data.startOn)
        var startX = knob(control).x + knob(control).width / 2
        var y = control.height / 2
        mousePress(control, startX, y)
        for (var step = 1; step <= 5; ++step)
            mouseMove(control, startX + data.distance * step / 5, y, -1, Qt.LeftButton)
        mouseRelease(control, startX + data.distance, y)

        tryCompare(valueSpy, "count", 1)
        compare(valueSpy.signalArguments[0][0], data.on ? 1 : 0)
        compare(control._status, data.on)
        compare(knob(control).x, data.on ? control._onX : control._offX)
        compare(interactionSpy.count, 2)
        compare(interactionSpy.signalArguments[0][0], true)
        compare(interactionSpy.signalArguments[1][0], false)
    }

    function test_clickToggles() {
        var control = makeSwitch()
        mouseClick(control)
        tryCompare(valueSpy, "count", 1)
        compare(valueSpy.signalArguments[0][0], 1)
        compare(control._status, true)
        compare(knob(control).x, control._onX)

        mouseClick(control)
        tryCompare(valueSpy, "count", 2)
        compare(valueSpy.signalArguments[1][0], 0)
        compare(control._status, false)
    }

    function test_statusOnlyIgnoresPresses() {
        var control = makeSwitch({ statusOnly: true })
        control.setStatus(true)
        mouseClick(control)
        mousePress(control, 30, 30)
        mouseMove(control, 200, 30, -1, Qt.LeftButton)
        mouseRelease(control, 200, 30)
        wait(200)
        compare(valueSpy.count, 0)
        compare(interactionSpy.count, 0)
        compare(control._status, true)
        verify(!knob(control).visible)
        var word = findChild(control, "statusWord")
        verify(word.visible)
        compare(word.text, "on")
    }

    function test_setStatusMovesWithoutCommand() {
        var control = makeSwitch()
        control.setStatus(true)
        compare(knob(control).x, control._onX)
        control.setStatusAnimated(false)
        tryCompare(knob(control), "x", control._offX)
        compare(control._status, false)
        wait(50)
        compare(valueSpy.count, 0)
        compare(interactionSpy.count, 0)
    }

    // The alarm kind shows the alarm category while on and the grey switch background while off.
    function test_gradientByKindAndState() {
        ThemeMan.palette.category.alarm.gradient.top = "#ff2020"
        ThemeMan.palette.category.alarm.gradient.bottom = "#a00000"
        var control = makeSwitch({ switchType: 5 })
        compare(control._gradientTop, ThemeMan.palette.control.ctrlSwitch.bkgNormal.gradient.top)
        control.setStatus(true)
        compare(control._gradientTop, "#ff2020")
        compare(control._gradientBottom, "#a00000")
        control.setStatus(false)
        compare(control._gradientBottom, ThemeMan.palette.control.ctrlSwitch.bkgNormal.gradient.bottom)
    }

    // Kind 200 keeps its white track in both states and shows both words, lower-cased.
    function test_textModeShowsBothWords() {
        var control = makeSwitch({ switchType: 200 })
        var white = ThemeMan.palette.control.ctrlSwitch.bkgTextMode.gradient.top
        compare(control._gradientTop, white)
        control.setStatus(true)
        compare(control._gradientTop, white)
        verify(findChild(control, "trackWordOff").visible)
        verify(findChild(control, "trackWordOn").visible)
        compare(findChild(control, "trackWordOff").text, "white")
        compare(findChild(control, "trackWordOn").text, "colour")
        compare(findChild(control, "knobWord").text, "colour")

        var light = makeSwitch({ switchType: 1 })
        verify(!findChild(light, "trackWordOff").visible)
        compare(findChild(light, "knobWord").text, "off")
    }
}
