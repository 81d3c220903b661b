// Pictures of the client, cloud and scan pages as a person sees them, in both themes and two
// window sizes, over the same stand-ins as the page suites. Run by hand under xvfb-run; writes
// PNGs into the folder given.

#include "../../../support/shotrounds.h"

#include "../pagesetup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QVariant>

namespace {

const char* const scene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Core.Theme 1.0
import Core.Stores 1.0
Window {
    id: window
    visible: true
    color: ThemeMan.colorPrefMainBkg
    property Item page: null

    function open(file, properties) {
        if (page)
            page.destroy()
        var component = Qt.createComponent("qrc:/" + file + ".qml")
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return
        }
        properties.visible = false
        page = component.createObject(frame, properties)
        page.push()
        page.visible = true
    }

    function stage(name) {
        programStandIns.reset()
        var users = dbman.modelusers
        switch (name) {
        case "clientlist":
            dbman.installationmaster = "MASTER"
            pageFixtures.addClient(users, "1", "Panel", "MASTER", true)
            pageFixtures.addClient(users, "2", "Kitchen tablet", "S2", true)
            pageFixtures.addClient(users, "3", "anna's phone", "S3", false)
            pageFixtures.addClient(users, "4", "Office <b>PC</b>", "S4", true)
            open("PrefStack_Config_ClientMan", {})
            break
        case "clientcode":
            open("PrefStack_Config_ClientMan_Detail", {})
            page._user_name = "Garden tablet"
            appcore.processUiPairingCode("482913", 4, 3)
            break
        case "clientexisting":
            pageFixtures.addClient(users, "2", "Kitchen tablet", "S2", true)
            open("PrefStack_Config_ClientMan_Detail", { _user_key: "2" })
            break
        case "cloudoff":
            open("PrefStack_Config_Cloud_Login", {})
            break
        case "cloudconnecting":
            open("PrefStack_Config_Cloud_Login", {})
            page.mainListModel.get(0).emitActionSwitch(true)
            page.mainListModel.get(1).emitActionTextinputChanged("anna@example.org")
            page.mainListModel.get(2).emitActionTextinputChanged("secret")
            page._refreshEntries()
            page.aboutToSave()
            break
        case "cloudconnected":
            dbman.cloud_store.enabled = true
            dbman.cloud_store.token = "t"
            open("PrefStack_Config_Cloud_Login", {})
            dbman.cloud_store.status = CloudStore.CONNECTION_SUCCESSFUL
            break
        case "scan":
            open("PrefStack_Config_Devices_Pairing_Scan", {})
            appcore.processScanDevicesResult(scanModel.make([
                ["192.168.1.20", "panel-b", "SN200", "Kitchen"],
                ["192.168.1.10", "Panel-a", "SN100", ""],
                ["192.168.1.30", "panel-c", "", "<i>Hall</i>"]]), false)
            break
        }
    }

    QtObject {
        id: scanModel
        function make(rows) {
            var model = Qt.createQmlObject("import Core.Models 1.0; PrefModel {}", window)
            for (var i = 0; i < rows.length; ++i) {
                var entry = model.createObject()
                entry.entryTag = rows[i][0]
                entry.entryTitle = rows[i][1]
                entry.entrySubtitle = rows[i][2]
                entry.entryTarget = rows[i][3]
                model.append(entry)
            }
            return model
        }
    }

    Item {
        id: frame
        anchors.fill: parent
    }
}
)";


} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    registerPageTypes();
    QQmlApplicationEngine engine;
    if (!installStandIns(&engine))
        return 1;
    engine.loadData(scene);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    theme->setCurrentUserPermission(QStringLiteral("99"), 0x8000 | 0x20);

    const QStringList stages { "clientlist", "clientcode", "clientexisting", "cloudoff", "cloudconnecting",
        "cloudconnected", "scan" };
    testsupport::shotRounds(window, theme, stages, out, [window](const QString& stage) {
        QMetaObject::invokeMethod(window, "stage", Q_ARG(QVariant, stage));
        // The code's bar has run for a while, so the picture shows it part-way down.
        if (stage == QLatin1String("clientcode"))
            testsupport::settle(1100);
    });
    return 0;
}
