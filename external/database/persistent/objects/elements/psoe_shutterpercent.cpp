/*
 * Sends shutter commands and keeps the reported position. The commands go out through sendFunction
 * and do not set status_position themselves; applyFunctionValue sets it from a "position" value.
 * The status thus follows what is reported, not what was asked for.
 */
#include "psoe_shutterpercent.h"

#include "../../../base/registration.h"
#include "element_values.h"

namespace database {
namespace persistent {
namespace objects {

psoe_shutterpercent::psoe_shutterpercent(QObject* parent) : ps_object_element_t(parent) { }

void psoe_shutterpercent::cmd_up()
{
    sendFunction(QStringLiteral("updown"), elementvalues::upDownText(false));
}

void psoe_shutterpercent::cmd_down()
{
    sendFunction(QStringLiteral("updown"), elementvalues::upDownText(true));
}

void psoe_shutterpercent::cmd_step_up()
{
    sendFunction(QStringLiteral("updown_step"), elementvalues::upDownText(false));
}

void psoe_shutterpercent::cmd_step_down()
{
    sendFunction(QStringLiteral("updown_step"), elementvalues::upDownText(true));
}

void psoe_shutterpercent::cmd_position(qreal value)
{
    sendFunction(QStringLiteral("position"), elementvalues::percentText(value));
}

void psoe_shutterpercent::applyFunctionValue(const QString& function, const QString& value)
{
    int position = 0;
    if (function == QLatin1String("position")) {
        // Text that readPercent rejects leaves the last position standing. It does not go to the
        // base class either, which gets only the other functions.
        if (elementvalues::readPercent(value, position))
            setStatus_position(position);
    } else {
        ps_object_element_t::applyFunctionValue(function, value);
    }
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_shutterpercent>("psoe_shutterpercent");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
