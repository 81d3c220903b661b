#pragma once

#include "task.h"

#include <database/persistent/objects/ps_object_astro.h>

// A task at sunrise or sunset, shifted by an offset in minutes, on the dates
// its pattern selects. Only the sun event and the offset are kept: the times
// themselves come from the core's astronomical data. Both stay in the task
// until save, like the date fields.
class SCHEDULEMODELS_EXPORT AstroTask : public Task
{
    Q_OBJECT

public:
    enum DayArc
    {
        DAY_ARC_SUNRISE = 0,
        DAY_ARC_SUNSET = 1,
    };
    Q_ENUM(DayArc)
    // The task detail view's choices.
    enum Recurrence
    {
        CRON_DAILY = 0,
        CRON_WEEKLY = 1,
        CRON_MONTHLY = 2,
        CRON_YEARLY = 3,
        CRON_ONCE = 4,
    };
    Q_ENUM(Recurrence)

private:
    Q_PROPERTY(DayArc type READ getType WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int offset READ getOffset WRITE setOffset NOTIFY offsetChanged)

public:
    // For QML: a task over a new astro object of its own, without schedule or id.
    Q_INVOKABLE explicit AstroTask(QObject* parent = nullptr);
    // Edits astro, which stays its owner's.
    AstroTask(Schedule* schedule, const QString& taskID,
        database::persistent::objects::ps_object_astro_t* astro, QObject* parent);

    DayArc getType() const { return m_type; }
    // Sunrise or sunset; any other value changes nothing.
    void setType(DayArc type);
    int getOffset() const { return m_offset; }
    void setOffset(int offset);

    // The translated sun event.
    QString getQuickInfo() const override;
    // The action texts, " - " and the event with its signed offset: "sunset -01:30".
    QString getDisplayName() const override;
    void save(ValidityRange& validityRange) override;

    database::persistent::objects::ps_object_astro_t* getAstro() const { return m_astro; }
    database::persistent::objects::ps_object_schedule_task_t* dataObject() const override { return m_astro; }

    // How a stored sun event reads: "sunset" is sunset, anything else
    // (including the old spelling "sunrice") sunrise.
    static DayArc dayArcOf(const QString& sunEvent);

signals:
    void typeChanged(AstroTask::DayArc type);
    void offsetChanged(int offset);

private:
    void load();

    database::persistent::objects::ps_object_astro_t* m_astro = nullptr;
    DayArc m_type = DAY_ARC_SUNRISE;
    int m_offset = 0;
};
