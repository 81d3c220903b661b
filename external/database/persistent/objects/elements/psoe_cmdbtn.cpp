/*
 * Passes button values to the base's sendFunction. Live values are left to the base, so the
 * "value" item moves no status here.
 */
#include "psoe_cmdbtn.h"

#include "../../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

psoe_cmdbtn::psoe_cmdbtn(QObject* parent) : ps_object_element_t(parent) { }

void psoe_cmdbtn::cmd_value(const QString& value)
{
    // An empty text means that this press or release sends nothing.
    if (!value.isEmpty())
        sendFunction(QStringLiteral("value"), value);
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_cmdbtn>("psoe_cmdbtn");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
