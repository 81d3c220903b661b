/*
 * Makes the theme and palette classes known to QML: the theme as a singleton built on demand, the
 * palette classes as ordinary types that QML instantiates itself.
 */
#include "themetypes.h"

#include "palette.h"
#include "theme.h"

#include <QQmlEngine>

namespace {

// The engine calls this when QML first uses the singleton and then owns the returned object, so
// nothing here deletes it.
QObject* createThemeSingleton(QQmlEngine*, QJSEngine*)
{
    auto* theme = new Theme();
    theme->setObjectName(QStringLiteral("themeMan"));
    return theme;
}

} // namespace

void registerThemeTypes()
{
    // Makes repeated calls harmless: only the first one registers.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qmlRegisterSingletonType<Theme>("Core.Theme", 1, 0, "ThemeMan", &createThemeSingleton);

    constexpr const char* palette = "Core.Palette";
    // The QML names differ from the C++ ones, for example CtrlBackground is CPBackground, so
    // renaming a class leaves QML files untouched.
    qmlRegisterType<Palette>(palette, 1, 0, "CorePalette");
    qmlRegisterType<Controls>(palette, 1, 0, "CPControls");
    qmlRegisterType<Categories>(palette, 1, 0, "CPCategories");
    qmlRegisterType<PalData>(palette, 1, 0, "CPData");
    qmlRegisterType<Gradient>(palette, 1, 0, "CPGradient");
    qmlRegisterType<Border>(palette, 1, 0, "CPBorder");
    qmlRegisterType<CtrlBackground>(palette, 1, 0, "CPBackground");
    qmlRegisterType<CtrlText>(palette, 1, 0, "CPText");
    qmlRegisterType<CtrlSwitch>(palette, 1, 0, "CPCtrlSwitch");
    qmlRegisterType<CtrlButton>(palette, 1, 0, "CPCtrlButton");
    qmlRegisterType<CtrlSlider>(palette, 1, 0, "CPCtrlSlider");
    qmlRegisterType<CtrlIcon>(palette, 1, 0, "CPCtrlIcon");
    qmlRegisterType<Preference>(palette, 1, 0, "CPPreference");
    qmlRegisterType<PrefTable>(palette, 1, 0, "CPPrefTable");
    qmlRegisterType<PrefTableCell>(palette, 1, 0, "CPPrefTableCell");
}
