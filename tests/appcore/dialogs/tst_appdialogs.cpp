// Dialogs, system messages, the loading screen and the runtime lock of the
// application object, against a stand-in root window that records what it
// is asked to do.

#include <appcore/appcore.h>
#include <appcore/appdialogs.h>
#include <appcore/appstatus.h>
#include <appcore/startup.h>

#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <theme/theme.h>

#include <QDir>
#include <QFile>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <support/jsonfiles.h>

#include "fakerootcalls.h"

#include <memory>

using testsupport::readJson;
using testsupport::writeFile;
using testsupport::writeJson;

using Call = RootCall;

class TestAppDialogs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<Theme> theme;
    AppCore* app = nullptr;
    DbMan* dbman = nullptr;

    QString root() const { return dir->path() + QStringLiteral("/"); }
    QString confRoot() const { return root() + QStringLiteral("conf/"); }
    QObject* fakeRoot() const { return engine->rootObjects().value(0); }

    void start(const QJsonObject& devices = {})
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(confRoot()));
        if (!devices.isEmpty())
            QVERIFY(writeFile(confRoot() + "devices.json", QJsonDocument(devices).toJson()));
        app = new AppCore;
        dbman = new DbMan(app);
        dbman->setData_root(root());
        dbman->setConf_root(confRoot());
        app->startup()->useManagers(dbman, nullptr);
        dbman->readDevices();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->load(QUrl::fromLocalFile(QStringLiteral(FAKE_ROOT_QML)));
        QVERIFY(fakeRoot());
        theme = std::make_unique<Theme>();
        app->dialogs()->useScene(engine.get(), theme.get(), root());
        app->dialogs()->useGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
    }

    QList<Call> calls() const { return rootCalls(fakeRoot()); }

    // The one dialog shown since the start, checked value by value.
    void compareDialog(
        const QString& text, const QString& description, int level, int buttons, int tag, QObject* callback)
    {
        const QList<Call> shown = calls();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).name, QStringLiteral("modalBox"));
        const QVariantList& a = shown.at(0).args;
        QCOMPARE(a.size(), 7);
        QCOMPARE(a.at(0).toString(), text);
        QCOMPARE(a.at(1).toString(), description);
        QCOMPARE(a.at(2).toInt(), level);
        QCOMPARE(a.at(3).toInt(), buttons);
        QCOMPARE(a.at(4).toInt(), tag);
        QCOMPARE(a.at(5).toBool(), false);
        QCOMPARE(a.at(6).value<QObject*>(), callback);
    }

    void answerLastDialog(bool result)
    {
        QVERIFY(QMetaObject::invokeMethod(fakeRoot(), "answerLast", Q_ARG(QVariant, result)));
    }

private slots:
    void init() { start(); }

    void cleanup()
    {
        engine.reset();
        delete app;
        app = nullptr;
        theme.reset();
    }

    void dialogsWaitForTheInitialisedGui_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("uninitialized") << int(NetMan::APP_GUI_STATUS_UNINITIALIZED) << false;
        QTest::newRow("initializing") << int(NetMan::APP_GUI_STATUS_INITIALIZING) << false;
        QTest::newRow("initialized") << int(NetMan::APP_GUI_STATUS_INITIALIZED) << true;
        QTest::newRow("ready") << int(NetMan::APP_GUI_STATUS_READY) << true;
    }

    void dialogsWaitForTheInitialisedGui()
    {
        QFETCH(int, status);
        QFETCH(bool, shown);
        app->dialogs()->useGuiStatus(status);

        app->dlgBox("Head", "Body", NetMan::MSG_LEVEL_WARNING,
            AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO, 17, true, this);
        app->onNetManSystemMsg(NetMan::MSG_LEVEL_ERROR, 0, QString());
        app->onDbError("Disk full", 1005);

        const QList<Call> shownCalls = calls();
        QCOMPARE(shownCalls.size(), shown ? 3 : 0);
        if (!shown)
            return;
        // The caller's seven values reach the root window untouched.
        QCOMPARE(shownCalls.at(0).args,
            (QVariantList { "Head", "Body", 2, 81920, 17, true, QVariant::fromValue<QObject*>(this) }));
    }

    void systemMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("question");
        QTest::newRow("scan timeout") << 0 << "Request timed out!"
                                      << "The scan request timed out, please retry." << false;
        QTest::newRow("address timeout") << 1 << "Request timed out!"
                                         << "Setting interface address failed, please retry." << false;
        QTest::newRow("core too old")
            << 2 << "Update required!"
            << "This version of KNX Quillon is not compatible, please update!" << false;
        QTest::newRow("program too old")
            << 3 << "Update required!"
            << "This version of Tavodesk App is not compatible, please update!" << false;
        QTest::newRow("version check failed") << 4 << "Intenral error!"
                                              << "Please contact the Velko support" << false;
        const QString reset = "Database version higher than supported by the application; reset database or "
                              "update application. Reset database now?";
        QTest::newRow("database newer") << 5 << "Database incompatible!" << reset << true;
        QTest::newRow("migration refused") << 6 << "Database incompatible!" << reset << true;
        // The description must not fill the code's place marker, nor its own.
        QTest::newRow("unknown code") << 7 << "Unknown error: 7 (broker said %1)"
                                      << "" << false;
        QTest::newRow("negative code") << -1 << "Unknown error: -1 (broker said %1)"
                                       << "" << false;
    }

    void systemMessages()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, description);
        QFETCH(bool, question);

        app->onNetManSystemMsg(NetMan::MSG_LEVEL_ALARM, code, "broker said %1");

        compareDialog(text, description, NetMan::MSG_LEVEL_ALARM,
            question ? AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO : AppCore::MSG_BUTTONS_OK,
            question ? AppCore::MSG_TAG_INCOMPATIBLE_DB_RESET : AppCore::MSG_TAG_NO_VALIDATION,
            question ? app : nullptr);
    }

    // The texts reach the catalogues under the context and comment the code
    // asks for them with.
    void systemMessagesAreTranslated_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        QTest::newRow("German")
            << "de_DE"
            << "Datenbank nicht kompatibel!"
            << "Die Datenbankversion ist höher als von der Anwendung unterstützt; Datenbank "
               "zurücksetzen oder Anwendung aktualisieren. Datenbank jetzt zurücksetzen?";
        QTest::newRow("Spanish")
            << "es_ES"
            << "¡Base de datos incompatible!"
            << "La versión de la base de datos es superior a la que admite la aplicación; "
               "restablezca la base de datos o actualice la aplicación. ¿Restablecer la base "
               "de datos ahora?";
    }

    void systemMessagesAreTranslated()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, text);
        QFETCH(QString, description);
        QTranslator translator;
        QVERIFY(translator.load(":/localization/translations/app_" + catalogue + ".qm"));
        QCoreApplication::installTranslator(&translator);
        app->onNetManSystemMsg(NetMan::MSG_LEVEL_ERROR, 6, QString());
        QCoreApplication::removeTranslator(&translator);
        compareDialog(text, description, NetMan::MSG_LEVEL_ERROR,
            AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO, AppCore::MSG_TAG_INCOMPATIBLE_DB_RESET, app);
    }

    void managerErrors()
    {
        app->onDbError("Not possible to write to file", 1005);
        compareDialog("Not possible to write to file", "", NetMan::MSG_LEVEL_ERROR, AppCore::MSG_BUTTONS_OK,
            0, nullptr);

        cleanup();
        start();
        QVERIFY(QMetaObject::invokeMethod(
            app, "onProcessPairingError", Q_ARG(QString, "Pairing refused %1"), Q_ARG(int, 3)));
        compareDialog(
            "", "Pairing refused %1-3", NetMan::MSG_LEVEL_ERROR, AppCore::MSG_BUTTONS_OK, 0, nullptr);
    }

    // YES empties the project in use, whichever device's it is, and no other.
    void incompatibleDatabaseResetYes_data()
    {
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QString>("other");
        QTest::newRow("local project") << "0" << "1";
        QTest::newRow("paired device") << "1" << "0";
    }

    void incompatibleDatabaseResetYes()
    {
        QFETCH(QString, inUse);
        QFETCH(QString, other);
        dbman->setDevice_key(inUse);
        QVERIFY(writeFile(confRoot() + inUse + "/0.json", "{}"));
        QVERIFY(writeFile(confRoot() + inUse + "/user_pref.json", "{}"));
        QVERIFY(writeFile(confRoot() + inUse + "/notes.txt", "kept"));
        QVERIFY(writeFile(confRoot() + other + "/0.json", "{}"));
        QSignalSpy uninitialize(app, &AppCore::net_uninitialize);

        app->onNetManSystemMsg(NetMan::MSG_LEVEL_ERROR, 5, QString());
        answerLastDialog(true);

        QCOMPARE(QDir(confRoot() + inUse).entryList(QDir::Files), QStringList { "notes.txt" });
        QVERIFY(QFile::exists(confRoot() + other + "/0.json"));
        QCOMPARE(uninitialize.count(), 1);
        QCOMPARE(app->status()->netManSync(), int(AppCore::NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN));
        QCOMPARE(calls().size(), 1);
    }

    void incompatibleDatabaseResetNoClosesTheWindow()
    {
        QVERIFY(writeFile(confRoot() + "0/0.json", "{}"));
        QSignalSpy uninitialize(app, &AppCore::net_uninitialize);

        app->onNetManSystemMsg(NetMan::MSG_LEVEL_ERROR, 6, QString());
        answerLastDialog(false);

        const QList<Call> shown = calls();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).name, QStringLiteral("close"));
        QVERIFY(QFile::exists(confRoot() + "0/0.json"));
        QCOMPARE(uninitialize.count(), 0);
    }

    // Without a configuration location "conf/0" would be taken relative to
    // the working folder.
    void resetWithoutConfigurationLocationDeletesNothing()
    {
        app->dialogs()->useScene(engine.get(), theme.get(), QString());
        QVERIFY(writeFile(root() + "conf/0/0.json", "{}"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root()));
        QSignalSpy uninitialize(app, &AppCore::net_uninitialize);

        app->dlgCallback(AppCore::MSG_TAG_INCOMPATIBLE_DB_RESET, true);

        QDir::setCurrent(before);
        QVERIFY(QFile::exists(root() + "conf/0/0.json"));
        QCOMPARE(uninitialize.count(), 0);
    }

    void offlineChangesQuestion_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("currentKey");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("yes downloads") << true << "1" << QStringList { "download" };
        // The core must hear of the discard before the device is reconnected.
        QTest::newRow("no discards and reconnects") << false << "1" << QStringList { "discard", "reconnect" };
        QTest::newRow("no without the device") << false << "4" << QStringList { "discard" };
    }

    void offlineChangesQuestion()
    {
        QFETCH(bool, answer);
        QFETCH(QString, currentKey);
        QFETCH(QStringList, requests);
        cleanup();
        const QJsonObject device { { "name", "Panel" }, { "flags", 7 }, { "index", "1" },
            { "hostname", "p" } };
        start({ { "default_device", "1" }, { "devices", QJsonObject { { "1", device } } } });
        dbman->device_store()->setCurrentKey(currentKey);
        QStringList sent;
        connect(app, &AppCore::requestDownloadOfflineProg, this, [&] { sent << "download"; });
        connect(app, &AppCore::requestWaitForDischargeOfflineProgData, this, [&] { sent << "discard"; });
        connect(app, &AppCore::net_uninitialize, this, [&] { sent << "reconnect"; });

        QVERIFY(QMetaObject::invokeMethod(app, "onProcessOfflineProgPrompt"));
        compareDialog("Offline programming changes available",
            "Download offline changes now?\nYES=Download and overwrite device\nNO=Dischard offline changes "
            "and load "
            "content from device",
            NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO,
            AppCore::MSG_TAG_OFFLINE_DOWNLOAD, app);
        answerLastDialog(answer);

        QCOMPARE(sent, requests);
    }

    void unknownTagChangesNothing()
    {
        QSignalSpy download(app, &AppCore::requestDownloadOfflineProg);
        QSignalSpy discard(app, &AppCore::requestWaitForDischargeOfflineProgData);
        QSignalSpy uninitialize(app, &AppCore::net_uninitialize);
        app->dlgCallback(9, true);
        app->dlgCallback(AppCore::MSG_TAG_NO_VALIDATION, false);
        QCOMPARE(download.count() + discard.count() + uninitialize.count(), 0);
        QVERIFY(calls().isEmpty());
    }

    void offlineChangesSettled_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("currentKey");
        QTest::addColumn<int>("flags");
        QTest::newRow("downloaded") << "onProcessDownloadOfflineProgSuccess"
                                    << "1" << 3;
        QTest::newRow("discharged") << "onProcessOfflineProgDischargeSuccess"
                                    << "1" << 3;
        QTest::newRow("no such device") << "onProcessDownloadOfflineProgSuccess"
                                        << "4" << 7;
    }

    void offlineChangesSettled()
    {
        QFETCH(QString, slot);
        QFETCH(QString, currentKey);
        QFETCH(int, flags);
        cleanup();
        const QJsonObject device { { "name", "Panel" }, { "flags", 7 }, { "index", "1" },
            { "hostname", "p" } };
        start({ { "default_device", "1" }, { "devices", QJsonObject { { "1", device } } } });
        QVERIFY(dbman->device_store());
        dbman->device_store()->setCurrentKey(currentKey);

        QVERIFY(QMetaObject::invokeMethod(app, qPrintable(slot)));

        QCOMPARE(dbman->device_store()->getInstanceByKey("1")->getFlags(), flags);
        const QJsonObject written = readJson(confRoot() + "devices.json");
        QCOMPARE(written.value("devices").toObject().value("1").toObject().value("flags").toInt(), flags);
    }

    void systemNotifications_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        const QJsonArray args { "kitchen %2", "first floor" };
        QTest::newRow("arguments in one pass") << QJsonObject { { "message", "Window %1 open on the %2" },
            { "args", args }, { "verbosity", "alarm" } }
                                               << true << "Window kitchen %2 open on the first floor" << 3;
        QTest::newRow("warning") << QJsonObject { { "message", "Low battery" }, { "verbosity", "warning" } }
                                 << true << "Low battery" << 2;
        QTest::newRow("info by default")
            << QJsonObject { { "message", "Backup done" } } << true << "Backup done" << 1;
        QTest::newRow("unknown verbosity")
            << QJsonObject { { "message", "Odd" }, { "verbosity", "critical" } } << true << "Odd" << 1;
        QTest::newRow("already read")
            << QJsonObject { { "message", "Seen" }, { "read", true } } << false << "" << 0;
        const QJsonObject broken { { "message", 5 }, { "read", "no" } };
        QTest::newRow("not deserialisable") << broken << true << "Unknown system error" << 4;
    }

    void systemNotifications()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(int, level);
        const bool broken = text == QLatin1String("Unknown system error");
        if (broken)
            QTest::ignoreMessage(
                QtCriticalMsg, "Not possible to deserialize system notification, showing plain json!");

        QVERIFY(
            QMetaObject::invokeMethod(app, "onProcessNetManSystemNotification", Q_ARG(QJsonObject, json)));

        if (!shown) {
            QVERIFY(calls().isEmpty());
            return;
        }
        const QString body
            = broken ? QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) : "";
        compareDialog(text, body, level, AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, nullptr);
    }

    void argumentsFilledInOnePass_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("argument holds a marker") << "%1 and %2" << QStringList { "a%2", "b" } << "a%2 and b";
        QTest::newRow("same marker twice") << "%1/%1" << QStringList { "x" } << "x/x";
        QTest::newRow("one digit when there are few") << "%12 items" << QStringList { "x" } << "x2 items";
        QStringList twelve;
        for (char c = 'a'; c <= 'l'; ++c)
            twelve << QString(QLatin1Char(c));
        QTest::newRow("two digits when there are many") << "%12 %1" << twelve << "l a";
        QTest::newRow("markers without argument") << "%0 %3 100%" << QStringList { "a", "b" } << "%0 %3 100%";
    }

    void argumentsFilledInOnePass()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(AppDialogs::fillArguments(message, args), expected);
    }

    void overlaysReachTheRuntimeView()
    {
        app->showLoadingScreen();
        app->showLoadingScreen(AppCore::LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY);
        app->hideLoadingScreen(AppCore::LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY);
        app->hideLoadingScreen();
        app->setLoadingScreenDescription("Loading rooms");
        app->lockRuntime();
        app->unlockRuntime();
        app->showNotificationsPopup();
        app->onDbShowLoadingscreen();
        app->onDbHideLoadingscreen();

        const QList<Call> seen = calls();
        QStringList lines;
        for (const Call& call : seen) {
            QStringList args;
            for (const QVariant& arg : call.args)
                args << arg.toString();
            lines << call.name + "(" + args.join(",") + ")";
        }
        QCOMPARE(lines,
            (QStringList { "showLoadingScreen(true,-1)", "showLoadingScreen(true,100)",
                "showLoadingScreen(false,101)", "showLoadingScreen(false,-1)",
                "setLoadingScreenDescription(Loading rooms)", "setLock(true)", "setLock(false)",
                "showNotificationsPopup()", "showLoadingScreen(true,-1)", "showLoadingScreen(false,-1)" }));
    }

    void pinLockIsRelayedAndLogsNobodyIn()
    {
        theme->setCurrentUserPermission("visitor", 0);
        app->showPinLock("Enter", "4", this, 2);
        app->showPinLock("", "t");
        app->tempLoginWithUser("7");

        const QList<Call> seen = calls();
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.at(0).name, QStringLiteral("showPinLock"));
        QCOMPARE(seen.at(0).args, (QVariantList { "Enter", "4", QVariant::fromValue<QObject*>(this), 2 }));
        QCOMPARE(seen.at(1).args.at(2).value<QObject*>(), nullptr);
        QCOMPARE(seen.at(1).args.at(3).toInt(), 0);
        QCOMPARE(seen.at(2).name, QStringLiteral("tempLoginWithUser"));
        QCOMPARE(seen.at(2).args, QVariantList { "7" });
        QCOMPARE(theme->property("cur_user").toString(), QStringLiteral("visitor"));
    }

    // Before the scene exists every overlay call is a no-op, not a crash.
    void nothingHappensWithoutTheScene()
    {
        AppCore bare;
        bare.dialogs()->useGuiStatus(NetMan::APP_GUI_STATUS_READY);
        bare.hideLoadingScreen();
        bare.showLoadingScreen(AppCore::LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY);
        bare.setLoadingScreenDescription("x");
        bare.lockRuntime();
        bare.showNotificationsPopup();
        bare.dlgBox("a", "b", 0, AppCore::MSG_BUTTONS_OK, 0, false);
        bare.showPinLock("t", "1");
        bare.dlgCallback(AppCore::MSG_TAG_INCOMPATIBLE_DB_RESET, false);
        QVERIFY(!bare.loginUser("0"));
    }
};

QTEST_MAIN(TestAppDialogs)
#include "tst_appdialogs.moc"
