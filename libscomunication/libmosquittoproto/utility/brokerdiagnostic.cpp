/*
 * Sorts the messages a broker publishes under $SYS/broker/ into grouped fields, each group with
 * the time of its last change. updateMessage() is the entry: it refuses oversized input, sets
 * aside topics outside that tree, and passes the rest to classify(), which tries the store
 * functions one after another until one takes the payload. Each of them checks the topic's shape
 * with a pattern, then uses the topic's levels to find the field. Apart from this, keepTopic()
 * holds the latest payload per topic, and appendLog() keeps a bounded list of log lines. Topics,
 * bridges and log lines all have a limit, so incoming messages cannot grow them endlessly.
 */
#include "brokerdiagnostic.h"

#include "exceptionguard_p.h"

#include <logs/classlogs.h>

#include <QRegularExpression>

#include <initializer_list>
#include <utility>

namespace comunication {
namespace brokerdiagnostic {

namespace {

// Also used by the helpers below, so their log lines carry the name of the entry point and not
// their own.
const QString updateMessageName = QStringLiteral("updateMessage");

// Only the pattern ignores case; the level words are compared exactly afterwards.
// "$SYS/broker/Uptime" passes the pattern in storeRoot() but names no member there, so it ends as
// not_registered.
QRegularExpression caseInsensitive(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

// Finds a match anywhere in the topic, so a pattern must carry its own ^ and $ to cover the whole
// of it.
bool matches(const QRegularExpression& expression, const QString& topic)
{
    return expression.match(topic).hasMatch();
}

// Word -> member, for the groups whose members are named by one level.
template <typename Group> using members_t = std::initializer_list<std::pair<const char*, QString Group::*>>;

// Returns a pointer into the given group, or null when no name equals the word. Group is deduced
// from the first argument alone, which lets callers write the table as nested braces.
template <typename Group> QString* memberFor(Group& group, const QString& word, members_t<Group> members)
{
    for (const auto& [name, member] : members) {
        if (word == QLatin1String(name))
            return &(group.*member);
    }
    return nullptr;
}

QString* periodOf(diagnostic_triple& triple, const QString& period)
{
    return memberFor(triple, period,
        { { "1min", &diagnostic_triple::min1 }, { "5min", &diagnostic_triple::min5 },
            { "15min", &diagnostic_triple::min15 } });
}

// Takes the result of memberFor() directly: a null member means the word is unknown, and then
// neither value nor time changes. The time is the local time of storing, not one reported by the
// broker.
bool store(QString* member, QDateTime* updated, const QString& payload)
{
    if (!member)
        return false;
    *member = payload;
    *updated = QDateTime::currentDateTime();
    return true;
}

} // namespace

diagnostic_broker::update_t diagnostic_broker::updateMessage(const QString& topic, const QString& payload)
{
    return detail::guarded(updateMessageName, update_t::failed, [&] {
        // Sizes are checked before any pattern runs or anything is kept. They count QString
        // characters, not the bytes received. The logged topic is cut to 64 characters, since its
        // length is the very problem here.
        if (topic.size() > MAX_TOPIC_LENGTH) {
            TLOGF(::utility::logs::LOG_WARNING, updateMessageName,
                QStringLiteral("Topic too long (%1 characters), not kept: %2...")
                    .arg(topic.size())
                    .arg(topic.left(64)));
            return update_t::rejected;
        }
        if (payload.size() > MAX_PAYLOAD_LENGTH) {
            TLOGF(::utility::logs::LOG_WARNING, updateMessageName,
                QStringLiteral("Payload too large (%1 characters), not kept: %2")
                    .arg(payload.size())
                    .arg(topic));
            return update_t::rejected;
        }
        // Unlike the other patterns this one respects case and has no $, as it tests just the
        // prefix. Past this point levels 0 and 1 are exactly "$SYS" and "broker", so the store
        // functions look from level 2 on.
        static const QRegularExpression brokerTopic(QStringLiteral("^\\$SYS\\/broker\\/"));
        if (!matches(brokerTopic, topic)) {
            keepTopic(topic, payload);
            TLOGF(::utility::logs::LOG_WARNING, updateMessageName, QStringLiteral("No match generic topic"));
            return update_t::not_broker;
        }
        const update_t result = classify(topic, topic.split(QLatin1Char('/')), payload);
        // A rejected message must leave no trace, so it stays out of the topic list too.
        // Unregistered topics are listed, which keeps their latest payload available although no
        // field exists for them.
        if (result != update_t::rejected)
            keepTopic(topic, payload);
        // An appended log line is reported like an unknown topic, because it too fills no named
        // field.
        if (result == update_t::not_registered || result == update_t::log_appended)
            TLOGF(::utility::logs::LOG_WARNING, updateMessageName,
                topic + QStringLiteral(" .......... NO REGISTER"));
        return result;
    });
}

bool diagnostic_broker::keepTopic(const QString& topic, const QString& payload)
{
    // A known topic is updated before the limit is checked, so a full list still follows the
    // topics it already holds and refuses only new ones.
    const auto it = allTopics.find(topic);
    if (it != allTopics.end()) {
        it.value() = payload;
        return true;
    }
    if (allTopics.size() >= MAX_TOPICS) {
        // Reported once; otherwise every message on an unlisted topic would write another warning
        // while the list is full.
        if (!allTopicsFullReported) {
            allTopicsFullReported = true;
            TLOGF(::utility::logs::LOG_WARNING, updateMessageName,
                QStringLiteral("All-topics list holds %1 topics, further new topics are not listed")
                    .arg(MAX_TOPICS));
        }
        return false;
    }
    allTopics.insert(topic, payload);
    return true;
}

// The patterns in their order; the first whose pattern matches and whose
// level words name a member takes the payload.
diagnostic_broker::update_t diagnostic_broker::classify(
    const QString& topic, const QStringList& levels, const QString& payload)
{
    // Tells a bridge refused for lack of room from a topic that is no bridge state, as
    // storeBridgeState() answers false to both. Without it the refused one would fall through, end
    // as not_registered and be listed by keepTopic().
    bool bridgesFull = false;
    if (storeBridgeState(topic, levels, payload, &bridgesFull))
        return update_t::stored;
    if (bridgesFull)
        return update_t::rejected;
    // A pattern that matches without a known word answers false, and the search goes on.
    // "$SYS/broker/messages/count" fits storeMessages() and storeCounts(), but neither has a
    // member for it, so it ends as not_registered.
    if (storeRoot(topic, levels, payload) || storeMessages(topic, levels, payload)
        || storePublish(topic, levels, payload) || storeStore(topic, levels, payload)
        || storeCounts(topic, levels, payload) || storeHeap(topic, levels, payload)
        || storeClients(topic, levels, payload) || storeLoad(topic, levels, payload))
        return update_t::stored;
    if (appendLog(topic, payload))
        return update_t::log_appended;
    return update_t::not_registered;
}

bool diagnostic_broker::storeBridgeState(
    const QString& topic, const QStringList& levels, const QString& payload, bool* full)
{
    static const auto pattern = caseInsensitive(
        QStringLiteral("^\\$SYS\\/broker\\/connection\\/[a-zA-Z0-9\\-\\{\\}\\]\\[\\_]+\\/state$"));
    if (!matches(pattern, topic))
        return false;
    // The pattern allows no slash within the name, so level 3 is the whole of it:
    // "$SYS/broker/connection/b1/state" gives "b1".
    const QString& name = levels.at(3);
    // The limit applies to new names only; a bridge already kept goes on receiving its state
    // changes.
    if (!bridgeStates.contains(name) && bridgeStates.size() >= MAX_BRIDGES) {
        TLOGF(::utility::logs::LOG_WARNING, updateMessageName,
            QStringLiteral("Already %1 bridge connections kept, not kept: %2").arg(MAX_BRIDGES).arg(name));
        *full = true;
        return false;
    }
    bridgeStates.insert(name, payload);
    root.updated = QDateTime::currentDateTime();
    return true;
}

bool diagnostic_broker::storeRoot(const QString& topic, const QStringList& levels, const QString& payload)
{
    static const auto word = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/[a-zA-Z]+$"));
    static const auto bytes = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/bytes\\/[a-zA-Z]+$"));
    if (!matches(word, topic) && !matches(bytes, topic))
        return false;
    // "$SYS/broker/bytes" alone also fits the first pattern but has three levels, so the size
    // check keeps at(3) within range. It then finds no member below and is not stored.
    if (levels.size() > 3 && levels.at(2) == QLatin1String("bytes")) {
        return store(
            memberFor(root, levels.at(3),
                { { "received", &diagnostic_root::bytesReceived }, { "sent", &diagnostic_root::bytesSent } }),
            &root.updated, payload);
    }
    return store(memberFor(root, levels.at(2),
                     { { "version", &diagnostic_root::version }, { "timestamp", &diagnostic_root::timestamp },
                         { "uptime", &diagnostic_root::uptime } }),
        &root.updated, payload);
}

bool diagnostic_broker::storeMessages(const QString& topic, const QStringList& levels, const QString& payload)
{
    static const auto pattern = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/messages\\/[a-zA-Z]+$"));
    if (!matches(pattern, topic) || levels.size() != 4)
        return false;
    return store(
        memberFor(messages, levels.at(3),
            { { "stored", &diagnostic_messages::stored }, { "received", &diagnostic_messages::received },
                { "sent", &diagnostic_messages::sent } }),
        &messages.updated, payload);
}

bool diagnostic_broker::storePublish(const QString& topic, const QStringList& levels, const QString& payload)
{
    static const auto pattern
        = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/publish\\/[a-zA-Z]+\\/[a-zA-Z]+$"));
    // Level 3 picks the unit and level 4 the counter, both kept in the messages group and sharing
    // its time. "publish/bytes/dropped" has no member and is not stored.
    if (!matches(pattern, topic) || levels.size() != 5)
        return false;
    if (levels.at(3) == QLatin1String("messages")) {
        return store(memberFor(messages, levels.at(4),
                         { { "dropped", &diagnostic_messages::publishDropped },
                             { "received", &diagnostic_messages::publishReceived },
                             { "sent", &diagnostic_messages::publishSent } }),
            &messages.updated, payload);
    }
    if (levels.at(3) == QLatin1String("bytes")) {
        return store(memberFor(messages, levels.at(4),
                         { { "received", &diagnostic_messages::publishBytesReceived },
                             { "sent", &diagnostic_messages::publishBytesSent } }),
            &messages.updated, payload);
    }
    return false;
}

bool diagnostic_broker::storeStore(const QString& topic, const QStringList& levels, const QString& payload)
{
    // The pattern fixes level 3 as "messages", so only level 4 has to be looked up.
    static const auto pattern
        = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/store\\/messages\\/[a-zA-Z]+$"));
    if (!matches(pattern, topic))
        return false;
    return store(
        memberFor(messages, levels.at(4),
            { { "count", &diagnostic_messages::storeCount }, { "bytes", &diagnostic_messages::storeBytes } }),
        &messages.updated, payload);
}

bool diagnostic_broker::storeCounts(const QString& topic, const QStringList& levels, const QString& payload)
{
    // The space in the character class is needed for "retained messages", which is a single level.
    static const auto pattern = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/[a-zA-Z ]+\\/count$"));
    if (!matches(pattern, topic) || levels.at(3) != QLatin1String("count"))
        return false;
    return store(memberFor(root, levels.at(2),
                     { { "subscriptions", &diagnostic_root::subscriptionsCount },
                         { "retained messages", &diagnostic_root::retainedCount } }),
        &root.updated, payload);
}

bool diagnostic_broker::storeHeap(const QString& topic, const QStringList& levels, const QString& payload)
{
    static const auto pattern = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/heap\\/[a-zA-Z]+$"));
    if (!matches(pattern, topic))
        return false;
    return store(
        memberFor(root, levels.at(3),
            { { "current", &diagnostic_root::heapCurrent }, { "maximum", &diagnostic_root::heapMaximum } }),
        &root.updated, payload);
}

bool diagnostic_broker::storeClients(const QString& topic, const QStringList& levels, const QString& payload)
{
    static const auto pattern = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/clients\\/[a-zA-Z]+$"));
    if (!matches(pattern, topic))
        return false;
    return store(
        memberFor(clients, levels.at(3),
            { { "total", &diagnostic_clients::total }, { "maximum", &diagnostic_clients::maximum },
                { "inactive", &diagnostic_clients::inactive },
                { "disconnected", &diagnostic_clients::disconnected },
                { "active", &diagnostic_clients::active }, { "connected", &diagnostic_clients::connected },
                { "expired", &diagnostic_clients::expired } }),
        &clients.updated, payload);
}

bool diagnostic_broker::storeLoad(const QString& topic, const QStringList& levels, const QString& payload)
{
    static const auto pattern
        = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/load\\/[a-zA-Z\\/]+\\/\\d+min$"));
    if (!matches(pattern, topic) || levels.size() < 4)
        return false;
    const QString& kind = levels.at(3);
    // With "load/messages/received/5min" this is "received". For sockets and connections, level 4
    // is normally the period itself, and their branches ignore it.
    const QString detail = levels.size() > 4 ? levels.at(4) : QString();
    diagnostic_triple* triple = nullptr;
    if (kind == QLatin1String("messages")) {
        if (detail == QLatin1String("received"))
            triple = &load.messagesReceived;
        else if (detail == QLatin1String("sent"))
            triple = &load.messagesSent;
        else if (detail == QLatin1String("stored"))
            triple = &load.messagesStored;
    } else if (kind == QLatin1String("publish")) {
        if (detail == QLatin1String("sent"))
            triple = &load.publish.sent;
        else if (detail == QLatin1String("received"))
            triple = &load.publish.received;
        else if (detail == QLatin1String("dropped"))
            triple = &load.publish.dropped;
    } else if (kind == QLatin1String("bytes")) {
        if (detail == QLatin1String("received"))
            triple = &load.bytes.received;
        else if (detail == QLatin1String("sent"))
            triple = &load.bytes.sent;
    } else if (kind == QLatin1String("sockets")) {
        triple = &load.sockets;
    } else if (kind == QLatin1String("connections")) {
        triple = &load.connections;
    }
    // Reached for an unknown kind or detail, such as "load/bytes/dropped/1min"; periodOf() needs a
    // real triple.
    if (!triple)
        return false;
    // The pattern accepts any number of minutes, but periodOf() knows only 1, 5 and 15, so "10min"
    // yields null and store() answers false.
    return store(periodOf(*triple, levels.last()), &load.updated, payload);
}

bool diagnostic_broker::appendLog(const QString& topic, const QString& payload)
{
    static const auto word = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/log\\/[a-zA-Z]+$"));
    static const auto mosquittoWord
        = caseInsensitive(QStringLiteral("^\\$SYS\\/broker\\/log\\/M\\/[a-zA-Z]+$"));
    if (!matches(word, topic) && !matches(mosquittoWord, topic))
        return false;
    // Only the payload is kept, without its topic. Appending first and then trimming from the
    // front drops the oldest lines and leaves at most MAX_LOG_LINES.
    logging.append(payload);
    while (logging.size() > MAX_LOG_LINES)
        logging.removeFirst();
    return true;
}

} // namespace brokerdiagnostic
} // namespace comunication
