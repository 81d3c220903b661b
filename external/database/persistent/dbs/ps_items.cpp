/*
 * Registers the items section at load time and offers two ways to request a change: one item by
 * key, or a whole map of items.
 */
#include "ps_items.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace dbs {

ps_items_t::ps_items_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_items_t>("ps_items_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_items_t::requestSetItem(const QString& key, objects::ps_object_item_t* item)
{
    return base::requestKeyed(this, QStringLiteral("objects_list"), key, item);
}

// Addresses "objects_list" itself with no key, so the map travels as a single value in one
// request.
bool ps_items_t::requestSetItems(const ps_items_map& items)
{
    return base::request(
        this, QStringLiteral("objects_list"), base::takeValuePayload(QVariant::fromValue(items)));
}

} // namespace dbs
} // namespace persistent
} // namespace database
