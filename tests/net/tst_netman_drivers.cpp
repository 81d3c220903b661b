// NetMan's bus drivers: scans and the KNX physical address with their answer
// limits, the changes that end them, and the BAOS device operations.

#include "netmanfixture.h"

#include <datamodels/connectivitymodel.h>
#include <support/logcapture.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace netmantest;

namespace {

// The order of what NetMan reported about the drivers.
class DriverTrail : public QObject
{
public:
    // Puts seven different signals into one list, so a test can check the order between them,
    // which one spy per signal would not show. The helpers below build NetMan on the test's own
    // thread, so the lambdas run inside the emit and an entry is there as soon as the reporting
    // call returns. Connecting after initialize keeps start-up reports out of the trail.
    explicit DriverTrail(NetMan* netman)
    {
        // Only the number of entries is kept: an empty list gives "knx interfaces 0".
        connect(netman, &NetMan::processRtDriverKnxInterfacesChanged, this, [this](const QJsonArray& list) {
            trail.append(QStringLiteral("knx interfaces %1").arg(list.size()));
        });
        connect(netman, &NetMan::processRtDriverBaosInterfacesChanged, this, [this](const QJsonArray& list) {
            trail.append(QStringLiteral("baos interfaces %1").arg(list.size()));
        });
        connect(netman, &NetMan::processRtDriverKnxStatusChanged, this, [this](const QJsonObject& status) {
            trail.append(QStringLiteral("knx status %1").arg(status.size()));
        });
        connect(netman, &NetMan::processRtDriverBaosStatusChanged, this, [this](const QJsonObject& status) {
            trail.append(QStringLiteral("baos status %1").arg(status.size()));
        });
        connect(netman, &NetMan::processRtDriverKnxInterfaceSetAddressFailed, this,
            [this] { trail.append(QStringLiteral("address failed")); });
        // The flag is written as a number, so true reads "writing 1" and false "writing 0".
        connect(netman, &NetMan::rtWriteOnBaosDeviceRunning, this,
            [this](bool running) { trail.append(QStringLiteral("writing %1").arg(running)); });
        // Level, code and text in that order: level 2, code 0 gives "message 2 0 ...". The text is
        // filled in last, so a percent marker inside it is not replaced.
        connect(netman, &NetMan::netManSystemMsg, this, [this](int level, int code, const QString& text) {
            trail.append(QStringLiteral("message %1 %2 %3").arg(level).arg(code).arg(text));
        });
    }

    QStringList trail;
};

} // namespace

// Every test builds its own NetMan on the test thread and calls its slots directly. Answer limits
// can therefore only run out while a qWait or a QTRY macro spins the event loop, not between two
// plain calls.
class TestNetManDrivers : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs all test functions on one object, so they share this root. Both helpers install
    // the demo project again before they start NetMan.
    ConfigRoot m_root;

    // Client mode without a broker: nothing ever answers.
    std::unique_ptr<NetMan> unanswered()
    {
        // A failed setup returns null, which is why each caller verifies the pointer before using
        // it.
        if (!m_root.installDemo("1") || !m_root.writeBrokerConfig("1", unreachableBroker()))
            return nullptr;
        auto netman = std::make_unique<NetMan>();
        netman->setTimings(fastTimings());
        netman->initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", m_root.path(), false, "127.0.0.1", true);
        return netman;
    }

    // Offline mode on the demo project, with no broker configuration written and no host given.
    // Requests still leave through onPublish, where a spy can read them.
    std::unique_ptr<NetMan> offline()
    {
        if (!m_root.installDemo("1"))
            return nullptr;
        auto netman = std::make_unique<NetMan>();
        netman->setTimings(fastTimings());
        netman->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", m_root.path(), false, QString(), false);
        return netman;
    }

private slots:
    // The expected trail holds both reports of a timeout in order: first an empty interface list,
    // then the system message.
    void aScanWithoutAnswerTimesOut_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("trail");

        QTest::newRow("KNX") << "onRequestGetRtDriverKnxInterfaces"
                             << QStringList { "knx interfaces 0",
                                    "message 2 0 driver KNX interfaces scan timeout" };
        QTest::newRow("BAOS") << "onRequestGetRtDriverBaosInterfaces"
                              << QStringList { "baos interfaces 0",
                                     "message 2 0 driver Baos interfaces scan timeout" };
    }
    void aScanWithoutAnswerTimesOut()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, trail);
        auto netman = unanswered();
        QVERIFY(netman);
        DriverTrail drivers(netman.get());
        QSignalSpy published(netman.get(), &NetMan::onPublish);
        QElapsedTimer clock;
        clock.start();
        // The slot is called by its name from the data row; a name that NetMan does not have makes
        // invokeMethod return false and fails the test.
        QVERIFY(QMetaObject::invokeMethod(netman.get(), qPrintable(slot)));
        QCOMPARE(published.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(drivers.trail, trail, WAIT_MS);
        // The lower bound shows that the reports came from the limit running out and not straight
        // from the request.
        QVERIFY(clock.elapsed() >= 290);
    }

    // Asking again gives the whole answer limit again.
    void aSecondScanMovesTheLimit()
    {
        auto netman = unanswered();
        QVERIFY(netman);
        DriverTrail drivers(netman.get());
        QElapsedTimer clock;
        clock.start();
        netman->onRequestGetRtDriverKnxInterfaces();
        QTest::qWait(200);
        netman->onRequestGetRtDriverKnxInterfaces();
        QTRY_VERIFY_WITH_TIMEOUT(!drivers.trail.isEmpty(), WAIT_MS);
        // 200 ms of waiting plus at least 290 ms after the second request makes 490. Had the first
        // limit kept running, the trail would have filled at around 300 ms.
        QVERIFY2(clock.elapsed() >= 490, qPrintable(QString::number(clock.elapsed())));
        // One list and one message: the two requests together time out once.
        QCOMPARE(drivers.trail.size(), 2);
    }

    // A new interface list answers both the scan and the address.
    void anInterfaceListEndsTheScanAndTheAddress()
    {
        auto netman = unanswered();
        QVERIFY(netman);
        DriverTrail drivers(netman.get());
        netman->onRequestGetRtDriverKnxInterfaces();
        netman->onRequestDriverKnxInterfaceSetPhysicalAddress(0, "1.1.200");
        // The change passed in is empty, so the one interface reported below comes from what
        // NetMan already holds.
        netman->onRealtimeChangeDriverInterfacesKnx(QJsonObject());
        // A limit still running would add its own entries during this wait, so a trail of exactly
        // one entry shows that both have ended.
        QTest::qWait(700);
        QCOMPARE(drivers.trail, QStringList { "knx interfaces 1" });
    }

    void aDriverStatusWithoutInterfacesStillEndsBoth()
    {
        auto netman = unanswered();
        QVERIFY(netman);
        DriverTrail drivers(netman.get());
        netman->onRequestGetRtDriverKnxInterfaces();
        netman->onRequestDriverKnxInterfaceSetPhysicalAddress(0, "1.1.200");
        // The payload carries a status with one key and no interfaces. That gives "knx status 1"
        // and no interface report, yet both limits must end.
        netman->onRealtimeChangeDriversKnx(QJsonObject {
            { "payload", QJsonObject { { "status", QJsonObject { { "1", QJsonObject() } } } } } });
        QTest::qWait(700);
        QCOMPARE(drivers.trail, QStringList { "knx status 1" });
    }

    void aBusStatusLeavesTheScanRunning()
    {
        auto netman = unanswered();
        QVERIFY(netman);
        DriverTrail drivers(netman.get());
        netman->onRequestGetRtDriverKnxInterfaces();
        netman->onRealtimeChangeDriverStatusKnx(QJsonObject(), "1");
        // The status entry comes first, followed by the list and the message of the scan's
        // timeout, which makes three.
        QTRY_COMPARE_WITH_TIMEOUT(drivers.trail.size(), 3, WAIT_MS);
        QCOMPARE(drivers.trail.first(), QStringLiteral("knx status 1"));
    }

    void anAddressOfNoInterfaceIsRefused()
    {
        auto netman = unanswered();
        QVERIFY(netman);
        DriverTrail drivers(netman.get());
        QSignalSpy published(netman.get(), &NetMan::onPublish);
        // The text must match exactly, or the test fails. QDebug puts quotes around the string and
        // a space between items, hence the doubled spaces.
        QTest::ignoreMessage(
            QtCriticalMsg, "Request set physical address  \"1.1.9\"  aborted, since index  4  not available");
        netman->onRequestDriverKnxInterfaceSetPhysicalAddress(4, "1.1.9");
        // The refused request must neither publish nor start a limit, so nothing may be reported
        // during this wait.
        QTest::qWait(700);
        QCOMPARE(drivers.trail, QStringList());
        QCOMPARE(published.count(), 0);

        netman->onRequestDriverKnxInterfaceSetPhysicalAddress(0, "1.1.9");
        QTRY_COMPARE_WITH_TIMEOUT(drivers.trail,
            (QStringList { "address failed", "message 2 1 driver KNX interface set address timeout" }),
            WAIT_MS);
        // The spy has counted since before the refused request, so the one packet belongs to index
        // 0.
        QCOMPARE(published.count(), 1);
    }

    void baosDeviceOperations()
    {
        auto netman = offline();
        QVERIFY(netman);
        QSignalSpy published(netman.get(), &NetMan::onPublish);
        netman->onGuiRequestSetEtsProgrammingMode(true);
        netman->onGuiRequestSetEtsProgrammingMode(false);
        netman->onGuiRequestRtWriteOnBaosDevice("ignored");
        netman->onGuiRequestRtReloadFromBaosDevice("ignored");
        QCOMPARE(published.count(), 4);
        const QString interface = "request/DB/realtime/drivers/driver_baos/interfaces/0/";
        QCOMPARE(
            published.at(0).first().toJsonObject().value("topic").toString(), interface + "programming_mode");
        // The mode travels as the number 1 or 0. QJsonValue compares types too, so a boolean
        // payload would not match.
        QCOMPARE(published.at(0).first().toJsonObject().value("payload"), QJsonValue(1));
        QCOMPARE(published.at(1).first().toJsonObject().value("payload"), QJsonValue(0));
        QCOMPARE(
            published.at(2).first().toJsonObject().value("topic").toString(), interface + "write_on_device");
        QCOMPARE(published.at(3).first().toJsonObject().value("topic").toString(),
            interface + "reset_user_config");

        LogCapture log(QStringLiteral("net"));
        // An empty list replaces the interfaces, so index 0, used by the calls above, is gone and
        // the same requests must publish nothing.
        QVERIFY(netman->database()->getRealtime()->update(QJsonObject {
            { "topic", "status/DB/realtime/drivers/driver_baos/interfaces" }, { "payload", QJsonArray() } }));
        published.clear();
        netman->onGuiRequestSetEtsProgrammingMode(true);
        netman->onGuiRequestRtWriteOnBaosDevice("ignored");
        QCOMPARE(published.count(), 0);
        QCOMPARE(log.entries().last().message,
            QStringLiteral("Set BAOS ETS programming mode failed, due interface at index \"0\" not found"));
    }

    void aBaosDeviceInWriteIsReported()
    {
        auto netman = offline();
        QVERIFY(netman);
        DriverTrail drivers(netman.get());
        auto* realtime = netman->database()->getRealtime();
        // The JSON objects are copies, so the changed info has to be put back into the status and
        // the status written back through update.
        QJsonObject status = realtime->readPlace("drivers/driver_baos/status/1").toObject();
        QJsonObject info = status.value("info").toObject();
        info.insert("deviceInWrite", true);
        status.insert("info", info);
        QVERIFY(realtime->update(QJsonObject {
            { "topic", "status/DB/realtime/drivers/driver_baos/status/1" }, { "payload", status } }));
        // The update of the database alone brings both reports, and they are there when it
        // returns.
        QCOMPARE(drivers.trail, (QStringList { "baos status 1", "writing 1" }));
        // Status 1 still has deviceInWrite set, but the report follows the index in the call, and
        // for "9" it is 0.
        netman->onRealtimeChangeDriverStatusBaos(QJsonObject(), "9");
        QCOMPARE(drivers.trail.last(), QStringLiteral("writing 0"));
    }
};

QTEST_GUILESS_MAIN(TestNetManDrivers)
#include "tst_netman_drivers.moc"
