/*
 * Stores the core's clock as text and parses it on each read, so the text itself is never
 * reformatted.
 */
#include "rt_system.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace dbs {

rt_system_t::rt_system_t(QObject* parent) : base::topicbase_t(parent) { }

QDateTime rt_system_t::getDatetime() const
{
    return QDateTime::fromString(m_datetime, Qt::ISODateWithMs);
}

void rt_system_t::setDatetimeText(const QString& value)
{
    // The comparison is on text: the same moment written differently still counts as a change and
    // is signalled.
    if (m_datetime == value)
        return;
    m_datetime = value;
    emit datetimeChanged(m_datetime);
}

namespace {
void registerTypes()
{
    base::registerObjectType<rt_system_t>("rt_system_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace realtime
} // namespace database
