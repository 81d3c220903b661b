#pragma once

#include "ps_object.h"

#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// What the two kinds of schedule task share: the dates they run on, the part
// of the year they are valid in, and their actions.
//
// "pattern" holds six fields joined by single blanks: minute, hour, day,
// month, weekday, year ("*" for any). "validity" holds the first and last
// valid day, "dd/mm dd/mm". Both are stored as the text they were given, so a
// project reads back unchanged; the field accessors below read and rewrite
// that text. A pattern with fewer fields reads "*" for the missing ones, and
// a validity that is not two blank-separated parts has empty from and to.
//
// Actions read from a project are children of their task; actions handed in
// through a constructor or the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_object_schedule_task_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(QString, pattern, Pattern, QStringLiteral("* * * * * *"))
    DB_PROPERTY_D(QString, validity, Validity, QStringLiteral("01/01 31/12"))
    DB_PROPERTY(ps_objects_map, objects_list, Objects_list)

    Q_PROPERTY(QString minute READ getMinute WRITE setMinute NOTIFY patternChanged STORED false)
    Q_PROPERTY(QString hour READ getHour WRITE setHour NOTIFY patternChanged STORED false)
    Q_PROPERTY(QString day READ getDay WRITE setDay NOTIFY patternChanged STORED false)
    Q_PROPERTY(QString month READ getMonth WRITE setMonth NOTIFY patternChanged STORED false)
    Q_PROPERTY(QString weekday READ getWeekday WRITE setWeekday NOTIFY patternChanged STORED false)
    Q_PROPERTY(QString year READ getYear WRITE setYear NOTIFY patternChanged STORED false)
    Q_PROPERTY(QString from READ getFrom WRITE setFrom NOTIFY validityChanged STORED false)
    Q_PROPERTY(QString to READ getTo WRITE setTo NOTIFY validityChanged STORED false)

public:
    Q_INVOKABLE explicit ps_object_schedule_task_t(QObject* parent = nullptr);

    QString getMinute() const { return patternField(FIELD_MINUTE); }
    QString getHour() const { return patternField(FIELD_HOUR); }
    QString getDay() const { return patternField(FIELD_DAY); }
    QString getMonth() const { return patternField(FIELD_MONTH); }
    QString getWeekday() const { return patternField(FIELD_WEEKDAY); }
    QString getYear() const { return patternField(FIELD_YEAR); }
    void setMinute(const QString& minute) { setPatternField(FIELD_MINUTE, minute); }
    void setHour(const QString& hour) { setPatternField(FIELD_HOUR, hour); }
    void setDay(const QString& day) { setPatternField(FIELD_DAY, day); }
    void setMonth(const QString& month) { setPatternField(FIELD_MONTH, month); }
    void setWeekday(const QString& weekday) { setPatternField(FIELD_WEEKDAY, weekday); }
    void setYear(const QString& year) { setPatternField(FIELD_YEAR, year); }

    QString getFrom() const { return validityPart(0); }
    QString getTo() const { return validityPart(1); }
    void setFrom(const QString& from);
    void setTo(const QString& to);

    ps_objects_map getObjects() const { return m_objects_list; }

protected:
    // fields: minute, hour, day, month, weekday, year.
    ps_object_schedule_task_t(const QStringList& fields, const QString& from, const QString& to,
        const ps_objects_map* actions, QObject* parent);

private:
    enum PATTERN_FIELD
    {
        FIELD_MINUTE,
        FIELD_HOUR,
        FIELD_DAY,
        FIELD_MONTH,
        FIELD_WEEKDAY,
        FIELD_YEAR
    };

    QString patternField(PATTERN_FIELD field) const;
    void setPatternField(PATTERN_FIELD field, const QString& value);
    QString validityPart(int index) const;
};

} // namespace objects
} // namespace persistent
} // namespace database
