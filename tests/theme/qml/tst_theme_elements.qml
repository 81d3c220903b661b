import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0

// The icon of an element as the element list, the item picker and the scene steps ask for it:
// by the element object itself.
TestCase {
    name: "ThemeElementIcons"

    function test_iconOfElement_data() {
        return [
            { tag: "on/off light", element: elementFixtures.onoff(1), key: "_ico_lightOn" },
            { tag: "on/off day/night", element: elementFixtures.onoff(16), key: "_ico_weather_detail2" },
            { tag: "on/off kind without icon", element: elementFixtures.onoff(200), key: "_ico_circle" },
            { tag: "dimmer", element: elementFixtures.element(1), key: "_ico_lightOn" },
            { tag: "thermostat heating only", element: elementFixtures.thermostat(1), key: "_ico_temperature" },
            { tag: "thermostat all modes", element: elementFixtures.thermostat(15), key: "_ico_temperature" },
            { tag: "room", element: elementFixtures.element(11), key: "_ico_circle" },
            { tag: "null element", element: null, key: "_ico_circle" },
        ]
    }

    function test_iconOfElement(data) {
        compare(ThemeMan.getIconNameForElement(data.element), data.key)
    }
}
