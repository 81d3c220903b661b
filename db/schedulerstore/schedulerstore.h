#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>
#include <database/persistent/objects/ps_object_scheduler.h>

#include <QObject>

// The project's time schedules (the "schedulers" section) by schedule key.
// The schedule list models read the map to build their rows and choose new
// keys; the database manager applies the core's changes through
// setScheduler and removeScheduler.
class STORES_EXPORT SchedulerStore : public QObject
{
    Q_OBJECT

    DB_PROPERTY(ps_schedulers_map, objects_list, Objects_list)
    DB_PROPERTY(bool, enabled, Enabled)

public:
    Q_INVOKABLE explicit SchedulerStore(QObject* parent = nullptr);

    // Stores the schedule under key, the store becoming its parent. A schedule
    // it replaces is kept as a child of the store until the store goes, since
    // the schedule editors may still hold it. Null is refused.
    Q_INVOKABLE void setScheduler(
        const QString& key, database::persistent::objects::ps_object_scheduler_t* pScheduler);
    // Erases key and releases its schedule at the next event-loop turn.
    Q_INVOKABLE void removeScheduler(const QString& key);
    // The schedule under key, or null. Its QML ownership is left alone: the
    // store is its parent and keeps it alive.
    Q_INVOKABLE database::persistent::objects::ps_object_scheduler_t* getInstanceByKey(
        const QString& key) const;
};
