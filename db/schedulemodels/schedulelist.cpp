/*
 * Presents the schedules of one element as rows and takes them through creation, saving and
 * removal. load filters the scheduler store by element id and runs again whenever the store
 * signals a change, making new Schedule objects. A schedule from createSchedule stays outside the
 * rows until its save calls addScheduleRow. After a successful send, noteSent reserves its id in a
 * table shared by all lists, which nextScheduleId reads.
 */
#include "schedulelist.h"

#include "schedule.h"

#include <schedulerstore/schedulerstore.h>
#include <storecore/storehost.h>
#include <storecore/storepattern.h>

#include <QHash>
#include <QSet>

using namespace database::persistent::objects;

namespace {

// Ids sent to the core and not yet seen in its answer, per scheduler store.
// Kept beside the store rather than in a list: the editor makes a new list
// each time it opens, and the answer may come after that.
QHash<const QObject*, QSet<QString>>& pendingIds()
{
    static QHash<const QObject*, QSet<QString>> pending;
    return pending;
}

// The ids still waiting for the core's answer; those the store now holds are
// answered and forgotten.
QSet<QString> unansweredIds(const SchedulerStore* store)
{
    auto found = pendingIds().find(store);
    if (found == pendingIds().end())
        return {};
    const ps_schedulers_map stored = store->getObjects_list();
    for (auto it = found->begin(); it != found->end();) {
        // Once the store has an id, its own keys keep that id from being given out again.
        if (stored.contains(*it))
            it = found->erase(it);
        else
            ++it;
    }
    return *found;
}

} // namespace

ScheduleList::ScheduleList(stores::StoreHost* dbman, ps_object_element_t* element, QObject* parent)
    : QAbstractListModel(parent), m_dbman(dbman), m_element(element)
{
    load();
    if (SchedulerStore* schedulers = store())
        m_storeConnection
            = connect(schedulers, &SchedulerStore::objects_listChanged, this, &ScheduleList::load);
}

ScheduleList::ScheduleList(QObject* parent) : QAbstractListModel(parent) { }

ScheduleList::~ScheduleList()
{
    // Cut before the members go, so a late store signal cannot run load on a half-destroyed list.
    disconnect(m_storeConnection);
}

SchedulerStore* ScheduleList::store() const
{
    return m_dbman ? m_dbman->schedulerStore() : nullptr;
}

void ScheduleList::load()
{
    SchedulerStore* schedulers = store();
    m_storeMap = schedulers ? schedulers->getObjects_list() : ps_schedulers_map();
    const QString elementId = m_element ? m_element->getId() : QString();
    beginResetModel();
    // Dropped schedules stay children of the list: a view may still hold them.
    m_rows.clear();
    for (auto it = m_storeMap.cbegin(); it != m_storeMap.cend(); ++it) {
        // If the element has been deleted, elementId is empty; testing m_element keeps schedules
        // with an empty element id from matching it.
        if (m_element && it.value() && it.value()->getElementId() == elementId)
            m_rows.append(new Schedule(m_dbman, m_element, it.key(), it.value(), this));
    }
    endResetModel();
}

int ScheduleList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ScheduleList::data(const QModelIndex& index, int role) const
{
    // checkIndex turns away invalid indexes, those of another model and those with a parent, so
    // at() below gets an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Schedule* schedule = m_rows.at(index.row());
    switch (role) {
    case ROLE_SCHEDULE_ID:
        return schedule->getScheduleID();
    case ROLE_NAME:
        return schedule->getName();
    case ROLE_ENABLED:
        return schedule->getEnabled();
    default:
        return {};
    }
}

QHash<int, QByteArray> ScheduleList::roleNames() const
{
    return {
        { ROLE_SCHEDULE_ID, "scheduleID" },
        { ROLE_NAME, "name" },
        { ROLE_ENABLED, "enabled" },
    };
}

Schedule* ScheduleList::getScheduleAtIndex(int index) const
{
    return stores::keptFromQml(index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr);
}

QString ScheduleList::nextScheduleId() const
{
    const SchedulerStore* schedulers = store();
    if (!schedulers)
        return stores::largestKeyPlusOne({});
    QStringList ids = schedulers->getObjects_list().keys();
    // Without the pending ids, a schedule created before the core has answered could get the id of
    // one just sent: with 1 and 2 stored and 3 pending, the list must hold all three.
    ids += unansweredIds(schedulers).values();
    return stores::largestKeyPlusOne(ids);
}

Schedule* ScheduleList::createSchedule(ps_object_element_t* element)
{
    const ps_crons_map crons;
    const ps_astro_map astro;
    const QString elementId = element ? element->getId() : QString();
    // The new schedule object goes with its schedule; the store gets its own
    // copy from the core's answer.
    auto* object = new ps_object_scheduler_t(QString(), true, &crons, &astro, 0, elementId);
    auto* schedule = new Schedule(m_dbman, element, nextScheduleId(), object, this);
    // The object had to exist before the schedule's constructor ran, so it gets its parent only
    // now. That parent is how Schedule::save knows it may release the object when a newer one
    // takes its place.
    object->setParent(schedule);
    return stores::keptFromQml(schedule);
}

void ScheduleList::removeScheduleAtIndex(int index, bool writeToDb)
{
    if (index < 0 || index >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    Schedule* schedule = m_rows.takeAt(index);
    // The id is read before the schedule is released. Without writeToDb only the row goes, and a
    // later load brings the schedule back if the store still has it.
    if (writeToDb && m_dbman)
        m_dbman->deleteScheduler(schedule->getScheduleID());
    stores::releaseLater(schedule);
    endRemoveRows();
}

void ScheduleList::removeScheduleAtIndex(int index)
{
    removeScheduleAtIndex(index, false);
}

void ScheduleList::refresh()
{
    // On an empty list the last index would be index(-1), which is invalid.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1), { ROLE_NAME });
}

int ScheduleList::totalCount() const
{
    const SchedulerStore* schedulers = store();
    return schedulers ? schedulers->getObjects_list().size() : 0;
}

void ScheduleList::saveChanges()
{
    // If the store refills during a save, load rebuilds m_rows. The copy keeps the loop on the
    // rows it started with, which stay children of the list.
    const QList<Schedule*> rows = m_rows;
    for (Schedule* schedule : rows)
        schedule->save();
}

bool ScheduleList::addScheduleRow(Schedule* schedule)
{
    if (!schedule || m_rows.contains(schedule))
        return false;
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(schedule);
    endInsertRows();
    return true;
}

void ScheduleList::takeScheduleRow(Schedule* schedule)
{
    // A refill since addScheduleRow may already have dropped the row, so its position is looked up
    // anew.
    const int row = m_rows.indexOf(schedule);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void ScheduleList::noteSent(const QString& id)
{
    SchedulerStore* schedulers = store();
    // A schedule already in the store is being saved again; its id is taken there and needs no
    // reservation.
    if (!schedulers || schedulers->getObjects_list().contains(id))
        return;
    // One cleanup per store is enough: unansweredIds may empty the set but leaves its key, so
    // contains stays true. The connection has no list as its context and outlives this one.
    // Without the cleanup, a new store at the same address would inherit old ids.
    if (!pendingIds().contains(schedulers))
        connect(schedulers, &QObject::destroyed, [schedulers] { pendingIds().remove(schedulers); });
    pendingIds()[schedulers].insert(id);
}
