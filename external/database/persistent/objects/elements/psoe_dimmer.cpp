/*
 * Sends switching and dimming commands and follows the live values of the same two functions. A
 * command does not touch the status itself; that moves when a live value arrives through
 * applyFunctionValue.
 */
#include "psoe_dimmer.h"

#include "../../../base/registration.h"
#include "../../../utility/values.h"
#include "element_values.h"

namespace database {
namespace persistent {
namespace objects {

psoe_dimmer::psoe_dimmer(QObject* parent) : ps_object_element_t(parent) { }

void psoe_dimmer::cmd_onoff(bool on)
{
    sendFunction(QStringLiteral("onoff"), utility::boolText(on));
}

void psoe_dimmer::cmd_dimming(qreal value)
{
    // The level is clamped and rounded first, so 49.6 is sent as 50 and 120 as 100.
    sendFunction(QStringLiteral("dimming"), elementvalues::percentText(value));
}

void psoe_dimmer::applyFunctionValue(const QString& function, const QString& value)
{
    int level = 0;
    if (function == QLatin1String("onoff")) {
        setStatus_onoff(utility::textBool(value));
    } else if (function == QLatin1String("dimming")) {
        // Unreadable text keeps the last level instead of showing 0.
        if (elementvalues::readPercent(value, level))
            setStatus_dimming(level);
    } else {
        // Needed for "lock_ui", which the base handles.
        ps_object_element_t::applyFunctionValue(function, value);
    }
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_dimmer>("psoe_dimmer");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
