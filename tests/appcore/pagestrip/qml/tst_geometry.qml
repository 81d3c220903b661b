import QtQuick 2.15
import QtTest 1.15
import "qrc:/PageStripGeometry.js" as Geometry

// The tile size of the strip: columns from the width, rows from the height.
TestCase {
    name: "Geometry"

    // The theme's numbers, without touching the singleton the views share.
    component FakeTheme: QtObject {
        property real pageLeftRightMargins: 10
        property real pageTopBottomMargins: 10
        property int renderingMinWidth: 270
        property int renderingMaxWidth: 470
        property int renderingMinHeight: 200
        property int renderingMaxHeight: 350
        property int pageColumns: 3
        property int pageRows: 0
        property int renderingPrefWidth: 0
        property int renderingPrefHeight: 0
    }

    Component {
        id: themeComponent
        FakeTheme {
        }
    }

    function test_columns_data() {
        return [
            { tag: "wide: three of the largest", width: 1280, columns: 3, tile: 420 },
            { tag: "two of the smallest", width: 700, columns: 2, tile: 340 },
            { tag: "narrow", width: 480, columns: 1, tile: 460 },
            { tag: "narrower than one tile", width: 200, columns: 1, tile: 180 },
            { tag: "no width", width: 0, columns: 1, tile: 0 },
            { tag: "very wide: more than three", width: 2020, columns: 4, tile: 500 }
        ]
    }

    function test_columns(data) {
        var theme = createTemporaryObject(themeComponent, null)
        Geometry.resizeRenderingWidth(theme, data.width)
        compare(theme.pageColumns, data.columns)
        compare(theme.renderingPrefWidth, data.tile)
    }

    function test_rows_data() {
        return [
            { tag: "three rows fit, two would be too tall", columns: 3, height: 800, rows: 3, tile: 260 },
            { tag: "two rows while half the height fits a tile", columns: 3, height: 620, rows: 3, tile: 300 },
            { tag: "low: one row, clamped", columns: 2, height: 300, rows: 1, tile: 280 },
            { tag: "very low: clamped up", columns: 2, height: 100, rows: 1, tile: 200 },
            { tag: "one column keeps the smallest tile", columns: 1, height: 800, rows: -1, tile: 200 }
        ]
    }

    function test_rows(data) {
        var theme = createTemporaryObject(themeComponent, null)
        theme.pageColumns = data.columns
        Geometry.resizeRenderingHeight(theme, data.height)
        compare(theme.pageRows, data.rows)
        compare(theme.renderingPrefHeight, data.tile)
    }

    // Shrinking the window to a phone's width ends in one column of tiles of
    // the smallest height.
    function test_shrinkToOneColumn() {
        var theme = createTemporaryObject(themeComponent, null)
        Geometry.resizeRenderingSize(theme, 1280, 800)
        compare(theme.pageColumns, 3)
        Geometry.resizeRenderingSize(theme, 480, 800)
        compare(theme.pageColumns, 1)
        // The height follows the columns of the run before, as the view
        // re-runs it when the columns change.
        Geometry.resizeRenderingSize(theme, 480, 800)
        compare(theme.pageRows, -1)
        compare(theme.renderingPrefHeight, 200)
        verify(theme.renderingPrefWidth > 0)
    }
}
