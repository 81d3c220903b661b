#pragma once

// Composing topics from the scheme's constants. All replacements are plain,
// case-sensitive text replacements of every occurrence.

#include "../topiclink_global.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace comunication {
namespace utility {

// Placeholder or token -> the texts it stands for in subscription topics.
// Walked in ascending key order (QString order).
using placeholder_table_t = QMap<QString, QStringList>;

// Expansion gives up beyond these, so that a table that leads back to a
// placeholder it already replaced ends with an error instead of spinning.
inline constexpr int PLACEHOLDER_MAX_PASSES = 64;
inline constexpr int PLACEHOLDER_MAX_TOPICS = 4096;

// Every `placeholder` in topic becomes value. An empty placeholder changes
// nothing (QString would insert value between every character).
TOPICLINK_EXPORT QString replacePlaceholder(QString topic, const QString& placeholder, const QString& value);

// "@sender" -> sender, then "@destination" -> destination.
TOPICLINK_EXPORT QString resolveSenderAndDestination(
    QString topic, const QString& sender, const QString& destination);

// "@installation_id" -> the installation id; done last, right before the broker call.
TOPICLINK_EXPORT QString resolveInstallation(QString topic, const QString& installationId);

// bridge + "/" + topic.
TOPICLINK_EXPORT QString withBridge(const QString& bridge, const QString& topic);
// One withBridge() per bridge, in the order given.
TOPICLINK_EXPORT QStringList withBridges(const QStringList& bridges, const QString& topic);

// The command part of a scheme constant: the text without every
// "local/@installation_id/@sender/@destination/" (TOPIC_MASTER -> "master",
// the presentation topic -> "connection/presentation").
TOPICLINK_EXPORT QString commandOf(const QString& topic);

// The topic of a request packet: "forward-bridge/local/@installation_id/@sender/@destination/"
// followed by the packet's command; sender, destination and installation are
// still to be resolved.
TOPICLINK_EXPORT QString packetTopic(const QString& command);

// Whether a topic belongs to the broker's statistics tree ("$SYS", any case).
TOPICLINK_EXPORT bool isSysTopic(const QString& topic);

// Whether a topic has the TOPIC_MIN_LEVELS levels a protocol topic needs at
// least (empty levels count).
TOPICLINK_EXPORT bool hasMinimumLevels(const QString& topic);

// Expands placeholders of subscription topics through the table. Each pass
// takes every topic, finds the first key (in key order) that the topic holds
// and whose list is not empty, appends one topic per replacement and drops
// the expanded topic; passes repeat until one expands nothing. Untouched
// topics stay in front, expansions follow in the order they were made. A
// placeholder the table lacks, or maps to an empty list, stays in the topic.
//
// A table that never stops expanding (beyond PLACEHOLDER_MAX_PASSES passes or
// PLACEHOLDER_MAX_TOPICS topics) gives an empty list and *ok false, and is
// logged at Error: subscribing half-expanded topics would subscribe garbage.
TOPICLINK_EXPORT QStringList expandPlaceholders(
    const QStringList& topics, const placeholder_table_t& table, bool* ok = nullptr);

} // namespace utility
} // namespace comunication
