/*
 * Registers rt_data_t under its unqualified name during static initialisation, so no explicit call
 * is needed.
 */
#include "rt_data.h"

#include "../base/registration.h"

namespace database {
namespace realtime {

rt_data_t::rt_data_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_data_t>("rt_data_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace realtime
} // namespace database
