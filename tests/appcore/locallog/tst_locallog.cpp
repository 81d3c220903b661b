// The log's operations of the application object: what a log mail carries
// (and what it must never carry), its dialogs and loading screen, and
// emptying the log, against a stand-in root window that records what it is
// asked to do.

#include <appcore/appcore.h>
#include <appcore/appdialogs.h>
#include <appcore/locallog.h>
#include <appcore/startup.h>

#include <cloudstore/userpref.h>
#include <dbman/dbman.h>
#include <logs/classlogs.h>
#include <theme/theme.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <support/jsonfiles.h>

#include "../dialogs/fakerootcalls.h"

#include <memory>

using testsupport::readJson;
using testsupport::writeFile;
using testsupport::writeJson;

namespace {

using Call = RootCall;

const QString deviceKey = QStringLiteral("3");

// A project whose users carry PIN hashes at every depth the engine may put them.
QJsonObject projectWithPins()
{
    return QJsonObject {
        { "users",
            QJsonObject { { "objects_list",
                QJsonObject {
                    { "1",
                        QJsonObject { { "name", "Anna" }, { "perm", 63 }, { "pin", "B0/vv73vv73vv710L" } } },
                    { "99",
                        QJsonObject { { "name", "admin" }, { "perm", -1 }, { "pin", "77+9Uu+/ve+/ve" } } },
                } } } },
        { "elements",
            QJsonObject {
                { "objects_list", QJsonObject { { "5", QJsonObject { { "name", "Pin lamp" } } } } } } },
        { "history", QJsonArray { QJsonObject { { "pin", "aGFzaA==" }, { "at", 7 } } } },
    };
}

QJsonObject realtimeWithToken()
{
    return QJsonObject { { "installation",
        QJsonObject {
            { "cloud", QJsonObject { { "cloud_api_token", "tok-123" } } }, { "master", "TD24" } } } };
}

// What a copy must hold: the original with every value of key emptied.
QJsonValue withBlanked(const QJsonValue& value, const QString& key)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(withBlanked(v, key));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject out;
    const QJsonObject in = value.toObject();
    for (auto it = in.begin(); it != in.end(); ++it)
        out.insert(it.key(), it.key() == key ? QJsonValue(QString()) : withBlanked(it.value(), key));
    return out;
}

} // namespace

class TestLocalLog : public QObject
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
    QString deviceFolder() const { return confRoot() + deviceKey + QStringLiteral("/"); }
    QObject* fakeRoot() const { return engine->rootObjects().value(0); }

    QList<Call> calls() const { return rootCalls(fakeRoot()); }

    QStringList callNames() const
    {
        QStringList names;
        for (const Call& call : calls())
            names.append(call.name);
        return names;
    }

    // The one modal box shown, with the values every log dialog has.
    void compareDialog(const Call& call, const QString& text, const QString& description)
    {
        QCOMPARE(call.name, QStringLiteral("modalBox"));
        QCOMPARE(call.args.size(), 7);
        QCOMPARE(call.args.mid(0, 6),
            (QVariantList { text, description, int(NetMan::MSG_LEVEL_NEUTRAL), int(AppCore::MSG_BUTTONS_OK),
                int(AppCore::MSG_TAG_NO_VALIDATION), false }));
        QCOMPARE(call.args.at(6).value<QObject*>(), nullptr);
    }

    // A configuration root as a user's machine has it: the device's folder
    // with its pairing file and databases, and the root's own files.
    void writeConfiguration()
    {
        QVERIFY(QDir().mkpath(deviceFolder()));
        QVERIFY(writeJson(confRoot() + "user_pref.json", QJsonObject { { "log_level", 4 } }));
        QVERIFY(writeJson(
            confRoot() + "devices.json", QJsonObject { { "3", QJsonObject { { "name", "Villa" } } } }));
        QVERIFY(writeFile(confRoot() + "notes.txt", "not json"));
        // A folder whose name matches is no file to attach.
        QVERIFY(QDir().mkpath(confRoot() + "old.json"));
        QVERIFY(writeJson(deviceFolder() + "comunication.json",
            QJsonObject {
                { "connect", QJsonObject { { "username", "panel" }, { "password", "s3cret" } } } }));
        QVERIFY(writeJson(deviceFolder() + "database_persistent.json", projectWithPins()));
        QVERIFY(writeJson(deviceFolder() + "database_realtime.json", realtimeWithToken()));
        QVERIFY(writeJson(deviceFolder() + "favorites.json", QJsonObject { { "list", QJsonArray { "5" } } }));
        QVERIFY(writeJson(deviceFolder() + "version.json", QJsonObject { { "database", "2.0.0" } }));
    }

    LogMailSettings mailTo(const QString& to, const QString& from) const
    {
        LogMailSettings settings;
        settings.host = QStringLiteral("mail.example");
        settings.to = to;
        settings.from = from;
        return settings;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(confRoot()));
        app = new AppCore;
        dbman = new DbMan(app);
        dbman->setData_root(root());
        dbman->setConf_root(confRoot());
        dbman->setDevice_key(deviceKey);
        app->startup()->useManagers(dbman, nullptr);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->load(QUrl::fromLocalFile(QStringLiteral(FAKE_ROOT_QML)));
        QVERIFY(fakeRoot());
        theme = std::make_unique<Theme>();
        app->dialogs()->useScene(engine.get(), theme.get(), root());
        app->dialogs()->useGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
    }

    void cleanup()
    {
        engine.reset();
        delete app;
        app = nullptr;
        theme.reset();
        dir.reset();
    }

    void mailCarriesTheConfigurationWithoutSecrets_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("expected");
        // Device folder first, then the root, each by name.
        QTest::newRow("normal") << false
                                << QStringList { "3/database_persistent.json", "3/database_realtime.json",
                                       "3/favorites.json", "3/version.json", "devices.json",
                                       "user_pref.json" };
        // The demo project is not the user's: only the root's files go.
        QTest::newRow("demo") << true << QStringList { "devices.json", "user_pref.json" };
    }

    void mailCarriesTheConfigurationWithoutSecrets()
    {
        QFETCH(bool, demo);
        QFETCH(QStringList, expected);
        writeConfiguration();
        dbman->readUserPref();
        QVERIFY(dbman->user_pref());
        dbman->user_pref()->setDemo_mode(demo);
        const QByteArray persistentBefore = [this] {
            QFile f(deviceFolder() + "database_persistent.json");
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        AppLocalLog log(*app);
        log.useMailSettings(mailTo("support@velko.example", "panel@velko.example"));
        QSignalSpy mails(app, &AppCore::logSendMail);
        log.sendLocalLog();

        QCOMPARE(mails.count(), 1);
        const QVariantList mail = mails.at(0);
        QCOMPARE(mail.at(0).toString(), QStringLiteral("Tavodesk log"));
        QVERIFY(mail.at(1).toString().startsWith("Application: Tavodesk\nVersion: 1.0.22\nHostname: "));
        QVERIFY(mail.at(1).toString().contains("\nFramework: \n- abi: "));
        QCOMPARE(mail.at(3).toString(), QStringLiteral("support@velko.example"));
        QCOMPARE(mail.at(4).toString(), QStringLiteral("panel@velko.example"));
        QCOMPARE(callNames(), QStringList { "showLoadingScreen" });
        QCOMPARE(calls().at(0).args, (QVariantList { true, -1 }));

        const QStringList files = mail.at(2).toStringList();
        QStringList shown;
        for (const QString& file : files) {
            QVERIFY2(QFileInfo(file).isAbsolute() && QFileInfo(file).isFile(), qPrintable(file));
            const QString name = QFileInfo(file).fileName();
            const bool copied = name.startsWith("database_");
            // Databases go only as copies outside the configuration; everything else as it is.
            QCOMPARE(file.startsWith(confRoot()), !copied);
            shown.append(copied ? deviceKey + "/" + name : QDir(confRoot()).relativeFilePath(file));
            if (name == "database_persistent.json")
                QCOMPARE(readJson(file), withBlanked(projectWithPins(), "pin").toObject());
            if (name == "database_realtime.json")
                QCOMPARE(readJson(file), withBlanked(realtimeWithToken(), "cloud_api_token").toObject());
        }
        QCOMPARE(shown, expected);

        // The answer closes the mail: its copies leave the disk, the originals are untouched.
        log.logSendMailStatus(utility::logs::classlogs::mailSentStatus());
        for (const QString& file : files)
            QCOMPARE(QFileInfo::exists(file), file.startsWith(confRoot()));
        QFile persistent(deviceFolder() + "database_persistent.json");
        QVERIFY(persistent.open(QIODevice::ReadOnly));
        QCOMPARE(persistent.readAll(), persistentBefore);
    }

    // A database that cannot be read as JSON cannot be cleaned either: it stays home, the rest goes.
    void unreadableDatabaseStaysHome()
    {
        writeConfiguration();
        QVERIFY(writeFile(deviceFolder() + "database_persistent.json", "{\"users\": {\"pin\": \"abc\""));
        AppLocalLog log(*app);
        QTemporaryDir copies;
        const QStringList files = log.mailAttachments(copies.path());
        QStringList names;
        for (const QString& file : files)
            names.append(QFileInfo(file).fileName());
        QCOMPARE(names,
            (QStringList { "database_realtime.json", "favorites.json", "version.json", "devices.json",
                "user_pref.json" }));
    }

    void missingDestinationEndsInItsDialog_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("buildSettings");
        QTest::newRow("as built") << QString() << QString() << true;
        QTest::newRow("no recipient") << QString() << QStringLiteral("panel@velko.example") << false;
        QTest::newRow("no sender") << QStringLiteral("support@velko.example") << QString() << false;
    }

    void missingDestinationEndsInItsDialog()
    {
        QFETCH(QString, to);
        QFETCH(QString, from);
        QFETCH(bool, buildSettings);
        writeConfiguration();
        QSignalSpy mails(app, &AppCore::logSendMail);
        AppLocalLog log(*app);
        log.useMailSettings(mailTo(to, from));
        if (buildSettings)
            app->sendLocalLog();
        else
            log.sendLocalLog();

        QCOMPARE(mails.count(), 0);
        // No loading screen: nothing is on its way.
        QCOMPARE(calls().size(), 1);
        compareDialog(
            calls().at(0), "Send Logs failed!", "Send logs failed, due to missing destination information");
    }

    void mailStatusEndsInItsDialog_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        QTest::newRow("sent") << "Message sent"
                              << "Logs sent successfully!" << QString();
        QTest::newRow("refused")
            << "The mail server mail.example does not offer STARTTLS; nothing is sent without TLS"
            << "Send Logs failed!"
            << "The mail server mail.example does not offer STARTTLS; nothing is sent without TLS";
        QTest::newRow("almost sent") << "Message sent."
                                     << "Send Logs failed!"
                                     << "Message sent.";
    }

    void mailStatusEndsInItsDialog()
    {
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(QString, description);
        app->logSendMailStatus(status);
        const QList<Call> shown = calls();
        QCOMPARE(shown.size(), 2);
        compareDialog(shown.at(0), text, description);
        QCOMPARE(shown.at(1).name, QStringLiteral("showLoadingScreen"));
        QCOMPARE(shown.at(1).args, (QVariantList { false, -1 }));
    }

    // The whole road: the mail goes queued to the logging object, whose answer
    // (here: no server listening) ends in the failure dialog and hides the
    // loading screen again.
    void mailAnswerOfTheLoggingObjectReachesTheUser()
    {
        writeConfiguration();
        utility::logs::classlogs* logs = utility::logs::classlogs::getInstance();
        logs->setSmtpConfig("127.0.0.1", "user", "password", 1, 5000);
        QVERIFY(connect(app, &AppCore::logSendMail, logs, &utility::logs::classlogs::sendMail, Qt::QueuedConnection));
        QVERIFY(connect(logs, &utility::logs::classlogs::statusMail, app, &AppCore::logSendMailStatus,
            Qt::QueuedConnection));
        AppLocalLog log(*app);
        log.useMailSettings(mailTo("support@velko.example", "panel@velko.example"));

        log.sendLocalLog();

        QTRY_COMPARE(calls().size(), 3);
        QCOMPARE(callNames(), (QStringList { "showLoadingScreen", "modalBox", "showLoadingScreen" }));
        const Call dialog = calls().at(1);
        QCOMPARE(dialog.args.at(0).toString(), QStringLiteral("Send Logs failed!"));
        QVERIFY(!dialog.args.at(1).toString().isEmpty());
        QVERIFY(dialog.args.at(1).toString() != utility::logs::classlogs::mailSentStatus());
        QCOMPARE(calls().at(2).args, (QVariantList { false, -1 }));
        disconnect(logs, nullptr, app, nullptr);
    }

    void clearEmptiesTheLog()
    {
        utility::logs::classlogs* logs = utility::logs::classlogs::getInstance();
        const QString folder = root() + "log";
        logs->setlogFolderName(folder);
        logs->setLogFileName("quillon", 5120, 5);
        logs->setLogFileHeader("KNX Quillon header\n");
        logs->setVerbosityFile(utility::logs::LOG_INFO);
        QVERIFY(logs->initLogFile());
        logs->fileOutputEnabled = true;
        logs->log("an old entry", utility::logs::LOG_INFO, "test", __FILE__, __LINE__);
        QVERIFY(writeFile(folder + "/quillon.1.log", "rotated"));
        QVERIFY(writeFile(folder + "/quillon.4.log", "rotated"));
        AppLocalLog(*app).useLogs(logs, nullptr);

        app->clearLocalLog();

        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "quillon.log" });
        QFile current(folder + "/quillon.log");
        QVERIFY(current.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(current.readAll()).split('\n', Qt::SkipEmptyParts);
        logs->fileOutputEnabled = false;
        logs->stopLogging();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("KNX Quillon header"));
        QVERIFY2(lines.at(1).contains("[INFO] clearLocalLog")
                && lines.at(1).endsWith("Clearing actual logfile OK"),
            qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).contains("[INFO] clearLocalLog")
                && lines.at(2).endsWith("Delete log rotation files OK"),
            qPrintable(lines.at(2)));
    }
};

QTEST_MAIN(TestLocalLog)

#include "tst_locallog.moc"
