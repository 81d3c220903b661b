#pragma once

#include "stores_global.h"

#include <QObject>
#include <QString>

class ElementStore;
class ItemStore;
class NotifyStore;
class RulesStore;
class ScenaryStore;
class SchedulerStore;
namespace database::persistent::objects {
class ps_object_element_t;
class ps_object_scenary_t;
class ps_object_scheduler_t;
}

namespace stores {

// What the stores need of the database manager, which sits above them and
// implements this. The defaults answer as a manager without a project would;
// with no host installed (tests that install none) the stores behave the same.
class STORES_EXPORT StoreHost
{
public:
    virtual ~StoreHost();

    // The item store of the project now shown; may be null.
    virtual ItemStore* itemStore() const { return nullptr; }
    // The element, scene, rule and notification stores of that project; each
    // may be null.
    virtual ElementStore* elementStore() const { return nullptr; }
    virtual ScenaryStore* scenaryStore() const { return nullptr; }
    virtual RulesStore* rulesStore() const { return nullptr; }
    virtual NotifyStore* notifyStore() const { return nullptr; }
    // Sends a new scene to the core under key; the key, or an empty text
    // when it could not be sent. The caller keeps the object.
    virtual QString addScenary(database::persistent::objects::ps_object_scenary_t* scenary, const QString& key)
    {
        Q_UNUSED(scenary)
        Q_UNUSED(key)
        return QString();
    }

    // The element and scene operations the scene editor needs (the manager's
    // own, same names). addElement and updateElement take the element over
    // and release it; addElement waits for the core and gives the new key,
    // empty when the element could not be added. updateScenary keeps the
    // object. Without a manager nothing is sent and a new element has no key.
    virtual QString addElement(int typeEnum, database::persistent::objects::ps_object_element_t* element);
    virtual void updateElement(
        QString key, int typeEnum, database::persistent::objects::ps_object_element_t* element);
    virtual void deleteElement(QString key) { Q_UNUSED(key) }
    virtual void updateScenary(database::persistent::objects::ps_object_scenary_t* scenary, QString key)
    {
        Q_UNUSED(scenary)
        Q_UNUSED(key)
    }
    virtual void deleteScenary(QString key) { Q_UNUSED(key) }

    // The project's time schedules; may be null.
    virtual SchedulerStore* schedulerStore() const { return nullptr; }
    // Sends a schedule to the core under key, new or changed; the key, or an
    // empty text when it could not be sent. The caller keeps the object.
    virtual QString addScheduler(database::persistent::objects::ps_object_scheduler_t* scheduler, const QString& key)
    {
        Q_UNUSED(scheduler)
        Q_UNUSED(key)
        return QString();
    }
    // Asks the core to delete the schedule under key.
    virtual void deleteScheduler(const QString& key) { Q_UNUSED(key) }

    // Tells the user of a failure the stores met on the manager's behalf
    // (code is one of the manager's error numbers). The default drops it.
    virtual void reportError(const QString& message, int code)
    {
        Q_UNUSED(message)
        Q_UNUSED(code)
    }

    // The installed host, or null.
    static StoreHost* instance();
    // Installs host (null removes it); the caller keeps ownership.
    static void setInstance(StoreHost* host);

    // The object that carries live values to and from the bus (the network
    // manager, on a thread of its own): it has the slot
    // datapointCmd(QString, QString) and the signal
    // datapointEvent(QString, QString). Elements are wired to it, queued.
    // Null (the default) leaves elements unwired.
    static QObject* liveValuePeer();
    static void setLiveValuePeer(QObject* peer);
};

} // namespace stores
