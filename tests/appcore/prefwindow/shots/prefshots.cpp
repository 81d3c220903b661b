// Pictures of the preference window with its main settings page as a person sees them, in both
// themes and two window sizes, over the stand-ins of the page suites. Run by hand under xvfb-run;
// writes PNGs into the folder given.

#include "../../../support/shotrounds.h"

#include "../prefsetup.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace {

const char* const scene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Core.Theme 1.0
Window {
    id: window
    visible: true
    color: ThemeMan.colorMainBkg
    property Item pref: null

    // As the root window places it: beside the runtime view when there is room, else over it.
    function stage(name) {
        if (pref)
            pref.destroy()
        programStandIns.reset()
        programStandIns.realViews = true
        var app = appcore
        switch (name) {
        case "main_admin":
            dbman.astro = true
            prefFixtures.setUser(ThemeMan, "99", 0x8000 | 0x20 | 0x3)
            break
        case "main_nobody":
            app.ideConfigMode = false
            prefFixtures.setUser(ThemeMan, "0", 0)
            break
        case "main_panel":
            app.ideOnly = false
            app.isBrandDevice = true
            app.launcherLink = true
            app.cleanerLink = true
            app.writeBack = true
            prefFixtures.setUser(ThemeMan, "99", 0x8000 | 0x20 | 0x3)
            break
        }
        var component = Qt.createComponent("qrc:/main_pref.qml")
        var narrow = window.width < ThemeMan.portraitMinWidth + ThemeMan.prefWindowMinWidth
        pref = component.createObject(window, { "height": window.height,
                                                "width": narrow ? window.width : ThemeMan.prefWindowMinWidth })
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    registerPrefTypes();
    QQmlApplicationEngine engine;
    if (!installPrefStandIns(&engine))
        return 1;
    return testsupport::shotTool(engine, scene, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath(),
        { "main_admin", "main_nobody", "main_panel" }, 500);
}
