/*
 * Constructs an item's live value object, and registers the class together with its keyed map as
 * the library loads.
 */
#include "rt_object_item.h"

#include "../../base/registration.h"

namespace database {
namespace realtime {
namespace objects {

rt_object_item_t::rt_object_item_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_item_t>("rt_object_item_t");
    base::registerMapType<rt_items_map>("rt_items_map");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace realtime
} // namespace database
