// The client role against a real mosquitto on a loopback port. The core's
// side is played by hand: mosquitto_pub publishes its presentations, status
// and election messages in the envelope, mosquitto_sub watches what the
// client puts on the wire.

#include <libmosquittoproto/protoclient.h>
#include <logs/classlogs.h>
#include <support/mosquittobroker.h>

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using comunication::protobase_t;
using comunication::protoclient_t;
using testsupport::MosquittoBroker;
using testsupport::MosquittoSubscriber;

// addColumn() and QFETCH carry these enums in a QVariant, which requires the declaration; it has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(MosquittoBroker::Auth)
Q_DECLARE_METATYPE(MosquittoBroker::Tls)

namespace {

const QString INSTALLATION = QStringLiteral("inst1");
const QString CLIENT_NAME = QStringLiteral("tester");
// The id the client forms from CLIENT_NAME, so the two constants must be changed together. In the
// same way the name killed becomes client@killed in the last-will test.
const QString CLIENT_ID = QStringLiteral("client@tester");
const QString MASTER_ID = QStringLiteral("server@core");
const QString FORWARD = QStringLiteral("forward-bridge");
// An upper limit for waits that poll, so a passing test goes on as soon as its condition holds.
constexpr int TIMEOUT_MS = 5000;
// Marks a connect result that securityFailures() does not compare, because timing decides it.
constexpr int ANY = -100;

// A failed QVERIFY or QCOMPARE returns only from the function it stands in, so after a failing
// helper the test would run on. This macro returns from the test as well, and therefore fits only
// functions that return void. The do-while wrapper makes it one statement that takes a semicolon.
#define CHECKED(call)                                                                                        \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

// An empty bridge leaves the prefix and its slash out, giving local/inst1/..., while FORWARD gives
// forward-bridge/local/inst1/....
QString topicOf(
    const QString& bridge, const QString& sender, const QString& destination, const QString& command)
{
    const QString topic = QStringLiteral("local/%1/%2/%3/%4").arg(INSTALLATION, sender, destination, command);
    return bridge.isEmpty() ? topic : bridge + QLatin1Char('/') + topic;
}

// Also used as a subscription filter: with + as the sender it matches the presentations of every
// client.
QString presentationTopic(const QString& sender, const QString& destination)
{
    return topicOf(FORWARD, sender, destination, QStringLiteral("connection/presentation"));
}

QByteArray envelope(const QJsonValue& payload)
{
    return QJsonDocument(QJsonObject { { QStringLiteral("d"), payload } }).toJson(QJsonDocument::Compact);
}

// The envelope's payload; undefined when the wire text is no envelope.
QJsonValue payloadOf(const QByteArray& wire)
{
    // Each step tolerates bad input: text that does not parse gives a null document, that gives an
    // empty object, and a missing key gives an undefined value. A comparison then fails with a
    // readable message instead of a crash.
    return QJsonDocument::fromJson(wire).object().value(QStringLiteral("d"));
}

// versionApp serves as a fingerprint: masterLossIsReported() looks for 2.4.0 in the offline card
// to see that the details from the first presentation were kept.
QJsonObject serverCard(const QString& id, const QString& masterId, bool connected)
{
    return QJsonObject { { "clientid", id }, { "type", "server" }, { "connected", connected },
        { "masterid", masterId }, { "versionApp", "2.4.0" }, { "hostname", "panel" } };
}

// With all members empty, the client connects anonymously and without TLS.
struct credentials_t
{
    // Set only for a broker that asks for a password.
    QString user;
    QString password;
    QString caFile; // TLS when not empty
};

// Host and port are read from the broker at this moment, which is why the tests start the broker
// before they build a session or write the configuration file.
QJsonObject clientConfig(const MosquittoBroker& broker, const credentials_t& credentials)
{
    // A CA file alone switches TLS on. tls_insecure stays false so that the host name in the
    // certificate is checked, which the row with a certificate for another host depends on.
    return QJsonObject {
        { "global",
            QJsonObject { { "host", broker.host() }, { "port", broker.port() },
                { "installation_id", INSTALLATION }, { "autoconnect", true } } },
        { "connect",
            QJsonObject { { "username", credentials.user }, { "password", credentials.password },
                { "keepalive", 10 } } },
        { "security",
            QJsonObject { { "tls_enable", !credentials.caFile.isEmpty() }, { "tls_insecure", false },
                { "ca_file", credentials.caFile } } },
    };
}

// One client role on the broker, with a view of everything it publishes and
// spies on everything it tells its owner.
class ClientSession
{
public:
    // Connects to nothing yet; it only attaches the spies, so that no signal of the later connect
    // is missed. The broker is held by reference and must outlive the session, so tests declare it
    // first.
    ClientSession(MosquittoBroker& broker, const credentials_t& credentials = {})
        : broker(broker)
        , client(QStringLiteral("1.0.22"), clientConfig(broker, credentials), QString(), false)
        , connections(&client, &protobase_t::onBrokerConnection)
        , disconnections(&client, &protobase_t::onBrokerDisconnection)
        , setupErrors(&client, &protobase_t::onConnectionSetupError)
        , presentations(&client, &protobase_t::on_Presentation)
        , masterIdErrors(&client, &protobase_t::onMasterIdError)
        , publishErrors(&client, &protoclient_t::onPublishError)
        , persistent(&client, &protobase_t::onDatabasePersistentStatus)
        , realtime(&client, &protobase_t::onDatabaseRealtimeStatus)
        , presence(&client, &protobase_t::onDatabasePresenceSimulationStatus)
    { }

    // Starts the wire view; then connects and waits for the own presentation.
    void connectAndPresent()
    {
        // The view has to subscribe before the client connects: the client's presentation is not
        // retained, and a later subscriber would miss it. The filter covers what is sent under the
        // client's own sender level over the forward bridge, and nothing from the master.
        wire = broker.subscribe(FORWARD + QStringLiteral("/local/") + INSTALLATION + QLatin1Char('/')
                + CLIENT_ID + QStringLiteral("/#"),
            2);
        QVERIFY2(wire, qPrintable(broker.errorString()));
        // A result of 0 only says that the attempt has started. The broker's answer arrives
        // through onBrokerConnection, which the next lines wait for.
        QCOMPARE(client.connect(CLIENT_NAME, false), 0);
        QTRY_COMPARE_WITH_TIMEOUT(connections.count(), 1, TIMEOUT_MS);
        QCOMPARE(connections.at(0).at(0).toInt(), 0);
        // With the presentation on the wire, later steps know that the client is connected and can
        // publish.
        QTRY_COMPARE_WITH_TIMEOUT(onWire(presentationTopic(CLIENT_ID, "own_server")).size(), 1, TIMEOUT_MS);
    }

    // The core's master presents itself to everybody; the client follows it
    // and tells it that it is ready.
    void followMaster()
    {
        // Needs connectAndPresent() first and may be used once per session, because the counts
        // below are compared with exactly 1.
        QVERIFY(broker.publish(
            presentationTopic(MASTER_ID, "all"), envelope(serverCard(MASTER_ID, MASTER_ID, true)), 2));
        QTRY_COMPARE_WITH_TIMEOUT(presentations.count(), 1, TIMEOUT_MS);
        QCOMPARE(presentations.at(0).at(2).toBool(), true);
        QCOMPARE(client.getServerId(), MASTER_ID);
        // Waiting for the ready message as the last step lets a test publish status messages
        // straight afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(onWire(readyTopic()).size(), 1, TIMEOUT_MS);
    }

    // Publishes a status message of the master and waits until the client
    // has handed it on: everything the broker delivered before is handled.
    void sentinel()
    {
        // Needs a followed master, since the sentinel is sent in its name. Each call adds one
        // entry to persistent, so tests that count that spy must do so before calling this. The
        // running count in the payload makes each sentinel different.
        const int before = persistent.count();
        QVERIFY(broker.publish(topicOf(FORWARD, MASTER_ID, "all", "status/DB/persistent/sentinel"),
            envelope(QJsonObject { { "sentinel", before } }), 2));
        QTRY_COMPARE_WITH_TIMEOUT(persistent.count(), before + 1, TIMEOUT_MS);
    }

    // Waits until a marker of our own comes through the wire view: what the
    // client published before the last sentinel has arrived by then.
    void flushWire()
    {
        // The marker lies under the client's sender level because the wire view sees nothing else,
        // but it is published by the broker helper and not by the client. Call sentinel() first:
        // it shows that the client has handled its input, and this one then shows that the view
        // has caught up with the client's output.
        const QString marker = FORWARD + QStringLiteral("/local/") + INSTALLATION + QLatin1Char('/')
            + CLIENT_ID + QStringLiteral("/test/flush");
        // Earlier markers stay in the view, so the wait is for one more than before and the
        // function can be called repeatedly.
        const int before = onWire(marker).size();
        QVERIFY(broker.publish(marker, "flush", 2));
        QTRY_COMPARE_WITH_TIMEOUT(onWire(marker).size(), before + 1, TIMEOUT_MS);
    }

    // Returns copies of the messages on exactly this topic in the order of arrival, without
    // waiting. The result is empty before connectAndPresent() has created the view, so callers
    // that need a message must poll for its count before they call first().
    QList<MosquittoSubscriber::Message> onWire(const QString& topic)
    {
        QList<MosquittoSubscriber::Message> found;
        if (!wire)
            return found;
        for (const auto& message : wire->messages()) {
            if (message.topic == topic)
                found << message;
        }
        return found;
    }

    // The destination is the master's id and not a general name, so the topic fits only sessions
    // that follow MASTER_ID.
    static QString readyTopic() { return topicOf(FORWARD, CLIENT_ID, MASTER_ID, "command/client/ready"); }

    MosquittoBroker& broker;
    // Declared ahead of the view and the spies: the spies connect to it while the session is being
    // built, and are destroyed before it.
    protoclient_t client;
    // Stays null until connectAndPresent(); securityFailures() never sets it and uses a view of
    // its own over all topics.
    std::unique_ptr<MosquittoSubscriber> wire;
    QSignalSpy connections;
    QSignalSpy disconnections;
    QSignalSpy setupErrors;
    QSignalSpy presentations;
    QSignalSpy masterIdErrors;
    QSignalSpy publishErrors;
    QSignalSpy persistent;
    QSignalSpy realtime;
    QSignalSpy presence;
};

// Names no destination, so the client has to address the packet to the master it follows.
QJsonObject request(const QString& command, const QJsonValue& payload)
{
    return QJsonObject { { "topic", command }, { "payload", payload } };
}

} // namespace

// Every test starts a broker of its own, so messages, counts and broker logs do not carry over.
// The usual course is connectAndPresent(), then followMaster(), then the case itself. Where a test
// claims that nothing happened, it first sends a message of its own through the same path, so that
// the silence is proven and not just early.
class tst_protoclient_broker : public QObject
{
    Q_OBJECT

private slots:
    void followsMasterAndRelays()
    {
        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        ClientSession session(broker);
        CHECKED(session.connectAndPresent());

        const auto own = session.onWire(presentationTopic(CLIENT_ID, "own_server")).first();
        // Not retained, so a server that subscribes later does not get an old presentation that
        // may no longer be true.
        QCOMPARE(own.qos, 2);
        QVERIFY(!own.retain);
        const QJsonObject card = payloadOf(own.payload).toObject();
        QCOMPARE(card.value("clientid").toString(), CLIENT_ID);
        QCOMPARE(card.value("type").toString(), QStringLiteral("client"));
        QCOMPARE(card.value("connected").toBool(), true);
        QCOMPARE(card.value("brokerip").toString(), broker.host());

        CHECKED(session.followMaster());
        const QList<QVariant> online = session.presentations.at(0);
        QCOMPARE(online.at(0).toString(), MASTER_ID);
        QCOMPARE(online.at(1).toString(), QStringLiteral("all"));
        // The owner receives the whole card as sent, including members that have no part in the
        // choice of master.
        QCOMPARE(online.at(3).toJsonObject(), serverCard(MASTER_ID, MASTER_ID, true));
        // The payload is the JSON string "1" and not the number 1; QJsonValue tells the two apart.
        QCOMPARE(payloadOf(session.onWire(ClientSession::readyTopic()).first().payload), QJsonValue("1"));
        // A presentation to everybody is answered to its sender.
        QTRY_COMPARE_WITH_TIMEOUT(
            session.onWire(presentationTopic(CLIENT_ID, MASTER_ID)).size(), 1, TIMEOUT_MS);

        // Status of each channel, over each way the core may send it.
        struct status_case_t
        {
            // Empty for a topic without a prefix.
            QString bridge;
            QString destination;
            QString command;
            QSignalSpy* spy;
        };
        // Each row takes another way in: the forward bridge to all, no bridge to this client
        // alone, and the remote bridge to all. Each one also uses a spy of its own, so a count of
        // 1 shows that the status reached the right channel exactly once.
        const QList<status_case_t> statuses {
            { FORWARD, "all", "status/DB/persistent/items", &session.persistent },
            { QString(), CLIENT_ID, "status/DB/realtime", &session.realtime },
            { "remote-bridge", "all", "status/DB/presencesimulation/scenes/3", &session.presence },
        };
        for (const auto& status : statuses) {
            const QJsonObject payload { { "command", status.command } };
            QVERIFY(broker.publish(
                topicOf(status.bridge, MASTER_ID, status.destination, status.command), envelope(payload), 2));
            QTRY_COMPARE_WITH_TIMEOUT(status.spy->count(), 1, TIMEOUT_MS);
            const QJsonObject package = status.spy->at(0).at(0).toJsonObject();
            // The prefix of the bridge does not appear in the package, so the owner gets the same
            // form whichever way a message came.
            QCOMPARE(package,
                (QJsonObject { { "payload", payload }, { "topic", status.command }, { "sender", MASTER_ID },
                    { "destination", status.destination } }));
        }

        // A request goes to the master in the envelope, at QoS 2.
        const QJsonObject change { { "op", "set" }, { "id", 12 } };
        session.client.publish(request("request/DB/persistent", change));
        const QString requestTopic = topicOf(FORWARD, CLIENT_ID, MASTER_ID, "request/DB/persistent");
        QTRY_COMPARE_WITH_TIMEOUT(session.onWire(requestTopic).size(), 1, TIMEOUT_MS);
        // A comparison of bytes works because both sides are compact JSON and QJsonObject keeps
        // its keys sorted: the text is {"d":{"id":12,"op":"set"}}, although op was listed first.
        QCOMPARE(session.onWire(requestTopic).first().payload, envelope(change));
        QCOMPARE(session.onWire(requestTopic).first().qos, 2);

        // The same presentation again, over another bridge: not followed
        // again, not answered again.
        QVERIFY(broker.publish(topicOf("remote-bridge", MASTER_ID, "all", "connection/presentation"),
            envelope(serverCard(MASTER_ID, MASTER_ID, true)), 2));
        // The repeated presentation should cause nothing, so there is nothing to wait for. The
        // sentinel is published after it, and once that is handled the repetition has been handled
        // too.
        CHECKED(session.sentinel());
        CHECKED(session.flushWire());
        QCOMPARE(session.presentations.count(), 1);
        QCOMPARE(session.onWire(presentationTopic(CLIENT_ID, MASTER_ID)).size(), 1);
        // Every status subscription was acknowledged by now; ready went once.
        QCOMPARE(session.onWire(ClientSession::readyTopic()).size(), 1);
        QVERIFY(session.client.isReady());
    }

    void packetsAreCheckedBeforeTheyLeave()
    {
        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        ClientSession session(broker);
        CHECKED(session.connectAndPresent());
        CHECKED(session.followMaster());

        // In order: no payload, the wildcards + and #, an empty level, an empty topic, a topic and
        // a destination that are not strings, and a destination with a slash. The last one would
        // shift the levels: a/b makes a the destination and b the start of the command.
        const QList<QJsonObject> refused {
            QJsonObject { { "topic", "request/DB/persistent" } },
            request("request/DB/+", QJsonObject()),
            request("request/#", QJsonObject()),
            request("request//persistent", QJsonObject()),
            request("", QJsonObject()),
            QJsonObject { { "topic", 5 }, { "payload", QJsonObject() } },
            QJsonObject { { "topic", "request/DB/persistent" }, { "payload", 1 }, { "destination", 7 } },
            QJsonObject { { "topic", "request/DB/persistent" }, { "payload", 1 }, { "destination", "a/b" } },
        };
        for (const QJsonObject& packet : refused)
            session.client.publish(packet);
        // Read without waiting, so the refusal must be signalled before publish() returns. Each
        // packet has to come back unchanged and in the order of the calls.
        QCOMPARE(session.publishErrors.count(), refused.size());
        for (int i = 0; i < refused.size(); ++i)
            QCOMPARE(session.publishErrors.at(i).at(0).toJsonObject(), refused.at(i));

        // A destination of its own overrides the master.
        QJsonObject addressed = request("request/DB/command", "reboot");
        // Only the destination differs from a normal request. The client addresses server@other
        // although it follows MASTER_ID and has received no presentation from that server.
        addressed.insert("destination", "server@other");
        session.client.publish(addressed);
        const QString addressedTopic = topicOf(FORWARD, CLIENT_ID, "server@other", "request/DB/command");
        // This wait also closes the check below: the refused packets were handed over earlier, so
        // anything sent for them would be in the view before this request.
        QTRY_COMPARE_WITH_TIMEOUT(session.onWire(addressedTopic).size(), 1, TIMEOUT_MS);
        QCOMPARE(session.onWire(addressedTopic).first().payload, envelope("reboot"));

        // Nothing but the presentations, the ready announcement and the one
        // good request left the client.
        for (const auto& message : session.wire->messages()) {
            // flushWire() must not be used in this test, because its marker topic would fail this
            // condition.
            QVERIFY2(message.topic.endsWith("/connection/presentation")
                    || message.topic.endsWith("/client/ready") || message.topic == addressedTopic,
                qPrintable(message.topic));
        }
        // A malformed packet is a publish error, not a missing master, so the two reports stay
        // apart.
        QCOMPARE(session.masterIdErrors.count(), 0);
    }

    void masterLossIsReported_data()
    {
        QTest::addColumn<QString>("how");
        // The code expected in onBrokerDisconnection; -1 marks the rows in which the client keeps
        // its connection to the broker.
        QTest::addColumn<int>("brokerRc");

        QTest::newRow("master's last will") << "will" << -1;
        QTest::newRow("master resigns on the master topic") << "resign" << -1;
        QTest::newRow("master presents another master") << "other" << -1;
        QTest::newRow("broker goes away") << "broker" << 7;
    }
    void masterLossIsReported()
    {
        QFETCH(QString, how);
        QFETCH(int, brokerRc);

        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        ClientSession session(broker);
        CHECKED(session.connectAndPresent());

        // The master as a process of its own that the broker sees die.
        QProcess master;
        if (how == "will") {
            // mosquitto_sub serves only as a process that holds a connection with a will. It needs
            // some topic to subscribe to, and nothing is ever published on this one.
            master.start("mosquitto_sub",
                broker.clientArguments()
                    << "-i"
                    << "fake-master"
                    << "-t"
                    << "nothing/here"
                    << "--will-topic" << presentationTopic(MASTER_ID, "all") << "--will-payload"
                    << QString::fromUtf8(envelope(serverCard(MASTER_ID, MASTER_ID, false))) << "--will-qos"
                    << "2");
            QVERIFY(master.waitForStarted(TIMEOUT_MS));
            // The broker learns the will when the client connects. A process killed before that
            // would leave no will to send, so the test waits for the connection to appear in the
            // broker's log.
            QTRY_VERIFY_WITH_TIMEOUT(broker.logCount("as fake-master") > 0, TIMEOUT_MS);
        }
        // Publishes the online card through the broker helper; the process above contributes
        // nothing but the will.
        CHECKED(session.followMaster());

        if (how == "will") {
            // A killed process cannot send a DISCONNECT, and that is what makes the broker publish
            // the will.
            master.kill();
            QVERIFY(master.waitForFinished(TIMEOUT_MS));
        } else if (how == "resign") {
            // A resignation is the master naming itself on the master topic.
            QVERIFY(broker.publish(topicOf(FORWARD, MASTER_ID, "all_clients", "master"),
                envelope(QJsonObject { { "masterid", MASTER_ID } }), 2));
        } else if (how == "other") {
            // The card is still marked as connected, but its masterid no longer names its sender.
            // That alone ends the master's role, and the client does not go over to server@other,
            // as the empty server id below shows.
            QVERIFY(broker.publish(presentationTopic(MASTER_ID, "all"),
                envelope(serverCard(MASTER_ID, "server@other", true)), 2));
        } else {
            broker.stop();
        }

        // The first entry comes from followMaster(), the second is the loss.
        QTRY_COMPARE_WITH_TIMEOUT(session.presentations.count(), 2, TIMEOUT_MS);
        const QList<QVariant> offline = session.presentations.at(1);
        QCOMPARE(offline.at(0).toString(), MASTER_ID);
        QCOMPARE(offline.at(2).toBool(), false);
        // Whatever the cause, the owner gets the same kind of card: the master's own, with
        // connected set to false. A resignation carries only the masterid and a stopped broker
        // sends no card at all, so the client must build this from the card it stored earlier.
        QCOMPARE(offline.at(3).toJsonObject().value("clientid").toString(), MASTER_ID);
        QCOMPARE(offline.at(3).toJsonObject().value("connected").toBool(), false);
        QCOMPARE(offline.at(3).toJsonObject().value("versionApp").toString(), QStringLiteral("2.4.0"));
        QVERIFY(session.client.getServerId().isEmpty());
        if (brokerRc >= 0) {
            QTRY_COMPARE_WITH_TIMEOUT(session.disconnections.count(), 1, TIMEOUT_MS);
            QCOMPARE(session.disconnections.at(0).at(0).toInt(), brokerRc);
        } else {
            // The lost master's topics are dropped on the broker too.
            QTRY_VERIFY_WITH_TIMEOUT(
                broker.logCount("Received UNSUBSCRIBE from " + CLIENT_ID) > 0, TIMEOUT_MS);
        }

        // With no master a request is handed back, not sent.
        const QJsonObject packet = request("request/DB/persistent", QJsonObject { { "op", "set" } });
        session.client.publish(packet);
        // Handed back before publish() returns, unchanged, so the owner can keep the packet and
        // send it later.
        QCOMPARE(session.masterIdErrors.count(), 1);
        QCOMPARE(session.masterIdErrors.at(0).at(0).toJsonObject(), packet);
        QVERIFY(session.onWire(topicOf(FORWARD, CLIENT_ID, MASTER_ID, "request/DB/persistent")).isEmpty());
    }

    void forgedMessagesAreIgnored()
    {
        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        ClientSession session(broker);
        CHECKED(session.connectAndPresent());
        CHECKED(session.followMaster());

        struct forged_t
        {
            QString sender;
            QJsonObject card;
        };
        // Its clientid and masterid agree with the sender, so the type is the one thing that
        // speaks against it.
        QJsonObject clientCard = serverCard("server@evil", "server@evil", true);
        clientCard.insert("type", "client");
        const QList<forged_t> forged {
            // Somebody else announcing the master's death.
            { "server@evil", serverCard(MASTER_ID, MASTER_ID, false) },
            // Somebody else claiming the master role for a third party.
            { "server@evil", serverCard("server@other", "server@other", true) },
            // A presentation without the identity it must carry.
            { "server@other", QJsonObject { { "type", "server" }, { "masterid", "server@other" } } },
            // A client posing as master.
            { "server@evil", clientCard },
        };
        // All forged messages go out before the sentinel and over the same broker, so by the time
        // the sentinel is handled they have been handled as well.
        for (const auto& message : forged)
            QVERIFY(broker.publish(presentationTopic(message.sender, "all"), envelope(message.card), 2));
        // Not even a presentation: no envelope around it.
        QVERIFY(broker.publish(presentationTopic("server@other", "all"),
            QJsonDocument(serverCard("server@other", "server@other", true)).toJson(QJsonDocument::Compact),
            2));
        CHECKED(session.sentinel());
        // Needed for the last check: an answer of the client would have been sent before the
        // sentinel was handled, and is in the view once the marker is.
        CHECKED(session.flushWire());

        QCOMPARE(session.presentations.count(), 1);
        QCOMPARE(session.client.getServerId(), MASTER_ID);
        // The list of known servers must stay clean too, not just the choice of master.
        QVERIFY(session.client.getServers().keys() == QStringList { MASTER_ID });
        // Forged presentations get no answer either.
        for (const auto& message : session.wire->messages())
            QVERIFY2(!message.topic.contains("evil") && !message.topic.contains("other"),
                qPrintable(message.topic));
    }

    void leavingSaysGoodbyeOnce()
    {
        // The log of the leave: the goodbye's acknowledgement finds its own record.
        QTemporaryDir logFolder;
        // One instance serves the whole process, so these settings outlive the test. File output
        // is therefore switched off again below, before the temporary folder goes away.
        auto* logs = utility::logs::classlogs::getInstance();
        logs->setlogFolderName(logFolder.path());
        logs->setLogFileName(QStringLiteral("leave"), 1024, 1);
        logs->setVerbosityFile(utility::logs::LOG_INFO);
        QVERIFY(logs->initLogFile());
        logs->fileOutputEnabled = true;

        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        ClientSession session(broker);
        CHECKED(session.connectAndPresent());

        // The 0 says that the leave has begun; its end is reported through onBrokerDisconnection,
        // and the log is read only after that.
        QCOMPARE(session.client.disconnection(true), 0);
        QTRY_COMPARE_WITH_TIMEOUT(session.disconnections.count(), 1, TIMEOUT_MS);
        logs->fileOutputEnabled = false;
        QFile logFile(logs->currentFilePath());
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(logFile.readAll());
        QVERIFY2(!logged.contains(QLatin1String("not found!")), qPrintable(logged.right(2000)));
        // Matches, for example, "Publish topic mid 3 - topic
        // forward-bridge/local/inst1/client@tester/own_server", where the number may be any.
        // Without this line the check above would also pass on an empty log.
        QVERIFY2(logged.contains(QRegularExpression(QStringLiteral("Publish topic mid \\d+ - topic \\S*own_server"))),
            qPrintable(logged.right(2000)));
        // A leave of its own accord is reported with 0, unlike the lost broker in
        // masterLossIsReported().
        QCOMPARE(session.disconnections.at(0).at(0).toInt(), 0);
        QVERIFY(!session.client.connected());

        // The goodbye is the registered will, sent by the client itself; the
        // broker does not send the will again after a clean disconnection.
        // A message of our own on the same topic closes the list.
        const QString ownTopic = presentationTopic(CLIENT_ID, "own_server");
        QVERIFY(broker.publish(ownTopic, "end", 2));
        // Three messages are due: the presentation, the goodbye and the closing marker. If the
        // broker also sent the will, it would stand at index 2 in place of the marker, and the
        // comparison with end would fail.
        QTRY_COMPARE_WITH_TIMEOUT(session.onWire(ownTopic).size(), 3, TIMEOUT_MS);
        const auto presented = session.onWire(ownTopic);
        const QJsonObject goodbye = payloadOf(presented.at(1).payload).toObject();
        QCOMPARE(goodbye.value("clientid").toString(), CLIENT_ID);
        QCOMPARE(goodbye.value("connected").toBool(), false);
        QCOMPARE(presented.at(2).payload, QByteArray("end"));

        // And it comes back on request.
        QCOMPARE(session.client.connect(CLIENT_NAME, false), 0);
        // The spy counts over the whole session, so the second connection is entry 1. The same
        // client object must be able to connect again after a leave.
        QTRY_COMPARE_WITH_TIMEOUT(session.connections.count(), 2, TIMEOUT_MS);
        QCOMPARE(session.connections.at(1).at(0).toInt(), 0);
    }

    void lastWillReachesServerWhenClientIsKilled()
    {
        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString configFile = folder.filePath("comunication.json");
        QFile file(configFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Empty credentials mean an anonymous client without TLS, which fits the broker built here
        // without arguments.
        file.write(QJsonDocument(clientConfig(broker, {})).toJson());
        // The child process reads this file, so it must be closed, and with that flushed, before
        // the process starts.
        file.close();

        // What the core's own server sees of its clients.
        const auto server = broker.subscribe(presentationTopic("+", "own_server"), 2);
        QVERIFY2(server, qPrintable(broker.errorString()));
        QProcess client;
        // Passes the child's error output through to that of the test, so a failure inside the
        // child can be seen.
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The client runs in a process of its own because a will can only be provoked by ending it
        // without any clean-up. The arguments are the configuration file and the client name.
        client.start(PROTOCLIENT_PROCESS, { configFile, "killed" });
        QVERIFY(client.waitForStarted(TIMEOUT_MS));
        // The first presentation proves that the child is connected and that the broker therefore
        // holds its will.
        QVERIFY(server->waitForMessages(1, TIMEOUT_MS));
        QCOMPARE(payloadOf(server->messages().at(0).payload).toObject().value("connected").toBool(), true);

        // After the kill the client can send nothing more, so the second message can only come
        // from the broker.
        client.kill();
        QVERIFY(client.waitForFinished(TIMEOUT_MS));
        QVERIFY(server->waitForMessages(2, TIMEOUT_MS));
        const auto will = server->messages().at(1);
        QCOMPARE(will.topic, presentationTopic("client@killed", "own_server"));
        QCOMPARE(will.qos, 2);
        QVERIFY(!will.retain);
        // The will has to identify the client by itself, because nobody can add to it afterwards.
        const QJsonObject card = payloadOf(will.payload).toObject();
        QCOMPARE(card.value("clientid").toString(), QStringLiteral("client@killed"));
        QCOMPARE(card.value("type").toString(), QStringLiteral("client"));
        QCOMPARE(card.value("connected").toBool(), false);
    }

    void securityFailures_data()
    {
        // Whether the TLS handshake fails inside a synchronous connect or
        // right after it is up to timing; the disconnection comes either way.
        QTest::addColumn<MosquittoBroker::Auth>("auth");
        QTest::addColumn<MosquittoBroker::Tls>("tls");
        // An empty text means the broker's own, correct password, and is also used in rows where
        // the broker asks for none.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("ca"); // "fixture", "missing", "not a certificate", "" for no TLS
        QTest::addColumn<int>("connectResult");
        QTest::addColumn<int>("setupRc"); // the failed step's answer; 0 when no step failed
        // Holds what onBrokerConnection reports. A failed setup is reported there as well, with
        // the client's own error code, although no broker has answered.
        QTest::addColumn<int>("connackRc"); // -100 when the broker never answers
        QTest::addColumn<int>("disconnectRc"); // -100 when no disconnection is reported

        using Auth = MosquittoBroker::Auth;
        using Tls = MosquittoBroker::Tls;
        QTest::newRow("right password over TLS") << Auth::Password << Tls::Loopback << ""
                                                 << "fixture" << 0 << 0 << 0 << -100;
        // The refusal is reported twice, once as the answer to the connect and once as the
        // disconnection that follows it.
        QTest::newRow("wrong password") << Auth::Password << Tls::Off << "wrong"
                                        << "" << 0 << 0 << 5 << 5;
        QTest::newRow("wrong password over TLS") << Auth::Password << Tls::Loopback << "wrong"
                                                 << "fixture" << 0 << 0 << 5 << 5;
        // The setup fails before any connection exists, so connect() itself returns the error and
        // no disconnection is due.
        QTest::newRow("missing CA file") << Auth::Anonymous << Tls::Loopback << ""
                                         << "missing" << int(protobase_t::CONNECT_ERROR_TLS) << 3
                                         << int(protobase_t::CONNECT_ERROR_TLS) << -100;
        QTest::newRow("CA file not a certificate")
            << Auth::Anonymous << Tls::Loopback << ""
            << "not a certificate" << int(protobase_t::CONNECT_ERROR_TLS) << 1
            << int(protobase_t::CONNECT_ERROR_TLS) << -100;
        // The CA is the right one and only the host name is wrong, so the setup succeeds and the
        // handshake fails. Whether connect() already reports that varies, hence ANY; what must
        // arrive is the disconnection.
        QTest::newRow("certificate for another host") << Auth::Password << Tls::OtherHost << ""
                                                      << "fixture" << ANY << 0 << -100 << 14;
    }
    void securityFailures()
    {
        QFETCH(MosquittoBroker::Auth, auth);
        QFETCH(MosquittoBroker::Tls, tls);
        QFETCH(QString, password);
        QFETCH(QString, ca);
        QFETCH(int, connectResult);
        QFETCH(int, setupRc);
        QFETCH(int, connackRc);
        QFETCH(int, disconnectRc);

        MosquittoBroker broker(auth, tls);
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        QTemporaryDir folder;
        credentials_t credentials;
        // Without this condition a row for an anonymous broker would send a user name and password
        // as well.
        if (auth == MosquittoBroker::Auth::Password) {
            credentials.user = broker.user();
            credentials.password = password.isEmpty() ? broker.password() : password;
        }
        if (ca == "fixture") {
            credentials.caFile = broker.caFile();
        } else if (ca == "missing") {
            // Only the path is set and the file is never created.
            credentials.caFile = folder.filePath("absent.pem");
        } else if (ca == "not a certificate") {
            credentials.caFile = folder.filePath("ca.pem");
            QFile file(credentials.caFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file object goes out of scope at the end of this block and is closed there, so
            // the text is on disk before the client reads it.
            file.write("this is no certificate\n");
        }

        // The view takes in every ordinary topic. By the MQTT rules # does not match topics that
        // begin with $, so the broker's own $SYS messages do not disturb the count below.
        const auto view = broker.subscribe("#", 2);
        QVERIFY2(view, qPrintable(broker.errorString()));
        ClientSession session(broker, credentials);
        // connectAndPresent() cannot be used here, because it requires a connection that succeeds.
        const int started = session.client.connect(CLIENT_NAME, false);
        if (connectResult != ANY)
            QCOMPARE(started, connectResult);

        if (setupRc != 0) {
            QCOMPARE(session.setupErrors.count(), 1);
            // The signal carries the value that connect() returned, followed by the answer of the
            // step that failed.
            QCOMPARE(session.setupErrors.at(0), (QList<QVariant> { connectResult, setupRc }));
        }
        if (connackRc != -100) {
            QTRY_COMPARE_WITH_TIMEOUT(session.connections.count(), 1, TIMEOUT_MS);
            QCOMPARE(session.connections.at(0).at(0).toInt(), connackRc);
        }
        if (disconnectRc != -100) {
            QTRY_COMPARE_WITH_TIMEOUT(session.disconnections.count(), 1, TIMEOUT_MS);
            QCOMPARE(session.disconnections.at(0).at(0).toInt(), disconnectRc);
        }

        // Flush the broker's queue towards the view with a message of our
        // own: whatever the client managed to publish came before it.
        QVERIFY(broker.publish("test/end", "end", 2));
        QVERIFY(view->waitForMessages(1, TIMEOUT_MS));
        const auto seen = view->messages();
        if (connackRc == 0) {
            // The one row that succeeds ends here. The client's presentation may reach the view
            // before or after the marker, so the broker's log is asked instead, and the checks for
            // silence below do not apply.
            QTRY_VERIFY_WITH_TIMEOUT(broker.logCount("Received PUBLISH from " + CLIENT_ID) > 0, TIMEOUT_MS);
            QVERIFY(session.client.connected());
            return;
        }
        // The marker alone may be in the view: a refused client must not have published anything,
        // not even its presentation or its will.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().topic, QStringLiteral("test/end"));
        QVERIFY(!session.client.connected());
        // The log covers what the view could not show, namely a message that reached the broker
        // but was not passed on.
        QCOMPARE(broker.logCount("Received PUBLISH from " + CLIENT_ID), 0);
        // Without a TLS session the broker never even reads a CONNECT.
        if (tls != MosquittoBroker::Tls::Off && connackRc == -100)
            QCOMPARE(broker.logCount(CLIENT_ID), 0);
    }
};

// The QCoreApplication made here provides the event loop in which the polling waits let the
// client's and the processes' events run.
QTEST_GUILESS_MAIN(tst_protoclient_broker)
#include "tst_protoclient_broker.moc"
