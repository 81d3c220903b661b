// NetMan's object and lifecycle, and its connection to the core as far as it
// goes without a broker: the statuses initialize and uninitialize report, the
// GUI status, the broker's answers and the core's presentation, the master-id
// error, pause and resume, and the CA list the client is given.

#include "netmanfixture.h"

#include <datamodels/connectivitymodel.h>
#include <libmosquittoproto/protoclient.h>
#include <support/logcapture.h>

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace netmantest;

namespace {

// Filters by the name of the function that logged, so a test can compare all the lines of one slot
// exactly while other parts of NetMan log in between.
QStringList messagesOf(const LogCapture& log, const QString& function)
{
    QStringList messages;
    for (const LogCapture::Entry& entry : log.entries()) {
        if (entry.function == function)
            messages.append(entry.message);
    }
    return messages;
}

} // namespace

class TestNetManLifecycle : public QObject
{
    Q_OBJECT

private:
    // A NetMan in client mode whose broker is unreachable, settled in the
    // error status its failed first attempt leaves.
    std::unique_ptr<NetMan> clientWithoutBroker(ConfigRoot& root, bool localMode = true)
    {
        // The short times are set before the connection is started, so that the first attempt
        // fails within WAIT_MS.
        auto netman = std::make_unique<NetMan>();
        netman->setTimings(fastTimings());
        if (!root.installDemo("1") || !root.writeBrokerConfig("1", unreachableBroker()))
            return nullptr;
        netman->initialize(
            NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), false, "127.0.0.1", localMode);
        // The attempt fails while the event loop runs, not inside initialize. Waiting for it here
        // keeps its error status from arriving later, on top of a status that a test has just set.
        // A timeout gives null, which callers verify.
        if (!QTest::qWaitFor(
                [&] { return netman->getConnectStatus() == ConnectivityModel::CONNECTIVITY_STATUS_ERROR; },
                WAIT_MS))
            return nullptr;
        return netman;
    }

private slots:
    // Checks the shared instance before any initialize: the same pointer on each call, no parent
    // that could delete it, and -1 as the connection status while there is none. The other tests
    // construct their own NetMan, so this one stays untouched.
    void theInstanceIsOneParentlessObject()
    {
        NetMan* first = NetMan::getInstance();
        QCOMPARE(NetMan::getInstance(), first);
        QCOMPARE(first->parent(), nullptr);
        QCOMPARE(first->getNetManStatus(), int(NetMan::NET_MAN_STATUS_UNINITIALIZED));
        QCOMPARE(first->getConnectStatus(), -1);
    }

    // The address timer is the scan's answer limit plus 5 s, whatever the scan's is.
    void timersAreSingleShotAndTheAddressLimitFollowsTheScan()
    {
        NetMan netman;
        QList<int> intervals;
        // The timers are found as children of NetMan, without knowing their names. A timer that is
        // not single-shot would go on firing after its one timeout has been handled.
        for (QTimer* timer : netman.findChildren<QTimer*>()) {
            QVERIFY(timer->isSingleShot());
            intervals.append(timer->interval());
        }
        QVERIFY(intervals.contains(15000));
        QVERIFY(intervals.contains(3600000));
        NetManTimings timings;
        timings.knxScanMs = 700;
        netman.setTimings(timings);
        intervals.clear();
        // The intervals are read again from the existing timers: setTimings has to reach them at
        // once. With a scan limit of 700 ms the address timer must stand at 700 + 5000 = 5700 ms.
        for (QTimer* timer : netman.findChildren<QTimer*>())
            intervals.append(timer->interval());
        QVERIFY(intervals.contains(5700));
    }

    // In the trails, entries with n come from NetMan's own status and those with c from the
    // connection status, each followed by its number. The order matters: a connection status is
    // reported before n2 says that initialize is done.
    void initializeReportsItsMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("trail");

        QTest::newRow("demo") << 1 << true << QStringList { "n0", "c7", "n2" };
        QTest::newRow("offline programming") << 1 << false << QStringList { "n0", "c2", "n2" };
        // Mode 2 gives the same trail as mode 1. A mode other than 0 does not end in an error but
        // in offline programming.
        QTest::newRow("any mode but client is offline") << 2 << false << QStringList { "n0", "c2", "n2" };
        QTest::newRow("client: offline until the connection starts")
            << 0 << false << QStringList { "n0", "c1", "c0", "c4", "n2" };
    }
    void initializeReportsItsMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, demo);
        QFETCH(QStringList, trail);
        ConfigRoot root;
        // The project and the broker configuration are installed for every row, so the rows differ
        // in mode and demo alone.
        QVERIFY(root.installDemo("1"));
        QVERIFY(root.writeBrokerConfig("1", unreachableBroker()));
        NetMan netman;
        StatusTrail statuses(&netman);
        netman.initialize(mode, demo, "1", root.path(), false, "127.0.0.1", true);
        QCOMPARE(statuses.trail, trail);
        // The client object exists in mode 0 and in no other tested mode, so callers have to
        // expect null from protoclient().
        QCOMPARE(netman.protoclient() != nullptr, mode == 0);

        netman.uninitialize();
        // mid drops what initialize reported, three entries in the demo and five for the client.
        // What remains is the teardown, which is the same for every mode.
        QCOMPARE(statuses.trail.mid(trail.size()), (QStringList { "c0", "n1", "n-1" }));
        QCOMPARE(netman.database(), nullptr);
        QCOMPARE(netman.protoclient(), nullptr);
    }

    // Offline changes still waiting are passed on, not forgotten.
    void reinitializeGoesThroughTeardown()
    {
        ConfigRoot root;
        QVERIFY(root.installDemo("1"));
        QVERIFY(root.writeBrokerConfig("1", unreachableBroker()));
        NetMan netman;
        netman.setTimings(fastTimings());
        // The fifth argument, true here and false in the other tests, says that offline changes
        // are waiting. reinitialize takes no arguments, so NetMan has to carry this over from the
        // first start by itself.
        netman.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), true, "127.0.0.1", true);
        StatusTrail statuses(&netman);
        QSignalSpy prompts(&netman, &NetMan::processOfflineProgPrompt);
        netman.reinitialize();
        // The first three entries are the full teardown, the next two the beginning of a new
        // start. The connection goes on from there, so the rest is checked by its last entry
        // alone.
        QCOMPARE(statuses.trail.mid(0, 5), (QStringList { "c0", "n1", "n-1", "n0", "c1" }));
        QCOMPARE(statuses.trail.last(), QStringLiteral("n2"));
        // The slots are called directly, as if the core had arrived and sent part of its project,
        // since the broker cannot be reached. The prompt that follows shows that the waiting
        // changes survived the restart.
        netman.onServerPresentation("core", "all", true, QJsonObject());
        netman.onDatabasePersistentStatus(QJsonObject { { "topic", "status/DB/persistent/general" },
            { "payload", readJson(DEMO_PERSISTENT).value("general") } });
        QCOMPARE(prompts.count(), 1);
    }

    // The same three steps are reported as after a real session, so listeners can rely on the
    // sequence ending in n-1. Teardown must therefore cope with a database that was never created.
    void uninitializeWithoutDatabaseStillReportsEveryStep()
    {
        NetMan netman;
        StatusTrail statuses(&netman);
        netman.uninitialize();
        QCOMPARE(statuses.trail, (QStringList { "c0", "n1", "n-1" }));
    }

    // The tiles get every live value in key order when the GUI is ready; the
    // GUI functions only the values of their own items, matched exactly.
    void guiStatusSendsTheProjectAndTheLiveValues()
    {
        LogCapture log(QStringLiteral("net"));
        NetMan netman;
        QSignalSpy reload(&netman, &NetMan::reloadDb);
        QSignalSpy values(&netman, &NetMan::datapointEvent);
        QSignalSpy guifunctions(&netman, &NetMan::processGuifunctionItemChanged);

        netman.onStatusGuiChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        QCOMPARE(reload.count(), 1);
        // Without a database the GUI is still answered, with an empty object. takeFirst also
        // empties the spy, so the later count starts from 0.
        QCOMPARE(reload.takeFirst().first().toJsonObject(), QJsonObject());
        // With no database there are no values to send; the request ends in a log line and not in
        // a crash on a null pointer.
        netman.onStatusGuiChanged(NetMan::APP_GUI_STATUS_READY);
        QCOMPARE(values.count(), 0);
        QVERIFY(
            messagesOf(log, "onStatusGuiChanged")
                .contains("Cannot update item statusses, since database is not ready, but GUI ready signal "
                          "received"));

        netman.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", QDir::tempPath(), false, QString(), false);
        auto* realtime = netman.database()->getRealtime();
        // An item "a1" is added to set against the "A1" in the key list below. The two differ in
        // case alone, so a comparison that ignored case would give a second GUI function event.
        QVERIFY(realtime->update(QJsonObject { { "topic", "status/DB/realtime/items/objects_list/a1" },
            { "payload", QJsonObject { { "value", "5" } } } }));
        netman.updateGuifunctionKeyList({ "1", "A1" });
        // The update above has its own event, which must not be counted with the values sent for
        // the ready status.
        values.clear();

        netman.onStatusGuiChanged(NetMan::APP_GUI_STATUS_LOADING);
        // A loading GUI is sent nothing: the project follows when it waits for data, the live
        // values when it is ready.
        QCOMPARE(reload.count() + values.count(), 0);
        netman.onStatusGuiChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        QCOMPARE(reload.count(), 1);
        QCOMPARE(reload.first().first().toJsonObject(), netman.database()->getPersistent()->getJdata());

        netman.onStatusGuiChanged(NetMan::APP_GUI_STATUS_READY);
        const auto items = realtime->getData()->getItems()->getObjects();
        // One event for each item of the realtime database, including the added "a1". The keys are
        // then compared in the map's own order.
        QCOMPARE(values.count(), items.size());
        QStringList keys;
        for (const auto& value : values)
            keys.append(value.first().toString());
        QCOMPARE(keys, items.keys());
        // Of the keys "1" and "A1" just the first names an existing item, so one event is
        // expected, carrying that item's current value.
        QCOMPARE(guifunctions.count(), 1);
        QCOMPARE(guifunctions.first(), (QVariantList { "1", items.value("1")->getValue() }));
        QVERIFY(messagesOf(log, "onStatusGuiChanged").contains("Received status: APP_GUI_STATUS_READY"));
    }

    // A tile's command queued before teardown may arrive after it.
    void aSlotWithoutDatabaseOnlySaysSo()
    {
        LogCapture log(QStringLiteral("net"));
        NetMan netman;
        // The database is loaded and then torn down, rather than left out, so the slots meet the
        // state in which a late command would find NetMan.
        netman.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", QDir::tempPath(), false, QString(), false);
        netman.uninitialize();
        QSignalSpy published(&netman, &NetMan::onPublish);
        QSignalSpy values(&netman, &NetMan::datapointEvent);
        netman.datapointCmd("1", "0");
        netman.onDatabaseRealtimeStatus(QJsonObject { { "topic", "status/DB/realtime/items/objects_list/1" },
            { "payload", QJsonObject { { "value", "1" } } } });
        QCOMPARE(published.count() + values.count(), 0);
        // One line from each slot, logged under the slot's own name, and nothing published or sent
        // on. A slot that works on the database has to check for it before its first access.
        QCOMPARE(messagesOf(log, "datapointCmd"), QStringList { "Ignored: no database is loaded" });
        QCOMPARE(
            messagesOf(log, "onDatabaseRealtimeStatus"), QStringList { "Ignored: no database is loaded" });
    }

    // Two calls give the same 0 but just one pair of log lines, so the second call must use the
    // remembered result. The expected text names the win64 platform.
    void theDeviceProbeIsLoggedOnceAndFindsNothing()
    {
        LogCapture log(QStringLiteral("net"));
        NetMan netman;
        QCOMPARE(netman.isKnownDevice(), 0);
        QCOMPARE(netman.isKnownDevice(), 0);
        QCOMPARE(messagesOf(log, "isKnownDevice"),
            (QStringList { "Check if is known device: win64", "Generic device: win64" }));
    }

    // Each row gives the answer code, the status after a connection and after a disconnection with
    // that code, and both log texts. The texts begin with a bracket because the test itself puts
    // the opening one and the code in front.
    void brokerAnswers_data()
    {
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("afterConnection");
        QTest::addColumn<int>("afterDisconnection");
        QTest::addColumn<QString>("connectionText");
        QTest::addColumn<QString>("disconnectionText");

        const int waitServer = ConnectivityModel::CONNECTIVITY_STATUS_WAIT_SERVER;
        const int offline = ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE;
        const int error = ConnectivityModel::CONNECTIVITY_STATUS_ERROR;
        // The one code that is not an error. Being connected to the broker still means waiting for
        // the core, and a disconnection with 0 is an orderly one that ends offline.
        QTest::newRow("0") << 0 << waitServer << offline << ") Connected to broker to "
                           << ") Disconnected to broker to ";
        // Codes 1 to 5 are the refusals that MQTT 3.1.1 defines for a connection, each with its
        // own text.
        QTest::newRow("1") << 1 << error << error << ") Connection Refused: unacceptable protocol version to "
                           << ") Disconnection Refused: unacceptable protocol version to ";
        QTest::newRow("2") << 2 << error << error << ") Connection Refused: identifier rejected to "
                           << ") Disconnection Refused: identifier rejected to ";
        QTest::newRow("3") << 3 << error << error << ") Connection Refused: broker unavailable to "
                           << ") Disconnection Refused: broker unavailable to ";
        QTest::newRow("4") << 4 << error << error << ") Connection Refused: bad user name or password to "
                           << ") Disconnection Refused: bad user name or password to ";
        QTest::newRow("5") << 5 << error << error << ") Connection Refused: not authorised "
                           << ") Disconnection Refused: not authorised ";
        QTest::newRow("7") << 7 << error << error << ") Connection lost connection "
                           << ") Disconnection lost connection ";
        QTest::newRow("14") << 14 << error << error
                            << ") Connection internal error (maby broker is down or wrong port) "
                            << ") Disconnection internal error (maby broker is down or wrong port) ";
        // A code without a text of its own, here 6 and the negative -3, must fall to the "unknown
        // reason" text and the error status, not be taken for a success.
        QTest::newRow("6") << 6 << error << error << ") Connection Refused: unknown reason "
                           << ") Disconnection Refused: unknown reason ";
        QTest::newRow("negative") << -3 << error << error << ") Connection Refused: unknown reason "
                                  << ") Disconnection Refused: unknown reason ";
    }
    void brokerAnswers()
    {
        QFETCH(int, rc);
        QFETCH(int, afterConnection);
        QFETCH(int, afterDisconnection);
        QFETCH(QString, connectionText);
        QFETCH(QString, disconnectionText);
        ConfigRoot root;
        auto netman = clientWithoutBroker(root);
        QVERIFY(netman);
        // Starts after the client has settled, so the lines of its failed first attempt are not
        // among those compared.
        LogCapture log(QStringLiteral("net"));

        // The slots are called one after the other on the same NetMan, and the status is read
        // between them because the second call overwrites it.
        netman->onBrokerConnection(rc, 0);
        QCOMPARE(netman->getConnectStatus(), afterConnection);
        netman->onBrokerDisconnection(rc);
        QCOMPARE(netman->getConnectStatus(), afterDisconnection);

        // For code 2 this makes "(2", and the full line reads "(2) Connection Refused: identifier
        // rejected to" followed by host and port.
        const QString prefix = "(" + QString::number(rc);
        QCOMPARE(
            messagesOf(log, "onBrokerConnection"), QStringList { prefix + connectionText + "127.0.0.1:9" });
        QCOMPARE(messagesOf(log, "onBrokerDisconnection"),
            QStringList { prefix + disconnectionText + "127.0.0.1:9" });
        const QString level = rc == 0 ? "INFO" : "ERROR";
        for (const LogCapture::Entry& entry : log.entries()) {
            // Other functions may log at their own level in the meantime, so the check is limited
            // to the two broker slots.
            if (entry.function.startsWith("onBroker"))
                QCOMPARE(entry.level, level);
        }
    }

    // The core's presentation decides the status and whether its statuses
    // reach NetMan; a repeated one wires nothing twice.
    void presentationsOfTheCore()
    {
        ConfigRoot root;
        auto netman = clientWithoutBroker(root);
        QVERIFY(netman);
        QSignalSpy version(netman.get(), &NetMan::processVersionCore);
        QSignalSpy values(netman.get(), &NetMan::datapointEvent);
        // One list for both signals shows their order. The context is declared after the list and
        // so is destroyed before it, which cuts the lambdas off while the list they write to still
        // exists; NetMan itself lives longer than both.
        QStringList order;
        QObject context;
        connect(netman.get(), &NetMan::processVersionCore, &context, [&order] { order.append("version"); });
        connect(netman.get(), &NetMan::connectStatusChanged, &context,
            [&order](int status) { order.append(QString::number(status)); });

        // A presentation without "versionApp" reports no version, but it does report a status.
        netman->onServerPresentation("core", "all", false, QJsonObject { { "clientid", "core" } });
        QCOMPARE(version.count(), 0);
        netman->onServerPresentation("core", "all", false, QJsonObject { { "versionApp", "1.0.22" } });
        // The first 5 comes from the presentation without a version. The second one reports the
        // version before the status, and the status is reported again although it has not changed.
        QCOMPARE(order, (QStringList { "5", "version", "5" }));
        QCOMPARE(version.last().first().toString(), QStringLiteral("1.0.22"));

        netman->onServerPresentation("core", "all", true, QJsonObject());
        netman->onServerPresentation("core", "all", true, QJsonObject());
        QCOMPARE(netman->getConnectStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL));
        QVERIFY(netman->isServerOnline());

        const QJsonObject live { { "topic", "status/DB/realtime/items/objects_list/1" },
            { "payload", QJsonObject { { "value", "0" } } } };
        // Emitted by the client object and not passed to the slot, so that the connection itself
        // is tested. It is delivered through the event loop, hence the polling.
        emit netman->protoclient()->onDatabaseRealtimeStatus(live);
        QTRY_COMPARE_WITH_TIMEOUT(values.count(), 1, WAIT_MS);
        // Had the repeated presentation connected a second time, the same status would have given
        // a second event within this time.
        QTest::qWait(100);
        QCOMPARE(values.count(), 1);

        // When the core goes offline, its statuses must no longer reach NetMan. Nothing can be
        // polled for here, so the test waits a fixed time and finds the count still at 1.
        netman->onServerPresentation("core", "all", false, QJsonObject());
        QVERIFY(!netman->isServerOnline());
        emit netman->protoclient()->onDatabaseRealtimeStatus(live);
        QTest::qWait(100);
        QCOMPARE(values.count(), 1);
    }

    // The client announces itself ready on its own thread and the core answers with its whole
    // databases at once: statuses the client emits right behind the presentation, before NetMan
    // has handled it, are taken all the same.
    void statusesRightBehindThePresentationAreTaken()
    {
        ConfigRoot root;
        auto netman = clientWithoutBroker(root);
        QVERIFY(netman);
        QSignalSpy values(netman.get(), &NetMan::datapointEvent);
        const QJsonObject live { { "topic", "status/DB/realtime/items/objects_list/1" },
            { "payload", QJsonObject { { "value", "1" } } } };
        // No event loop runs between the two emits. A Qt signal reaches just those connections
        // that exist when it is emitted, so connections made while the presentation is being
        // handled would come too late for the status.
        emit netman->protoclient()->on_Presentation("core", "all", true, QJsonObject());
        emit netman->protoclient()->onDatabaseRealtimeStatus(live);
        QTRY_COMPARE_WITH_TIMEOUT(values.count(), 1, WAIT_MS);
        QVERIFY(netman->isServerOnline());
    }

    void aCoreReachedOtherwiseThanLocallyIsInTheCloud()
    {
        ConfigRoot root;
        // The second argument turns local mode off, the one difference from the client in the test
        // above. The same presentation then ends in the cloud status instead of the local one.
        auto netman = clientWithoutBroker(root, false);
        QVERIFY(netman);
        netman->onServerPresentation("core", "all", true, QJsonObject());
        QCOMPARE(netman->getConnectStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_CLOUD));
    }

    void aMasterIdErrorTakesTheCoreOffline()
    {
        ConfigRoot root;
        auto netman = clientWithoutBroker(root);
        QVERIFY(netman);
        LogCapture log(QStringLiteral("net"));
        // The core is brought online first; otherwise the offline state checked below would
        // already hold before the error.
        netman->onServerPresentation("core", "all", true, QJsonObject());
        netman->onMasterIdError(QJsonObject {
            { "topic", "request/DB/persistent/items/objects_list/1" }, { "payload", QJsonObject() } });
        QVERIFY(!netman->isServerOnline());
        QCOMPARE(messagesOf(log, "onMasterIdError"), QStringList { "Master id error" });
        // The engine reports the request that reached no core as failed.
        QVERIFY(messagesOf(log, "onPersistentObjectError").contains("Slots:onPersistentObjectError"));

        // In the demo the error is ignored. The capture covers both NetMan objects, so a total
        // still at 1 means that the second call has logged nothing.
        NetMan offline;
        offline.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", root.path(), false, QString(), false);
        offline.onMasterIdError(QJsonObject());
        QCOMPARE(messagesOf(log, "onMasterIdError").size(), 1);
    }

    void pauseAndResume()
    {
        ConfigRoot root;
        auto netman = clientWithoutBroker(root);
        QVERIFY(netman);
        // Both signals are overloaded, so qOverload has to name the signature that is meant.
        QSignalSpy disconnections(netman.get(), qOverload<bool>(&NetMan::eventdisconnection));
        QSignalSpy connections(netman.get(), qOverload<const QString&, bool>(&NetMan::eventconnect));

        // A resume without a pause before it must not start a second connection beside the
        // existing one.
        netman->onResumeConnection();
        QCOMPARE(connections.count(), 0);

        netman->onPauseConnection();
        QCOMPARE(disconnections.count(), 1);
        // The pause disconnects with true and the resume below connects with false as its second
        // argument. The paused state is cleared by the resume, and the status goes from offline to
        // trying.
        QCOMPARE(disconnections.first().first().toBool(), true);
        QVERIFY(netman->isPaused());
        QCOMPARE(netman->getConnectStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE));

        netman->onResumeConnection();
        QCOMPARE(connections.count(), 1);
        QCOMPARE(connections.first().at(1).toBool(), false);
        QVERIFY(!netman->isPaused());
        QCOMPARE(netman->getConnectStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_TRYING));

        NetMan demo;
        demo.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", root.path(), false, QString(), false);
        QSignalSpy demoDisconnections(&demo, qOverload<bool>(&NetMan::eventdisconnection));
        // The demo has no connection to pause: neither call emits a disconnection, and the demo
        // status is not replaced by offline or trying.
        demo.onPauseConnection();
        demo.onResumeConnection();
        QCOMPARE(demoDisconnections.count(), 0);
        QCOMPARE(demo.getConnectStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_DEMO_MODE));
    }

    // The client is never pointed at a CA file of the working directory or
    // outside the installation; the fallback is the program's own list.
    void caFileOfTheBrokerConnection_data()
    {
        // The temporary paths are not known until the test runs, so the rows use @root and
        // @folder, which the test replaces in the configured and the expected path alike.
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");

        QTest::newRow("absolute, present") << "@root/mine.pem"
                                           << "@root/mine.pem";
        QTest::newRow("absolute, missing") << "@root/missing.pem"
                                           << "@root/CAs.pem";
        QTest::newRow("relative, in the installation") << "local.pem"
                                                       << "@folder/local.pem";
        QTest::newRow("relative, only in the working directory") << "cwd.pem"
                                                                 << "@root/CAs.pem";
        // mine.pem does exist in the root, as the first row shows, so it is turned down for
        // leaving the installation's folder and not for being missing.
        QTest::newRow("relative, leaving the installation") << "../mine.pem"
                                                            << "@root/CAs.pem";
        QTest::newRow("none") << ""
                              << "@root/CAs.pem";
    }
    void caFileOfTheBrokerConnection()
    {
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        ConfigRoot root;
        QTemporaryDir workingDirectory;
        // The canonical path has symbolic links resolved. Without this, a temporary folder reached
        // through a link could make equal files compare as different paths.
        const QString canonicalRoot = QFileInfo(root.path()).canonicalFilePath();
        // The path is taken by value because replace changes the string in place. For project "1",
        // "@folder/local.pem" becomes the root followed by "/1/local.pem".
        const auto resolve = [&](QString path) {
            return path.replace("@root", canonicalRoot).replace("@folder", canonicalRoot + "/1");
        };
        QVERIFY(root.installDemo("1"));
        // The three files are real, each in its own place, so a row that falls back does so
        // because of where the file lies. missing.pem is the one that is not created.
        QVERIFY(writeJson(root.path() + "/mine.pem", {}));
        QVERIFY(writeJson(root.folder("1") + "local.pem", {}));
        QVERIFY(writeJson(workingDirectory.path() + "/cwd.pem", {}));
        const QString previous = QDir::currentPath();
        // The working directory belongs to the whole process. It has to be changed before
        // initialize, which picks the CA file.
        QDir::setCurrent(workingDirectory.path());
        QVERIFY(root.writeBrokerConfig("1", unreachableBroker(), {},
            QJsonObject { { "ca_file", resolve(configured) }, { "tls_insecure", true } }));

        NetMan netman;
        netman.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", canonicalRoot, false, "127.0.0.1", true);
        // Put back before the comparisons, because a failing QCOMPARE returns from the test at
        // once and would leave the following tests in a folder that is deleted with this one.
        QDir::setCurrent(previous);
        auto security = netman.protoclient()->getConfig()->getMqtt()->getSecurity();
        QCOMPARE(security->getCa_file(), resolve(expected));
        // The configuration written above asks for tls_insecure true; the client must be given
        // false regardless of it.
        QCOMPARE(security->getTls_insecure(), false);

        // For the rows that fall back, the file in the root must have the same bytes as the list
        // in the program's resources and no write permission for owner, group or others.
        if (expected == "@root/CAs.pem") {
            QFile own(":/conf/data/CAs.pem");
            QVERIFY(own.open(QIODevice::ReadOnly));
            QCOMPARE(readBytes(resolve(expected)), own.readAll());
            QVERIFY(!(QFile::permissions(resolve(expected))
                & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
        }
    }
};

QTEST_GUILESS_MAIN(TestNetManLifecycle)
#include "tst_netman_lifecycle.moc"
