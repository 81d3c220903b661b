// The client role and the server role speak to each other: the program's
// client against tavodesk-testcore (built from the server role) on a private
// mosquitto. Also the test core's command line and the pairing file it writes
// for the program.

#include <libmosquittoproto/protoclient.h>
#include <support/mosquittobroker.h>
#include <support/outputprocess.h>

#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using comunication::protoclient_t;
using testsupport::MosquittoBroker;

namespace {

// Goes both into the core's --installation option and into the client's configuration. Topics
// carry the installation as a level, so the two sides have to agree on it.
const QString INSTALLATION = QStringLiteral("inst.7");
// No test here passes --id when it starts the core, so this has to equal the id the core takes by
// default. It is compared with the core's output as well as with the client's getServerId().
const QString CORE_ID = QStringLiteral("server@testcore");
// Upper bound for each wait, not a pause: the QTRY macros and waitForFinished() go on as soon as
// their condition holds.
const int WAIT_MS = 10000;

// The test core as a child process.
class TestCore : public testsupport::OutputProcess
{
public:
    // TESTCORE has to be defined by the build as a quoted string, because QStringLiteral accepts
    // only a literal.
    TestCore() : OutputProcess(QStringLiteral(TESTCORE)) { }
};

// Builds the configuration in memory with the same "global" and "connect" sections that the
// pairing test reads back from the core's file. With autoconnect off, a test can attach its signal
// spies between constructing the client and calling connect().
QJsonObject clientConfig(const MosquittoBroker& broker)
{
    return QJsonObject {
        { "global",
            QJsonObject { { "host", broker.host() }, { "port", broker.port() },
                { "installation_id", INSTALLATION }, { "autoconnect", false } } },
        { "connect",
            QJsonObject {
                { "keepalive", 10 }, { "username", broker.user() }, { "password", broker.password() } } },
    };
}

// Returns the path of the file, or an empty string on failure. QVERIFY cannot be used here because
// it returns without a value, so the caller has to check the result.
QString writePasswordFile(const QTemporaryDir& folder, const QString& password)
{
    QFile file(folder.filePath("password"));
    if (!file.open(QIODevice::WriteOnly) || file.write(password.toUtf8() + "\n") <= 0)
        return QString();
    // The QFile destructor closes and flushes the file on return, so a core started afterwards
    // reads the whole password.
    return file.fileName();
}

// Every file and link under folder, relative to it; links are not followed.
QStringList entriesUnder(const QString& folder)
{
    QStringList entries;
    // QDir::System is needed to list links whose target does not exist, such as the conf/6 link of
    // the refusal test. Without FollowSymlinks the iterator does not descend into linked folders.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A link to a folder also answers true to isDir(), hence the second condition: conf/5 is
        // listed as an entry of its own, while real folders, even empty ones, are left out.
        if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
            entries << QDir(folder).relativeFilePath(path);
    }
    // The iterator gives no fixed order, and the callers compare whole lists.
    entries.sort();
    return entries;
}

} // namespace

// Each test sets up its own core, folders and, where needed, broker, so no state passes from one
// slot to the next. The slots ending in _data supply the rows for the slot of the same name.
class TestTopiclinkRoles : public QObject
{
    Q_OBJECT

private slots:
    // The client follows the core as master and announces itself ready, the
    // core answers; a request of the client reaches the core's hook, whose
    // echo comes back as status; when the core ends, the client lets it go.
    void clientAndCoreSpeak()
    {
        MosquittoBroker broker(MosquittoBroker::Auth::Password);
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        QTemporaryDir folder;
        QFile passwordFile(folder.filePath("password"));
        QVERIFY(passwordFile.open(QIODevice::WriteOnly));
        passwordFile.write(broker.password().toUtf8() + "\n");
        // Closed before the core starts, since buffered text would not yet be visible to the other
        // process.
        passwordFile.close();

        TestCore core;
        QVERIFY(core.start({ "--host", broker.host(), "--port", QString::number(broker.port()),
            "--installation", INSTALLATION, "--user", broker.user(), "--password-file",
            passwordFile.fileName(), "--echo" }));
        // Comparing the whole list also proves that the core connected exactly once. Waiting for
        // this line means the client starts only after the core has named itself as master.
        QTRY_COMPARE_WITH_TIMEOUT(core.linesStartingWith("connected"),
            QStringList { "connected " + CORE_ID + " master " + CORE_ID }, WAIT_MS);

        protoclient_t client("1.0.22", clientConfig(broker), "client@roles", false);
        // The spies have to exist before connect(), or early signals would be lost.
        QSignalSpy following(&client, &protoclient_t::on_Presentation);
        QSignalSpy persistent(&client, &protoclient_t::onDatabasePersistentStatus);
        QSignalSpy realtime(&client, &protoclient_t::onDatabaseRealtimeStatus);
        QCOMPARE(client.connect(QString(), true), 0);

        QTRY_COMPARE_WITH_TIMEOUT(following.count(), 1, WAIT_MS);
        // The third argument of the signal is true when the client starts following a master and
        // false when it lets it go, as the end of this test checks.
        QCOMPARE(following.first().at(2).toBool(), true);
        QCOMPARE(client.getServerId(), CORE_ID);
        // The client presents itself on connect and may do so again once it
        // follows the master; the core then reports it online each time.
        QTRY_VERIFY_WITH_TIMEOUT(!core.linesStartingWith("client").isEmpty(), WAIT_MS);
        for (const QString& line : core.linesStartingWith("client"))
            QCOMPARE(line, QStringLiteral("client client@roles online"));

        // Unlike the presence lines above, which may repeat, the ready line has to appear exactly
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(
            core.linesStartingWith("ready"), QStringList { "ready client@roles answered" }, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(persistent.count(), 1, WAIT_MS);
        const QJsonObject ready = persistent.first().first().toJsonObject();
        // The client hands on the topic from its status level onwards, with the sender in a field
        // of its own.
        QCOMPARE(ready.value("topic").toString(), QStringLiteral("status/DB/persistent/ready"));
        QCOMPARE(ready.value("sender").toString(), CORE_ID);
        QCOMPARE(ready.value("payload").toObject().value("ready"), QJsonValue(true));

        const QJsonObject item { { "id", 42 }, { "value", 21.5 } };
        // Only the command part of the topic is given here. The core's request line below shows
        // that the message arrived with the client as sender and the master as destination.
        client.publish(QJsonObject { { "topic", "request/DB/realtime/items" }, { "payload", item } });
        QTRY_COMPARE_WITH_TIMEOUT(realtime.count(), 1, WAIT_MS);
        QCOMPARE(realtime.first().first().toJsonObject().value("topic").toString(),
            QStringLiteral("status/DB/realtime/items"));
        QCOMPARE(realtime.first().first().toJsonObject().value("payload"), QJsonValue(item));
        const QStringList requests = core.linesStartingWith("request");
        QCOMPARE(requests.size(), 1);
        // The core reports the size of the payload, not its content. For this item the compact
        // form is {"id":42,"value":21.5}, which makes 22 bytes.
        const QByteArray itemSize
            = QByteArray::number(QJsonDocument(item).toJson(QJsonDocument::Compact).size());
        QCOMPARE(requests.first(),
            "request realtime client@roles -> " + CORE_ID + " request/DB/realtime/items " + itemSize
                + " bytes answered status/DB/realtime/items");

        // The command channel reaches the hook and has no status to answer.
        client.publish(QJsonObject { { "topic", "request/DB/command" }, { "payload", "reboot" } });
        // The wait for two lines has to come first, so that last() below is the command and not
        // the realtime request.
        QTRY_COMPARE_WITH_TIMEOUT(core.linesStartingWith("request").size(), 2, WAIT_MS);
        QVERIFY(!core.linesStartingWith("request").last().contains("answered"));

        QCOMPARE(core.terminate(), 0);
        // The end of the core reaches the client as a second presentation, after which the server
        // id is empty again.
        QTRY_COMPARE_WITH_TIMEOUT(following.count(), 2, WAIT_MS);
        QCOMPARE(following.last().at(2).toBool(), false);
        QCOMPARE(client.getServerId(), QString());
        const QString output = core.lines().join('\n');
        // The core's output may name topics, ids and sizes, but neither the password nor the
        // payload, for which the value 21.5 stands here.
        QVERIFY(!output.contains(broker.password()));
        QVERIFY(!output.contains("21.5"));
    }

    void coreRefusesBadArguments_data()
    {
        // The message column holds a fragment of the expected error text, not the whole line.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("no installation") << QStringList { "--port", "1883" } << "--installation is required";
        QTest::newRow("port not a number")
            << QStringList { "--installation", "i", "--port", "x" } << "--port";
        // One above 65535, the highest port that fits in 16 bits.
        QTest::newRow("port out of range")
            << QStringList { "--installation", "i", "--port", "65536" } << "--port";
        // A slash would split the id into two topic levels and shift the sender and destination
        // behind it.
        QTest::newRow("installation with a level break")
            << QStringList { "--installation", "a/b" } << "--installation may hold only";
        // The # is an MQTT wildcard and has no place in a topic that is published.
        QTest::newRow("wildcard id") << QStringList { "--installation", "i", "--id", "server@#" }
                                     << "--id may hold only";
        QTest::newRow("destination word as id")
            << QStringList { "--installation", "i", "--id", "all" } << "--id is a destination word";
        QTest::newRow("password file without user")
            << QStringList { "--installation", "i", "--password-file", "/dev/null" } << "needs --user";
        QTest::newRow("missing password file")
            << QStringList { "--installation", "i", "--user", "u", "--password-file", "/nonexistent/pw" }
            << "cannot read the password file";
        // /dev/null can be opened but reads as empty, so this row gets past the "cannot read"
        // check that the row above meets.
        QTest::newRow("empty password file") << QStringList { "--installation", "i", "--user", "u",
            "--password-file", "/dev/null" } << "holds no password";
        QTest::newRow("unknown option")
            << QStringList { "--installation", "i", "--master" } << "Unknown option";
        QTest::newRow("stray argument")
            << QStringList { "--installation", "i", "extra" } << "unexpected argument";
        QTest::newRow("zero requests")
            << QStringList { "--installation", "i", "--exit-after-requests", "0" } << "--exit-after-requests";
        QTest::newRow("log level") << QStringList { "--installation", "i", "--log-level", "7" }
                                   << "--log-level";
        QTest::newRow("data folder without pair")
            << QStringList { "--installation", "i", "--data-folder", "/tmp" } << "--data-folder needs --pair";
    }
    void coreRefusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);

        TestCore core;
        QVERIFY(core.start(arguments));
        QVERIFY(core.process.waitForFinished(WAIT_MS));
        // Exit code 2 stands for refused arguments, while a failed connection ends with 1.
        QCOMPARE(core.process.exitCode(), 2);
        const QString error = QString::fromUtf8(core.process.readAllStandardError());
        QVERIFY2(error.startsWith("tavodesk-testcore: ") && error.contains(message), qPrintable(error));
        QVERIFY(core.lines().isEmpty());
    }

    // --pair writes what a pairing with the panel leaves in the program's data folder: a client
    // built from that file alone reaches this core, as the program does once the device is chosen.
    void pairingFileLetsAClientReachTheCore()
    {
        MosquittoBroker broker(MosquittoBroker::Auth::Password);
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        QTemporaryDir folder;
        const QString passwordFile = writePasswordFile(folder, broker.password());
        QVERIFY(!passwordFile.isEmpty());
        QTemporaryDir data;
        // An older pairing of the device is replaced.
        QVERIFY(QDir().mkpath(data.filePath("conf/7")));
        // Same path as the file the core is about to write, so the new content has to take the
        // place of this one.
        QFile old(data.filePath("conf/7/comunication.json"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("{}") == 2);
        old.close();

        TestCore core;
        QVERIFY(core.start({ "--host", broker.host(), "--port", QString::number(broker.port()), "--installation",
            INSTALLATION, "--user", broker.user(), "--password-file", passwordFile, "--pair", "7", "--data-folder",
            data.path(), "--echo" }));
        QTRY_VERIFY_WITH_TIMEOUT(!core.linesStartingWith("connected").isEmpty(), WAIT_MS);
        // The core prints the path with links resolved. The temporary folder may itself lie behind
        // a link, so the expected text is built from the canonical path.
        const QString path = QFileInfo(data.path()).canonicalFilePath() + "/conf/7/comunication.json";
        QCOMPARE(core.linesStartingWith("paired"), QStringList { "paired 7 " + path });
        // The replaced file is the only entry, so no temporary or backup copy holding the password
        // stays behind.
        QCOMPARE(entriesUnder(data.path()), QStringList { "conf/7/comunication.json" });
        // It holds a password: only its owner reads it.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
            QFile::ReadOwner | QFile::WriteOwner);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject pairing = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonObject global = pairing.value("global").toObject();
        const QJsonObject connect = pairing.value("connect").toObject();
        QCOMPARE(global.value("host").toString(), broker.host());
        QCOMPARE(global.value("port").toInt(), int(broker.port()));
        QCOMPARE(global.value("installation_id").toString(), INSTALLATION);
        QCOMPARE(connect.value("username").toString(), broker.user());
        QCOMPARE(connect.value("password").toString(), broker.password());

        // This constructor call takes the path of the file instead of a JSON object, so everything
        // the client knows about the broker comes from what the core wrote.
        protoclient_t client("1.0.22", path, "client@paired", false);
        QSignalSpy following(&client, &protoclient_t::on_Presentation);
        QCOMPARE(client.connect(QString(), true), 0);
        QTRY_COMPARE_WITH_TIMEOUT(following.count(), 1, WAIT_MS);
        QCOMPARE(client.getServerId(), CORE_ID);
        QTRY_COMPARE_WITH_TIMEOUT(
            core.linesStartingWith("ready"), QStringList { "ready client@paired answered" }, WAIT_MS);
        QCOMPARE(core.terminate(), 0);
        QVERIFY(!core.lines().join('\n').contains(broker.password()));
    }

    // A key that is no device folder name, a folder or file that leads elsewhere, a pairing
    // without credentials: the core says why, writes nothing and does not start.
    void pairingRefusesWhatIsNoDeviceFolder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("withCredentials");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "1a" << true << "--pair needs a device key of decimal digits";
        // Used as a folder name, this key would lead out of conf.
        QTest::newRow("a path") << "../1" << true << "--pair needs a device key of decimal digits";
        QTest::newRow("empty") << "" << true << "--pair needs a device key of decimal digits";
        // U+0661 is the Arabic-Indic digit one: a digit by its Unicode category, yet not one of 0
        // to 9.
        QTest::newRow("digits of another script") << QString::fromUtf8("\u0661") << true
                                                  << "--pair needs a device key of decimal digits";
        QTest::newRow("no credentials") << "1" << false << "--pair needs --user and --password-file";
        // Keys 5 and 6 belong to the links that the test function prepares under conf.
        QTest::newRow("folder linked outside") << "5" << true << "is no folder of its own";
        QTest::newRow("file linked outside") << "6" << true << "is a link";
    }
    void pairingRefusesWhatIsNoDeviceFolder()
    {
        QFETCH(QString, key);
        QFETCH(bool, withCredentials);
        QFETCH(QString, message);

        QTemporaryDir folder;
        QTemporaryDir data;
        QTemporaryDir outside;
        // Creates conf as well, which the link conf/5 below needs as its parent.
        QVERIFY(QDir().mkpath(data.filePath("conf/6")));
        QVERIFY(QFile::link(outside.path(), data.filePath("conf/5")));
        // The target does not exist, so a core that wrote through this link would create it in the
        // outside folder, where the last check would find it.
        QVERIFY(QFile::link(outside.filePath("comunication.json"), data.filePath("conf/6/comunication.json")));
        const QStringList dataBefore = entriesUnder(data.path());

        QStringList arguments { "--port", "1", "--installation", INSTALLATION, "--pair", key, "--data-folder",
            data.path() };
        if (withCredentials)
            arguments << "--user" << "tavodesk" << "--password-file" << writePasswordFile(folder, "secret");
        TestCore core;
        QVERIFY(core.start(arguments));
        QVERIFY(core.process.waitForFinished(WAIT_MS));
        QCOMPARE(core.process.exitCode(), 2);
        const QString error = QString::fromUtf8(core.process.readAllStandardError());
        // The library's own start-up note may come first.
        QVERIFY2(error.contains("tavodesk-testcore: ") && error.contains(message), qPrintable(error));
        QVERIFY(core.lines().isEmpty());
        // Both links must still be in place and nothing may have been added, not even for the keys
        // that were refused for their form.
        QCOMPARE(entriesUnder(data.path()), dataBefore);
        QCOMPARE(entriesUnder(outside.path()), QStringList());
    }

    // Nobody listening, or the wrong password: the core says so and ends with 1.
    void coreEndsWhenItCannotConnect()
    {
        MosquittoBroker broker(MosquittoBroker::Auth::Password);
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        QTemporaryDir folder;
        QFile passwordFile(folder.filePath("password"));
        QVERIFY(passwordFile.open(QIODevice::WriteOnly));
        passwordFile.write("wrong\n");
        passwordFile.close();

        TestCore refused;
        QVERIFY(refused.start({ "--port", QString::number(broker.port()), "--installation", INSTALLATION,
            "--user", broker.user(), "--password-file", passwordFile.fileName() }));
        QVERIFY(refused.process.waitForFinished(WAIT_MS));
        QCOMPARE(refused.process.exitCode(), 1);
        QVERIFY(refused.linesStartingWith("connected").isEmpty());

        // The port is read while the broker runs; once it has stopped, the second core finds
        // nobody listening there.
        const quint16 port = broker.port();
        broker.stop();
        TestCore unreachable;
        QVERIFY(unreachable.start({ "--port", QString::number(port), "--installation", INSTALLATION }));
        QVERIFY(unreachable.process.waitForFinished(WAIT_MS));
        QCOMPARE(unreachable.process.exitCode(), 1);
        QVERIFY(QString::fromUtf8(unreachable.process.readAllStandardError())
                    .contains("no connection to the broker"));
    }
};

// Runs on a QCoreApplication, so no display is needed, while the event loop that signals and child
// processes rely on is there.
QTEST_GUILESS_MAIN(TestTopiclinkRoles)
#include "tst_topiclink_roles.moc"
