/*
 * Keeps the presence simulation's state as text, converts it to a typed state on each read, and
 * registers the class by name as the library loads.
 */
#include "rt_presencesimulation.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace dbs {

rt_presencesimulation_t::rt_presencesimulation_t(QObject* parent) : base::topicbase_t(parent) { }

definition::psi_type_state_presence_simulation_t rt_presencesimulation_t::getState() const
{
    return definition::psi_type_state_presence_simulation_t(m_state);
}

void rt_presencesimulation_t::setStateText(const QString& text)
{
    // Equal text returns early, so stateChanged reports real changes and not repeated writes.
    if (m_state == text)
        return;
    m_state = text;
    emit stateChanged(m_state);
}

namespace {
void registerTypes()
{
    base::registerObjectType<rt_presencesimulation_t>("rt_presencesimulation_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace realtime
} // namespace database
