// The whole shell in this process, as the program starts it, on a paired
// panel: a private mosquitto with tavodesk-testcore serving the demo project
// as the core. The shell comes up in client mode with the core's rooms in the
// order of the core's page stack, and a temperature the core publishes for a
// room's only thermostat (asked for by a second client) reaches that room's
// tile. A slider moved on a tile goes to the core as a request, and the core's
// answer leaves the slider where the user put it.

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

// The tile of an element on the strip: the item whose bound element has that
// key and that holds a slider.
QQuickItem* tileOf(AppCore* app, const QString& elementKey)
{
    auto* window = qobject_cast<QQuickWindow*>(app->getRoot());
    if (!window)
        return nullptr;
    QList<QQuickItem*> items;
    collectItems(window->contentItem(), items);
    for (QQuickItem* item : qAsConst(items)) {
        QObject* element = item->property("element").value<QObject*>();
        if (element && element->property("id").toString() == elementKey
            && item->property("sliderControl").value<QObject*>())
            return item;
    }
    return nullptr;
}

} // namespace

class TestShellCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_broker.start(), qPrintable(m_broker.errorString()));
        QVERIFY(m_core.startOn(m_broker, { "--demo" }));

        // A panel paired with this broker, chosen as the default device.
        AppStartup::setIdentity();
        const QString conf = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/conf/";
        const QJsonObject device { { "name", "Panel" }, { "serial", "S1" }, { "flags", 1 }, { "index", "1" },
            { "type", 0 }, { "hostname", "" }, { "ipaddress", m_broker.host() } };
        QVERIFY(testsupport::writeJson(conf + "devices.json",
            { { "default_device", "1" }, { "devices", QJsonObject { { "1", device } } } }));
        QVERIFY(testsupport::writeJson(conf + "1/comunication.json",
            { { "global", brokerGlobal(m_broker) },
                { "connect", QJsonObject { { "username", "tavodesk" }, { "password", "test-only" } } } }));
        QVERIFY(testsupport::writeJson(conf + "user_pref.json", { { "last_ver", "1.0.22" } }));

        m_app = new AppCore;
        QVERIFY(m_app->startup()->startUp());
        QTRY_COMPARE_WITH_TIMEOUT(m_app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY), readyLimitMs);
        QCOMPARE(m_app->netManMode(), int(NetMan::NET_MAN_MODE_CLIENT));
        // Ready means the project is on screen: the loading screen has gone.
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->getRoot()->property("loadingScreenVisible").toBool(), WAIT_MS);
    }

    void cleanupTestCase()
    {
        if (!m_app)
            return;
        m_app->startup()->exitApp();
        m_app->startup()->shutDown();
    }

    void clientModeWithTheCoresProject()
    {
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
        QTRY_COMPARE_WITH_TIMEOUT(roomsOnTheStrip(m_app), pageStack, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY), readyLimitMs);
    }

    void temperatureFromAnotherClient()
    {
        // A second client asks the core for a new temperature; the core
        // publishes it to everyone.
        protoclient_t other("1.0.22",
            QJsonObject { { "global",
                              QJsonObject { { "host", m_broker.host() }, { "port", m_broker.port() },
                                  { "installation_id", INSTALLATION }, { "autoconnect", false } } },
                { "connect", QJsonObject { { "keepalive", 10 } } } },
            QStringLiteral("client@secondpanel"), false);
        QCOMPARE(other.connect(QString(), true), 0);
        QTRY_VERIFY_WITH_TIMEOUT(other.isReady(), WAIT_MS);
        other.publish(QJsonObject { { "topic", "request/DB/realtime/items/objects_list/" + livingRoomTemperatureItem },
            { "payload", QJsonObject { { "value", "27.3" } } } });
        QTRY_VERIFY_WITH_TIMEOUT(tileTemperature(m_app, livingRoom).contains("27.3"), WAIT_MS);
    }

    // Rows: the element, its room, the item the slider commands, the value
    // and the element's status property that the core's answer moves.
    void sliderThroughTheCore_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("dimmer brightness") << "10" << "1" << "2" << 60.0 << QByteArray("status_dimming");
        QTest::newRow("thermostat setpoint offset")
            << "14" << "1" << "13" << 1.5 << QByteArray("status_setpoint_offset");
    }

    void sliderThroughTheCore()
    {
        QFETCH(QString, element);
        QFETCH(QString, room);
        QFETCH(QString, item);
        QFETCH(double, value);
        QFETCH(QByteArray, status);

        m_app->gotoRoom(room);
        QQuickItem* tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tile = tileOf(m_app, element)) != nullptr, WAIT_MS);
        QObject* slider = tile->property("sliderControl").value<QObject*>();
        QVERIFY(slider);

        const QString topic = "request/DB/realtime/items/objects_list/" + item;
        auto requests = [&] {
            QStringList found;
            for (const QString& line : m_core.linesStartingWith("request"))
                if (line.contains(topic + ' ') && line.contains("answered"))
                    found << line;
            return found;
        };
        const int before = requests().size();

        // As a finger lifts off the slider: the knob stays, then the value leaves.
        QVERIFY(QMetaObject::invokeMethod(slider, "setStatusValue", Q_ARG(QVariant, value)));
        QVERIFY(QMetaObject::invokeMethod(slider, "valueAction", Q_ARG(double, value)));
        QTRY_COMPARE_WITH_TIMEOUT(requests().size(), before + 1, WAIT_MS);
        QVERIFY2(!requests().constLast().contains("refused"), qPrintable(requests().constLast()));

        // The core's status comes back to every client and reaches the
        // element; the slider stays where it was put.
        QObject* bound = tile->property("element").value<QObject*>();
        QTRY_COMPARE_WITH_TIMEOUT(bound->property(status.constData()).toDouble(), value, WAIT_MS);
        QTest::qWait(300);
        QCOMPARE(slider->property("_sliderLastValue").toDouble(), value);
    }

private:
    MosquittoBroker m_broker;
    CoreProcess m_core;
    AppCore* m_app = nullptr;
};

QTEST_MAIN(TestShellCore)
#include "tst_shell_core.moc"
