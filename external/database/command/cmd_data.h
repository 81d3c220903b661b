#pragma once

#include "../base/request.h"
#include "../definition/cmd_type_database_reset.h"
#include "../definition/service.h"
#include "../persistent/ps_data.h"

#include <QJsonObject>
#include <QObject>

#include <functional>

namespace database {
namespace command {

// The command channel of the core: operations on whole databases, which have
// no data of their own to hold.
//
//   requestPersistentLoadDatabase  "request/DB/command/persistent/load", payload: the whole project
//   requestResetDatabase           "request/DB/command/reset", payload: {"type": "all"}
class DATABASE_EXPORT cmd_data_t : public QObject, public base::request_sink_t
{
    Q_OBJECT

public:
    explicit cmd_data_t(definition::service_t service, QObject* parent = nullptr);

    definition::service_t getService() const { return m_service; }
    QString channel() const override { return QStringLiteral("DB/command"); }

    // Takes over data when it has no parent.
    bool requestPersistentLoadDatabase(database::persistent::ps_data_t* data);
    bool requestResetDatabase(const definition::cmd_type_database_reset_t& type);

    bool sendRequest(const QString& topic, const QJsonValue& payload) override;
    void setLocalAnswer(std::function<void(const QJsonObject&)> answer) { m_localAnswer = std::move(answer); }
    void reportRequestError(const QJsonObject& packet, const QString& message)
    {
        emit onCommandObjectError(packet, message);
    }

signals:
    void onCommandRequest(const QJsonObject& packet);
    void onCommandObjectNotExist(const QJsonObject& packet);
    void onCommandObjectError(const QJsonObject& packet, const QString& message);

private:
    definition::service_t m_service;
    std::function<void(const QJsonObject&)> m_localAnswer;
};

} // namespace command
} // namespace database
