#pragma once

#include <jsonserializer/qjsonserializer.h>

#include <QByteArray>
#include <QMetaType>

namespace database {
namespace base {

// Registers T* under its qualified name ("database::...::T*") and under the
// bare name the program and project files use ("T*").
template <typename T>
void registerObjectType(const char* bareName)
{
    qRegisterMetaType<T*>();
    qRegisterMetaType<T*>(QByteArray(bareName).append('*').constData());
}

// Registers a map of objects under its typedef name, with the converters the
// serializer reads and writes it through.
template <typename Map>
void registerMapType(const char* name)
{
    qRegisterMetaType<Map>(name);
    QJsonSerializer::registerMapConverters<typename Map::mapped_type>();
}

template <typename List>
void registerListType(const char* name)
{
    qRegisterMetaType<List>(name);
    QJsonSerializer::registerListConverters<typename List::value_type>();
}

} // namespace base
} // namespace database
