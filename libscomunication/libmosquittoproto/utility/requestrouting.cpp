/*
 * Sorts a received command into a database channel, packs a request for the host and reads the
 * broker's reports on bridges. routeRequest walks the table of requestRoutes in order and stops at
 * the first prefix that fits. For bridges, bridgestate_t::read fills a state from topic and
 * payload, and joins then compares the two server names in it with a master id.
 */
#include "requestrouting.h"

#include "../define/namedvalues.h"
#include "../define/topicresolution.h"
#include "../define/topicscheme.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace comunication {
namespace utility {

namespace {

const QString BRIDGE_STATE_ROOT = QStringLiteral("$SYS/broker/connection/");

// The slash is added here, so a prefix is given without one at its end; "a/" would match "a//b"
// but not "a/b".
bool startsWithLevels(const QString& command, const QString& prefix)
{
    return command == prefix || command.startsWith(prefix + QLatin1Char('/'));
}

} // namespace

const QList<requestroute_t>& requestRoutes()
{
    static const QList<requestroute_t> routes {
        { requestchannel_t::persistent, commandOf(TOPIC_REQUEST_DB_PERSISTENT),
            QStringLiteral("Database Persistent") },
        { requestchannel_t::realtime, commandOf(TOPIC_REQUEST_DB_REALTIME),
            QStringLiteral("Database Realtime") },
        { requestchannel_t::presencesimulation, commandOf(TOPIC_REQUEST_DB_PRESENCESIMULATION),
            QStringLiteral("Database Presence simulation") },
        { requestchannel_t::command, commandOf(TOPIC_REQUEST_DB_COMMAND),
            QStringLiteral("Database command") },
    };
    return routes;
}

requestchannel_t routeRequest(const QString& command)
{
    for (const requestroute_t& route : requestRoutes()) {
        if (startsWithLevels(command, route.prefix))
            return route.channel;
    }
    return requestchannel_t::none;
}

QString requestChannelName(requestchannel_t channel)
{
    switch (channel) {
    case requestchannel_t::persistent:
        return QStringLiteral("persistent");
    case requestchannel_t::realtime:
        return QStringLiteral("realtime");
    case requestchannel_t::presencesimulation:
        return QStringLiteral("presencesimulation");
    case requestchannel_t::command:
        return QStringLiteral("command");
    case requestchannel_t::none:
        break;
    }
    return QStringLiteral("none");
}

bool isClientReady(const QString& command)
{
    static const QString ready = commandOf(PUB_CLIENT_READY.value(DESCRIPTOR_TOPIC).toString());
    return command == ready;
}

QJsonObject requestPacket(const topic_t& topic, const QJsonValue& payload, const QString& fromLevel)
{
    return QJsonObject {
        { DESCRIPTOR_PAYLOAD, payload },
        { DESCRIPTOR_TOPIC, topic.getTopicFrom(fromLevel) },
        { QStringLiteral("sender"), topic.getSender() },
        { QStringLiteral("destination"), topic.getDestination() },
    };
}

int payloadSize(const QJsonValue& payload)
{
    switch (payload.type()) {
    case QJsonValue::String:
        // A string counts its bare UTF-8 bytes without quotes or escapes: "é" gives 2.
        return payload.toString().toUtf8().size();
    case QJsonValue::Object:
        return QJsonDocument(payload.toObject()).toJson(QJsonDocument::Compact).size();
    case QJsonValue::Array:
        return QJsonDocument(payload.toArray()).toJson(QJsonDocument::Compact).size();
    case QJsonValue::Undefined:
        return 0;
    // QJsonDocument takes only an object or an array as its root, so null, booleans and numbers
    // are wrapped: true becomes "[true]", 6 bytes, which gives 4.
    default:
        // "[value]" without its brackets.
        return QJsonDocument(QJsonArray { payload }).toJson(QJsonDocument::Compact).size() - 2;
    }
}

bridgestate_t bridgestate_t::read(const QString& topic, const QString& payload)
{
    bridgestate_t state;
    if (!topic.startsWith(BRIDGE_STATE_ROOT))
        return state;
    // The topic splits into $SYS, broker, connection, the name and the rest, so the name is at
    // index 3. It is empty for a topic that ends after the root, and the state then stays invalid.
    state.name = topic.split(QLatin1Char('/')).value(3);
    if (state.name.isEmpty())
        return state;
    state.valid = true;
    state.up = payload == QLatin1String("1");
    state.down = payload == QLatin1String("0");
    const QStringList parts = state.name.split(QLatin1Char('-'));
    // For "a-b-c-d-e" this gives from "c" and to "d"; parts after the fourth are ignored.
    state.betweenServers = parts.size() >= 4;
    if (state.betweenServers) {
        state.from = parts.at(2);
        state.to = parts.at(3);
    }
    return state;
}

bool bridgestate_t::joins(const QString& masterId, const QString& idPrefix) const
{
    if (!betweenServers || masterId.isEmpty())
        return false;
    // With the prefix "quillon-" and a bridge from "x" to "y", the master ids "quillon-server-x"
    // and "quillon-server-y" match.
    const QString serverName = idPrefix + service_t::server().getName() + QLatin1Char('-');
    return masterId == serverName + from || masterId == serverName + to;
}

} // namespace utility
} // namespace comunication
