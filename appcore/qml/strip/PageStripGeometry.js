.pragma library

// The tile size of the page strip for a playground of a given size, written
// into the theme (pageColumns, pageRows, renderingPrefWidth,
// renderingPrefHeight). The runtime view runs it when the playground's size
// or the theme's columns change.

function _clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

// Columns from the width: as many of the smallest tiles as fit, but beyond
// three as many of the largest. A playground narrower than one tile still
// gets one column.
function resizeRenderingWidth(theme, playgroundWidth) {
    var width = Math.max(0, playgroundWidth - 2 * theme.pageLeftRightMargins)
    var columns = Math.floor(width / theme.renderingMinWidth)
    if (columns > 3)
        columns = Math.max(3, Math.floor(width / theme.renderingMaxWidth))
    columns = Math.max(1, columns)
    theme.pageColumns = columns
    theme.renderingPrefWidth = Math.floor(width / columns)
}

// Rows from the height; two rows at most while half the height still makes a
// tile no taller than the largest. With one column the tiles keep the
// smallest height and the page scrolls.
function resizeRenderingHeight(theme, playgroundHeight) {
    var height = Math.max(0, playgroundHeight - 2 * theme.pageTopBottomMargins)
    var tile = theme.renderingMinHeight
    if (theme.pageColumns > 1) {
        var rows = Math.max(Math.floor(height / theme.renderingMinHeight), 1)
        theme.pageRows = rows
        if (rows > 2 && height / 2 <= theme.renderingMaxHeight)
            rows = 2
        tile = height / rows
    } else {
        theme.pageRows = -1
    }
    theme.renderingPrefHeight = Math.round(_clamp(tile, theme.renderingMinHeight, theme.renderingMaxHeight))
}

function resizeRenderingSize(theme, playgroundWidth, playgroundHeight) {
    var columns = theme.pageColumns
    resizeRenderingHeight(theme, playgroundHeight)
    resizeRenderingWidth(theme, playgroundWidth)
    // The rows depend on the columns just found.
    if (theme.pageColumns !== columns)
        resizeRenderingHeight(theme, playgroundHeight)
}
