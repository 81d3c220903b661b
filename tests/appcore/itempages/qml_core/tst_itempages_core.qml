import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Models 1.0

TestCase {
    id: testCase
    name: "ItemPagesOnCore"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var items: prefWindow.prefStackConfigVisuItems
    readonly property var itemDetail: prefWindow.prefStackConfigVisuItemDetail
    readonly property var itemDriverSelection: prefWindow.prefStackConfigVisuItemDetailDriverSelection
    readonly property var typeSelection: prefWindow.prefStackConfigVisuItemDetailTypeSelection
    readonly property var itemStore: dbman.item_store

    function initTestCase() {
        prefWindow.parent = testCase
    }

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    function rowOfTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return row
        }
        return -1
    }

    function shownName(key) {
        var row = items.rowOfKey(key)
        return row < 0 ? "" : items.mainListFilter.data(items.mainListFilter.index(row, 0), ItemModel.ROLE_NAME)
    }

    // A KNX item added, renamed and deleted through the pages; each step shows in the store and
    // the list only once the core has answered.
    function test_addEditDeleteKnxItem() {
        prefWindow.prefStackPush("PrefStack_Config_Visu_Items")
        var rows = items.mainListFilter.rowCount()
        compare(rows, itemStore.model.count())

        prefWindow.addItem()
        var key = appcore.calls[appcore.calls.length - 1].args[0]
        verify(key !== "")
        verify(itemStore.getInstanceByKey(key) === null)
        compare(prefWindow.top(), itemDetail)
        entryByTag(itemDetail, "itemDetailName").emitActionTextinputChanged("Hall light")
        entryByTag(itemDetail, "itemDetailDriver").emitActionEntryClicked()
        itemDriverSelection.choose("1", DriverStore.DRIVER_TYPE_KNX)
        tryVerify(function () { return entryByTag(itemDetail, "itemDetailType") !== null })
        entryByTag(itemDetail, "itemDetailType").emitActionEntryClicked()
        compare(prefWindow.top(), typeSelection)
        typeSelection.choose(rowOfTag(typeSelection, "dtp_1"))
        compare(itemDetail.itemType, "dtp_1")
        entryByTag(itemDetail, "itemDetailCommand").emitActionTextinputChanged("9 1 1")
        entryByTag(itemDetail, "itemDetailStatus").emitActionTextinputChanged("9/1/2")
        prefWindow.toolButton()
        compare(appcore.dialogs.length, 0, appcore.dialogs.length ? appcore.dialogs[0].title : "")
        compare(prefWindow.top(), items)
        verify(itemStore.getInstanceByKey(key) === null, "nothing before the core answers")
        compare(items.mainListFilter.rowCount(), rows)

        tryVerify(function () { return itemStore.getInstanceByKey(key) !== null }, 5000)
        var item = itemStore.getInstanceByKey(key)
        compare(item.name, "Hall light")
        compare(item.id_driver, "drivers/driver_knx/bus/1")
        compare(item.type, "dtp_1")
        compare(item.command, "9/1/1")
        compare(item.status, "9/1/2")
        compare(item.feedback, "9/1/2")
        tryVerify(function () { return items.mainListFilter.rowCount() === rows + 1 }, 5000)
        compare(shownName(key), "Hall light")

        items.edit(key, false)
        compare(itemDetail.itemCommand, "9/1/1")
        entryByTag(itemDetail, "itemDetailName").emitActionTextinputChanged("Hall ceiling light")
        prefWindow.toolButton()
        compare(shownName(key), "Hall light", "the old name until the core answers")
        tryVerify(function () { return shownName(key) === "Hall ceiling light" }, 5000, shownName(key))
        compare(items.mainListFilter.rowCount(), rows + 1)

        items.remove(key)
        verify(itemStore.getInstanceByKey(key) !== null, "the row stays until the core answers")
        tryVerify(function () { return itemStore.getInstanceByKey(key) === null }, 5000)
        tryVerify(function () { return items.mainListFilter.rowCount() === rows }, 5000)
    }
}
