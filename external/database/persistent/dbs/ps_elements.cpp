/*
 * Registers the elements section together with its page map type, and builds the requests that
 * change one element, the page layout or the options.
 */
#include "ps_elements.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace persistent {
namespace dbs {

ps_elements_t::ps_elements_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<ps_elements_t>("ps_elements_t");
    // The page map is a plain QMap rather than an object class, so it has a registration of its
    // own.
    base::registerMapType<map_stringlist>("map_stringlist");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ps_elements_t::requestSetElement(const QString& key, objects::ps_object_element_t* element)
{
    return base::requestKeyed(this, QStringLiteral("objects_list"), key, element);
}

bool ps_elements_t::requestSetPageStack(const map_stringlist& pageStack)
{
    return base::request(
        this, QStringLiteral("page_stack"), base::takeValuePayload(QVariant::fromValue(pageStack)));
}

bool ps_elements_t::requestSetOptions(const QVariantMap& options)
{
    // Options go out as one JSON object; a "flags" of 3 there means responsive design (1) plus
    // single room mode (2).
    return base::request(this, QStringLiteral("options"), QJsonObject::fromVariantMap(options));
}

} // namespace dbs
} // namespace persistent
} // namespace database
