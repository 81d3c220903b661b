/*
 * Registers the top level of the recorded week at library load. There is no map type to register
 * here, since the week is a single object and not keyed.
 */
#include "psi_object_presencesimulation_week.h"

#include "../../base/registration.h"

namespace database {
namespace presencesimulation {
namespace objects {

psi_object_presencesimulation_week_t::psi_object_presencesimulation_week_t(QObject* parent)
    : base::topicbase_t(parent)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<psi_object_presencesimulation_week_t>("psi_object_presencesimulation_week_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace presencesimulation
} // namespace database
