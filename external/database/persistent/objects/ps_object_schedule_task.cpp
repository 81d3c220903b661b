/*
 * Keeps a task's timing as two blank-separated texts and edits single parts by splitting,
 * replacing and joining them again. Reads never alter the stored text; writes go through the
 * property setters.
 */
#include "ps_object_schedule_task.h"

#include "../../base/registration.h"

namespace database {
namespace persistent {
namespace objects {

namespace {

constexpr int kPatternFields = 6;

// Returns at least six fields, so any PATTERN_FIELD is a valid index: "30 7" gives 30, 7 and four
// "*".
QStringList splitPattern(const QString& pattern)
{
    // Splitting an empty text would yield one empty field, and the minute would read as blank
    // instead of "*".
    QStringList fields;
    if (!pattern.isEmpty())
        fields = pattern.split(QLatin1Char(' '));
    while (fields.size() < kPatternFields)
        fields.append(QStringLiteral("*"));
    return fields;
}

} // namespace

ps_object_schedule_task_t::ps_object_schedule_task_t(QObject* parent) : base::topicbase_t(parent) { }

ps_object_schedule_task_t::ps_object_schedule_task_t(const QStringList& fields, const QString& from,
    const QString& to, const ps_objects_map* actions, QObject* parent)
    : base::topicbase_t(parent)
    , m_pattern(fields.join(QLatin1Char(' ')))
    , m_validity(from + QLatin1Char(' ') + to)
    , m_objects_list(actions ? *actions : ps_objects_map())
{ }

QString ps_object_schedule_task_t::patternField(PATTERN_FIELD field) const
{
    return splitPattern(m_pattern).at(field);
}

void ps_object_schedule_task_t::setPatternField(PATTERN_FIELD field, const QString& value)
{
    // Fields beyond the sixth mean nothing to the core; rewriting drops them.
    QStringList fields = splitPattern(m_pattern).mid(0, kPatternFields);
    // The value must hold no blank, or later reads see it as two fields. Setting hour 8 in "30 7"
    // stores "30 8 * * * *".
    fields[field] = value;
    setPattern(fields.join(QLatin1Char(' ')));
}

QString ps_object_schedule_task_t::validityPart(int index) const
{
    const QStringList parts = m_validity.split(QLatin1Char(' '));
    return parts.size() == 2 ? parts.at(index) : QString();
}

void ps_object_schedule_task_t::setFrom(const QString& from)
{
    // An unreadable validity gives an empty end, storing "01/03 " with its blank; that still
    // splits in two, so setTo can complete it.
    setValidity(from + QLatin1Char(' ') + getTo());
}

void ps_object_schedule_task_t::setTo(const QString& to)
{
    setValidity(getFrom() + QLatin1Char(' ') + to);
}

namespace {
void registerTypes()
{
    base::registerObjectType<ps_object_schedule_task_t>("ps_object_schedule_task_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
