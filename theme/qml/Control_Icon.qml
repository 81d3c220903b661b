import QtQuick 2.15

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

    // Only tinted icons carry the effect: an untinted one would hold a shader for nothing. The
    // effect reads the picture's own texture where the picture is painted (fitted, padded or
    // stretched, as the icons are), so no offscreen copy of it is made: the tint keeps the
    // tint's hue and saturation and lifts the picture's luminance by the tint's lightness, so a
    // black icon takes the tint's own colour.
    Loader {
        x: image.x + (image.width - width) / 2
        y: image.y + (image.height - height) / 2
        width: image.paintedWidth
        height: image.paintedHeight
        active: control._tinted

        sourceComponent: ShaderEffect {
            readonly property var source: image
            // A grey tint has no hue (-1).
            readonly property real hue: Math.max(0, control.controlIconColor.hslHue)
            readonly property real saturation: control.controlIconColor.hslSaturation
            readonly property real lightness: control.controlIconColor.hslLightness

            fragmentShader: "
                varying highp vec2 qt_TexCoord0;
                uniform sampler2D source;
                uniform lowp float qt_Opacity;
                uniform highp float hue;
                uniform highp float saturation;
                uniform highp float lightness;

                highp float channel(highp float p, highp float q, highp float t) {
                    t = fract(t);
                    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
                    if (t < 0.5) return q;
                    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
                    return p;
                }

                void main() {
                    lowp vec4 pixel = texture2D(source, qt_TexCoord0);
                    highp vec3 straight = pixel.a > 0.0 ? pixel.rgb / pixel.a : vec3(0.0);
                    highp float luminance = dot(straight, vec3(0.2125, 0.7154, 0.0721));
                    highp float l = lightness >= 0.0 ? luminance + (1.0 - luminance) * lightness
                                                     : luminance * (1.0 + lightness);
                    highp float q = l < 0.5 ? l * (1.0 + saturation) : l + saturation - l * saturation;
                    highp float p = 2.0 * l - q;
                    highp vec3 rgb = vec3(channel(p, q, hue + 1.0 / 3.0), channel(p, q, hue),
                                          channel(p, q, hue - 1.0 / 3.0));
                    gl_FragColor = vec4(rgb * pixel.a, pixel.a) * qt_Opacity;
                }"
        }
    }
}
