#include "storeregistration.h"

#include <vector>

namespace stores {

namespace {
// Filled while the library loads, before anything can call registerStoreTypes().
std::vector<StoreTypes::Registration>& registrations()
{
    static std::vector<StoreTypes::Registration> list;
    return list;
}
} // namespace

StoreTypes::StoreTypes(Registration registration)
{
    registrations().push_back(registration);
}

void registerStoreTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (StoreTypes::Registration registration : registrations())
        registration();
}

} // namespace stores
