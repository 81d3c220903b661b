#pragma once

// Where the server hands a received request: the routing table of the
// database request topics, the client's ready command, the request packet
// that the host gets, and the broker's reports on its bridge connections.

#include "../define/topicparser.h"
#include "../topiclink_global.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace comunication {
namespace utility {

enum class requestchannel_t
{
    none,
    persistent,
    realtime,
    presencesimulation,
    command,
};

struct TOPICLINK_EXPORT requestroute_t
{
    requestchannel_t channel;
    // The command the route takes, e.g. "request/DB/persistent".
    QString prefix;
    QString name; // for the log
};

// The routes in the order they are tried.
TOPICLINK_EXPORT const QList<requestroute_t>& requestRoutes();

// The route of a command (the levels after the destination): the first whose
// prefix the command equals or continues with "/"; whole levels only, so
// "request/DB/persistentX" goes nowhere.
TOPICLINK_EXPORT requestchannel_t routeRequest(const QString& command);
TOPICLINK_EXPORT QString requestChannelName(requestchannel_t channel);

// Whether a command is the client's ready announcement, exactly.
TOPICLINK_EXPORT bool isClientReady(const QString& command);

// What the host gets for a request: {"payload", "topic", "sender",
// "destination"}. "topic" runs from the command level equal to fromLevel on
// ("request" gives request/DB/persistent/...), or is the whole received
// topic when no command level is fromLevel.
TOPICLINK_EXPORT QJsonObject requestPacket(
    const topic_t& topic, const QJsonValue& payload, const QString& fromLevel);

// The size of a payload in its compact JSON text, for logs that must not show it.
TOPICLINK_EXPORT int payloadSize(const QJsonValue& payload);

// One report of the broker on a bridge connection:
// "$SYS/broker/connection/<name>/state" with "1" (up) or "0" (down). Bridges
// between servers are named "<a>-<b>-<from>-<to>...": the third and fourth
// "-"-separated parts name the two servers.
struct TOPICLINK_EXPORT bridgestate_t
{
    bool valid = false; // a bridge connection topic with a name
    QString name;
    bool up = false; // payload "1"
    bool down = false; // payload "0"; anything else is neither
    bool betweenServers = false; // the name has at least four parts
    QString from;
    QString to;

    static bridgestate_t read(const QString& topic, const QString& payload);

    // Whether the bridge joins the server whose client id is masterId; a
    // server's name in the bridge is its id without idPrefix + "server-".
    bool joins(const QString& masterId, const QString& idPrefix) const;
};

} // namespace utility
} // namespace comunication
