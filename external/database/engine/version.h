#pragma once

#include <QString>

namespace database {
namespace engine {

// The version of the database format this library reads and writes: the
// "database" entry of a project's "versions" section.
inline QString libraryVersion()
{
    return QStringLiteral("1.0.2");
}

} // namespace engine
} // namespace database
