#pragma once

#include "schedulemodels_global.h"

#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/ps_object_scheduler.h>

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>

class Schedule;
class SchedulerStore;
namespace stores {
class StoreHost;
}

// The time schedules of one element, in key text order ("10" before "2"),
// rebuilt whenever the scheduler store is refilled. New schedules become rows
// when first saved. Every schedule is a child of the list.
class SCHEDULEMODELS_EXPORT ScheduleList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_SCHEDULE_ID = Qt::UserRole + 1, // 257: the schedule's key in the scheduler store
        ROLE_NAME, // its name
        ROLE_ENABLED, // whether it runs
    };
    Q_ENUM(Roles)

    ScheduleList(stores::StoreHost* dbman, database::persistent::objects::ps_object_element_t* element,
        QObject* parent);
    // For QML: no manager, element or rows.
    explicit ScheduleList(QObject* parent = nullptr);
    ~ScheduleList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The schedule in row index, kept from QML; null for an index that is no row.
    Q_INVOKABLE Schedule* getScheduleAtIndex(int index) const;
    // A new, enabled, empty schedule for element under the next free id; it
    // becomes a row when it is saved.
    Q_INVOKABLE Schedule* createSchedule(database::persistent::objects::ps_object_element_t* element);
    // Removes the row; with writeToDb the core deletes the schedule too.
    Q_INVOKABLE void removeScheduleAtIndex(int index, bool writeToDb);
    Q_INVOKABLE void removeScheduleAtIndex(int index);
    // Announces every row's name anew.
    Q_INVOKABLE void refresh();
    // The schedules of the project, of every element.
    Q_INVOKABLE int totalCount() const;
    Q_INVOKABLE void saveChanges();

    // For Schedule::save: appends schedule as the last row unless it is one;
    // true when it was appended.
    bool addScheduleRow(Schedule* schedule);
    // For Schedule::save: takes back a row whose schedule could not be sent;
    // the schedule stays the list's.
    void takeScheduleRow(Schedule* schedule);
    // For Schedule::save: the core has been sent a schedule under id and has
    // not answered yet; new ids skip it.
    void noteSent(const QString& id);

private:
    void load();
    SchedulerStore* store() const;
    QString nextScheduleId() const;

    stores::StoreHost* m_dbman = nullptr;
    QPointer<database::persistent::objects::ps_object_element_t> m_element;
    ps_schedulers_map m_storeMap;
    QList<Schedule*> m_rows;
    QMetaObject::Connection m_storeConnection;
};
