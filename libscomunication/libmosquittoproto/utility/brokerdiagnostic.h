#pragma once

// The broker's own statistics ("$SYS/broker/..."), kept while the engine
// records them: the latest payload of every recognised topic, as the text
// the broker sent, and the broker's log lines.
//
// Everything is bounded, because the broker decides what arrives under
// "$SYS" and a bridge can forward other brokers' trees too:
//   MAX_PAYLOAD_LENGTH  a longer payload is refused and nothing changes
//   MAX_TOPIC_LENGTH    a longer topic is refused and nothing changes
//   MAX_TOPICS          distinct topics kept in the all-topics map; later
//                       new topics are still classified but not listed
//   MAX_BRIDGES         distinct bridge connections; a further one is refused
//   MAX_LOG_LINES       broker log lines; the oldest go first
// Worst case about 3 MiB of text per engine. Each group's `updated` is the
// local time its last value was stored.
//
// Not thread-safe; used on the engine's thread only.

#include "../topiclink_global.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

namespace comunication {
namespace brokerdiagnostic {

// One load average over the broker's three periods.
struct diagnostic_triple
{
    QString min1;
    QString min5;
    QString min15;
};

struct diagnostic_avarage_publish
{
    diagnostic_triple dropped;
    diagnostic_triple received;
    diagnostic_triple sent;
};

struct diagnostic_average_bytes
{
    diagnostic_triple received;
    diagnostic_triple sent;
};

// "$SYS/broker/load/..."
struct diagnostic_load
{
    QDateTime updated;
    diagnostic_triple messagesReceived;
    diagnostic_triple messagesSent;
    diagnostic_triple messagesStored;
    diagnostic_avarage_publish publish;
    diagnostic_average_bytes bytes;
    diagnostic_triple sockets;
    diagnostic_triple connections;
};

// "$SYS/broker/messages/...", ".../publish/...", ".../store/messages/..."
struct diagnostic_messages
{
    QDateTime updated;
    QString stored;
    QString received;
    QString sent;
    QString publishDropped;
    QString publishReceived;
    QString publishSent;
    QString publishBytesReceived;
    QString publishBytesSent;
    QString storeCount;
    QString storeBytes;
};

// "$SYS/broker/clients/..."
struct diagnostic_clients
{
    QDateTime updated;
    QString total;
    QString maximum;
    QString inactive;
    QString disconnected;
    QString active;
    QString connected;
    QString expired;
};

// The root values, "$SYS/broker/<word>" and a few two-level ones. `updated`
// also covers the bridge states.
struct diagnostic_root
{
    QDateTime updated;
    QString version;
    QString timestamp; // the broker's build time stamp
    QString uptime;
    QString bytesReceived;
    QString bytesSent;
    QString heapCurrent;
    QString heapMaximum;
    QString subscriptionsCount;
    QString retainedCount;
};

class TOPICLINK_EXPORT diagnostic_broker
{
public:
    static constexpr int MAX_PAYLOAD_LENGTH = 2048;
    static constexpr int MAX_TOPIC_LENGTH = 256;
    static constexpr int MAX_TOPICS = 256;
    static constexpr int MAX_BRIDGES = 64;
    static constexpr int MAX_LOG_LINES = 200;

    // What updateMessage did with a message.
    enum class update_t
    {
        stored, // kept in its record
        log_appended, // a broker log line, appended to the log list
        not_registered, // under "$SYS/broker/" but no record for it
        not_broker, // not under "$SYS/broker/"
        rejected, // over a bound; nothing changed
        failed, // an exception; logged
    };

    diagnostic_broker() = default;

    // Always false: the engine's own switch decides whether to feed the store.
    bool Enabled() const { return enabled; }

    // Keeps one "$SYS" message: in the all-topics map, and in its record
    // when the topic is one the store knows.
    update_t updateMessage(const QString& topic, const QString& payload);

    const diagnostic_root& getRoot() const { return root; }
    const diagnostic_clients& getClients() const { return clients; }
    const diagnostic_messages& getMessages() const { return messages; }
    const diagnostic_load& getLoad() const { return load; }
    // Broker log lines, oldest first.
    const QStringList& getLogging() const { return logging; }
    // Connection name -> "1" (up) or "0" (down), as the broker sent it.
    const QMap<QString, QString>& getBridgeStates() const { return bridgeStates; }
    // Every topic seen (up to MAX_TOPICS) -> its latest payload.
    const QMap<QString, QString>& getAllTopics() const { return allTopics; }

private:
    bool keepTopic(const QString& topic, const QString& payload);
    update_t classify(const QString& topic, const QStringList& levels, const QString& payload);
    bool storeBridgeState(
        const QString& topic, const QStringList& levels, const QString& payload, bool* full);
    bool storeRoot(const QString& topic, const QStringList& levels, const QString& payload);
    bool storeMessages(const QString& topic, const QStringList& levels, const QString& payload);
    bool storePublish(const QString& topic, const QStringList& levels, const QString& payload);
    bool storeStore(const QString& topic, const QStringList& levels, const QString& payload);
    bool storeCounts(const QString& topic, const QStringList& levels, const QString& payload);
    bool storeHeap(const QString& topic, const QStringList& levels, const QString& payload);
    bool storeClients(const QString& topic, const QStringList& levels, const QString& payload);
    bool storeLoad(const QString& topic, const QStringList& levels, const QString& payload);
    bool appendLog(const QString& topic, const QString& payload);

    bool enabled = false;
    bool allTopicsFullReported = false;
    diagnostic_root root;
    diagnostic_clients clients;
    diagnostic_messages messages;
    diagnostic_load load;
    QStringList logging;
    QMap<QString, QString> bridgeStates;
    QMap<QString, QString> allTopics;
};

} // namespace brokerdiagnostic
} // namespace comunication
