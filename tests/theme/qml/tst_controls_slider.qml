import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

TestCase {
    id: testCase
    name: "ControlsSlider"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: sliderComponent
        Control_Slider {
            width: 300
            height: 50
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

    function makeSlider(properties) {
        var slider = createTemporaryObject(sliderComponent, testCase, properties || {})
        waitForRendering(slider)
        return slider
    }

    // The x inside the slider where a press means `value` (the button line is 2 wide).
    function xOf(slider, value) {
        var span = slider.width - 2
        return 1 + (value - slider.sliderMinValue) / (slider.sliderMaxValue - slider.sliderMinValue) * span
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_buttonShownInsideLimits_data() {
        return [
            { tag: "above the maximum", value: 150, visible: false },
            { tag: "below the minimum", value: -1, visible: false },
            { tag: "the minimum", value: 0, visible: true, x: 0 },
            { tag: "the maximum", value: 100, visible: true, x: 298 },
            { tag: "the middle", value: 50, visible: true, x: 149 },
        ]
    }

    function test_buttonShownInsideLimits(data) {
        var slider = makeSlider()
        slider.setStatusValue(data.value)
        var button = findChild(slider, "button")
        compare(button.visible, data.visible)
        compare(slider.isValueInnerLimits(), data.visible)
        if (data.visible)
            compare(button.x, data.x)
    }

    function test_valueStepRounding_data() {
        return [
            { tag: "34 rounds down to 30", min: 0, step: 10, at: 34, value: 30 },
            { tag: "36 rounds up to 40", min: 0, step: 10, at: 36, value: 40 },
            { tag: "steps count from the minimum", min: 5, step: 10, at: 22, value: 25 },
            { tag: "half steps", min: 0, step: 0.5, at: 12.3, value: 12.5 },
        ]
    }

    function test_valueStepRounding(data) {
        var slider = makeSlider({ sliderMinValue: data.min, sliderValueStep: data.step })
        var values = spy(slider, "valueAction")
        mouseClick(slider, xOf(slider, data.at), 25)
        compare(values.count, 1)
        compare(values.signalArguments[0][0], data.value)
        compare(slider._getSliderValue(), data.value)
    }

    function test_slidingThenOneValueOnRelease() {
        var slider = makeSlider()
        var sliding = spy(slider, "valueSliding")
        var values = spy(slider, "valueAction")
        var running = spy(slider, "interactionRunning")
        mousePress(slider, xOf(slider, 10), 25)
        mouseMove(slider, xOf(slider, 40), 25, -1, Qt.LeftButton)
        mouseMove(slider, xOf(slider, 70), 25, -1, Qt.LeftButton)
        verify(sliding.count >= 2)
        compare(sliding.signalArguments[sliding.count - 1][0], 70)
        compare(values.count, 0)
        mouseRelease(slider, xOf(slider, 70), 25)
        compare(values.count, 1)
        compare(values.signalArguments[0][0], 70)
        compare(running.count, 2)
        tryCompare(findChild(slider, "button"), "x", 0.7 * 298)
    }

    function test_statusOnlyIgnoresPresses() {
        var slider = makeSlider({ statusOnly: true })
        var values = spy(slider, "valueAction")
        var running = spy(slider, "interactionRunning")
        mouseClick(slider, 150, 25)
        compare(values.count, 0)
        compare(running.count, 0)
    }

    // The thermostat runs cold to hot through the theme's three colours; the other kinds take
    // their category from bottom to top stop.
    function test_gradientByType() {
        var slider = makeSlider({ sliderType: 0 })
        var stops = slider._getSliderGradient().stops
        compare(stops.length, 3)
        compare(stops[1].position, 0.5)
        for (var i = 0; i < 3; ++i)
            verify(Qt.colorEqual(stops[i].color, ThemeMan.gradientThermostatHotCold[i]))

        ThemeMan.palette.category.electric.gradient.top = "#ffee00"
        ThemeMan.palette.category.electric.gradient.bottom = "#220000"
        slider.sliderType = 1
        stops = slider._getSliderGradient().stops
        compare(stops.length, 2)
        verify(Qt.colorEqual(stops[0].color, "#220000"))
        verify(Qt.colorEqual(stops[1].color, "#ffee00"))

        slider.sliderType = 4
        slider.sliderCustomColor0 = "red"
        slider.sliderCustomColor1 = "blue"
        stops = slider._getSliderGradient().stops
        verify(Qt.colorEqual(stops[0].color, "red"))
        verify(Qt.colorEqual(stops[1].color, "blue"))
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }
}
