// Pairing files: what is written, with which password and CA list, whether
// the program's own client role gets onto a private TLS broker with it, and
// how a device's paired state follows from the file.

#include "filetestsupport.h"

#include <dbman/pairingfiles.h>

#include <brokercfg/brokercfg.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <libmosquittoproto/protoclient.h>
#include <storemodels/devicemodel.h>
#include <support/mosquittobroker.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

using comunication::config::brokercfg;
using filetest::Fixture;
using filetest::readBytes;
using filetest::ReadOnlyFolder;
using filetest::writeBytes;
using testsupport::MosquittoBroker;

namespace {

// A device list with device "3" (folder "3") at panel.local / 192.0.2.3.
void addPanel(Fixture& f, const QString& key = "3", const QString& index = "3")
{
    // The store is made on the first call only. Later calls for the same fixture add a further
    // device to it, which refusedPairings and checkAllWalksEveryDevice need for their second
    // panel.
    if (!f.dbman.device_store()) {
        auto* store = new DeviceStore(&f.dbman);
        store->setConfRoot(f.confRoot());
        f.dbman.setDevice_store(store);
    }
    auto* device = new Device;
    device->setIndex(index);
    // Name and address are the same for whichever device is added, so one password stored for
    // panel.local serves all panels of a test.
    device->setHostname("panel.local");
    device->setIpaddress("192.0.2.3");
    f.dbman.device_store()->setDevice(key, device);
    // The folder has to be there before a pairing is written: the "device folder missing" row
    // removes it again and then expects a write error, not a new folder.
    QDir().mkpath(f.deviceFolder(index));
}

// The pairing file as the network manager gets it: through brokercfg.
std::unique_ptr<brokercfg> readBack(const QString& path)
{
    // An empty object and a refused deserialize both end in a null pointer, so a single QVERIFY on
    // the result tells whether the file could be used.
    auto config = std::make_unique<brokercfg>();
    const QJsonObject json = config->readFromFile(path);
    if (json.isEmpty() || !config->deserialize(json))
        return nullptr;
    return config;
}

// Only the permission bits are returned, so the result compares directly with 0600 or 0444. A
// failed stat gives -1, which no mode can equal, so a missing file fails the comparison.
int modeOf(const QString& path)
{
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The expected list is read from where caResource() points, so a renewed list needs no change in
// these tests.
QByteArray embeddedCaList()
{
    return readBytes(DbManPairing::caResource());
}

} // namespace

// Each test builds its own Fixture and then a DbManPairing on the fixture's manager, so device
// list, stored passwords and collected errors start afresh. The pairing object is declared second
// and therefore destroyed first, while its manager still exists.
class TestPairingFiles : public QObject
{
    Q_OBJECT

private slots:
    void writtenFileHoldsThePairingValues()
    {
        Fixture f;
        DbManPairing pairing(&f.dbman);
        addPanel(f);
        // The pairing answer came from the panel's address; the password the
        // view passes is not the one written.
        pairing.setBrokerPassword("Panel.Local", "br0ker-pass");
        // The password was stored for "Panel.Local" but the device is called "panel.local", so
        // this succeeds only if host names are matched without regard to case.
        QVERIFY(pairing.createPairingFile("3", "designer-1", "from QML", "inst-7"));
        QVERIFY(f.errors.isEmpty());

        const QString path = f.deviceFolder("3") + "comunication.json";
        // Canonical paths leave out differences in spelling such as links or doubled slashes. They
        // are empty for a missing file, so two missing files would compare equal; the readBack
        // check that follows rules that out.
        QCOMPARE(
            QFileInfo(pairing.pairingFilePath("3")).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
        const auto config = readBack(path);
        QVERIFY(config);
        const auto global = config->getMqtt()->getGlobal();
        const auto connect = config->getMqtt()->getConnect();
        const auto security = config->getMqtt()->getSecurity();
        // TLS is on with the certificate check active, against the list in the configuration root.
        // With key and certificate left empty, the client identifies itself by user name and
        // password alone.
        QCOMPARE(security->getCa_file(), f.confRoot() + "CAs.pem");
        QCOMPARE(security->getTls_enable(), true);
        QCOMPARE(security->getTls_insecure(), false);
        QCOMPARE(security->getClient_key_file(), QString());
        QCOMPARE(security->getClient_cert_file(), QString());
        QCOMPARE(global->getPort(), 8883);
        QCOMPARE(global->getLogging(), false);
        QCOMPARE(global->getAutoconnect(), true);
        QCOMPARE(global->getInterval(), 3);
        QCOMPARE(global->getInstallation_id(), QString("inst-7"));
        // No host is written although the device has a name and an address. Whoever connects has
        // to set it first, as fileConnectsTheClientRoleToATlsBroker does.
        QCOMPARE(global->getHost(), QString());
        QCOMPARE(connect->getCleansession(), true);
        QCOMPARE(connect->getUsername(), QString("designer-1"));
        QCOMPARE(connect->getPassword(), QString("br0ker-pass"));
        QCOMPARE(connect->getKeepalive(), 30);
        // The file carries the broker password, so nobody but its owner may read it.
        QCOMPARE(modeOf(path), 0600);

        // The CA list beside it is the embedded one, and read-only.
        const QString ca = f.confRoot() + "CAs.pem";
        // Guards the comparison that follows, which an empty list beside an empty copy would pass.
        QVERIFY(!embeddedCaList().isEmpty());
        QCOMPARE(readBytes(ca), embeddedCaList());
        QCOMPARE(modeOf(ca), 0444);

        // The password is used once.
        QVERIFY(!pairing.hasBrokerPassword("panel.local"));
        // The same call has no password left to write now. It has to fail with one reported error,
        // and "from QML" must not fill the gap.
        QVERIFY(!pairing.createPairingFile("3", "designer-1", "from QML", "inst-7"));
        QCOMPARE(f.errors.size(), 1);
        // The refused attempt must leave the first file as it was, or a paired panel would lose
        // its working password.
        QCOMPARE(readBack(path)->getMqtt()->getConnect()->getPassword(), QString("br0ker-pass"));
    }

    void caCopyIsRenewedWhenItDiffers()
    {
        Fixture f;
        DbManPairing pairing(&f.dbman);
        addPanel(f);
        const QString ca = f.confRoot() + "CAs.pem";
        QVERIFY(writeBytes(ca, "stale"));
        // The stale copy is read-only, as the list that createPairingFile leaves behind is, so the
        // renewal cannot count on opening the old file for writing.
        QFile::setPermissions(ca, QFileDevice::ReadOwner);
        // This time the password is stored under the device's IP address, which has to be found
        // just as the host name is.
        pairing.setBrokerPassword("192.0.2.3", "pw");
        QVERIFY(pairing.createPairingFile("3", "u", "", "i"));
        QCOMPARE(readBytes(ca), embeddedCaList());
        QCOMPARE(modeOf(ca), 0444);
    }

    void refusedPairings_data()
    {
        // An empty passwordHost means that no password is stored. Each row departs in one point
        // from a pairing that would succeed (panel.local, "3", "u", "i", absolute root), so the
        // expected code belongs to that point.
        QTest::addColumn<QString>("passwordHost");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("installation");
        QTest::addColumn<bool>("relativeRoot");
        // A missing password, user name or installation id is expected as DBMAN_ERROR_UNKNOWN,
        // trouble with the place of the file as DBMAN_ERROR_WRITE_FILE_FAILED.
        QTest::addColumn<int>("code");
        QTest::newRow("no password from the pairing") << ""
                                                      << "3"
                                                      << "u"
                                                      << "i" << false << int(DbMan::DBMAN_ERROR_UNKNOWN);
        QTest::newRow("password for another panel") << "other.local"
                                                    << "3"
                                                    << "u"
                                                    << "i" << false << int(DbMan::DBMAN_ERROR_UNKNOWN);
        QTest::newRow("no user name") << "panel.local"
                                      << "3"
                                      << ""
                                      << "i" << false << int(DbMan::DBMAN_ERROR_UNKNOWN);
        QTest::newRow("no installation id") << "panel.local"
                                            << "3"
                                            << "u"
                                            << "" << false << int(DbMan::DBMAN_ERROR_UNKNOWN);
        QTest::newRow("device folder missing") << "panel.local"
                                               << "4"
                                               << "u"
                                               << "i" << false << int(DbMan::DBMAN_ERROR_WRITE_FILE_FAILED);
        // As part of a path, "../3" leads up and out of the folder it is appended to, so such an
        // index must be refused even though a password is stored.
        QTest::newRow("index climbing out") << "panel.local"
                                            << "../3"
                                            << "u"
                                            << "i" << false << int(DbMan::DBMAN_ERROR_WRITE_FILE_FAILED);
        QTest::newRow("relative root") << "panel.local"
                                       << "3"
                                       << "u"
                                       << "i" << true << int(DbMan::DBMAN_ERROR_WRITE_FILE_FAILED);
    }

    void refusedPairings()
    {
        QFETCH(QString, passwordHost);
        QFETCH(QString, index);
        QFETCH(QString, username);
        QFETCH(QString, installation);
        QFETCH(bool, relativeRoot);
        QFETCH(int, code);
        Fixture f;
        DbManPairing pairing(&f.dbman);
        addPanel(f);
        addPanel(f, "4", "4");
        // Device "4" stays in the list and only its folder goes, so its row fails at the writing
        // and not because the device is unknown.
        QDir(f.deviceFolder("4")).removeRecursively();
        if (!passwordHost.isEmpty())
            pairing.setBrokerPassword(passwordHost, "pw");
        if (relativeRoot) {
            // Lets "conf/" resolve inside the fixture's folder. Should a relative root be accepted
            // after all, its file lands there and not wherever the test was started.
            QDir::setCurrent(f.dir.path());
            f.dbman.setConf_root("conf/");
        }

        QVERIFY(!pairing.createPairingFile(index, username, "from QML", installation));
        // Comparing the whole list asks for exactly one error, so a refusal that is reported twice
        // fails as well.
        QCOMPARE(f.errorCodes(), QList<int>({ code }));
        // A refusal leaves nothing behind: no file for device "3", no new folder for "4", and no
        // file in the fixture's top folder.
        QVERIFY(!QFileInfo::exists(f.deviceFolder("3") + "comunication.json"));
        QVERIFY(!QFileInfo::exists(f.deviceFolder("4")));
        QVERIFY(!QFileInfo::exists(f.dir.path() + "/comunication.json"));
    }

    void failedWriteKeepsTheOldPairing()
    {
        Fixture f;
        DbManPairing pairing(&f.dbman);
        addPanel(f);
        pairing.setBrokerPassword("panel.local", "old");
        QVERIFY(pairing.createPairingFile("3", "u", "", "i"));
        const QString path = f.deviceFolder("3") + "comunication.json";
        const QByteArray old = readBytes(path);

        // The first pairing used up its password, so the second attempt needs one of its own. A
        // different text also makes the byte comparison below notice anything that was written.
        pairing.setBrokerPassword("panel.local", "new");
        // This has to come after the first pairing, which needs the folder writable.
        ReadOnlyFolder readOnly(f.deviceFolder("3"));
        REQUIRE_READ_ONLY(readOnly);
        QVERIFY(!pairing.createPairingFile("3", "u", "", "i"));
        QCOMPARE(f.errorCodes(), QList<int>({ DbMan::DBMAN_ERROR_WRITE_FILE_FAILED }));
        // Comparing bytes and not parsed values also catches a file that was cut short or merely
        // rewritten.
        QCOMPARE(readBytes(path), old);
        // Not used up: the user can try again once the folder is writable.
        QVERIFY(pairing.hasBrokerPassword("panel.local"));
    }

    // The file is what the network manager connects with: it sets the
    // panel's address in memory, and here the CA of the test's own PKI.
    void fileConnectsTheClientRoleToATlsBroker_data()
    {
        QTest::addColumn<bool>("testCa");
        QTest::addColumn<bool>("connects");
        QTest::newRow("broker's CA") << true << true;
        QTest::newRow("embedded CA list only") << false << false;
    }

    void fileConnectsTheClientRoleToATlsBroker()
    {
        QFETCH(bool, testCa);
        QFETCH(bool, connects);
        MosquittoBroker broker(MosquittoBroker::Auth::Password, MosquittoBroker::Tls::Loopback);
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));

        Fixture f;
        DbManPairing pairing(&f.dbman);
        addPanel(f);
        // User name and password reach the client only by way of the pairing file, so a successful
        // login shows that both survived writing and reading.
        pairing.setBrokerPassword("panel.local", broker.password());
        QVERIFY(pairing.createPairingFile("3", broker.user(), "", "inst1"));
        const auto config = readBack(f.deviceFolder("3") + "comunication.json");
        QVERIFY(config);
        // The file has no host and names port 8883, while the test broker has its own address and
        // port. Both are changed in memory only; the file stays as written.
        config->getMqtt()->getGlobal()->setHost(broker.host());
        config->getMqtt()->getGlobal()->setPort(broker.port());
        // Without this the client keeps the CAs.pem that createPairingFile put into the
        // configuration root.
        if (testCa)
            config->getMqtt()->getSecurity()->setCa_file(broker.caFile());

        comunication::protoclient_t client(QStringLiteral("1.0.22"), config->serialize(), QString(), false);
        // Both spies have to exist before connect() is called, or an early signal would be missed.
        QSignalSpy connections(&client, &comunication::protobase_t::onBrokerConnection);
        QSignalSpy disconnections(&client, &comunication::protobase_t::onBrokerDisconnection);
        client.connect(QStringLiteral("designer"), false);
        if (connects) {
            // The connection is made while the event loop runs, so the test waits up to ten
            // seconds for the signal. The signal alone is not enough: its first argument has to be
            // 0 too.
            QTRY_COMPARE_WITH_TIMEOUT(connections.count(), 1, 10000);
            QCOMPARE(connections.at(0).at(0).toInt(), 0);
            QVERIFY(client.connected());
            client.disconnection();
        } else {
            // The public roots do not sign the test broker: the certificate
            // is checked, and the client never gets through.
            QTRY_VERIFY_WITH_TIMEOUT(disconnections.count() >= 1, 10000);
            // The wait above accepts one disconnection or several, so it is this count of zero
            // that shows no attempt got through.
            QCOMPARE(connections.count(), 0);
            QVERIFY(!client.connected());
        }
    }

    void pairedStateFollowsTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<bool>("kept");
        // Builds a file with just the three values that decide about the paired state; the other
        // settings are left out.
        const auto file = [](const char* id, const char* user, const char* password) {
            return QJsonDocument(
                QJsonObject { { "global", QJsonObject { { "installation_id", id } } },
                    { "connect", QJsonObject { { "username", user }, { "password", password } } } })
                .toJson();
        };
        // A null array stands for "write no file". An empty array that is not null would create an
        // empty file instead, as the test asks isNull().
        QTest::newRow("no file") << QByteArray() << false << false;
        QTest::newRow("complete") << file("inst", "user", "pw") << true << true;
        // This row and the two after it each lack one of the three values. The file can be read
        // but is of no use, so it is removed and the device counts as not paired.
        QTest::newRow("no password") << file("inst", "user", "") << false << false;
        QTest::newRow("no user name") << file("inst", "", "pw") << false << false;
        QTest::newRow("no installation id") << file("", "user", "pw") << false << false;
        QTest::newRow("{}") << QByteArray("{}") << false << false;
        // Unreadable files may be mended by hand: kept, not paired.
        QTest::newRow("broken") << QByteArray("{\"global\": ") << false << true;
        // This is valid JSON, but the port is a text. It belongs with the unreadable files and is
        // kept, unlike "{}", which reads well and merely holds nothing.
        QTest::newRow("wrong type") << QByteArray(R"({"global": {"port": "x", "installation_id": "i"}})")
                                    << false << true;
    }

    void pairedStateFollowsTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, paired);
        QFETCH(bool, kept);
        Fixture f;
        DbManPairing pairing(&f.dbman);
        addPanel(f);
        // Starting from the opposite state makes sure that the check really sets the value and
        // does not just leave a matching one alone.
        f.dbman.device_store()->getInstanceByKey("3")->setPaired(!paired);
        const QString path = f.deviceFolder("3") + "comunication.json";
        if (!content.isNull())
            QVERIFY(writeBytes(path, content));

        pairing.checkPairingByKey("3");
        DeviceModel* model = f.dbman.device_store()->getModel();
        // The state is read through the model role, so a change that reached the device but not
        // the list model would fail here.
        QCOMPARE(model->data(model->getIndexByKey("3"), DeviceModel::ROLE_PAIRED).toBool(), paired);
        QCOMPARE(QFileInfo::exists(path), kept);
        if (kept)
            QCOMPARE(readBytes(path), content);
    }

    void checkAllWalksEveryDevice()
    {
        Fixture f;
        DbManPairing pairing(&f.dbman);
        pairing.checkPairingAll(); // no device list yet
        addPanel(f, "3", "3");
        addPanel(f, "5", "5");
        pairing.setBrokerPassword("panel.local", "pw");
        // Both devices share host and address, so the stored password would suit either. Only the
        // file in folder "5" tells them apart.
        QVERIFY(pairing.createPairingFile("5", "u", "", "i"));
        pairing.checkPairingAll();
        QCOMPARE(f.dbman.device_store()->getInstanceByKey("3")->getPaired(), false);
        QCOMPARE(f.dbman.device_store()->getInstanceByKey("5")->getPaired(), true);
        pairing.checkPairingByKey("42"); // unknown: only a warning
        // Neither the missing device list nor the unknown key may be reported as an error to the
        // user.
        QVERIFY(f.errors.isEmpty());
    }

    void deletingNeedsTheAdministrator()
    {
        Fixture f;
        DbManPairing pairing(&f.dbman);
        addPanel(f);
        pairing.setBrokerPassword("panel.local", "pw");
        QVERIFY(pairing.createPairingFile("3", "u", "", "i"));
        const QString path = f.deviceFolder("3") + "comunication.json";

        // 0x7FFF sets bits 0 to 14, and 0x8000 further down sets only bit 15. Deleting therefore
        // depends on that one bit, and no sum of the others replaces it.
        f.login(0x7FFF);
        QVERIFY(!pairing.deletePairingFile("3"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(f.errors.size(), 1);

        f.login(0x8000);
        QVERIFY(pairing.deletePairingFile("3"));
        QVERIFY(!QFileInfo::exists(path));
        // Deleting again succeeds although the file is gone. It adds no error either: the count
        // stays at the one from the refused attempt.
        QVERIFY(pairing.deletePairingFile("3"));
        QCOMPARE(f.errors.size(), 1);
    }
};

QTEST_MAIN(TestPairingFiles)
#include "tst_pairingfiles.moc"
