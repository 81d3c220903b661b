#pragma once

#include "../../../base/properties.h"

#include "rt_object_driver_status_detail.h"

#include <QMap>

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

// The BAOS device also reports the two operations that keep it busy.
class DATABASE_EXPORT rt_object_driver_baos_status_detail_t : public rt_object_driver_status_detail_t
{
    Q_OBJECT

    // The device is in ETS programming mode.
    DB_PROPERTY(bool, inProgramming, InProgramming)
    // The configuration is being written to the device.
    DB_PROPERTY(bool, deviceInWrite, DeviceInWrite)

public:
    Q_INVOKABLE explicit rt_object_driver_baos_status_detail_t(QObject* parent = nullptr);
};

// The state of one BAOS bus driver, under the driver's key ("1" on a panel).
class DATABASE_EXPORT rt_object_driver_baos_status_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(bool, loop_execution, Loop_execution)
    DB_PART(rt_object_driver_baos_status_detail_t, info, Info)

public:
    Q_INVOKABLE explicit rt_object_driver_baos_status_t(QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database

using rt_drivers_baos_status_map
    = QMap<QString, database::realtime::objects::drivers::rt_object_driver_baos_status_t*>;
