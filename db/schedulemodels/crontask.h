#pragma once

#include "task.h"

#include <database/persistent/objects/ps_object_cron.h>

// A task at a fixed time of day on the dates its pattern selects.
class SCHEDULEMODELS_EXPORT CronTask : public Task
{
    Q_OBJECT

    Q_PROPERTY(QString minute READ getMinute WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(QString hour READ getHour WRITE setHour NOTIFY hourChanged)

public:
    // Only the task detail view reads these; they name its choices.
    enum CronRecurrence
    {
        CRON_DAILY = 0,
        CRON_WEEKLY = 1,
        CRON_MONTHLY = 2,
        CRON_YEARLY = 3,
        CRON_ONCE = 4,
    };
    Q_ENUM(CronRecurrence)

    // For QML: a task over a new cron object of its own, without schedule or id.
    Q_INVOKABLE explicit CronTask(QObject* parent = nullptr);
    // Edits cron, which stays its owner's.
    CronTask(Schedule* schedule, const QString& taskID, database::persistent::objects::ps_object_cron_t* cron,
        QObject* parent);

    QString getMinute() const { return m_minute; }
    QString getHour() const { return m_hour; }
    void setMinute(const QString& minute);
    void setHour(const QString& hour);

    // "hh:mm"; a field that is no number ("*") counts as 0.
    QString getQuickInfo() const override;
    QString getDisplayName() const override;
    void save(ValidityRange& validityRange) override;

    database::persistent::objects::ps_object_cron_t* getCron() const { return m_cron; }
    database::persistent::objects::ps_object_schedule_task_t* dataObject() const override { return m_cron; }

signals:
    void minuteChanged(const QString& minute);
    void hourChanged(const QString& hour);

private:
    database::persistent::objects::ps_object_cron_t* m_cron = nullptr;
    QString m_minute;
    QString m_hour;
};
