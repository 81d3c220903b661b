#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/rt_object_item.h"

namespace database {
namespace realtime {
namespace dbs {

// The live values of the project's items, by item key.
class DATABASE_EXPORT rt_items_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(rt_items_map, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit rt_items_t(QObject* parent = nullptr);

    rt_items_map getObjects() const { return m_objects_list; }
    // The object under key, or null.
    objects::rt_object_item_t* list(const QString& key) const;
};

} // namespace dbs
} // namespace realtime
} // namespace database
