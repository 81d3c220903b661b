#pragma once

#include "../database_global.h"

#include <jsonserializer/qjsonserializer.h>

namespace database {
namespace utility {

// The serializer of the project database: polymorphing on, so that objects
// whose JSON names a class under "@class" are made as that class.
DATABASE_EXPORT QJsonSerializer& serializer();

} // namespace utility
} // namespace database
