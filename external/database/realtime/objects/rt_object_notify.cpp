/*
 * Sends a notification's read flag, and registers the class with its keyed map as the library
 * loads.
 */
#include "rt_object_notify.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace realtime {
namespace objects {

rt_object_notify_t::rt_object_notify_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_notify_t>("rt_object_notify_t");
    base::registerMapType<rt_notify_map>("rt_notify_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool rt_object_notify_t::requestSetRead(bool read)
{
    // The flag goes out as given, so false can mark a notification unread again.
    return base::request(this, QStringLiteral("read"), read);
}

} // namespace objects
} // namespace realtime
} // namespace database
