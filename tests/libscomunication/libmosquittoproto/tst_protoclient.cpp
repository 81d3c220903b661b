// What the client role makes of received messages, whatever the broker would
// let through: each message is handed to the engine the way the MQTT client
// hands it over, so forged senders and broken payloads can be tried that no
// subscription of the client would deliver. No broker is involved.

#include <libmosquittoproto/protoclient.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using comunication::protobase_t;
using comunication::protoclient_t;

namespace {

const QString INSTALLATION = QStringLiteral("inst1");
// Named as the core names its servers in the brokers' bridge names.
const QString MASTER_ID = QStringLiteral("quillon-server-core");

// Counting levels from 0, the bridge prefix is level 0, the sender level 3 and the destination
// level 4; routesMessages() relies on this when it reads the sender back with section('/', 3, 3).
// All four values go into one arg() call, which replaces the markers in a single pass, so a
// percent sign inside a value is not taken for another marker.
QString topicOf(const QString& sender, const QString& destination, const QString& command)
{
    return QStringLiteral("forward-bridge/local/%1/%2/%3/%4").arg(INSTALLATION, sender, destination, command);
}

// Wraps the payload as member d, so envelope(1) gives {"d":1}. Rows that need a missing or cut
// envelope write their text by hand instead.
QString envelope(const QJsonValue& payload)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject { { QStringLiteral("d"), payload } }).toJson(QJsonDocument::Compact));
}

// A server presents itself as master when id and masterId are equal. The card is built apart from
// the topic, so a row can pair it with a sender level that does not match its clientid.
QJsonObject serverCard(const QString& id, const QString& masterId, bool connected)
{
    return QJsonObject { { "clientid", id }, { "type", "server" }, { "connected", connected },
        { "masterid", masterId } };
}

// A client that follows MASTER_ID, with spies on what it tells its owner.
class FollowingClient
{
public:
    // The configured installation id must equal the one topicOf() writes, because messages for
    // another installation are dropped, as the inst2 row below shows.
    FollowingClient()
        : client(QStringLiteral("1.0.22"),
            QJsonObject { { "global", QJsonObject { { "installation_id", INSTALLATION } } } }, QString(),
            false)
        , presentations(&client, &protobase_t::on_Presentation)
        , persistent(&client, &protobase_t::onDatabasePersistentStatus)
        , realtime(&client, &protobase_t::onDatabaseRealtimeStatus)
        , presence(&client, &protobase_t::onDatabasePresenceSimulationStatus)
        , unknown(&client, &protobase_t::on_Unknown)
        , bridges(&client, &protobase_t::onBridgeConnectionEvent)
        , bridgeErrors(&client, &protobase_t::onMasterBridgeError)
    {
        // Delivered only after every spy is attached, so a test starts with one recorded
        // presentation and a followed master. fired() and routesMessages() subtract that first
        // entry by asking for a count above 1.
        deliver(topicOf(MASTER_ID, "all", "connection/presentation"),
            envelope(serverCard(MASTER_ID, MASTER_ID, true)));
    }

    // As the MQTT client delivers a message to the engine.
    bool deliver(const QString& topic, const QString& payload)
    {
        // The direct connection runs the slot before invokeMethod returns, so spies can be read at
        // once without an event loop. The result tells whether a slot with this name and these
        // argument types was found, not whether the message was accepted. The length is counted in
        // UTF-8 bytes, which differs from the string's size for text outside ASCII.
        return QMetaObject::invokeMethod(&client, "on_message", Qt::DirectConnection, Q_ARG(int, 1),
            Q_ARG(QString, topic), Q_ARG(QString, payload), Q_ARG(int, payload.toUtf8().size()),
            Q_ARG(int, 2), Q_ARG(bool, false));
    }

    // The names of the signals that fired since the master was followed.
    QStringList fired() const
    {
        // Names are added in a fixed order and at most once each, however often a signal fired, so
        // expected lists must keep this order. The two bridge spies are left out; bridgeStates()
        // checks them itself.
        QStringList names;
        if (presentations.count() > 1)
            names << "presentation";
        if (persistent.count())
            names << "persistent";
        if (realtime.count())
            names << "realtime";
        if (presence.count())
            names << "presence";
        if (unknown.count())
            names << "unknown";
        return names;
    }

    // Must stay declared before the spies: members are built in declaration order, and each spy
    // connects to this object in its initializer.
    protoclient_t client;
    QSignalSpy presentations;
    QSignalSpy persistent;
    QSignalSpy realtime;
    QSignalSpy presence;
    QSignalSpy unknown;
    QSignalSpy bridges;
    QSignalSpy bridgeErrors;
};

} // namespace

class tst_protoclient : public QObject
{
    Q_OBJECT

private slots:
    // Checks the starting state that the other tests using FollowingClient take for granted.
    void followsThePresentedMaster()
    {
        FollowingClient following;
        QCOMPARE(following.presentations.count(), 1);
        QCOMPARE(following.client.getServerId(), MASTER_ID);
    }

    void routesMessages_data()
    {
        // Each row gives one message and two results: the signals it may cause and the master
        // followed afterwards. In topics, @me stands for the client's own id, which is known only
        // once the client exists.
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QStringList>("fired");
        QTest::addColumn<QString>("masterAfter");

        const QString object = envelope(QJsonObject { { "n", 1 } });
        // The channel is recognised with further levels behind it, here items.
        QTest::newRow("status from the master") << topicOf(MASTER_ID, "all", "status/DB/persistent/items")
                                                << object << QStringList { "persistent" } << MASTER_ID;
        QTest::newRow("presence simulation status to this client")
            << topicOf(MASTER_ID, "@me", "status/DB/presencesimulation") << object
            << QStringList { "presence" } << MASTER_ID;
        // A well-formed status is still dropped when its sender level is not the followed master,
        // even if it comes from a server.
        QTest::newRow("status from another server")
            << topicOf("quillon-server-evil", "all", "status/DB/persistent/items") << object << QStringList {}
            << MASTER_ID;
        QTest::newRow("status from a client")
            << topicOf("client@other", "all", "status/DB/realtime") << object << QStringList {} << MASTER_ID;
        // The channel must match a whole topic level: persistentcopy starts with persistent but
        // ends up with the unknown messages.
        QTest::newRow("channel name only begins alike")
            << topicOf(MASTER_ID, "all", "status/DB/persistentcopy") << object << QStringList { "unknown" }
            << MASTER_ID;
        QTest::newRow("no status on the command channel") << topicOf(MASTER_ID, "all", "status/DB/command")
                                                          << object << QStringList { "unknown" } << MASTER_ID;
        QTest::newRow("notification") << topicOf(MASTER_ID, "all", "notification/alarm") << object
                                      << QStringList { "unknown" } << MASTER_ID;
        // The member d is present with the value null, which differs from the next row, where d is
        // absent and the message is dropped.
        QTest::newRow("null payload is still a payload")
            << topicOf(MASTER_ID, "all", "status/DB/realtime") << envelope(QJsonValue::Null)
            << QStringList { "realtime" } << MASTER_ID;
        QTest::newRow("payload without envelope") << topicOf(MASTER_ID, "all", "status/DB/persistent")
                                                  << "{\"n\":1}" << QStringList {} << MASTER_ID;
        // The object with d sits inside an array; the envelope has to be the top-level object.
        QTest::newRow("payload is an array") << topicOf(MASTER_ID, "all", "status/DB/persistent")
                                             << "[{\"d\":1}]" << QStringList {} << MASTER_ID;
        // The text is the Base64 form of {"d":1}, a correct envelope before encoding, so a
        // decoding attempt would show up as a persistent signal.
        QTest::newRow("payload is Base64")
            << topicOf(MASTER_ID, "all", "status/DB/persistent")
            << QString::fromLatin1(envelope(1).toUtf8().toBase64()) << QStringList {} << MASTER_ID;
        QTest::newRow("payload cut off") << topicOf(MASTER_ID, "all", "status/DB/persistent")
                                         << "{\"d\":{\"n\"" << QStringList {} << MASTER_ID;
        QTest::newRow("other installation")
            << QStringLiteral("forward-bridge/local/inst2/%1/all/status/DB/persistent").arg(MASTER_ID)
            << object << QStringList {} << MASTER_ID;
        // With no bridge prefix the sender would be x and the destination status, which leaves no
        // level for a command. The missing prefix is not the reason for the drop, since
        // statusPackage() is accepted without one.
        QTest::newRow("too few levels") << "local/inst1/x/status" << object << QStringList {} << MASTER_ID;
        QTest::newRow("own message echoed")
            << topicOf("@me", "all", "status/DB/persistent") << object << QStringList {} << MASTER_ID;
        // The card names the followed master, but the sender level does not, and only the master
        // may resign for itself.
        QTest::newRow("resignation from another server")
            << topicOf("quillon-server-evil", "all_clients", "master")
            << envelope(QJsonObject { { "masterid", MASTER_ID } }) << QStringList {} << MASTER_ID;
        // The payload carries the right value under id instead of masterid, so it does not count
        // as a resignation.
        QTest::newRow("election without master id")
            << topicOf(MASTER_ID, "all_clients", "master") << envelope(QJsonObject { { "id", MASTER_ID } })
            << QStringList {} << MASTER_ID;
        // On the master topic another id changes nothing, even when the master itself sends it.
        // Compare the next row, where the id is the master's own and the master is given up.
        QTest::newRow("election of another master")
            << topicOf(MASTER_ID, "all_clients", "master")
            << envelope(QJsonObject { { "masterid", "quillon-server-next" } }) << QStringList {} << MASTER_ID;
        // The empty string in the last column means that no master is followed afterwards.
        QTest::newRow("master resigns") << topicOf(MASTER_ID, "all_clients", "master")
                                        << envelope(QJsonObject { { "masterid", MASTER_ID } })
                                        << QStringList { "presentation" } << QString();
        // The sender level and the card's clientid disagree, so the card cannot end the master's
        // role.
        QTest::newRow("will sent in the master's name")
            << topicOf("quillon-server-evil", "all", "connection/presentation")
            << envelope(serverCard(MASTER_ID, MASTER_ID, false)) << QStringList {} << MASTER_ID;
        QTest::newRow("master's will") << topicOf(MASTER_ID, "all", "connection/presentation")
                                       << envelope(serverCard(MASTER_ID, MASTER_ID, false))
                                       << QStringList { "presentation" } << QString();
        // Here connected is a string instead of a boolean. The card is refused as a whole,
        // although its other members equal those of the next row, which is accepted.
        QTest::newRow("presentation with a wrongly typed member")
            << topicOf("quillon-server-next", "all", "connection/presentation")
            << envelope(QJsonObject { { "clientid", "quillon-server-next" }, { "type", "server" },
                   { "connected", "yes" }, { "masterid", "quillon-server-next" } })
            << QStringList {} << MASTER_ID;
        // The sender, clientid and masterid agree, so the client moves to the new master although
        // the old one never resigned.
        QTest::newRow("another server claims the master role")
            << topicOf("quillon-server-next", "all", "connection/presentation")
            << envelope(serverCard("quillon-server-next", "quillon-server-next", true))
            << QStringList { "presentation" } << "quillon-server-next";
    }
    void routesMessages()
    {
        QFETCH(QString, topic);
        QFETCH(QString, payload);
        QFETCH(QStringList, fired);
        QFETCH(QString, masterAfter);

        FollowingClient following;
        QCOMPARE(following.client.getServerId(), MASTER_ID);
        const QString self = following.client.getClientId();
        // replace() changes the fetched topic in place, so the check of the sender level further
        // down sees the real id and not @me.
        QVERIFY(following.deliver(topic.replace("@me", self), payload));
        QCOMPARE(following.fired(), fired);
        QCOMPARE(following.client.getServerId(), masterAfter);
        if (following.presentations.count() > 1) {
            // Whoever comes or goes, the owner hears it from the new or lost
            // master's own sender level.
            const QList<QVariant> last = following.presentations.last();
            QCOMPARE(last.at(0).toString(), topic.section('/', 3, 3));
            // The third argument is the online flag: true when a new master is followed, false
            // when none is left.
            QCOMPARE(last.at(2).toBool(), !masterAfter.isEmpty());
        }
    }

    void statusPackage()
    {
        FollowingClient following;
        const QJsonObject payload { { "items", QJsonArray { 1, 2 } } };
        // Sent without a bridge prefix, so the sender is one level further to the front than in
        // topicOf(). The reported topic is what follows the destination, here
        // status/DB/realtime/items/4, with the levels behind the channel kept.
        QVERIFY(following.deliver(QStringLiteral("local/%1/%2/%3/status/DB/realtime/items/4")
                                      .arg(INSTALLATION, MASTER_ID, following.client.getClientId()),
            envelope(payload)));
        QCOMPARE(following.realtime.count(), 1);
        QCOMPARE(following.realtime.at(0).at(0).toJsonObject(),
            (QJsonObject { { "payload", payload }, { "topic", "status/DB/realtime/items/4" },
                { "sender", MASTER_ID }, { "destination", following.client.getClientId() } }));
    }

    void bridgeStates_data()
    {
        QTest::addColumn<QString>("bridge");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("masterBridgeError");

        // MASTER_ID ends in core, and core may stand on either side of the bridge name. The error
        // is expected when one of the sides is core and the state is 0.
        QTest::newRow("master's bridge down, first side") << "bridge-local-core-cloud"
                                                          << "0" << true;
        QTest::newRow("master's bridge down, second side") << "bridge-local-cloud-core"
                                                           << "0" << true;
        QTest::newRow("master's bridge up") << "bridge-local-core-cloud"
                                            << "1" << false;
        QTest::newRow("another server's bridge down") << "bridge-local-other-cloud"
                                                      << "0" << false;
        // Contains core, but lacks the leading parts of the other names, so it is not matched to
        // the master.
        QTest::newRow("short bridge name") << "core-cloud"
                                           << "0" << false;
    }
    void bridgeStates()
    {
        QFETCH(QString, bridge);
        QFETCH(QString, state);
        QFETCH(bool, masterBridgeError);

        FollowingClient following;
        // This is the topic on which mosquitto reports a bridge's state. The payload is the bare 0
        // or 1 with no envelope, and the topic names neither installation nor sender.
        const QString topic = "$SYS/broker/connection/" + bridge + "/state";
        QVERIFY(following.deliver(topic, state));
        QCOMPARE(following.bridges.count(), 1);
        QCOMPARE(following.bridges.at(0), (QList<QVariant> { topic, bridge, state }));
        QCOMPARE(following.bridgeErrors.count(), masterBridgeError ? 1 : 0);
        // A lost bridge is reported but does not end the master's role, and no second presentation
        // is sent to the owner.
        QCOMPARE(following.client.getServerId(), MASTER_ID);
        QVERIFY(following.fired().isEmpty());
    }

    void configurationSurvivesTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("comunication.json");
        // Built from a JSON object, while the second client below is built from the file path, so
        // the round trip covers both constructors as well as the saving.
        protoclient_t written(QStringLiteral("1.0.22"),
            QJsonObject {
                { "global", QJsonObject { { "installation_id", INSTALLATION }, { "port", 18883 } } },
                { "connect", QJsonObject { { "username", "installer" } } } },
            QString(), false);
        QVERIFY(written.saveConfigToFile(path));

        protoclient_t read(QStringLiteral("1.0.22"), path, QString(), false);
        QCOMPARE(read.getConfig()->getMqtt()->getGlobal()->getPort(), 18883);
        QCOMPARE(read.getConfig()->getMqtt()->getConnect()->getUsername(), QStringLiteral("installer"));
        QCOMPARE(read.getInstallationId(), INSTALLATION);

        // A file that does not parse changes nothing.
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("{\"global\": {\"port\": ");
        // Closing flushes the buffered text, so the client reads the cut-off JSON and not a file
        // that is still empty.
        broken.close();
        QVERIFY(!read.readConfigFromFile(path));
        QVERIFY(!read.readConfigFromFile(folder.filePath("absent.json")));
        // Valid JSON with a port of the wrong type is refused too. The port is compared after all
        // three failures, so none of them may have left a partial change behind.
        QVERIFY(!read.readConfigFromJson(QJsonObject { { "global", QJsonObject { { "port", "many" } } } }));
        QCOMPARE(read.getConfig()->getMqtt()->getGlobal()->getPort(), 18883);
    }

    void requestWithoutMasterIsHandedBack()
    {
        // No presentation is delivered here, so there is no master to address and the packet names
        // no destination of its own.
        protoclient_t client(QStringLiteral("1.0.22"),
            QJsonObject { { "global", QJsonObject { { "installation_id", INSTALLATION } } } }, QString(),
            false);
        QSignalSpy masterIdErrors(&client, &protobase_t::onMasterIdError);
        const QJsonObject packet { { "topic", "request/DB/persistent" }, { "payload", QJsonObject {} } };
        // Without a connection type, invokeMethod calls directly when the object lives in the
        // calling thread, so the error signal has been recorded by the next line.
        QVERIFY(QMetaObject::invokeMethod(&client, "publish", Q_ARG(QJsonObject, packet)));
        QCOMPARE(masterIdErrors.count(), 1);
        QCOMPARE(masterIdErrors.at(0).at(0).toJsonObject(), packet);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_protoclient)
#include "tst_protoclient.moc"
