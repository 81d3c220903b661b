#include "json_path.h"

#include <QJsonObject>

namespace database {
namespace engine {

bool splitPath(const QString& text, path_t* path)
{
    *path = text.split(QLatin1Char('/'));
    for (const QString& level : *path) {
        if (level.isEmpty())
            return false;
    }
    return true;
}

QJsonValue valueAt(const QJsonValue& root, const path_t& path, int from)
{
    QJsonValue level = root;
    for (int i = from; i < path.size(); ++i) {
        if (!level.isObject())
            return QJsonValue(QJsonValue::Undefined);
        level = level.toObject().value(path.at(i));
    }
    return level;
}

bool setValueAt(QJsonValue& root, const path_t& path, int from, const QJsonValue& value)
{
    if (from >= path.size()) {
        root = value;
        return true;
    }
    if (!root.isObject() && !root.isNull() && !root.isUndefined())
        return false;
    QJsonObject object = root.toObject();
    if (from == path.size() - 1 && value.isNull()) {
        object.remove(path.at(from));
    } else {
        QJsonValue child = object.value(path.at(from));
        if (!setValueAt(child, path, from + 1, value))
            return false;
        object.insert(path.at(from), child);
    }
    root = object;
    return true;
}

} // namespace engine
} // namespace database
