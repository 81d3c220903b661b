#pragma once

#include "../database_global.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariant>

namespace database {
namespace base {

// Whatever turns a request of an object into a packet for the core: the
// database engine that owns the object's tree. Objects find it by walking up
// their QObject parents, so an object tree that no engine holds (the GUI's
// own copy of the project) has nowhere to send requests and says so.
class DATABASE_EXPORT request_sink_t
{
public:
    virtual ~request_sink_t();
    // "DB/persistent", "DB/realtime", ...: the channel of the sink's requests.
    virtual QString channel() const = 0;
    // Sends {"topic": topic, "payload": payload}; false when refused.
    virtual bool sendRequest(const QString& topic, const QJsonValue& payload) = 0;
};

// Sends a request about origin: its topic is "request/<channel>/" followed by
// origin's place in its database ("items/objects_list/7") and by subPath.
// channel empty means the channel of origin's own database. False, logged,
// when origin belongs to no database or its place cannot be told.
DATABASE_EXPORT bool request(const QObject* origin, const QString& subPath, const QJsonValue& payload,
    const QString& channel = QString());

// A key of a map ("7"): not empty, no "/" in it.
DATABASE_EXPORT bool isKey(const QString& key);
// Levels separated by "/", none empty ("guifunction", "a/b").
DATABASE_EXPORT bool isPlace(const QString& place);
// Logs a request that origin refuses to send; always false.
DATABASE_EXPORT bool refuseRequest(const QObject* origin, const QString& what);
inline QString realtimeChannel()
{
    return QStringLiteral("DB/realtime");
}

// The object under key of origin's map mapName is to become object (deleted
// for a null object). A parentless object is taken over, as below.
DATABASE_EXPORT bool requestKeyed(
    const QObject* origin, const QString& mapName, const QString& key, QObject* object);
// origin's part partName is to become part (a new default for a null one).
DATABASE_EXPORT bool requestPart(const QObject* origin, const QString& partName, QObject* part);

// The JSON of object as a request carries it; null for no object. A request
// takes over an object that has no parent (the caller made it for the request
// and keeps no reference) and deletes it once it is written.
DATABASE_EXPORT QJsonValue takeObjectPayload(QObject* object);
// The JSON of a value of any type the serializer knows (maps of objects
// included); objects in it that have no parent are deleted afterwards.
DATABASE_EXPORT QJsonValue takeValuePayload(const QVariant& value);

} // namespace base
} // namespace database
