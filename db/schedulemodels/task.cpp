/*
 * Holds what the task kinds share: the date fields, the actions and the texts made from them.
 * loadFrom copies fields and actions out of a data object, and the setters change the copies. On
 * save the subclass puts datePattern into its own pattern, and saveValidityAndActions writes the
 * actions back with the schedule's validity. Action objects change owner on the way: setObjects
 * adopts parentless ones, and dropped ones are released there or at save, depending on whether
 * they were stored.
 */
#include "task.h"

#include <elementstore/elementstore.h>
#include <storecore/storehost.h>
#include <storecore/storepattern.h>

using namespace database::persistent::objects;

namespace {

// The day field of the n-th occurrence of a weekday in a month.
const QStringList kWeekOfMonth
    = { QStringLiteral("1-7"), QStringLiteral("8-14"), QStringLiteral("15-21"), QStringLiteral("22-28") };

const QString kAny = QStringLiteral("*");

} // namespace

Task::Task(QObject* parent) : QObject(parent) { }

Task::Task(Schedule* schedule, const QString& taskID, QObject* parent)
    : QObject(parent), m_schedule(schedule), m_taskID(taskID)
{ }

void Task::setTaskID(const QString& taskID)
{
    if (m_taskID == taskID)
        return;
    m_taskID = taskID;
    emit taskIDChanged(m_taskID);
}

ps_object_element_t* Task::getElement() const
{
    return stores::keptFromQml(m_schedule ? m_schedule->getElement() : nullptr);
}

Schedule* Task::getSchedule() const
{
    return stores::keptFromQml(m_schedule.data());
}

QString Task::getDisplayName() const
{
    return m_taskID;
}

// With A stored, setting A and B and then only C releases B at once, leaves A for save and adopts
// C, provided B and C came without a parent.
void Task::setObjects(const ps_objects_map& objects)
{
    if (objects == m_objects)
        return;
    ps_object_schedule_task_t* object = dataObject();
    const ps_objects_map stored = object ? object->getObjects() : ps_objects_map();
    const QList<ps_object_t*> kept = objects.values();
    // Actions handed over earlier and dropped again were never stored: no
    // one else holds them. Stored ones wait for save, since discarding the
    // edit reloads them.
    for (ps_object_t* old : qAsConst(m_objects)) {
        if (old && old->parent() == object && !kept.contains(old) && !stored.values().contains(old))
            stores::releaseLater(old);
    }
    m_objects = objects;
    // An action that already has another parent stays with that owner, and the parent tests here
    // and in saveValidityAndActions then never release it.
    for (ps_object_t* action : qAsConst(m_objects)) {
        if (action && !action->parent())
            action->setParent(object);
    }
}

void Task::setDay(const QString& day)
{
    setPatternField(m_day, day, &Task::dayChanged);
}

void Task::setMonth(const QString& month)
{
    setPatternField(m_month, month, &Task::monthChanged);
}

void Task::setWeekday(const QString& weekday)
{
    setPatternField(m_weekday, weekday, &Task::weekdayChanged);
}

void Task::setYear(const QString& year)
{
    setPatternField(m_year, year, &Task::yearChanged);
}

// Compares, stores and announces one pattern field; the member pointer picks the signal. The
// result tells a subclass whether to announce more, as CronTask does for its quick info.
bool Task::setPatternField(QString& field, const QString& value, void (Task::*signal)(const QString&))
{
    if (field == value)
        return false;
    field = value;
    emit(this->*signal)(field);
    emit displayNameChanged();
    return true;
}

// Assigns the fields directly, so no change signals go out. m_objects then holds the same action
// pointers as the data object, which lets setObjects tell stored actions from new ones by pointer.
void Task::loadFrom(const ps_object_schedule_task_t* object)
{
    m_day = object->getDay();
    m_month = object->getMonth();
    m_weekday = object->getWeekday();
    m_year = object->getYear();
    m_objects = object->getObjects();
}

void Task::setFromTo(const QString& from, const QString& to)
{
    m_from = from;
    m_to = to;
}

QString Task::actionTexts() const
{
    // Without a schedule, element and store both stay null and the raw values are listed.
    ps_object_element_t* element = m_schedule ? m_schedule->getElement() : nullptr;
    stores::StoreHost* host = m_schedule ? m_schedule->getDbMan() : nullptr;
    const ElementStore* store = host ? host->elementStore() : nullptr;
    QStringList texts;
    const ps_objects_map actions = getObjects();
    for (const ps_object_t* action : actions) {
        if (!action)
            continue;
        if (!store || !element) {
            // Without the element's vocabulary the raw value still says what happens.
            texts << action->getValue();
            continue;
        }
        const QString key = store->getFunctionActionKey(element, action->getId(), action->getValue());
        texts << store->getLocalizedFunctionAction(key, action->getType(), action->getId());
    }
    return texts.join(QStringLiteral(", "));
}

// Needs a data object: unlike setObjects, it does not allow for a null one.
void Task::saveValidityAndActions(const ValidityRange& validityRange)
{
    ps_object_schedule_task_t* object = dataObject();
    // Read before objects_list is overwritten; afterwards nothing here would name the actions that
    // were replaced and have to be released.
    const ps_objects_map former = object->getObjects();
    object->setProperty("validity", validityRange.rangeText());
    object->setProperty("objects_list", QVariant::fromValue(getObjects()));
    const QList<ps_object_t*> kept = getObjects().values();
    for (ps_object_t* old : former) {
        if (old && old->parent() == object && !kept.contains(old))
            stores::releaseLater(old);
    }
}

// The order is day, month, weekday, year, as in "1-7 * 1 *" for the first Monday of every month.
// The subclasses put the minute and hour places in front, so the order must stay in step with
// them.
QString Task::datePattern() const
{
    return QStringList { m_day.trimmed(), m_month.trimmed(), m_weekday.trimmed(), m_year.trimmed() }.join(
        QLatin1Char(' '));
}

namespace {

QString weekdayName(const QString& weekday)
{
    const QString text = weekday.trimmed();
    // The flag tells a real 0 from plain text: toInt also returns 0 for "*" or "1-5", which would
    // otherwise read as Sunday.
    bool number = false;
    const int day = text.toInt(&number);
    // Both 0 and 7 name Sunday; a text that is no weekday stays as it is.
    switch (number ? day : -1) {
    case 0:
    case 7:
        return Task::tr("SU", "Weekday abbreviation");
    case 1:
        return Task::tr("MO", "Weekday abbreviation");
    case 2:
        return Task::tr("TU", "Weekday abbreviation");
    case 3:
        return Task::tr("WE", "Weekday abbreviation");
    case 4:
        return Task::tr("TH", "Weekday abbreviation");
    case 5:
        return Task::tr("FR", "Weekday abbreviation");
    case 6:
        return Task::tr("SA", "Weekday abbreviation");
    default:
        return text;
    }
}

// "1,3" becomes "MO, WE"; a range such as "1-5" has no comma and comes through unchanged.
QString weekdayNames(const QString& weekdays)
{
    QStringList names;
    for (const QString& weekday : weekdays.split(QLatin1Char(',')))
        names << weekdayName(weekday);
    return names.join(QStringLiteral(", "));
}

QString monthName(const QString& month)
{
    // Text that is no number converts to 0, which matches no month, so a list such as "3,9" is
    // returned as it stands.
    switch (month.trimmed().toInt()) {
    case 1:
        return Task::tr("January", "Month name");
    case 2:
        return Task::tr("February", "Month name");
    case 3:
        return Task::tr("March", "Month name");
    case 4:
        return Task::tr("April", "Month name");
    case 5:
        return Task::tr("May", "Month name");
    case 6:
        return Task::tr("June", "Month name");
    case 7:
        return Task::tr("July", "Month name");
    case 8:
        return Task::tr("August", "Month name");
    case 9:
        return Task::tr("September", "Month name");
    case 10:
        return Task::tr("October", "Month name");
    case 11:
        return Task::tr("November", "Month name");
    case 12:
        return Task::tr("December", "Month name");
    default:
        return month.trimmed();
    }
}

} // namespace

// The order of the tests matters, since each one relies on the cases above it having returned. The
// examples below show the untranslated text.
QString Task::recurrenceText() const
{
    const QString day = m_day.trimmed();
    const QString month = m_month.trimmed();
    const QString weekday = m_weekday.trimmed();
    const QString year = m_year.trimmed();
    const QString blank = QStringLiteral(" ");
    // "24. " before a month; nothing for any day, which would read "*.".
    const QString dayOf = day == kAny ? QString() : day + QStringLiteral(". ");

    // Weekday "1,3" with any day gives "every MO, WE". A weekday together with a day falls through
    // to the week test below.
    if (weekday != kAny && day == kAny)
        return tr("every") + blank + weekdayNames(weekday);
    if (day != kAny && month == kAny) {
        // Only the exact texts in kWeekOfMonth count as a week. Seven days in a row hold each
        // weekday once, so "8-14" with weekday "1", at index 1, gives "every 2. MO of every
        // month". Another day, such as "15", gives "every 15. day of every month".
        const int week = kWeekOfMonth.indexOf(day);
        if (week >= 0)
            return tr("every") + blank + QString::number(week + 1) + QStringLiteral(". ")
                + weekdayNames(weekday) + blank + tr("of every month");
        return tr("every") + blank + day + QStringLiteral(". ") + tr("day of every month");
    }
    // Day "24" and month "12" give "every 24. of December"; with any day the month stands alone,
    // as in "every December".
    if (month != kAny && year == kAny) {
        if (day == kAny)
            return tr("every") + blank + monthName(month);
        return tr("every") + blank + dayOf + tr("of") + blank + monthName(month);
    }
    // A year is set here, because any year has returned above: "once 24. December 2030".
    if (month != kAny)
        return tr("once") + blank + dayOf + monthName(month) + blank + year;
    // Day, month and weekday are all "*" by now.
    return tr("daily");
}
