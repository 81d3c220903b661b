#pragma once

#include "../../../base/properties.h"

#include "rt_object_driver_status_detail.h"

#include <QMap>

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

class DATABASE_EXPORT rt_object_driver_knx_status_detail_t : public rt_object_driver_status_detail_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit rt_object_driver_knx_status_detail_t(QObject* parent = nullptr);
};

// The state of one KNX bus driver, under the driver's key.
class DATABASE_EXPORT rt_object_driver_knx_status_t : public base::topicbase_t
{
    Q_OBJECT

    // The driver's loop runs.
    DB_PROPERTY(bool, loop_execution, Loop_execution)
    DB_PART(rt_object_driver_knx_status_detail_t, info, Info)

public:
    Q_INVOKABLE explicit rt_object_driver_knx_status_t(QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database

using rt_drivers_knx_status_map
    = QMap<QString, database::realtime::objects::drivers::rt_object_driver_knx_status_t*>;
