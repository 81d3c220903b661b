#pragma once

#include "rt_object_driver_interface.h"

#include <QList>

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

// The panel's BAOS module on USB; a panel has one, always first in the list.
class DATABASE_EXPORT rt_object_driver_baos_interface_t : public rt_object_driver_interface_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit rt_object_driver_baos_interface_t(QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database

using rt_drivers_baos_interfaces_list
    = QList<database::realtime::objects::drivers::rt_object_driver_baos_interface_t*>;
