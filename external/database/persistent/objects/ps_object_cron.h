#pragma once

#include "ps_object_schedule_task.h"

namespace database {
namespace persistent {
namespace objects {

// A schedule task at a fixed time of day, on the dates its pattern selects.
class DATABASE_EXPORT ps_object_cron_t : public ps_object_schedule_task_t
{
    Q_OBJECT

public:
    // A new task runs at midnight every day of the year.
    Q_INVOKABLE explicit ps_object_cron_t(QObject* parent = nullptr);
    ps_object_cron_t(const QString& minute, const QString& hour, const QString& day, const QString& month,
        const QString& weekday, const QString& year, const QString& from, const QString& to,
        const ps_objects_map* actions, QObject* parent = nullptr);
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_crons_map = QMap<QString, database::persistent::objects::ps_object_cron_t*>;
