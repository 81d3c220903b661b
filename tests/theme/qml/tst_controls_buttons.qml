import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

// The push controls of the tiles and bars, and the icon they show.
TestCase {
    id: testCase
    name: "ControlsButtons"
    width: 400
    height: 300
    visible: true
    when: windowShown

    // Animations and timers run late on a loaded machine; every wait ends on the state it waits
    // for, so a long limit costs nothing when all is well.
    readonly property int settleMs: 20000

    Component {
        id: genericComponent
        Control_BtnGeneric {
            width: 100
            height: 100
        }
    }

    Component {
        id: upDownComponent
        Control_UpDown {
            width: 100
            height: 80
        }
    }

    Component {
        id: navComponent
        Control_NavBtn {
            width: 60
            height: 60
        }
    }

    Component {
        id: iconComponent
        Control_Icon {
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

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    // A status travels as 1 or 0; types 3 and 4 leave status and rollback value alone.
    function test_genericClickByType_data() {
        return [
            { tag: "0 toggles on", type: 0, status: false, sent: [1], after: true },
            { tag: "0 toggles off", type: 0, status: true, sent: [0], after: false },
            { tag: "1 switches off", type: 1, status: true, sent: [0], after: false },
            { tag: "2 switches on", type: 2, status: false, sent: [1], after: true },
            { tag: "3 asks for on and waits", type: 3, status: false, sent: [1], after: false },
            { tag: "3 asks for off and waits", type: 3, status: true, sent: [0], after: true },
            { tag: "4 does nothing", type: 4, status: true, sent: [], after: true },
        ]
    }

    function test_genericClickByType(data) {
        var button = createTemporaryObject(genericComponent, testCase,
                                           { controlType: data.type, btnGenericStatus: data.status, rollbackValue: !data.status })
        var values = spy(button, "valueAction")
        var running = spy(button, "interactionRunning")
        mouseClick(button)
        compare(values.count, data.sent.length)
        for (var i = 0; i < data.sent.length; ++i)
            compare(values.signalArguments[i][0], data.sent[i])
        compare(button.btnGenericStatus, data.after)
        compare(button.rollbackValue, data.type <= 2 ? data.status : !data.status)
        compare(running.count, 2)
    }

    function test_genericLongPress() {
        var button = createTemporaryObject(genericComponent, testCase,
                                           { btnGenericEnableLongAction: true, longActionTimeout: 100, btnGenericStatus: true })
        var values = spy(button, "valueAction")
        var longValues = spy(button, "valueLongAction")
        var pressed = spy(button, "pressedAction")
        var released = spy(button, "releasedAction")
        mousePress(button)
        tryCompare(longValues, "count", 1, settleMs)
        mouseRelease(button)
        compare(longValues.signalArguments[0][0], 1)
        compare(values.count, 0)
        compare(button.btnGenericStatus, true)
        compare(pressed.count, 1)
        compare(released.count, 1)

        // Without the long action a held press is an ordinary click.
        button.btnGenericEnableLongAction = false
        mousePress(button)
        wait(250)
        mouseRelease(button)
        compare(longValues.count, 1)
        compare(values.count, 1)
    }

    function test_genericStatusOnly() {
        var button = createTemporaryObject(genericComponent, testCase, { statusOnly: true })
        var values = spy(button, "valueAction")
        var pressed = spy(button, "pressedAction")
        mouseClick(button)
        compare(values.count, 0)
        compare(pressed.count, 0)
        compare(button.btnGenericStatus, false)
    }

    function test_countdownRunsOut() {
        var button = createTemporaryObject(genericComponent, testCase, { countdown_timeout: 150 })
        var over = spy(button, "countdown_timeout_over")
        button.countdown_running = true
        verify(findChild(button, "countdownRing").visible)
        tryCompare(over, "count", 1, settleMs)
    }

    // A ring started with the stopped one and left to run tells when the stopped one would have
    // run out; a fixed wait could end before that on a loaded machine.
    function test_countdownStoppedEarly() {
        var button = createTemporaryObject(genericComponent, testCase, { countdown_timeout: 3000 })
        var reference = createTemporaryObject(genericComponent, testCase, { countdown_timeout: 3000 })
        var over = spy(button, "countdown_timeout_over")
        var referenceOver = spy(reference, "countdown_timeout_over")
        button.countdown_running = true
        reference.countdown_running = true
        tryVerify(function () { return button._ringAngle < 360 }, settleMs, "the ring runs")
        compare(over.count, 0)
        button.countdown_running = false
        tryCompare(referenceOver, "count", 1, settleMs)
        compare(over.count, 0)
        verify(!findChild(button, "countdownRing").visible)
    }

    // A ring resumed with half its time left starts at half a circle.
    function test_countdownResumes() {
        var button = createTemporaryObject(genericComponent, testCase,
                                           { countdown_timeout: 10000, countdown_timeout_status: 5000 })
        button.countdown_running = true
        verify(button._ringAngle <= 180 && button._ringAngle > 170, button._ringAngle)
        button.countdown_running = false
    }

    function test_upDownHalves_data() {
        return [
            { tag: "upper click", y: 20, long: false, value: 0 },
            { tag: "lower click", y: 60, long: false, value: 1 },
            { tag: "upper long press", y: 20, long: true, value: 0 },
            { tag: "lower long press", y: 60, long: true, value: 1 },
        ]
    }

    function test_upDownHalves(data) {
        var control = createTemporaryObject(upDownComponent, testCase, { longActionTimeout: 100 })
        var values = spy(control, "valueAction")
        var longValues = spy(control, "valueLongAction")
        var running = spy(control, "interactionRunning")
        mousePress(control, 50, data.y)
        if (data.long)
            tryCompare(longValues, "count", 1, settleMs)
        mouseRelease(control, 50, data.y)
        var sent = data.long ? longValues : values
        compare(sent.count, 1)
        compare(sent.signalArguments[0][0], data.value)
        compare((data.long ? values : longValues).count, 0)
        compare(running.count, 2)
        compare(running.signalArguments[0][0], true)
        compare(running.signalArguments[1][0], false)
    }

    function test_upDownShadingColours() {
        var control = createTemporaryObject(upDownComponent, testCase)
        ThemeMan.palette.category.shading.gradient.top = "#123456"
        verify(!Qt.colorEqual(control.gradientTopColor, "#123456"))
        control.controlType = 9
        verify(Qt.colorEqual(control.gradientTopColor, "#123456"))
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_navButtonLongClick() {
        var button = createTemporaryObject(navComponent, testCase, { enableLongClick: true })
        var clicked = spy(button, "controlClicked")
        var longClicked = spy(button, "controlLongClicked")
        var released = spy(button, "controlReleased")
        mousePress(button)
        tryCompare(longClicked, "count", 1, settleMs)
        mouseRelease(button)
        compare(clicked.count, 0)
        compare(released.count, 1)
        mouseClick(button)
        compare(clicked.count, 1)
        compare(longClicked.count, 1)
    }

    function test_navButtonDisabledEmitsNothing() {
        var button = createTemporaryObject(navComponent, testCase, { enableLongClick: true, controlEnabled: false })
        var spies = ["controlClicked", "controlLongClicked", "controlPressed", "controlReleased"].map(function(name) {
            return spy(button, name)
        })
        mouseClick(button)
        mousePress(button)
        wait(1200)
        mouseRelease(button)
        spies.forEach(function(s) { compare(s.count, 0, s.signalName) })
        compare(button.opacity, 0.5)
    }

    // Vector icons render at the shown size; pictures keep their own size while they fit.
    function test_iconSizing_data() {
        return [
            { tag: "svg at control size", svg: true, size: 40, fill: Image.PreserveAspectFit, painted: 40 },
            { tag: "16 px picture padded in 48", svg: false, size: 48, fill: Image.Pad, painted: 16 },
            { tag: "16 px picture scaled into 10", svg: false, size: 10, fill: Image.PreserveAspectFit, painted: 10 },
        ]
    }

    function test_iconSizing(data) {
        var icon = createTemporaryObject(iconComponent, testCase, { width: data.size, height: data.size })
        icon.controlIconImage.source = data.svg ? ThemeMan.iconPath + "ico_pref_menunext" : controlFixtures.picture(16, 16)
        tryCompare(icon.controlIconImage, "status", Image.Ready)
        compare(icon.controlIconImage.fillMode, data.fill)
        if (data.svg)
            compare(icon.controlIconImage.sourceSize, Qt.size(data.size, data.size))
        tryCompare(icon.controlIconImage, "paintedWidth", data.painted)
    }

    // A picture that follows a vector icon is not held to the icon's rendering size.
    function test_iconPictureAfterVector() {
        var icon = createTemporaryObject(iconComponent, testCase, { width: 48, height: 48 })
        icon.controlIconImage.source = ThemeMan.iconPath + "ico_pref_search"
        tryCompare(icon.controlIconImage, "status", Image.Ready)
        icon.controlIconImage.source = controlFixtures.picture(16, 16)
        tryCompare(icon.controlIconImage, "status", Image.Ready)
        compare(icon.controlIconImage.fillMode, Image.Pad)
        tryCompare(icon.controlIconImage, "paintedWidth", 16)
    }

    function test_iconTint() {
        var icon = createTemporaryObject(iconComponent, testCase, { width: 20, height: 20 })
        icon.controlIconImage.source = ThemeMan.iconPath + "ico_pref_search"
        verify(icon.controlIconImage.visible)
        icon.controlIconColor = "#707070"
        verify(!icon.controlIconImage.visible)
    }

    function sameColour(actual, expected, what) {
        var close = function (a, b) { return Math.abs(a - b) <= 3 / 255 }
        verify(close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b),
               what + ": " + actual + " is not " + expected)
    }

    // The icons are black: a tint draws them in its own colour, where the picture is painted
    // (padded in the middle of the icon, or fitted to it) and nowhere else.
    function test_iconTintColour_data() {
        return [
            { tag: "padded, blue", size: 48, tint: "#598aa4", padded: true },
            { tag: "padded, grey", size: 48, tint: "#808080", padded: true },
            { tag: "fitted, red", size: 12, tint: "#ff0000", padded: false },
            { tag: "fitted, white", size: 12, tint: "#ffffff", padded: false },
        ]
    }

    function test_iconTintColour(data) {
        var scene = createTemporaryObject(tintSceneComponent, testCase, { side: data.size })
        scene.icon.controlIconColor = data.tint
        scene.icon.controlIconImage.source = controlFixtures.picture(16, 16, "#000000")
        tryCompare(scene.icon.controlIconImage, "status", Image.Ready)
        waitForRendering(scene)
        var shot = grabImage(scene)
        sameColour(shot.pixel(data.size / 2, data.size / 2), scene.icon.controlIconColor, "the middle")
        // A 16 px picture padded in 48 leaves 16 px of the background on each side.
        if (data.padded)
            sameColour(shot.pixel(4, 4), scene.color, "beside the picture")
    }

    Component {
        id: tintSceneComponent
        Rectangle {
            property int side: 48
            property alias icon: tinted
            width: side
            height: side
            color: "#20c040"

            Control_Icon {
                id: tinted
                anchors.fill: parent
            }
        }
    }

    Component {
        id: addOverAreaComponent
        Item {
            property alias clicksBelow: below.clicks
            property alias button: add
            width: 200
            height: 200

            MouseArea {
                id: below
                property int clicks: 0
                anchors.fill: parent
                onClicked: ++clicks
            }

            Control_AddPref {
                id: add
                width: 60
                height: 60
            }
        }
    }

    // A disabled add button keeps its clicks from what lies below it.
    function test_disabledAddButtonSwallowsClicks() {
        var scene = createTemporaryObject(addOverAreaComponent, testCase)
        var clicked = spy(scene.button, "clicked")
        mouseClick(scene.button)
        compare(clicked.count, 1)
        scene.button.enabled = false
        mouseClick(scene.button)
        compare(clicked.count, 1)
        compare(scene.clicksBelow, 0)
        mouseClick(scene, 150, 150)
        compare(scene.clicksBelow, 1)
    }
}
