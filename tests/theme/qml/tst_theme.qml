import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Palette 1.0

TestCase {
    id: testCase
    name: "ThemeQml"

    // A tile as the views bind it: colours of the set and of the palette tree.
    Rectangle {
        id: tile
        color: ThemeMan.colorRenderingBkg
        border.color: ThemeMan.palette.control.ctrlButton.bkgNormal.border.color
        property string iconSource: ThemeMan.iconPathWithPrefix + ThemeMan.getIconNameForElement(elementFixtures.onoff(1))
    }

    CPGradient {
        id: ownGradient
        top: "#123456"
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_readsThemeValues() {
        compare(ThemeMan.objectName, "themeMan")
        compare(ThemeMan.themeId, ThemeMan.THEME_INDEX_LIGHT)
        compare(ThemeMan.pageColumns, 3)
        compare(ThemeMan.headerHeight, 150)
        compare(ThemeMan.cur_user, "0")
        compare(ThemeMan.supportedLangModel.count(), 4)
        compare(ThemeMan.palette.pref.table.cell.icon.size, Qt.size(32, 32))
        compare(tile.iconSource, "qrc:/design/icons/svg/0_ico_lightOn")
        compare(ownGradient.top, "#123456")
    }

    function test_bindingFollowsThemeSwitch() {
        verify(Qt.colorEqual(tile.color, "#ffffff"))
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_DARK)
        verify(Qt.colorEqual(tile.color, "#505050"))
        verify(Qt.colorEqual(tile.border.color, "#808080"))
        compare(ThemeMan.getLocalizedThemeName(ThemeMan.themeId), "Dark")
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        verify(Qt.colorEqual(tile.color, "#ffffff"))
    }

    function test_viewsMayOverrideWritableValues() {
        ThemeMan.pageColumns = 1
        compare(ThemeMan.headerHeight, 220)
        ThemeMan.pageColumns = 3
        compare(ThemeMan.headerHeight, 150)
    }

    // The logged-in user's permission is shown to QML, never raised by it.
    function test_qmlCannotRaiseItsPermission() {
        compare(ThemeMan.setCurrentUserPermission, undefined)
        var refused = false
        try {
            ThemeMan.cur_perm = 0x8000
        } catch (error) {
            refused = true
        }
        verify(refused)
        compare(ThemeMan.cur_perm, 1)
    }
}
