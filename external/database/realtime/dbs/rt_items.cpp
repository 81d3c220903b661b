/*
 * Registers the live items section at library load and looks up single items; an unknown key gives
 * null and adds no entry to the map.
 */
#include "rt_items.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace dbs {

rt_items_t::rt_items_t(QObject* parent) : base::topicbase_t(parent) { }

objects::rt_object_item_t* rt_items_t::list(const QString& key) const
{
    return m_objects_list.value(key, nullptr);
}

namespace {
void registerTypes()
{
    base::registerObjectType<rt_items_t>("rt_items_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace dbs
} // namespace realtime
} // namespace database
