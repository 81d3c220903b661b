#pragma once

// The core's topic scheme: every text the protocol puts on the wire as a
// topic, the descriptors (topic, qos, retain) of the subscriptions and of the
// ready announcement, and the small enumerations the engine passes around.
//
// A protocol topic has the levels
//     [bridge/]local/<installation id>/<sender>/<destination>/<command...>
// The placeholders below stand for the installation, sender and destination
// levels until the moment a topic is published or subscribed; see
// topicresolution.h for the functions that put the real values in.
//
// The constants are C++17 inline variables: one object per module, built in
// the order of this header before anything that includes it can use them.

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace comunication {
namespace utility {

// The version of the topic protocol library; peers compare its major number.
inline const QString TOPICLINK_VERSION = QStringLiteral("0.0.3");

// Placeholders, replaced right before a topic reaches the broker.
inline const QString TOPIC_PLACEHOLDER_DESTINATION = QStringLiteral("@destination");
inline const QString TOPIC_PLACEHOLDER_SENDER = QStringLiteral("@sender");
inline const QString TOPIC_PLACEHOLDER_CLIENTID = QStringLiteral("@clientid");
inline const QString TOPIC_PLACEHOLDER_INSTALLATION_ID = QStringLiteral("@installation_id");

// Prefixes under which the brokers forward messages to each other. Every
// publication composed by the library goes out under TOPIC_BRIDGE_FORWARD.
inline const QString TOPIC_BRIDGE_REMOTE = QStringLiteral("remote-bridge");
inline const QString TOPIC_BRIDGE_FORWARD = QStringLiteral("forward-bridge");
inline const QString TOPIC_BRIDGE_CLOUD = QStringLiteral("cloud-bridge");
inline const QString TOPIC_BRIDGE_OTHER_CLOUD = QStringLiteral("other-cloud-bridge");

inline const QString TOPIC_SCOPE_LOCAL = QStringLiteral("local");

// Database channels.
inline const QString TOPIC_DB_PERSISTENT = QStringLiteral("DB/persistent");
inline const QString TOPIC_DB_REALTIME = QStringLiteral("DB/realtime");
inline const QString TOPIC_DB_PRESENCESIMULATION = QStringLiteral("DB/presencesimulation");
// Requests only: the core never reports status on the command channel.
inline const QString TOPIC_DB_COMMAND = QStringLiteral("DB/command");

// Root of the broker's own statistics.
inline const QString TOPIC_SYS = QStringLiteral("$SYS");

// local/@installation_id/@sender/@destination
inline const QString TOPIC_BASE = TOPIC_SCOPE_LOCAL + QLatin1Char('/') + TOPIC_PLACEHOLDER_INSTALLATION_ID
    + QLatin1Char('/') + TOPIC_PLACEHOLDER_SENDER + QLatin1Char('/') + TOPIC_PLACEHOLDER_DESTINATION;

inline const QString TOPIC_CONNECTION = TOPIC_BASE + QStringLiteral("/connection");
inline const QString TOPIC_MASTER = TOPIC_BASE + QStringLiteral("/master");
inline const QString TOPIC_STATUS = TOPIC_BASE + QStringLiteral("/status");
inline const QString TOPIC_STATUS_DB_PERSISTENT = TOPIC_STATUS + QLatin1Char('/') + TOPIC_DB_PERSISTENT;
inline const QString TOPIC_STATUS_DB_REALTIME = TOPIC_STATUS + QLatin1Char('/') + TOPIC_DB_REALTIME;
inline const QString TOPIC_STATUS_DB_PRESENCESIMULATION
    = TOPIC_STATUS + QLatin1Char('/') + TOPIC_DB_PRESENCESIMULATION;
inline const QString TOPIC_REQUEST = TOPIC_BASE + QStringLiteral("/request");
inline const QString TOPIC_REQUEST_DB_PERSISTENT = TOPIC_REQUEST + QLatin1Char('/') + TOPIC_DB_PERSISTENT;
inline const QString TOPIC_REQUEST_DB_REALTIME = TOPIC_REQUEST + QLatin1Char('/') + TOPIC_DB_REALTIME;
inline const QString TOPIC_REQUEST_DB_PRESENCESIMULATION
    = TOPIC_REQUEST + QLatin1Char('/') + TOPIC_DB_PRESENCESIMULATION;
inline const QString TOPIC_REQUEST_DB_COMMAND = TOPIC_REQUEST + QLatin1Char('/') + TOPIC_DB_COMMAND;
inline const QString TOPIC_NOTIFICATION = TOPIC_BASE + QStringLiteral("/notification");
inline const QString TOPIC_COMMAND = TOPIC_BASE + QStringLiteral("/command");

// Keys of a descriptor.
inline const QString DESCRIPTOR_TOPIC = QStringLiteral("topic");
inline const QString DESCRIPTOR_QOS = QStringLiteral("qos");
inline const QString DESCRIPTOR_RETAIN = QStringLiteral("retain");
inline const QString DESCRIPTOR_PAYLOAD = QStringLiteral("payload");

// Subscription descriptors. Everything goes at QoS 2; only the database
// status is retained by the core, so that a client joining late gets the
// last state at once.
inline const QJsonObject SUB_BROKER_CONNECTION { { DESCRIPTOR_TOPIC,
                                                     QStringLiteral("$SYS/broker/connection/#") },
    { DESCRIPTOR_QOS, 2 }, { DESCRIPTOR_RETAIN, false } };
// Everything of the installation, without the bridge prefix: local/@installation_id/#
inline const QString TOPIC_INSTALLATION_ALL
    = TOPIC_SCOPE_LOCAL + QLatin1Char('/') + TOPIC_PLACEHOLDER_INSTALLATION_ID + QStringLiteral("/#");
inline const QJsonObject SUB_BRIDGE_FORWARD {
    { DESCRIPTOR_TOPIC, TOPIC_BRIDGE_FORWARD + QLatin1Char('/') + TOPIC_INSTALLATION_ALL },
    { DESCRIPTOR_QOS, 2 }
};
inline const QJsonObject SUB_BRIDGE_REMOTE {
    { DESCRIPTOR_TOPIC, TOPIC_BRIDGE_REMOTE + QLatin1Char('/') + TOPIC_INSTALLATION_ALL },
    { DESCRIPTOR_QOS, 2 }
};
inline const QJsonObject SUB_BRIDGE_CLOUD {
    { DESCRIPTOR_TOPIC, TOPIC_BRIDGE_CLOUD + QLatin1Char('/') + TOPIC_INSTALLATION_ALL },
    { DESCRIPTOR_QOS, 2 }
};
inline const QJsonObject SUB_MASTER { { DESCRIPTOR_TOPIC, TOPIC_MASTER }, { DESCRIPTOR_QOS, 2 },
    { DESCRIPTOR_RETAIN, false } };
inline const QJsonObject SUB_PRESENTATION { { DESCRIPTOR_TOPIC,
                                                TOPIC_CONNECTION + QStringLiteral("/presentation") },
    { DESCRIPTOR_QOS, 2 }, { DESCRIPTOR_RETAIN, false } };
// The last will travels on the presentation topic: a peer that drops is
// announced exactly like one that says goodbye with "connected" false.
inline const QJsonObject SUB_LASTWILL { { DESCRIPTOR_TOPIC, SUB_PRESENTATION.value(DESCRIPTOR_TOPIC) },
    { DESCRIPTOR_QOS, 2 }, { DESCRIPTOR_RETAIN, false } };
inline const QJsonObject SUB_SYS { { DESCRIPTOR_TOPIC, TOPIC_SYS + QStringLiteral("/#") },
    { DESCRIPTOR_QOS, 2 }, { DESCRIPTOR_RETAIN, false } };
inline const QJsonObject SUB_STATUS { { DESCRIPTOR_TOPIC, TOPIC_STATUS + QStringLiteral("/#") },
    { DESCRIPTOR_QOS, 2 }, { DESCRIPTOR_RETAIN, true } };
inline const QJsonObject SUB_REQUEST { { DESCRIPTOR_TOPIC, TOPIC_REQUEST + QStringLiteral("/#") },
    { DESCRIPTOR_QOS, 2 }, { DESCRIPTOR_RETAIN, false } };
inline const QJsonObject SUB_NOTIFICATION { { DESCRIPTOR_TOPIC, TOPIC_NOTIFICATION + QStringLiteral("/#") },
    { DESCRIPTOR_QOS, 2 }, { DESCRIPTOR_RETAIN, false } };
inline const QJsonObject SUB_ALL { { DESCRIPTOR_TOPIC, QStringLiteral("#") }, { DESCRIPTOR_QOS, 2 },
    { DESCRIPTOR_RETAIN, false } };

// Groups; a role walks a group's keys in key order (QJsonObject keeps them sorted).
inline const QJsonObject SUB_GROUP_STATUS { { QStringLiteral("performance"), SUB_SYS },
    { QStringLiteral("status"), SUB_STATUS } };
inline const QJsonObject SUB_GROUP_REQUEST { { QStringLiteral("request"), SUB_REQUEST } };
inline const QJsonObject SUB_GROUP_NOTIFICATION { { QStringLiteral("notification"), SUB_NOTIFICATION } };

// The client's ready announcement; the roles use only its topic.
inline const QJsonObject PUB_CLIENT_READY { { DESCRIPTOR_TOPIC,
                                                TOPIC_COMMAND + QStringLiteral("/client/ready") },
    { DESCRIPTOR_QOS, 2 }, { DESCRIPTOR_RETAIN, false }, { DESCRIPTOR_PAYLOAD, true } };

// Characters a sender, destination or command level may hold, as the body of
// a QRegExp character class. A level with anything else (a blank, '#', '*',
// '%', '&', '<', '>', ...) makes the whole topic unknown.
inline const QString TOPIC_PATTERN_CHARS = QStringLiteral("\\w-_{}\\[\\]\\(\\)\\?\\^\\$\u00A3!:.,=;@+'");
// bridge? / local / installation / sender / destination / command: a protocol
// topic without its optional bridge has at least five levels.
inline constexpr int TOPIC_MIN_LEVELS = 5;

// Direction of a subscription step (init_subscription, init_bridge).
enum subscribe_t : int
{
    ACTION_UNSUBSCRIBE = 0,
    ACTION_SUBSCRIBE = 1,
};

// MQTT quality of service. Everything the library itself sends uses QOS_2.
enum qos_t : int
{
    QOS_0 = 0,
    QOS_1 = 1,
    QOS_2 = 2,
};

// For qos values that arrive as plain numbers (descriptors, wrapper
// callbacks): only 0, 1 and 2 exist in MQTT.
inline constexpr bool isValidQos(int value)
{
    return value >= QOS_0 && value <= QOS_2;
}

} // namespace utility
} // namespace comunication

Q_DECLARE_METATYPE(comunication::utility::subscribe_t)
Q_DECLARE_METATYPE(comunication::utility::qos_t)
