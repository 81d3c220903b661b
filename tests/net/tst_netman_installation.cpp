// NetMan's view of the core's installation: the demo's refusals, the online
// check, unknown client devices, what each change of the installation
// reports, and the cloud token, which is never handed out while the cloud
// is off.

#include "netmanfixture.h"

#include <support/logcapture.h>

#include <QSignalSpy>
#include <QtTest>

using namespace netmantest;

namespace {

// Writes several signals into one list, so that a test can check their order against each other,
// which separate QSignalSpy objects would not show. It declares no signals or slots and so does
// without Q_OBJECT; it is a QObject to serve as the context of its connections.
class InstallationTrail : public QObject
{
public:
    explicit InstallationTrail(NetMan* netman)
    {
        // Just the fact that the device list was reported is noted, not its content. The other
        // signals add their value after a word, for example "id DEMO-0001".
        connect(netman, &NetMan::processRtUsersChanged, this, [this] { trail.append("devices"); });
        connect(netman, &NetMan::processRtInstallationMasterChanged, this,
            [this](const QString& master) { trail.append("master " + master); });
        connect(netman, &NetMan::processRtInstallationIdChanged, this,
            [this](const QString& id) { trail.append("id " + id); });
        connect(netman, &NetMan::processRtInstallationDescriptionChanged, this,
            [this](const QString& description) { trail.append("description " + description); });
        // The bool is written as a digit, so an enabled cloud reads "cloud 1" and a disabled one
        // "cloud 0".
        connect(netman, &NetMan::processRtInstallationCloudEnabledChanged, this,
            [this](bool enabled) { trail.append(QStringLiteral("cloud %1").arg(enabled)); });
        connect(netman, &NetMan::processRtInstallationCloudTokenChanged, this,
            [this](const QString& token) { trail.append("token " + token); });
    }

    // Grows for the life of the object and is not cleared between steps; a test that goes on after
    // a check skips the older entries with mid.
    QStringList trail;
};

// Returns the messages of one level in the order they were logged. Comparing the whole list also
// catches an extra or missing line, not just a wrong one.
QStringList linesOf(const LogCapture& log, const QString& level)
{
    QStringList lines;
    for (const LogCapture::Entry& entry : log.entries()) {
        if (entry.level == level)
            lines.append(entry.message);
    }
    return lines;
}

} // namespace

class TestNetManInstallation : public QObject
{
    Q_OBJECT

private:
    // One root serves the whole class. The tests that load project "1" call installDemo before
    // they start their NetMan.
    ConfigRoot m_root;

    // The pointer is null when the installation fails; the status after initialize is not checked
    // here. In offline mode the tests can feed updates into the realtime database as if a core had
    // sent them.
    std::unique_ptr<NetMan> offline()
    {
        if (!m_root.installDemo("1"))
            return nullptr;
        auto netman = std::make_unique<NetMan>();
        netman->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", m_root.path(), false, QString(), false);
        return netman;
    }

    // Sends the token first and the switch second, and the second update is skipped when the first
    // is refused. The order shows in the trails: a listener hears of the token while the old
    // switch position still holds.
    static bool setToken(NetMan& netman, const QString& token, bool enabled)
    {
        auto* realtime = netman.database()->getRealtime();
        return realtime->update(
                   QJsonObject { { "topic", "status/DB/realtime/installation/cloud/cloud_api_token" },
                       { "payload", token } })
            && realtime->update(QJsonObject {
                { "topic", "status/DB/realtime/installation/cloud_enabled" }, { "payload", enabled } });
    }

private slots:
    // The demo has no core to change; it still lists its client devices.
    void theDemoRefusesButListsItsDevices()
    {
        NetMan demo;
        demo.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", m_root.path(), false, QString(), false);
        // Capture, trail and spies start after the load, so what they hold comes from the requests
        // below.
        LogCapture log(QStringLiteral("net"));
        InstallationTrail installation(&demo);
        QSignalSpy published(&demo, &NetMan::onPublish);
        QSignalSpy devices(&demo, &NetMan::processRtUsersChanged);

        // Eight requests, reading and changing alike, each of which must give one warning and
        // nothing else. The expected list further down follows the order of these calls.
        demo.onRequestSetEnableCloud(true);
        demo.onRequestSetCloudApiToken("token");
        demo.onRequestSetInstallationDescription("house");
        demo.onRequestGetInstallationId();
        demo.onRequestGetInstallationDescription();
        demo.onRequestSetUserEnabled("1", false);
        demo.onRequestDeleteUser("1");
        demo.onRequestSetUserDescription("1", "phone");
        QCOMPARE(published.count(), 0);
        QCOMPARE(installation.trail, QStringList());
        const QString refusal = "Not possible to request %1 in demo mode, skipping";
        QCOMPARE(linesOf(log, "WARNING"),
            (QStringList { refusal.arg("set cloud enabled"), refusal.arg("set cloud API token"),
                refusal.arg("set installation description"), refusal.arg("get installation id"),
                refusal.arg("get installation description"), refusal.arg("set user enabled"),
                refusal.arg("delete user"), refusal.arg("set user description") }));

        // The device list is answered from the loaded demo data, without publishing a request to a
        // core.
        demo.onRequestGetRtUsers();
        QCOMPARE(devices.count(), 1);
        QCOMPARE(devices.first().first().toJsonObject().keys(), (QStringList { "1", "2" }));
    }

    // Pins which requests leave a client whose core is not there. Asking for the id and setting
    // the description do nothing: no signal, no publishing and no log line. Switching the cloud is
    // published all the same.
    void withTheCoreOfflineOnlyQuestionsWait()
    {
        QVERIFY(m_root.installDemo("1"));
        QVERIFY(m_root.writeBrokerConfig("1", unreachableBroker()));
        NetMan netman;
        netman.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", m_root.path(), false, "127.0.0.1", true);
        LogCapture log(QStringLiteral("net"));
        InstallationTrail installation(&netman);
        QSignalSpy published(&netman, &NetMan::onPublish);
        netman.onRequestGetInstallationId();
        netman.onRequestSetInstallationDescription("house");
        QCOMPARE(installation.trail, QStringList());
        QCOMPARE(published.count(), 0);
        QCOMPARE(log.entries().size(), 0);
        netman.onRequestSetEnableCloud(true);
        QCOMPARE(published.count(), 1);
        // The request goes to the same place in the database as the status topic used elsewhere in
        // this class, with "request" in front instead of "status".
        QCOMPARE(published.first().first().toJsonObject().value("topic").toString(),
            QStringLiteral("request/DB/realtime/installation/cloud_enabled"));
    }

    void unknownClientDevicesAreRefused()
    {
        auto netman = offline();
        QVERIFY(netman);
        LogCapture log(QStringLiteral("net"));
        QSignalSpy published(netman.get(), &NetMan::onPublish);
        netman->onRequestSetUserEnabled("9", true);
        netman->onRequestSetUserDescription("9", "tablet");
        netman->onRequestDeleteUser("9");
        QCOMPARE(published.count(), 0);
        // The three refusals come in the order of the calls, and the bool of the first is written
        // as "1". The texts are compared whole, including the key.
        QCOMPARE(linesOf(log, "ERROR"),
            (QStringList { "Cannot set enable \"1\" for realtime user with key: 9, due key not available in "
                           "users map, aborting",
                "Cannot set description \"tablet\" for realtime user with key: 9, due key not available in "
                "users "
                "map, aborting",
                "Cannot delete realtime user with key: 9, due key not available in users map, aborting" }));
        // The counter-check: a known key is published by the same NetMan in the same mode, so the
        // silence above is due to key 9 and not to being offline.
        netman->onRequestSetUserEnabled("2", false);
        QCOMPARE(published.count(), 1);
    }

    void whatAChangeOfTheInstallationReports_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("trail");

        // This row is the sum of the five rows that follow: two entries for master, one for id,
        // one for description, two for the cloud switch and one for cloud make seven. The token
        // therefore stands in it twice.
        QTest::newRow("the whole installation")
            << "installation"
            << QStringList { "devices", "master TD2400000001", "id DEMO-0001", "description Family house",
                   "cloud 1", "token T", "token T" };
        QTest::newRow("master") << "master" << QStringList { "devices", "master TD2400000001" };
        QTest::newRow("id") << "installation_id" << QStringList { "id DEMO-0001" };
        QTest::newRow("description") << "description" << QStringList { "description Family house" };
        // The switch reports the token as well, because what listeners may see of the token
        // depends on the switch.
        QTest::newRow("cloud switch") << "cloud_enabled" << QStringList { "cloud 1", "token T" };
        QTest::newRow("cloud") << "cloud" << QStringList { "token T" };
        QTest::newRow("token") << "cloud_api_token" << QStringList { "token T" };
        QTest::newRow("anything else") << "other" << QStringList();
    }
    void whatAChangeOfTheInstallationReports()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, trail);
        auto netman = offline();
        QVERIFY(netman);
        // Done before the trail is attached; otherwise the signals of these two updates would
        // stand at its head.
        QVERIFY(setToken(*netman, "T", true));
        InstallationTrail installation(netman.get());
        const QString topic = level == "installation" ? "status/DB/realtime/installation"
                                                      : "status/DB/realtime/installation/" + level;
        // The object holds a topic but no payload, so the values in the trail have to come from
        // the database. The topic just selects which of them are reported.
        netman->onRealtimeChangeInstallation(QJsonObject { { "topic", topic } });
        QCOMPARE(installation.trail, trail);
    }

    // The token is the core's secret for the cloud: while the cloud is off it
    // is not handed out, neither asked for nor reported.
    void theTokenIsBlankWhileTheCloudIsOff()
    {
        auto netman = offline();
        QVERIFY(netman);
        InstallationTrail installation(netman.get());
        // Here the trail is attached first, so it records both updates: the token update gives the
        // first blank token, the switch gives "cloud 0" and the second.
        QVERIFY(setToken(*netman, "secret", false));
        QCOMPARE(netman->getRtInstallationCloud(), qMakePair(false, QString()));
        QCOMPARE(installation.trail, (QStringList { "token ", "cloud 0", "token " }));
        QVERIFY(netman->database()->getRealtime()->update(QJsonObject {
            { "topic", "status/DB/realtime/installation/cloud_enabled" }, { "payload", true } }));
        // The first three entries belong to the updates with the cloud off. Switching it on
        // reports the token although nobody sent it again, so it was kept in memory all along and
        // merely withheld.
        QCOMPARE(installation.trail.mid(3), (QStringList { "cloud 1", "token secret" }));
        QCOMPARE(netman->getRtInstallationCloud(), qMakePair(true, QStringLiteral("secret")));
    }

    void aClientDeviceChange()
    {
        auto netman = offline();
        QVERIFY(netman);
        QSignalSpy devices(netman.get(), &NetMan::processRtUserChanged);
        auto* realtime = netman->database()->getRealtime();
        // The device is read from the database, changed in one field and sent back whole. The
        // signal can then be compared with the complete object.
        QJsonObject device = realtime->readPlace("installation/mqtt_devices/2").toObject();
        device.insert("description", "Anna's new phone");
        QVERIFY(realtime->update(QJsonObject {
            { "topic", "status/DB/realtime/installation/mqtt_devices/2" }, { "payload", device } }));
        QCOMPARE(devices.last(), (QVariantList { "2", device }));
        // The slot called directly passes on the key and the object as given, even an empty
        // object.
        netman->onRealtimeChangeInstallationMqttDevice(QJsonObject(), "7");
        QCOMPARE(devices.last(), (QVariantList { "7", QJsonObject() }));
    }
};

QTEST_GUILESS_MAIN(TestNetManInstallation)
#include "tst_netman_installation.moc"
