/*
 * Constructs one playback command, and registers the class with the list type that holds the last
 * and next commands, as the library loads.
 */
#include "rt_object_presencesimulation.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace objects {

rt_object_presencesimulation_t::rt_object_presencesimulation_t(QObject* parent)
    : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_presencesimulation_t>("rt_object_presencesimulation_t");
    base::registerListType<rt_presencesimulation_commands_list>("rt_presencesimulation_commands_list");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace realtime
} // namespace database
