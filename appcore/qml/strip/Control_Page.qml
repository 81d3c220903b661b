import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0

// One page of the strip: a vertically flicking frame with the page's tiles in
// a grid, and a drop area that turns a dragged tile into a new order.
Item {
    id: _control_page

    property string pageTitle: ""
    property string room_id: ""
    property bool pageVisibility: true
    property alias pageGrid: _grid
    property alias pageFrame: _pageFrame

    signal interactionRunning(bool running)

    function _interactionRunning(running) {
        _pageFrame.interactive = !running
        interactionRunning(running)
    }

    function setPageTitle(text) {
        pageTitle = text
    }

    // The swipe view sizes its pages; a page never follows its parent's size,
    // since inside the strip that parent is the row of all pages.

    onInteractionRunning: {
        try {
            var view = appcore.mainSwipeView
            if (view)
                view.swipeDisable(running)
        } catch (error) {
            console.log("Failed connecting page swipe control:", error)
        }
    }

    Flickable {
        id: _pageFrame
        objectName: "_pageFrame"

        anchors.fill: parent
        anchors.leftMargin: ThemeMan.pageLeftRightMargins
        anchors.rightMargin: ThemeMan.pageLeftRightMargins
        anchors.topMargin: ThemeMan.pageTopBottomMargins
        anchors.bottomMargin: ThemeMan.pageTopBottomMargins
        clip: true
        flickableDirection: Flickable.VerticalFlick
        contentWidth: width
        contentHeight: Math.max(_grid.height, height)
        boundsBehavior: _grid.height > height ? Flickable.DragOverBounds : Flickable.StopAtBounds

        DropArea {
            id: _dropArea
            objectName: "_dropArea"

            property string elementKey: ""
            property string roomKey: ""

            width: _pageFrame.contentWidth
            height: _pageFrame.contentHeight
            keys: {
                var accepted = []
                if (elementKey !== "")
                    accepted.push(elementKey)
                if (roomKey !== "")
                    accepted.push(roomKey)
                return accepted
            }

            onDropped: {
                var tile = drop.source
                if (!tile)
                    return
                var at = _grid.mapToItem(_dropArea, tile.x, tile.y)
                var centreX = at.x + tile.width / 2
                var centreY = at.y + tile.height / 2
                tile.x = tile.dragPosX
                tile.y = tile.dragPosY
                appcore.dropElement(tile, centreX, centreY, _grid)
            }
        }

        GridLayout {
            id: _grid
            objectName: "Control_Page_grid"

            property int _rows: 0
            property var _watched: []

            flow: GridLayout.LeftToRight
            rowSpacing: 0
            columnSpacing: 0
            columns: Math.max(1, ThemeMan.pageColumns)

            function _responsive() {
                return ThemeMan.layoutMode === ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
            }

            // Columns and size of the grid for the tiles shown; a narrow
            // window still gets one column.
            function checkLayoutMode() {
                var shown = 0
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].visible)
                        ++shown
                }
                var pageColumns = Math.max(1, ThemeMan.pageColumns)
                var cols = pageColumns
                if (_responsive()) {
                    var byCount = [pageColumns, 1, 2, 3, 2]
                    cols = Math.min(shown < byCount.length ? byCount[shown] : pageColumns, pageColumns)
                }
                cols = Math.max(1, cols)
                columns = cols
                _rows = Math.ceil(shown / cols)
                var gridHeight = ThemeMan.renderingPrefHeight * _rows
                height = _responsive() ? Math.max(gridHeight, _pageFrame.height) : gridHeight
                width = _responsive() ? (_pageFrame.width / cols) * Math.min(cols, shown) : _pageFrame.width
            }

            function _interactionRunning(running) {
                _control_page._interactionRunning(running)
            }

            function setTitle(text) {
                _control_page.pageTitle = text
            }

            function _watchChildren() {
                var watched = []
                for (var i = 0; i < children.length; ++i) {
                    var child = children[i]
                    if (_watched.indexOf(child) < 0)
                        child.visibleChanged.connect(checkLayoutMode)
                    watched.push(child)
                }
                _watched = watched
            }

            onChildrenChanged: {
                _watchChildren()
                checkLayoutMode()
            }

            Connections {
                target: ThemeMan
                function onPageColumnsChanged() {
                    _grid.checkLayoutMode()
                }
                function onLayoutModeChanged() {
                    _grid.checkLayoutMode()
                }
                function onCur_permChangedDelayed() {
                    _grid.checkLayoutMode()
                }
                function onRenderingPrefHeightChanged() {
                    _grid.checkLayoutMode()
                }
            }

            Connections {
                target: _pageFrame
                function onWidthChanged() {
                    _grid.checkLayoutMode()
                }
                function onHeightChanged() {
                    _grid.checkLayoutMode()
                }
            }
        }
    }
}
