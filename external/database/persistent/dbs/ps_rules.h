#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/ps_object_rules.h"

namespace database {
namespace persistent {
namespace dbs {

// The "rules" section: the logic rules of the project by rule key.
// The rules read from a project are children of the section; rules
// handed in through the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_rules_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    DB_PROPERTY(ps_rules_map, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit ps_rules_t(QObject* parent = nullptr);

    ps_rules_map getObjects() const { return m_objects_list; }
    // The rule under key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_rules_t* list(const QString& key) const
    {
        return m_objects_list.value(key);
    }

    bool requestSetRules(const QString& key, database::persistent::objects::ps_object_rules_t* rule);
};

} // namespace dbs
} // namespace persistent
} // namespace database
