// Pictures of the device pages as a person sees them, in both themes and two window widths: the
// device list with every kind of tag, the device editor of a paired device (Pair and Unpair) and
// of a new one, and the connection choice. Run by hand under xvfb-run; writes PNGs into the
// folder given.

#include "../../../support/shotrounds.h"
#include "../devicesetup.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

void addDevices(DeviceFixture* fixture)
{
    using D = Device;
    fixture->addDevice("1",
        { { "name", "Hall panel" }, { "serial", "PV-0001" }, { "hostname", "hall.local" },
            { "ipaddress", "192.168.1.20" }, { "type", D::DEVICE_TYPE_PAVONIS }, { "paired", true } });
    fixture->addDevice("2",
        { { "name", "Cabin in the Black Forest" }, { "serial", "PV-0002" },
            { "flags", D::DEVICE_FLAG_OFFLINE_PROG | D::DEVICE_FLAG_PENDING_OFFLINE_CHANGES } });
    fixture->addDevice("3",
        { { "name", "Attic" }, { "serial", "PV-0003" }, { "ipaddress", "192.168.1.30" },
            { "type", D::DEVICE_TYPE_PAVONIS } });
    fixture->addDevice("4",
        { { "name", "Holiday flat" }, { "serial", "PV-0004" }, { "hostname", "flat.example" }, { "flags", 0 },
            { "type", D::DEVICE_TYPE_PAVONIS }, { "paired", true } });
    fixture->setDefault("1");
    fixture->setCurrent("1");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir home;
    useTemporaryDeviceHome(home);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/deviceshots");

    QQmlEngine engine;
    QObject* prefWindow = installDevicePages(&engine, home.path() + QStringLiteral("/data"),
        QStringLiteral(FAKE_APPCORE), QStringLiteral(DEVICE_WINDOW));
    auto* fixture = engine.rootContext()->contextProperty("deviceFixture").value<DeviceFixture*>();
    QObject* appcore = engine.rootContext()->contextProperty("appcore").value<QObject*>();
    Theme* theme = testsupport::engineTheme(engine);

    QQuickWindow window;
    window.resize(1280, 800);
    testsupport::showStandIn(window, prefWindow);

    const QStringList stages { "device_list", "device_list_long", "device_editor", "device_editor_new",
        "connection_mode" };
    testsupport::shotRounds(&window, theme, stages, folder, [&](const QString& stage) {
        testsupport::callQml(prefWindow, "reset");
        testsupport::callQml(appcore, "reset");
        fixture->reset();
        addDevices(fixture);
        if (stage == QLatin1String("device_list_long")) {
            for (int key = 10; key < 22; ++key)
                fixture->addDevice(QString::number(key),
                    { { "name", QStringLiteral("Flat %1").arg(key) },
                        { "serial", QStringLiteral("PV-10%1").arg(key) } });
        }
        testsupport::callQml(
            prefWindow, "prefStackPush", { QStringLiteral("PrefStack_Config_Devices"), true });
        if (stage == QLatin1String("device_editor") || stage == QLatin1String("connection_mode"))
            testsupport::callQml(prefWindow, "adminWizardDevice", { QStringLiteral("1") });
        if (stage == QLatin1String("device_editor_new"))
            testsupport::callQml(prefWindow, "adminWizardDevice", { QStringLiteral("5") });
        if (stage == QLatin1String("connection_mode"))
            testsupport::callQml(prefWindow, "prefStackPush",
                { QStringLiteral("PrefStack_Config_Device_Detail_Con_Sel"), true });
    });
    return 0;
}
