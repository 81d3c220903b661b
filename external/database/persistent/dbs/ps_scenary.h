#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/ps_object_scenary.h"

namespace database {
namespace persistent {
namespace dbs {

// The "scenary" section: the scenes of the project by scene key.
// The scenes read from a project are children of the section; scenes
// handed in through the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_scenary_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    DB_PROPERTY(ps_scenary_map, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit ps_scenary_t(QObject* parent = nullptr);

    ps_scenary_map getObjects() const { return m_objects_list; }
    // The scene under key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_scenary_t* list(const QString& key) const
    {
        return m_objects_list.value(key);
    }

    bool requestSetScenary(const QString& key, database::persistent::objects::ps_object_scenary_t* scenary);
};

} // namespace dbs
} // namespace persistent
} // namespace database
