import QtQuick 2.15
import Core.Theme 1.0

// A scrolling page of cards in the theme's page columns.
Flickable {
    id: page

    default property alias cards: grid.data

    contentWidth: width
    contentHeight: grid.height + 2 * grid.spacing
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Grid {
        id: grid
        x: spacing
        y: spacing
        width: page.width - 2 * spacing
        columns: Math.max(1, ThemeMan.pageColumns)
        spacing: 10
    }
}
