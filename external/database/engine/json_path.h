#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace database {
namespace engine {

// A place in a database as the levels of its topic: {"items", "objects_list", "7"}.
using path_t = QStringList;

// The levels of text; empty levels ("a//b", a trailing "/") make it invalid.
bool splitPath(const QString& text, path_t* path);

// The value at path[from..] inside root; undefined when it is not there.
QJsonValue valueAt(const QJsonValue& root, const path_t& path, int from = 0);

// Writes value at path[from..] inside root, making the objects on the way; a
// null value removes the key. False when a level on the way holds something
// other than an object.
bool setValueAt(QJsonValue& root, const path_t& path, int from, const QJsonValue& value);

} // namespace engine
} // namespace database
