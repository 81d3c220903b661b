// NetMan's intake of the core's statuses: the version check on the whole
// project, the stripping of sender and destination, and the choice after
// connecting with changes made offline (download or discard).

#include "netmanfixture.h"

#include <datamodels/connectivitymodel.h>
#include <libmosquittoproto/protoclient.h>
#include <support/logcapture.h>

#include <QSignalSpy>
#include <QtTest>

using namespace netmantest;

namespace {

const QString WHOLE = QStringLiteral("status/DB/persistent/DB");

QJsonObject statusPacket(const QString& topic, const QJsonValue& payload)
{
    return QJsonObject { { "topic", topic }, { "payload", payload }, { "sender", "server@core" },
        { "destination", "all" } };
}

// The demo project as a core would send it, with other versions and another
// description, so that a test sees whether it was applied.
QJsonObject coreProject(const QJsonValue& versions, const QString& description)
{
    QJsonObject project = readJson(DEMO_PERSISTENT);
    if (versions.isUndefined())
        project.remove("versions");
    else
        project.insert("versions", versions);
    QJsonObject general = project.value("general").toObject();
    general.insert("description", description);
    project.insert("general", general);
    return project;
}

QString description(NetMan& netman)
{
    return netman.database()->getPersistent()->getData()->getGeneral()->getDescription();
}

QStringList linesOf(const LogCapture& log, const QString& function, const QString& level)
{
    QStringList lines;
    for (const LogCapture::Entry& entry : log.entries()) {
        if (entry.function == function && entry.level == level)
            lines.append(entry.message);
    }
    return lines;
}

} // namespace

class TestNetManStatus : public QObject
{
    Q_OBJECT

private:
    // Client mode without a broker, the core's online presentation played by hand.
    std::unique_ptr<NetMan> clientWithCoreOnline(ConfigRoot& root, bool offlineChanges = false)
    {
        if (!root.installDemo("1") || !root.writeBrokerConfig("1", unreachableBroker()))
            return nullptr;
        auto netman = std::make_unique<NetMan>();
        netman->setTimings(fastTimings());
        netman->initialize(
            NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), offlineChanges, "127.0.0.1", true);
        if (!QTest::qWaitFor(
                [&] { return netman->getConnectStatus() == ConnectivityModel::CONNECTIVITY_STATUS_ERROR; },
                WAIT_MS))
            return nullptr;
        netman->onServerPresentation("server@core", "all", true, QJsonObject());
        return netman;
    }

private slots:
    // The program reads database major 1 and speaks protocol major 0.
    void versionsOfTheCore_data()
    {
        QTest::addColumn<QJsonValue>("versions");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("warnings");

        const auto versions = [](const char* database, const char* comunication) {
            return QJsonValue(QJsonObject { { "database", database }, { "comunication", comunication } });
        };
        const QString line
            = "Check major versions for compatibility: %1 major versions incompatible (client: %2, "
              "server: %3), plase update %4";
        QTest::newRow("same majors") << versions("1.4.0", "0.0.1") << -1 << QStringList();
        QTest::newRow("no versions") << QJsonValue(QJsonValue::Undefined) << -1 << QStringList();
        QTest::newRow("a leading zero") << versions("01.0.2", "0.0.3") << -1 << QStringList();
        QTest::newRow("core's database newer")
            << versions("2.0.0", "0.0.3") << 3 << QStringList { line.arg("database", "1", "2", "App") };
        QTest::newRow("core's protocol newer")
            << versions("1.0.2", "1.0.0") << 3 << QStringList { line.arg("comunication", "0", "1", "App") };
        QTest::newRow("core's database older")
            << versions("0.1.0", "0.0.3") << 2 << QStringList { line.arg("database", "1", "0", "server") };
        QTest::newRow("a letter") << versions("a.0.0", "0.0.3") << 4 << QStringList();
        QTest::newRow("no protocol version")
            << QJsonValue(QJsonObject { { "database", "1.0.2" } }) << 4 << QStringList();
    }
    void versionsOfTheCore()
    {
        QFETCH(QJsonValue, versions);
        QFETCH(int, code);
        QFETCH(QStringList, warnings);
        ConfigRoot root;
        auto netman = clientWithCoreOnline(root);
        QVERIFY(netman);
        LogCapture log(QStringLiteral("net"));
        QSignalSpy messages(netman.get(), &NetMan::netManSystemMsg);
        QSignalSpy values(netman.get(), &NetMan::datapointEvent);
        const QString before = description(*netman);

        netman->onDatabasePersistentStatus(statusPacket(WHOLE, coreProject(versions, "From the core")));
        QCOMPARE(linesOf(log, "checkVersionsDB", "WARNING"), warnings);
        if (code < 0) {
            QCOMPARE(messages.count(), 0);
            QCOMPARE(description(*netman), QStringLiteral("From the core"));
            if (!versions.isUndefined())
                QCOMPARE(linesOf(log, "checkVersionsDB", "INFO"),
                    QStringList { "Check major versions for compatibility: OK" });
            return;
        }
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(1).toInt(), code);
        QCOMPARE(messages.first().at(0).toInt(), code == 4 ? 4 : 2);
        QCOMPARE(description(*netman), before);
        QCOMPARE(netman->getConnectStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_ERROR));
        QVERIFY(!netman->isServerOnline());
        QVERIFY(!netman->clientThread()->isRunning());
        if (code == 4)
            QCOMPARE(
                linesOf(log, "checkVersionsDB", "ERROR"), QStringList { "Internal error in check version" });

        // Nothing more of this core is taken, whatever is still on its way.
        netman->onDatabaseRealtimeStatus(
            statusPacket("status/DB/realtime/items/objects_list/1", QJsonObject { { "value", "0" } }));
        netman->onBrokerDisconnection(0);
        netman->onServerPresentation("server@core", "all", true, QJsonObject());
        QCOMPARE(values.count(), 0);
        QCOMPARE(netman->getConnectStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_ERROR));
    }

    void onlyTheWholeProjectIsChecked()
    {
        ConfigRoot root;
        auto netman = clientWithCoreOnline(root);
        QVERIFY(netman);
        QSignalSpy messages(netman.get(), &NetMan::netManSystemMsg);
        netman->onDatabasePersistentStatus(statusPacket("status/DB/persistent/versions",
            QJsonObject { { "database", "9.0.0" }, { "comunication", "9.0.0" } }));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(netman->getConnectStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL));
    }

    void senderAndDestinationAreStrippedAsLevels_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("stripped");

        QTest::newRow("sender and destination") << "status/core/all/DB/realtime/items"
                                                << "core"
                                                << "all"
                                                << "status/DB/realtime/items";
        QTest::newRow("every occurrence") << "core/a/core/b"
                                          << "core"
                                          << ""
                                          << "a/b";
        QTest::newRow("no part of a level") << "status/DB/persistent/storage/objects_list/hall/x"
                                            << "core"
                                            << "all"
                                            << "status/DB/persistent/storage/objects_list/hall/x";
        QTest::newRow("not the place itself") << "status/DB/persistent/storage/all"
                                              << "core"
                                              << "all"
                                              << "status/DB/persistent/storage/all";
        QTest::newRow("empty ids strip nothing") << "status//DB/persistent"
                                                 << ""
                                                 << ""
                                                 << "status//DB/persistent";
        QTest::newRow("absent") << "status/DB/persistent/general"
                                << "core"
                                << "all"
                                << "status/DB/persistent/general";
    }
    void senderAndDestinationAreStrippedAsLevels()
    {
        QFETCH(QString, topic);
        QFETCH(QString, sender);
        QFETCH(QString, destination);
        QFETCH(QString, stripped);
        QCOMPARE(NetMan::stripSenderAndDestination(topic, sender, destination), stripped);
    }

    void aStrippedStatusIsApplied()
    {
        ConfigRoot root;
        auto netman = clientWithCoreOnline(root);
        QVERIFY(netman);
        QSignalSpy values(netman.get(), &NetMan::datapointEvent);
        netman->onDatabaseRealtimeStatus(
            QJsonObject { { "topic", "status/server@core/DB/realtime/items/objects_list/1" },
                { "payload", QJsonObject { { "value", "0" } } }, { "sender", "server@core" },
                { "destination", "all" } });
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.first(), (QVariantList { "1", "0" }));
    }

    // Changes made offline wait for the user's choice: every status of the
    // project asks again, and a download succeeds with the core's next whole
    // project, which the core may have stored with fields of its own filled in.
    void downloadOfOfflineChanges()
    {
        ConfigRoot root;
        auto netman = clientWithCoreOnline(root, true);
        QVERIFY(netman);
        QSignalSpy prompts(netman.get(), &NetMan::processOfflineProgPrompt);
        QSignalSpy success(netman.get(), &NetMan::processOfflineProgDownloadSuccess);
        QSignalSpy published(netman.get(), &NetMan::onPublish);
        const QString local = description(*netman);

        for (const QString& topic : { WHOLE, QStringLiteral("status/DB/persistent/general"), WHOLE }) {
            const QJsonValue payload = topic == WHOLE
                ? QJsonValue(coreProject(QJsonValue::Undefined, "Core"))
                : QJsonValue(coreProject(QJsonValue::Undefined, "Core").value("general"));
            netman->onDatabasePersistentStatus(statusPacket(topic, payload));
        }
        QCOMPARE(prompts.count(), 3);
        QCOMPARE(description(*netman), local);

        netman->onRequestDownloadOfflineProg();
        QCOMPARE(published.count(), 1);
        const QJsonObject request = published.first().first().toJsonObject();
        QCOMPARE(request.value("topic").toString(), QStringLiteral("request/DB/persistent/DB"));
        QJsonObject stored = request.value("payload").toObject();
        QCOMPARE(stored.value("general").toObject().value("description").toString(), local);

        netman->onDatabasePersistentStatus(statusPacket(
            "status/DB/persistent/general", coreProject(QJsonValue::Undefined, "Part").value("general")));
        QCOMPARE(success.count(), 0);
        QCOMPARE(description(*netman), local);
        stored.insert("versions", QJsonObject { { "database", "1.9.9" }, { "comunication", "0.0.3" } });
        netman->onDatabasePersistentStatus(statusPacket(WHOLE, stored));
        QCOMPARE(success.count(), 1);
        QCOMPARE(description(*netman), local);
        QCOMPARE(netman->database()->getPersistent()->getData()->getVersions()->getDatabase(),
            QStringLiteral("1.9.9"));
        netman->onDatabasePersistentStatus(statusPacket(WHOLE, coreProject(QJsonValue::Undefined, "Later")));
        QCOMPARE(success.count(), 1);
        QCOMPARE(prompts.count(), 3);
        QCOMPARE(description(*netman), QStringLiteral("Later"));
    }

    // A download the core did not take is no success: the question comes
    // back at once while a core is online to answer it, else with the core's
    // next whole project, and the local changes stay.
    void aDownloadNotAcceptedAsksAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("online");
        QTest::newRow("no answer in time") << "time limit" << true;
        QTest::newRow("no core to address") << "master id" << false;
        QTest::newRow("not sent") << "publish" << true;
        QTest::newRow("core gone, back later") << "core offline" << false;
        QTest::newRow("core gone, back at once") << "core back" << false;
    }
    void aDownloadNotAcceptedAsksAgain()
    {
        QFETCH(QString, how);
        QFETCH(bool, online);
        ConfigRoot root;
        auto netman = clientWithCoreOnline(root, true);
        QVERIFY(netman);
        QSignalSpy prompts(netman.get(), &NetMan::processOfflineProgPrompt);
        QSignalSpy success(netman.get(), &NetMan::processOfflineProgDownloadSuccess);
        QSignalSpy published(netman.get(), &NetMan::onPublish);
        const QString local = description(*netman);
        // The client's answers are played by hand, as the core's are.
        QVERIFY(QObject::disconnect(netman.get(), SIGNAL(onPublish(QJsonObject)), netman->protoclient(),
            SLOT(publish(QJsonObject))));
        netman->onRequestDownloadOfflineProg();
        QCOMPARE(published.count(), 1);
        const QJsonObject request = published.first().first().toJsonObject();
        if (how == "time limit") {
            QTRY_COMPARE_WITH_TIMEOUT(prompts.count(), 1, WAIT_MS);
        } else if (how == "master id") {
            netman->onMasterIdError(request);
            QCOMPARE(prompts.count(), 0);
        } else if (how == "publish") {
            emit netman->protoclient()->onPublishError(request, "not connected to the broker");
            QTRY_COMPARE_WITH_TIMEOUT(prompts.count(), 1, fastTimings().offlineDownloadAnswerMs / 2);
        } else {
            netman->onServerPresentation("server@core", "all", false, QJsonObject());
            QVERIFY(netman->getConnectStatus() != ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
            if (how == "core offline")
                QTest::qWait(fastTimings().offlineDownloadAnswerMs * 2);
            QCOMPARE(prompts.count(), 0);
            netman->onServerPresentation("server@core", "all", true, QJsonObject());
        }
        // The core's own project, as before the upload.
        netman->onDatabasePersistentStatus(statusPacket(WHOLE, coreProject(QJsonValue::Undefined, "Core")));
        QCOMPARE(success.count(), 0);
        QCOMPARE(prompts.count(), online ? 2 : 1);
        QCOMPARE(description(*netman), local);
    }

    void dischargeOfOfflineChanges()
    {
        ConfigRoot root;
        auto netman = clientWithCoreOnline(root, true);
        QVERIFY(netman);
        QSignalSpy prompts(netman.get(), &NetMan::processOfflineProgPrompt);
        QSignalSpy discharged(netman.get(), &NetMan::processOfflineProgDischargeSuccess);
        QSignalSpy published(netman.get(), &NetMan::onPublish);
        netman->onRequestWaitForDischargeOfflineProgData();
        QCOMPARE(published.count(), 0);
        netman->onDatabasePersistentStatus(statusPacket(WHOLE, coreProject(QJsonValue::Undefined, "Core")));
        QCOMPARE(discharged.count(), 1);
        QCOMPARE(prompts.count(), 0);
        QCOMPARE(description(*netman), QStringLiteral("Core"));
    }
};

QTEST_GUILESS_MAIN(TestNetManStatus)
#include "tst_netman_status.moc"
