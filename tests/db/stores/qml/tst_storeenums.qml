import QtQuick 2.15
import QtTest 1.15
import Core.Elements 1.0
import Core.Models 1.0

// The enumerations the pages read by name.
TestCase {
    name: "StoreEnums"

    ElementStore {
        id: store
    }

    function test_elementStoreEnums() {
        compare(ElementStore.ELEMENT_FUNCTION_ONOFF, 0)
        verify(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE > 0)
        compare(ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON, 51)
        const flags = [ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN, ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME,
                       ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE]
        for (let i = 0; i < flags.length; ++i)
            verify(flags[i] > 0, "flag " + i)
        compare(flags[0] | flags[1] | flags[2], flags[0] + flags[1] + flags[2])
    }

    function test_modelEnums() {
        compare(ElementsModel.ROLE_KEY, 259)
        compare(ElementsModel.RETURN_ELEMENT_ADD, 3)
        compare(ItemModel.ROLE_KEY, 265)
    }

    function test_storeFromQml() {
        compare(store.model.count(), 0)
        compare(store.getNextId(), "1")
        verify(!store.getOptionFlag(ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE))
        const room = store.createElementOfType(11)
        verify(room !== null)
        compare(store.createElementOfType(12), null)
    }
}
