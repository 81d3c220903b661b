/*
 * Repairs project data in the stores so that later code can rely on it, and works out which items
 * are still in use. The page stack, user and favorites checks change their stores at once.
 * checkBaosDb runs the item, element, name and orphan checks in that order; the first two send
 * each repair to the core and wait, within DbMan's response time-out, until its key has left the
 * model's pendingSetKeys. The in-use queries gather item keys from all holders into one set, so a
 * new kind of holder must be added there, or its items will count as unreferenced.
 */
#include "consistency.h"

#include "dbman.h"

#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <guifuncstore/guifunc.h>
#include <guifuncstore/guifuncstore.h>
#include <itemstore/itemstore.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>
#include <scenarystore/scenarystore.h>
#include <schedulerstore/schedulerstore.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>
#include <storemodels/pressimmodel.h>
#include <userstore/userstore.h>

#include <database/persistent/objects/drivers/ps_drivers_clock.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/ps_object_astro.h>
#include <database/persistent/objects/ps_object_cron.h>
#include <logs/classlogs.h>

#include <QDeadlineTimer>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalBlocker>

using namespace database::persistent::objects;

namespace {

// Serves both as the key in the driver store's map of BAOS buses and as the bus part when a driver
// id is built.
const QString BAOS_BUS = QStringLiteral("1");
// Scene and schedule steps carry a type; only steps of this one have an item key as their id.
const QString ITEM_TYPE = QStringLiteral("@item");

// "@item[12]" in a rule's or a notification's text.
void collectItemReferences(const QString& text, QSet<QString>& used)
{
    // Blanks inside the brackets are allowed and left out of the capture: "@item[ 12 ]" gives
    // "12", while "@item[x]" gives nothing. Being static, the expression is built once.
    static const QRegularExpression reference(QStringLiteral("@item\\[\\s*(\\d+)\\s*\\]"));
    auto matches = reference.globalMatch(text);
    while (matches.hasNext())
        used.insert(matches.next().captured(1));
}

// Adds the keys of items that steps drive. Null steps, steps of another type and steps without an
// id add nothing.
void collectSteps(const ps_objects_map& steps, QSet<QString>& used)
{
    for (const ps_object_t* step : steps) {
        if (step && step->getType() == ITEM_TYPE && !step->getId().isEmpty())
            used.insert(step->getId());
    }
}

// The items the elements' function maps name; the presence simulation's
// own element left out when asked.
void collectFunctionItems(const ps_elements_map& elements, QSet<QString>& used, bool skipPresenceSimulation)
{
    for (const ps_object_element_t* element : elements) {
        if (!element
            || (skipPresenceSimulation
                && element->getTypeEnum() == ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION))
            continue;
        const QVariantMap functions = element->getFunction_map();
        // Values go in unfiltered, so an unset function can put an empty string into the set;
        // callers asking about a single key have to reject an empty one first, as
        // itemNamedElsewhere does.
        for (const QVariant& value : functions)
            used.insert(value.toString());
    }
}

// True for text that reads as a whole number in 64 bits: "12" and also "-3" pass, while "abc" and
// an empty string do not.
bool isDecimalKey(const QString& key)
{
    bool ok = false;
    key.toLongLong(&ok);
    return ok;
}

// The first room of the element, when the store holds it.
ps_object_element_t* roomOf(ElementStore* store, const ps_object_element_t* element)
{
    // Null covers three cases alike: no store, no element, or an element without rooms. The list
    // must be tested before first(), which may not be called on an empty list.
    if (!store || !element || element->getRooms().isEmpty())
        return nullptr;
    return store->getElementByKey(element->getRooms().first());
}

} // namespace

namespace dbman {

// A value in the application's settings takes precedence over the built-in one. The result is
// plain text; checkUsers hashes it before storing it.
QString adminDefaultPinCode()
{
    return QSettings().value(QStringLiteral("admin/defaultPin"), QStringLiteral("58013")).toString();
}

} // namespace dbman

DbManConsistency::DbManConsistency(DbMan* owner) : m_owner(owner) { }

// Polls the condition until it holds and then returns true. False means either that the time ran
// out, which is logged with the given description, or that the program is ending, which is not
// logged. Callers must clean up their pending marks in both cases.
bool DbManConsistency::waitUntil(const std::function<bool()>& done, const QString& what) const
{
    const QDeadlineTimer deadline(m_owner->responseTimeout());
    // The condition is tested before the deadline, so something already done succeeds even if no
    // time is left. Each step waits 20 ms at most, less near the end: with 7 ms remaining it asks
    // for 7.
    while (!done()) {
        if (deadline.hasExpired()) {
            const QString text = QStringLiteral("No answer of the core for %1 within %2 ms")
                                     .arg(what)
                                     .arg(m_owner->responseTimeout());
            qWarning().noquote() << text;
            TLOGF(utility::logs::LOG_ERROR, QStringLiteral("checkBaosDb"), text);
            return false;
        }
        // The program is ending: nobody will answer, and nobody waits for the check.
        if (!DbMan::waitStep(qMin<qint64>(deadline.remainingTime(), 20)))
            return false;
    }
    return true;
}

void DbManConsistency::checkPageStack()
{
    ElementStore* store = m_owner->element_store();
    if (!store)
        return;
    // A missing home or system page is added empty; the other pages stay,
    // since dropping them would lose rooms the user placed there.
    map_stringlist pages = store->getPage_stack();
    bool missing = false;
    for (const QString& key : { QStringLiteral("0"), QStringLiteral("sys") }) {
        if (!pages.contains(key)) {
            pages.insert(key, QStringList());
            missing = true;
        }
    }
    // Written back only if a page was added, so a complete stack causes no store update.
    if (missing)
        store->setPage_stack(pages);
}

void DbManConsistency::checkUsers()
{
    UserStore* users = m_owner->user_store();
    if (!users)
        return;
    // Pins are stored as hashes, so the default is hashed before it is compared with nothing or
    // set anywhere below.
    const QString adminPin = m_owner->createStringHash(dbman::adminDefaultPinCode());
    const QString function = QStringLiteral("checkUsers");

    // User "0" works without a pin: one that is set gets cleared. Its permissions are replaced
    // only when negative; 0 and above stay as they are.
    if (ps_object_user_t* anonymous = users->getInstanceByKey(QStringLiteral("0"))) {
        if (!anonymous->getPin().isEmpty()) {
            TLOGF(utility::logs::LOG_WARNING, function,
                QStringLiteral("user anonymous pin code set, applying now default empty pin"));
            anonymous->setProperty("pin", QString());
        }
        if (anonymous->getPerm() < 0) {
            TLOGF(utility::logs::LOG_WARNING, function,
                QStringLiteral("user anonymous has no permissions, applying at least view permission"));
            anonymous->setProperty("perm", 63);
        }
    } else {
        // The store is the parent and so deletes the user. CppOwnership tells the QML engine not
        // to delete the object should it ever reach script.
        auto* user = new ps_object_user_t(users);
        QQmlEngine::setObjectOwnership(user, QQmlEngine::CppOwnership);
        user->setProperty("name", QStringLiteral("user"));
        user->setProperty("perm", 63);
        user->setProperty("pin", QString());
        users->setInstance(QStringLiteral("0"), user);
    }

    // For user "99" the rule is the reverse: an empty pin is filled with the default hash, and a
    // pin already set is never overwritten.
    if (ps_object_user_t* admin = users->getInstanceByKey(QStringLiteral("99"))) {
        if (admin->getPin().isEmpty()) {
            TLOGF(utility::logs::LOG_WARNING, function,
                QStringLiteral("admin pin code not set, applying now default admin pin"));
            admin->setProperty("pin", adminPin);
        }
    } else {
        auto* user = new ps_object_user_t(users);
        QQmlEngine::setObjectOwnership(user, QQmlEngine::CppOwnership);
        user->setProperty("name", QStringLiteral("admin"));
        // As a bit mask, -1 has every bit set, whereas the 63 given to user "0" sets only the
        // lowest six.
        user->setProperty("perm", -1);
        user->setProperty("pin", adminPin);
        users->setInstance(QStringLiteral("99"), user);
    }
}

void DbManConsistency::checkFavorites()
{
    Favorites* favorites = m_owner->favorites();
    ElementStore* store = m_owner->element_store();
    if (!favorites || !store)
        return;
    // Entries are removed from a copy while the original list is walked. The order of the
    // remaining favorites does not change.
    QStringList kept = favorites->getElement_list();
    const ps_elements_map elements = store->getObjects_list();
    for (const QString& key : favorites->getElement_list()) {
        if (!elements.contains(key))
            kept.removeAll(key);
    }
    // Nothing was stale, so the setter is not called at all.
    if (kept == favorites->getElement_list())
        return;
    // The cleanup runs without change signals from the favorites object; code that shows the list
    // must read it afterwards.
    const QSignalBlocker quiet(favorites);
    favorites->setElement_list(kept);
}

// Runs the whole BAOS check. Items come first, so that their driver ids are repaired before
// elements are given new items, and names come after the elements, so that newly assigned items
// are checked too.
void DbManConsistency::checkBaosDb()
{
    checkBaosDbItems();
    checkBaosDbElements();
    ItemStore* itemStore = m_owner->item_store();
    ElementStore* elementStore = m_owner->element_store();
    if (!itemStore || !elementStore)
        return;
    // Taken only now because the two checks above wait for the core, and its answers can change
    // what the stores hold.
    ps_items_map items = itemStore->getObjects_list();
    const ps_elements_map elements = elementStore->getObjects_list();
    const bool renamed = checkBaosDbItemNames(elements);
    // Items nothing names yet are kept: the datapoint page and the ETS import
    // make items before the user links them, and deleting them at the next
    // build would throw that work away.
    checkBaosDbItemOrphans(items, elements);
    // The name check changes item objects locally and only reports that it did so; this one call
    // sends the result, however many names were corrected.
    if (renamed)
        m_owner->updateItems(items);
}

// Gives items without a driver id the id of BAOS bus "1" and waits for the core after each one.
// Without a driver store or that bus, the item is only reported in the log.
void DbManConsistency::checkBaosDbItems()
{
    qInfo("Start BAOS DB check items");
    ItemStore* store = m_owner->item_store();
    DriverStore* drivers = m_owner->driver_store();
    if (!store)
        return;
    // A copy of the map, so that the loop's iterators stay valid if an answer changes the store's
    // list during a wait.
    const ps_items_map items = store->getObjects_list();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        ps_object_item_t* item = it.value();
        if (!item || !item->getId_driver().isEmpty())
            continue;
        const QString key = it.key();
        qCritical().noquote() << "Found item with missing driver information, item with key:" << key;
        if (!drivers || !drivers->getBaosbus().contains(BAOS_BUS))
            continue;
        const QString driverId = drivers->getDriverId(DriverVocabulary::DRIVER_TYPE_BAOS, BAOS_BUS);
        item->setProperty("id_driver", driverId);
        qInfo().noquote() << "Repairing driver information for item with key:" << key
                          << "setting id_driver:" << driverId;
        QPointer<ItemModel> model = store->getModel();
        // The mark is set before the update goes out; set afterwards, it could miss the answer and
        // the wait would run into the time-out.
        if (!model->pendingSetKeys.contains(key))
            model->pendingSetKeys.append(key);
        // The update gets a separate copy, which is released through the event loop once the call
        // has returned.
        ps_object_item_t* copy = store->createItemFrom(item);
        m_owner->updateItem(key, copy);
        if (copy)
            copy->deleteLater();
        // A model that vanished counts as done, since its pending list went with it. If the wait
        // fails while the model lives, the mark is taken off by hand so that it does not linger
        // for a later wait.
        if (!waitUntil([&model, &key] { return !model || !model->pendingSetKeys.contains(key); },
                QStringLiteral("item ") + key)
            && model)
            model->pendingSetKeys.removeAll(key);
    }
}

// Finds two faults in one pass and repairs them afterwards: items named more than once in function
// maps, and elements whose function map is empty although their type needs one. Collecting first
// keeps the waits of the repairs out of the search loop.
void DbManConsistency::checkBaosDbElements()
{
    qInfo("Start BAOS DB check elements");
    ElementStore* store = m_owner->element_store();
    ItemStore* itemStore = m_owner->item_store();
    if (!store || !itemStore)
        return;

    // Maps an item key to the elements naming it. If elements "3" and "8" both name item "12",
    // usage["12"] is { "3", "8" } and shared holds "12" once. An item named twice by one element
    // is shared as well, but that element is listed once.
    QMap<QString, QStringList> usage;
    QStringList shared;
    QStringList emptyMaps;
    const ps_elements_map elements = store->getObjects_list();
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const ps_object_element_t* element = it.value();
        if (!element)
            continue;
        const QVariantMap functions = element->getFunction_map();
        if (!functions.isEmpty()) {
            for (auto function = functions.cbegin(); function != functions.cend(); ++function) {
                const QString itemKey = function.value().toString();
                // Empty and non-numeric values are no item keys here; two elements carrying the
                // same such text do not share an item.
                if (itemKey.isEmpty() || !isDecimalKey(itemKey))
                    continue;
                if (usage.contains(itemKey)) {
                    if (!usage[itemKey].contains(it.key()))
                        usage[itemKey].append(it.key());
                    qWarning().noquote() << QStringLiteral(
                        "Found multiple item index \"%1\". Not alloewd in BAOS mode, adding to repair list")
                                                .arg(itemKey);
                    if (!shared.contains(itemKey))
                        shared.append(itemKey);
                } else {
                    usage.insert(itemKey, { it.key() });
                }
            }
            continue;
        }
        // Reached only with an empty function map. Rooms, pages and unknown types may always have
        // one. Presence simulations, scenarios without the KNX flag and type 15 may have one only
        // while the lock flag is off, so the same scenario with the lock enabled goes on the
        // repair list.
        const int type = element->getTypeEnum();
        const bool locked = element->getFlag(ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI);
        const bool exempt = type == ps_object_element_t::ELEMENT_TYPE_ROOM
            || type == ps_object_element_t::ELEMENT_TYPE_PAGE
            || type == ps_object_element_t::ELEMENT_TYPE_UNKNOWN
            || (type == ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION && !locked)
            || (type == ps_object_element_t::ELEMENT_TYPE_SCENARIO
                && !element->getFlag(int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)) && !locked)
            || (type == 15 && !locked);
        if (exempt)
            continue;
        qWarning().noquote() << "Found empty function map in element with key:" << it.key();
        if (!emptyMaps.contains(it.key()))
            emptyMaps.append(it.key());
    }

    // Hands a copy of the element to the update, which gives it new items,
    // and waits until the core has sent the element back.
    auto repair = [this, store](const QString& key) {
        ps_object_element_t* element = store->getElementByKey(key);
        if (!element)
            return;
        QPointer<ElementsModel> model = store->getModel();
        if (model && !model->pendingSetKeys.contains(key))
            model->pendingSetKeys.append(key);
        ps_object_element_t* copy = store->createElementFrom(element);
        // If no copy could be made, the type comes from the stored element, so the update still
        // gets the right one.
        m_owner->updateElement(key, copy ? copy->getTypeEnum() : element->getTypeEnum(), copy);
        // Ends like the wait for items: a vanished model counts as done, and after a failure the
        // mark is removed from a model that still exists.
        if (!waitUntil([&model, &key] { return !model || !model->pendingSetKeys.contains(key); },
                QStringLiteral("element ") + key)
            && model)
            model->pendingSetKeys.removeAll(key);
    };

    if (!shared.isEmpty()) {
        qInfo("Start repairing multiple used item indexes");
        for (const QString& itemKey : qAsConst(shared)) {
            ps_object_item_t* item = itemStore->getInstanceByKey(itemKey);
            if (!item)
                continue;
            // One element may keep the item; the others lose their entry for it and are sent for
            // repair.
            const QStringList users = usage.value(itemKey);
            QString keeper;
            for (const QString& elementKey : users) {
                ps_object_element_t* element = store->getElementByKey(elementKey);
                ps_object_element_t* room = roomOf(store, element);
                if (!room)
                    continue;
                // The item's name decides who keeps it. It must contain the usual name prefix
                // without its last two characters, or the compact form.
                const QString byRule = dbman::functionItemNamePrefix(
                    dbman::itemRoomPrefix(room->getName()), element->getName()).chopped(2);
                // Dots are dropped from the room name only: room "1.OG" with element "Lamp" gives
                // "1OG.Lamp".
                const QString compact = QStringLiteral("%1.%2").arg(
                    QString(room->getName()).remove(QLatin1Char('.')), element->getName());
                if (item->getName().contains(byRule) || item->getName().contains(compact)) {
                    // The first match in the list wins. If none matches, the keeper stays empty
                    // and every listed element gives the item up.
                    keeper = elementKey;
                    break;
                }
            }
            for (const QString& elementKey : users) {
                if (elementKey == keeper)
                    continue;
                // Looked up again by key on each round, because the repair before it waited for
                // the core and the element may be gone or replaced.
                ps_object_element_t* element = store->getElementByKey(elementKey);
                if (!element)
                    continue;
                QVariantMap functions = element->getFunction_map();
                QString functionKey;
                for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
                    // Finds the first function that names the item. None may be left if the
                    // element changed during an earlier repair, and then there is nothing to
                    // remove.
                    if (it.value().toString() == itemKey) {
                        functionKey = it.key();
                        break;
                    }
                }
                if (functionKey.isEmpty())
                    continue;
                // The entry is removed from a copy of the map, which must be written back before
                // the repair, since the repair copies the stored element. The element's other
                // functions keep their items.
                functions.remove(functionKey);
                element->setProperty("function_map", functions);
                repair(elementKey);
            }
        }
        qInfo("Done repairing multiple used item indexes");
    }

    if (!emptyMaps.isEmpty()) {
        qInfo("Start repairing empty function maps");
        for (const QString& key : qAsConst(emptyMaps)) {
            // Earlier repairs waited for the core, so an element found in the search may no longer
            // exist.
            if (!store->getElementByKey(key))
                continue;
            qInfo().noquote() << "Updating element with key:" << key << ", to repair empty function map";
            repair(key);
        }
        qInfo("Done repairing empty function maps");
    }
    qInfo("Done BAOS DB check elements");
}

// Compares each function item's name with its room and element and corrects it in the store. The
// result is true if at least one name changed; nothing is sent from here, so the caller has to
// pass the items on.
bool DbManConsistency::checkBaosDbItemNames(const ps_elements_map& elements)
{
    qInfo("Start BAOS DB check item names");
    ElementStore* store = m_owner->element_store();
    ItemStore* items = m_owner->item_store();
    if (!store || !items)
        return false;
    bool changed = false;
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        ps_object_element_t* element = it.value();
        if (!element)
            continue;
        // Tested before the element type, so a room without a room reference is logged too,
        // although rooms themselves are not checked for names.
        if (element->getRooms().isEmpty()) {
            qWarning().noquote() << QStringLiteral(
                "item name check failed for element with key \"%1\", due empty room reference")
                                        .arg(it.key());
            continue;
        }
        if (element->getTypeEnum() == ps_object_element_t::ELEMENT_TYPE_ROOM)
            continue;
        ps_object_element_t* room = roomOf(store, element);
        if (!room) {
            qWarning().noquote() << QStringLiteral("item name check failed for element with key \"%1\", due "
                                                   "referrenced room with key \"%2\" not existing")
                                        .arg(it.key(), element->getRooms().first());
            continue;
        }
        // Both prefixes depend only on the room and the element, so they are built once and serve
        // all functions of the element.
        const QString roomPrefix = dbman::itemRoomPrefix(room->getName());
        const QString prefix = dbman::functionItemNamePrefix(roomPrefix, element->getName());
        const QVariantMap functions = element->getFunction_map();
        for (auto function = functions.cbegin(); function != functions.cend(); ++function) {
            // A negative number means the function key is unknown. Without the number there is no
            // localized function name to build the item's name from, so the item keeps its name.
            const int functionEnum = ElementStore::getFunctionEnum(function.key());
            if (functionEnum < 0) {
                qWarning().noquote() << QStringLiteral(
                    "item name check failed for element with key \"%1\", due "
                    "function key \"%2\" not enumerated")
                                            .arg(it.key(), function.key());
                continue;
            }
            const QString itemKey = function.value().toString();
            ps_object_item_t* item = items->getInstanceByKey(itemKey);
            if (!item) {
                qWarning().noquote() << QStringLiteral(
                    "item name check failed for element with key \"%1\", due "
                    "function \"%2\" referrened item \"%3\"not found")
                                            .arg(it.key(), function.key(), itemKey);
                continue;
            }
            // The prefix may stand anywhere in the name, and what follows it is not compared. A
            // name with the right prefix but a different ending is left alone.
            if (item->getName().contains(prefix))
                continue;
            const QString name = dbman::functionItemName(roomPrefix, element->getName(),
                ElementStore::getLocalizedFunctionName(functionEnum, element));
            qInfo().noquote() << "got incorrect item name:" << item->getName()
                              << "; applying correct name:" << name;
            item->setProperty("name", name);
            changed = true;
        }
    }
    qInfo("Done BAOS DB check item names");
    return changed;
}

// Tells whether anything besides the given holder names the item. The holder's own reference is
// left out, as otherwise an item would always seem to be in use by the one asking. An empty key is
// in use by nobody.
bool DbManConsistency::itemNamedElsewhere(const QString& key, ItemHolder holder) const
{
    if (key.isEmpty())
        return false;
    if (itemsInUseOutsideElements(holder).contains(key))
        return true;
    ElementStore* elements = m_owner->element_store();
    if (!elements)
        return false;
    QSet<QString> used;
    // The presence simulation also has an element of its own, so its reference is skipped here as
    // well when it is the one asking.
    collectFunctionItems(elements->getObjects_list(), used, holder == ItemHolder::PresenceSimulation);
    return used.contains(key);
}

// An item is foreign if its driver is not BAOS bus "1", or if another holder names it too. An
// empty key or an item the model does not know gives false, so false does not prove that the item
// exists.
bool DbManConsistency::isForeignItem(const QString& key, ItemHolder holder) const
{
    ItemStore* items = m_owner->item_store();
    const ps_object_item_t* item
        = items && !key.isEmpty() ? items->getModel()->getInstanceByKey(key) : nullptr;
    if (!item)
        return false;
    const bool foreign
        = item->getId_driver() != DriverStore::staticGetDriverId(DriverVocabulary::DRIVER_TYPE_BAOS, BAOS_BUS)
        || itemNamedElsewhere(key, holder);
    if (foreign)
        qInfo().noquote() << QStringLiteral("Item %1 belongs to the project; kept as it is").arg(key);
    return foreign;
}

// Gathers item keys from gui functions, the clock driver, presence simulation, smart buttons,
// scenes, schedules, rules and notifications. The holder passed in is left out; stores that do not
// exist add nothing. Function maps of elements are not included, so callers add those themselves.
QSet<QString> DbManConsistency::itemsInUseOutsideElements(ItemHolder except) const
{
    QSet<QString> used;
    auto keep = [&used](const QString& key) {
        if (!key.isEmpty())
            used.insert(key);
    };
    if (GuiFuncStore* guifuncs = m_owner->guifunc_store()) {
        const map_guifunc functions = guifuncs->getGuifunction();
        for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
            // Each temperature holds its own item; the other one naming the
            // same item still counts.
            const bool own
                = (except == ItemHolder::TemperatureOutdoor
                      && it.key() == QString::number(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_OUTDOOR))
                || (except == ItemHolder::TemperatureIndoor
                    && it.key() == QString::number(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_INDOOR));
            if (it.value() && !own)
                keep(it.value()->getId());
        }
    }
    // For the excluded holder the pointer is made null, which skips the whole block; presence
    // simulation and smart buttons below work the same way.
    if (DriverStore* drivers = except == ItemHolder::DriverClock ? nullptr : m_owner->driver_store()) {
        if (const auto* clock = drivers->getDriverclock()) {
            keep(clock->getId_item_date());
            keep(clock->getId_item_datetime());
            keep(clock->getId_item_time());
        }
    }
    // Only the item in the preferences is read here; the function map of the presence simulation's
    // element is the caller's part.
    if (PresSimModel* presence
        = except == ItemHolder::PresenceSimulation ? nullptr : m_owner->presence_simulation()) {
        if (const auto* pref = presence->getPref())
            keep(pref->getIdItem());
    }
    if (const auto* smartbuttons = except == ItemHolder::Smartbutton ? nullptr : m_owner->smartbuttons()) {
        keep(smartbuttons->getId_item_listen_index());
        keep(smartbuttons->getId_item_rgb());
    }
    // Scene steps, schedule tasks, rules and notifications drive items too;
    // an item one of them names is no orphan, whatever the elements say.
    if (ScenaryStore* scenes = m_owner->scenary_store()) {
        for (const ps_object_scenary_t* scene : scenes->getObjects_list()) {
            if (scene)
                collectSteps(scene->getObjects_list(), used);
        }
    }
    // Schedules keep their steps one level deeper than scenes: each cron and astro task has its
    // own list, and both kinds must be walked.
    if (SchedulerStore* schedules = m_owner->scheduler_store()) {
        for (const ps_object_scheduler_t* schedule : schedules->getObjects_list()) {
            if (!schedule)
                continue;
            for (const ps_object_cron_t* task : schedule->getCron_list()) {
                if (task)
                    collectSteps(task->getObjects_list(), used);
            }
            for (const ps_object_astro_t* task : schedule->getAstro_list()) {
                if (task)
                    collectSteps(task->getObjects_list(), used);
            }
        }
    }
    // Rules name items inside free text, so the condition and both branches are searched; an item
    // that occurs only in the else part counts as used.
    if (RulesStore* rules = m_owner->rules_store()) {
        for (const ps_object_rules_t* rule : rules->getObjects_list()) {
            if (!rule)
                continue;
            collectItemReferences(rule->getWhen_(), used);
            collectItemReferences(rule->getThen_(), used);
            collectItemReferences(rule->getElse_(), used);
        }
    }
    if (NotifyStore* notifications = m_owner->notify_store()) {
        for (const ps_object_notify_t* notification : notifications->getObjects_list()) {
            if (!notification)
                continue;
            collectItemReferences(notification->getMessage(), used);
            // An item can be named in an argument without appearing in the message, so both are
            // searched.
            for (const QString& argument : notification->getArgs())
                collectItemReferences(argument, used);
        }
    }
    return used;
}

// Lists the items that nothing refers to, and deletes none of them. Returns true if there is at
// least one.
bool DbManConsistency::checkBaosDbItemOrphans(
    const ps_items_map& items, const ps_elements_map& elements, QStringList* orphans) const
{
    qInfo("Start BAOS DB check item orphans");
    // No holder is left out here, and the elements are added without skipping the presence
    // simulation, so a single reference from any of them is enough to keep an item off the list.
    QSet<QString> used = itemsInUseOutsideElements();
    collectFunctionItems(elements, used, false);
    QStringList found;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (used.contains(it.key()))
            continue;
        qInfo().noquote() << "Item without any reference kept, item with key:" << it.key();
        found.append(it.key());
    }
    // The list is optional for the caller. If given, it is overwritten even when nothing was
    // found, so no keys from an earlier call remain in it.
    if (orphans)
        *orphans = found;
    return !found.isEmpty();
}
