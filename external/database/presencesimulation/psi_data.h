#pragma once

#include "../base/properties.h"
#include "../base/topicbase.h"
#include "objects/psi_object_presencesimulation_week.h"

namespace database {
namespace presencesimulation {

// The presence-simulation database: what the core recorded, by weekday,
// hour and minute, to play back while nobody is home.
class DATABASE_EXPORT psi_data_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PART(database::presencesimulation::objects::psi_object_presencesimulation_week_t, week, Week)

public:
    Q_INVOKABLE explicit psi_data_t(QObject* parent = nullptr);

    // Records value_item for key_item at day (1 Monday to 7 Sunday), hour and minute.
    bool requestSetAction(uint day, uint hour, uint min, const QString& key_item, const QString& value_item);
    bool requestDeleteAction(uint day, uint hour, uint min, const QString& key_item);
    bool requestDeleteHour(uint day, uint hour);
    bool requestDeleteDay(uint day);
    // Deletes the whole recorded week.
    bool requestDelete();
};

} // namespace presencesimulation
} // namespace database
