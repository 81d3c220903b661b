#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QMap>
#include <QString>

namespace database {
namespace realtime {
namespace objects {

// Whether a scene of the project is running on the core right now.
class DATABASE_EXPORT rt_object_scenary_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(bool, execution, Execution)

public:
    Q_INVOKABLE explicit rt_object_scenary_t(QObject* parent = nullptr);
};

} // namespace objects
} // namespace realtime
} // namespace database

using rt_scenary_map = QMap<QString, database::realtime::objects::rt_object_scenary_t*>;
