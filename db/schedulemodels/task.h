#pragma once

#include "schedule.h"
#include "schedulemodels_global.h"
#include "validityrange.h"

#include <storemodels/editinginterfaces.h>

#include <database/persistent/objects/ps_object_schedule_task.h>

#include <QObject>
#include <QPointer>
#include <QString>

// One task of a time schedule as the views and the action list see it: when
// it runs (a pattern of minute, hour, day, month, weekday and year) and the
// actions it then sends to the schedule's element. A task buffers its data-model
// object's fields until save, so that leaving an editor without saving leaves
// the project as it was.
class SCHEDULEMODELS_EXPORT Task : public QObject, public stores::ScheduleTask
{
    Q_OBJECT

    Q_PROPERTY(QString taskID READ getTaskID WRITE setTaskID NOTIFY taskIDChanged)
    Q_PROPERTY(QString displayName READ getDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(QString quickInfo READ getQuickInfo NOTIFY quickInfoChanged)
    Q_PROPERTY(ps_objects_map objects READ getObjects)
    // Pattern fields three to six, shared by both kinds of task.
    Q_PROPERTY(QString day READ getDay WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(QString month READ getMonth WRITE setMonth NOTIFY monthChanged)
    Q_PROPERTY(QString weekday READ getWeekday WRITE setWeekday NOTIFY weekdayChanged)
    Q_PROPERTY(QString year READ getYear WRITE setYear NOTIFY yearChanged)

public:
    explicit Task(QObject* parent = nullptr);
    Task(Schedule* schedule, const QString& taskID, QObject* parent);

    QString getTaskID() const { return m_taskID; }
    void setTaskID(const QString& taskID);

    // The first and last active day as the data-model object had them, "dd/mm".
    QString getFrom() const { return m_from; }
    QString getTo() const { return m_to; }

    // The action texts, " - " and the task's time.
    Q_INVOKABLE virtual QString getDisplayName() const;
    Q_INVOKABLE virtual QString getQuickInfo() const = 0;
    // The element of the owning schedule and the schedule, kept from QML.
    Q_INVOKABLE database::persistent::objects::ps_object_element_t* getElement() const override;
    Q_INVOKABLE Schedule* getSchedule() const override;
    // Writes the buffer, validityRange and the actions into the data-model object.
    Q_INVOKABLE virtual void save(ValidityRange& validityRange) = 0;

    ps_objects_map getObjects() const override { return m_objects; }
    void setObjects(const ps_objects_map& objects) override;

    // How often the task runs, as the task list shows it after the display
    // name: "daily", "every MO, FR", "every 2. MO of every month",
    // "every 15. day of every month", "every 24. of December",
    // "once 3. March 2021". A day "*" is left out rather than shown as "*.".
    Q_INVOKABLE QString recurrenceText() const;

    QString getDay() const { return m_day; }
    QString getMonth() const { return m_month; }
    QString getWeekday() const { return m_weekday; }
    QString getYear() const { return m_year; }
    void setDay(const QString& day);
    void setMonth(const QString& month);
    void setWeekday(const QString& weekday);
    void setYear(const QString& year);

    // The data-model object the task edits.
    virtual database::persistent::objects::ps_object_schedule_task_t* dataObject() const = 0;

signals:
    void taskIDChanged(const QString& taskID);
    void displayNameChanged();
    void quickInfoChanged();
    void dayChanged(const QString& day);
    void monthChanged(const QString& month);
    void weekdayChanged(const QString& weekday);
    void yearChanged(const QString& year);

protected:
    // Reads the from and to texts, the date fields and the actions of object.
    void loadFrom(const database::persistent::objects::ps_object_schedule_task_t* object);
    void setFromTo(const QString& from, const QString& to);
    // The action texts joined by ", ", as the element store words them.
    QString actionTexts() const;
    // Writes the shared part of save: "validity", then "objects_list". The
    // data-model object's former actions that the buffer no longer holds are
    // released then, not before, so a discarded edit still finds them.
    void saveValidityAndActions(const ValidityRange& validityRange);
    // Pattern fields three to six, each trimmed and joined by blanks.
    QString datePattern() const;
    // Sets field to value and emits signal and displayNameChanged; false,
    // emitting nothing, when it already was value.
    bool setPatternField(QString& field, const QString& value, void (Task::*signal)(const QString&));

private:
    QPointer<Schedule> m_schedule;
    QString m_taskID;
    QString m_from;
    QString m_to;
    QString m_day;
    QString m_month;
    QString m_weekday;
    QString m_year;
    ps_objects_map m_objects;
};
