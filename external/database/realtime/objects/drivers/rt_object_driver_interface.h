#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

// A bus interface that the core's last scan found. Drivers address it by its
// place in the scan's list, not by its id.
class DATABASE_EXPORT rt_object_driver_interface_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(int, id, Id)
    // The interface keyword: "USB", "TUNNELING", "ROUTER".
    DB_PROPERTY(QString, type, Type)
    // The interface's individual address on the bus.
    DB_PROPERTY(QString, address, Address)

public:
    Q_INVOKABLE explicit rt_object_driver_interface_t(QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
