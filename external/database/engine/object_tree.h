#pragma once

#include "json_path.h"

#include <QJsonValue>
#include <QMetaProperty>
#include <QObject>
#include <QString>

namespace database {
namespace engine {

// What a write did.
struct write_result_t
{
    enum class outcome_t
    {
        applied,
        not_exist, // it names an object that is not there
        refused, // the place or the value is wrong; nothing changed
    };
    outcome_t outcome = outcome_t::applied;
    QString message;

    bool applied() const { return outcome == outcome_t::applied; }
};

// Reads and writes a database's object tree by path, whatever the classes:
// a level names a stored property; a part (a QObject property) is walked
// into, a map or list of objects takes a key or index as the next level, and
// any other property is a JSON value that the rest of the path points into.
// The last level names what is replaced:
//
//   {}                                the whole data object, section by section
//   {"general"}                       a part, read anew
//   {"items", "objects_list"}         a whole map of objects
//   {"items", "objects_list", "7"}    one object; null or {} removes it
//   {"notify", "enabled"}             a value
//   {"storage", "objects_list", "a"}  a place inside a value
//
// A path into an object that is not there makes it from the rest of the
// path. Every value is read completely before anything is written, so a
// refused write leaves the tree as it was. Replaced objects that the tree
// owned are released with deleteLater; an object replaced by one of the same
// class that holds no other objects is updated in place instead, so that it
// keeps its identity and announces only what changed.
class object_tree_t
{
public:
    explicit object_tree_t(QObject* root) : m_root(root) { }

    QObject* root() const { return m_root; }
    void setRoot(QObject* root) { m_root = root; }

    // The JSON at path; undefined when nothing is there. Throws
    // QJsonSerializerException when a value has no JSON form.
    QJsonValue read(const path_t& path) const;
    write_result_t write(const path_t& path, const QJsonValue& value);

    // The JSON of an object as its own class writes it.
    static QJsonValue objectJson(const QObject* object);

private:
    write_result_t writeRoot(const QJsonValue& value);
    write_result_t writeEntry(QObject* owner, const QMetaProperty& property, const QString& key,
        QObject* existing, const QJsonValue& value);
    write_result_t writeListEntry(
        QObject* owner, const QMetaProperty& property, int index, QObject* existing, const QJsonValue& value);

    QObject* m_root;
};

} // namespace engine
} // namespace database
