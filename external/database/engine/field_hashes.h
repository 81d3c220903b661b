#pragma once

#include "json_path.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace database {
namespace engine {

class object_tree_t;

// One hash per top-level field of a database (SHA-1, hex), kept so that a
// change of one object costs one object: a field's maps of objects are
// hashed entry by entry (the entries' digests are summed, so an entry
// is taken out and put back without touching the others), the rest of the
// field as its compact JSON. Nothing is hashed when a change is reported;
// the stale parts are hashed when a hash is asked for.
class field_hashes_t
{
public:
    // keyedMaps: field name to the names of its maps of objects hashed entry
    // by entry ({"items": {"objects_list"}}).
    field_hashes_t(const object_tree_t& tree, QHash<QString, QStringList> keyedMaps);

    void setFields(const QStringList& fields);
    QStringList fields() const { return m_fields; }

    // The place that changed; an empty path is the whole database.
    void changed(const path_t& path);

    // Empty for a field the database does not have.
    QString hash(const QString& field);
    QMap<QString, QString> hashes();

private:
    struct map_state_t
    {
        QHash<QString, quint64> digests;
        QSet<QString> stale;
        quint64 sum = 0;
        bool whole = true;
    };
    struct field_state_t
    {
        QString hash;
        QByteArray rest;
        QHash<QString, map_state_t> maps;
        bool stale = true;
        bool restStale = true;
    };

    void invalidate(field_state_t& state);
    QString compute(const QString& field, field_state_t& state);

    const object_tree_t& m_tree;
    QHash<QString, QStringList> m_keyedMaps;
    QStringList m_fields;
    QHash<QString, field_state_t> m_states;
};

} // namespace engine
} // namespace database
