/*
 * Stores signal patterns as a tree with one node per topic level and uses it in two directions.
 * match walks down along the path of a change to the deepest node with a signal, which fire then
 * calls. fireBelow walks on from a node through the values before and after a change and calls the
 * signals of the places that differ. Patterns are added first, since match returns pointers to
 * nodes inside the table.
 */
#include "signal_table.h"

#include <QSet>

namespace database {
namespace engine {

// Creates the nodes missing along the pattern and marks each one above the last as having entries
// below. An empty pattern names the root, and adding a pattern again replaces its signal and
// options.
void signal_table_t::add(const QString& pattern, emitter_t emitter, const options_t& options)
{
    node_t* node = &m_root;
    const QStringList levels = pattern.isEmpty() ? QStringList() : pattern.split(QLatin1Char('/'));
    for (const QString& level : levels) {
        node->hasEntriesBelow = true;
        std::shared_ptr<node_t>& next = level == QLatin1String("*") ? node->any : node->children[level];
        if (!next)
            next = std::make_shared<node_t>();
        node = next.get();
    }
    node->emitter = std::move(emitter);
    node->options = options;
}

const signal_table_t::node_t* signal_table_t::match(const path_t& path, QStringList* keys, int* depth) const
{
    const node_t* node = &m_root;
    const node_t* found = m_root.emitter ? &m_root : nullptr;
    QStringList taken;
    *depth = 0;
    for (int i = 0; i < path.size(); ++i) {
        const auto child = node->children.constFind(path.at(i));
        if (child != node->children.constEnd()) {
            node = child->get();
        } else if (node->any) {
            node = node->any.get();
            taken.append(path.at(i));
        } else {
            break;
        }
        if (node->emitter) {
            // Keys are handed over only at a node with a signal, so a "*" passed further down
            // without finding one adds nothing. If no level matches, keys stays as the caller
            // passed it.
            found = node;
            *keys = taken;
            *depth = i + 1;
        }
    }
    return found;
}

bool signal_table_t::needsDiff(const node_t* node)
{
    return node->hasEntriesBelow && !node->options.coversBelow;
}

void signal_table_t::fire(const node_t* node, const QJsonObject& packet, const QStringList& keys, bool exact)
{
    // The projection applies only when the change hit the node's own place, as only then does the
    // payload contain payloadPath. With "objects_list", a payload {"objects_list": {"7": {}}}
    // becomes {"7": {}}.
    if (!exact || node->options.payloadPath.isEmpty()) {
        node->emitter(packet, keys);
        return;
    }
    QJsonObject projected = packet;
    projected.insert(QStringLiteral("payload"),
        valueAt(packet.value(QStringLiteral("payload")), node->options.payloadPath.split(QLatin1Char('/'))));
    node->emitter(projected, keys);
}

void signal_table_t::fireBelow(const node_t* node, const QString& topic, const QJsonValue& before,
    const QJsonValue& after, const QStringList& keys)
{
    auto visit = [&](const node_t* child, const QString& level, const QStringList& childKeys) {
        const QJsonValue old = before.toObject().value(level);
        const QJsonValue now = after.toObject().value(level);
        // Equal values end the descent, so unchanged branches cost one comparison.
        if (old == now)
            return;
        const QString childTopic = topic + QLatin1Char('/') + level;
        if (child->emitter) {
            // A removed place has no value after the change and is announced with null.
            const QJsonObject packet { { QStringLiteral("topic"), childTopic },
                { QStringLiteral("payload"), now.isUndefined() ? QJsonValue(QJsonValue::Null) : now } };
            child->emitter(packet, childKeys);
            if (child->options.coversBelow)
                return;
        }
        if (child->hasEntriesBelow)
            fireBelow(child, childTopic, old, now, childKeys);
    };
    for (auto it = node->children.constBegin(); it != node->children.constEnd(); ++it)
        visit(it->get(), it.key(), keys);
    if (node->any) {
        // Keys from both sides are needed to see removed and added entries: {"a", "b"} before and
        // {"b", "c"} after visits a, b and c. Levels with a literal pattern were handled above and
        // are skipped, the same precedence as in match.
        QStringList levels = before.toObject().keys() + after.toObject().keys();
        levels.removeDuplicates();
        levels.sort();
        for (const QString& level : qAsConst(levels)) {
            if (!node->children.contains(level))
                visit(node->any.get(), level, keys + QStringList { level });
        }
    }
}

} // namespace engine
} // namespace database
