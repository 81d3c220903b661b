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

    enum BAOS_PROGRAMING_MODE
    {
        BAOS_PROGRAMING_MODE_OFF = 0,
        BAOS_PROGRAMING_MODE_ON = 1,
    };
    Q_ENUM(BAOS_PROGRAMING_MODE)

    // Puts the device into ETS programming mode (BAOS_PROGRAMING_MODE_ON) or out of it.
    bool requestSetProgrammingMode(int mode);
    // Writes the project's configuration to the device.
    bool requestSetWriteOnDevice();
    // Reloads the configuration from the device, dropping what the user set.
    bool requestSetResetUserConfig();
};

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database

using rt_drivers_baos_interfaces_list
    = QList<database::realtime::objects::drivers::rt_object_driver_baos_interface_t*>;
