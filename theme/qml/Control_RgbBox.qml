import QtQuick 2.15

// The colour field of RGB light tiles: 88 colours in a grid; touching or dragging over it frames
// a cell, and the release sends its colour as 0-255 channels.
Item {
    id: control

    property var selectedRect: 0
    property bool rectCalcBreak: false
    property bool statusOnly: false
    property real rollbackValueRed: 0
    property real rollbackValueGreen: 0
    property real rollbackValueBlue: 0
    property real _statusRed: 0
    property real _statusGreen: 0
    property real _statusBlue: 0

    readonly property var _colors: [
        "#ffa81a", "#fecf3b", "#feed55", "#f8fd6d", "#dcff7d", "#b7fe84", "#8cff7c", "#84ff7d", "#40fe80", "#1fff78", "#00fb87",
        "#ff8a2a", "#ffb44f", "#ffda71", "#fef58f", "#f0fea6", "#ceffac", "#abfea9", "#8dfea6", "#6fffad", "#4dffb6", "#2dffc2",
        "#ff6936", "#ff9561", "#febf8a", "#ffe4ad", "#fbfbc9", "#e5ffd2", "#c7ffd0", "#acffd5", "#86ffdb", "#5effe0", "#39ffe6",
        "#fe4c3e", "#ff7b6c", "#ffa696", "#ffcebf", "#ffefdf", "#f6fef1", "#defff4", "#bcfdf5", "#94fdf9", "#66fafa", "#4df9fc",
        "#fe3e49", "#ff6c76", "#ff98a1", "#ffc0c9", "#ffe1eb", "#f8f0fd", "#deeefe", "#bce9fe", "#93e4ff", "#6ae1ff", "#3fddff",
        "#ff3157", "#ff6388", "#ff8bb0", "#ffafd8", "#ffcaf4", "#f0d3ff", "#ceccfe", "#acc0ff", "#87b9fe", "#5fb5fe", "#38b4fe",
        "#fe246e", "#fe4895", "#fe74c1", "#ff92e3", "#fba8fa", "#e6b0fe", "#bda6ff", "#9394ff", "#6f88ff", "#4e84ff", "#2c84ff",
        "#fe1485", "#ff35ab", "#ff52ce", "#ff6aec", "#f97cfe", "#da81ff", "#ac7aff", "#7b68ff", "#5155ff", "#334eff", "#1850ff"
    ]
    // Eleven columns on a wide box, eight on a tall one, so the cells stay close to square.
    readonly property int _columns: width >= height ? 11 : 8
    readonly property int _rows: Math.ceil(_colors.length / _columns)
    readonly property real _cellWidth: width / _columns
    readonly property real _cellHeight: height / _rows
    property int _selectedIndex: -1

    signal interactionRunning(bool running)
    signal valueAction(real valueRed, real valueGreen, real valueBlue)

    // Frames the cell of that colour (channels 0-255); a colour that is not offered frames none.
    function setColor(valueRed, valueGreen, valueBlue, animated) {
        _statusRed = Number(valueRed)
        _statusGreen = Number(valueGreen)
        _statusBlue = Number(valueBlue)
        var found = -1
        for (var i = 0; i < _colors.length; ++i) {
            var c = _channels(_colors[i])
            if (c[0] === Math.round(_statusRed) && c[1] === Math.round(_statusGreen) && c[2] === Math.round(_statusBlue)) {
                found = i
                break
            }
        }
        _select(found, !!animated)
    }

    // The 0-255 channels of a "#rrggbb" colour of the list.
    function _channels(name) {
        return [parseInt(name.substr(1, 2), 16), parseInt(name.substr(3, 2), 16), parseInt(name.substr(5, 2), 16)]
    }

    function _indexAt(x, y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return -1
        var index = Math.floor(y / _cellHeight) * _columns + Math.floor(x / _cellWidth)
        return index < _colors.length ? index : -1
    }

    function _select(index, animated) {
        // A frame that was hidden appears on its cell rather than flying in.
        frame.animated = animated && _selectedIndex >= 0
        _selectedIndex = index
        selectedRect = index >= 0 ? grid.children[index] : 0
        frame.animated = true
    }

    implicitWidth: 440
    implicitHeight: 320

    Grid {
        id: grid
        anchors.fill: parent
        columns: control._columns

        Repeater {
            model: control._colors

            Rectangle {
                width: control._cellWidth
                height: control._cellHeight
                color: modelData
            }
        }
    }

    Rectangle {
        id: frame
        objectName: "frame"

        property bool animated: true
        readonly property int _column: control._selectedIndex % control._columns
        readonly property int _row: Math.floor(control._selectedIndex / control._columns)

        visible: control._selectedIndex >= 0
        x: _column * control._cellWidth
        y: _row * control._cellHeight
        width: control._cellWidth
        height: control._cellHeight
        color: "transparent"
        border.color: "#808080"
        border.width: 2

        Behavior on x {
            enabled: frame.animated
            NumberAnimation { duration: 150 }
        }
        Behavior on y {
            enabled: frame.animated
            NumberAnimation { duration: 150 }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !control.statusOnly
        preventStealing: true

        onPressed: {
            control.interactionRunning(true)
            var index = control._indexAt(mouse.x, mouse.y)
            if (index >= 0)
                control._select(index, true)
        }
        onPositionChanged: {
            var index = control._indexAt(mouse.x, mouse.y)
            if (index >= 0 && index !== control._selectedIndex)
                control._select(index, true)
        }
        onReleased: {
            if (control._selectedIndex >= 0) {
                var c = control._channels(control._colors[control._selectedIndex])
                control.rollbackValueRed = control._statusRed
                control.rollbackValueGreen = control._statusGreen
                control.rollbackValueBlue = control._statusBlue
                control._statusRed = c[0]
                control._statusGreen = c[1]
                control._statusBlue = c[2]
                control.valueAction(c[0], c[1], c[2])
            }
            control.interactionRunning(false)
        }
        onCanceled: control.interactionRunning(false)
    }
}
