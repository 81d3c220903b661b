/*
 * Fills and registers the datapoint object and sends values to its datapoint. requestSetValue
 * wraps the text under the key "value" in a JSON object and hands it to base::request on the
 * realtime channel. It sets no member itself, and its result is the one base::request returns.
 */
#include "ps_object_item.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_item_t::ps_object_item_t(QObject* parent) : base::topicbase_t(parent) { }

// Many neighbouring parameters are plain strings, so a swapped pair still compiles. Note that
// status comes before command and feedback here.
ps_object_item_t::ps_object_item_t(const QString& id_driver, const QString& name, const QString& description,
    bool enabled, const QString& status, const QString& command, const QString& feedback, const QString& type,
    const QString& typeformat, const QString& interpreter, bool tracking, const QVariantMap& id_element,
    int flags, QObject* parent)
    : base::topicbase_t(parent)
    , m_command(command)
    , m_description(description)
    , m_enabled(enabled)
    , m_feedback(feedback)
    , m_flags(flags)
    , m_id_driver(id_driver)
    , m_interpreter(interpreter)
    , m_name(name)
    , m_status(status)
    , m_tracking(tracking)
    , m_type(type)
    , m_typeformat(typeformat)
    , m_id_element(id_element)
{ }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_item_t>("ps_object_item_t");
    base::registerMapType<ps_items_map>("ps_items_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_object_item_t::requestSetValue(const QString& value)
{
    return base::request(
        this, QString(), QJsonObject { { QStringLiteral("value"), value } }, base::realtimeChannel());
}

} // namespace objects
} // namespace persistent
} // namespace database
