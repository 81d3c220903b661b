/*
 * Builds notifications, either empty to be filled through their properties or complete from given
 * values. As the library loads, it also registers the class and its keyed map by name.
 */
#include "ps_object_notify.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_notify_t::ps_object_notify_t(QObject* parent) : base::topicbase_t(parent) { }

// Sets the members directly, without the property setters, so construction emits no change signal.
// The verbosity is kept as its text, in the form the property stores.
ps_object_notify_t::ps_object_notify_t(bool enabled, int params, const QStringList& args,
    const QStringList& recipients, const definition::type_notification_verbosity_t& verbosity,
    const QString& name, const QString& message, int permission, QObject* parent)
    : base::topicbase_t(parent)
    , m_name(name)
    , m_enabled(enabled)
    , m_verbosity(verbosity.ToString())
    , m_message(message)
    , m_params(params)
    , m_args(args)
    , m_recipients(recipients)
    , m_permission(permission)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_notify_t>("ps_object_notify_t");
    base::registerMapType<ps_notify_map>("ps_notify_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
