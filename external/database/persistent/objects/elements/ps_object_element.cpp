/*
 * Links an element's functions to items in both directions. A live value is matched against the
 * function map and handed to the virtual applyFunctionValue, while a command looks up its item key
 * and leaves as a signal.
 */
#include "ps_object_element.h"

#include "../../../base/registration.h"
#include "../../../utility/values.h"

#include <logs/classlogs.h>

namespace database {
namespace persistent {
namespace objects {

ps_object_element_t::ps_object_element_t(QObject* parent) : base::topicbase_t(parent) { }

int ps_object_element_t::getTypeEnum() const
{
    return ELEMENT_TYPE_UNKNOWN;
}

bool ps_object_element_t::getFlag(int flag) const
{
    // Comparing with flag demands all its bits: flags 0x5 asked for 0x3 leave 0x1, so the answer
    // is false.
    return (m_flags & flag) == flag;
}

QString ps_object_element_t::itemKeyOf(const QString& function) const
{
    return m_function_map.value(function).toString();
}

void ps_object_element_t::datapointEvent(const QString& itemKey, const QString& value)
{
    // A function mapped to empty text has no item, and an empty key would match it.
    if (itemKey.isEmpty())
        return;
    // The walk goes on after a match because one item may carry several functions. Handlers must
    // not change the map meanwhile.
    for (auto it = m_function_map.cbegin(); it != m_function_map.cend(); ++it) {
        if (it.value().toString() == itemKey)
            applyFunctionValue(it.key(), value);
    }
}

bool ps_object_element_t::sendFunction(const QString& function, const QString& value)
{
    const QString itemKey = itemKeyOf(function);
    if (itemKey.isEmpty()) {
        TLOGF(::utility::logs::LOG_WARNING, QStringLiteral("sendFunction"),
            QStringLiteral("Element %1 has no item for function \"%2\"; command dropped")
                .arg(m_id, function));
        return false;
    }
    emit datapointCmd(itemKey, value);
    return true;
}

void ps_object_element_t::applyFunctionValue(const QString& function, const QString& value)
{
    if (function == QLatin1String("lock_ui"))
        setStatus_lockUi(utility::textBool(value));
}

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_element_t>("ps_object_element_t");
    base::registerMapType<ps_elements_map>("ps_elements_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
