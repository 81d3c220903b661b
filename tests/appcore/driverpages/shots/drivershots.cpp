// Pictures of the driver and datapoint-type pages as a person sees them, in both
// themes and two window widths. Run by hand under xvfb-run; writes PNGs into
// the folder given.

#include "../../../support/shotrounds.h"
#include "../driverfixture.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <functional>

namespace {

using testsupport::callQml;
using testsupport::page;

void push(QObject* prefWindow, const char* name)
{
    callQml(prefWindow, "prefStackPush", { QString::fromLatin1(name), false });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/drivershots");

    QQmlEngine engine;
    QObject* prefWindow = installDriverPages(&engine, new DbMan(&engine), QStringLiteral(FAKE_APPCORE), QStringLiteral(DRIVER_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("driverFixture").value<DriverFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();

    QQuickWindow window;
    testsupport::showStandIn(window, prefWindow);

    struct Shot
    {
        const char* name;
        std::function<void()> open;
    };
    const QVariantList scanned { QVariantMap { { "id", 0 }, { "type", "USB" }, { "address", "1.1.250" } },
        QVariantMap { { "id", 1 }, { "type", "TUNNELING" }, { "address", "1.1.251" }, { "ip", "192.168.1.60" } } };
    const QList<Shot> shots {
        { "baos_driver_list",
            [&] {
                appcore->setProperty("knxBaosMode", true);
                appcore->setProperty("ideOnlyMode", true);
                push(prefWindow, "PrefStack_Config_Driver");
                QObject* list = page(prefWindow, "prefStackConfigDriverList");
                list->setProperty("driverTypeEnum", int(DriverStore::DRIVER_TYPE_BAOS));
                list->setProperty("preftitle", "Drivers");
                push(prefWindow, "PrefStack_Config_Driver_List");
            } },
        { "baos_driver_info",
            [&] {
                appcore->setProperty("knxBaosMode", true);
                QObject* info = page(prefWindow, "prefStackConfigDriverInfo");
                info->setProperty("driverTypeEnum", int(DriverStore::DRIVER_TYPE_BAOS));
                info->setProperty("_driverKey", "1");
                push(prefWindow, "PrefStack_Config_Driver_Info");
            } },
        { "knx_driver_info",
            [&] {
                QObject* info = page(prefWindow, "prefStackConfigDriverInfo");
                info->setProperty("driverTypeEnum", int(DriverStore::DRIVER_TYPE_KNX));
                info->setProperty("_driverKey", "1");
                push(prefWindow, "PrefStack_Config_Driver_Info");
            } },
        { "knx_driver_list",
            [&] {
                QObject* list = page(prefWindow, "prefStackConfigDriverList");
                list->setProperty("driverTypeEnum", int(DriverStore::DRIVER_TYPE_KNX));
                list->setProperty("preftitle", "Drivers");
                push(prefWindow, "PrefStack_Config_Driver_List");
            } },
        { "knx_driver_page", [&] { callQml(prefWindow, "adminWizardDriverKnx", { "1" }); } },
        { "knx_driver_page_tp",
            [&] {
                callQml(prefWindow, "adminWizardDriverKnx", { "2" });
                page(prefWindow, "prefStackConfigDriverKnx")->setProperty("_interface", 0);
            } },
        { "knx_scan_tp",
            [&] {
                callQml(prefWindow, "adminWizardDriverKnx", { "2" });
                page(prefWindow, "prefStackConfigDriverKnx")->setProperty("_interface", 0);
                QObject* scan = page(prefWindow, "prefStackConfigDriverScan");
                scan->setProperty("listMode", 1);
                scan->setProperty("preftitle", "Scan for TP interface");
                push(prefWindow, "PrefStack_Config_Driver_Scan");
                fixture->answerScan(scanned);
            } },
        { "dpt_picker",
            [&] {
                QObject* item = page(prefWindow, "prefStackConfigVisuItemDetail");
                item->setProperty("itemIdDriver", "drivers/driver_knx/bus/1");
                item->setProperty("itemType", "dtp_1");
                page(prefWindow, "prefStackConfigVisuItemDetailTypeSelection")->setProperty("preftitle", "Datapoint");
                push(prefWindow, "PrefStack_Config_Visu_Item_Detail");
                push(prefWindow, "PrefStack_Config_Visu_Item_Detail_Type_Selection");
            } },
        { "dpt5_subtypes",
            [&] {
                QObject* item = page(prefWindow, "prefStackConfigVisuItemDetail");
                item->setProperty("itemIdDriver", "drivers/driver_knx/bus/1");
                item->setProperty("itemType", "dtp_5");
                item->setProperty("itemTypeFormat", "001");
                push(prefWindow, "PrefStack_Config_Visu_Item_Detail");
                QObject* format = page(prefWindow, "prefStackConfigVisuItemDetailTypeformatSelection");
                format->setProperty("driver_type", int(DriverStore::DRIVER_TYPE_KNX));
                format->setProperty("dpt_model", "dtp_5");
                format->setProperty("item_type", "dtp_5");
                format->setProperty("item_type_format", "001");
                format->setProperty("preftitle", "Datapoint");
                push(prefWindow, "PrefStack_Config_Visu_Item_Detail_Typeformat_Selection");
            } },
    };

    QStringList stages;
    for (const Shot& shot : shots)
        stages << QLatin1String(shot.name);
    Theme* theme = testsupport::engineTheme(engine);
    testsupport::shotRounds(
        &window, theme, stages, folder,
        [&](const QString& name) {
            // A fresh project brings its own theme: the round's theme is put back after it.
            const int themeId = theme->themeId();
            callQml(prefWindow, "reset");
            callQml(appcore, "reset");
            fixture->reset();
            fixture->setTheme(themeId);
            shots.at(stages.indexOf(name)).open();
        },
        600);
    return 0;
}
