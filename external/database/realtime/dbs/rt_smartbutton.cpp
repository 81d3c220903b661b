/*
 * Holds the smart button's state as text and builds the requests that change it. Both requests end
 * in requestSetRecIndexScena, which checks its arguments before anything is sent and does not
 * itself set the local state or scene.
 */
#include "rt_smartbutton.h"

#include "../../base/registration.h"
#include "../../base/request.h"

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

bool rt_smartbutton_t::requestSetRecIndexScena(
    const definition::type_smartbutton_state_t& state, const QString& id)
{
    // Recording needs a target, so recindex with an empty id is refused; stop with an empty id
    // passes.
    if (!state.isValid() || (state == definition::type_smartbutton_state_t::recindex && id.isEmpty()))
        return base::refuseRequest(
            this, QStringLiteral("smart-button state \"%1\" for scene \"%2\"").arg(state.ToString(), id));
    // For stop the id is dropped and rec_scena goes out as an empty string, whatever the caller
    // passed.
    const bool stop = state == definition::type_smartbutton_state_t::stop;
    return base::request(this, QString(),
        QJsonObject { { QStringLiteral("state"), state.ToString() },
            { QStringLiteral("rec_scena"), stop ? QString() : id } });
}

bool rt_smartbutton_t::requestSetStop()
{
    return requestSetRecIndexScena(definition::type_smartbutton_state_t::stop, QString());
}

} // namespace dbs
} // namespace realtime
} // namespace database
