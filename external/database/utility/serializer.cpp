#include "serializer.h"

namespace database {
namespace utility {

QJsonSerializer& serializer()
{
    static QJsonSerializer instance;
    return instance;
}

} // namespace utility
} // namespace database
