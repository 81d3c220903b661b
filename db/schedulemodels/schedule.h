#pragma once

#include "schedulemodels_global.h"
#include "validityrange.h"

#include <storemodels/editinginterfaces.h>

#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/ps_object_scheduler.h>

#include <QObject>
#include <QPointer>

class TaskList;
namespace stores {
class StoreHost;
}

// The edit buffer of one time schedule of an element: name, enabled flag,
// validity and tasks. save sends a new schedule object to the core through
// the database manager; discardChanges returns to the object last stored or
// saved.
class SCHEDULEMODELS_EXPORT Schedule : public QObject, public stores::TaskSchedule
{
    Q_OBJECT

    Q_PROPERTY(QString scheduleID READ getScheduleID WRITE setScheduleID NOTIFY scheduleIDChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(ValidityRange validity READ getValidity WRITE setValidity NOTIFY validityChanged)

public:
    Schedule(stores::StoreHost* dbman, database::persistent::objects::ps_object_element_t* element,
        const QString& scheduleID, database::persistent::objects::ps_object_scheduler_t* scheduler,
        QObject* parent);
    // For QML: the whole year, nothing else.
    Q_INVOKABLE explicit Schedule(QObject* parent = nullptr);

    QString getScheduleID() const { return m_scheduleID; }
    void setScheduleID(const QString& scheduleID);
    QString getName() const { return m_name; }
    void setName(const QString& name);
    bool getEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    ValidityRange getValidity() const { return m_validity; }
    void setValidity(const ValidityRange& validity);

    // The task list, kept from QML; null for a schedule made by QML.
    Q_INVOKABLE TaskList* getTasks() const;
    // Saves every task with this schedule's validity and sends the schedule
    // to the core under its id; a new schedule first becomes a row of its
    // list. False, and nothing sent, without a database manager or when the
    // manager could not send it; a new schedule then leaves the rows again.
    Q_INVOKABLE bool save();
    Q_INVOKABLE void discardChanges();

    stores::StoreHost* getDbMan() const override { return m_dbman; }
    database::persistent::objects::ps_object_element_t* getElement() const { return m_element; }
    database::persistent::objects::ps_object_scheduler_t* getScheduler() const { return m_scheduler; }

signals:
    void scheduleIDChanged(const QString& scheduleID);
    void nameChanged(const QString& name);
    void enabledChanged(bool enabled);
    void validityChanged(const ValidityRange& validity);

private:
    stores::StoreHost* m_dbman = nullptr;
    QPointer<database::persistent::objects::ps_object_element_t> m_element;
    QString m_scheduleID;
    QPointer<database::persistent::objects::ps_object_scheduler_t> m_scheduler;
    ValidityRange m_validity;
    TaskList* m_tasks = nullptr;
    QString m_name;
    bool m_enabled = true;
};
