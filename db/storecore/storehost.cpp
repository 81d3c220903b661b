#include "storehost.h"

#include <QPointer>

namespace stores {

namespace {
StoreHost* g_host = nullptr;
QPointer<QObject> g_liveValuePeer;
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

QObject* StoreHost::liveValuePeer()
{
    return g_liveValuePeer.data();
}

void StoreHost::setLiveValuePeer(QObject* peer)
{
    g_liveValuePeer = peer;
}

} // namespace stores
