#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QList>
#include <QString>

namespace database {
namespace realtime {
namespace objects {

// One command of the presence simulation's playback: the value sent, or to
// be sent, to an item at a moment.
class DATABASE_EXPORT rt_object_presencesimulation_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, key_item, Key_item)
    DB_PROPERTY(QString, value_item, Value_item)
    // ISO 8601 date and time.
    DB_PROPERTY(QString, datetime, Datetime)

public:
    Q_INVOKABLE explicit rt_object_presencesimulation_t(QObject* parent = nullptr);
};

} // namespace objects
} // namespace realtime
} // namespace database

// In playback order.
using rt_presencesimulation_commands_list
    = QList<database::realtime::objects::rt_object_presencesimulation_t*>;
