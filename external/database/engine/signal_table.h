#pragma once

#include "json_path.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace database {
namespace engine {

// Which change signal a place of a database fires, as one table from topic
// pattern to signal instead of a chain of tests. A pattern is a path whose
// "*" levels take any key; the keys they took are handed to the signal
// ({"items", "objects_list", "*"} fires the item signal with the item key).
// A change is told by the deepest pattern that its path starts with.
class signal_table_t
{
public:
    using emitter_t = std::function<void(const QJsonObject& packet, const QStringList& keys)>;

    struct options_t
    {
        // The packet's payload is this place inside the applied value
        // ("objects_list" for a whole section whose signal carries the map).
        QString payloadPath;
        // The signal tells everything below its place: no signal of a
        // place below follows it.
        bool coversBelow = false;
    };

    void add(const QString& pattern, emitter_t emitter, const options_t& options);
    void add(const QString& pattern, emitter_t emitter) { add(pattern, std::move(emitter), options_t()); }

    class node_t;
    // The deepest pattern that path starts with, or null; keys gets the
    // levels its "*" took, and depth the number of levels it matched.
    const node_t* match(const path_t& path, QStringList* keys, int* depth) const;

    // Whether a change at node needs the value before and after it to tell
    // the places below that changed.
    static bool needsDiff(const node_t* node);

    // Fires node's signal for packet (whose topic names path).
    static void fire(const node_t* node, const QJsonObject& packet, const QStringList& keys, bool exact);
    // Fires the signals of the places below node whose value differs between
    // before and after; the packets' topics extend topic.
    static void fireBelow(const node_t* node, const QString& topic, const QJsonValue& before,
        const QJsonValue& after, const QStringList& keys);

    class node_t
    {
    public:
        QMap<QString, std::shared_ptr<node_t>> children;
        std::shared_ptr<node_t> any;
        emitter_t emitter;
        options_t options;
        bool hasEntriesBelow = false;
    };

private:
    node_t m_root;
};

} // namespace engine
} // namespace database
