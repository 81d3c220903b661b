// The GUI status, device switches, database reloads and the language of the
// application object, driven the way the network manager drives them (its
// status reports and deliveries) without a network manager.

#include <appcore/appcore.h>
#include <appcore/appstatus.h>
#include <appcore/guibuild.h>
#include <appcore/startup.h>

#include <cloudstore/userpref.h>
#include <datamodels/connectivitymodel.h>
#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <elementstore/elementstore.h>
#include <theme/theme.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <support/jsonfiles.h>

using testsupport::readJson;
using testsupport::writeFile;
using testsupport::writeJson;

namespace {

QJsonObject demoDatabase()
{
    QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The root window as far as a reload talks to it: it records the calls.
const QByteArray fakeRoot = R"(
import QtQml 2.15
QtObject {
    property string calls: ""
    function hidePrefs() { calls += "hidePrefs;" }
    function logout() { calls += "logout;" }
}
)";

QString germanName()
{
    return QCoreApplication::translate("Theme", "German", "Localized language name for language key \"de\"");
}

} // namespace

class TestAppStatus : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    AppCore* app = nullptr;
    DbMan* dbman = nullptr;
    Theme* theme = nullptr;
    QQmlApplicationEngine* engine = nullptr;

    QString confRoot() const { return dir->path() + QStringLiteral("/conf/"); }
    AppStatus* status() const { return app->status(); }

    // An application object on a fresh folder, with its database manager
    // reading the given files, a theme and a root window that records calls.
    void start(const QJsonObject& userPref = {}, const QJsonObject& devices = {})
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(confRoot() + "0"));
        QVERIFY(QDir().mkpath(confRoot() + "1"));
        QJsonObject pref = userPref;
        pref.insert("last_ver", "1.0.22");
        QVERIFY(writeJson(confRoot() + "user_pref.json", pref));
        if (!devices.isEmpty())
            QVERIFY(writeJson(confRoot() + "devices.json", devices));
        app = new AppCore(this);
        dbman = new DbMan(app);
        dbman->setData_root(dir->path() + "/");
        dbman->setConf_root(confRoot());
        app->startup()->useManagers(dbman, nullptr);
        dbman->readUserPref();
        dbman->readDevices();
        QVERIFY(dbman->user_pref());
        QVERIFY(dbman->device_store());
        theme = new Theme(app);
        engine = new QQmlApplicationEngine(app);
        engine->loadData(fakeRoot);
        status()->useScene(engine, theme);
        QVERIFY(app->getRoot());
    }

    // One known panel under key and folder "1".
    static QJsonObject oneDevice(int flags, const QString& ip, const QString& host)
    {
        const QJsonObject device { { "name", "Panel" }, { "serial", "S1" }, { "flags", flags },
            { "index", "1" }, { "type", 0 }, { "hostname", host }, { "ipaddress", ip } };
        return { { "default_device", "1" }, { "devices", QJsonObject { { "1", device } } } };
    }

private slots:
    void cleanup()
    {
        delete app;
        app = nullptr;
    }

    void guiStatus_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("netman");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("switches");
        QTest::newRow("unknown value keeps the status") << 5 << 2 << 7 << 5 << false;
        QTest::newRow("initialised, manager up: wait for data") << -1 << 2 << 1 << 3 << false;
        QTest::newRow("initialised, manager down: wait and switch") << -1 << -1 << 1 << 2 << true;
        QTest::newRow("initialised, manager aborted: wait and switch") << -1 << 3 << 1 << 2 << true;
        QTest::newRow("a plain state is stored") << 3 << 2 << 4 << 4 << false;
    }

    void guiStatus()
    {
        QFETCH(int, before);
        QFETCH(int, netman);
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(bool, switches);
        start();
        app->setAppGuiStatus(before);
        app->onNetManagerStatusChanged(netman);
        QSignalSpy changed(app, &AppCore::appGuiStatusChanged);
        QSignalSpy uninitialize(app, &AppCore::net_uninitialize);

        app->setAppGuiStatus(value);

        QCOMPARE(app->appGuiStatus(), stored);
        // Announced exactly once, also when nothing changed.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), stored);
        QCOMPARE(uninitialize.count(), switches ? 1 : 0);
        if (switches)
            QCOMPARE(status()->netManSync(), int(AppCore::NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN));
    }

    void switchDevice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("refused");
        // What the network manager is started on.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("demoArg");
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("local");

        const int localMode = Device::DEVICE_FLAG_LOCAL_MODE;
        const int offlineProg = Device::DEVICE_FLAG_OFFLINE_PROG;
        const int pending = Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES;
        QTest::newRow("local project") << "0" << false << localMode << true << "10.0.0.5"
                                       << "" << false << 1 << false << "0" << false << "" << false;
        QTest::newRow("empty key") << "" << false << localMode << true << "10.0.0.5"
                                   << "" << false << 1 << false << "0" << false << "" << false;
        QTest::newRow("paired panel with changes waiting")
            << "1" << false << (localMode | pending) << true << "10.0.0.5"
            << "panel.local" << false << 0 << false << "1" << true << "10.0.0.5" << true;
        QTest::newRow("paired panel known by host name")
            << "1" << false << localMode << true << ""
            << "panel.local" << false << 0 << false << "1" << false << "panel.local" << true;
        QTest::newRow("offline programming on its folder")
            << "1" << false << (offlineProg | pending) << false << ""
            << "" << false << 1 << false << "1" << false << "" << false;
        QTest::newRow("demo mode opens the local project")
            << "1" << true << localMode << true << "10.0.0.5"
            << "" << false << 1 << true << "0" << false << "" << false;
        QTest::newRow("unknown device") << "7" << false << localMode << true << "10.0.0.5"
                                        << "" << true << 1 << false << "0" << false << "" << false;
        QTest::newRow("not paired") << "1" << false << localMode << false << "10.0.0.5"
                                    << "" << true << 1 << false << "0" << false << "" << false;
        QTest::newRow("paired without address") << "1" << false << localMode << true << ""
                                                << "" << true << 1 << false << "0" << false << "" << false;
        QTest::newRow("not a device key") << "X" << false << localMode << true << "10.0.0.5"
                                          << "" << true << 1 << false << "0" << false << "" << false;
    }

    void switchDevice()
    {
        QFETCH(QString, key);
        QFETCH(bool, demo);
        QFETCH(int, flags);
        QFETCH(bool, paired);
        QFETCH(QString, ip);
        QFETCH(QString, host);
        QFETCH(bool, refused);
        QFETCH(int, mode);
        QFETCH(bool, demoArg);
        QFETCH(QString, index);
        QFETCH(bool, pending);
        QFETCH(QString, address);
        QFETCH(bool, local);
        start({ { "demo_mode", demo } }, oneDevice(flags, ip, host));
        dbman->device_store()->getDevices().value("1")->setPaired(paired);
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
        app->setNetManMode(mode == 0 ? 1 : 0);
        app->setFavoritesVisible(true);
        dbman->setDevice_key("5");
        QSignalSpy uninitialize(app, &AppCore::net_uninitialize);
        QSignalSpy initialize(app, &AppCore::net_initialize);

        app->switchDevice(key);
        QCOMPARE(uninitialize.count(), 1);
        QCOMPARE(initialize.count(), 0);
        QCOMPARE(status()->netManSync(), int(AppCore::NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN));
        QCOMPARE(dbman->device_store()->getCurrentKey(), key);

        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot switch to device"));
        app->onNetManagerStatusChanged(NetMan::NET_MAN_STATUS_UNINITIALIZED);
        QCOMPARE(initialize.count(), 1);
        const QList<QVariant> args = initialize.at(0);
        QCOMPARE(args.at(0).toInt(), mode);
        QCOMPARE(args.at(1).toBool(), demoArg);
        QCOMPARE(args.at(2).toString(), index);
        QCOMPARE(args.at(3).toString(), app->getConfigRootFolder() + "conf");
        QCOMPARE(args.at(4).toBool(), pending);
        QCOMPARE(args.at(5).toString(), address);
        QCOMPARE(args.at(6).toBool(), local);
        QCOMPARE(app->netManMode(), mode);
        QCOMPARE(dbman->device_key(), index);
        QCOMPARE(app->getProjectIndex(), index);
        // The demo project is no device: none is in use while it runs.
        QCOMPARE(dbman->device_store()->getCurrentKey(), demoArg ? QString() : index);
        QCOMPARE(app->favoritesVisible(), false);
        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN));
        QCOMPARE(status()->netManSync(), int(AppCore::NETMAN_SYNC_WAIT_NETMAN_INIT));

        // The manager is up: the GUI asks for the data.
        app->onNetManagerStatusChanged(NetMan::NET_MAN_STATUS_INITIALIZED);
        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA));
        QCOMPARE(status()->netManSync(), int(AppCore::NETMAN_SYNC_IDLE));
        QCOMPARE(initialize.count(), 1);
    }

    void managerDownOutsideASwitchOnlyIdles()
    {
        start();
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
        QSignalSpy initialize(app, &AppCore::net_initialize);
        QSignalSpy changed(app, &AppCore::appGuiStatusChanged);
        app->onNetManagerStatusChanged(NetMan::NET_MAN_STATUS_UNINITIALIZED);
        QCOMPARE(status()->netManSync(), int(AppCore::NETMAN_SYNC_IDLE));
        QCOMPARE(initialize.count(), 0);
        QCOMPARE(changed.count(), 0);
        // An incompatible database changes nothing either.
        app->onNetManagerStatusChanged(NetMan::NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB);
        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
        QCOMPARE(changed.count(), 0);
    }

    void demoSwitchGoesBackToTheCurrentOrDefaultDevice()
    {
        start({}, oneDevice(Device::DEVICE_FLAG_LOCAL_MODE, "10.0.0.5", ""));
        dbman->device_store()->setCurrentKey("");
        app->demo_modeChanged(false);
        QCOMPARE(dbman->device_store()->getCurrentKey(), QStringLiteral("1"));
        app->demo_modeChanged(true);
        QCOMPARE(dbman->device_store()->getCurrentKey(), QString());
        // Through the demo project and out again: back on the default device, not the local project.
        dbman->user_pref()->setDemo_mode(true);
        app->onNetManagerStatusChanged(NetMan::NET_MAN_STATUS_UNINITIALIZED);
        QCOMPARE(dbman->device_store()->getCurrentKey(), QString());
        dbman->user_pref()->setDemo_mode(false);
        app->demo_modeChanged(false);
        QCOMPARE(dbman->device_store()->getCurrentKey(), QStringLiteral("1"));
    }

    void connectivityIsAnnouncedEveryTime()
    {
        start();
        QSignalSpy spy(dbman->connectivity(), &ConnectivityModel::statusChanged);
        app->onNetConnectStatusChanged(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
        app->onNetConnectStatusChanged(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(
            dbman->connectivity()->status(), int(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL));
    }

    void deliveryBeforeTheGuiIsDropped()
    {
        start();
        const QJsonObject database = demoDatabase();
        QVERIFY(!database.isEmpty());
        ElementStore* before = dbman->element_store();
        QSignalSpy changed(app, &AppCore::appGuiStatusChanged);
        app->reloadDb(database);
        QCOMPARE(dbman->element_store(), before);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!status()->reloadInProgress);

        // Once the GUI waits for data, the next delivery is built.
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        app->reloadDb(database);
        QVERIFY(dbman->element_store() != before);
        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
    }

    void twoQuickDeliveriesBuildOnce()
    {
        start();
        const QJsonObject database = demoDatabase();
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        // The second delivery arrives while the first builds its stores, as
        // it does through the event processing of the build.
        bool delivered = false;
        QMetaObject::Connection again = connect(dbman, &DbMan::element_storeChanged, this, [&] {
            if (delivered)
                return;
            delivered = true;
            app->reloadDb(database);
        });
        QSignalSpy changed(app, &AppCore::appGuiStatusChanged);

        app->reloadDb(database);
        disconnect(again);
        QVERIFY(delivered);
        QVERIFY(!status()->reloadInProgress);
        // The first gave up and asked for the data again; nothing was shown.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), int(NetMan::APP_GUI_STATUS_LOADING));
        QCOMPARE(changed.at(1).at(0).toInt(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA));

        // The network manager's fresh delivery is built, once.
        app->reloadDb(database);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.at(3).at(0).toInt(), int(NetMan::APP_GUI_STATUS_READY));
        QVERIFY(!status()->reloadInProgress);
        QVERIFY(!status()->reloadAbort);
    }

    void whoIsLoggedInAfterAReload_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("user");
        QTest::newRow("local project: administrator") << 1 << "0"
                                                      << "99";
        QTest::newRow("core's project: anonymous") << 0 << "1"
                                                   << "0";
        QTest::newRow("core's project offline: anonymous") << 1 << "1"
                                                           << "0";
    }

    void whoIsLoggedInAfterAReload()
    {
        QFETCH(int, mode);
        QFETCH(QString, project);
        QFETCH(QString, user);
        start();
        app->guiBuild()->preferenceLoaded = true;
        app->setNetManMode(mode);
        dbman->setDevice_key(project);
        app->setAdminOnPanel(true);
        app->setAdminOnSmartDevice(true);
        app->setIdeConfigMode(user != "99");
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);

        app->reloadDb(demoDatabase());

        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
        QCOMPARE(app->getRoot()->property("calls").toString(), QStringLiteral("hidePrefs;logout;"));
        QCOMPARE(app->adminOnPanel(), false);
        QCOMPARE(app->adminOnSmartDevice(), false);
        // The designer's mode only on the local project.
        QCOMPARE(app->ideConfigMode(), user == "99");
        QCOMPARE(theme->cur_user(), user);
    }

    // The preference window may finish loading after the project: the login
    // the reload skipped follows the window.
    void loginFollowsALatePreferenceWindow()
    {
        start();
        app->guiBuild()->preferenceLoaded = false;
        app->setNetManMode(1);
        dbman->setDevice_key("0");
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);

        app->reloadDb(demoDatabase());
        QCOMPARE(app->appGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
        QCOMPARE(app->getRoot()->property("calls").toString(), QString());

        app->onPreferenceLoaded();
        QCOMPARE(app->getRoot()->property("calls").toString(), QStringLiteral("hidePrefs;logout;"));
        QCOMPARE(theme->cur_user(), QStringLiteral("99"));
    }

    void language_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("appLang");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("german");
        QTest::newRow("language only") << "de"
                                       << "de"
                                       << "de_DE"
                                       << "Deutsch";
        QTest::newRow("other country") << "de_AT"
                                       << "de_AT"
                                       << "de_DE"
                                       << "Deutsch";
        QTest::newRow("own catalogue") << "es_ES"
                                       << "es_ES"
                                       << "es_ES"
                                       << "Alemán";
        QTest::newRow("no catalogue: English") << "fr"
                                               << "en"
                                               << "en_EN"
                                               << "German";
        QTest::newRow("English") << "en_US"
                                 << "en"
                                 << "en_EN"
                                 << "German";
        QTest::newRow("not a language code") << "../de_DE"
                                             << "en"
                                             << "en_EN"
                                             << "German";
    }

    void language()
    {
        QFETCH(QString, lang);
        QFETCH(QString, appLang);
        QFETCH(QString, catalogue);
        QFETCH(QString, german);
        start();
        QSignalSpy changed(app, &AppCore::languageChanged);
        app->loadTranlsations(lang);
        QCOMPARE(app->appLang(), appLang);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), catalogue);
        QCOMPARE(germanName(), german);
        QCOMPARE(status()->loadedCatalogue(), catalogue);
    }

    void englishAfterGermanDropsTheGermanTexts()
    {
        start();
        app->loadTranlsations("de");
        QCOMPARE(germanName(), QStringLiteral("Deutsch"));
        app->loadTranlsations("fr");
        QCOMPARE(germanName(), QStringLiteral("German"));
        app->loadTranlsations("es");
        QCOMPARE(germanName(), QStringLiteral("Alemán"));
    }

    void coreLanguage_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("reloaded"); // the catalogue loaded again, "" for none
        QTest::newRow("de_DE after de") << "de"
                                        << "de_DE"
                                        << "";
        QTest::newRow("DE after de_DE") << "de_DE"
                                        << "DE"
                                        << "";
        QTest::newRow("es after de") << "de"
                                     << "es"
                                     << "es_ES";
        QTest::newRow("fr after the English fallback") << "fr"
                                                       << "fr"
                                                       << "";
        QTest::newRow("en after the English fallback") << "fr"
                                                       << "en"
                                                       << "";
        QTest::newRow("de after the English fallback") << "fr"
                                                       << "de_CH"
                                                       << "de_DE";
        QTest::newRow("nothing reported") << "de"
                                          << ""
                                          << "";
    }

    void coreLanguage()
    {
        QFETCH(QString, first);
        QFETCH(QString, reported);
        QFETCH(QString, reloaded);
        start();
        app->loadTranlsations(first);
        QSignalSpy changed(app, &AppCore::languageChanged);
        app->checkLanguageChangeReceived(reported);
        QCOMPARE(changed.count(), reloaded.isEmpty() ? 0 : 1);
        if (!reloaded.isEmpty())
            QCOMPARE(changed.at(0).at(0).toString(), reloaded);
    }

    void languageFromThePreference_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<bool>("brandDevice");
        QTest::addColumn<bool>("system");
        QTest::newRow("chosen language") << "de_DE" << false << false;
        QTest::newRow("auto") << "auto" << false << true;
        QTest::newRow("empty") << "" << false << true;
        QTest::newRow("the maker's panel follows the system") << "de_DE" << true << true;
    }

    void languageFromThePreference()
    {
        QFETCH(QString, preference);
        QFETCH(bool, brandDevice);
        QFETCH(bool, system);
        start({ { "language", preference } });
        app->setIsBrandDevice(brandDevice);
        QSignalSpy changed(app, &AppCore::languageChanged);
        app->setLanguage();
        QCOMPARE(changed.count(), 1);
        const QString expected = AppStatus::catalogueFor(system ? QLocale::system().name() : preference);
        QCOMPARE(changed.at(0).at(0).toString(), expected);
        if (!system)
            QCOMPARE(expected, QStringLiteral("de_DE"));
    }
};

QTEST_MAIN(TestAppStatus)
#include "tst_appstatus.moc"
