import QtQuick 2.15
import QtTest 1.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0

// The page's grid: how many columns its tiles take.
TestCase {
    id: testCase
    name: "PageGrid"
    width: 900
    height: 800
    visible: true
    when: windowShown

    readonly property Component pageComponent: Qt.createComponent("qrc:/Control_Page.qml")

    Component {
        id: tileComponent
        Rectangle {
            color: "steelblue"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    property int savedColumns: 0
    property int savedMode: 0

    function initTestCase() {
        savedColumns = ThemeMan.pageColumns
        savedMode = ThemeMan.layoutMode
    }

    function cleanup() {
        ThemeMan.pageColumns = savedColumns
        ThemeMan.layoutMode = savedMode
    }

    function makePage(tiles) {
        verify(pageComponent.status === Component.Ready, pageComponent.errorString())
        var page = createTemporaryObject(pageComponent, testCase, { width: 900, height: 800 })
        for (var i = 0; i < tiles; ++i)
            tileComponent.createObject(page.pageGrid)
        return page
    }

    function test_responsiveColumns_data() {
        return [
            { tag: "one tile", tiles: 1, columns: 1, rows: 1 },
            { tag: "three tiles", tiles: 3, columns: 3, rows: 1 },
            { tag: "four tiles: two by two", tiles: 4, columns: 2, rows: 2 },
            { tag: "five tiles: the page's columns", tiles: 5, columns: 3, rows: 2 }
        ]
    }

    function test_responsiveColumns(data) {
        ThemeMan.pageColumns = 3
        ThemeMan.layoutMode = ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
        var page = makePage(data.tiles)
        var grid = page.pageGrid
        compare(grid.columns, data.columns)
        compare(grid._rows, data.rows)
        if (data.tiles === 4) {
            // The layout places its tiles when it is polished, before the next frame; a frame
            // already under way when the tiles came may end with them all still on the first row.
            waitForItemPolished(grid, 20000)
            var tiles = grid.children
            compare(tiles[0].y, tiles[1].y)
            compare(tiles[2].y, tiles[3].y)
            verify(tiles[2].y > tiles[0].y)
            compare(tiles[0].x, tiles[2].x)
        }
    }

    function test_fixedGridKeepsThePageColumns() {
        ThemeMan.pageColumns = 3
        ThemeMan.layoutMode = ThemeMan.LAYOUT_MODE_FIXED_GRID
        var page = makePage(4)
        compare(page.pageGrid.columns, 3)
        compare(page.pageGrid.height, ThemeMan.renderingPrefHeight * 2)
    }

    // A hidden tile takes no cell.
    function test_hiddenTilesDoNotCount() {
        ThemeMan.pageColumns = 3
        ThemeMan.layoutMode = ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
        var page = makePage(5)
        page.pageGrid.children[4].visible = false
        compare(page.pageGrid.columns, 2)
        compare(page.pageGrid._rows, 2)
    }

    // A narrow window still lays out one column.
    function test_noColumnsStillOne() {
        ThemeMan.pageColumns = 0
        ThemeMan.layoutMode = ThemeMan.LAYOUT_MODE_FIXED_GRID
        var page = makePage(2)
        compare(page.pageGrid.columns, 1)
        compare(page.pageGrid._rows, 2)
    }
}
