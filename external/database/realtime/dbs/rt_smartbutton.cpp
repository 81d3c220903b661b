#include "rt_smartbutton.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace dbs {

rt_smartbutton_t::rt_smartbutton_t(QObject* parent) : base::topicbase_t(parent) { }

definition::type_smartbutton_state_t rt_smartbutton_t::getState() const
{
    return definition::type_smartbutton_state_t(m_state);
}

void rt_smartbutton_t::setStateText(const QString& text)
{
    if (m_state == text)
        return;
    m_state = text;
    emit stateChanged(m_state);
}

namespace {
void registerTypes()
{
    base::registerObjectType<rt_smartbutton_t>("rt_smartbutton_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace realtime
} // namespace database
