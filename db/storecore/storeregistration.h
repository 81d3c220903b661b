#pragma once

#include "stores_global.h"

namespace stores {

// Registers the QML types of the stores and their models, and the meta
// types of their maps. The database manager calls it once; calling it again
// does nothing.
STORES_EXPORT void registerStoreTypes();

// How each store area adds its types: a registrar object at namespace scope
// in the area's own source,
//
//   static const stores::StoreTypes registrar([] { qmlRegisterType<...>(...); });
//
// whose function registerStoreTypes() runs. Areas register disjoint types, so
// the order among them does not matter.
class STORES_EXPORT StoreTypes
{
public:
    using Registration = void (*)();
    explicit StoreTypes(Registration registration);
};

} // namespace stores
