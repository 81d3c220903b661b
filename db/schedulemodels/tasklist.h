#pragma once

#include "schedulemodels_global.h"
#include "validityrange.h"

#include <database/persistent/objects/ps_object_scheduler.h>

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>

class Schedule;
class Task;

// The tasks of one schedule: first its cron tasks, then its astro tasks, each
// in key text order ("10" before "2"); new tasks are appended and a converted
// task keeps its row. Every task is a child of the list, so a view holding a
// task that a reload dropped never meets a deleted object.
class SCHEDULEMODELS_EXPORT TaskList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_TASK_ID = Qt::UserRole + 1, // 257: the task's key in its schedule
        ROLE_DISPLAY_NAME, // its display name
        ROLE_IS_ASTRO, // true for a sunrise or sunset task
    };
    Q_ENUM(Roles)

    TaskList(Schedule* schedule, QObject* parent);
    // For QML: no schedule, no rows.
    explicit TaskList(QObject* parent = nullptr);
    ~TaskList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The task in row index, kept from QML; null for an index that is no row.
    Q_INVOKABLE Task* getTaskAtIndex(int index) const;
    // Appends a task at midnight, or at sunrise, every day of the year.
    Q_INVOKABLE Task* createCronTask();
    Q_INVOKABLE Task* createAstroTask();
    // The task as a sunrise, sunset or cron task, in its row, with its id,
    // its from and to texts and its actions; a task already of that kind is
    // returned itself (an astro task taking the new sun event). Null for a
    // task that is not a row of this list.
    Q_INVOKABLE Task* changeToAstroSunriseTask(Task* task);
    Q_INVOKABLE Task* changeToAstroSunsetTask(Task* task);
    Q_INVOKABLE Task* changeToCronTask(Task* task);
    Q_INVOKABLE void removeTaskAtIndex(int index);
    Q_INVOKABLE void refresh();

    // The schedule's range, read from the first task's from and to texts;
    // a text not of the form "dd/mm" keeps the whole year's bound.
    ValidityRange validity() const;
    QList<Task*> tasks() const { return m_rows; }
    void reload(const ps_crons_map& crons, const ps_astro_map& astro);

private:
    QString nextTaskId() const;
    Task* appendTask(Task* task);
    Task* toAstro(Task* task, int dayArc);
    // Puts replacement into row in place of its task and announces the row.
    Task* replaceRow(int row, Task* replacement);

    QPointer<Schedule> m_schedule;
    QList<Task*> m_rows;
    QMetaObject::Connection m_cronConnection;
    QMetaObject::Connection m_astroConnection;
};
