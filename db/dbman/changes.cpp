/*
 * Applies changes that arrive as JSON to the stores and models DbMan hands out, and sends requests
 * whose answers a caller must wait for. A handler looks its store up on each call, gives up
 * quietly when there is none, turns the JSON into an object and passes that on. In the handlers
 * that take a key, an empty object stands for removal, while JSON the serializer refuses leaves
 * the store as it was. The runtime driver handlers also retire the object they replace.
 * sendAndWait marks keys as pending in the item model before it sends, then leaves the waiting to
 * DbManItems.
 */
#include "changes.h"

#include "dbman.h"
#include "itemcreation.h"

#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>
#include <schedulerstore/schedulerstore.h>
#include <storemodels/itemmodel.h>
#include <storemodels/pressimmodel.h>
#include <storemodels/usersmodel.h>
#include <userstore/userstore.h>

#include <database/presencesimulation/psi_data.h>
#include <database/realtime/objects/drivers/rt_drivers_baos.h>
#include <database/realtime/objects/drivers/rt_drivers_knx.h>
#include <database/realtime/objects/rt_object_installation_mqtt_device.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

using namespace database::persistent::objects;
using namespace database::persistent::objects::drivers;
using database::presencesimulation::psi_data_t;
using database::realtime::objects::rt_object_installation_mqtt_device_t;
using database::realtime::objects::drivers::rt_drivers_baos_t;
using database::realtime::objects::drivers::rt_drivers_knx_t;

// The owner is kept as a plain pointer that no handler tests for null, so it must outlive this
// object.
DbManChanges::DbManChanges(DbMan* owner)
    : m_owner(owner)
{
}

template <typename T>
T* DbManChanges::read(const QJsonObject& json, const char* handler) const
{
    // Only the serializer's own exception is caught here; it becomes a null result, so callers
    // need one pointer test and no try block.
    try {
        return m_owner->serializer()->deserialize<T*>(json);
    } catch (const QJsonDeserializationException& error) {
        const QString text = QStringLiteral("Change refused, nothing applied: %1").arg(QString::fromUtf8(error.what()));
        qWarning("%s: %s", handler, qPrintable(text));
        TLOGF(utility::logs::LOG_ERROR, QString::fromLatin1(handler), text);
        return nullptr;
    }
}

void DbManChanges::onProcessItemChanged(const QString& key, const QJsonObject& json)
{
    ItemStore* store = m_owner->item_store();
    if (!store)
        return;
    // Emptiness is tested before reading: a null from read means "refused", and must not be
    // mistaken for a removal.
    if (json.isEmpty()) {
        store->removeInstance(key);
        return;
    }
    if (auto* item = read<ps_object_item_t>(json, "onProcessItemChanged"))
        store->setInstance(key, item);
}

void DbManChanges::onProcessDriverKnxChanged(const QString& key, const QJsonObject& json)
{
    DriverStore* store = m_owner->driver_store();
    if (!store)
        return;
    // Removal needs only the bus key. A refused bus matches neither branch, so the bus stored
    // under the key stays.
    if (json.isEmpty())
        store->removeDriverKnx(key);
    else if (auto* bus = read<ps_object_drivers_knx_bus_t>(json, "onProcessDriverKnxChanged"))
        store->setDriverKnx(key, bus);
}

void DbManChanges::onProcessDriverBaosChanged(const QString& key, const QJsonObject& json)
{
    DriverStore* store = m_owner->driver_store();
    if (!store)
        return;
    if (json.isEmpty())
        store->removeDriverBaos(key);
    else if (auto* bus = read<ps_object_drivers_baos_bus_t>(json, "onProcessDriverBaosChanged"))
        store->setDriverBaos(key, bus);
}

// A user's change follows the same three outcomes: empty removes, readable replaces, refused
// leaves the stored user alone.
void DbManChanges::onProcessUserChanged(const QString& key, const QJsonObject& json)
{
    UserStore* store = m_owner->user_store();
    if (!store)
        return;
    if (json.isEmpty())
        store->removeInstance(key);
    else if (auto* user = read<ps_object_user_t>(json, "onProcessUserChanged"))
        store->setInstance(key, user);
}

void DbManChanges::onProcessSchedulerChanged(const QString& key, const QJsonObject& json)
{
    SchedulerStore* store = m_owner->scheduler_store();
    if (!store)
        return;
    if (json.isEmpty())
        store->removeScheduler(key);
    else if (auto* scheduler = read<ps_object_scheduler_t>(json, "onProcessSchedulerChanged"))
        store->setScheduler(key, scheduler);
}

void DbManChanges::onProcessRuleChanged(const QString& key, const QJsonObject& json)
{
    RulesStore* store = m_owner->rules_store();
    if (!store)
        return;
    if (json.isEmpty())
        store->removeRule(key);
    else if (auto* rule = read<ps_object_rules_t>(json, "onProcessRuleChanged"))
        store->setRule(key, rule);
}

void DbManChanges::onProcessNotificationChanged(const QString& key, const QJsonObject& json)
{
    NotifyStore* store = m_owner->notify_store();
    if (!store)
        return;
    if (json.isEmpty())
        store->removeNotification(key);
    else if (auto* notification = read<ps_object_notify_t>(json, "onProcessNotificationChanged"))
        store->setNotification(key, notification);
}

void DbManChanges::onProcessOptionsChanged(const QJsonObject& json)
{
    ElementStore* store = m_owner->element_store();
    if (!store)
        return;
    // Options are passed on as a plain map, without the serializer, so no refusal is possible
    // here; an empty object sets an empty map.
    const QVariantMap options = json.toVariantMap();
    {
        // Set directly; the views hear of it once, through optionsChanged.
        const QSignalBlocker quiet(store);
        store->setOptions(options);
    }
    // Sent after the blocker's scope has closed; inside it, this signal would be swallowed as
    // well.
    emit store->optionsChanged(options);
}

void DbManChanges::onProcessPresenceSimulationDataChanged(const QJsonObject& json)
{
    PresSimModel* model = m_owner->presence_simulation();
    if (!model)
        return;
    // There is no removal case: an empty object goes through the serializer like any other, and
    // the model is touched only if an object comes back.
    if (auto* data = read<psi_data_t>(json, "onProcessPresenceSimulationDataChanged"))
        model->setPsidata(data);
}

void DbManChanges::onProcessRtDriverKnxChanged(const QJsonObject& json)
{
    DriverStore* store = m_owner->driver_store();
    if (!store)
        return;
    auto* driver = read<rt_drivers_knx_t>(json, "onProcessRtDriverKnxChanged");
    if (!driver)
        return;
    // The store becomes the QObject parent, so the driver is destroyed with it at the latest.
    driver->setParent(store);
    // Fetched before the setter runs, since afterwards the store no longer gives access to the old
    // driver.
    rt_drivers_knx_t* replaced = store->getRtDriverKnx();
    {
        const QSignalBlocker quiet(store);
        store->setRtDriverKnx(driver);
    }
    // The old driver is released only if the store is its parent; one with another parent belongs
    // to someone else. deleteLater postpones the end to the event loop, so code still using the
    // pointer in this call does not lose it.
    if (replaced && replaced != driver && replaced->parent() == store)
        replaced->deleteLater();
    // Called once the new driver is in place and signals flow again, so whatever it triggers finds
    // the new state.
    store->onProcessRtDriverKnxChanged();
}

void DbManChanges::onProcessRtDriverBaosChanged(const QJsonObject& json)
{
    DriverStore* store = m_owner->driver_store();
    if (!store)
        return;
    auto* driver = read<rt_drivers_baos_t>(json, "onProcessRtDriverBaosChanged");
    if (!driver)
        return;
    driver->setParent(store);
    // Same swap as for KNX: remember the old driver, set the new one with signals blocked, then
    // release the old one if it is the store's child.
    rt_drivers_baos_t* replaced = store->getRtDriverBaos();
    {
        const QSignalBlocker quiet(store);
        store->setRtDriverBaos(driver);
    }
    if (replaced && replaced != driver && replaced->parent() == store)
        replaced->deleteLater();
    store->onProcessRtDriverBaosChanged();
}

void DbManChanges::onProcessRtUserChanged(const QString& key, const QJsonObject& json)
{
    if (UsersModel* users = m_owner->modelusers()) {
        // An empty object is the core's word that the device is gone.
        auto* user = json.isEmpty() ? nullptr : read<rt_object_installation_mqtt_device_t>(json, "onProcessRtUserChanged");
        // A null user has two sources, and the JSON tells them apart: with an empty object the
        // null is passed on, after a refused read it is not.
        if (user || json.isEmpty())
            users->setUser(key, user);
    }
    // Any report about a runtime user ends a running wait for a deletion, whatever its key and
    // even if it could not be read. With the timer idle, the loading screen is left alone.
    if (m_owner->delete_rt_user_timer()->isActive()) {
        m_owner->delete_rt_user_timer()->stop();
        emit m_owner->dbHideLoadingScreen();
    }
}

void DbManChanges::onProcessPresenceSimulationError(int code, QString message)
{
    // A text that came with the error wins; the code picks a translated text only when the message
    // is empty. So -1001 without text reads "Presence simulation object does not exist".
    if (message.isEmpty()) {
        if (code == -1001)
            message = QCoreApplication::translate(
                "DbMan", "Presence simulation object does not exist", "Presence simulation object does not exist");
        else if (code == -1002)
            message = QCoreApplication::translate(
                "DbMan", "Presence simulation object error", "Presence simulation object error");
        else
            message = QCoreApplication::translate(
                "DbMan", "Unknown error in presence simulation", "Unknown presence simulation error");
    }
    emit m_owner->dbError(message, code);
}

bool DbManChanges::sendAndWait(QStringList keys, PendingList list, void (DbMan::*send)(QString))
{
    // Empty and repeated keys go first, so { "12", "", "12" } sends one request, for "12". If
    // nothing is left, there is nothing to wait for and the call succeeds.
    keys.removeAll(QString());
    keys.removeDuplicates();
    if (keys.isEmpty())
        return true;
    ItemStore* store = m_owner->item_store();
    // QPointer turns null when the model is destroyed, which the lookup below relies on to notice
    // a rebuilt store.
    QPointer<ItemModel> model = store ? store->getModel() : nullptr;
    if (!model)
        return false;
    // The list of the model the wait began with. A store rebuilt meanwhile
    // (a whole item map arrived) has another model whose lists know nothing
    // of these keys: that ends the wait as a failure, never as an answer.
    DbMan* owner = m_owner;
    auto pending = [owner, model, list]() -> QStringList* {
        ItemStore* now = owner->item_store();
        if (!model || !now || now->getModel() != model)
            return nullptr;
        return list == PendingList::Removal ? &model->pendingRemoveKeys : &model->pendingSetKeys;
    };
    // Marked before sending; added to, never replaced: a wait already running
    // keeps its own keys.
    for (const QString& key : qAsConst(keys)) {
        // The lookup cannot give null here: the model was just taken from the current store, and
        // nothing has been sent or waited for yet.
        if (!pending()->contains(key))
            pending()->append(key);
    }
    for (const QString& key : qAsConst(keys))
        (m_owner->*send)(key);
    // The lookup itself is handed over instead of a list pointer, because such a pointer would
    // dangle once the model is gone.
    return DbManItems::waitForKeys(m_owner, pending, keys, QStringLiteral("sendAndWait"));
}
// The template's body lives in this source file, so another source file that calls read for this
// type needs the instance spelled out here to link.
template database::realtime::objects::rt_object_installation_mqtt_device_t* DbManChanges::read<database::realtime::objects::rt_object_installation_mqtt_device_t>(const QJsonObject&, const char*) const;
