#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// Where a KNX bus driver finds its interface.
class DATABASE_EXPORT ps_object_driver_knx_bus_detail_t : public base::topicbase_t
{
    Q_OBJECT

    // The IP address of a tunnelling or routing interface, the bus address of
    // a USB interface.
    DB_PROPERTY(QString, address, Address)
    // The IP port of a network interface; empty for the usual port.
    DB_PROPERTY(QString, port, Port)

public:
    Q_INVOKABLE explicit ps_object_driver_knx_bus_detail_t(QObject* parent = nullptr);
    ps_object_driver_knx_bus_detail_t(const QString& address, const QString& port, QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
