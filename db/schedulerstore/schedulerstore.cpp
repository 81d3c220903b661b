/*
 * Keeps schedules in a map by key and owns them as their QObject parent. Adding sets the parent
 * before the insert, and removing takes the entry out at once but deletes the object later.
 */
#include "schedulerstore.h"

#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"

#include <QDebug>

using database::persistent::objects::ps_object_scheduler_t;

SchedulerStore::SchedulerStore(QObject* parent) : QObject(parent) { }

void SchedulerStore::setScheduler(const QString& key, ps_object_scheduler_t* pScheduler)
{
    if (!pScheduler) {
        qWarning().noquote()
            << QStringLiteral("SchedulerStore: no schedule given for key \"%1\"; nothing stored").arg(key);
        return;
    }
    pScheduler->setParent(this);
    m_objects_list.insert(key, pScheduler);
}

void SchedulerStore::removeScheduler(const QString& key)
{
    // For an unknown key take returns null, which releaseLater ignores.
    stores::releaseLater(m_objects_list.take(key));
}

ps_object_scheduler_t* SchedulerStore::getInstanceByKey(const QString& key) const
{
    return stores::lookup(m_objects_list, key);
}

namespace {
// Only records the function at load time; registerStoreTypes() runs it.
const stores::StoreTypes registrar([] { qRegisterMetaType<SchedulerStore*>("SchedulerStore*"); });
} // namespace
