// tavodesk-testcore with a data model, against the program's client role on a
// private mosquitto: a ready client gets the three whole databases, a request
// changes the core's data and comes back as status; a project the core
// cannot serve ends it before it reaches the broker.

#include <database/database.h>
#include <libmosquittoproto/protoclient.h>
#include <support/mosquittobroker.h>
#include <support/outputprocess.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using comunication::protoclient_t;
using database::database_t;
using database::definition::service_t;
using database::definition::type_brand_t;
using testsupport::MosquittoBroker;

namespace {

// Handed both to the core on its command line and to the clients in their configuration, so that
// the two sides work on the same installation.
const QString INSTALLATION = QStringLiteral("inst.db");
const QString CORE_ID = QStringLiteral("server@testcore");
// An upper limit, not a fixed delay: the QTRY macros return as soon as their condition holds, so
// the full time passes only when a test fails.
const int WAIT_MS = 10000;
const QString DEMO_PERSISTENT = QStringLiteral(":/conf/demo/0/database_persistent.json");
const QString DEMO_REALTIME = QStringLiteral(":/conf/demo/0/database_realtime.json");
// An item of the demo project, and a name it does not have.
const QString ITEM_KEY = QStringLiteral("1");
// Also searched for in the core's output at the end of the demo test, so it has to be a text that
// the core would not print for another reason.
const QString NEW_NAME = QStringLiteral("Hall pendant renamed");

// The test core as a child process.
class TestCore : public testsupport::OutputProcess
{
public:
    // QStringLiteral accepts only a string literal, so the build has to define TESTCORE as a
    // quoted string.
    TestCore() : OutputProcess(QStringLiteral(TESTCORE)) { }
};

// An unreadable file, invalid JSON and a root that is no object all give the same empty object, so
// callers that depend on the content have to check it themselves.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// True only if every byte was accepted. The file is closed when the local object goes out of
// scope, so the content is on its way to disk before the caller starts a core that reads it.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray toText(const QJsonObject& json)
{
    return QJsonDocument(json).toJson();
}

// What a client holds after the core's whole databases, read through the
// engine the program uses: loaded, checked, as the core does on start.
std::unique_ptr<database_t> replica(QJsonObject persistent, const QJsonObject& realtime)
{
    // Gives nullptr as soon as one of the two loads reports an error. The persistent part is taken
    // by value, so nothing done to it while loading reaches the caller's object.
    auto db = std::make_unique<database_t>(service_t::client, type_brand_t::Velko);
    // Success is 0, so starting from another value makes a first load that never sets the error
    // count as failed.
    int error = -99;
    db->getPersistent()->loadFromJson(persistent, error);
    if (error != 0)
        return nullptr;
    db->getRealtime()->loadFromJson(realtime, 1, error);
    if (error != 0)
        return nullptr;
    // Runs after both parts are loaded. Tests compare the core's data with what this step leaves
    // behind, not with the raw files.
    db->checkConsistency();
    return db;
}

// With autoconnect off, a client stays offline until the test calls connect, by which time its
// spies are attached and can miss no status.
QJsonObject clientConfig(const MosquittoBroker& broker)
{
    return QJsonObject {
        { "global",
            QJsonObject { { "host", broker.host() }, { "port", broker.port() },
                { "installation_id", INSTALLATION }, { "autoconnect", false } } },
        { "connect", QJsonObject { { "keepalive", 10 } } },
    };
}

// A client of the program with a spy on each database's status signal.
struct Client
{
    Client(const MosquittoBroker& broker, const QString& id)
        : role("1.0.22", clientConfig(broker), id, false)
        , persistent(&role, &protoclient_t::onDatabasePersistentStatus)
        , realtime(&role, &protoclient_t::onDatabaseRealtimeStatus)
        , presence(&role, &protoclient_t::onDatabasePresenceSimulationStatus)
    { }

    // Has to stay declared before the spies: members are built in this order, and each spy
    // connects to a signal of the role in its constructor. Destruction runs the other way round,
    // so the spies go first.
    protoclient_t role;
    QSignalSpy persistent;
    QSignalSpy realtime;
    QSignalSpy presence;
};

// Each entry of a spy is the argument list of one emission, and the packet is its first argument.
// The index has to exist, so callers wait for the count before they read.
QJsonObject packetAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).first().toJsonObject();
}

QStringList coreArguments(const MosquittoBroker& broker, const QStringList& more)
{
    return QStringList { "--host", broker.host(), "--port", QString::number(broker.port()), "--installation",
        INSTALLATION }
    + more;
}

// Names and bytes of every file of a folder, to see that nothing was written.
QMap<QString, QByteArray> folderContent(const QString& path)
{
    // The map is sorted by name, so two snapshots compare equal whatever order the folder is
    // listed in. Hidden files are included to notice those as well; subfolders are not looked
    // into.
    QMap<QString, QByteArray> content;
    const QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        // The marker keeps a file that cannot be opened distinct from an empty one.
        content.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return content;
}

} // namespace

// Every test, and every row of a data-driven one, starts a core process of its own, so changed
// data never carries over. Where a broker is used it is declared before the core, and the core
// before the clients; locals are destroyed in reverse, so the broker goes last.
class TestTestcoreDatabase : public QObject
{
    Q_OBJECT

private slots:
    // A ready client gets the three whole databases, each as the engine reads
    // the demo project; a request changes the core's data, is answered to
    // everyone with its status, and a client that comes later gets the
    // changed project. A request the engine refuses is answered with nothing.
    void coreServesTheDemoProject()
    {
        // The expected data is computed in the test process from the same demo files,
        // independently of the running core.
        auto expected = replica(readJson(DEMO_PERSISTENT), readJson(DEMO_REALTIME));
        QVERIFY(expected);
        // Nothing is loaded into this database, so it supplies the presence simulation that the
        // core is expected to send for the demo.
        const database_t emptyWeek(service_t::client, type_brand_t::Velko);

        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        TestCore core;
        QVERIFY(core.start(coreArguments(broker, { "--demo" })));
        // Fixes the order of events: the core is on the broker before the client connects and
        // reports ready.
        QTRY_COMPARE_WITH_TIMEOUT(core.linesStartingWith("connected").size(), 1, WAIT_MS);

        Client first(broker, "client@first");
        QCOMPARE(first.role.connect(QString(), true), 0);
        QTRY_COMPARE_WITH_TIMEOUT(
            core.linesStartingWith("ready"), QStringList { "ready client@first answered" }, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(
            first.persistent.count() == 1 && first.realtime.count() == 1 && first.presence.count() == 1,
            WAIT_MS);
        // The spies are held by reference because a QSignalSpy cannot be copied; they outlive this
        // array.
        const struct
        {
            const QSignalSpy& spy;
            QString topic;
            QJsonObject data;
        } databases[] = {
            { first.persistent, "status/DB/persistent/DB", expected->getPersistent()->getJdata() },
            { first.realtime, "status/DB/realtime/DB", expected->getRealtime()->getJdata() },
            { first.presence, "status/DB/presencesimulation/DB",
                emptyWeek.getPresenceSimulation()->getJdata() },
        };
        for (const auto& database : databases) {
            const QJsonObject status = packetAt(database.spy, 0);
            QCOMPARE(status.value("topic").toString(), database.topic);
            QCOMPARE(status.value("sender").toString(), CORE_ID);
            QCOMPARE(status.value("destination").toString(), QStringLiteral("client@first"));
            QCOMPARE(status.value("payload").toObject(), database.data);
        }
        // The client takes the core's project as it came.
        auto held = replica(packetAt(first.persistent, 0).value("payload").toObject(),
            packetAt(first.realtime, 0).value("payload").toObject());
        QVERIFY(held);
        // Loading a project that already went through the engine once must not alter it, so both
        // replicas have to show the same hashes.
        QCOMPARE(held->getPersistent()->getHashList(), expected->getPersistent()->getHashList());

        // The same path serves as the place inside the engine and as the tail of the request and
        // status topics.
        const QString place = "items/objects_list/" + ITEM_KEY;
        QJsonObject item = expected->getPersistent()->readPlace(place).toObject();
        QVERIFY(!item.isEmpty());
        // If the demo already used the new name, the later checks would pass without any change
        // having happened.
        QVERIFY(item.value("name").toString() != NEW_NAME);
        item.insert("name", NEW_NAME);
        first.role.publish(
            QJsonObject { { "topic", "request/DB/persistent/" + place }, { "payload", item } });
        // The first packet was the whole database, so the answer to the request is the second one,
        // at index 1.
        QTRY_COMPARE_WITH_TIMEOUT(first.persistent.count(), 2, WAIT_MS);
        const QJsonObject answer = packetAt(first.persistent, 1);
        QCOMPARE(answer.value("topic").toString(), "status/DB/persistent/" + place);
        QCOMPARE(answer.value("sender").toString(), CORE_ID);
        // The whole databases were addressed to the client that became ready, but a change
        // concerns everyone.
        QCOMPARE(answer.value("destination").toString(), QStringLiteral("all"));
        QCOMPARE(answer.value("payload").toObject().value("name").toString(), NEW_NAME);
        // Applies the status the way a client does. From here on held mirrors the core's project,
        // while expected still has the old name.
        QVERIFY(held->getPersistent()->update(answer));
        QCOMPARE(held->getPersistent()->readPlace(place + "/name").toString(), NEW_NAME);

        // Refused by the engine: no status, and the core says so.
        first.role.publish(
            QJsonObject { { "topic", "request/DB/persistent/notify/enabled" }, { "payload", "maybe" } });
        // A refusal sends no packet to wait for, so the core's own output marks the moment: its
        // first request line belongs to the rename, the second to this one.
        QTRY_COMPARE_WITH_TIMEOUT(core.linesStartingWith("request").size(), 2, WAIT_MS);
        QVERIFY2(core.linesStartingWith("request").last().endsWith(" refused"),
            qPrintable(core.linesStartingWith("request").last()));

        // The change lives in the core: a later client starts from it.
        Client second(broker, "client@second");
        QCOMPARE(second.role.connect(QString(), true), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            second.persistent.count() == 1 && second.realtime.count() == 1 && second.presence.count() == 1,
            WAIT_MS);
        // Compares the complete project, so the refused request must not have left a trace either.
        QCOMPARE(
            packetAt(second.persistent, 0).value("payload").toObject(), held->getPersistent()->getJdata());
        QCOMPARE(
            packetAt(second.realtime, 0).value("payload").toObject(), expected->getRealtime()->getJdata());
        // Nothing but the three databases and the one answer went out.
        QCOMPARE(first.persistent.count(), 2);
        // The databases sent for the second client must not show up at the first one, whose counts
        // stay at 2, 1 and 1.
        QCOMPARE(first.realtime.count(), 1);
        QCOMPARE(first.presence.count(), 1);

        // The core is ended before its output is collected, so lines printed during shutdown are
        // searched too.
        QCOMPARE(core.terminate(), 0);
        const QString output
            = core.lines().join('\n') + QString::fromUtf8(core.process.readAllStandardError());
        // The core may report that a request came, but the values from the payloads must appear
        // neither in its normal output nor in its error output.
        QVERIFY2(!output.contains(NEW_NAME) && !output.contains("maybe"), qPrintable(output));
    }

    // A project folder is served as it is and never written: requests change
    // the core's copy only.
    void coreServesAProjectFolder()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QJsonObject persistent = readJson(DEMO_PERSISTENT);
        QJsonObject items = persistent.value("items").toObject();
        QJsonObject list = items.value("objects_list").toObject();
        QJsonObject item = list.value(ITEM_KEY).toObject();
        item.insert("name", NEW_NAME);
        // QJsonObject hands out copies, so the changed item has to be put back level by level:
        // into the list, the list into items, and items into the project.
        list.insert(ITEM_KEY, item);
        items.insert("objects_list", list);
        persistent.insert("items", items);
        QVERIFY(writeFile(folder.filePath("database_persistent.json"), toText(persistent)));
        QVERIFY(writeFile(folder.filePath("database_realtime.json"), toText(readJson(DEMO_REALTIME))));
        // Taken after both files are written and before the core starts, so each later difference
        // would come from the core.
        const QMap<QString, QByteArray> before = folderContent(folder.path());

        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        TestCore core;
        QVERIFY(core.start(coreArguments(broker, { "--project", folder.path() })));
        // There is no wait for the core's connected line here, so the client may reach the broker
        // first. The databases have to arrive all the same.
        Client client(broker, "client@folder");
        QCOMPARE(client.role.connect(QString(), true), 0);
        QTRY_VERIFY_WITH_TIMEOUT(client.persistent.count() == 1 && client.presence.count() == 1, WAIT_MS);
        const QJsonObject project = packetAt(client.persistent, 0).value("payload").toObject();
        // The renamed item exists only in the folder, so finding it proves that the project came
        // from there and not from the demo.
        QCOMPARE(project.value("items").toObject().value("objects_list").toObject().value(ITEM_KEY),
            QJsonValue(item));

        // An accepted change gives the core something it could write back, without which the
        // folder comparison would prove little.
        client.role.publish(
            QJsonObject { { "topic", "request/DB/persistent/notify/enabled" }, { "payload", false } });
        QTRY_COMPARE_WITH_TIMEOUT(client.persistent.count(), 2, WAIT_MS);
        QCOMPARE(packetAt(client.persistent, 1).value("topic").toString(),
            QStringLiteral("status/DB/persistent/notify/enabled"));
        QCOMPARE(core.terminate(), 0);
        // Compared after the core has ended, so a write at shutdown would be noticed as well.
        QCOMPARE(folderContent(folder.path()), before);
    }

    // A scene that starts runs its notification steps: the core raises the
    // step's notification as a new unread user notification. A scene that
    // stops, or a project with notifications off, raises none.
    void sceneStartRaisesItsNotifications_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("notificationsOn");
        QTest::addColumn<bool>("raised");

        QTest::newRow("start") << true << true << true;
        QTest::newRow("stop") << false << true << false;
        QTest::newRow("notifications off") << true << false << false;
    }
    void sceneStartRaisesItsNotifications()
    {
        QFETCH(bool, start);
        QFETCH(bool, notificationsOn);
        QFETCH(bool, raised);
        // "Good night" of the demo: its notification step raises definition "4".
        const QString scene = QStringLiteral("4");
        const QJsonObject project = readJson(DEMO_PERSISTENT);
        // The scene and the notification definition both have the key "4", but in different lists:
        // one under scenary, the other under notify.
        const QJsonObject definition = project["notify"]["objects_list"]["4"].toObject();
        const QJsonObject realtime = readJson(DEMO_REALTIME);
        // Remembers which notifications the demo already holds, so that the raised one can be
        // shown to be new.
        const QStringList heldBefore = realtime["notify"]["user_notify"].toObject().keys();

        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        TestCore core;
        QVERIFY(core.start(coreArguments(broker, { "--demo" })));
        QTRY_COMPARE_WITH_TIMEOUT(core.linesStartingWith("connected").size(), 1, WAIT_MS);
        Client client(broker, "client@first");
        QCOMPARE(client.role.connect(QString(), true), 0);
        QTRY_COMPARE_WITH_TIMEOUT(client.realtime.count(), 1, WAIT_MS);
        if (!notificationsOn) {
            client.role.publish(
                QJsonObject { { "topic", "request/DB/persistent/notify/enabled" }, { "payload", false } });
            // Waiting for the status makes sure that the core has switched notifications off
            // before the scene is started. The count is 2 because the whole database came first.
            QTRY_COMPARE_WITH_TIMEOUT(client.persistent.count(), 2, WAIT_MS);
        }

        // Read before the request is sent, so it is a lower limit for the time the core uses as
        // the notification's key.
        const qint64 sent = QDateTime::currentSecsSinceEpoch();
        client.role.publish(QJsonObject { { "topic", "request/DB/realtime/scenary/objects_list/" + scene },
            { "payload", QJsonObject { { "execution", start } } } });
        // The whole database and the scene's own status make 2 packets; a raised notification adds
        // the third.
        QTRY_COMPARE_WITH_TIMEOUT(client.realtime.count(), raised ? 3 : 2, WAIT_MS);
        QCOMPARE(packetAt(client.realtime, 1).value("topic").toString(),
            "status/DB/realtime/scenary/objects_list/" + scene);
        // Where no notification is expected, the count of 2 is reached at once. The extra wait
        // gives an unwanted packet time to arrive before the count is checked again.
        QTest::qWait(300);
        QCOMPARE(client.realtime.count(), raised ? 3 : 2);
        if (!raised)
            return;

        const QJsonObject status = packetAt(client.realtime, 2);
        const QString prefix = QStringLiteral("status/DB/realtime/notify/user_notify/");
        const QString topic = status.value("topic").toString();
        QVERIFY2(topic.startsWith(prefix), qPrintable(topic));
        const QString key = topic.mid(prefix.size());
        QVERIFY(!heldBefore.contains(key));
        // The key is the time of creation in seconds since the epoch. A key that is no number
        // converts to 0 and fails the lower limit.
        QVERIFY(key.toLongLong() >= sent && key.toLongLong() <= QDateTime::currentSecsSinceEpoch());
        QCOMPARE(status.value("destination").toString(), QStringLiteral("all"));
        const QJsonObject notification = status.value("payload").toObject();
        QCOMPARE(notification.value("name"), definition.value("name"));
        QCOMPARE(notification.value("message"), definition.value("message"));
        QCOMPARE(notification.value("args"), definition.value("args"));
        QCOMPARE(notification.value("verbosity"), definition.value("verbosity"));
        // The default of true makes a missing or non-boolean field fail instead of passing as
        // unread.
        QCOMPARE(notification.value("read").toBool(true), false);
        QCOMPARE(
            QDateTime::fromString(notification.value("datetime").toString(), Qt::ISODate).toSecsSinceEpoch(),
            key.toLongLong());
    }

    void coreRefusesAProjectItCannotServe_data()
    {
        QTest::addColumn<QByteArray>("persistent"); // empty: no file
        QTest::addColumn<QByteArray>("realtime");
        QTest::addColumn<QString>("message");

        const QByteArray project = QJsonDocument(readJson(DEMO_PERSISTENT)).toJson();
        const QByteArray live = QJsonDocument(readJson(DEMO_REALTIME)).toJson();
        QJsonObject newer = readJson(DEMO_PERSISTENT);
        // Replaces the whole versions object, so the database version is its only entry. The rest
        // stays the valid demo project, which leaves the version as the reason for the refusal.
        newer.insert("versions", QJsonObject { { "database", "2.0.0" } });
        QJsonObject unreadable = newer;
        unreadable.insert("versions", QJsonObject { { "database", "one" } });

        QTest::newRow("no project file") << QByteArray() << live << "database_persistent.json is missing";
        QTest::newRow("no realtime file") << project << QByteArray() << "database_realtime.json is missing";
        QTest::newRow("project not JSON") << QByteArray("{\"items\": ") << live << "is no JSON";
        // This is valid JSON with a list at its root, so it has to get another message than the
        // broken text in the row before.
        QTest::newRow("realtime a list") << project << QByteArray("[1, 2]") << "holds no JSON object";
        QTest::newRow("project of a newer major") << toText(newer) << live << "newer major version";
        QTest::newRow("unreadable version") << toText(unreadable) << live << "version that cannot be read";
        // Parses as a JSON object, but items is a number, so the refusal has to come from reading
        // the content as a project.
        QTest::newRow("project not a project")
            << QByteArray("{\"items\": 5}") << live << "does not read as a project";
    }
    void coreRefusesAProjectItCannotServe()
    {
        QFETCH(QByteArray, persistent);
        QFETCH(QByteArray, realtime);
        QFETCH(QString, message);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // An empty cell leaves the file out altogether, which is how the rows with a missing file
        // are made.
        if (!persistent.isEmpty())
            QVERIFY(writeFile(folder.filePath("database_persistent.json"), persistent));
        if (!realtime.isEmpty())
            QVERIFY(writeFile(folder.filePath("database_realtime.json"), realtime));
        const QMap<QString, QByteArray> before = folderContent(folder.path());

        // No broker: the project is read before the core tries to reach one.
        TestCore core;
        QVERIFY(core.start({ "--port", "1", "--installation", INSTALLATION, "--project", folder.path() }));
        QVERIFY(core.process.waitForFinished(WAIT_MS));
        // Conflicting options end with the same code 2, so only the error text tells the causes
        // apart.
        QCOMPARE(core.process.exitCode(), 2);
        const QString error = QString::fromUtf8(core.process.readAllStandardError());
        QVERIFY2(error.startsWith("tavodesk-testcore: cannot load the project: ") && error.contains(message),
            qPrintable(error));
        // Together with the exit code this shows that the core gave up without ever reporting a
        // connection.
        QVERIFY(core.linesStartingWith("connected").isEmpty());
        QCOMPARE(folderContent(folder.path()), before);
    }

    void coreRefusesConflictingOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("project is no folder") << QStringList { "--project", "/nonexistent/project" }
                                              << "--project /nonexistent/project is no folder";
        // The temporary folder exists, so the path itself gives no cause for refusal and only the
        // combination with --demo remains.
        QTest::newRow("project and demo")
            << QStringList { "--project", QDir::tempPath(), "--demo" } << "exclude each other";
        QTest::newRow("echo and demo") << QStringList { "--demo", "--echo" } << "--echo cannot be used";
    }
    void coreRefusesConflictingOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);

        TestCore core;
        // No broker is started and no host or port is given: the core has to end by itself on the
        // options alone.
        QVERIFY(core.start(QStringList { "--installation", INSTALLATION } + arguments));
        QVERIFY(core.process.waitForFinished(WAIT_MS));
        QCOMPARE(core.process.exitCode(), 2);
        const QString error = QString::fromUtf8(core.process.readAllStandardError());
        QVERIFY2(error.startsWith("tavodesk-testcore: ") && error.contains(message), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestTestcoreDatabase)
#include "tst_testcore_database.moc"
