// The road of a panel's pairing answer through the application object: the
// broker password goes to the database manager in C++, the views get the
// answer with "" in its place, and the pairing file takes the password held
// for the device's address.

#include <appcore/appcore.h>
#include <appcore/startup.h>
#include <pairman/pairman.h>

#include <brokercfg/brokercfg.h>
#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestPairingHandover : public QObject
{
    Q_OBJECT

private slots:
    void passwordStaysInCpp();
};

void TestPairingHandover::passwordStaysInCpp()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString confRoot = dir.path() + QStringLiteral("/conf/");
    QVERIFY(QDir().mkpath(confRoot + QStringLiteral("3")));

    auto* app = new AppCore;
    auto* dbman = new DbMan(app);
    dbman->setData_root(dir.path() + QLatin1Char('/'));
    dbman->setConf_root(confRoot);
    app->startup()->useManagers(dbman, nullptr);
    auto* store = new DeviceStore(dbman);
    store->setConfRoot(confRoot);
    dbman->setDevice_store(store);
    auto* device = new Device;
    device->setIndex(QStringLiteral("3"));
    device->setIpaddress(QStringLiteral("192.0.2.3"));
    store->setDevice(QStringLiteral("3"), device);

    QSignalSpy forViews(app, &AppCore::processUiSendCodeResponse);
    app->onProcessSendCodeResponse(
        true, { "Panel hall", "br0ker-pass", "designer-1", "inst-9", "TQ2024000123", "192.0.2.3" });
    QCOMPARE(forViews.count(), 1);
    QVERIFY(forViews.first().at(0).toBool());
    QCOMPARE(forViews.first().at(1).toStringList(),
        QStringList({ "Panel hall", "", "designer-1", "inst-9", "TQ2024000123" }));

    // What the view hands back as the password is not what is written.
    dbman->createPairingFile("3", "designer-1", "", "inst-9");
    comunication::config::brokercfg config;
    const QJsonObject json = config.readFromFile(confRoot + QStringLiteral("3/comunication.json"));
    QVERIFY(!json.isEmpty() && config.deserialize(json));
    QCOMPARE(config.getMqtt()->getConnect()->getPassword(), QStringLiteral("br0ker-pass"));
    QCOMPARE(config.getMqtt()->getConnect()->getUsername(), QStringLiteral("designer-1"));

    // A refusal passes through as it came.
    app->onProcessSendCodeResponse(false, { "", "", "", "", "101" });
    QCOMPARE(forViews.last().at(1).toStringList(), QStringList({ "", "", "", "", "101" }));
    delete app;
}

QTEST_MAIN(TestPairingHandover)
#include "tst_pairinghandover.moc"
