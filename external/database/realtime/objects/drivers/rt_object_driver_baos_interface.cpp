/*
 * Turns three operations on a BAOS interface into requests, each under its own sub-path, and
 * registers both the class and its list type as the library loads.
 */
#include "rt_object_driver_baos_interface.h"

#include "../../../base/registration.h"
#include "../../../base/request.h"

namespace database {
namespace realtime {
namespace objects {
namespace drivers {

rt_object_driver_baos_interface_t::rt_object_driver_baos_interface_t(QObject* parent)
    : rt_object_driver_interface_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_driver_baos_interface_t>("rt_object_driver_baos_interface_t");
    base::registerListType<rt_drivers_baos_interfaces_list>("rt_drivers_baos_interfaces_list");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool rt_object_driver_baos_interface_t::requestSetProgrammingMode(int mode)
{
    // The mode arrives as a plain int, so the enum does not limit it: 0 and 1 pass, while 2 or -1
    // is refused and never sent.
    if (mode != BAOS_PROGRAMING_MODE_OFF && mode != BAOS_PROGRAMING_MODE_ON)
        return base::refuseRequest(this, QStringLiteral("programming mode %1").arg(mode));
    return base::request(this, QStringLiteral("programming_mode"), mode);
}

bool rt_object_driver_baos_interface_t::requestSetWriteOnDevice()
{
    // The sub-path alone names the operation; the empty object carries no data.
    return base::request(this, QStringLiteral("write_on_device"), QJsonObject());
}

bool rt_object_driver_baos_interface_t::requestSetResetUserConfig()
{
    return base::request(this, QStringLiteral("reset_user_config"), QJsonObject());
}

} // namespace drivers
} // namespace objects
} // namespace realtime
} // namespace database
