import QtQuick 2.15
import QtTest 1.15
import Core.Models 1.0

TestCase {
    id: testCase
    name: "PrefModelQml"

    PrefModel {
        id: page
        list: [
            PrefModelElement { entryTitle: "Users"; permission: 0x8000 },
            PrefModelElement { entryTitle: "Theme"; permission: 32 },
            PrefModelElement { entryTitle: "About" }
        ]
    }

    // What a settings page shows to a user holding the user-preference bit only.
    DataModelFilter {
        id: allowed
        sourceModel: page
        filterRole: "entryPermission"
        filterRegExp: /^0{10}[01]0{5}$/
    }

    Repeater {
        id: rows
        model: allowed
        delegate: Item { property string title: entryTitle }
    }

    function test_inlineRowsInDeclarationOrder() {
        compare(page.count(), 3)
        compare(page.get(0).entryTitle, "Users")
        compare(page.get(2).entryTitle, "About")
        compare(page.list.length, 3)
    }

    function test_filterByPermissionAndVisibility() {
        compare(rows.count, 2)
        compare(rows.itemAt(0).title, "Theme")
        page.get(1).entryVisible = false
        allowed.update()
        compare(rows.count, 1)
        compare(rows.itemAt(0).title, "About")
        page.get(1).entryVisible = true
        allowed.update()
    }

    function test_setByRoleAndActionSignals() {
        page.set(2, true, PrefModel.ROLE_DISABLED)
        verify(page.get(2).entryDisabled)
        var clicked = 0
        page.get(0).actionEntryClicked.connect(function() { clicked += 1 })
        page.get(0).emitActionEntryClicked()
        compare(clicked, 1)
    }

    function test_enumsReachableFromQml() {
        compare(DataModelFilter.FILTER_MODEL_DEFAULT, 0)
        compare(ConnectivityModel.CONNECTIVITY_STATUS_DEMO_MODE, 7)
        compare(PrefModel.ROLE_TITLE, 257)
    }
}
