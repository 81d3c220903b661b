import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

TestCase {
    id: testCase
    name: "ControlsContextMenu"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: tileComponent
        Item {
            property real dragPosX: -1
            property real dragPosY: -1
            property alias menu: menu
            x: 100
            y: 50
            width: 300
            height: 220

            Control_ContextMenu {
                id: menu
                menuModel: PrefModel {
                    list: [
                        PrefModelElement { entryIconPic: "_ico_setting" },
                        PrefModelElement { entryIconPic: "_ico_copy"; entryDisabled: true },
                        PrefModelElement { entryIconPic: "_ico_delete" }
                    ]
                }
            }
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

    function test_showPickAndHide() {
        var tile = createTemporaryObject(tileComponent, testCase)
        var menu = tile.menu
        var picked = spy(menu, "contextBtnClicked")
        verify(!menu.visible)
        menu.show()
        verify(menu._contextMenuVisible)
        tryCompare(menu, "opacity", 1)

        verify(!findChild(menu, "contextMenuEntry1").visible)
        var remove = findChild(menu, "contextMenuEntry2")
        compare(String(remove.controlIcon), ThemeMan.iconPathWithPrefix + "_ico_delete")
        mouseClick(remove)
        compare(picked.count, 1)
        compare(picked.signalArguments[0][0], 2)

        mouseClick(findChild(menu, "contextMenuClose"))
        verify(!menu._contextMenuVisible)
        tryCompare(menu, "visible", false)
    }

    // Pressing the covered tile lifts it and drags it; the release drops it.
    function test_dragTile() {
        var tile = createTemporaryObject(tileComponent, testCase)
        var sibling = createTemporaryObject(tileComponent, testCase, { x: 0, z: 3 })
        var menu = tile.menu
        menu.show()
        mousePress(tile, 20, 20)
        compare(tile.dragPosX, 100)
        compare(tile.dragPosY, 50)
        verify(tile.z > sibling.z)
        mouseMove(tile, 50, 40, -1, Qt.LeftButton)
        mouseMove(tile, 90, 70, -1, Qt.LeftButton)
        verify(tile.Drag.active)
        verify(tile.x > 100)
        mouseRelease(tile, 90, 70)
        verify(!tile.Drag.active)
        compare(tile.z, 0)
        compare(menu.dragArea.drag.target, null)

        menu.enableDragAndDrop = false
        var x = tile.x
        mousePress(tile, 20, 20)
        mouseMove(tile, 60, 20, -1, Qt.LeftButton)
        mouseMove(tile, 100, 20, -1, Qt.LeftButton)
        mouseRelease(tile, 100, 20)
        compare(tile.x, x)
    }
}
