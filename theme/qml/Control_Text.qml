import QtQuick 2.15
import Core.Theme 1.0

// Text in the theme's rendering. Texts are shown as typed unless the caller opts in to markup for
// a fixed text of its own (textFormat), so names from a project never render as HTML.
Text {
    id: control

    textFormat: Text.PlainText
    renderType: _renderTypeFor(font.family, contentHeight, ThemeMan.nativeFonts)

    // nativeFonts lists families, each optionally followed by the smallest text height that the
    // native rasteriser should draw; below it the distance-field text looks better.
    function _renderTypeFor(family, height, nativeFonts) {
        if (!nativeFonts)
            return Text.QtRendering
        var at = nativeFonts.indexOf(family)
        if (at < 0)
            return Text.QtRendering
        var minimum = 5
        if (at + 1 < nativeFonts.length) {
            minimum = Number(nativeFonts[at + 1])
            if (isNaN(minimum))
                return Text.NativeRendering
        }
        return height > minimum ? Text.NativeRendering : Text.QtRendering
    }
}
