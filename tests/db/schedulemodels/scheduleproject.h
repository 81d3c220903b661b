#pragma once

#include "storetestsupport.h"

#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <schedulerstore/schedulerstore.h>
#include <storecore/storehost.h>

#include <database/persistent/objects/ps_object_scheduler.h>

#include <QJsonObject>
#include <QObject>
#include <QPair>
#include <functional>

namespace scheduletest {

using namespace database::persistent::objects;

// The demo project's elements, items and schedules as the database manager
// would hold them, installed as the manager. What the schedule models send
// is kept as the core would receive it; nothing comes back unless a test
// answers.
class Project : public QObject, public stores::StoreHost
{
public:
    Project()
    {
        setInstance(this);
        const QJsonObject database = demoDatabase();
        elements = storeFromSection<ElementStore>(database.value("elements").toObject(), this);
        items = storeFromSection<ItemStore>(database.value("items").toObject(), this);
        schedulers = storeFromSection<SchedulerStore>(database.value("schedulers").toObject(), this);
    }
    ~Project() override { setInstance(nullptr); }

    ElementStore* elementStore() const override { return elements; }
    ItemStore* itemStore() const override { return items; }
    SchedulerStore* schedulerStore() const override { return schedulers; }

    QString addScheduler(ps_object_scheduler_t* scheduler, const QString& key) override
    {
        if (onSend)
            onSend(key);
        if (refuseSending)
            return QString();
        sent.append({ key, database::utility::serializer().serializeObject(QVariant::fromValue(scheduler)) });
        return key;
    }
    void deleteScheduler(const QString& key) override { deleted.append(key); }

    ps_object_element_t* element(const QString& key) const { return elements->getObjects_list().value(key); }

    // The core's answer to the last schedule sent: the store takes it under its key.
    void answerLastSent()
    {
        const QPair<QString, QJsonObject> last = sent.last();
        schedulers->setScheduler(last.first,
            database::utility::serializer().deserialize<ps_object_scheduler_t*>(last.second, schedulers));
    }

    ElementStore* elements = nullptr;
    ItemStore* items = nullptr;
    SchedulerStore* schedulers = nullptr;
    QList<QPair<QString, QJsonObject>> sent;
    QStringList deleted;
    bool refuseSending = false;
    std::function<void(const QString&)> onSend;
};

// The demo's garden lights (on/off, item "63") have schedule "3": cron task
// "2" switching off at 23:30 and astro task "1" switching on at sunset +10.
const QString kGardenLights = QStringLiteral("60");
// The bedroom shutter's schedule "1": cron tasks "1", "2", astro task "3".
const QString kBedroomShutter = QStringLiteral("32");

} // namespace scheduletest
