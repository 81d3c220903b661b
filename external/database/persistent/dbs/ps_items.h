#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/ps_object_item.h"

namespace database {
namespace persistent {
namespace dbs {

// The "items" section: the datapoints of the project by item key.
// The items read from a project are children of the section; items
// handed in through the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_items_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    DB_PROPERTY(ps_items_map, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit ps_items_t(QObject* parent = nullptr);

    ps_items_map getObjects() const { return m_objects_list; }
    // The item under key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* list(const QString& key) const
    {
        return m_objects_list.value(key);
    }

    // The item under key is replaced by item, or deleted for a null item.
    bool requestSetItem(const QString& key, database::persistent::objects::ps_object_item_t* item);
    // The items of the map are set under their keys; an empty map empties the section.
    bool requestSetItems(const ps_items_map& items);
};

} // namespace dbs
} // namespace persistent
} // namespace database
