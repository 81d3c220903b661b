/*
 * Registers the weekday level and its map type through Q_CONSTRUCTOR_FUNCTION, which runs
 * registerTypes while the library loads, so no other code has to call it.
 */
#include "psi_object_presencesimulation_day.h"

#include "../../base/registration.h"

namespace database {
namespace presencesimulation {
namespace objects {

psi_object_presencesimulation_day_t::psi_object_presencesimulation_day_t(QObject* parent)
    : base::topicbase_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<psi_object_presencesimulation_day_t>("psi_object_presencesimulation_day_t");
    base::registerMapType<psi_days_map>("psi_days_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace presencesimulation
} // namespace database
