// Pictures of the driver and datapoint-type pages as a person sees them, in both
// themes and two window widths. Run by hand under xvfb-run; writes PNGs into
// the folder given.

#include "../../../support/settle.h"
#include "../driverfixture.h"

#include <QGuiApplication>
#include <QDir>
#include <QImage>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace {

using testsupport::settle;

// Calls a QML function with the arguments given; QML functions take and give QVariant.
QVariant call(QObject* object, const char* method, const QVariantList& args = {})
{
    QVariant result;
    QGenericArgument a[2];
    for (int i = 0; i < args.size() && i < 2; ++i)
        a[i] = Q_ARG(QVariant, args.at(i));
    QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1]);
    return result;
}

void push(QObject* prefWindow, const char* name)
{
    call(prefWindow, "prefStackPush", { QString::fromLatin1(name), false });
}

QObject* page(QObject* prefWindow, const char* id)
{
    return prefWindow->property(id).value<QObject*>();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/drivershots");
    QDir().mkpath(folder);

    QQmlEngine engine;
    QObject* prefWindow = installDriverPages(&engine, new DbMan(&engine), QStringLiteral(FAKE_APPCORE), QStringLiteral(DRIVER_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("driverFixture").value<DriverFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();

    QQuickWindow window;
    auto* root = qobject_cast<QQuickItem*>(prefWindow);
    root->setParentItem(window.contentItem());
    window.show();

    const QList<QSize> sizes { QSize(1280, 800), QSize(480, 800) };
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
        { "knx_driver_page", [&] { call(prefWindow, "adminWizardDriverKnx", { "1" }); } },
        { "knx_driver_page_tp",
            [&] {
                call(prefWindow, "adminWizardDriverKnx", { "2" });
                page(prefWindow, "prefStackConfigDriverKnx")->setProperty("_interface", 0);
            } },
        { "knx_scan_tp",
            [&] {
                call(prefWindow, "adminWizardDriverKnx", { "2" });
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

    for (int theme = 0; theme < 2; ++theme) {
        for (const QSize& size : sizes) {
            for (const Shot& shot : shots) {
                call(prefWindow, "reset");
                call(appcore, "reset");
                fixture->reset();
                fixture->setTheme(theme);
                window.resize(size);
                root->setSize(size);
                shot.open();
                settle(600);
                const QString file = QStringLiteral("%1/%2_t%3_%4.png")
                                         .arg(folder, QLatin1String(shot.name))
                                         .arg(theme)
                                         .arg(size.width());
                window.grabWindow().save(file);
            }
        }
    }
    return 0;
}
