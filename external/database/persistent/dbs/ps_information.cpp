/*
 * Registers the information section's type as the library loads, and otherwise only passes the
 * parent on to the base class.
 */
#include "ps_information.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_information_t::ps_information_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_information_t>("ps_information_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
