#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// What every bus driver has; the kinds add the parameters of their
// interface.
class DATABASE_EXPORT ps_object_drivers_bus_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    // The interval of the initial read loop over the bus.
    DB_PROPERTY(int, init_loop_interval, Init_loop_interval)
    // The interface keyword: a text of definition::type_interfaces_knx_t or
    // type_interfaces_baos_t.
    DB_PROPERTY(QString, type, Type)

public:
    Q_INVOKABLE explicit ps_object_drivers_bus_t(QObject* parent = nullptr);

protected:
    ps_object_drivers_bus_t(bool enabled, int init_loop_interval, const QString& type, QObject* parent);
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
