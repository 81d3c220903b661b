// The whole shell in this process, as the program starts it, on a paired
// panel: a private mosquitto with tavodesk-testcore serving the demo project
// as the core. The shell comes up in client mode with the core's rooms in the
// order of the core's page stack, and a temperature the core publishes for a
// room's only thermostat (asked for by a second client) reaches that room's
// tile.

#include "../../net/coreprocess.h"

#include <appcore/appcore.h>
#include <appcore/startup.h>
#include <libmosquittoproto/protoclient.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtTest>

#include <support/jsonfiles.h>

using namespace netmantest;
using comunication::protoclient_t;
using testsupport::MosquittoBroker;

namespace {

constexpr int readyLimitMs = 60000;
const QString livingRoom = QStringLiteral("1");
// The living room's only thermostat reports its temperature through item 11.
const QString livingRoomTemperatureItem = QStringLiteral("11");

QStringList roomsOnTheStrip(AppCore* app)
{
    QStringList rooms;
    const QList<QObject*> pages = app->swipepages();
    for (int i = AppCore::PAGE_OFFSET_ROOMS; i < pages.size(); ++i)
        rooms << (pages.at(i) ? pages.at(i)->property("room_id").toString() : QString());
    return rooms;
}

// Every item below `item` in the visual tree: tiles are made by the page
// strip and placed into their pages, so they are not QObject children of the
// window.
void collectItems(QQuickItem* item, QList<QQuickItem*>& items)
{
    items << item;
    for (QQuickItem* child : item->childItems())
        collectItems(child, items);
}

// The temperature text of the room's tile on the home page.
QString tileTemperature(AppCore* app, const QString& roomKey)
{
    auto* window = qobject_cast<QQuickWindow*>(app->getRoot());
    if (!window)
        return QString();
    QList<QQuickItem*> items;
    collectItems(window->contentItem(), items);
    for (QQuickItem* text : qAsConst(items)) {
        if (text->objectName() != QLatin1String("roomTemperature") || !text->isVisible())
            continue;
        for (QQuickItem* up = text; up; up = up->parentItem()) {
            QObject* element = up->property("element").value<QObject*>();
            if (element && element->property("id").toString() == roomKey)
                return text->property("text").toString();
        }
    }
    return QString();
}

} // namespace

class TestShellCore : public QObject
{
    Q_OBJECT

private slots:
    void clientModeWithTheCoresProject()
    {
        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        CoreProcess core;
        QVERIFY(core.startOn(broker, { "--demo" }));

        // A panel paired with this broker, chosen as the default device.
        AppStartup::setIdentity();
        const QString conf = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/conf/";
        const QJsonObject device { { "name", "Panel" }, { "serial", "S1" }, { "flags", 1 }, { "index", "1" },
            { "type", 0 }, { "hostname", "" }, { "ipaddress", broker.host() } };
        QVERIFY(testsupport::writeJson(conf + "devices.json",
            { { "default_device", "1" }, { "devices", QJsonObject { { "1", device } } } }));
        QVERIFY(testsupport::writeJson(conf + "1/comunication.json",
            { { "global", brokerGlobal(broker) },
                { "connect", QJsonObject { { "username", "tavodesk" }, { "password", "test-only" } } } }));
        QVERIFY(testsupport::writeJson(conf + "user_pref.json", { { "last_ver", "1.0.22" } }));

        auto* app = new AppCore;
        QVERIFY(app->startup()->startUp());
        QTRY_COMPARE_WITH_TIMEOUT(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY), readyLimitMs);
        QCOMPARE(app->netManMode(), int(NetMan::NET_MAN_MODE_CLIENT));
        // Ready means the project is on screen: the loading screen has gone.
        QTRY_VERIFY_WITH_TIMEOUT(!app->getRoot()->property("loadingScreenVisible").toBool(), WAIT_MS);

        const QStringList pageStack = readJson(DEMO_PERSISTENT)
                                          .value("elements")
                                          .toObject()
                                          .value("page_stack")
                                          .toObject()
                                          .value("0")
                                          .toVariant()
                                          .toStringList();
        QVERIFY(!pageStack.isEmpty());
        // The local copy may show first; the core's project replaces it.
        QTRY_COMPARE_WITH_TIMEOUT(roomsOnTheStrip(app), pageStack, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY), readyLimitMs);

        // A second client asks the core for a new temperature; the core
        // publishes it to everyone.
        protoclient_t other("1.0.22",
            QJsonObject { { "global",
                              QJsonObject { { "host", broker.host() }, { "port", broker.port() },
                                  { "installation_id", INSTALLATION }, { "autoconnect", false } } },
                { "connect", QJsonObject { { "keepalive", 10 } } } },
            QStringLiteral("client@secondpanel"), false);
        QCOMPARE(other.connect(QString(), true), 0);
        QTRY_VERIFY_WITH_TIMEOUT(other.isReady(), WAIT_MS);
        other.publish(QJsonObject { { "topic", "request/DB/realtime/items/objects_list/" + livingRoomTemperatureItem },
            { "payload", QJsonObject { { "value", "27.3" } } } });
        QTRY_VERIFY_WITH_TIMEOUT(tileTemperature(app, livingRoom).contains("27.3"), WAIT_MS);

        app->startup()->exitApp();
        app->startup()->shutDown();
    }
};

QTEST_MAIN(TestShellCore)
#include "tst_shell_core.moc"
