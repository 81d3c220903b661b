/*
 * Edits a task with a fixed clock time over a stored cron object. Minute and hour are kept as
 * pattern text beside the base class's date fields, and the setters change only these copies. save
 * joins all six fields into one pattern and leaves validity and actions to the base class.
 */
#include "crontask.h"

using namespace database::persistent::objects;

CronTask::CronTask(QObject* parent) : Task(parent), m_cron(new ps_object_cron_t(this))
{
    loadFrom(m_cron);
    m_minute = m_cron->getMinute();
    m_hour = m_cron->getHour();
    setFromTo(m_cron->getFrom(), m_cron->getTo());
}

CronTask::CronTask(Schedule* schedule, const QString& taskID, ps_object_cron_t* cron, QObject* parent)
    : Task(schedule, taskID, parent), m_cron(cron)
{
    // A validity that is not "from to" leaves the task to its schedule's range.
    const QStringList parts = cron->property("validity").toString().split(QLatin1Char(' '));
    // An empty validity splits into one empty part and so takes a fallback too.
    if (parts.size() == 2) {
        setFromTo(parts.at(0), parts.at(1));
    } else if (schedule) {
        setFromTo(schedule->getValidity().fromText(), schedule->getValidity().untilText());
    } else {
        const ValidityRange wholeYear;
        setFromTo(wholeYear.fromText(), wholeYear.untilText());
    }
    m_minute = cron->getMinute();
    m_hour = cron->getHour();
    loadFrom(cron);
}

void CronTask::setMinute(const QString& minute)
{
    // The cast lets the base class's helper emit a signal declared here. The helper also announces
    // the display name, so only the quick info is left.
    if (setPatternField(
            m_minute, minute, static_cast<void (Task::*)(const QString&)>(&CronTask::minuteChanged)))
        emit quickInfoChanged();
}

void CronTask::setHour(const QString& hour)
{
    if (setPatternField(m_hour, hour, static_cast<void (Task::*)(const QString&)>(&CronTask::hourChanged)))
        emit quickInfoChanged();
}

QString CronTask::getQuickInfo() const
{
    return QString::asprintf("%02i:%02i", m_hour.toInt(nullptr, 10), m_minute.toInt(nullptr, 10));
}

QString CronTask::getDisplayName() const
{
    return QStringLiteral("%1 - %2").arg(actionTexts(), getQuickInfo());
}

void CronTask::save(ValidityRange& validityRange)
{
    // Minute 30, hour 7 and weekday 1, with the rest any, give "30 7 * * 1 *".
    m_cron->setProperty("pattern",
        m_minute.trimmed() + QLatin1Char(' ') + m_hour.trimmed() + QLatin1Char(' ') + datePattern());
    saveValidityAndActions(validityRange);
}
