/*
 * Carries element edits to the core and applies the element changes that come back. Adding and
 * updating prepare the linked items first, then serialise the element, send it through the owner's
 * signal and wait on the model's list of pending keys; items that are no longer needed are deleted
 * only after that wait succeeds. The onProcess handlers work the other way: they turn incoming
 * JSON into elements or a page stack, write these to the element store and emit the ui signals.
 * Both directions share the stores held by the owner, which are fetched anew in each call and may
 * be null.
 */
#include "elementediting.h"

#include "dbman.h"
#include "itemcreation.h"
#include "itemnames.h"

#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>

#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QJsonArray>
#include <QMetaEnum>
#include <QPointer>

using namespace database::persistent::objects;
using Element = ps_object_element_t;

namespace {

// For a value the enum does not know, valueToKey returns null and the result is an empty string,
// so a log line then shows no type name.
QString typeKey(int typeEnum)
{
    return QString::fromLatin1(QMetaEnum::fromType<Element::ELEMENT_TYPE>().valueToKey(typeEnum));
}

// Keys "a" and "b" give "(a, b)"; an empty list gives "()", so the log still shows that nothing
// was listed.
QString listText(const QStringList& keys)
{
    return QStringLiteral("(%1)").arg(keys.join(QStringLiteral(", ")));
}

// Unlinked functions have an empty value and are skipped, and an item linked by two functions is
// listed once. Callers can therefore use the result directly as a list of items to keep or delete.
QStringList itemKeysOf(const Element* element)
{
    QStringList keys;
    const QVariantMap map = element->getFunction_map();
    for (const QVariant& value : map) {
        const QString key = value.toString();
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

QString firstRoom(const Element* element)
{
    // value(0) gives an empty string for an element without rooms, so two roomless elements
    // compare as having the same first room.
    return element->getRooms().value(0);
}

} // namespace

// Both objects must outlive this one, because the methods reach the stores, the signals and the
// item creation through them on each call.
DbManElements::DbManElements(DbMan* owner, DbManItems* items)
    : m_owner(owner)
    , m_items(items)
{
}

// Returns false when there is no store, when the element does not serialise, or when the wait for
// the key fails. The element is not released here; the callers do that on either result. The
// operation text also serves as the log tag.
bool DbManElements::sendAndWait(const QString& key, Element* element, const QString& operation)
{
    ElementStore* store = m_owner->element_store();
    if (!store)
        return false;
    QJsonObject json;
    try {
        json = m_owner->serializer()->serialize(QVariant::fromValue(element)).toObject();
    } catch (const QJsonSerializerException& error) {
        TLOGF(utility::logs::LOG_ERROR, operation,
            QStringLiteral("Element %1 not sent: %2").arg(key, QString::fromUtf8(error.what())));
    }
    // A serialiser exception leaves json empty, so a failed and an empty serialisation both end
    // here before any key is marked as pending.
    if (json.isEmpty())
        return false;
    // The model may go away during the wait. QPointer then turns null and the lambda returns
    // nullptr instead of the address of a list that no longer exists.
    QPointer<ElementsModel> model = store->getModel();
    // The key has to be listed before the signal goes out, so that an answer arriving during the
    // emit already finds it pending.
    model->pendingSetKeys.append(key);
    emit m_owner->dbRequestSetElement(key, json);
    qInfo().noquote() << QStringLiteral("wait for element %1 request response for key: %2")
                             .arg(operation == QLatin1String("addElement") ? QStringLiteral("add")
                                                                            : QStringLiteral("update"),
                                 key);
    return DbManItems::waitForKeys(
        m_owner, [model]() { return model ? &model->pendingSetKeys : nullptr; }, QStringList { key }, operation);
}

// Returns the new key, or an empty string on failure. Past the first check this method owns the
// element and releases it on each path; when that check fails, the element is left to the caller.
QString DbManElements::addElement(int typeEnum, Element* element)
{
    ElementStore* store = m_owner->element_store();
    if (!element || !store) {
        qWarning("addElement: no element to add");
        return QString();
    }
    const QString key = store->getModel()->getNextId();
    qInfo().noquote() << "Start Add element of type " + typeKey(typeEnum) + " with key: " + key;
    // The key must be on the element before its items are made and before it is serialised.
    element->setId(key);
    element->setProperty("id", key);

    bool ok = false;
    const QStringList list = m_items->autoCreateItems(element, &ok);
    // Nothing has been sent at this point, so the returned items can be deleted at once. After a
    // send that was not confirmed they have to stay.
    if (!ok) {
        qCritical().noquote() << "Autocrete items failed on add element type " + typeKey(typeEnum) + ", key: " + key
                + ", deleteItemsWaitResponse: " + listText(list);
        m_owner->deleteItemsWaitResponse(list);
        element->deleteLater();
        return QString();
    }
    if (!sendAndWait(key, element, QStringLiteral("addElement"))) {
        // The element may still arrive naming the items made for it, and
        // the ones it gave up: none of them is deleted.
        const QString text = QStringLiteral("Element %1 not confirmed by the core; its items are kept: %2")
                                 .arg(key, listText(itemKeysOf(element)));
        qCritical().noquote() << text;
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("addElement"), text);
        element->deleteLater();
        return QString();
    }
    qInfo().noquote() << "deleteItemsWaitResponse: " + listText(list);
    m_owner->deleteItemsWaitResponse(list);
    // The sent object was only a carrier and never enters the store here. The stored element is
    // the one applyElement receives, built from the core's JSON.
    element->deleteLater();
    qInfo().noquote() << "Done Add element of type " + typeKey(typeEnum) + " with key: " + key;
    return key;
}

// Goes through the items linked in the function map and sends a changed copy of each one that
// needs it. With rename set, each item found gets a new name; type and format follow the run
// options whether or not rename is set.
void DbManElements::rewriteItems(Element* element, bool rename)
{
    ItemStore* items = m_owner->item_store();
    DriverStore* drivers = m_owner->driver_store();
    if (!items)
        return;
    const QString prefix = rename ? m_items->roomPrefix(element) : QString();
    const QVariantMap map = element->getFunction_map();
    const QVariantMap runoptions = element->getRunoptions();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString itemKey = it.value().toString();
        // An empty or unknown item key finds no instance and is skipped, so one dead link does not
        // stop the others.
        ps_object_item_t* item = items->getModel()->getInstanceByKey(itemKey);
        if (!item)
            continue;
        // The edits go to a copy, so the item held by the store keeps its values while the request
        // is made.
        ps_object_item_t* copy = items->createItemFrom(item);
        bool changed = false;
        if (rename) {
            // The new name is not compared with the old one: a rename sends each item found, even
            // if its name comes out the same.
            copy->setProperty("name",
                DbManItems::functionItemName(prefix, element, ElementStore::mapFunctionKeyToFunctionEnum(it.key())));
            changed = true;
        }
        // The option name is built from the function key: a function "switch" would look up
        // "switch_item_type" and, below, "switch_item_typeformat". A missing option leaves the
        // item's own value in place.
        const QString typeOption = QStringLiteral("%1_item_type").arg(it.key());
        if (runoptions.contains(typeOption) && runoptions.value(typeOption).toString() != copy->getType()) {
            copy->setProperty("type", runoptions.value(typeOption).toString());
            changed = true;
        }
        const QString formatOption = QStringLiteral("%1_item_typeformat").arg(it.key());
        if (runoptions.contains(formatOption) && runoptions.value(formatOption).toString() != copy->getTypeformat()) {
            copy->setProperty("typeformat", runoptions.value(formatOption).toString());
            changed = true;
        }
        if (changed) {
            // The interpreter depends on type and format together, so it is looked up only after
            // both may have been overwritten. Without a driver store it is set to an empty string.
            copy->setProperty("interpreter",
                drivers ? drivers->getInterpreterForDpt(
                    DriverStore::DRIVER_TYPE_BAOS, copy->getType(), copy->getTypeformat())
                        : QString());
            m_owner->requestSetItem(itemKey, copy);
        }
        copy->deleteLater();
    }
}

// Renames the items of the elements listed in a room after the room's own name has changed. An
// element that is not a psoe_room is ignored.
void DbManElements::renameRoomItems(Element* room)
{
    ElementStore* store = m_owner->element_store();
    ItemStore* items = m_owner->item_store();
    auto* typed = qobject_cast<psoe_room*>(room);
    if (!store || !items || !typed)
        return;
    const QString roomKey = room->getId();
    // The prefix comes from the passed room, which carries the new name; the store still holds the
    // room under its old one.
    const QString prefix = dbman::itemRoomPrefix(room->getName());
    for (const QString& key : typed->getElement_list()) {
        Element* child = store->getElementByKey(key);
        // Item names carry the first room only; an element that sits first
        // in another room keeps that room's prefix.
        if (!child || (!roomKey.isEmpty() && firstRoom(child) != roomKey))
            continue;
        const QVariantMap map = child->getFunction_map();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const QString itemKey = it.value().toString();
            ps_object_item_t* item = items->getModel()->getInstanceByKey(itemKey);
            if (!item)
                continue;
            // Only the name changes here. Type, format and interpreter stay as copied, unlike in
            // rewriteItems.
            ps_object_item_t* copy = items->createItemFrom(item);
            copy->setProperty(
                "name", DbManItems::functionItemName(prefix, child, ElementStore::mapFunctionKeyToFunctionEnum(it.key())));
            m_owner->requestSetItem(itemKey, copy);
            copy->deleteLater();
        }
    }
}

namespace {

// A thermostat whose set-point offset is off shows no offset range in the
// editor, so its save carries none. The stored range stays for the day the
// offset is switched on again: an unchanged save changes nothing.
void keepOffsetRangeWhileOff(const Element* existing, Element* element)
{
    const auto* before = qobject_cast<const psoe_thermostat*>(existing);
    auto* after = qobject_cast<psoe_thermostat*>(element);
    // Both casts must succeed, so nothing is carried over when the element changes to or from a
    // thermostat. A range that the save does bring along is kept as sent.
    if (!before || !after || after->getFlag(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_OFFSET)
        || !after->getOffset_par().isEmpty())
        return;
    after->setProperty("offset_par", before->getOffset_par());
}

} // namespace

// Works out which items to make, rewrite or drop by comparing the new element with the stored one,
// then sends it. A key the store does not hold skips all item work and is just sent. Past the
// first check the element is released on each path, as in addElement.
void DbManElements::updateElement(const QString& key, Element* element)
{
    ElementStore* store = m_owner->element_store();
    if (!element || !store) {
        qWarning("updateElement: no element to update");
        return;
    }
    qInfo().noquote() << "Start Update element with key " + key;
    // Collects candidates only. Nothing in it is deleted until the core has confirmed the update,
    // except when making the items fails.
    QStringList deleteList;
    element->setId(key);
    if (Element* existing = store->getElementByKey(key)) {
        // Has to run before the element is serialised, or the restored range would be missing from
        // what is sent.
        keepOffsetRangeWhileOff(existing, element);
        const int oldType = existing->getTypeEnum();
        const int newType = element->getTypeEnum();
        if (oldType == newType && newType == Element::ELEMENT_TYPE_PRESENCE_SIMULATION) {
            // The simulation makes no items for its element: the synchronisation
            // item belongs to its settings, and whatever else the functions page
            // linked belongs to the project. The map is stored as linked, and no
            // item is made, renamed or deleted for it.
            qInfo("Presence simulation element: function map stored as linked");
        } else if (oldType == newType) {
            bool ok = false;
            deleteList = m_items->autoCreateItems(element, &ok);
            if (!ok) {
                qCritical().noquote() << "Autocrete items failed on update of element with key: " + key
                        + ", deleteItemsWaitResponse: " + listText(deleteList);
                m_owner->deleteItemsWaitResponse(deleteList);
                element->deleteLater();
                return;
            }
            bool rename = false;
            // property() gives an invalid QVariant where a class has no such property; those
            // elements never count as having changed their kind.
            const QVariant oldKind = existing->property("element_type");
            const QVariant newKind = element->property("element_type");
            // One reason is enough, so the checks stop at the first match and only that one is
            // logged.
            if (existing->getName() != element->getName()) {
                qInfo("Update item names required due to changed element name");
                rename = true;
            } else if (oldKind.isValid() && newKind.isValid() && oldKind.toInt() != newKind.toInt()) {
                qInfo("Update item names required due to changed property \"element_type\"");
                rename = true;
            } else if (firstRoom(existing) != firstRoom(element)) {
                qInfo("Update item names required due to changed first room");
                rename = true;
            }
            // Called without a rename too, because the run options alone can change an item's type
            // or format.
            rewriteItems(element, rename);
            // Items of functions that are gone from the map become candidates. With an old map
            // a=1, b=2 and a new map a=2, function b is missing, so item 2 is added here; the pass
            // over the element's own keys below takes it out again, since a now names it.
            const QVariantMap oldMap = existing->getFunction_map();
            const QVariantMap newMap = element->getFunction_map();
            for (auto it = oldMap.cbegin(); it != oldMap.cend(); ++it) {
                const QString itemKey = it.value().toString();
                if (!newMap.contains(it.key()) && !deleteList.contains(itemKey))
                    deleteList.append(itemKey);
            }
        } else {
            // After a type change all items of the old element are candidates, and those the new
            // map still names are taken out below.
            deleteList = itemKeysOf(existing);
            bool ok = false;
            const QStringList created = m_items->autoCreateItems(element, &ok);
            if (!ok) {
                qCritical().noquote() << "Autocrete items failed on changing element type from " + typeKey(oldType)
                        + " to " + typeKey(newType) + ", key: " + key + ", deleteItemsWaitResponse: "
                        + listText(created);
                // Only the items returned by this attempt go. The old ones stay, because the
                // stored element still names them.
                m_owner->deleteItemsWaitResponse(created);
                element->deleteLater();
                return;
            }
        }
        // An item the element still names stays, whatever map it came from.
        for (const QString& itemKey : itemKeysOf(element))
            deleteList.removeAll(itemKey);
        // An unlinked function dropped from the old map can leave an empty key in the list, which
        // must not be passed on as an item to delete.
        deleteList.removeAll(QString());

        // Runs before the send because it needs the old name: while waiting, the core's answer may
        // update or replace the stored element that existing points to.
        if (newType == Element::ELEMENT_TYPE_ROOM && existing->getName() != element->getName()) {
            qInfo("Update item names required due to changed room element name");
            renameRoomItems(element);
        }
    }

    if (!sendAndWait(key, element, QStringLiteral("updateElement"))) {
        // The element may still arrive and name any of them.
        const QString text = QStringLiteral("Update of element %1 not confirmed by the core; items kept: %2")
                                 .arg(key, listText(deleteList));
        qCritical().noquote() << text;
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateElement"), text);
        element->deleteLater();
        return;
    }
    qInfo().noquote() << "deleteItemsWaitResponse: " + listText(deleteList);
    m_owner->deleteItemsWaitResponse(deleteList);
    element->deleteLater();
    qInfo().noquote() << "Done Update element with key " + key;
}

// A null object stands for a deletion, which is only announced to the views here; removing the
// store entry is left to onProcessElementDeletion.
void DbManElements::applyElement(const QString& key, QObject* object)
{
    ElementStore* store = m_owner->element_store();
    if (!store)
        return;
    if (object) {
        auto* element = qobject_cast<Element*>(object);
        // An object of another class changes nothing, and the signals below are skipped as well.
        if (!element) {
            TLOGF(utility::logs::LOG_ERROR, QStringLiteral("applyElement"),
                QStringLiteral("Not an element for key %1; nothing applied").arg(key));
            return;
        }
        // Fetched before setElement, which may put the new object in its place; the replace signal
        // needs both the old and the new one.
        Element* existing = store->getElementByKey(key);
        const int result = store->setElement(key, element);
        if (result == ElementsModel::RETURN_ELEMENT_REPLACE && existing) {
            emit m_owner->uiReplaceElement(existing, element);
        } else if (result == ElementsModel::RETURN_ELEMENT_UPDATE) {
            // The held element took the values and stays; the new object is spare.
            element->deleteLater();
            emit m_owner->uiUpdateElement(key);
        }
        // The element can still be read after the deleteLater above, since the deletion waits for
        // the event loop.
        if (result != ElementsModel::RETURN_ERROR && element->getTypeEnum() == Element::ELEMENT_TYPE_ROOM)
            emit m_owner->uiUpdateRoom(key);
    } else {
        emit m_owner->uiDeleteElement(key);
    }
    // Reached after a deletion and after a store error as well, not only after a successful
    // change.
    if (key == QLatin1String("plugin_psi"))
        emit m_owner->requestCheckPluginsPageVisibility();
}

void DbManElements::onProcessElementChanged(const QString& key, const QJsonObject& json)
{
    // An empty JSON object is the notice that the element is gone, which is why a failed read
    // below must not end up as a null object in applyElement.
    if (json.isEmpty()) {
        applyElement(key, nullptr);
        return;
    }
    Element* element = nullptr;
    // An exception leaves element null, so it shares the check below with a deserialiser that
    // returns null.
    try {
        element = m_owner->serializer()->deserialize<Element*>(json);
    } catch (const QJsonDeserializationException& error) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("onProcessElementChanged"),
            QStringLiteral("Change refused, nothing applied: %1").arg(QString::fromUtf8(error.what())));
    }
    // An element that does not read is no deletion: deleting would take
    // its items with it.
    if (!element) {
        qWarning().noquote() << "onProcessElementChanged: element" << key << "does not read; nothing applied";
        return;
    }
    applyElement(key, element);
}

// Deletes the linked items first and the store entry last, since the function map that names the
// items is read from the stored element.
void DbManElements::onProcessElementDeletion(const QString& key)
{
    ElementStore* store = m_owner->element_store();
    Element* element = store ? store->getElementByKey(key) : nullptr;
    // A second notice for the same key finds nothing left to do.
    if (!element)
        return;
    qInfo().noquote() << "Start Delete element with key " + key;
    // The loop runs over its own copy of the map and does not depend on the element while items
    // are being deleted.
    const QVariantMap map = element->getFunction_map();
    for (const QVariant& value : map) {
        const QString itemKey = value.toString();
        if (itemKey.isEmpty())
            continue;
        qInfo().noquote() << "Delete element, deleting dependency item: " + itemKey;
        m_owner->deleteItem(itemKey);
    }
    store->removeElement(key);
    qInfo().noquote() << "Done Delete element with key " + key;
}

// All or nothing: the stack is built aside, and one malformed page returns before the store is
// touched, so the previous stack stays. An empty object is valid and sets an empty stack.
void DbManElements::onProcessPageStackChanged(const QJsonObject& json)
{
    ElementStore* store = m_owner->element_store();
    if (!store)
        return;
    map_stringlist stack;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (!it.value().isArray()) {
            TLOGF(utility::logs::LOG_ERROR, QStringLiteral("onProcessPageStackChanged"),
                QStringLiteral("Page %1 is no list of keys; page stack not applied").arg(it.key()));
            return;
        }
        QStringList keys;
        for (const QJsonValue& value : it.value().toArray()) {
            if (!value.isString()) {
                TLOGF(utility::logs::LOG_ERROR, QStringLiteral("onProcessPageStackChanged"),
                    QStringLiteral("Page %1 holds a key that is no text; page stack not applied").arg(it.key()));
                return;
            }
            keys.append(value.toString());
        }
        stack.insert(it.key(), keys);
    }
    // The store is set before the signal, so that a view reacting to it reads the new stack.
    store->setPage_stack(stack);
    emit m_owner->uiUpdatePageStack();
}

// Only forwards the request. The store's own stack is left alone here and is set when
// onProcessPageStackChanged runs.
void DbManElements::updatePageStack(const map_stringlist& stack)
{
    m_owner->requestSetPageStack(stack);
}
