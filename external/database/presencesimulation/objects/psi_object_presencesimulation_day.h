#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "psi_object_presencesimulation_hour.h"

namespace database {
namespace presencesimulation {
namespace objects {

// One weekday of the recorded week: the hours in it that hold actions.
class DATABASE_EXPORT psi_object_presencesimulation_day_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(psi_hours_map, hours, Hours)

public:
    Q_INVOKABLE explicit psi_object_presencesimulation_day_t(QObject* parent = nullptr);
};

} // namespace objects
} // namespace presencesimulation
} // namespace database

// Weekday, "1" (Monday) to "7" (Sunday), to day.
using psi_days_map
    = QMap<QString, database::presencesimulation::objects::psi_object_presencesimulation_day_t*>;
