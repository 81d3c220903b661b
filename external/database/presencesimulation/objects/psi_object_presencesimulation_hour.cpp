/*
 * Registers the hour level, and the map in which a day holds its hours, when the library is
 * loaded; Q_CONSTRUCTOR_FUNCTION makes the call.
 */
#include "psi_object_presencesimulation_hour.h"

#include "../../base/registration.h"

namespace database {
namespace presencesimulation {
namespace objects {

psi_object_presencesimulation_hour_t::psi_object_presencesimulation_hour_t(QObject* parent)
    : base::topicbase_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<psi_object_presencesimulation_hour_t>("psi_object_presencesimulation_hour_t");
    base::registerMapType<psi_hours_map>("psi_hours_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace presencesimulation
} // namespace database
