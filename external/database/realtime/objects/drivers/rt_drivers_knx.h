#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"
#include "rt_object_driver_knx_interface.h"
#include "rt_object_driver_knx_status.h"

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

// The run-time state of the KNX bus drivers: the interfaces the last scan
// found and the status of every driver of the project.
//
// Objects read with the section are its children. Setting a new list or map
// leaves the old objects alone: whoever replaces them releases them.
class DATABASE_EXPORT rt_drivers_knx_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(rt_drivers_knx_interfaces_list, interfaces, Interfaces)
    // Driver key to the driver's status.
    DB_PROPERTY(rt_drivers_knx_status_map, status, Status)

public:
    Q_INVOKABLE explicit rt_drivers_knx_t(QObject* parent = nullptr);

    // The interface at index of the scan's list, or null.
    rt_object_driver_knx_interface_t* getInterfaces(int index) const;
    // The status of the driver key, or null.
    rt_object_driver_knx_status_t* getStatus(const QString& key) const;

    // Asks the core to scan for interfaces; the list comes back as a new "interfaces".
    bool requestSetScanInterfaces();
};

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
