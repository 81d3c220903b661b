#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "psi_object_presencesimulation_minute.h"

namespace database {
namespace presencesimulation {
namespace objects {

// One hour of the recorded week: the minutes in it that hold actions.
class DATABASE_EXPORT psi_object_presencesimulation_hour_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(psi_minutes_map, minutes, Minutes)

public:
    Q_INVOKABLE explicit psi_object_presencesimulation_hour_t(QObject* parent = nullptr);
};

} // namespace objects
} // namespace presencesimulation
} // namespace database

// Hour of the day, "0" to "23", to hour.
using psi_hours_map
    = QMap<QString, database::presencesimulation::objects::psi_object_presencesimulation_hour_t*>;
