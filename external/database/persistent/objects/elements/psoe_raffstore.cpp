/*
 * Drives a blind and its lamellae through two parallel sets of functions, the lamellae's names
 * starting with "lam_". Movement commands send a direction and position commands a percentage.
 * Only the two positions are read back here, so an up or down command shows in the status once a
 * position value arrives.
 */
#include "psoe_raffstore.h"

#include "../../../base/registration.h"
#include "element_values.h"

namespace database {
namespace persistent {
namespace objects {

psoe_raffstore::psoe_raffstore(QObject* parent) : ps_object_element_t(parent) { }

void psoe_raffstore::cmd_up()
{
    // upDownText takes true for down, so false is up here and in the other movement commands.
    sendFunction(QStringLiteral("updown"), elementvalues::upDownText(false));
}

void psoe_raffstore::cmd_down()
{
    sendFunction(QStringLiteral("updown"), elementvalues::upDownText(true));
}

void psoe_raffstore::cmd_step_up()
{
    // A step has its own function but uses the same direction values as the full movement.
    sendFunction(QStringLiteral("updown_step"), elementvalues::upDownText(false));
}

void psoe_raffstore::cmd_step_down()
{
    sendFunction(QStringLiteral("updown_step"), elementvalues::upDownText(true));
}

void psoe_raffstore::cmd_position(qreal value)
{
    sendFunction(QStringLiteral("position"), elementvalues::percentText(value));
}

void psoe_raffstore::cmd_up_lamellae()
{
    sendFunction(QStringLiteral("lam_updown"), elementvalues::upDownText(false));
}

void psoe_raffstore::cmd_down_lamellae()
{
    sendFunction(QStringLiteral("lam_updown"), elementvalues::upDownText(true));
}

void psoe_raffstore::cmd_step_up_lamellae()
{
    sendFunction(QStringLiteral("lam_updown_step"), elementvalues::upDownText(false));
}

void psoe_raffstore::cmd_step_down_lamellae()
{
    sendFunction(QStringLiteral("lam_updown_step"), elementvalues::upDownText(true));
}

void psoe_raffstore::cmd_position_lamellae(qreal value)
{
    sendFunction(QStringLiteral("lam_position"), elementvalues::percentText(value));
}

void psoe_raffstore::applyFunctionValue(const QString& function, const QString& value)
{
    // Shared by both position branches; it reaches a setter only after readPercent has accepted
    // the text, so a refused value leaves the last position standing.
    int position = 0;
    if (function == QLatin1String("position")) {
        if (elementvalues::readPercent(value, position))
            setStatus_position(position);
    } else if (function == QLatin1String("lam_position")) {
        if (elementvalues::readPercent(value, position))
            setStatus_position_lamellae(position);
    } else {
        // The movement functions have no branch here, so values for them go to the base class like
        // those of unknown functions.
        ps_object_element_t::applyFunctionValue(function, value);
    }
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_raffstore>("psoe_raffstore");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
