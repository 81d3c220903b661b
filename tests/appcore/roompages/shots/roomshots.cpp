// Pictures of the room and design pages as a person sees them, in both themes
// and two window widths. Run by hand under xvfb-run; writes PNGs into the
// folder given.

#include "../../../support/offlinedemo.h"
#include "../../../support/shotrounds.h"
#include "../roomfixture.h"

#include <QGuiApplication>
#include <QQuickWindow>

using testsupport::callQml;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/roomshots");

    checks::OfflineCore core;
    testsupport::startOfflineDemo(core);
    QQmlEngine engine;
    QObject* prefWindow = installRoomPages(&engine, core.db.get(), core.thread->netman,
        QStringLiteral(FAKE_APPCORE), QStringLiteral(ROOM_WINDOW));
    Theme* theme = testsupport::engineTheme(engine);

    QQuickWindow window;
    testsupport::showStandIn(window, prefWindow);

    const QStringList stages { "room_editor", "room_editor_picture", "room_editor_new", "room_main_functions", "design",
        "single_room_dialog" };
    testsupport::shotRounds(&window, theme, stages, folder, [&](const QString& stage) {
        callQml(prefWindow, "reset");
        QObject* design = prefWindow->property("prefStackConfigVisuDesign").value<QObject*>();
        if (auto* popup = design->property("singleroomActionPopup").value<QObject*>())
            QMetaObject::invokeMethod(popup, "close");
        if (stage == "room_editor") {
            callQml(prefWindow, "adminWizardAdvanced", { "5" });
        } else if (stage == "room_editor_picture") {
            callQml(prefWindow, "adminWizardAdvanced", { "1" });
        } else if (stage == "room_editor_new") {
            callQml(prefWindow, "adminWizardBaisc", { 0 });
        } else if (stage == "room_main_functions") {
            callQml(prefWindow, "adminWizardAdvanced", { "2" });
            callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Visu_Room_Detail_Main_Func", true });
        } else if (stage == "design") {
            callQml(prefWindow, "adminWizardVisuDesign");
        } else if (stage == "single_room_dialog") {
            callQml(prefWindow, "adminWizardVisuDesign");
            design->setProperty("_designSingleRoom", true);
            callQml(design, "aboutToSave");
        }
    }, 700);
    return 0;
}
