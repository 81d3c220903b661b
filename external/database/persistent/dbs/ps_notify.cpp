/*
 * Registers the notify section at load time and requests changes to a single notification or to
 * the section's enabled flag.
 */
#include "ps_notify.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace dbs {

ps_notify_t::ps_notify_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_notify_t>("ps_notify_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_notify_t::requestSetNotification(const QString& key, objects::ps_object_notify_t* notification)
{
    return base::requestKeyed(this, QStringLiteral("objects_list"), key, notification);
}

// Returns the result of the request; the method does not assign the enabled property itself, so a
// true result comes from base::request.
bool ps_notify_t::requestSetEnabled(bool enabled)
{
    return base::request(this, QStringLiteral("enabled"), enabled);
}

} // namespace dbs
} // namespace persistent
} // namespace database
