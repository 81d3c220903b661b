import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.Elements 1.0

TestCase {
    id: testCase
    name: "ElementPagesCore"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var detail: prefWindow.prefStackConfigVisuElementDetail
    readonly property var typeSelection: prefWindow.prefStackConfigVisuElementDetailTypeSelection

    function init() {
        prefWindow.reset()
        appcore.reset()
        elementFixture.clearSent()
        prefWindow.parent = testCase
    }

    function rowOf(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            if (page.entryAt(row).entryTag === tag)
                return row
        }
        return -1
    }

    function test_addThermostat() {
        var count = elementFixture.elementCount()
        appcore.currentRoomId = "3"
        prefWindow.adminWizardBaisc(0)
        compare(prefWindow.top(), detail)
        detail.openTypeSelection()
        typeSelection.choose(rowOf(typeSelection, String(Element.ELEMENT_TYPE_THERMOSTAT)))
        detail._elementName = "Guest room heating"
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0, appcore.dialogs.length ? appcore.dialogs[0].title : "")
        compare(prefWindow.popWizards, 1)

        var sent = elementFixture.sent.filter(function (r) { return r.request === "setElement" })
        compare(sent.length, 1)
        // When the request left, neither the store nor its list knew the element.
        verify(!sent[0].storedBefore)
        compare(sent[0].countBefore, count)
        // The save returned with the core's status: now both do.
        var stored = elementFixture.stored(sent[0].key)
        compare(stored.name, "Guest room heating")
        compare(stored["@class"], "psoe_thermostat")
        compare(stored.rooms, ["3"])
        compare(elementFixture.elementCount(), count + 1)
    }
}
