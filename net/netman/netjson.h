#pragma once

// The network manager's side of the engine's serializer: objects to JSON and
// JSON to new objects, with every refusal logged under the calling slot's
// name instead of thrown.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

namespace netjson {

// The JSON form of object as the pointer meta type typeName
// ("ps_object_element_t*"); an empty object for null or a failure (logged).
QJsonObject serializeObject(const QObject* object, const char* typeName, const QString& function);
// The JSON form of a value (a map of objects, a list); undefined on failure.
QJsonValue serializeValue(const QVariant& value, const QString& function);
// A new object of the pointer meta type typeName made from json, without a
// parent; null, with the reason logged at Error, when it cannot be made.
QObject* deserializeObject(const QJsonObject& json, const char* typeName, const QString& function);
// json read as the meta type typeId (a map of objects, a map of lists);
// invalid, with the reason logged at Error, when it does not read.
QVariant deserializeValue(const QJsonValue& json, int typeId, const QString& function);

} // namespace netjson
