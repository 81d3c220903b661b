/*
 * Registers the presence simulation section and stores its state as text, the form that setState()
 * also goes through.
 */
#include "ps_presencesimulation.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace dbs {

ps_presencesimulation_t::ps_presencesimulation_t(QObject* parent) : base::topicbase_t(parent) { }

void ps_presencesimulation_t::setStateText(const QString& state)
{
    // An unchanged text emits nothing.
    if (m_state == state)
        return;
    // Stored before the signal, so slots calling getState() see the new state.
    m_state = state;
    emit stateChanged(m_state);
}

namespace {
void registerTypes()
{
    base::registerObjectType<ps_presencesimulation_t>("ps_presencesimulation_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace persistent
} // namespace database
