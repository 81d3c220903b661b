import QtQuick 2.15

// Element tile of this kind: the tile comes with the tiles work; until then
// the page strip places this empty stand-in.
Item {
    property var element: null
    visible: true
}
