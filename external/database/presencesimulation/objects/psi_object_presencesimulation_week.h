#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "psi_object_presencesimulation_day.h"

namespace database {
namespace presencesimulation {
namespace objects {

// The recorded week: the weekdays that hold actions. Playback repeats it
// week after week.
class DATABASE_EXPORT psi_object_presencesimulation_week_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(psi_days_map, days, Days)

public:
    Q_INVOKABLE explicit psi_object_presencesimulation_week_t(QObject* parent = nullptr);
};

} // namespace objects
} // namespace presencesimulation
} // namespace database
