/*
 * Buffers the edits to one schedule and turns them into a new scheduler object on save. The
 * constructor fills the buffer from the given scheduler object and the task list, and the setters
 * signal only real changes. save writes the tasks into their data objects, sends the result
 * through the database manager and makes it the state discardChanges returns to. Scheduler and
 * element are held by QPointer, so an object deleted elsewhere reads as null here.
 */
#include "schedule.h"

#include "astrotask.h"
#include "crontask.h"
#include "schedulelist.h"
#include "tasklist.h"

#include <storecore/storehost.h>
#include <storecore/storepattern.h>

#include <QDebug>

using namespace database::persistent::objects;

Schedule::Schedule(stores::StoreHost* dbman, ps_object_element_t* element, const QString& scheduleID,
    ps_object_scheduler_t* scheduler, QObject* parent)
    : QObject(parent), m_dbman(dbman), m_element(element), m_scheduleID(scheduleID), m_scheduler(scheduler)
{
    // The list gets this schedule while name and validity still have their defaults; element, id
    // and scheduler are already set. The validity is then read back from the list.
    m_tasks = new TaskList(this, this);
    if (scheduler) {
        m_name = scheduler->getName();
        m_enabled = scheduler->getEnabled();
    }
    m_validity = m_tasks->validity();
}

Schedule::Schedule(QObject* parent) : QObject(parent) { }

void Schedule::setScheduleID(const QString& scheduleID)
{
    if (m_scheduleID == scheduleID)
        return;
    m_scheduleID = scheduleID;
    emit scheduleIDChanged(m_scheduleID);
}

void Schedule::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

void Schedule::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void Schedule::setValidity(const ValidityRange& validity)
{
    if (m_validity == validity)
        return;
    m_validity = validity;
    emit validityChanged(m_validity);
}

TaskList* Schedule::getTasks() const
{
    return stores::keptFromQml(m_tasks);
}

bool Schedule::save()
{
    if (!m_dbman || !m_tasks) {
        qWarning() << "Schedule::save: schedule" << m_scheduleID << "has no database manager, not sent";
        return false;
    }
    auto* list = qobject_cast<ScheduleList*>(parent());
    // True only when this save added the row, so a failed save of an existing row leaves it in
    // place.
    const bool newRow = list && list->addScheduleRow(this);

    ps_crons_map crons;
    ps_astro_map astro;
    const QList<Task*> tasks = m_tasks->tasks();
    for (Task* task : tasks) {
        if (auto* cron = qobject_cast<CronTask*>(task)) {
            cron->save(m_validity);
            crons.insert(cron->getTaskID(), cron->getCron());
        }
    }
    for (Task* task : tasks) {
        if (auto* sun = qobject_cast<AstroTask*>(task)) {
            sun->save(m_validity);
            astro.insert(sun->getTaskID(), sun->getAstro());
        }
    }
    // The permission is not part of the edit buffer and is carried over from the former object, or
    // is 0 when there is none.
    const int permission = m_scheduler ? m_scheduler->getPermission() : 0;
    const QString elementId = m_element ? m_element->getId() : QString();
    // The schedule keeps what it sent: the tasks' objects it points at are
    // the task list's or the store's, never its own.
    auto* sent = new ps_object_scheduler_t(m_name, m_enabled, &crons, &astro, permission, elementId, this);
    if (m_dbman->addScheduler(sent, m_scheduleID).isEmpty()) {
        qWarning() << "Schedule::save: schedule" << m_scheduleID << "could not be sent";
        delete sent;
        // A schedule the core never got is no row of its element.
        if (newRow)
            list->takeScheduleRow(this);
        return false;
    }
    if (list)
        list->noteSent(m_scheduleID);
    // Only an object this schedule owns, from createSchedule or an earlier save, is released; one
    // with another parent is left to its owner.
    if (m_scheduler && m_scheduler->parent() == this)
        stores::releaseLater(m_scheduler);
    m_scheduler = sent;
    return true;
}

void Schedule::discardChanges()
{
    // The tasks are reloaded first because the validity below is derived from them.
    if (m_tasks && m_scheduler)
        m_tasks->reload(m_scheduler->getCrons(), m_scheduler->getAstro());
    if (m_scheduler) {
        setName(m_scheduler->getName());
        setEnabled(m_scheduler->getEnabled());
    }
    if (m_tasks)
        m_validity = m_tasks->validity();
    // m_validity was assigned directly, so the signal goes out even if the range is the same.
    emit validityChanged(m_validity);
}
