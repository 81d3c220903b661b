#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

// What the core reports of one bus driver's connection. The driver views
// read these by name. The fault flags are texts: "1" raised, "0" clear, and
// empty while the core has no value for them yet.
class DATABASE_EXPORT rt_object_driver_status_detail_t : public base::topicbase_t
{
    Q_OBJECT

    // The interface the driver is attached to; -1 for none.
    DB_PROPERTY_D(int, interfaceId, InterfaceId, -1)
    DB_PROPERTY(QString, accessPortClose, AccessPortClose)
    DB_PROPERTY(QString, accessPortError, AccessPortError)
    // Spelled so by the core.
    DB_PROPERTY(QString, accessPortTeminate, AccessPortTeminate)
    DB_PROPERTY(QString, busDisconnected, BusDisconnected)
    DB_PROPERTY(QString, deviceNotFound, DeviceNotFound)

public:
    Q_INVOKABLE explicit rt_object_driver_status_detail_t(QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
