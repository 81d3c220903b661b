#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// The installation's access to the cloud service. Whether the cloud
// connection is on is the installation's own "cloud_enabled"; the token is
// kept even while it is off.
class DATABASE_EXPORT rt_object_installation_cloud_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, cloud_api_token, Cloud_api_token)

public:
    Q_INVOKABLE explicit rt_object_installation_cloud_t(QObject* parent = nullptr);

    bool requestSetCloudAPIToken(const QString& token);
};

} // namespace objects
} // namespace realtime
} // namespace database
