/*
 * Carries a two-state switch between status_onoff and the "onoff" function. The invert flag is
 * applied on sending and again on reading, so status_onoff holds the logical state, not the raw
 * value.
 */
#include "psoe_onoff.h"

#include "../../../base/registration.h"
#include "../../../utility/values.h"

namespace database {
namespace persistent {
namespace objects {

psoe_onoff::psoe_onoff(QObject* parent) : ps_object_element_t(parent) { }

void psoe_onoff::cmd_onoff(bool on)
{
    sendFunction(QStringLiteral("onoff"), utility::boolText(on != inverted()));
}

void psoe_onoff::applyFunctionValue(const QString& function, const QString& value)
{
    // With the invert flag set, a raw true gives true != true, so the status becomes off.
    if (function == QLatin1String("onoff"))
        setStatus_onoff(utility::textBool(value) != inverted());
    else
        ps_object_element_t::applyFunctionValue(function, value);
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_onoff>("psoe_onoff");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
