/*
 * Turns each shutter command into one send: the function name picks full travel or a step, and the
 * flag given to upDownText picks the direction, false for up and true for down. The commands keep
 * no state of their own.
 */
#include "psoe_shutter.h"

#include "../../../base/registration.h"
#include "element_values.h"

namespace database {
namespace persistent {
namespace objects {

psoe_shutter::psoe_shutter(QObject* parent) : ps_object_element_t(parent) { }

void psoe_shutter::cmd_up()
{
    sendFunction(QStringLiteral("updown"), elementvalues::upDownText(false));
}

void psoe_shutter::cmd_down()
{
    sendFunction(QStringLiteral("updown"), elementvalues::upDownText(true));
}

void psoe_shutter::cmd_step_up()
{
    sendFunction(QStringLiteral("updown_step"), elementvalues::upDownText(false));
}

void psoe_shutter::cmd_step_down()
{
    sendFunction(QStringLiteral("updown_step"), elementvalues::upDownText(true));
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_shutter>("psoe_shutter");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
