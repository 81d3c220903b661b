#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// Where a BAOS bus driver finds its interface.
class DATABASE_EXPORT ps_object_driver_baos_bus_detail_t : public base::topicbase_t
{
    Q_OBJECT

    // The bus address of the device.
    DB_PROPERTY(QString, address, Address)
    // The port the device is on; empty for the first one found.
    DB_PROPERTY(QString, port, Port)

public:
    Q_INVOKABLE explicit ps_object_driver_baos_bus_detail_t(QObject* parent = nullptr);
    ps_object_driver_baos_bus_detail_t(
        const QString& address, const QString& port, QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
