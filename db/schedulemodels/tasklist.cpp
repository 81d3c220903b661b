/*
 * Holds the rows of one schedule's task list model and rebuilds them from the scheduler's cron and
 * astro maps. The schedule constructor fills the rows once, then each change signal of either map
 * runs reload, which replaces the rows with new task objects. Creating, converting and removing
 * work on the rows alone and leave the scheduler's maps as they are, so the next reload shows what
 * the maps hold, not what was edited here. Tasks and data-model objects made here are children of
 * the list.
 */
#include "tasklist.h"

#include "astrotask.h"
#include "crontask.h"
#include "schedule.h"

#include <storecore/storepattern.h>

#include <database/definition/type_sun.h>

#include <QRegularExpression>

using database::definition::type_sun_t;
using namespace database::persistent::objects;

namespace {

const QString kAny = QStringLiteral("*");
// Passed for both minute and hour, so a new cron task starts out at 0:00.
const QString kMidnight = QStringLiteral("0");

// Day and month of a "dd/mm" text into day and month; false, leaving both,
// for any other text.
bool readDayAndMonth(const QString& text, char& day, char& month)
{
    // Both numbers need two digits: "05/11" gives 5 and 11, while "5/11" gives false. Their range
    // is not checked, but at most 99 they fit a char.
    static const QRegularExpression dayAndMonth(QStringLiteral("^(\\d{2})/(\\d{2})$"));
    const QRegularExpressionMatch match = dayAndMonth.match(text);
    if (!match.hasMatch())
        return false;
    day = char(match.captured(1).toInt());
    month = char(match.captured(2).toInt());
    return true;
}

} // namespace

TaskList::TaskList(Schedule* schedule, QObject* parent) : QAbstractListModel(parent), m_schedule(schedule)
{
    ps_object_scheduler_t* scheduler = schedule ? schedule->getScheduler() : nullptr;
    if (!scheduler)
        return;
    reload(scheduler->getCrons(), scheduler->getAstro());
    // The signal carries only its own new map; the other is fetched from the scheduler, since
    // reload rebuilds the rows from both.
    m_cronConnection = connect(scheduler, &ps_object_scheduler_t::cron_listChanged, this,
        [this, scheduler](const ps_crons_map& crons) { reload(crons, scheduler->getAstro()); });
    m_astroConnection = connect(scheduler, &ps_object_scheduler_t::astro_listChanged, this,
        [this, scheduler](const ps_astro_map& astro) { reload(scheduler->getCrons(), astro); });
}

TaskList::TaskList(QObject* parent) : QAbstractListModel(parent) { }

TaskList::~TaskList()
{
    // Cut before the members go: QObject's destructor would drop the connections only after m_rows
    // is destroyed. For a list without a scheduler both connections are empty and this does
    // nothing.
    disconnect(m_cronConnection);
    disconnect(m_astroConnection);
}

int TaskList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant TaskList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Task* task = m_rows.at(index.row());
    switch (role) {
    case ROLE_TASK_ID:
        return task->getTaskID();
    case ROLE_DISPLAY_NAME:
        return task->getDisplayName();
    case ROLE_IS_ASTRO:
        // The kind is not stored with the row but follows from the task's class, so a converted
        // row answers correctly without further bookkeeping.
        return qobject_cast<const AstroTask*>(task) != nullptr;
    default:
        return {};
    }
}

QHash<int, QByteArray> TaskList::roleNames() const
{
    return {
        { ROLE_TASK_ID, "taskID" },
        { ROLE_DISPLAY_NAME, "displayName" },
        { ROLE_IS_ASTRO, "isAstro" },
    };
}

Task* TaskList::getTaskAtIndex(int index) const
{
    return stores::keptFromQml(index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr);
}

// Counts over cron and astro rows together, so a new task shares its id with no row of either
// kind: "1", "2" and "10" give "11".
QString TaskList::nextTaskId() const
{
    QStringList ids;
    for (const Task* task : m_rows)
        ids << task->getTaskID();
    return stores::largestKeyPlusOne(ids);
}

Task* TaskList::appendTask(Task* task)
{
    // The new row's number is the size before the append: with three rows, both bounds are 3. The
    // append has to happen between the begin and end calls, or views lose step with the rows.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(task);
    endInsertRows();
    return stores::keptFromQml(task);
}

Task* TaskList::createCronTask()
{
    const ValidityRange wholeYear;
    const ps_objects_map none;
    // The data-model object goes with the list: the schedule objects that
    // save builds only point at it.
    auto* cron = new ps_object_cron_t(kMidnight, kMidnight, kAny, kAny, kAny, kAny, wholeYear.fromText(),
        wholeYear.untilText(), &none, this);
    return appendTask(new CronTask(m_schedule, nextTaskId(), cron, this));
}

Task* TaskList::createAstroTask()
{
    const ValidityRange wholeYear;
    const ps_objects_map none;
    auto* astro = new ps_object_astro_t(type_sun_t::sunrise, 0, kAny, kAny, kAny, kAny, wholeYear.fromText(),
        wholeYear.untilText(), &none, this);
    return appendTask(new AstroTask(m_schedule, nextTaskId(), astro, this));
}

// Needs a row that exists. The number of rows stays the same, so dataChanged is enough and views
// keep their selection. The old task is deleted only once the event loop runs.
Task* TaskList::replaceRow(int row, Task* replacement)
{
    Task* old = m_rows.at(row);
    m_rows[row] = replacement;
    stores::releaseLater(old);
    // The row's kind and text changed under the same id.
    emit dataChanged(index(row), index(row));
    return stores::keptFromQml(replacement);
}

// An astro task is changed in place and stays the same object; another kind gets a new object in
// its row, with offset 0 and "*" in the date fields. A dayArc other than sunset builds a sunrise
// task.
Task* TaskList::toAstro(Task* task, int dayArc)
{
    const int row = m_rows.indexOf(task);
    if (row < 0)
        return nullptr;
    if (auto* astro = qobject_cast<AstroTask*>(task)) {
        astro->setType(AstroTask::DayArc(dayArc));
        emit dataChanged(index(row), index(row), { ROLE_DISPLAY_NAME });
        return stores::keptFromQml(astro);
    }
    const ps_objects_map actions = task->getObjects();
    const type_sun_t& sun = dayArc == AstroTask::DAY_ARC_SUNSET ? type_sun_t::sunset : type_sun_t::sunrise;
    auto* object = new ps_object_astro_t(
        sun, 0, kAny, kAny, kAny, kAny, task->getFrom(), task->getTo(), &actions, this);
    return replaceRow(row, new AstroTask(m_schedule, task->getTaskID(), object, this));
}

Task* TaskList::changeToAstroSunriseTask(Task* task)
{
    return toAstro(task, AstroTask::DAY_ARC_SUNRISE);
}

Task* TaskList::changeToAstroSunsetTask(Task* task)
{
    return toAstro(task, AstroTask::DAY_ARC_SUNSET);
}

Task* TaskList::changeToCronTask(Task* task)
{
    const int row = m_rows.indexOf(task);
    if (row < 0)
        return nullptr;
    if (qobject_cast<CronTask*>(task))
        return stores::keptFromQml(task);
    // Only the id, the from and to texts and the actions are carried over; the time becomes
    // midnight and the date fields "*".
    const ps_objects_map actions = task->getObjects();
    auto* object = new ps_object_cron_t(
        kMidnight, kMidnight, kAny, kAny, kAny, kAny, task->getFrom(), task->getTo(), &actions, this);
    return replaceRow(row, new CronTask(m_schedule, task->getTaskID(), object, this));
}

void TaskList::removeTaskAtIndex(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    // Takes the task out of the rows without deleting it; it remains a child of the list.
    m_rows.removeAt(index);
    endRemoveRows();
}

void TaskList::refresh()
{
    // An empty list has no first or last row to name. Without a list of roles, the signal covers
    // all of them.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1));
}

ValidityRange TaskList::validity() const
{
    ValidityRange range;
    if (m_rows.isEmpty())
        return range;
    // The results are ignored on purpose, as a text that does not match leaves its default
    // standing: "01/04" with an empty to text gives 1 April to 31 December.
    const Task* first = m_rows.first();
    readDayAndMonth(first->getFrom(), range.fromDay, range.fromMonth);
    readDayAndMonth(first->getTo(), range.untilDay, range.untilMonth);
    return range;
}

void TaskList::reload(const ps_crons_map& crons, const ps_astro_map& astro)
{
    beginResetModel();
    // Dropped tasks stay children of the list: a view may still hold them.
    m_rows.clear();
    // QMap iterates in key order, which gives the rows their order within each kind. Null entries
    // get no row, so a row number is not a position in the map.
    for (auto it = crons.cbegin(); it != crons.cend(); ++it) {
        if (it.value())
            m_rows.append(new CronTask(m_schedule, it.key(), it.value(), this));
    }
    for (auto it = astro.cbegin(); it != astro.cend(); ++it) {
        if (it.value())
            m_rows.append(new AstroTask(m_schedule, it.key(), it.value(), this));
    }
    endResetModel();
}
