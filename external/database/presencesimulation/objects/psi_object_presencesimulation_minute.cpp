/*
 * Registers the innermost level of the recorded week at library load, together with the map that
 * holds it.
 */
#include "psi_object_presencesimulation_minute.h"

#include "../../base/registration.h"

namespace database {
namespace presencesimulation {
namespace objects {

psi_object_presencesimulation_minute_t::psi_object_presencesimulation_minute_t(QObject* parent)
    : base::topicbase_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<psi_object_presencesimulation_minute_t>(
        "psi_object_presencesimulation_minute_t");
    base::registerMapType<psi_minutes_map>("psi_minutes_map");
    // Maps text to text rather than to objects, but is the type of the actions property.
    base::registerMapType<psi_actions_map>("psi_actions_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace presencesimulation
} // namespace database
