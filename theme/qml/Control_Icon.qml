import QtQuick 2.15
import QtGraphicalEffects 1.15

// Every icon of the interface. Vector icons are rendered at the size they are shown; pictures keep
// their own size while they fit and are scaled down when they do not. A tint with any alpha
// recolours the picture.
Item {
    id: control

    property color controlIconColor: "#00000000"
    readonly property int controlIconFillModeAuto: -1
    property int controlIconFillMode: controlIconFillModeAuto
    property alias controlIconImage: image

    signal controlIconSourceChanged(string path)

    readonly property bool _tinted: controlIconColor.a > 0

    function _checkResize() {
        if (controlIconFillMode !== controlIconFillModeAuto) {
            image.fillMode = controlIconFillMode
            return
        }
        if (String(image.source).indexOf("/svg/") >= 0) {
            image.fillMode = Image.PreserveAspectFit
            var wanted = Qt.size(Math.max(1, Math.round(control.width)), Math.max(1, Math.round(control.height)))
            if (!image._sizeForced || image.sourceSize.width !== wanted.width
                    || image.sourceSize.height !== wanted.height) {
                image.sourceSize = wanted
                image._sizeForced = true
            }
            return
        }
        // A picture's natural size is known only once it is loaded, and only while no source size
        // is forced on it (an earlier vector source may have set one).
        if (image._sizeForced) {
            image.sourceSize = undefined
            image._sizeForced = false
        }
        if (image.status !== Image.Ready)
            return
        var fits = image.implicitWidth <= control.width && image.implicitHeight <= control.height
        image.fillMode = fits ? Image.Pad : Image.PreserveAspectFit
    }

    onVisibleChanged: if (visible) _checkResize()
    onControlIconFillModeChanged: _checkResize()

    Image {
        id: image

        property bool _sizeForced: false

        anchors.fill: parent
        asynchronous: true
        visible: !control._tinted
        fillMode: Image.PreserveAspectFit

        onWidthChanged: control._checkResize()
        onHeightChanged: control._checkResize()
        onStatusChanged: if (status === Image.Ready) control._checkResize()
        onSourceChanged: {
            control._checkResize()
            control.controlIconSourceChanged(source)
        }
    }

    // Only tinted icons carry the effect: an untinted one would hold a shader
    // and its source item for nothing.
    Loader {
        anchors.fill: image
        active: control._tinted

        sourceComponent: Colorize {
            source: image
            cached: true
            // A grey tint has no hue (-1); the effect wants one in 0..1.
            hue: Math.max(0, control.controlIconColor.hslHue)
            saturation: control.controlIconColor.hslSaturation
            lightness: control.controlIconColor.hslLightness
        }
    }
}
