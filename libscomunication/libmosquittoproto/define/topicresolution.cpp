/*
 * Builds topic texts and takes them apart: puts ids in place of placeholders, adds bridge
 * prefixes, cuts a scheme constant down to its command and tests incoming topics before they are
 * parsed. The functions keep no state between calls, so the caller decides the order of the steps.
 * Single topics go through replacePlaceholder() and withBridge(), while expandPlaceholders() turns
 * subscription topics into several by walking a table in passes until a pass changes nothing. The
 * work runs inside detail::guarded(), which is given an empty or false fallback.
 */
#include "topicresolution.h"

#include "../utility/exceptionguard_p.h"
#include "topicscheme.h"

#include <logs/classlogs.h>

namespace comunication {
namespace utility {

QString replacePlaceholder(QString topic, const QString& placeholder, const QString& value)
{
    return detail::guarded(QStringLiteral("replacePlaceholder"), QString(), [&] {
        if (!placeholder.isEmpty())
            topic.replace(placeholder, value, Qt::CaseSensitive);
        return topic;
    });
}

QString resolveSenderAndDestination(QString topic, const QString& sender, const QString& destination)
{
    return detail::guarded(QStringLiteral("resolveSenderAndDestination"), QString(), [&] {
        topic = replacePlaceholder(topic, TOPIC_PLACEHOLDER_SENDER, sender);
        return replacePlaceholder(topic, TOPIC_PLACEHOLDER_DESTINATION, destination);
    });
}

QString resolveInstallation(QString topic, const QString& installationId)
{
    // Needs no guard of its own, because the replacement runs inside the one of
    // replacePlaceholder().
    return replacePlaceholder(std::move(topic), TOPIC_PLACEHOLDER_INSTALLATION_ID, installationId);
}

QString withBridge(const QString& bridge, const QString& topic)
{
    return detail::guarded(
        QStringLiteral("withBridge"), QString(), [&] { return bridge + QLatin1Char('/') + topic; });
}

QStringList withBridges(const QStringList& bridges, const QString& topic)
{
    return detail::guarded(QStringLiteral("withBridges"), QStringList(), [&] {
        QStringList topics;
        topics.reserve(bridges.size());
        for (const QString& bridge : bridges)
            topics.append(withBridge(bridge, topic));
        return topics;
    });
}

QString commandOf(const QString& topic)
{
    return detail::guarded(QStringLiteral("commandOf"), QString(), [&] {
        // Cuts the base only in its placeholder form: "forward-bridge/" + TOPIC_MASTER gives
        // "forward-bridge/master", while a topic with real ids comes back whole.
        QString command = topic;
        return command.remove(TOPIC_BASE + QLatin1Char('/'), Qt::CaseSensitive);
    });
}

QString packetTopic(const QString& command)
{
    return detail::guarded(QStringLiteral("packetTopic"), QString(),
        [&] { return withBridge(TOPIC_BRIDGE_FORWARD, TOPIC_BASE + QLatin1Char('/') + command); });
}

bool isSysTopic(const QString& topic)
{
    return detail::guarded(QStringLiteral("isSysTopic"), false,
        [&] { return topic.startsWith(TOPIC_SYS, Qt::CaseInsensitive); });
}

bool hasMinimumLevels(const QString& topic)
{
    // "local/1/a/b/c" has four slashes, so five levels, and passes; "local/1/a/b" has four levels
    // and fails.
    return detail::guarded(QStringLiteral("hasMinimumLevels"), false,
        [&] { return topic.count(QLatin1Char('/')) + 1 >= TOPIC_MIN_LEVELS; });
}

namespace {

// The first key of the table, in key order, that topic holds and that has
// replacements; an empty text when there is none.
QString firstPlaceholderIn(const QString& topic, const placeholder_table_t& table)
{
    // Key order decides, not the position in the topic: with the keys "@a" and "@b", "@b/@a" gives
    // "@a".
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!it.key().isEmpty() && !it.value().isEmpty() && topic.contains(it.key(), Qt::CaseSensitive))
            return it.key();
    }
    return QString();
}

} // namespace

QStringList expandPlaceholders(const QStringList& topics, const placeholder_table_t& table, bool* ok)
{
    // Set before the guard, so that an exception leaves *ok false as well.
    if (ok)
        *ok = false;
    return detail::guarded(QStringLiteral("expandPlaceholders"), QStringList(), [&] {
        const auto fail = [&] {
            TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("expandPlaceholders"),
                QStringLiteral("Placeholder table does not stop expanding, nothing subscribed for: ")
                    + topics.join(QStringLiteral(", ")));
            return QStringList();
        };
        QStringList expanded = topics;
        for (int pass = 0; pass < PLACEHOLDER_MAX_PASSES; ++pass) {
            // The pass walks a copy because expanded changes meanwhile; topics made in this pass
            // wait for the next one.
            const QStringList snapshot = expanded;
            int expansions = 0;
            for (const QString& topic : snapshot) {
                const QString placeholder = firstPlaceholderIn(topic, table);
                if (placeholder.isEmpty())
                    continue;
                const QStringList& replacements = table[placeholder];
                for (const QString& replacement : replacements) {
                    const QString next = QString(topic).replace(placeholder, replacement, Qt::CaseSensitive);
                    // A placeholder that stands for itself would make the
                    // topic vanish with the removal below.
                    if (next == topic)
                        return fail();
                    expanded.append(next);
                }
                expanded.removeAll(topic);
                // With "@a" -> {x, y}, "t/@a" becomes "t/x" and "t/y" and counts 2; the next pass
                // counts 0 and returns both.
                expansions += replacements.size();
                if (expanded.size() > PLACEHOLDER_MAX_TOPICS)
                    break;
            }
            if (expanded.size() > PLACEHOLDER_MAX_TOPICS)
                break;
            // Success takes a pass without work, so at most 63 of the 64 passes can expand
            // something.
            if (expansions == 0) {
                if (ok)
                    *ok = true;
                return expanded;
            }
        }
        return fail();
    });
}

} // namespace utility
} // namespace comunication
