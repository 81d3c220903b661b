import QtQuick 2.15
import Core.Theme 1.0

// The line under the current choice of a thermostat selection view. It is set in place when the
// view is laid out and glides there when the status moves it (`animated`).
Rectangle {
    id: _marker
    objectName: "marker"

    // The row of choices, in the marker's parent, and the choice marked in it (null: none).
    property Item row: null
    property Item target: null
    // The part of the choice's width that the line spans.
    property real share: 0.6
    property bool animated: false

    visible: target !== null && row !== null
    width: target ? target.width * share : 0
    height: 4
    radius: 2
    // The icons' own colour is "leave as drawn" (transparent) in the light set: the line needs
    // a colour of its own.
    color: ThemeMan.colorRenderingSelectionRect
    x: target && row ? row.x + target.x + (target.width - width) / 2 : 0
    y: row ? row.y + row.height + 4 : 0

    Behavior on x {
        enabled: _marker.animated
        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }
}
