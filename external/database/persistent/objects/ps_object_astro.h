#pragma once

#include "../../definition/type_sun.h"
#include "ps_object_schedule_task.h"

namespace database {
namespace persistent {
namespace objects {

// A schedule task at sunrise or sunset, shifted by an offset, on the dates its
// pattern selects; the minute and hour of its pattern are "*" since the sun
// gives the time of day.
class DATABASE_EXPORT ps_object_astro_t : public ps_object_schedule_task_t
{
    Q_OBJECT

    // A text of definition::type_sun_t.
    DB_PROPERTY_D(QString, type, Type, QStringLiteral("sunrise"))
    // Minutes after the sun event; negative before it.
    DB_PROPERTY(int, offset, Offset)

public:
    Q_INVOKABLE explicit ps_object_astro_t(QObject* parent = nullptr);
    ps_object_astro_t(const definition::type_sun_t& type, int offset, const QString& day,
        const QString& month, const QString& weekday, const QString& year, const QString& from,
        const QString& to, const ps_objects_map* actions, QObject* parent = nullptr);
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_astro_map = QMap<QString, database::persistent::objects::ps_object_astro_t*>;
