/*
 * Edits a sun-event task on top of a stored astro object. Loading copies the event, the offset and
 * the base class's date fields and actions into the task, and the setters change only those
 * copies. Nothing reaches the astro object's properties until save writes them back.
 */
#include "astrotask.h"

#include <database/definition/type_sun.h>

using database::definition::type_sun_t;
using namespace database::persistent::objects;

namespace {
// Queued connections and signal spies carry the sun event by value.
void registerTypes()
{
    // The name must match the spelling in the typeChanged signal, because a queued connection
    // looks its argument type up by that text.
    qRegisterMetaType<AstroTask::DayArc>("AstroTask::DayArc");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

AstroTask::AstroTask(QObject* parent) : Task(parent), m_astro(new ps_object_astro_t(this))
{
    load();
}

AstroTask::AstroTask(Schedule* schedule, const QString& taskID, ps_object_astro_t* astro, QObject* parent)
    : Task(schedule, taskID, parent), m_astro(astro)
{
    load();
}

void AstroTask::load()
{
    setFromTo(m_astro->getFrom(), m_astro->getTo());
    loadFrom(m_astro);
    m_type = dayArcOf(m_astro->getType());
    m_offset = m_astro->getOffset();
}

AstroTask::DayArc AstroTask::dayArcOf(const QString& sunEvent)
{
    return sunEvent == QLatin1String("sunset") ? DAY_ARC_SUNSET : DAY_ARC_SUNRISE;
}

void AstroTask::setType(DayArc type)
{
    if ((type != DAY_ARC_SUNRISE && type != DAY_ARC_SUNSET) || type == m_type)
        return;
    m_type = type;
    emit typeChanged(m_type);
    emit quickInfoChanged();
    emit displayNameChanged();
}

void AstroTask::setOffset(int offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    emit offsetChanged(m_offset);
    // The quick info names only the event, so a new offset leaves it alone.
    emit displayNameChanged();
}

QString AstroTask::getQuickInfo() const
{
    return m_type == DAY_ARC_SUNSET ? tr("sunset") : tr("sunrise");
}

QString AstroTask::getDisplayName() const
{
    const int minutes = qAbs(m_offset);
    // The sign is written apart from the hours: -30 / 60 is 0 and would lose its minus, while this
    // gives "-00:30".
    const QString shift
        = QString::asprintf("%s%02i:%02i", m_offset < 0 ? "-" : "+", minutes / 60, minutes % 60);
    return QStringLiteral("%1 - %2 %3").arg(actionTexts(), getQuickInfo(), shift);
}

void AstroTask::save(ValidityRange& validityRange)
{
    // The two stars fill the minute and hour places, where CronTask writes its time.
    m_astro->setProperty("pattern", QStringLiteral("* * ") + datePattern());
    const type_sun_t sun = m_type == DAY_ARC_SUNSET ? type_sun_t::sunset : type_sun_t::sunrise;
    m_astro->setProperty("type", sun.ToString());
    m_astro->setProperty("offset", m_offset);
    saveValidityAndActions(validityRange);
}
