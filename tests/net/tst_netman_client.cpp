// NetMan in client mode against tavodesk-testcore on a private mosquitto,
// on its own thread as the program runs it, driven by a stand-in of the
// project database manager: the connection's statuses, the core's databases,
// an edit and a live value through the core and back, the core lost and
// back, pause and resume, and the goodbye at shutdown.

#include "coreprocess.h"
#include "dbmandouble.h"

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <storecore/storehost.h>

#include <QtTest>

using namespace netmantest;
using testsupport::MosquittoBroker;

namespace {

// What NetMan sent to the GUI thread, received there.
class GuiSide : public QObject
{
public:
    explicit GuiSide(NetMan* netman)
    {
        connect(netman, &NetMan::reloadDb, this, [this](const QJsonObject& json) { reloads.append(json); });
        connect(netman, &NetMan::datapointEvent, this,
            [this](const QString& key, const QString& value) { values.append(key + '=' + value); });
        connect(netman, &NetMan::onPublish, this,
            [this](const QJsonObject& packet) { published.append(packet); });
        connect(netman, qOverload<const QString&, bool>(&NetMan::eventconnect), this, [this] { ++connects; });
    }

    QList<QJsonObject> reloads;
    QStringList values;
    QList<QJsonObject> published;
    int connects = 0;
};

bool elementNamed(const DbManDouble& dbman, const QString& key, const QString& name)
{
    for (const DbManDouble::Event& event : dbman.eventsOf("onProcessElementChanged")) {
        if (event.arguments.value(0).toString() == key
            && event.arguments.value(1).toJsonObject().value("name").toString() == name)
            return true;
    }
    return false;
}

} // namespace

class TestNetManClient : public QObject
{
    Q_OBJECT

private:
    struct Session
    {
        MosquittoBroker broker;
        CoreProcess core;
        ConfigRoot root;
        std::unique_ptr<NetManThread> thread;
        std::unique_ptr<DbManDouble> dbman;
        std::unique_ptr<StatusTrail> statuses;
        std::unique_ptr<GuiSide> gui;
    };

    // A running core, and NetMan connected to it with the project on screen.
    static bool connectToCore(Session& session)
    {
        if (!session.broker.start() || !session.core.startOn(session.broker, { "--demo" })
            || !session.root.writeBrokerConfig("1", brokerGlobal(session.broker)))
            return false;
        session.thread = std::make_unique<NetManThread>();
        session.dbman = std::make_unique<DbManDouble>();
        session.statuses = std::make_unique<StatusTrail>(session.thread->netman);
        session.gui = std::make_unique<GuiSide>(session.thread->netman);
        if (!session.dbman->connectNetMan(session.thread->netman).isEmpty())
            return false;
        session.thread->initialize(
            NetMan::NET_MAN_MODE_CLIENT, false, "1", session.root.path(), false, session.broker.host(), true);
        return QTest::qWaitFor(
            [&] {
                return session.statuses->connectStatuses().contains("6") && !session.gui->reloads.isEmpty();
            },
            WAIT_MS);
    }

private slots:
    void aSessionWithTheCore()
    {
        Session session;
        QVERIFY(connectToCore(session));
        QCOMPARE(session.statuses->connectStatuses(), (QStringList { "1", "0", "4", "5", "6" }));
        // Wired before the first initialize there was no database to look in.
        QVERIFY(!session.dbman->consistency);
        QCOMPARE(session.dbman->connectNetMan(session.thread->netman), QStringList());
        QVERIFY(session.dbman->consistency);
        QCOMPARE(session.dbman->consistency->thread(), session.thread->netman->thread());
        const QJsonObject project = session.gui->reloads.last();
        QCOMPARE(project.value("elements").toObject().value("objects_list").toObject().keys(),
            readJson(DEMO_PERSISTENT).value("elements").toObject().value("objects_list").toObject().keys());
        QTRY_COMPARE_WITH_TIMEOUT(readJson(session.root.realtimeFile("1"))
                                      .value("items")
                                      .toObject()
                                      .value("objects_list")
                                      .toObject()
                                      .value("10")
                                      .toObject()
                                      .value("value")
                                      .toString(),
            QStringLiteral("50"), WAIT_MS);

        // An edit goes to the core and comes back as the core holds it.
        QJsonObject element
            = project.value("elements").toObject().value("objects_list").toObject().value("12").toObject();
        element.insert("name", "Edited through the core");
        emit session.dbman->dbRequestSetElement("12", element);
        QTRY_VERIFY_WITH_TIMEOUT(elementNamed(*session.dbman, "12", "Edited through the core"), WAIT_MS);

        // A tile wired as the element model wires it: its command comes back as its live value.
        QObject* peer = stores::StoreHost::liveValuePeer();
        QCOMPARE(peer, session.thread->netman);
        database::persistent::objects::psoe_onoff tile;
        const auto queuedOnce = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        QVERIFY(connect(&tile, SIGNAL(datapointCmd(QString, QString)), peer,
            SLOT(datapointCmd(QString, QString)), queuedOnce));
        QVERIFY(connect(peer, SIGNAL(datapointEvent(QString, QString)), &tile,
            SLOT(datapointEvent(QString, QString)), queuedOnce));
        const QString current = session.gui->values.contains("1=0") ? "1" : "0";
        emit tile.datapointCmd("1", current);
        QTRY_VERIFY_WITH_TIMEOUT(session.gui->values.contains("1=" + current), WAIT_MS);

        // The core is lost: its will takes it offline and the project's requests wait.
        session.core.process.kill();
        QVERIFY(session.core.process.waitForFinished(WAIT_MS));
        QTRY_COMPARE_WITH_TIMEOUT(session.statuses->connectStatuses().last(), QStringLiteral("5"), WAIT_MS);
        session.gui->published.clear();
        emit session.dbman->dbRequestSetElement("12", element);
        emit session.dbman->dbRequestSetScheduler("3", QJsonObject());
        QTRY_COMPARE_WITH_TIMEOUT(session.gui->published.size(), 1, WAIT_MS);
        QTest::qWait(200);
        QCOMPARE(session.gui->published.size(), 1);
        QCOMPARE(session.gui->published.first().value("topic").toString(),
            QStringLiteral("request/DB/persistent/schedulers/objects_list/3"));

        // A new core: online again, and its project replaces the one held.
        const int reloads = session.gui->reloads.size();
        CoreProcess restarted;
        QVERIFY(restarted.startOn(session.broker, { "--demo" }));
        QTRY_COMPARE_WITH_TIMEOUT(session.statuses->connectStatuses().last(), QStringLiteral("6"), WAIT_MS);
        const QString demoName = readJson(DEMO_PERSISTENT)
                                     .value("elements")
                                     .toObject()
                                     .value("objects_list")
                                     .toObject()
                                     .value("12")
                                     .toObject()
                                     .value("name")
                                     .toString();
        QTRY_VERIFY_WITH_TIMEOUT(session.gui->reloads.size() > reloads
                && session.gui->reloads.last()
                        .value("elements")
                        .toObject()
                        .value("objects_list")
                        .toObject()
                        .value("12")
                        .toObject()
                        .value("name")
                        .toString()
                    == demoName,
            WAIT_MS);
    }

    // A resume while the pause's goodbye is still under way waits for it and
    // then connects once.
    void pauseAndResume()
    {
        Session session;
        QVERIFY(connectToCore(session));
        const int connects = session.gui->connects;
        session.thread->invoke("onPauseConnection");
        session.thread->invoke("onResumeConnection");
        QTRY_COMPARE_WITH_TIMEOUT(session.gui->connects, connects + 1, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(session.statuses->connectStatuses().last(), QStringLiteral("6"), WAIT_MS);
        const QStringList statuses = session.statuses->connectStatuses().mid(5);
        QCOMPARE(statuses.first(), QStringLiteral("1"));
        QVERIFY(statuses.indexOf("4") > 0);
        QTest::qWait(200);
        QCOMPARE(session.gui->connects, connects + 1);
    }

    // Teardown publishes the offline presentation, leaves the broker cleanly
    // and ends the client's thread, all before uninitialize returns.
    void shutdownSaysGoodbyeFirst()
    {
        Session session;
        QVERIFY(connectToCore(session));
        auto goodbyes = session.broker.subscribe("forward-bridge/local/+/+/+/connection/presentation");
        QVERIFY(goodbyes);
        QVERIFY(session.thread->netman->clientThread()->isRunning());
        session.thread->invokeBlocking("uninitialize");
        QVERIFY(!session.thread->netman->clientThread()->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(session.statuses->trail.mid(session.statuses->trail.size() - 3),
            (QStringList { "c0", "n1", "n-1" }), WAIT_MS);
        // The broker writes its log in its own time.
        QTRY_VERIFY_WITH_TIMEOUT(session.broker.log().contains("Received DISCONNECT from"), WAIT_MS);

        QVERIFY(goodbyes->waitForMessages(1, WAIT_MS));
        bool offline = false;
        for (const auto& message : goodbyes->messages()) {
            const QJsonObject presentation
                = QJsonDocument::fromJson(message.payload).object().value("d").toObject();
            offline = offline
                || (presentation.value("type") != "server" && presentation.value("connected") == false);
        }
        QVERIFY(offline);
    }
};

QTEST_GUILESS_MAIN(TestNetManClient)
#include "tst_netman_client.moc"
