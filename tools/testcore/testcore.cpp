/*
 * Runs the core's life on the broker and turns what arrives there into hook calls, published
 * answers and printed lines. start() creates the server object, wires its signals and connects;
 * ready announcements then go through answerReady() and requests through routeRequest(), and both
 * ask the hook for packets and publish them. The exits all pass through finish(), whether from a
 * failed connection, a refusal or stop(). The flags stopping, everConnected and done decide how a
 * disconnection is read and keep a second exit code from being sent. echohook_t builds its answers
 * from the request alone.
 */
#include "testcore.h"

#include <libmosquittoproto/protoserver.h>
#include <libmosquittoproto/utility/requestrouting.h>

#include <QTimer>

#include <cstdio>

namespace testcore {

using comunication::protoserver_t;

namespace {

const QString LEVEL_REQUEST = QStringLiteral("request");
const QString LEVEL_STATUS = QStringLiteral("status");
// What a client gets for its ready announcement from a core without a data model.
const QString READY_ANSWER_TOPIC = QStringLiteral("status/DB/persistent/ready");

// How long stop() waits for the broker to see the offline presentation.
constexpr int STOP_GRACE_MS = 3000;

} // namespace

QList<QJsonObject> echohook_t::onReady(const QString& client, const QString& server)
{
    return { QJsonObject { { QStringLiteral("topic"), READY_ANSWER_TOPIC },
        { QStringLiteral("destination"), client },
        { QStringLiteral("payload"),
            QJsonObject { { QStringLiteral("ready"), true }, { QStringLiteral("server"), server } } } } };
}

answer_t echohook_t::onRequest(const QString& channel, const QJsonObject& packet)
{
    // The empty answer has no packets and is not marked refused, so routeRequest() still counts
    // and prints the request.
    if (!echo || channel == QLatin1String("command"))
        return {};
    QString topic = packet.value(QStringLiteral("topic")).toString();
    // The slash makes the whole first level match: request/DB/x passes, requests/DB/x does not.
    if (!topic.startsWith(LEVEL_REQUEST + QLatin1Char('/')))
        return {};
    // Only the first 7 characters change and the slash stays, so request/DB/request/x becomes
    // status/DB/request/x.
    topic.replace(0, LEVEL_REQUEST.size(), LEVEL_STATUS);
    answer_t answer;
    answer.packets << QJsonObject { { QStringLiteral("topic"), topic },
        { QStringLiteral("payload"), packet.value(QStringLiteral("payload")) },
        { QStringLiteral("destination"), packet.value(QStringLiteral("sender")) } };
    return answer;
}

// The hook must not be null: routeRequest() and answerReady() use it without a check.
testcore_t::testcore_t(const options_t& options, std::unique_ptr<requesthook_t> hook, QObject* parent)
    : QObject(parent), options(options), hook(std::move(hook)), out(stdout), err(stderr)
{ }

// Defined here because the header only declares protoserver_t, and the unique_ptr needs the
// complete type to delete it.
testcore_t::~testcore_t() = default;

void testcore_t::say(const QString& line)
{
    out << line << '\n';
    // Text left in the stream's buffer would reach a test that reads a pipe late.
    out.flush();
}

void testcore_t::complain(const QString& line)
{
    err << "tavodesk-testcore: " << line << '\n';
    err.flush();
}

void testcore_t::finish(int exitCode)
{
    // Several ends can meet, such as the disconnection and the grace timer of stop(). The first
    // exit code wins: after finish(1), a later finish(0) emits nothing.
    if (done)
        return;
    done = true;
    // main connects this signal queued, because start() can get here before the event loop runs
    // and a direct exit() would have no effect then.
    emit finished(exitCode);
}

void testcore_t::start()
{
    server = std::make_unique<protoserver_t>(
        QStringLiteral(TESTCORE_VERSION), options.brokerConfig(), true, options.clientId, false);

    connect(server.get(), &protoserver_t::onConnection, this, [this] {
        everConnected = true;
        say(QStringLiteral("connected %1 master %2").arg(server->getClientId(), server->getMasterId()));
        // Renewed by the server with every later connection.
        if (!subscribed) {
            subscribed = true;
            server->init_subscription(comunication::utility::ACTION_SUBSCRIBE);
        }
    });
    connect(server.get(), &protoserver_t::onConnectionSetupError, this, [this](int code, int rc) {
        complain(QStringLiteral("cannot set up the connection (step %1 answered %2)").arg(code).arg(rc));
    });
    connect(server.get(), &protoserver_t::onBrokerConnection, this, [this](int rc, int) {
        if (rc == 0)
            return;
        complain(QStringLiteral("the broker at %1:%2 refused or could not be reached (%3)")
                     .arg(options.host)
                     .arg(options.port)
                     .arg(rc));
        finish(1);
    });
    connect(server.get(), &protoserver_t::onBrokerDisconnection, this, [this](int rc) {
        say(QStringLiteral("disconnected %1").arg(rc));
        // Checked before rc is judged: once stop() was called, a disconnection with any code is
        // the wanted end.
        if (stopping) {
            finish(0);
            return;
        }
        // A lost connection comes back by itself; a first attempt that
        // failed, or a refusal, does not.
        const bool refused = rc < 0 || (rc >= 1 && rc <= 5);
        // After a connection, rc 7 only prints the line above and the core keeps running, while rc
        // 5 counts as a refusal and ends it with 1. Before the first connection any rc ends it.
        if (!everConnected || refused) {
            complain(QStringLiteral("no connection to the broker at %1:%2 (%3)")
                         .arg(options.host)
                         .arg(options.port)
                         .arg(rc));
            finish(1);
        }
    });
    connect(server.get(), &protoserver_t::on_Presentation, this,
        [this](const QString& sender, const QString&, bool status, const QJsonObject&) {
            say(QStringLiteral("client %1 %2")
                    .arg(sender, status ? QStringLiteral("online") : QStringLiteral("offline")));
        });
    connect(server.get(), &protoserver_t::on_Unknown, this,
        [this](const QString& topic, const QJsonValue& payload, int, bool) {
            say(QStringLiteral("unknown %1 %2 bytes")
                    .arg(topic)
                    .arg(comunication::utility::payloadSize(payload)));
        });
    connect(server.get(), &protoserver_t::onClientReady, this, &testcore_t::answerReady);
    // The channel word comes from the signal, not from the topic. echohook_t compares it with
    // "command", so the spelling must stay the same on both sides.
    connect(server.get(), &protoserver_t::onRequestPersistentCmd, this,
        [this](const QJsonObject& packet) { routeRequest(QStringLiteral("persistent"), packet); });
    connect(server.get(), &protoserver_t::onRequestRealtimeCmd, this,
        [this](const QJsonObject& packet) { routeRequest(QStringLiteral("realtime"), packet); });
    connect(server.get(), &protoserver_t::onRequestPresenceSimulationCmd, this,
        [this](const QJsonObject& packet) { routeRequest(QStringLiteral("presencesimulation"), packet); });
    connect(server.get(), &protoserver_t::onRequestCmd, this,
        [this](const QJsonObject& packet) { routeRequest(QStringLiteral("command"), packet); });

    if (options.exitAfterSeconds > 0)
        QTimer::singleShot(options.exitAfterSeconds * 1000, this, &testcore_t::stop);

    const int rc = server->connect(QString(), true);
    if (rc != 0) {
        complain(QStringLiteral("cannot connect to %1:%2 (%3)").arg(options.host).arg(options.port).arg(rc));
        finish(1);
    }
}

void testcore_t::stop()
{
    if (stopping)
        return;
    // Set before disconnection(), because the disconnection handler reads it to tell a wanted
    // leave from a lost connection.
    stopping = true;
    // server is still null when stop() comes before start(). Without a connection there is no
    // leave to wait for.
    if (!server || !server->getConnected()) {
        finish(0);
        return;
    }
    server->disconnection(true);
    // When the disconnection handler has finished first, this timer changes nothing; it ends the
    // core when that signal does not come in time.
    QTimer::singleShot(STOP_GRACE_MS, this, [this] { finish(0); });
}

void testcore_t::routeRequest(const QString& channel, const QJsonObject& packet)
{
    const answer_t answer = hook->onRequest(channel, packet);
    QString line = QStringLiteral("request %1 %2 -> %3 %4 %5 bytes")
                       .arg(channel, packet.value(QStringLiteral("sender")).toString(),
                           packet.value(QStringLiteral("destination")).toString(),
                           packet.value(QStringLiteral("topic")).toString())
                       .arg(comunication::utility::payloadSize(packet.value(QStringLiteral("payload"))));
    for (const QJsonObject& status : answer.packets) {
        const bool sent = server->eventPublish(status, comunication::utility::QOS_2, false);
        line += (sent ? QStringLiteral(" answered ") : QStringLiteral(" answer refused "))
            + status.value(QStringLiteral("topic")).toString();
    }
    // Differs from "answer refused" above: that tells of a packet eventPublish() did not take,
    // this of a request the hook turned down.
    if (answer.refused)
        line += QStringLiteral(" refused");
    say(line);
    ++routed;
    // A limit of 2 stops the core after the second request is answered and printed. Requests that
    // arrive while it is leaving call stop() again, which returns at once.
    if (options.exitAfterRequests > 0 && routed >= options.exitAfterRequests)
        stop();
}

void testcore_t::answerReady(const QJsonObject& packet)
{
    const QString sender = packet.value(QStringLiteral("sender")).toString();
    const QJsonValue payload = packet.value(QStringLiteral("payload"));
    if (payload == QJsonValue(QStringLiteral("0"))) {
        say(QStringLiteral("ready %1 withdrawn").arg(sender));
        return;
    }
    // The comparison includes the JSON type: the number 1 is not the string "1" and lands here.
    if (payload != QJsonValue(QStringLiteral("1"))) {
        say(QStringLiteral("ready %1 ignored: the payload is neither \"1\" nor \"0\"").arg(sender));
        return;
    }
    bool sent = true;
    // eventPublish() stands left of && so that it runs for each packet even after one failed; the
    // other way round, the first failure would skip the rest.
    for (const QJsonObject& status : hook->onReady(sender, server->getClientId()))
        sent = server->eventPublish(status, comunication::utility::QOS_2, false) && sent;
    say(QStringLiteral("ready %1 %2")
            .arg(sender, sent ? QStringLiteral("answered") : QStringLiteral("answer refused")));
}

} // namespace testcore
