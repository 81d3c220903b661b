#include "psi_data.h"

#include "../base/registration.h"

namespace database {
namespace presencesimulation {

psi_data_t::psi_data_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<psi_data_t>("psi_data_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace presencesimulation
} // namespace database
