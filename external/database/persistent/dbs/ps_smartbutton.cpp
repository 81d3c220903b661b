/*
 * Registers the smartbutton section's type during library load; defaults such as the 120 second
 * timeout come from the header's property declarations.
 */
#include "ps_smartbutton.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_smartbutton_t::ps_smartbutton_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_smartbutton_t>("ps_smartbutton_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
