/*
 * Holds the installed host and the live-value peer for the whole process, and gives the host's
 * default answers for element calls. Neither pointer owns its object.
 */
#include "storehost.h"

#include <database/persistent/objects/elements/ps_object_element.h>

#include <QPointer>

namespace stores {

namespace {
StoreHost* g_host = nullptr;
// Becomes null by itself when the peer is deleted, unlike g_host, which the host's destructor has
// to clear.
QPointer<QObject> g_liveValuePeer;
}

StoreHost::~StoreHost()
{
    // Only the installed host clears the pointer: destroying a host that was already replaced
    // leaves its successor in place.
    if (g_host == this)
        g_host = nullptr;
}

QString StoreHost::addElement(int typeEnum, database::persistent::objects::ps_object_element_t* element)
{
    Q_UNUSED(typeEnum)
    // Taken over as the manager would, so callers never keep what they handed in.
    if (element)
        element->deleteLater();
    return QString();
}

void StoreHost::updateElement(QString key, int typeEnum, database::persistent::objects::ps_object_element_t* element)
{
    Q_UNUSED(key)
    Q_UNUSED(typeEnum)
    if (element)
        element->deleteLater();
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
