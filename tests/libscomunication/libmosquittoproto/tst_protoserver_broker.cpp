// The server role against a real mosquitto on loopback: election, registries,
// request routing and the bridge monitor. Peers other than the servers under
// test are played with mosquitto_pub, so that every topic and payload is
// exactly what a peer could send; what the servers send is watched with
// mosquitto_sub.

#include <libmosquittoproto/protoserver.h>
#include <libmosquittoproto/utility/presentation.h>
#include <support/mosquittobroker.h>

#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include <memory>

using comunication::protoserver_t;
using testsupport::MosquittoBroker;
using testsupport::MosquittoSubscriber;

namespace {

// BASE repeats INSTALLATION by hand, so the two have to change together: the server is configured
// with the installation id, while the tests build each topic from BASE.
const QString INSTALLATION = QStringLiteral("inst.1");
const QString BASE = QStringLiteral("local/inst.1/");
const int WAIT_MS = 5000;

// Wraps a payload the way the servers read it, under the single key "d": an object with id 7
// becomes {"d":{"id":7}}. A null payload still gives an envelope, {"d":null}, which is not the
// same as a message without "d".
QByteArray envelope(const QJsonValue& payload)
{
    return QJsonDocument(QJsonObject { { "d", payload } }).toJson(QJsonDocument::Compact);
}

// Builds the card only; the topic names the sender separately. The two may therefore disagree,
// which keepsTheClientRegistry uses to present client@evil under the name of client@sentinel.
QJsonObject presentation(
    const QString& id, const QString& type, bool connected, const QString& master = QString())
{
    return QJsonObject { { "clientid", id }, { "type", type }, { "connected", connected },
        { "masterid", master }, { "versionApp", "1.0.22" } };
}

// autoconnect is off so that a test can attach its signal spies, or call setMaster, between
// construction and its own call to connect.
QJsonObject serverConfig(const QString& host, quint16 port)
{
    return QJsonObject {
        { "global",
            QJsonObject { { "host", host }, { "port", port }, { "installation_id", INSTALLATION },
                { "autoconnect", false } } },
        { "connect", QJsonObject { { "keepalive", 10 } } },
    };
}

// What mosquitto_sub saw, by topic, read while the event loop keeps running
// (the servers under test live on this thread).
class Observer
{
public:
    explicit Observer(std::unique_ptr<MosquittoSubscriber> subscriber) : subscriber(std::move(subscriber)) { }

    // Has to be checked before the other methods are called, because they dereference the
    // subscriber without looking. It is null when the subscription could not be made.
    bool isValid() const { return subscriber != nullptr; }

    // Goes through the whole list of messages at each call, so results add up over the life of the
    // observer. A test that waits for a count of 2 means the second message since it began
    // observing, not two new ones. A message without an envelope still counts, as an undefined
    // value.
    QList<QJsonValue> payloads(const QString& topic)
    {
        QList<QJsonValue> found;
        for (const MosquittoSubscriber::Message& message : subscriber->messages()) {
            if (message.topic == topic)
                found << QJsonDocument::fromJson(message.payload).object().value("d");
        }
        return found;
    }
    int count(const QString& topic) { return payloads(topic).size(); }
    QStringList topics()
    {
        QStringList found;
        for (const MosquittoSubscriber::Message& message : subscriber->messages())
            found << message.topic;
        return found;
    }

private:
    std::unique_ptr<MosquittoSubscriber> subscriber;
};

// A mosquitto of this test's own with two bridges: one to itself, which comes
// up, and one to a closed port, which stays down. The broker reports both
// under "$SYS/broker/connection/<name>/state", which no client may publish.
class BridgedBroker
{
public:
    // Asks the broker to end, gives it five seconds, then kills it. This happens in the body,
    // before any member is destroyed, so the configuration and the log still have their folder
    // while the process is running.
    ~BridgedBroker()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }

    // Returns true as soon as the listener accepts a TCP connection. The bridges may still be
    // connecting at that moment, so a caller has to wait for their states itself. On false, the
    // reason is in error.
    bool start(const QString& upName, const QString& downName)
    {
        port = freePort();
        const quint16 closed = freePort();
        if (!dir.isValid() || port == 0 || closed == 0)
            return fail("no folder or port");
        QByteArray config = "per_listener_settings false\nallow_anonymous true\n";
        // Started as root, mosquitto switches to an unprivileged user unless told otherwise, and
        // that user could not use the temporary folder, which only its owner can enter.
        if (::geteuid() == 0)
            config += "user root\n";
        config += "listener " + QByteArray::number(port) + " 127.0.0.1\n";
        config += "log_dest file " + QFile::encodeName(dir.filePath("mosquitto.log")) + "\nlog_type all\n";
        config += bridge(upName, port);
        config += bridge(downName, closed);
        QFile file(dir.filePath("mosquitto.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size())
            return fail("cannot write the configuration");
        // Closing flushes the buffered configuration to disk; the broker started next reads the
        // file by its name.
        file.close();
        process.start("/usr/sbin/mosquitto", { "-c", file.fileName() });
        if (!process.waitForStarted(5000))
            return fail(process.errorString());
        QDeadlineTimer deadline(WAIT_MS);
        // Leaving the loop when the process is no longer running reports a broker that quit on its
        // own, for example over its configuration, without sitting out the deadline. A refused
        // connection comes back at once, so the pause below keeps the loop from spinning.
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), port);
            if (probe.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        return fail("the broker did not come up");
    }

    quint16 port = 0;
    QString error;

private:
    // The connection name is what the broker puts into the state topic: "p-q-a-b" is reported
    // under "$SYS/broker/connection/p-q-a-b/state", and watchesTheBridges looks its events up by
    // that name. The two bridges differ only in name and port.
    static QByteArray bridge(const QString& name, quint16 port)
    {
        return "connection " + name.toUtf8() + "\naddress 127.0.0.1:" + QByteArray::number(port)
            + "\nremote_clientid " + name.toUtf8() + "\ntopic bridged/# out 0\n";
    }
    // Listening on port 0 lets the system choose a port. The probe closes when the function
    // returns, which leaves the port free for the broker to take. A result of 0 means that
    // listening failed.
    static quint16 freePort()
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }
    bool fail(const QString& why)
    {
        error = why;
        return false;
    }

    // Declared before process and so destroyed after it: the folder is removed only once the
    // process object is gone.
    QTemporaryDir dir;
    QProcess process;
};

} // namespace

// The tests share one broker, so each uses server ids of its own; two clients with the same id on
// one broker would throw each other off. keepsTheServerRegistry, which stops its broker, and
// watchesTheBridges, which needs bridges, start separate ones.
class TestProtoServerBroker : public QObject
{
    Q_OBJECT

private:
    MosquittoBroker broker;

    // Gives back a server whose onConnection has already been seen, or null if connecting failed
    // or took longer than WAIT_MS. The wait runs the event loop, which the server needs because it
    // lives on this thread.
    std::unique_ptr<protoserver_t> connectServer(const QString& id, bool defaultMaster)
    {
        auto server = std::make_unique<protoserver_t>(
            "1.0.22", serverConfig(broker.host(), broker.port()), defaultMaster, id, false);
        QSignalSpy connected(server.get(), &protoserver_t::onConnection);
        if (server->connect(QString(), true) != 0 || !connected.wait(WAIT_MS))
            return nullptr;
        return server;
    }

    // Call it before connecting the server whose first messages matter, since an observer sees
    // what is published after it subscribed. The default filter "#" does not cover topics that
    // start with "$", so the broker's own $SYS reports stay out.
    Observer observe(const QString& filter = QStringLiteral("#"))
    {
        return Observer(broker.subscribe(filter, 2));
    }

    bool send(const QString& topic, const QJsonValue& payload)
    {
        // QoS 2 delivers a message exactly once. The tests compare exact counts, and a duplicate
        // delivery would look like a second answer or a second request.
        return broker.publish(topic, envelope(payload), 2);
    }

    // Sends a presentation of its own sender.
    bool present(
        const QString& bridge, const QString& id, const QString& destination, const QJsonObject& json)
    {
        // An empty bridge means a client on the local broker, whose topic starts directly with
        // BASE. With "forward-bridge", "client@pc" and "own_server" the topic is
        // "forward-bridge/local/inst.1/client@pc/own_server/connection/presentation".
        const QString prefix = bridge.isEmpty() ? QString() : bridge + QLatin1Char('/');
        return send(prefix + BASE + id + QLatin1Char('/') + destination + "/connection/presentation", json);
    }

    // The topic on which a server's own card leaves over the forward bridge. Tests count messages
    // on it to see how often the server presented itself, and to whom.
    static QString presentationTo(const QString& server, const QString& destination)
    {
        return "forward-bridge/" + BASE + server + QLatin1Char('/') + destination
            + "/connection/presentation";
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.errorString())); }

    // A default master comes up leading: its presentation to "all" names
    // itself, it is sent after the bridges are in place (a request over the
    // forward bridge reaches it at once) and onConnection follows.
    void defaultMasterLeadsFromItsConnection()
    {
        Observer wire = observe();
        QVERIFY(wire.isValid());
        auto server = connectServer("server@a", true);
        QVERIFY(server);
        QVERIFY(server->isMaster());
        QCOMPARE(server->getMasterId(), QStringLiteral("server@a"));

        QTRY_COMPARE_WITH_TIMEOUT(wire.count(presentationTo("server@a", "all")), 1, WAIT_MS);
        const QJsonObject own = wire.payloads(presentationTo("server@a", "all")).first().toObject();
        QCOMPARE(own.value("clientid").toString(), QStringLiteral("server@a"));
        QCOMPARE(own.value("masterid").toString(), QStringLiteral("server@a"));
        QCOMPARE(own.value("type").toString(), QStringLiteral("server"));
        QCOMPARE(own.value("connected").toBool(), true);
        QVERIFY(own.value("masterData").toObject().value("masterData").toObject().isEmpty());

        // The order is read from the broker's log: the subscription to the forward bridge has to
        // stand before the first publish of server@a. indexOf takes the first match in a log that
        // all tests on this broker share, so this test has to stay ahead of others that connect a
        // server; Qt Test runs the slots in the order they are declared.
        const QString log = broker.log();
        const int bridges = log.indexOf("forward-bridge/" + BASE + "# (QoS 2)");
        const int presented = log.indexOf("Received PUBLISH from server@a (d0, q2, r0, m");
        // Cuts the log down to the one line of the first publish and checks that it went to "all".
        // In the searched text d0, q2 and r0 stand for no duplicate, QoS 2 and not retained.
        QCOMPARE(log.mid(presented).section('\n', 0, 0).count(presentationTo("server@a", "all")), 1);
        QVERIFY(bridges >= 0 && presented > bridges);

        QSignalSpy persistent(server.get(), &protoserver_t::onRequestPersistentCmd);
        QVERIFY(send("forward-bridge/" + BASE + "client@pc/server@a/request/DB/persistent", QJsonObject()));
        QTRY_COMPARE_WITH_TIMEOUT(persistent.count(), 1, WAIT_MS);
    }

    void routesRequests_data()
    {
        QTest::addColumn<QString>("topic");
        // Raw bytes rather than a payload, so that rows can also send messages that are not valid
        // envelopes.
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("route"); // signal, "unknown" or "" for none
        QTest::addColumn<QString>("packetTopic");

        const QString bridge = "forward-bridge/" + BASE + "client@pc/";
        const QByteArray object = envelope(QJsonObject { { "id", 7 } });
        // In these topics the sender and the destination follow BASE, and the rest is what the
        // packet carries: from ".../client@pc/server@r/request/DB/persistent" the host gets the
        // sender "client@pc" and the topic "request/DB/persistent".
        QTest::newRow("persistent, exact")
            << bridge + "server@r/request/DB/persistent" << object << "persistent"
            << "request/DB/persistent";
        QTest::newRow("realtime without bridge, to all servers")
            << BASE + "client@pc/all_servers/request/DB/realtime/items" << object << "realtime"
            << "request/DB/realtime/items";
        QTest::newRow("presence simulation, not persistent")
            << bridge + "all/request/DB/presencesimulation/x" << envelope("text") << "presencesimulation"
            << "request/DB/presencesimulation/x";
        // The envelope holds null here and the request is still routed, unlike the row below whose
        // JSON has no "d" at all.
        QTest::newRow("command") << bridge + "server@r/request/DB/command" << envelope(QJsonValue())
                                 << "command"
                                 << "request/DB/command";
        QTest::newRow("other request is unknown") << bridge + "server@r/request/other" << object << "unknown"
                                                  << "";
        // Nothing is expected, not even on_Unknown: that signal is for requests that are addressed
        // to this server but match no route.
        QTest::newRow("request for another server")
            << bridge + "server@other/request/DB/persistent" << object << ""
            << "";
        QTest::newRow("no envelope") << bridge + "server@r/request/DB/persistent" << QByteArray("{\"id\":7}")
                                     << ""
                                     << "";
        QTest::newRow("no JSON") << bridge + "server@r/request/DB/persistent" << QByteArray("\xff\xfe") << ""
                                 << "";
    }
    void routesRequests()
    {
        QFETCH(QString, topic);
        QFETCH(QByteArray, wire);
        QFETCH(QString, route);
        QFETCH(QString, packetTopic);

        auto server = connectServer("server@r", true);
        QVERIFY(server);
        server->init_subscription(comunication::utility::ACTION_SUBSCRIBE);

        // Keyed by the route names of the data table, so that a row can pick its spy by name. The
        // spies are held by pointer because a QSignalSpy cannot be copied into a map.
        QMap<QString, std::shared_ptr<QSignalSpy>> spies {
            { "persistent",
                std::make_shared<QSignalSpy>(server.get(), &protoserver_t::onRequestPersistentCmd) },
            { "realtime", std::make_shared<QSignalSpy>(server.get(), &protoserver_t::onRequestRealtimeCmd) },
            { "presencesimulation",
                std::make_shared<QSignalSpy>(server.get(), &protoserver_t::onRequestPresenceSimulationCmd) },
            { "command", std::make_shared<QSignalSpy>(server.get(), &protoserver_t::onRequestCmd) },
            { "unknown", std::make_shared<QSignalSpy>(server.get(), &protoserver_t::on_Unknown) },
        };
        // Give the request subscriptions time to reach the broker.
        QTest::qWait(200);
        QVERIFY(broker.publish(topic, wire, 2));
        // A sentinel behind the message: once it is routed, the message was handled.
        QSignalSpy sentinel(server.get(), &protoserver_t::onClientReady);
        QVERIFY(send("forward-bridge/" + BASE + "client@sentinel/server@r/command/client/ready", "1"));
        QTRY_COMPARE_WITH_TIMEOUT(sentinel.count(), 1, WAIT_MS);

        // Checks every route, not just the expected one, so a request that is routed twice or
        // raises a second signal fails too. With an empty route all five counts have to be 0.
        for (auto it = spies.begin(); it != spies.end(); ++it)
            QCOMPARE(it.value()->count(), it.key() == route ? 1 : 0);
        if (route.isEmpty() || route == "unknown")
            return;
        const QJsonObject packet = spies.value(route)->first().first().toJsonObject();
        QCOMPARE(packet.value("topic").toString(), packetTopic);
        QCOMPARE(packet.value("sender").toString(), QStringLiteral("client@pc"));
        QCOMPARE(packet.value("payload"), QJsonDocument::fromJson(wire).object().value("d"));
    }

    // The client registry over one client's life: presented online (also
    // through a second subscription, also repeated), answered once; gone
    // with its will; dropped and answered when a presentation under its name
    // presents somebody else.
    void keepsTheClientRegistry()
    {
        auto server = connectServer("server@k", true);
        QVERIFY(server);
        Observer wire = observe("forward-bridge/#");
        QVERIFY(wire.isValid());
        QSignalSpy presentations(server.get(), &protoserver_t::on_Presentation);
        const QString answer = presentationTo("server@k", "client@pc");

        const QJsonObject online = presentation("client@pc", "client", true);
        QVERIFY(present("forward-bridge", "client@pc", "own_server", online));
        QTRY_COMPARE_WITH_TIMEOUT(server->getClientIds(), QStringList { "client@pc" }, WAIT_MS);
        QVERIFY(present("forward-bridge", "client@pc", "own_server", online));
        // A fence for the repeated presentation above. Once the answer to client@sentinel is on
        // the wire, a second answer to client@pc would have gone out before it, so the count of 1
        // below shows that the repeat was not answered.
        QVERIFY(present("forward-bridge", "client@sentinel", "own_server",
            presentation("client@sentinel", "client", true)));
        QTRY_COMPARE_WITH_TIMEOUT(wire.count(presentationTo("server@k", "client@sentinel")), 1, WAIT_MS);
        QCOMPARE(wire.count(answer), 1);
        const QJsonObject answered = wire.payloads(answer).first().toObject();
        QCOMPARE(answered.value("masterid").toString(), QStringLiteral("server@k"));
        QVERIFY(presentations.count() >= 2);
        QCOMPARE(presentations.first().at(0).toString(), QStringLiteral("client@pc"));
        QCOMPARE(presentations.first().at(2).toBool(), true);

        const auto clients = server->getClients();
        QCOMPARE(clients.keys(), (QStringList { "client@pc", "client@sentinel" }));
        QCOMPARE(clients.value("client@pc")->getConnected(), true);

        // A presentation addressed to the server itself is stored, not answered.
        QVERIFY(present(
            "forward-bridge", "client@direct", "server@k", presentation("client@direct", "client", true)));
        QTRY_VERIFY_WITH_TIMEOUT(server->getClientIds().contains("client@direct"), WAIT_MS);

        // Cleared so that the wait below can only be met by signals that come after this point,
        // and last() then speaks of the client going offline.
        presentations.clear();
        QVERIFY(
            present("forward-bridge", "client@pc", "own_server", presentation("client@pc", "client", false)));
        QTRY_VERIFY_WITH_TIMEOUT(!server->getClientIds().contains("client@pc"), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!presentations.isEmpty(), WAIT_MS);
        QCOMPARE(presentations.last().at(2).toBool(), false);

        // Under client@sentinel's name somebody presents client@evil: the
        // entry goes, and the real client@sentinel gets the server's card.
        QVERIFY(present(
            "forward-bridge", "client@sentinel", "own_server", presentation("client@evil", "client", true)));
        QTRY_VERIFY_WITH_TIMEOUT(!server->getClientIds().contains("client@sentinel"), WAIT_MS);
        // Two, because the first answer came from the sentinel's own presentation earlier in this
        // test; the second is the one set off by the foreign card.
        QTRY_VERIFY_WITH_TIMEOUT(wire.count(presentationTo("server@k", "client@sentinel")) >= 2, WAIT_MS);
        QVERIFY(!server->getClientIds().contains("client@evil"));
        // Checked at the very end, when several later messages have been handled, so that a late
        // answer to client@direct would have shown up.
        QCOMPARE(wire.count(presentationTo("server@k", "client@direct")), 0);
    }

    // Servers are known only over the remote bridge. A repeated presentation
    // is ignored; one over the forward bridge (same broker) never counts. A
    // disconnection forgets the clients and keeps the servers.
    void keepsTheServerRegistry()
    {
        // This test stops the broker halfway, which would take the shared one away from the other
        // tests.
        MosquittoBroker own;
        QVERIFY2(own.start(), qPrintable(own.errorString()));
        auto server = std::make_unique<protoserver_t>(
            "1.0.22", serverConfig(own.host(), own.port()), false, "server@s", false);
        QSignalSpy connected(server.get(), &protoserver_t::onConnection);
        QVERIFY(server->connect(QString(), true) == 0 && connected.wait(WAIT_MS));
        Observer wire(own.subscribe("forward-bridge/#", 2));
        QVERIFY(wire.isValid());
        // Publishes to this test's own broker; send and present would reach the shared one, where
        // this server is not connected.
        auto presentOn = [&](const QString& bridge, const QString& id, const QJsonObject& json) {
            return own.publish(
                bridge + "/" + BASE + id + "/all_servers/connection/presentation", envelope(json), 2);
        };
        const QString toServers = presentationTo("server@s", "all_servers");

        QVERIFY(presentOn("remote-bridge", "server@t", presentation("server@t", "server", true)));
        QTRY_COMPARE_WITH_TIMEOUT(server->getServerIds(), QStringList { "server@t" }, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(wire.count(toServers), 1, WAIT_MS);
        QVERIFY(presentOn("remote-bridge", "server@t", presentation("server@t", "server", true)));
        QVERIFY(presentOn("forward-bridge", "server@u", presentation("server@u", "server", true)));
        QVERIFY(presentOn("cloud-bridge", "server@v", presentation("server@v", "server", true)));
        QVERIFY(presentOn("remote-bridge", "server@w", presentation("server@w", "server", true)));
        // Of the four presentations only that of server@w may raise the count from 1 to 2. It is
        // sent last, so when its answer is seen the other three have been dealt with: the repeat
        // of server@t, server@u over the forward bridge and server@v over the cloud bridge.
        QTRY_COMPARE_WITH_TIMEOUT(wire.count(toServers), 2, WAIT_MS);
        QCOMPARE(server->getServerIds(), (QStringList { "server@t", "server@w" }));
        QVERIFY(!server->isMaster());

        QVERIFY(own.publish("forward-bridge/" + BASE + "client@pc/own_server/connection/presentation",
            envelope(presentation("client@pc", "client", true)), 2));
        QTRY_COMPARE_WITH_TIMEOUT(server->getClientIds(), QStringList { "client@pc" }, WAIT_MS);

        QSignalSpy lost(server.get(), &protoserver_t::onBrokerDisconnection);
        own.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), WAIT_MS);
        QVERIFY(server->getClientIds().isEmpty());
        QCOMPARE(server->getServerIds(), (QStringList { "server@t", "server@w" }));

        // The server's will goes offline over the remote bridge.
        QVERIFY(own.start());
        // The same object connects again with the configuration it was built with, so the broker
        // has to be back on the port it had before. The wait needs a new onConnection; the one
        // from the first connection does not satisfy it.
        QVERIFY(server->connect(QString(), true) == 0 && connected.wait(WAIT_MS));
        QVERIFY(presentOn("remote-bridge", "server@t", presentation("server@t", "server", false)));
        QTRY_COMPARE_WITH_TIMEOUT(server->getServerIds(), QStringList { "server@w" }, WAIT_MS);
    }

    // Two servers on one broker: A leads, a tool elects B. A tells the clients
    // it resigns, then follows B and drops the bridges; B leads, takes the
    // bridges and presents itself. A's resignation reaches B too and must not
    // make B follow A.
    void electsBetweenTwoServers()
    {
        Observer wire = observe("forward-bridge/#");
        QVERIFY(wire.isValid());
        auto a = connectServer("server@ea", true);
        auto b = connectServer("server@eb", false);
        QVERIFY(a && b);
        // Waits for the presentation B sends on connecting, so that the count of 2 further down
        // can only come from B claiming the lead.
        QTRY_COMPARE_WITH_TIMEOUT(wire.count(presentationTo("server@eb", "all")), 1, WAIT_MS);
        // Servers on one broker never learn the master from each other's presentations.
        QCOMPARE(b->getMasterId(), QString());

        QSignalSpy aPresentations(a.get(), &protoserver_t::on_Presentation);
        QVERIFY(send(BASE + "tool@admin/all_servers/master", QJsonObject { { "masterid", "server@eb" } }));

        // A resigns with its own id in "masterid", the same field that elects a master elsewhere.
        // That is why B must not read this message as an election of A.
        const QString resignation = "forward-bridge/" + BASE + "server@ea/all_clients/master";
        QTRY_COMPARE_WITH_TIMEOUT(wire.count(resignation), 1, WAIT_MS);
        QCOMPARE(wire.payloads(resignation).first(), QJsonValue(QJsonObject { { "masterid", "server@ea" } }));
        QTRY_COMPARE_WITH_TIMEOUT(wire.count(presentationTo("server@eb", "all")), 2, WAIT_MS);
        QCOMPARE(
            wire.payloads(presentationTo("server@eb", "all")).last().toObject().value("masterid").toString(),
            QStringLiteral("server@eb"));
        QTRY_VERIFY_WITH_TIMEOUT(b->isMaster(), WAIT_MS);
        QCOMPARE(a->getMasterId(), QStringLiteral("server@eb"));
        QVERIFY(!a->isMaster());

        // An election that repeats the master changes nothing.
        QVERIFY(send(BASE + "tool@admin/all_servers/master", QJsonObject { { "masterid", "server@eb" } }));
        // B now takes requests over the forward bridge, A no longer does.
        QSignalSpy aRequests(a.get(), &protoserver_t::onRequestPersistentCmd);
        QSignalSpy bRequests(b.get(), &protoserver_t::onRequestPersistentCmd);
        QVERIFY(send("forward-bridge/" + BASE + "client@pc/server@ea/request/DB/persistent", QJsonObject()));
        // Both requests follow the repeated election, and the one for A goes out first. The
        // arrival of B's request is the point from which the checks for "nothing more happened"
        // below are made.
        QVERIFY(send("forward-bridge/" + BASE + "client@pc/server@eb/request/DB/persistent", QJsonObject()));
        QTRY_COMPARE_WITH_TIMEOUT(bRequests.count(), 1, WAIT_MS);
        QCOMPARE(aRequests.count(), 0);
        QCOMPARE(wire.count(resignation), 1);
        QCOMPARE(wire.count("forward-bridge/" + BASE + "server@eb/all_clients/master"), 0);
        QCOMPARE(b->getMasterId(), QStringLiteral("server@eb"));
        QCOMPARE(a->getMasterId(), QStringLiteral("server@eb"));
        QVERIFY(aPresentations.isEmpty());

        // A message without a text id is refused.
        QVERIFY(send(BASE + "tool@admin/all_servers/master", QJsonObject { { "masterid", 3 } }));
        QVERIFY(send(BASE + "tool@admin/all_servers/master", QJsonObject { { "other", "server@ea" } }));
        // The refused messages leave no trace to wait for, so a normal request is sent behind
        // them. When it arrives, bringing the count to 2, B must still be leading.
        QVERIFY(send("forward-bridge/" + BASE + "client@pc/server@eb/request/DB/persistent", QJsonObject()));
        QTRY_COMPARE_WITH_TIMEOUT(bRequests.count(), 2, WAIT_MS);
        QVERIFY(b->isMaster());
    }

    // A server over the remote bridge that names this server as master makes
    // it lead: bridges, presentation to "all", and the host is told.
    void becomesMasterWhenARemoteServerNamesIt()
    {
        Observer wire = observe("forward-bridge/#");
        QVERIFY(wire.isValid());
        auto server = connectServer("server@n", false);
        QVERIFY(server);
        // The first presentation belongs to the connection itself. Waiting for it here makes the
        // second one, further down, the sign of the claim.
        QTRY_COMPARE_WITH_TIMEOUT(wire.count(presentationTo("server@n", "all")), 1, WAIT_MS);
        QSignalSpy presentations(server.get(), &protoserver_t::on_Presentation);

        QVERIFY(present("remote-bridge", "server@far", "all_servers",
            presentation("server@far", "server", true, "server@n")));
        QTRY_COMPARE_WITH_TIMEOUT(presentations.count(), 1, WAIT_MS);
        // Checked without a further wait: by the time the host hears on_Presentation, the server
        // has already taken the lead.
        QVERIFY(server->isMaster());
        QCOMPARE(presentations.first().at(0).toString(), QStringLiteral("server@far"));
        QCOMPARE(presentations.first().at(2).toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(wire.count(presentationTo("server@n", "all")), 2, WAIT_MS);

        QSignalSpy requests(server.get(), &protoserver_t::onRequestRealtimeCmd);
        QVERIFY(send("remote-bridge/" + BASE + "client@far/server@n/request/DB/realtime", QJsonObject()));
        QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 1, WAIT_MS);
    }

    // setMaster on a connected server claims at once; on an unconnected one
    // at the next connection.
    void setMasterClaims()
    {
        auto connected = connectServer("server@m1", false);
        QVERIFY(connected);
        QVERIFY(!connected->isMaster());
        connected->setMaster();
        // No event loop runs between the call and this check, so setMaster has to take effect
        // before it returns.
        QVERIFY(connected->isMaster());

        // Built by hand because connectServer returns a server that is already connected, and here
        // setMaster has to come before connect. The constructor gets false, so isDefaultMaster can
        // only be true through setMaster.
        auto later = std::make_unique<protoserver_t>(
            "1.0.22", serverConfig(broker.host(), broker.port()), false, "server@m2", false);
        later->setMaster();
        QVERIFY(later->isDefaultMaster());
        QVERIFY(!later->isMaster());
        QSignalSpy up(later.get(), &protoserver_t::onConnection);
        QVERIFY(later->connect(QString(), true) == 0 && up.wait(WAIT_MS));
        QVERIFY(later->isMaster());
    }

    // The bridge monitor on one broker that bridges to itself (up) and to a
    // closed port (down). The master's name is in the down bridge.
    void watchesTheBridges()
    {
        BridgedBroker bridged;
        QVERIFY2(bridged.start("p-q-a-b", "p-q-x-y"), qPrintable(bridged.error));
        auto server = std::make_unique<protoserver_t>(
            "1.0.22", serverConfig("127.0.0.1", bridged.port), true, "quillon-server-x", false);
        // The spies are attached before connecting, so that states reported right after the
        // connection are not missed.
        QSignalSpy events(server.get(), &protoserver_t::onBridgeConnectionEvent);
        QSignalSpy masterError(server.get(), &protoserver_t::onMasterBridgeError);
        QSignalSpy connected(server.get(), &protoserver_t::onConnection);
        QVERIFY(server->connect(QString(), true) == 0 && connected.wait(WAIT_MS));
        QVERIFY(server->isMaster());

        // Returns the state from the latest event for a bridge, so a bridge that first reports "0"
        // and then "1" counts as up. Without any event the string stays empty and matches neither
        // state. The event's arguments are the topic, the bridge name and the state.
        auto stateOf = [&](const QString& bridge) {
            QString state;
            for (const QList<QVariant>& event : qAsConst(events)) {
                if (event.at(1).toString() == bridge)
                    state = event.at(2).toString();
            }
            return state;
        };
        QTRY_COMPARE_WITH_TIMEOUT(stateOf("p-q-a-b"), QStringLiteral("1"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf("p-q-x-y"), QStringLiteral("0"), 10000);
        // 23 is the length of the prefix it is compared with.
        QCOMPARE(events.first().at(0).toString().left(23), QStringLiteral("$SYS/broker/connection/"));
        QTRY_VERIFY_WITH_TIMEOUT(!masterError.isEmpty(), WAIT_MS);
    }
};

// Runs with a QCoreApplication, which gives the event loop that the servers, processes and spies
// need without asking for a display.
QTEST_GUILESS_MAIN(TestProtoServerBroker)
#include "tst_protoserver_broker.moc"
