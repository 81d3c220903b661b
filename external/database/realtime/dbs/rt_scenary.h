#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/rt_object_scenary.h"

namespace database {
namespace realtime {
namespace dbs {

// The running state of the project's scenes, by scene key.
class DATABASE_EXPORT rt_scenary_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(rt_scenary_map, objects_list, Objects_list)

public:
    Q_INVOKABLE explicit rt_scenary_t(QObject* parent = nullptr);

    rt_scenary_map getObjects() const { return m_objects_list; }
    // The object under key, or null.
    objects::rt_object_scenary_t* list(const QString& key) const;
};

} // namespace dbs
} // namespace realtime
} // namespace database
