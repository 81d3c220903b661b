// Pictures of the item pages as a person sees them, in both themes and two
// window widths. Run by hand under xvfb-run; writes PNGs into the folder given.

#include "../../../support/shotrounds.h"
#include "../itemfixture.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include <functional>

using testsupport::callQml;
using testsupport::page;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/itemshots");

    QQmlEngine engine;
    QObject* prefWindow = installItemPages(
        &engine, new DbMan(&engine), QStringLiteral(FAKE_APPCORE), QStringLiteral(ITEM_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("driverFixture").value<DriverFixture*>();
    auto* items = engine.rootContext()->contextProperty("itemFixture").value<ItemFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();
    prefWindow->setProperty("showDialogs", true);

    QQuickWindow window;
    testsupport::showStandIn(window, prefWindow);

    struct Shot
    {
        const char* name;
        std::function<void()> open;
    };
    const QList<Shot> shots {
        { "item_list_pick",
            [&] {
                QObject* design = page(prefWindow, "prefStackConfigVisuDesign");
                design->setProperty("_designEnableTempOutdoor", true);
                design->setProperty("_designItemKeyTempOutdoor", "36");
                QObject* guiFunc = page(prefWindow, "prefStackConfigVisuDesignGuiFunc");
                guiFunc->setProperty("functype", 1);
                callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Visu_Design_Gui_Func", true });
                callQml(guiFunc, "openItemPick");
            } },
        { "item_list_edit",
            [&] {
                QObject* list = page(prefWindow, "prefStackConfigVisuItems");
                list->setProperty("preftitle", "Datapoints");
                list->setProperty("headerTitle", "Datapoints");
                callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Visu_Items", true });
            } },
        { "item_detail_hint",
            [&] {
                callQml(prefWindow, "adminWizardItem", { "1" });
                QObject* detail = page(prefWindow, "prefStackConfigVisuItemDetail");
                detail->setProperty("itemCommand", "32/0/0");
                callQml(detail, "aboutToSave");
            } },
        { "item_detail_new",
            [&] {
                QObject* detail = page(prefWindow, "prefStackConfigVisuItemDetail");
                detail->setProperty("itemIdDriver", "drivers/driver_knx/bus/1");
                callQml(prefWindow, "adminWizardItem", { "100" });
            } },
        { "gui_func_outdoor",
            [&] {
                QObject* design = page(prefWindow, "prefStackConfigVisuDesign");
                design->setProperty("_designEnableTempOutdoor", true);
                design->setProperty("_designItemKeyTempOutdoor", "69");
                page(prefWindow, "prefStackConfigVisuDesignGuiFunc")->setProperty("functype", 1);
                callQml(prefWindow, "prefStackPush", { "PrefStack_Config_Visu_Design_Gui_Func", true });
            } },
        { "item_pressim",
            [&] {
                items->setItemFlags("1", 3);
                QObject* presSim = page(prefWindow, "prefStackConfigVisuItemDetailPresSim");
                presSim->setProperty("item_key", "1");
                presSim->setProperty("preftitle", "Ceiling light");
                presSim->setProperty("headerTitleOverride", "Presence simulation-On/Off");
                callQml(prefWindow, "adminWizardItemPresSim");
            } },
    };

    QStringList stages;
    for (const Shot& shot : shots)
        stages << QLatin1String(shot.name);
    testsupport::shotRounds(
        &window, testsupport::engineTheme(engine), stages, folder,
        [&](const QString& name) {
            callQml(prefWindow, "reset");
            callQml(appcore, "reset");
            fixture->reset();
            for (const Shot& shot : shots) {
                if (name == QLatin1String(shot.name))
                    shot.open();
            }
        },
        600);
    return 0;
}
