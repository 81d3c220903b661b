#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/ps_object_scheduler.h"

namespace database {
namespace persistent {
namespace dbs {

// The "schedulers" section: the time schedules of the project's elements by schedule key.
// The schedules read from a project are children of the section; schedules
// handed in through the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_scheduler_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    DB_PROPERTY(ps_schedulers_map, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit ps_scheduler_t(QObject* parent = nullptr);

    ps_schedulers_map getObjects() const { return m_objects_list; }
    // The schedule under key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_scheduler_t* list(const QString& key) const
    {
        return m_objects_list.value(key);
    }

    bool requestSetSchedulers(
        const QString& key, database::persistent::objects::ps_object_scheduler_t* scheduler);
};

} // namespace dbs
} // namespace persistent
} // namespace database
