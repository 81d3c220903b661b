import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

// The item picker drawer open over the gallery's project, as the rule editor shows it: every
// element with functions, notification, rule and scene, sorted by kind, room and name; with
// atEnd the list is scrolled to its last rows.
Item {
    id: root

    readonly property var flickable: null
    property bool atEnd: false

    ItemPickerList {
        id: targets
        Component.onCompleted: updateData()
    }

    ItemPickerListFilter {
        id: filter
        sourceModel: targets
        filter: drawer.searchInputText
    }

    Control_ItemPicker {
        id: drawer
        model: filter
        Component.onCompleted: open()
        onOpened: if (root.atEnd) findList(contentItem).positionViewAtEnd()

        function findList(item) {
            if (item.objectName === "itemPickerList")
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findList(item.children[i])
                if (found)
                    return found
            }
            return null
        }
    }
}
