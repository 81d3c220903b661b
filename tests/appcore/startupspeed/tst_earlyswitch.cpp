// The switch to the current device that the start-up begins before the GUI
// is built: the network manager's reports during the build leave the GUI
// state alone, and the end of the build joins the switch under way instead of
// taking the manager down a second time. Driven the way the network manager
// drives it, without a network manager.

#include <appcore/appcore.h>
#include <appcore/appstatus.h>
#include <appcore/startup.h>

#include <dbman/dbman.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <support/jsonfiles.h>

namespace {

constexpr int uninitialized = NetMan::NET_MAN_STATUS_UNINITIALIZED;
constexpr int initializing = NetMan::NET_MAN_STATUS_INITIALIZING;
constexpr int initialized = NetMan::NET_MAN_STATUS_INITIALIZED;
constexpr int aborted = NetMan::NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB;

} // namespace

class TestEarlySwitch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    AppCore* app = nullptr;

    AppStatus* status() const { return app->status(); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        const QString conf = dir->path() + QStringLiteral("/conf/");
        QVERIFY(QDir().mkpath(conf + "0"));
        QVERIFY(testsupport::writeJson(conf + "user_pref.json", { { "last_ver", "1.0.22" }, { "demo_mode", true } }));
        app = new AppCore(this);
        auto* dbman = new DbMan(app);
        dbman->setData_root(dir->path() + "/");
        dbman->setConf_root(conf);
        app->startup()->useManagers(dbman, nullptr);
        dbman->readUserPref();
        dbman->readDevices();
        QVERIFY(dbman->device_store());
    }

    void cleanup()
    {
        delete app;
        app = nullptr;
    }

    // The manager's reports that arrive before the GUI build ends, then the
    // end of the build: what the GUI state becomes and whether the manager is
    // taken down again.
    void buildEndsDuringTheSwitch_data()
    {
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("secondSwitches");
        QTest::newRow("manager up before the views") << QList<int> { uninitialized, initializing, initialized }
                                                     << int(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA) << 0;
        QTest::newRow("manager still starting") << QList<int> { uninitialized, initializing }
                                                << int(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN) << 0;
        QTest::newRow("manager not down yet") << QList<int> {} << int(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN) << 0;
        // The manager refused the project: the end of the build tries again,
        // as it would have without the early start.
        QTest::newRow("manager refused the project")
            << QList<int> { uninitialized, initializing, aborted } << int(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN) << 1;
    }

    void buildEndsDuringTheSwitch()
    {
        QFETCH(QList<int>, reports);
        QFETCH(int, stored);
        QFETCH(int, secondSwitches);
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_UNINITIALIZED);
        QSignalSpy changed(app, &AppCore::appGuiStatusChanged);
        QSignalSpy uninitialize(app, &AppCore::net_uninitialize);
        QSignalSpy initialize(app, &AppCore::net_initialize);

        status()->switchBeforeGui();
        QCOMPARE(uninitialize.count(), 1);
        for (int report : reports)
            app->onNetManagerStatusChanged(report);
        // Nothing the views are not ready for: no waiting for data yet, so
        // the manager delivers no project into a GUI that is not there.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_UNINITIALIZED));
        QCOMPARE(initialize.count(), reports.contains(uninitialized) ? 1 : 0);

        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
        QCOMPARE(app->appGuiStatus(), stored);
        QCOMPARE(uninitialize.count(), 1 + secondSwitches);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), stored);
    }

    // A manager that comes up after the GUI build ended moves the GUI on to
    // waiting for data, which has the project delivered.
    void managerUpAfterTheBuild()
    {
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_UNINITIALIZED);
        status()->switchBeforeGui();
        app->onNetManagerStatusChanged(uninitialized);
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN));
        QSignalSpy changed(app, &AppCore::appGuiStatusChanged);

        app->onNetManagerStatusChanged(initialized);

        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(status()->netManSync(), int(AppCore::NETMAN_SYNC_IDLE));
    }

    // Once the GUI is built, a switch goes on as before: the manager going
    // down puts the GUI back to waiting for it.
    void aLaterSwitchStillWaitsForTheManager()
    {
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
        app->switchDevice(QString());
        app->onNetManagerStatusChanged(uninitialized);
        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN));
        QCOMPARE(status()->netManSync(), int(AppCore::NETMAN_SYNC_WAIT_NETMAN_INIT));
    }
};

QTEST_MAIN(TestEarlySwitch)
#include "tst_earlyswitch.moc"
