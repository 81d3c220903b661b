/*
 * Plays the server role on the broker: it takes part in choosing the master, keeps the clients and
 * servers that have presented themselves, and turns requests into signals for its host. onMessage
 * offers each message to the presentation, election, request and ready handlers until one takes
 * it. Presentations from remote servers and election messages become a masterstep_t from
 * masterelection_t, which carryOut then executes. The handlers share the master id held in the
 * presentation, the two peer maps, and the flags bridgesSubscribed and requestsWanted. A
 * successful connection replays the subscriptions from those flags before the server presents
 * itself.
 */
#include "protoserver.h"

#include "define/topicresolution.h"
#include "utility/exceptionguard_p.h"
#include "utility/masterelection.h"
#include "utility/presentation.h"
#include "utility/requestrouting.h"

#include <logs/classlogs.h>

#include <QDateTime>

namespace comunication {

using utility::destination_t;
using utility::masterchange_t;
using utility::masterelection_t;
using utility::masterstep_t;
using utility::service_t;
using utility::subscribe_t;
using utility::system_t;
using utility::topic_t;
using ::utility::logs::LOG_ERROR;
using ::utility::logs::LOG_FULL;
using ::utility::logs::LOG_INFO;
using ::utility::logs::LOG_WARNING;
using ::utility::logs::LogLevel;

namespace {

// In a resignation this key carries the id of the server that steps down; in other election
// messages it carries the id of the new master. publish_undomaster writes it and
// processMasterElection reads it.
const QString KEY_MASTERID = QStringLiteral("masterid");
const QString KEY_MASTERDATA = QStringLiteral("masterData");
const QString KEY_PUBLISHDATE = QStringLiteral("publishDate");
const QString KEY_CONNECTED = QStringLiteral("connected");
const QString LEVEL_REQUEST = QStringLiteral("request");

void log(LogLevel level, const QString& function, const QString& message)
{
    TLOGF(level, function, message);
}

// A descriptor whose topic is absent or not a text gives an empty string, not an error.
QString descriptorTopic(const QJsonObject& descriptor)
{
    return descriptor.value(utility::DESCRIPTOR_TOPIC).toString();
}

// Two fallbacks lead to QOS_2: toInt takes it when the value is missing or not a whole number,
// such as 1.5, and the validity check takes it for a whole number that is no QoS level. The check
// has to come before the cast to the enum.
utility::qos_t descriptorQos(const QJsonObject& descriptor)
{
    const int qos = descriptor.value(utility::DESCRIPTOR_QOS).toInt(utility::QOS_2);
    return utility::isValidQos(qos) ? utility::qos_t(qos) : utility::QOS_2;
}

QString onOff(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A presentation kept as master data without the master data it carries
// itself: otherwise every claim and adoption would nest the previous one
// inside, and the presentation would grow with every reconnection.
QJsonObject flatMasterData(QJsonObject data)
{
    // The key is emptied, not removed, and only where it already exists, so the object keeps the
    // shape it came with. The argument is taken by value, which leaves the caller's payload
    // untouched.
    if (data.contains(KEY_MASTERDATA))
        data.insert(KEY_MASTERDATA, QJsonObject());
    return data;
}

} // namespace

// defaultMaster is only stored here. The claim itself waits for onConnect_with_flags, because
// bridges and presentations need a connection.
protoserver_t::protoserver_t(const QString& versionApp, const QString& configFile, bool defaultMaster,
    const QString& clientid, bool encoding)
    : protobase_t(service_t::server(), versionApp, configFile, clientid, encoding)
    , defaultMaster(defaultMaster)
{
    setup();
}

protoserver_t::protoserver_t(const QString& versionApp, const QJsonObject& config, bool defaultMaster,
    const QString& clientid, bool encoding)
    : protobase_t(service_t::server(), versionApp, config, clientid, encoding), defaultMaster(defaultMaster)
{
    setup();
}

protoserver_t::~protoserver_t()
{
    detail::guarded(QStringLiteral("~protoserver_t"), [&] {
        log(LOG_INFO, QStringLiteral("~protoserver_t"), QStringLiteral("Destroy comunication server ..."));
        clients.clear();
        servers.clear();
    });
}

void protoserver_t::setup()
{
    detail::guarded(QStringLiteral("protoserver_t"), [&] {
        const QString function = QStringLiteral("protoserver_t");
        // Registered under its full name so that the type can travel through queued signal
        // connections, which look argument types up by name.
        qRegisterMetaType<utility::qos_t>("comunication::utility::qos_t");
        log(LOG_INFO, function, QStringLiteral("Init protocol for server "));
        const QString installation = getInstallationId();
        // An empty installation id is only warned about; set-up goes on and the placeholders are
        // filled all the same.
        if (installation.isEmpty()) {
            log(LOG_WARNING, function,
                QStringLiteral("WARNING WARNING WARNING WARNING WARNING WARNING WARNING WARNING"));
            log(LOG_WARNING, function,
                QStringLiteral("Installation id is empty  ... with this configuration it is not possible to "
                               "communicate with the cloud ....."));
        } else {
            log(LOG_INFO, function, QStringLiteral("Installation id is: ") + installation);
        }
        refreshPlaceholders();
    });
}

// The client id can change with every connect(id), so the table is brought
// up to date before each round of subscriptions.
void protoserver_t::refreshPlaceholders()
{
    utility::placeholder_table_t& table = placeholders();
    // These are the same three addressees that addressedToMe accepts. A destination added only
    // here would bring in requests that are then dropped as meant for another server. The client
    // id appears as a placeholder, so a changed id touches only the entry below.
    table.insert(utility::TOPIC_PLACEHOLDER_DESTINATION,
        { utility::TOPIC_PLACEHOLDER_CLIENTID, destination_t::allServers().getName(),
            destination_t::all().getName() });
    table.insert(utility::TOPIC_PLACEHOLDER_CLIENTID, { getClientId() });
    // The sender is a single-level wildcard, so these subscriptions match whoever sends.
    table.insert(utility::TOPIC_PLACEHOLDER_SENDER, { utility::topictoken_t::singleLevel().getName() });
}

QJsonObject protoserver_t::ownMasterData() const
{
    return flatMasterData(presentationJson());
}

// --- Master role ---------------------------------------------------------------

bool protoserver_t::isMaster() const
{
    const QString master = getMasterId();
    // The test for an empty master id keeps a server without a client id from taking an unset
    // master for itself.
    if (!master.isEmpty() && master == getClientId()) {
        log(LOG_FULL, QStringLiteral("isMaster"), QStringLiteral("I'm master -") + master + QLatin1Char('-'));
        return true;
    }
    if (master.trimmed().isEmpty())
        log(LOG_INFO, QStringLiteral("isMaster"), QStringLiteral("Master is not set!"));
    else
        log(LOG_INFO, QStringLiteral("isMaster"),
            QStringLiteral("Master id is -") + master + QLatin1Char('-'));
    return false;
}

void protoserver_t::setMaster()
{
    detail::guarded(QStringLiteral("setMaster"), [&] {
        log(LOG_INFO, QStringLiteral("setMaster"), QStringLiteral("I'm default master"));
        // Without a connection the wish is only remembered in defaultMaster, which
        // onConnect_with_flags passes to the election at the next connection. With a connection
        // the claim is carried out at once. It needs no master data from here, since carryOut
        // builds that from the server's own presentation.
        if (!getConnected()) {
            defaultMaster = true;
            return;
        }
        carryOut(masterelection_t::claim(getClientId(), getMasterId()), QJsonObject());
    });
}

// The steps in the order the clients and the other servers must see them:
// the resignation before the new master id, the bridges before the
// presentation that invites requests.
void protoserver_t::carryOut(const masterstep_t& step, const QJsonObject& masterData)
{
    const QString function = QStringLiteral("carryOut");
    // Read before anything changes: step.changes compares against it, and the log further down
    // still has to name the former master once the presentation holds the new one.
    const QString old = getMasterId();
    if (step.resign)
        publish_undomaster();
    if (step.change == masterchange_t::claimed) {
        // The id has to be set before ownMasterData is called, because that takes a copy of the
        // presentation. In the reverse order the master data would still name the previous master.
        presentation()->setMasterId(step.master);
        presentation()->setMasterData(ownMasterData());
    } else if (step.changes(old) || step.change == masterchange_t::adopted) {
        // An adoption is stored even when the master id stays the same, so that the master data
        // follows the newest payload; other steps are stored only when the id differs from the old
        // one. Callers pass the payload as received, and it is flattened here.
        presentation()->setMaster(step.master, flatMasterData(masterData));
    }
    if (step.subscribeBridges)
        init_bridge(utility::ACTION_SUBSCRIBE);
    if (step.unsubscribeBridges) {
        log(LOG_INFO, function,
            QStringLiteral("Unsubscribe all message from client and bridge old master: -") + old
                + QLatin1Char('-'));
        init_bridge(utility::ACTION_UNSUBSCRIBE);
    }
    if (step.announce) {
        log(LOG_WARNING, function, QStringLiteral("Publish that i'm a master"));
        publish_presentation(destination_t::all().getName());
    }
    if (step.answerServers)
        publish_presentation(destination_t::allServers().getName());
}

void protoserver_t::publish_undomaster()
{
    detail::guarded(QStringLiteral("publish_undomaster"), [&] {
        const QString function = QStringLiteral("publish_undomaster");
        // The id sent is that of the server stepping down, not of a successor. A server that
        // follows another master logs it in its foreignResignation branch and keeps its own
        // master.
        const QJsonObject payload { { KEY_MASTERID, getClientId() } };
        QString topic = descriptorTopic(utility::SUB_MASTER);
        topic_resolution(topic, getClientId(), destination_t::allClients().getName());
        topic = utility::withBridge(utility::TOPIC_BRIDGE_FORWARD, topic);
        log(LOG_INFO, function, QStringLiteral("I advise only client who are no longer the master"));
        log(LOG_FULL, function, topic);
        // Sent without the retain flag: a retained copy would be handed to each later subscriber,
        // who would then hear of a resignation long past.
        publish(topic, payload, descriptorQos(utility::SUB_MASTER), false);
    });
}

// --- Presentations -------------------------------------------------------------

void protoserver_t::publish_presentation(const QString& destination)
{
    detail::guarded(QStringLiteral("publish_presentation"), [&] {
        const QString function = QStringLiteral("publish_presentation");
        const QDateTime now = QDateTime::currentDateTime();
        // The date is set before the presentation is serialised and taken from one reading of the
        // clock, so the object and the packet sent agree on the moment.
        presentation()->setPublishDate(now);
        QJsonObject json = presentationJson();
        // An empty object means there is nothing usable to send, so this round is skipped with a
        // log entry and the peers keep the last presentation they received.
        if (json.isEmpty()) {
            log(LOG_ERROR, function, QStringLiteral("Presentation could not be serialised, not published"));
            return;
        }
        QString topic
            = utility::withBridge(utility::TOPIC_BRIDGE_FORWARD, descriptorTopic(utility::SUB_PRESENTATION));
        topic_resolution_destination(topic, destination);
        log(LOG_FULL, function, QStringLiteral("Try to public remote presentation: ") + topic);
        // Both values are written over whatever the serialised presentation holds: the date in
        // Qt's text format, and the connected state as it is at this moment.
        json.insert(KEY_PUBLISHDATE, now.toString(Qt::TextDate));
        json.insert(KEY_CONNECTED, getConnected());
        publish(topic, json, descriptorQos(utility::SUB_PRESENTATION),
            utility::SUB_PRESENTATION.value(utility::DESCRIPTOR_RETAIN).toBool());
    });
}

// The broker sends the last will on its own once the connection is lost, so the destination must
// be filled in beforehand. The forward prefix and the "all" destination are the ones used for the
// presentation published on connection, so both reach the same subscribers.
QString protoserver_t::topic_lastwillmessage(QString topic)
{
    return utility::withBridge(utility::TOPIC_BRIDGE_FORWARD,
        utility::replacePlaceholder(
            topic, utility::TOPIC_PLACEHOLDER_DESTINATION, destination_t::all().getName()));
}

QMap<QString, system_t*> protoserver_t::getClients() const
{
    return clients.snapshot();
}

bool protoserver_t::knownClient(const QJsonObject& presentation) const
{
    return detail::guarded(QStringLiteral("knownClient"), false, [&] {
        // The parsed peer serves only for the comparison and is freed on return. A presentation
        // that cannot be parsed counts as not known.
        const std::unique_ptr<system_t> peer(system_t::fromJson(serializer(), presentation));
        if (!peer)
            return false;
        // Whatever is not a server is looked up among the clients, including a peer of some other
        // type.
        const bool isServer = peer->getType() == service_t::server().getName();
        return (isServer ? servers : clients).holdsSame(*peer);
    });
}

bool protoserver_t::processPresentation(const topic_t& topic, const QJsonObject& payload)
{
    return detail::guarded(QStringLiteral("processPresentation"), true, [&] {
        const QString function = QStringLiteral("processPresentation");
        // This is the one case that answers false and lets onMessage try the next handler. Faulty
        // presentations and those of an unexpected type are still taken, so they do not end up in
        // on_Unknown.
        if (topic.getCommand() != utility::commandOf(descriptorTopic(utility::SUB_PRESENTATION)))
            return false;

        const QString sender = topic.getSender();
        // The content is checked against the sender level of the topic first, and only then
        // parsed. A parsing failure is turned into wrong_kind, so both kinds of failure run
        // through the same branch below.
        utility::presentation_fault_t fault = utility::checkPresentation(sender, payload);
        std::unique_ptr<system_t> peer;
        QString error;
        if (fault == utility::presentation_fault_t::none) {
            peer.reset(system_t::fromJson(serializer(), payload, nullptr, &error));
            if (!peer)
                fault = utility::presentation_fault_t::wrong_kind;
        }
        if (fault != utility::presentation_fault_t::none) {
            log(LOG_ERROR, function,
                QStringLiteral("Internal error not complient packet from: ") + sender + QStringLiteral(" (")
                    + utility::presentationFaultText(fault) + QStringLiteral(")"));
            // The sender is dropped from both maps, because a faulty packet cannot be relied on to
            // say which kind of peer it came from.
            clients.remove(sender);
            servers.remove(sender);
            // The sender gets this server's presentation in return. The server's own id is left
            // out because it subscribes presentations addressed to itself: an answer to its own
            // faulty packet would come back and could be answered again.
            if (sender != getClientId())
                publish_presentation(sender);
            logClients();
            return true;
        }

        // The type is copied out before peer is moved into one of the handlers; afterwards the
        // pointer here is empty.
        const QString type = peer->getType();
        if (type == service_t::server().getName())
            return processServerPresentation(topic, payload, std::move(peer));
        if (type == service_t::client().getName())
            return processClientPresentation(topic, payload, std::move(peer));
        log(LOG_ERROR, function,
            QStringLiteral("non-compliant type (no client - no server) from: ") + sender);
        return true;
    });
}

bool protoserver_t::processServerPresentation(
    const topic_t& topic, const QJsonObject& payload, std::unique_ptr<system_t> peer)
{
    const QString function = QStringLiteral("processPresentation");
    const QString fullTopic = topic.getTopic();
    // Tested before anything else, so a repeated presentation sets off no election step and no
    // signal, whichever bridge brought it.
    if (servers.holdsSame(*peer)) {
        log(LOG_INFO, function, QStringLiteral("Ignored same message as last: ") + fullTopic);
        return true;
    }

    const QString bridge = topic.getBridge();
    const QString id = peer->getClientid();
    // Only presentations arriving over the remote bridge can change the server map or the master.
    // The other branches log and leave both as they are.
    if (bridge == utility::TOPIC_BRIDGE_REMOTE) {
        if (peer->getConnected()) {
            log(LOG_INFO, function,
                QStringLiteral("Receive presentation ") + id + QStringLiteral(" server is ONLINE - ")
                    + fullTopic);
            log(LOG_FULL, function, QStringLiteral("Add/Update server presentation"));
            // Read before store takes ownership of the peer, since peer is empty after the move.
            // The id was copied above for the same reason.
            const QString presentedMaster = peer->getMasterId();
            servers.store(std::move(peer));
            const masterstep_t step
                = masterelection_t::remoteServerOnline(getClientId(), getMasterId(), presentedMaster);
            if (step.change == masterchange_t::adopted)
                log(LOG_INFO, function, QStringLiteral("Update masterid"));
            // Carried out before the host is told, so that a slot called directly from
            // on_Presentation already finds the new master id.
            carryOut(step, payload);
            if (step.notifyHost)
                emit on_Presentation(topic.getSender(), topic.getDestination(), true, payload);
        } else {
            log(LOG_INFO, function,
                QStringLiteral("Receive last will from ") + id + QStringLiteral(" server is OFFLINE"));
            if (isMaster()) {
                log(LOG_FULL, function, QStringLiteral("E' master allora aggiorno il payload"));
                // Only a master keeps the departing server's last presentation as its master data,
                // flattened so that it does not carry older data along.
                presentation()->setMasterData(flatMasterData(payload));
                emit on_Presentation(topic.getSender(), topic.getDestination(), false, payload);
            }
            // Removed whether or not this server is master. Otherwise the next online presentation
            // could match the stored entry and be ignored as a repeat.
            servers.remove(id);
        }
        logServers();
    } else if (bridge == utility::TOPIC_BRIDGE_FORWARD) {
        // A server heard over the forward bridge shares this broker. It is reported but not
        // stored, and it has no say in who is master.
        log(LOG_ERROR, function,
            (peer->getConnected() ? QStringLiteral("Many server on same broker: ")
                                  : QStringLiteral("Many server on same broker:"))
                + fullTopic);
    } else if (bridge == utility::TOPIC_BRIDGE_CLOUD || bridge == utility::TOPIC_BRIDGE_OTHER_CLOUD) {
        log(LOG_ERROR, function, QStringLiteral("Run server on cloud broker:") + fullTopic);
    } else {
        log(LOG_ERROR, function,
            QStringLiteral("Presentation from another server non-compliant:") + fullTopic);
    }
    return true;
}

bool protoserver_t::processClientPresentation(
    const topic_t& topic, const QJsonObject& payload, std::unique_ptr<system_t> peer)
{
    const QString function = QStringLiteral("processPresentation");
    const QString id = peer->getClientid();
    if (!peer->getConnected()) {
        log(LOG_INFO, function,
            QStringLiteral("Receive last will from ") + id + QStringLiteral(" client is OFFLINE"));
        log(LOG_FULL, function, QStringLiteral("Remove client presentation"));
        // The client map is kept up to date on every server, while on_Presentation is emitted only
        // by the master. A server that becomes master later therefore already knows the clients.
        clients.remove(id);
        if (isMaster())
            emit on_Presentation(topic.getSender(), topic.getDestination(), false, payload);
    } else {
        log(LOG_INFO, function,
            QStringLiteral("Receive presentation from local: ") + id + QStringLiteral(" client is ONLINE ")
                + topic.getTopic());
        log(LOG_FULL, function, QStringLiteral("Add/Update client presentation"));
        // A presentation that reaches this server twice (over two
        // subscriptions, or repeated by the client) is answered once.
        const bool known = clients.holdsSame(*peer);
        // The comparison above must come before this call, or the client would be compared with
        // the entry just stored. A known client is stored again so that the entry holds its latest
        // details.
        clients.store(std::move(peer));
        // Presentations sent straight to this server get no answer, so two peers do not keep
        // answering each other. A new client "c1" that presents itself to "all" is stored and
        // answered; the same message again is only stored; one addressed to this server's id is
        // stored without an answer.
        if (!known && topic.getDestination() != getClientId())
            publish_presentation(id);
        if (isMaster())
            emit on_Presentation(topic.getSender(), topic.getDestination(), true, payload);
    }
    logClients();
    return true;
}

void protoserver_t::logClients() const
{
    const QString function = QStringLiteral("processPresentation");
    log(LOG_INFO, function, QStringLiteral("Client connected: ") + QString::number(clients.size()));
    const QStringList ids = clients.ids();
    for (int i = 0; i < ids.size(); ++i)
        log(LOG_INFO, function, QString::number(i) + QStringLiteral(". ") + ids.at(i));
}

void protoserver_t::logServers() const
{
    const QString function = QStringLiteral("processPresentation");
    log(LOG_INFO, function, QStringLiteral("Server known: ") + QString::number(servers.size()));
    const QStringList ids = servers.ids();
    for (int i = 0; i < ids.size(); ++i) {
        const system_t* server = servers.find(ids.at(i));
        // find may come back empty; the entry is then logged with a blank master id.
        log(LOG_INFO, function,
            QString::number(i) + QStringLiteral(". ") + ids.at(i) + QStringLiteral(" - master id-")
                + (server ? server->getMasterId() : QString()) + QLatin1Char('-'));
    }
}

// --- Master election -----------------------------------------------------------

bool protoserver_t::processMasterElection(const topic_t& topic, const QJsonObject& payload)
{
    return detail::guarded(QStringLiteral("processMasterElection"), true, [&] {
        const QString function = QStringLiteral("processMasterElection");
        if (topic.getCommand() != utility::commandOf(descriptorTopic(utility::SUB_MASTER)))
            return false;
        // onMessage turns a payload that is not a JSON object into an empty one, so such messages
        // end here too.
        if (!payload.contains(KEY_MASTERID)) {
            log(LOG_ERROR, function, QStringLiteral("Master id is void"));
            return true;
        }
        // toString would turn a number such as 5 into an empty text, which would then go into the
        // election as if it were an id. Anything but a text is therefore refused first.
        if (!payload.value(KEY_MASTERID).isString()) {
            log(LOG_ERROR, function,
                QStringLiteral("Master id is not a text, ignored from: ") + topic.getSender());
            return true;
        }
        const QString proposed = payload.value(KEY_MASTERID).toString();
        const QString old = getMasterId();
        log(LOG_WARNING, function,
            QStringLiteral("Master election ") + old + QStringLiteral(" - ") + proposed);

        // The decision rests on four ids: this server, its current master, the sender and the id
        // named. The two ignoring cases below change nothing; the others go through carryOut,
        // which keeps the order of the messages.
        const masterstep_t step
            = masterelection_t::electionMessage(getClientId(), old, topic.getSender(), proposed);
        switch (step.change) {
        case masterchange_t::kept:
            log(LOG_INFO, function, QStringLiteral("Ignore same masterid: ") + old);
            return true;
        case masterchange_t::foreignResignation:
            log(LOG_INFO, function,
                QStringLiteral("Server ") + proposed + QStringLiteral(" is no longer master, my master is -")
                    + old + QLatin1Char('-'));
            return true;
        case masterchange_t::resigned:
            log(LOG_INFO, function, QStringLiteral("My master is no longer master: ") + old);
            // The empty object means that no data of the former master is stored along with the
            // change.
            carryOut(step, QJsonObject());
            return true;
        default:
            log(LOG_INFO, function,
                QStringLiteral("New masterid: ") + proposed + QStringLiteral(" old: ") + old);
            // For a claim carryOut leaves this payload aside and uses the server's own
            // presentation; for an adopted or changed master it becomes the master data.
            carryOut(step, payload);
            return true;
        }
    });
}

// --- Requests ----------------------------------------------------------------------

bool protoserver_t::addressedToMe(const topic_t& topic) const
{
    const QString destination = topic.getDestination();
    return destination == getClientId() || destination == destination_t::all().getName()
        || destination == destination_t::allServers().getName();
}

bool protoserver_t::processRequestDB(const topic_t& topic, const QJsonValue& payload)
{
    return detail::guarded(QStringLiteral("processRequestDB"), true, [&] {
        const QString function = QStringLiteral("processRequestDB");
        // A command that belongs to no request channel answers false, which leaves the message to
        // processClientReady.
        const utility::requestchannel_t channel = utility::routeRequest(topic.getCommand());
        if (channel == utility::requestchannel_t::none)
            return false;
        // The bridge subscriptions bring the requests to every server on the
        // way; only the addressee may carry a request out.
        if (!addressedToMe(topic)) {
            // Answering true drops the request without a signal. With false it would go on to the
            // next handler and could be reported through on_Unknown, although it is a valid
            // request for somebody else.
            log(LOG_INFO, function,
                QStringLiteral("Request for another server not routed: ") + topic.getTopic());
            return true;
        }
        // The loop only writes log entries, one for each route that uses this channel. Which
        // signal is emitted depends on the switch below.
        for (const utility::requestroute_t& route : utility::requestRoutes()) {
            if (route.channel == channel)
                log(LOG_FULL, function,
                    QStringLiteral("Request Message for ") + route.name + QLatin1Char(' '));
        }
        const QJsonObject packet = utility::requestPacket(topic, payload, LEVEL_REQUEST);
        // The log gets the topic and the size of the payload, not its content.
        log(LOG_FULL, function,
            QStringLiteral("Request Message ") + packet.value(utility::DESCRIPTOR_TOPIC).toString()
                + QStringLiteral(" payload size: ") + QString::number(utility::payloadSize(payload)));
        switch (channel) {
        case utility::requestchannel_t::persistent:
            emit onRequestPersistentCmd(packet);
            break;
        case utility::requestchannel_t::realtime:
            emit onRequestRealtimeCmd(packet);
            break;
        case utility::requestchannel_t::presencesimulation:
            emit onRequestPresenceSimulationCmd(packet);
            break;
        case utility::requestchannel_t::command:
            emit onRequestCmd(packet);
            break;
        // Already returned at the top; listed so that the switch names this value as well.
        case utility::requestchannel_t::none:
            break;
        }
        return true;
    });
}

bool protoserver_t::processClientReady(const topic_t& topic, const QJsonValue& payload)
{
    return detail::guarded(QStringLiteral("processClientReady"), true, [&] {
        const QString function = QStringLiteral("processClientReady");
        if (!utility::isClientReady(topic.getCommand()))
            return false;
        // The same rule as for requests: a ready message for another server is taken and dropped,
        // so the host hears only of clients that address this one.
        if (!addressedToMe(topic)) {
            log(LOG_INFO, function,
                QStringLiteral("Client ready for another server not routed: ") + topic.getTopic());
            return true;
        }
        log(LOG_INFO, function, QStringLiteral("Client ready message"));
        emit onClientReady(utility::requestPacket(topic, payload, QString()));
        return true;
    });
}

bool protoserver_t::eventPublish(const QJsonObject& _packet, utility::qos_t qos, bool retain)
{
    return detail::guarded(
        QStringLiteral("eventPublish"), false, [&] { return publish(_packet, qos, retain); });
}

// --- Subscriptions ---------------------------------------------------------------

void protoserver_t::init_subscription(subscribe_t action)
{
    detail::guarded(QStringLiteral("init_subscription"), [&] {
        const QString function = QStringLiteral("init_subscription");
        // Needed before the base class and the loop below subscribe, so that the topics are
        // resolved with the current client id.
        refreshPlaceholders();
        protobase_t::init_subscription(action);
        log(LOG_INFO, function, QStringLiteral("Init subscription server"));
        // The wish is remembered, not just carried out. onConnect_with_flags repeats the
        // subscription after each successful connection while this is true, so a call made before
        // the first connection still takes effect, and an unsubscribe stays in force after a
        // reconnection.
        requestsWanted = action == utility::ACTION_SUBSCRIBE;
        for (auto it = utility::SUB_GROUP_REQUEST.begin(); it != utility::SUB_GROUP_REQUEST.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            const QString topic = descriptorTopic(entry);
            // The broker's own system topics are left out, for subscribing and unsubscribing
            // alike, unless the broker status is switched on.
            if (topic.startsWith(utility::TOPIC_SYS) && !isStatusbroker())
                continue;
            if (requestsWanted) {
                log(LOG_FULL, function, QStringLiteral("Try to subscribe server ") + topic);
                subscribe(topic, descriptorQos(entry));
            } else {
                log(LOG_FULL, function, QStringLiteral("Try to unsubscribe server ") + topic);
                unsubscribe(topic);
            }
        }
    });
}

void protoserver_t::subscription_presentation()
{
    subscription_presentation(service_t::server(), utility::ACTION_SUBSCRIBE);
}

void protoserver_t::subscription_presentation(const service_t& service, subscribe_t action)
{
    detail::guarded(QStringLiteral("subscription_presentation"), [&] {
        const QString function = QStringLiteral("subscription_presentation");
        // For clients the subscription is the set of bridges, which is why the call goes to
        // init_bridge. A service that is neither client nor server is ignored without a message.
        if (service == service_t::client()) {
            init_bridge(action);
            return;
        }
        if (service != service_t::server())
            return;

        const bool subscribing = action == utility::ACTION_SUBSCRIBE;
        // Subscribing and unsubscribing run through one list of topics. MQTT removes a
        // subscription only when the filter is the same as the one subscribed, so the two must not
        // drift apart.
        auto apply = [&](const QString& topic, utility::qos_t qos) {
            if (subscribing)
                subscribe(topic, qos);
            else
                unsubscribe(topic);
        };
        const QString any = utility::topictoken_t::singleLevel().getName();

        const QString presentationTopic = descriptorTopic(utility::SUB_PRESENTATION);
        const utility::qos_t presentationQos = descriptorQos(utility::SUB_PRESENTATION);
        log(LOG_FULL, function,
            QStringLiteral("Try to subcription presentation: ")
                + utility::resolveSenderAndDestination(presentationTopic, any, any));
        // The leading level stands for whichever bridge brought the presentation.
        const QStringList destinations { destination_t::ownServer().getName(), destination_t::all().getName(),
            destination_t::allServers().getName(), getClientId() };
        for (const QString& destination : destinations)
            apply(utility::withBridge(
                      any, utility::resolveSenderAndDestination(presentationTopic, any, destination)),
                presentationQos);

        const QString masterTopic
            = utility::resolveSenderAndDestination(descriptorTopic(utility::SUB_MASTER), any, any);
        const utility::qos_t masterQos = descriptorQos(utility::SUB_MASTER);
        log(LOG_FULL, function, QStringLiteral("Try to subcription masterelection: ") + masterTopic);
        // Subscribed twice, because a single-level wildcard stands for exactly one level: the
        // filter with the leading bridge level does not match an election message that arrives
        // without one, and the plain filter does not match a bridged one.
        apply(utility::withBridge(any, masterTopic), masterQos);
        apply(masterTopic, masterQos);

        apply(descriptorTopic(utility::SUB_BROKER_CONNECTION), descriptorQos(utility::SUB_BROKER_CONNECTION));
    });
}

void protoserver_t::init_bridge(subscribe_t action)
{
    detail::guarded(QStringLiteral("init_bridge"), [&] {
        const QString function = QStringLiteral("init_bridge");
        const bool subscribing = action == utility::ACTION_SUBSCRIBE;
        // Calls that would change nothing end here, so carryOut and onConnect_with_flags can ask
        // for the bridges without knowing their present state. The flag records what was last
        // asked for, not what the broker has acknowledged.
        if (subscribing == bridgesSubscribed) {
            log(LOG_FULL, function,
                subscribing ? QStringLiteral("Bridges already subscribed")
                            : QStringLiteral("Bridges not subscribed"));
            return;
        }
        bridgesSubscribed = subscribing;
        for (const QJsonObject& descriptor :
            { utility::SUB_BRIDGE_FORWARD, utility::SUB_BRIDGE_REMOTE, utility::SUB_BRIDGE_CLOUD }) {
            if (subscribing)
                subscribe(descriptorTopic(descriptor), descriptorQos(descriptor));
            else
                unsubscribe(descriptorTopic(descriptor));
        }
    });
}

// --- Connection and reception -----------------------------------------------------

void protoserver_t::onConnect_with_flags(int rc, int flags)
{
    Q_UNUSED(flags)
    detail::guarded(QStringLiteral("onConnect_with_flags"), [&] {
        const QString function = QStringLiteral("onConnect_with_flags");
        // Any other code means the connection was refused: nothing is subscribed or published, and
        // onConnection is not emitted.
        if (rc != 0)
            return;
        refreshPlaceholders();
        // A new session starts without subscriptions.
        bridgesSubscribed = false;
        const masterstep_t step = masterelection_t::onConnection(getClientId(), getMasterId(), defaultMaster);
        if (step.change == masterchange_t::claimed) {
            log(LOG_INFO, function, QStringLiteral("I'm default master"));
            // Only the presentation is changed at this point, with the id before the data as in
            // carryOut. The bridges and the announcement follow below, after the presentation and
            // election topics have been subscribed.
            presentation()->setMasterId(step.master);
            presentation()->setMasterData(ownMasterData());
        } else if (step.change == masterchange_t::unassigned) {
            log(LOG_INFO, function, QStringLiteral("Master is not assigned"));
        }
        log(LOG_FULL, function, QStringLiteral("Subscribe presentation and my client for all other servers"));
        subscription_presentation(service_t::server(), utility::ACTION_SUBSCRIBE);
        // Also true for a server that was master before the connection broke, since onDisconnect
        // leaves the master id alone. The flag reset above is what lets init_bridge subscribe
        // again.
        if (isMaster())
            init_bridge(utility::ACTION_SUBSCRIBE);
        if (requestsWanted)
            init_subscription(utility::ACTION_SUBSCRIBE);
        // Published after the subscriptions, so that answers from clients and other servers find
        // them in place, and after the election step, so that it names the right master. The host
        // is told last.
        publish_presentation(destination_t::all().getName());
        emit onConnection();
    });
}

void protoserver_t::onDisconnect(int rc)
{
    Q_UNUSED(rc)
    detail::guarded(QStringLiteral("onDisconnect"), [&] {
        log(LOG_INFO, QStringLiteral("onDisconnect"), QStringLiteral("Clear all client"));
        // Once the map is empty, a client that presents itself after the reconnection counts as
        // new and is answered again. The server map is not touched here.
        clients.clear();
        bridgesSubscribed = false;
    });
}

void protoserver_t::onMessage(int mid, const topic_t& topic, const QJsonValue& payload, int qos, bool retain)
{
    detail::guarded(QStringLiteral("onMessage"), [&] {
        const QString function = QStringLiteral("onMessage");
        log(LOG_FULL, function,
            QStringLiteral("Processing message => mid: ") + QString::number(mid) + QStringLiteral(" _topic: ")
                + topic.getTopic() + QStringLiteral(" qos: ") + QString::number(qos)
                + QStringLiteral(" retain: ") + onOff(retain));
        // The presentation and election handlers need an object, and any other payload becomes an
        // empty one. Requests and ready messages get the payload as it came, because it may be a
        // list or a plain value.
        const QJsonObject object = payload.toObject();
        // The first handler to answer true ends the chain, and the later ones are not called. A
        // handler must therefore answer false only for a command that is not its own.
        if (processPresentation(topic, object) || processMasterElection(topic, object)
            || processRequestDB(topic, payload) || processClientReady(topic, payload))
            return;
        log(LOG_WARNING, function, QStringLiteral("Message unknown: ") + topic.getTopic());
        emit on_Unknown(topic.getTopic(), payload, qos, retain);
    });
}

void protoserver_t::onChangeStausBroker(
    int mid, const QString& topic, const QString& payload, int payloadlen, int qos, bool retain)
{
    Q_UNUSED(mid)
    Q_UNUSED(payloadlen)
    Q_UNUSED(qos)
    Q_UNUSED(retain)
    detail::guarded(QStringLiteral("onChangeStausBroker"), [&] {
        const QString function = QStringLiteral("onChangeStausBroker");
        const utility::bridgestate_t state = utility::bridgestate_t::read(topic, payload);
        if (!state.valid)
            return;
        // Emitted for every valid bridge state, up or down and before the kinds of bridge are told
        // apart, so the host also hears of bridges that do not link two servers.
        emit onBridgeConnectionEvent(topic, state.name, payload);
        const QString upOrDown = state.up ? QStringLiteral(" is UP") : QStringLiteral(" is DOWN");
        if (!state.betweenServers) {
            log(LOG_WARNING, function, QStringLiteral("Bridging ") + state.name + upOrDown);
            return;
        }
        log(LOG_WARNING, function,
            QStringLiteral("Bridging with server: ") + state.from + QStringLiteral(" to ") + state.to
                + upOrDown);
        // The alarm is raised only when the bridge that went down joins the current master with
        // this server's own id prefix. Other bridges between servers going down are only logged
        // and reported through the event above.
        if (state.down && state.joins(getMasterId(), presentation()->getId_prefix())) {
            log(LOG_WARNING, function,
                QStringLiteral("Comunication that bridging with server: ") + state.from
                    + QStringLiteral(" to ") + state.to + QStringLiteral(" is DOWN"));
            emit onMasterBridgeError();
        }
    });
}

} // namespace comunication
