#pragma once

// Client ids of the protocol: the service type, "@" and a name reduced to
// the characters every MQTT broker accepts in a client id.

#include "../topiclink_global.h"

#include <QString>

namespace comunication {
namespace utility {

// The name without every character but the ASCII letters, the ASCII digits
// and "-" ("my host.local" -> "myhostlocal").
TOPICLINK_EXPORT QString cleanClientName(const QString& name);

// serviceType + "@" + cleanClientName(name): "client@myhostlocal".
TOPICLINK_EXPORT QString composeClientId(const QString& serviceType, const QString& name);

} // namespace utility
} // namespace comunication
