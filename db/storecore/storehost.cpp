#include "storehost.h"

namespace stores {

namespace {
StoreHost* g_host = nullptr;
}

StoreHost::~StoreHost()
{
    if (g_host == this)
        g_host = nullptr;
}

StoreHost* StoreHost::instance()
{
    return g_host;
}

void StoreHost::setInstance(StoreHost* host)
{
    g_host = host;
}

} // namespace stores
