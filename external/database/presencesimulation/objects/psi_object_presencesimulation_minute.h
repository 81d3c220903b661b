#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QMap>
#include <QString>

// Item key to the value recorded for it.
using psi_actions_map = QMap<QString, QString>;

namespace database {
namespace presencesimulation {
namespace objects {

// One minute of the recorded week: the values that were sent to items in
// it, by item key.
class DATABASE_EXPORT psi_object_presencesimulation_minute_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(psi_actions_map, actions, Actions)

public:
    Q_INVOKABLE explicit psi_object_presencesimulation_minute_t(QObject* parent = nullptr);
};

// The level by its short name.
using psi_object_presencesimulation_min_t = psi_object_presencesimulation_minute_t;

} // namespace objects
} // namespace presencesimulation
} // namespace database

// Minute of the hour, as decimal text, to minute.
using psi_minutes_map
    = QMap<QString, database::presencesimulation::objects::psi_object_presencesimulation_minute_t*>;
