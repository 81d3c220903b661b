// NetMan without a core, on its own thread and driven by a stand-in of the
// project database manager: the demo, and offline programming whose changes
// are later downloaded to a core.

#include "coreprocess.h"
#include "dbmandouble.h"

#include <libmosquittoproto/protoclient.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace netmantest;
using testsupport::MosquittoBroker;

namespace {

// Records what NetMan tells the GUI. Since `this` is the context of each connection, the lambdas
// run in the thread that created this object, even when the signal comes from NetMan's thread. So
// the counters need no lock, but they only change while the test's event loop runs, as it does
// inside the QTRY macros.
class ShellSide : public QObject
{
public:
    explicit ShellSide(NetMan* netman)
    {
        connect(netman, &NetMan::reloadDb, this, [this](const QJsonObject& json) { reloads.append(json); });
        connect(netman, &NetMan::processOfflineProgFlagChanged, this, [this] { ++flags; });
        connect(netman, &NetMan::processOfflineProgPrompt, this, [this] { ++prompts; });
        connect(netman, &NetMan::processOfflineProgDownloadSuccess, this, [this] { ++downloads; });
    }

    QList<QJsonObject> reloads;
    int flags = 0;
    int prompts = 0;
    int downloads = 0;
};

// A missing level gives an empty object rather than an error, so polling a file that does not hold
// the element yet simply compares unequal and tries again.
QJsonObject elementOf(const QJsonObject& project, const QString& key)
{
    return project.value("elements").toObject().value("objects_list").toObject().value(key).toObject();
}

} // namespace

class TestNetManOffline : public QObject
{
    Q_OBJECT

private slots:
    void theDemo()
    {
        ConfigRoot root;
        NetManTimings timings = fastTimings();
        // Has to be set before the thread is built, because the timings are handed over in its
        // constructor.
        timings.demoScenaryRunMs = 2000;
        NetManThread thread(timings);
        DbManDouble dbman;
        StatusTrail statuses(thread.netman);
        ShellSide shell(thread.netman);
        thread.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", root.path());
        // The whole trail is compared, so an extra or reordered status fails too. The database
        // manager is connected only once the last status is in.
        QTRY_COMPARE_WITH_TIMEOUT(statuses.trail, (QStringList { "n0", "c7", "n2" }), WAIT_MS);
        QCOMPARE(dbman.connectNetMan(thread.netman), QStringList());

        thread.invoke("onStatusGuiChanged", Q_ARG(int, NetMan::APP_GUI_STATUS_WAIT_FOR_DATA));
        QTRY_COMPARE_WITH_TIMEOUT(shell.reloads.size(), 1, WAIT_MS);
        QCOMPARE(shell.reloads.first().value("general").toObject().value("description").toString(),
            QStringLiteral("Family house"));

        QElapsedTimer clock;
        // Started before the request, so the measured time cannot be shorter than the scene's run.
        // The limit of 1900 leaves 100 ms, 5 percent of the 2000 set above, for a timer that fires
        // a little early.
        clock.start();
        emit dbman.dbRequestScenaryTrigger("2", true);
        QTRY_COMPARE_WITH_TIMEOUT(dbman.count("onProcessRtScenaryStatusChanged"), 2, WAIT_MS);
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(
            dbman.eventsOf("onProcessRtScenaryStatusChanged").at(0).arguments, (QVariantList { "2", true }));
        QCOMPARE(
            dbman.eventsOf("onProcessRtScenaryStatusChanged").at(1).arguments, (QVariantList { "2", false }));

        // The first four requests are expected to bring no answer. The astronomical one comes last
        // as a marker: queued calls between two threads keep their order, so once its answer is
        // here the earlier requests have been handled, and the loop below can check that nothing
        // came of them.
        emit dbman.dbRequestSetEnableCloud(true);
        emit dbman.dbRequestSetRtUserEnabled("1", false);
        emit dbman.dbRequestSetInstallationDescription("A flat");
        emit dbman.dbRequestGetInstallationId();
        emit dbman.dbRequestGetRtAstronomical();
        QTRY_COMPARE_WITH_TIMEOUT(dbman.count("onProcessRtAstronomicalChanged"), 1, WAIT_MS);
        QVERIFY(!dbman.eventsOf("onProcessRtAstronomicalChanged")
                     .first()
                     .arguments.first()
                     .toJsonObject()
                     .value("sunrice")
                     .toString()
                     .isEmpty());
        for (const DbManDouble::Event& event : dbman.events)
            QVERIFY2(!event.slot.startsWith("onProcessRtInstallation")
                    && !event.slot.startsWith("onProcessRtUser"),
                qPrintable(event.slot));

        // Read from this thread: each is carried into NetMan's thread and back.
        QCOMPARE(thread.netman->getRtInstallationCloud(), qMakePair(false, QString()));
        QCOMPARE(thread.netman->getRtSmartbuttonState(), qMakePair(QStringLiteral("stop"), QString()));
        QCOMPARE(
            thread.netman->getRtNotifications().second.keys(), (QStringList { "1714559400", "1714579200" }));
        // The same by name, as the database manager (which does not link NetMan) calls them.
        QPair<bool, QString> cloud(true, "unset");
        QPair<QString, QString> smartbutton;
        QPair<QJsonObject, QJsonObject> notifications;
        QVERIFY(callByName(thread.netman, "getRtInstallationCloud", cloud));
        QVERIFY(callByName(thread.netman, "getRtSmartbuttonState", smartbutton));
        QVERIFY(callByName(thread.netman, "getRtNotifications", notifications));
        // cloud started as true and "unset", so this pair can only come from the call itself, not
        // from a return value left unwritten.
        QCOMPARE(cloud, qMakePair(false, QString()));
        QCOMPARE(smartbutton.first, QStringLiteral("stop"));
        QCOMPARE(notifications, thread.netman->getRtNotifications());

        // Blocking, because the directory and the getters are examined right after it. The demo
        // must leave no entry in the directory, and the getters must still answer once NetMan is
        // uninitialized: a null pointer and the default pair.
        thread.invokeBlocking("uninitialize");
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(thread.netman->getPersistentConsistency(), nullptr);
        QCOMPARE(thread.netman->getRtInstallationCloud(), qMakePair(false, QString()));
    }

    // Edits made offline are answered at once and saved; connecting to a core
    // later asks what to do with them, and a download makes them the core's.
    void offlineChangesDownloadedToACore()
    {
        ConfigRoot root;
        // The project must be on disk before NetMan starts, and the test itself reads element 12
        // from that same file.
        QVERIFY(root.installDemo("1"));
        NetManThread thread;
        DbManDouble dbman;
        QCOMPARE(dbman.connectNetMan(thread.netman), QStringList());
        ShellSide shell(thread.netman);
        thread.invoke("onStatusGuiChanged", Q_ARG(int, NetMan::APP_GUI_STATUS_READY));
        thread.initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", root.path());

        // The edit starts from the complete stored element and changes one value, so it still
        // carries everything NetMan needs to read it as an element.
        QJsonObject element = elementOf(readJson(root.persistentFile("1")), "12");
        element.insert("name", "Renamed offline");
        emit dbman.dbRequestSetElement("12", element);
        QTRY_COMPARE_WITH_TIMEOUT(dbman.count("onProcessElementChanged"), 1, WAIT_MS);
        QCOMPARE(
            dbman.eventsOf("onProcessElementChanged").first().arguments.at(1).toJsonObject().value("name"),
            QJsonValue("Renamed offline"));
        // The answer above does not prove that the edit was saved, so the file is polled
        // separately.
        QTRY_COMPARE_WITH_TIMEOUT(elementOf(readJson(root.persistentFile("1")), "12").value("name"),
            QJsonValue("Renamed offline"), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(shell.flags, 1, WAIT_MS);
        element.insert("description", "second edit");
        emit dbman.dbRequestSetElement("12", element);
        QTRY_COMPARE_WITH_TIMEOUT(elementOf(readJson(root.persistentFile("1")), "12").value("description"),
            QJsonValue("second edit"), WAIT_MS);
        // The flag is signalled for the first edit only. Waiting for the second edit to reach the
        // file first gives a wrong second signal the chance to show up.
        QCOMPARE(shell.flags, 1);
        // Must be finished before the same NetMan is initialized again as a client; the edits
        // reach that second session through the project's files.
        thread.invokeBlocking("uninitialize");

        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        CoreProcess core;
        QVERIFY(core.startOn(broker, { "--demo" }));
        // Written once the broker runs, since it describes that broker, and before initialize,
        // which gets the same project "1" and the same root as the offline session.
        QVERIFY(root.writeBrokerConfig("1", brokerGlobal(broker)));
        thread.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), true, broker.host(), true);
        // One prompt or more will do, but no download may have happened by then: the edits stay
        // local until onRequestDownloadOfflineProg asks for them to be sent.
        QTRY_VERIFY_WITH_TIMEOUT(shell.prompts >= 1, WAIT_MS);
        QCOMPARE(shell.downloads, 0);
        thread.invoke("onRequestDownloadOfflineProg");
        QTRY_COMPARE_WITH_TIMEOUT(shell.downloads, 1, WAIT_MS);

        // Another client of the core now gets the project with the edit.
        comunication::protoclient_t other("1.0.22",
            QJsonObject {
                { "global", brokerGlobal(broker) }, { "connect", QJsonObject { { "keepalive", 10 } } } },
            "client@other", false);
        // The spy is in place before connecting, so a project that arrives straight after the
        // connection is not missed.
        QSignalSpy projects(&other, &comunication::protoclient_t::onDatabasePersistentStatus);
        QCOMPARE(other.connect(QString(), true), 0);
        QTRY_VERIFY_WITH_TIMEOUT(projects.count() >= 1, WAIT_MS);
        const QJsonObject held = projects.first().first().toJsonObject().value("payload").toObject();
        QCOMPARE(elementOf(held, "12").value("name"), QJsonValue("Renamed offline"));
        other.disconnection(false);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNetManOffline)
#include "tst_netman_offline.moc"
