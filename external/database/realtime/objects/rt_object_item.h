#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QMap>
#include <QString>

namespace database {
namespace realtime {
namespace objects {

// The live value of one item of the project, as text ("1", "21.5",
// "FF;80;00"); empty until the bus has reported one.
class DATABASE_EXPORT rt_object_item_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, value, Value)

public:
    Q_INVOKABLE explicit rt_object_item_t(QObject* parent = nullptr);
};

} // namespace objects
} // namespace realtime
} // namespace database

using rt_items_map = QMap<QString, database::realtime::objects::rt_object_item_t*>;
