import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// A label in the theme's rendering; shown as typed unless the caller opts in to markup.
Label {
    textFormat: Text.PlainText
    renderType: ThemeMan.nativeFonts && ThemeMan.nativeFonts.indexOf(font.family) >= 0
                ? Text.NativeRendering : Text.QtRendering
}
