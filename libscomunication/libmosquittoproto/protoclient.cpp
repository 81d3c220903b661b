/*
 * Runs the client's side of the protocol on top of the shared engine: it finds the master server,
 * keeps the subscriptions that depend on it and passes the master's messages to the program as
 * signals. An accepted connection subscribes to presentations and then announces this peer. A
 * server presentation that names its own sender as master sets the master id, and
 * init_subscription builds the remaining topics from that id. Incoming messages are offered in
 * turn to the presentation, master and database status handlers, and what none of them claims
 * leaves as on_Unknown. The master id in the presentation object, the servers table and
 * clientReady are the shared state; a disconnect resets all three. Old topics have to be
 * unsubscribed while the old master id is still set, because their names contain it.
 */
#include "protoclient.h"

#include "utility/exceptionguard_p.h"
#include "utility/presentation.h"

#include <brokercfg/brokercfg.h>
#include <logs/classlogs.h>

#include <QDateTime>
#include <QRegExp>

#include <stdexcept>

#include <memory>

namespace comunication {

using ::utility::logs::LOG_ERROR;
using ::utility::logs::LOG_EXCEPTION;
using ::utility::logs::LOG_FATAL;
using ::utility::logs::LOG_FULL;
using ::utility::logs::LOG_INFO;
using ::utility::logs::LOG_WARNING;
using ::utility::logs::LogLevel;

namespace {

void log(LogLevel level, const QString& function, const QString& message)
{
    TLOGF(level, function, message);
}

const QString KEY_CLIENTID = QStringLiteral("clientid");
const QString KEY_CONNECTED = QStringLiteral("connected");
const QString KEY_TYPE = QStringLiteral("type");
const QString KEY_MASTERID = QStringLiteral("masterid");
const QString KEY_PUBLISHDATE = QStringLiteral("publishDate");
// These two label the sender and destination in the package that processStatusDB hands to the
// program; they are not read from a presentation.
const QString KEY_DESTINATION = QStringLiteral("destination");
const QString KEY_SENDER = QStringLiteral("sender");

// The trailing slash matters: a topic that starts with this text has at least four levels, so the
// bridge name can be read at index 3.
const QString BRIDGE_STATE_ROOT = QStringLiteral("$SYS/broker/connection/");

const QStringList BRIDGE_PREFIXES { utility::TOPIC_BRIDGE_FORWARD, utility::TOPIC_BRIDGE_REMOTE,
    utility::TOPIC_BRIDGE_CLOUD };
// The core forwards notifications over these bridges only.
const QStringList NOTIFICATION_PREFIXES { utility::TOPIC_BRIDGE_FORWARD, utility::TOPIC_BRIDGE_CLOUD,
    utility::TOPIC_BRIDGE_OTHER_CLOUD };

// A descriptor without a topic entry gives "", since an undefined JSON value converts to an empty
// string.
QString descriptorTopic(const QJsonObject& descriptor)
{
    return descriptor.value(utility::DESCRIPTOR_TOPIC).toString();
}

// A missing or non-numeric entry converts to 0, that is QoS 0.
utility::qos_t descriptorQos(const QJsonObject& descriptor)
{
    return utility::qos_t(descriptor.value(utility::DESCRIPTOR_QOS).toInt());
}

// A command matches a channel when it is the channel or lies below it: a
// command such as status/DB/persistentX is another channel altogether.
bool isBelow(const QString& command, const QString& channel)
{
    return command == channel || command.startsWith(channel + QLatin1Char('/'));
}

// The master's presentation as the owner gets it when the master goes away.
QJsonObject asOffline(QJsonObject presentation)
{
    // The parameter is a copy, so the caller's presentation keeps its own "connected" value;
    // insert replaces the one already in the copy.
    presentation.insert(KEY_CONNECTED, false);
    return presentation;
}

} // namespace

protoclient_t::protoclient_t(
    const QString& versionApp, const QString& configFile, const QString& clientid, bool encoding)
    : protobase_t(utility::service_t::client(), versionApp, configFile, clientid, encoding)
{
    // The base constructor has finished by now, so the client id, installation id and placeholder
    // table that setUp reads are in place.
    setUp();
}

protoclient_t::protoclient_t(
    const QString& versionApp, const QJsonObject& config, const QString& clientid, bool encoding)
    : protobase_t(utility::service_t::client(), versionApp, config, clientid, encoding)
{
    setUp();
}

// Shared by both constructors. An empty installation id is only warned about, not refused, so
// construction goes on without one.
void protoclient_t::setUp()
{
    detail::guarded(QStringLiteral("protoclient_t"), [&] {
        const QString function = QStringLiteral("protoclient_t");
        log(LOG_INFO, function, QStringLiteral("Init protocol for client "));
        const QString installation = getInstallationId();
        if (installation.isEmpty()) {
            log(LOG_WARNING, function,
                QStringLiteral("WARNING WARNING WARNING WARNING WARNING WARNING WARNING WARNING"));
            log(LOG_WARNING, function, QStringLiteral("Installation id is empty  ..."));
        } else {
            log(LOG_INFO, function, QStringLiteral("Installation id is: ") + installation);
        }
        // The expansion runs in two steps: "@destination" becomes the token for all peers and the
        // client token, and the client token then becomes this peer's id. One topic with
        // "@destination" therefore yields two subscriptions, a common one and a personal one.
        placeholders().insert(utility::TOPIC_PLACEHOLDER_DESTINATION,
            { utility::topictoken_t::all().getName(), utility::topictoken_t::idClient().getName() });
        placeholders().insert(utility::topictoken_t::idClient().getName(), { getClientId() });
        // The sender goes through the server token in the same way, so following another master
        // means rewriting a single entry, as followMaster does, while "@sender" itself stays
        // mapped to the token.
        placeholders().insert(
            utility::TOPIC_PLACEHOLDER_SENDER, { utility::topictoken_t::idServer().getName() });
        placeholders().insert(utility::topictoken_t::idServer().getName(), { getMasterId() });
    });
}

protoclient_t::~protoclient_t()
{
    detail::guarded(QStringLiteral("~protoclient_t"), [] {
        log(LOG_INFO, QStringLiteral("~protoclient_t"), QStringLiteral("Destroy comunication client ..."));
    });
}

// The server of a client is simply the master it follows, so the answer is "" until a master is
// found and again after it is dropped.
QString protoclient_t::getServerId() const
{
    return getMasterId();
}

// --- Connection --------------------------------------------------------------------

QString protoclient_t::topic_lastwillmessage(QString topic)
{
    // The will is addressed like the presentation sent on connect, to the own server over the
    // forward bridge, so the same destination that hears of this client also hears of its loss.
    // "@installation_id" is still in the text here; the engine fills it in afterwards.
    topic = utility::replacePlaceholder(
        topic, utility::TOPIC_PLACEHOLDER_DESTINATION, utility::destination_t::ownServer().getName());
    return utility::withBridge(utility::TOPIC_BRIDGE_FORWARD, topic);
}

void protoclient_t::onConnect_with_flags(int rc, int)
{
    if (rc != 0)
        return;
    // Subscribing comes first so that a server answering the presentation finds this client
    // already listening. Both steps run again after every accepted connection, since the previous
    // subscriptions ended with the old one.
    subscription_presentation();
    publish_presentation(utility::destination_t::ownServer().getName());
}

void protoclient_t::onDisconnect(int rc)
{
    detail::guarded(QStringLiteral("onDisconnect"), [&] {
        log(LOG_INFO, QStringLiteral("onDisconnect"),
            QStringLiteral("Clear server id and status (") + QString::number(rc) + QLatin1Char(')'));
        // Reset without publishing "0", as there is no connection left to carry the announcement.
        clientReady = false;
        const QString master = getMasterId();
        if (!master.isEmpty()) {
            // The broker took the subscriptions with the connection: nothing
            // to unsubscribe, only the owner to tell.
            const QJsonObject last = presentation()->getMasterData();
            // The last data is copied before this call clears it, and the signal follows
            // afterwards, so a slot that asks for the master id already gets "".
            presentation()->setMaster(QString(), QJsonObject());
            emit on_Presentation(master, getClientId(), false, asOffline(last));
        }
        // Without this, knownClient would take the same server's presentation after a reconnect
        // for a repeat, and the client would not follow its master again.
        servers.clear();
    });
}

// The engine requires this hook, but the client role has no bridge of its own to set up, so the
// call in subscription_presentation does nothing here.
void protoclient_t::init_bridge(utility::subscribe_t) { }

// Needs no master, because this is how one is found. It listens on three destinations: everybody,
// this client's id and all clients, each of them over the bridge prefixes too.
void protoclient_t::subscription_presentation()
{
    detail::guarded(QStringLiteral("subscription_presentation"), [&] {
        clientReady = false;
        init_bridge(utility::ACTION_SUBSCRIBE);
        const QString topic = descriptorTopic(utility::SUB_PRESENTATION);
        const utility::qos_t qos = descriptorQos(utility::SUB_PRESENTATION);
        const QStringList destinations { utility::destination_t::all().getName(), getClientId(),
            utility::destination_t::allClients().getName() };
        for (const QString& destination : destinations) {
            QString resolved = topic;
            // The sender is set to the single-level wildcard here, before subscribe sees the
            // topic. Left as "@sender", the placeholder table would turn it into the master id,
            // which is not known yet at this point.
            topic_resolution(resolved, utility::topictoken_t::singleLevel().getName(), destination);
            for (const QString& each : utility::withBridges(BRIDGE_PREFIXES, resolved))
                subscribe(each, qos);
        }
        // Subscribed regardless of isStatusbroker(), unlike the "$SYS" topics in
        // init_subscription.
        subscribe(
            descriptorTopic(utility::SUB_BROKER_CONNECTION), descriptorQos(utility::SUB_BROKER_CONNECTION));
    });
}

void protoclient_t::publish_presentation(const QString& destination)
{
    // Has its own try block instead of the usual guard because a failure must lead to an action,
    // the disconnection at the end. Only an exception triggers it; a publish that answers false
    // does not.
    const QString function = QStringLiteral("publish_presentation");
    bool failed = false;
    try {
        // Taken once, so the date kept in the presentation object and the one sent to the peer are
        // the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        presentation()->setPublishDate(now);
        QJsonObject json = presentationJson();
        // An empty object counts as a failure and is thrown so that it takes the same path as
        // every other exception in this block.
        if (json.isEmpty())
            throw std::runtime_error("the presentation could not be serialised");
        QString topic
            = utility::withBridge(utility::TOPIC_BRIDGE_FORWARD, descriptorTopic(utility::SUB_PRESENTATION));
        topic_resolution_destination(topic, destination);
        log(LOG_FULL, function, QStringLiteral("Try to public remote presentation: ") + topic);
        // These two inserts overwrite what serialising produced: the date goes out in Qt's text
        // format, and "connected" states the connection as it is now rather than a stored value.
        json.insert(KEY_PUBLISHDATE, now.toString(Qt::TextDate));
        json.insert(KEY_CONNECTED, getConnected());
        publish(topic, json, descriptorQos(utility::SUB_PRESENTATION),
            utility::SUB_PRESENTATION.value(utility::DESCRIPTOR_RETAIN).toBool());
    } catch (const std::exception& exception) {
        log(LOG_FATAL, function,
            QStringLiteral("Handling exception in presentation: disconnect. ")
                + QString::fromLocal8Bit(exception.what()));
        // Only noted here; the disconnection runs after the handlers. Its argument true sends the
        // last will first, so peers learn that this client is leaving.
        failed = true;
    } catch (...) {
        log(LOG_FATAL, function, QStringLiteral("Handling exception in presentation "));
        failed = true;
    }
    // A client that cannot say who it is must not stay on the broker as
    // somebody nobody knows.
    if (failed)
        disconnection(true);
}

// Subscribes or unsubscribes everything that depends on the master. Both directions build the
// topic names from the current master id, so a caller changing masters must unsubscribe before the
// id is replaced and subscribe after it.
void protoclient_t::init_subscription(utility::subscribe_t action)
{
    detail::guarded(QStringLiteral("init_subscription"), [&] {
        const QString function = QStringLiteral("init_subscription");
        const bool subscribing = action == utility::ACTION_SUBSCRIBE;
        // Written again on each call because connect may have set another client id since setUp.
        placeholders().insert(utility::topictoken_t::idClient().getName(), { getClientId() });
        log(LOG_INFO, function, QStringLiteral("Init subscription client"));
        const QString master = getMasterId();
        // Cleared before the unsubscribe requests go out, so onUnsubscribe finds false when they
        // are acknowledged and publishes nothing. When subscribing with a master the flag is left
        // alone, and onSubscribe raises it once the broker has agreed.
        if (!subscribing || master.isEmpty())
            clientReady = false;
        if (master.isEmpty()) {
            log(LOG_INFO, function, QStringLiteral("No init subscription because server id is null"));
            return;
        }

        log(LOG_INFO, function,
            QStringLiteral("-----------------------------MASTER-----------------------------"));
        QString masterTopic = descriptorTopic(utility::SUB_MASTER);
        // Sender and destination are put in directly, so this topic covers only what the current
        // master addresses to all clients, whatever the placeholder table holds.
        topic_resolution(masterTopic, master, utility::destination_t::allClients().getName());
        for (const QString& each : utility::withBridges(BRIDGE_PREFIXES, masterTopic)) {
            if (subscribing)
                subscribe(each, descriptorQos(utility::SUB_MASTER));
            else
                unsubscribe(each);
        }

        log(LOG_INFO, function,
            QStringLiteral("-----------------------------ALL BASE-----------------------------"));
        // The status group takes its sender from the placeholder table, so the server token must
        // already name the current master.
        protobase_t::init_subscription(action);

        log(LOG_INFO, function,
            QStringLiteral("-----------------------------ONLY CLIENT-----------------------------"));
        for (auto it = utility::SUB_GROUP_NOTIFICATION.begin(); it != utility::SUB_GROUP_NOTIFICATION.end();
             ++it) {
            const QJsonObject descriptor = it.value().toObject();
            const QString topic = descriptorTopic(descriptor);
            QStringList topics;
            // "$SYS" topics take part only while statistics are recorded; otherwise the list stays
            // empty and the loop below has nothing to do. All others use the notification bridges.
            if (topic.startsWith(utility::TOPIC_SYS)) {
                if (isStatusbroker())
                    topics = utility::withBridges(BRIDGE_PREFIXES, topic);
            } else {
                topics = utility::withBridges(NOTIFICATION_PREFIXES, topic);
            }
            // The const view keeps the range loop from detaching, and so copying, the Qt list.
            for (const QString& each : qAsConst(topics)) {
                log(LOG_FULL, function,
                    (subscribing ? QStringLiteral("Try to subscribe client ")
                                 : QStringLiteral("Try to unsubscribe client "))
                        + each);
                if (subscribing)
                    subscribe(each, descriptorQos(descriptor));
                else
                    unsubscribe(each);
            }
        }
    });
}

// --- Master ----------------------------------------------------------------------------

void protoclient_t::followMaster(
    const utility::topic_t& topic, const QString& masterId, const QJsonObject& presentationData)
{
    // The order is binding: unsubscribe under the old id, store the new master, point the server
    // token at it, then subscribe. With the token written later, the new topics would still be
    // expanded with the previous master. The signal comes last, when a slot can already rely on
    // the new master id.
    const QString function = QStringLiteral("processPresentation");
    log(LOG_INFO, function, QStringLiteral("My master is online: ") + masterId);
    if (!getMasterId().isEmpty())
        init_subscription(utility::ACTION_UNSUBSCRIBE);
    log(LOG_INFO, function, QStringLiteral("Add/Update backup my server presentation"));
    presentation()->setMaster(masterId, presentationData);
    placeholders().insert(utility::topictoken_t::idServer().getName(), { masterId });
    init_subscription(utility::ACTION_SUBSCRIBE);
    emit on_Presentation(topic.getSender(), topic.getDestination(),
        presentation()->getMasterData().value(KEY_CONNECTED).toBool(), presentationData);
}

void protoclient_t::dropMaster(const QString& sender, const QString& destination,
    const QJsonObject& presentationData, const QString& reason)
{
    log(LOG_WARNING, QStringLiteral("dropMaster"),
        QStringLiteral("No longer following ") + getMasterId() + QStringLiteral(": ") + reason);
    // Must precede setMaster: with an empty master id init_subscription returns early, and the old
    // master's topics would stay subscribed.
    init_subscription(utility::ACTION_UNSUBSCRIBE);
    presentation()->setMaster(QString(), QJsonObject());
    // Reported as offline even if the server is still running, for instance when it now names
    // another master: for this client the master is gone either way.
    emit on_Presentation(sender, destination, false, asOffline(presentationData));
}

// Tells a repeated presentation from a changed one by id, connection state and master id alone.
// The publish date is left out, as it can differ between two otherwise equal messages. Example: A
// online with master A, sent twice, is a repeat; A offline, or A online with master B, is news.
bool protoclient_t::knownClient(const QJsonObject& presentationData) const
{
    return detail::guarded(QStringLiteral("knownClient"), false, [&] {
        const QString id = presentationData.value(KEY_CLIENTID).toString();
        const QJsonObject last
            = (!id.isEmpty() && id == getMasterId()) ? presentation()->getMasterData() : servers.value(id);
        // A peer not recorded yet yields an empty object and so counts as new.
        if (last.isEmpty())
            return false;
        return last.value(KEY_CLIENTID) == presentationData.value(KEY_CLIENTID)
            && last.value(KEY_CONNECTED) == presentationData.value(KEY_CONNECTED)
            && last.value(KEY_MASTERID) == presentationData.value(KEY_MASTERID);
    });
}

// Answers false only when the command is not a presentation. A rejected or repeated presentation
// still answers true, so that onMessage does not offer it to the other handlers or report it as
// unknown.
bool protoclient_t::processPresentation(const utility::topic_t& topic, const QJsonObject& payload)
{
    return detail::guarded(QStringLiteral("processPresentation"), true, [&] {
        const QString function = QStringLiteral("processPresentation");
        if (topic.getCommand() != getCommandTopic(descriptorTopic(utility::SUB_PRESENTATION)))
            return false;

        QString error;
        const std::unique_ptr<utility::system_t> peer(
            utility::system_t::fromJson(serializer(), payload, nullptr, &error));
        // A presentation speaks for the peer named in its sender level only:
        // anything else could make the client follow a forged master.
        if (!peer || !payload.contains(KEY_CONNECTED) || !payload.contains(KEY_CLIENTID)
            || !payload.contains(KEY_TYPE) || peer->getClientid() != topic.getSender()) {
            log(LOG_WARNING, function,
                QStringLiteral("Internal error not complient packet for ")
                    + (peer ? peer->getClientid() : payload.value(KEY_CLIENTID).toString())
                    + QStringLiteral(" from ") + topic.getSender()
                    + (error.isEmpty() ? QString() : QStringLiteral(": ") + error));
            return true;
        }
        if (peer->getServiceType() != utility::service_t::server()) {
            log(LOG_ERROR, function,
                QStringLiteral(
                    "Anomaly, the client should not receive messages presentation from another client ")
                    + topic.getTopic());
            return true;
        }
        // Stops here for repeats: the stored data is not refreshed and no presentation is sent
        // back.
        if (knownClient(payload)) {
            log(LOG_INFO, function, QStringLiteral("Ignored same message as last: ") + topic.getTopic());
            return true;
        }

        const QString peerId = peer->getClientid();
        const bool isMaster = !peerId.isEmpty() && peerId == getMasterId();
        if (peer->getConnected()) {
            log(LOG_INFO, function,
                QStringLiteral("Receive presentation ") + peerId + QStringLiteral(" from server is ONLINE - ")
                    + topic.getTopic());
            // A server claims the role by naming itself: A with master id A does, A with master id
            // B does not. A claim by a server not yet followed makes it the master, even in place
            // of another one; a followed server that no longer claims is dropped; one that still
            // does only has its data refreshed. A server that is neither is just recorded.
            const bool claimsMaster = !peer->getMasterId().isEmpty() && peer->getMasterId() == peerId;
            if (!isMaster && claimsMaster) {
                followMaster(topic, peerId, payload);
            } else if (isMaster && !claimsMaster) {
                dropMaster(topic.getSender(), topic.getDestination(), payload,
                    QStringLiteral("its presentation names master ") + peer->getMasterId());
            } else if (isMaster) {
                presentation()->setMasterData(payload);
            }
            servers.insert(peerId, payload);
            // A presentation sent to a group is answered with this client's own, so the server
            // gets to know it. One addressed to this client directly gets no answer, which keeps
            // two peers from replying to each other endlessly.
            if (topic.getDestination() != getClientId())
                publish_presentation(peerId);
        } else {
            log(LOG_INFO, function,
                QStringLiteral("Receive last will - The server is OFFLINE id: ") + peerId);
            // Losing a server other than the master only removes it from the table; the
            // subscriptions stay as they are.
            if (isMaster)
                dropMaster(
                    topic.getSender(), topic.getDestination(), payload, QStringLiteral("it went offline"));
            servers.remove(peerId);
        }
        logServers();
        return true;
    });
}

void protoclient_t::logServers() const
{
    const QString function = QStringLiteral("processPresentation");
    log(LOG_INFO, function, QStringLiteral("Servers connected: ") + QString::number(servers.size()));
    int position = 0;
    // Logs the ids only, which keeps the stored presentations out of the log.
    for (auto it = servers.cbegin(); it != servers.cend(); ++it, ++position)
        log(LOG_INFO, function, QString::number(position) + QStringLiteral(". server: ") + it.key());
}

// Acts on one case: the followed master sends its own id. Following A, a message from A with
// master id A drops A, while one with master id B changes nothing. A new master is not adopted
// here; that takes a presentation, handled by processPresentation.
bool protoclient_t::processMasterElection(const utility::topic_t& topic, const QJsonObject& payload)
{
    return detail::guarded(QStringLiteral("processMasterElection"), true, [&] {
        const QString function = QStringLiteral("processMasterElection");
        if (topic.getCommand() != getCommandTopic(descriptorTopic(utility::SUB_MASTER)))
            return false;
        const QString master = getMasterId();
        if (master.isEmpty() || topic.getSender() != master) {
            log(LOG_WARNING, function,
                QStringLiteral("Master message not from my master ignored: ") + topic.getTopic());
            return true;
        }
        const QJsonValue masterId = payload.value(KEY_MASTERID);
        // Also catches a payload that was not an object, because onMessage passes an empty object
        // in that case.
        if (!masterId.isString()) {
            log(LOG_ERROR, function, QStringLiteral("Master id is void"));
            return true;
        }
        if (masterId.toString() == master) {
            dropMaster(topic.getSender(), topic.getDestination(), presentation()->getMasterData(),
                QStringLiteral("it gave up the master role"));
        } else {
            log(LOG_INFO, function, QStringLiteral("Ignore my master is ") + master);
        }
        return true;
    });
}

bool protoclient_t::processStatusDB(const utility::topic_t& topic, const QJsonValue& payload)
{
    return detail::guarded(QStringLiteral("processStatusDB"), true, [&] {
        const QString function = QStringLiteral("processStatusDB");
        using status_signal_t = void (protoclient_t::*)(const QJsonObject&);
        // Maps each command to the signal that reports it. The signals belong to the base class;
        // pointers to its members convert implicitly to pointers to members of this class.
        const QList<QPair<QString, status_signal_t>> channels {
            { getCommandTopic(utility::TOPIC_STATUS_DB_PERSISTENT),
                &protoclient_t::onDatabasePersistentStatus },
            { getCommandTopic(utility::TOPIC_STATUS_DB_REALTIME), &protoclient_t::onDatabaseRealtimeStatus },
            { getCommandTopic(utility::TOPIC_STATUS_DB_PRESENCESIMULATION),
                &protoclient_t::onDatabasePresenceSimulationStatus },
        };
        for (const auto& channel : channels) {
            if (!isBelow(topic.getCommand(), channel.first))
                continue;
            // The program's data follows the core's master and nobody else.
            if (getMasterId().isEmpty() || topic.getSender() != getMasterId()) {
                log(LOG_WARNING, function,
                    QStringLiteral("Status message not from my master ignored: ") + topic.getTopic());
                return true;
            }
            log(LOG_INFO, function, QStringLiteral("Status Message"));
            // Carries the payload as received, which may be any JSON value and not just an object.
            const QJsonObject package { { utility::DESCRIPTOR_PAYLOAD, payload },
                { utility::DESCRIPTOR_TOPIC, topic.getTopicFrom(QStringLiteral("status")) },
                { KEY_SENDER, topic.getSender() }, { KEY_DESTINATION, topic.getDestination() } };
            // Emitting is an ordinary member call in Qt, so the signal can be chosen through the
            // pointer from the table.
            emit(this->*channel.second)(package);
            return true;
        }
        return false;
    });
}

void protoclient_t::onMessage(
    int mid, const utility::topic_t& topic, const QJsonValue& payload, int qos, bool retain)
{
    detail::guarded(QStringLiteral("onMessage"), [&] {
        log(LOG_FULL, QStringLiteral("onMessage"),
            QStringLiteral("Processing message => mid: ") + QString::number(mid) + QStringLiteral(" topic: ")
                + topic.getTopic() + QStringLiteral(" qos: ") + QString::number(qos)
                + QStringLiteral(" retain: ") + (retain ? QStringLiteral("1") : QStringLiteral("0")));
        // A payload that is not an object becomes an empty one, which the first two handlers
        // reject if the command is theirs. The status handler gets the original value instead.
        const QJsonObject object = payload.toObject();
        // Evaluation stops at the first handler that answers true, so at most one of them
        // processes a message.
        if (processPresentation(topic, object) || processMasterElection(topic, object)
            || processStatusDB(topic, payload))
            return;
        log(LOG_WARNING, QStringLiteral("onMessage"), QStringLiteral("Message unknown: ") + topic.getTopic());
        emit on_Unknown(topic.getTopic(), payload, qos, retain);
    });
}

// --- Ready announcement ---------------------------------------------------------------

bool protoclient_t::isOwnStatusTopic(const QString& topic) const
{
    // The scheme's character class is written for QRegExp, as the topic
    // parser reads it.
    QRegExp pattern(QStringLiteral("^[") + utility::TOPIC_PATTERN_CHARS + QStringLiteral("/]+/(")
            + QRegExp::escape(utility::topictoken_t::all().getName()) + QLatin1Char('|')
            + QRegExp::escape(getClientId()) + QStringLiteral(")/status/#$"),
        Qt::CaseSensitive, QRegExp::RegExp);
    // Compares the subscribed filter, not a message topic, so "#" is matched literally. A filter
    // ending in "/<own id>/status/#" matches; one ending in "/<own id>/status/x/#" does not. The
    // id is escaped so that characters such as a dot stand for themselves.
    return pattern.exactMatch(topic);
}

// Tells the master whether this client is listening for status: "1" for yes, "0" for no, not
// retained. The topic is addressed with the master id, so both callers first check that there is
// one.
void protoclient_t::publishReady(bool ready)
{
    QString topic
        = utility::withBridge(utility::TOPIC_BRIDGE_FORWARD, descriptorTopic(utility::PUB_CLIENT_READY));
    topic_resolution_destination(topic, getMasterId());
    publish(topic, QJsonValue(ready ? QStringLiteral("1") : QStringLiteral("0")), utility::QOS_2, false);
}

void protoclient_t::onSubscribe(int, int qos_count, const int* granted_qos, const QString& topic)
{
    detail::guarded(QStringLiteral("onSubscribe"), [&] {
        // The status topic expands to several subscriptions, each with its own acknowledgement.
        // The first accepted one raises clientReady, and the flag keeps the rest from announcing
        // again. A topic of "" from an unrecorded mid does not match the pattern.
        if (clientReady || getMasterId().isEmpty() || !isOwnStatusTopic(topic))
            return;
        // A refused subscription brings no status: the client is not ready.
        if (qos_count < 1 || !granted_qos || granted_qos[0] > utility::QOS_2)
            return;
        clientReady = true;
        publishReady(true);
    });
}

void protoclient_t::onUnsubscribe(int, const QString& topic)
{
    detail::guarded(QStringLiteral("onUnsubscribe"), [&] {
        if (!clientReady || getMasterId().isEmpty() || !isOwnStatusTopic(topic))
            return;
        // Lowered at the first matching acknowledgement, so the remaining ones do not send "0"
        // again.
        clientReady = false;
        publishReady(false);
    });
}

// --- Requests and bridges ------------------------------------------------------------------

void protoclient_t::publish(const QJsonObject& _packet)
{
    detail::guarded(QStringLiteral("publish"), [&] {
        // Checked before the connection and even when the packet names its own destination.
        // Because onDisconnect clears the master, a request made after a lost connection is
        // normally reported through onMasterIdError rather than onPublishError.
        if (getMasterId().isEmpty()) {
            log(LOG_WARNING, QStringLiteral("publish"), QStringLiteral("No master id"));
            emit onMasterIdError(_packet);
            return;
        }
        if (!getConnected()) {
            emit onPublishError(_packet, QStringLiteral("not connected to the broker"));
            return;
        }
        // The return value is the only sign of a refusal, so it is turned into a signal that gives
        // the packet back to the caller.
        if (!protobase_t::publish(_packet, utility::QOS_2, false))
            emit onPublishError(_packet, QStringLiteral("the packet was refused, see the log"));
    });
}

void protoclient_t::onChangeStausBroker(int, const QString& topic, const QString& payload, int, int, bool)
{
    detail::guarded(QStringLiteral("onChangeStausBroker"), [&] {
        const QString function = QStringLiteral("onChangeStausBroker");
        // Other broker statistics arrive through this hook too and are dropped here; only bridge
        // states are of interest.
        if (!topic.startsWith(BRIDGE_STATE_ROOT))
            return;
        const QStringList levels = topic.split(QLatin1Char('/'));
        const QString bridge = levels.value(3);
        // Sent before the name is taken apart, so bridges whose names do not follow the four-part
        // form are reported as well.
        emit onBridgeConnectionEvent(topic, bridge, payload);

        const QString state
            = payload == QStringLiteral("1") ? QStringLiteral(" is UP") : QStringLiteral(" is DOWN");
        // The two ends are the third and fourth parts of the name: "a-b-01-02" gives from "01" and
        // to "02". A name with fewer parts cannot be compared with the master, so it is only
        // logged.
        const QStringList parts = bridge.split(QLatin1Char('-'));
        if (parts.size() < 4) {
            log(LOG_WARNING, function, QStringLiteral("Bridging ") + bridge + state);
            return;
        }
        const QString from = parts.at(2);
        const QString to = parts.at(3);
        log(LOG_WARNING, function,
            QStringLiteral("Bridging with server: ") + from + QStringLiteral(" to ") + to + state);
        // Rebuilds full server ids from the short ends in the bridge name: the id prefix, the
        // server type's name, "-" and then the end, for comparison with the master id.
        const QString serverPrefix
            = presentation()->getId_prefix() + utility::service_t::server().getName() + QLatin1Char('-');
        const QString master = getMasterId();
        // Only an exact "0" raises the error, although the log line above calls anything but "1"
        // down. The master may be at either end of the bridge, so both are compared.
        if (payload == QStringLiteral("0") && !master.isEmpty()
            && (master == serverPrefix + from || master == serverPrefix + to)) {
            log(LOG_WARNING, function,
                QStringLiteral("Comunication that bridging with server: ") + from + QStringLiteral(" to ")
                    + to + QStringLiteral(" is DOWN"));
            emit onMasterBridgeError();
        }
    });
}

} // namespace comunication
