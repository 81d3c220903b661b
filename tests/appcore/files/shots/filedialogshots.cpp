// Pictures of the scene's file browser as a person sees it, in both themes and
// two window sizes, over the suite's folder tree and stand-ins. Run by hand
// under xvfb-run; writes PNGs into the folder given.

#include "../../../support/shotrounds.h"

#include "../filefixture.h"

#include <theme/theme.h>

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QVariant>

namespace {

const char* const scene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Core.Theme 1.0
import Core.AppCore 1.0
Window {
    id: window
    visible: true
    color: ThemeMan.colorPrefMainBkg
    property QtObject browser: null

    function stage(name) {
        if (browser)
            browser.destroy()
        appcore.reset()
        var component = Qt.createComponent("qrc:/Control_FileDialog.qml")
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return
        }
        var exportFolder = fileFixture.exportFolder
        switch (name) {
        case "open":
            browser = component.createObject(window.contentItem, { currentPath: exportFolder, filter: ["*.tvd"] })
            break
        case "save":
            browser = component.createObject(window.contentItem, { currentPath: exportFolder, suffix: "tvd",
                                                                   mode: AppCore.FILE_DIALOG_MODE_SAVE_FILE,
                                                                   title: "Export project" })
            break
        case "drives":
        case "subfolder":
            browser = component.createObject(window.contentItem, { enableDriveListing: true })
            break
        }
        browser.open()
        if (name === "save")
            browser.nameField.text = "Family house, Freiburg"
        if (name === "open")
            browser._rowClicked(2, "old.tvd", "old.tvd", false)
        if (name === "subfolder") {
            browser.maxRootPath = exportFolder
            browser.currentPath = exportFolder + "/archive"
        }
    }

    // Once the browser is shown: the delete button of a project, as a swipe to the left shows it.
    function finish(name) {
        if (name !== "open")
            return
        var row = browser.list.itemAtIndex(1)
        row._slideTo(-row._buttonsWidth)
    }
}
)";


} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    // The scene imports Core.Theme and Core.AppCore, so the types must be registered before
    // loadData() compiles it.
    registerFileDialogTypes();
    QQmlApplicationEngine engine;
    // Sets the context names the scene's functions look up, such as appcore and fileFixture; the
    // fixture belongs to the engine and goes with it.
    installFileDialogStandIns(&engine, QStringLiteral(FILEDIALOG_STANDINS));
    engine.loadData(scene);
    // A scene that fails to load leaves no root object; value(0) then gives null instead of
    // reading past the end, and the program ends with 1.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    // The same singleton the window's colour is bound to, so a theme set on it shows in the
    // pictures.
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));

    // These names must match the cases in the scene's stage(); an unknown one would leave no
    // browser to open.
    testsupport::shotRounds(window, theme, { "open", "save", "drives", "subfolder" }, out,
        [window](const QString& stage) {
            // Untyped QML function parameters are QVariant to the meta-object system, so the
            // string is wrapped; the function is found by name only at run time.
            QMetaObject::invokeMethod(window, "stage", Q_ARG(QVariant, stage));
            testsupport::settle(400);
            QMetaObject::invokeMethod(window, "finish", Q_ARG(QVariant, stage));
        });
    return 0;
}
