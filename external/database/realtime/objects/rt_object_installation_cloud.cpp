/*
 * Sends the installation's cloud token to the core and registers the class by name as the library
 * loads.
 */
#include "rt_object_installation_cloud.h"

#include "../../base/registration.h"
#include "../../base/request.h"

namespace database {
namespace realtime {
namespace objects {

rt_object_installation_cloud_t::rt_object_installation_cloud_t(QObject* parent)
    : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<rt_object_installation_cloud_t>("rt_object_installation_cloud_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool rt_object_installation_cloud_t::requestSetCloudAPIToken(const QString& token)
{
    // An empty token is passed on like any other, and the local property is not set here.
    return base::request(this, QStringLiteral("cloud_api_token"), token);
}

} // namespace objects
} // namespace realtime
} // namespace database
