#include "cmd_data.h"

#include <logs/classlogs.h>

namespace database {
namespace command {

cmd_data_t::cmd_data_t(definition::service_t service, QObject* parent) : QObject(parent), m_service(service)
{ }

bool cmd_data_t::requestPersistentLoadDatabase(database::persistent::ps_data_t* data)
{
    if (!data) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("requestPersistentLoadDatabase"),
            QStringLiteral("No database to load"));
        return false;
    }
    return base::request(this, QStringLiteral("persistent/load"), base::takeObjectPayload(data));
}

bool cmd_data_t::requestResetDatabase(const definition::cmd_type_database_reset_t& type)
{
    if (!type.isValid()) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("requestResetDatabase"),
            QStringLiteral("Reset of no known kind refused"));
        return false;
    }
    return base::request(
        this, QStringLiteral("reset"), QJsonObject { { QStringLiteral("type"), type.ToString() } });
}

bool cmd_data_t::sendRequest(const QString& topic, const QJsonValue& payload)
{
    const QJsonObject packet { { QStringLiteral("topic"), topic }, { QStringLiteral("payload"), payload } };
    emit onCommandRequest(packet);
    if (m_localAnswer)
        m_localAnswer(packet);
    return true;
}

} // namespace command
} // namespace database
