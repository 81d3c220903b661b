#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// The "versions" section: the versions of the core's parts that made the
// project.
class DATABASE_EXPORT ps_versions_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, comunication, Comunication)
    DB_PROPERTY(QString, database, Database)
    DB_PROPERTY(QString, general, General)
    DB_PROPERTY(QString, server, Server)

public:
    Q_INVOKABLE explicit ps_versions_t(QObject* parent = nullptr);
};

} // namespace dbs
} // namespace persistent
} // namespace database
