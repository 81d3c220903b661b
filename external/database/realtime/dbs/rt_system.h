#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

namespace database {
namespace realtime {
namespace dbs {

// The core's system state: its clock and its connections.
class DATABASE_EXPORT rt_system_t : public base::topicbase_t
{
    Q_OBJECT

    // Kept as the text the core sent, so that it is written back unchanged;
    // getDatetime() reads it.
    Q_PROPERTY(QString datetime READ getDatetimeText WRITE setDatetimeText NOTIFY datetimeChanged)
    // Held as the core sends it; nothing here reads it.
    DB_PROPERTY(QJsonValue, connections, Connections)

public:
    Q_INVOKABLE explicit rt_system_t(QObject* parent = nullptr);

    // The core's date and time (ISO 8601); invalid when the text holds none.
    QDateTime getDatetime() const;
    QString getDatetimeText() const { return m_datetime; }
    void setDatetimeText(const QString& value);

signals:
    void datetimeChanged(const QString& value);

private:
    QString m_datetime;
};

} // namespace dbs
} // namespace realtime
} // namespace database
