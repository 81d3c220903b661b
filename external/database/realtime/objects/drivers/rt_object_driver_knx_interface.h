#pragma once

#include "rt_object_driver_interface.h"

#include <QList>

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

// A KNX interface: a USB interface, or an IP tunnelling or routing one,
// reached at its IP address.
class DATABASE_EXPORT rt_object_driver_knx_interface_t : public rt_object_driver_interface_t
{
    Q_OBJECT

    DB_PROPERTY(QString, ip, Ip)

public:
    Q_INVOKABLE explicit rt_object_driver_knx_interface_t(QObject* parent = nullptr);

    // Gives the interface the individual address ("1.1.250").
    bool requestSetAddressKNX(const QString& address);
};

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database

using rt_drivers_knx_interfaces_list
    = QList<database::realtime::objects::drivers::rt_object_driver_knx_interface_t*>;
