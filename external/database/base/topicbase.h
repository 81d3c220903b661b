#pragma once

#include "../database_global.h"

#include <QObject>

namespace database {
namespace base {

// The base of every object of the project database: a QObject whose stored
// properties are its JSON keys, made through an invokable constructor that
// takes its parent, so that the serializer can create it by class name.
class DATABASE_EXPORT topicbase_t : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit topicbase_t(QObject* parent = nullptr);
};

} // namespace base
} // namespace database
