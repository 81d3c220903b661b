/*
 * Keeps three version triples that are never null, swapping them through one shared function.
 */
#include "versionstore.h"

#include "storecore/storepattern.h"

VersionInfo::VersionInfo(QObject* parent) : QObject(parent) { }

VersionStore::VersionStore(QObject* parent)
    : QObject(parent)
    , m_dca(new VersionInfo(this))
    , m_configurator(new VersionInfo(this))
    , m_device(new VersionInfo(this))
{ }

void VersionStore::replace(VersionInfo*& slot, VersionInfo* value)
{
    if (!value)
        value = new VersionInfo(this);
    // Must come before the release below, or setting the current triple again would release the
    // one in use.
    if (slot == value)
        return;
    value->setParent(this);
    VersionInfo* const replaced = slot;
    slot = value;
    // A triple that has since got another parent is left to that parent.
    if (replaced->parent() == this)
        stores::releaseLater(replaced);
}
