/*
 * Holds the project's elements in one map, keyed by string, and answers questions about them for
 * QML and C++ callers. Changes by key go through the model, which works on the store's own map
 * through a pointer, and the model's add and remove signals are passed on as the store's. The
 * lookups scan the same map and join elements to items through their function maps, whose values
 * are item keys. Room checks run the other way: a room signals, the store gathers its elements and
 * hands them back to that room. The page stack is kept apart from the map and supplies the room
 * order and the system rooms.
 */
#include "elementstore.h"

#include "itemstore/itemstore.h"
#include "storecore/storehost.h"
#include "storecore/storeregistration.h"
#include "storemodels/elementsmodel.h"

#include <database/persistent/objects/elements/element_factory.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <logs/classlogs.h>

#include <QCoreApplication>

using namespace database::persistent::objects;

namespace {
// Sequences that carry this flag are KNX scenes, not scenes of the project.
constexpr int kKnxSceneFlag = int(0x80000000u);
// Keys into the page stack: "0" holds the list returned by getRoomsList, "sys" the rooms whose
// elements getElementsCount leaves out.
const QString kMainPage = QStringLiteral("0");
const QString kSystemRooms = QStringLiteral("sys");
} // namespace

ElementStore::ElementStore(QObject* parent)
    : ElementVocabulary(parent)
    , m_defaultRoom(new psoe_room(this))
{
    connect(this, &ElementStore::objects_listChanged, this, &ElementStore::onObjects_listChanged);
    m_model = new ElementsModel(this);
    connect(m_model, &ElementsModel::element_removed, this, &ElementStore::onModel_element_removed);
    connect(m_model, &ElementsModel::element_add, this, &ElementStore::onModel_element_add);
    // Comes after the connections, so an add or remove the model signals while taking the map is
    // already passed on. The model gets the address of the member, not a copy.
    m_model->setObjectsList(&m_objects_list);
}

// The model was given a pointer to m_objects_list. Deleting it in the body ends it while that map
// still exists, since members are destroyed after the body has run.
ElementStore::~ElementStore()
{
    // The model has no Qt parent (views may hold it); it goes with the store
    // and leaves the map alone.
    delete m_model;
}

void ElementStore::setPage_stack(const map_stringlist& pageStack)
{
    if (m_page_stack != pageStack)
        m_page_stack = pageStack;
}

ps_object_element_t* ElementStore::staticCreateElementOfType(int typeEnum, QObject* parent)
{
    ps_object_element_t* element = database::persistent::objects::createElementOfType(typeEnum, parent);
    if (!element) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("staticCreateElementOfType"),
            QStringLiteral("Cannot create element of unknown type"));
    }
    return element;
}

ps_object_element_t* ElementStore::createElementOfType(int typeEnum)
{
    return stores::keptFromQml(staticCreateElementOfType(typeEnum, this));
}

ps_object_element_t* ElementStore::createElementFrom(ps_object_element_t* element)
{
    if (!element)
        return nullptr;
    // The source's own type number picks the kind, so the caller need not know it. A number
    // without a kind is logged in staticCreateElementOfType and ends here as null.
    ps_object_element_t* copy = createElementOfType(element->getTypeEnum());
    if (!copy)
        return nullptr;
    stores::copyStoredProperties(element, copy);
    copy->setParent(this);
    return stores::keptFromQml(copy);
}

int ElementStore::setElement(const QString& key, ps_object_element_t* element)
{
    // The store becomes the Qt parent, so the element lives no longer than the store. A null
    // element still goes to the model, whose return code reports it.
    if (element)
        element->setParent(this);
    return m_model->setElement(key, element);
}

void ElementStore::removeElement(const QString& key)
{
    const int row = stores::rowOfKey(m_model, ElementsModel::ROLE_KEY, key);
    if (row >= 0)
        m_model->remove(row);
    // Sent even when no row has the key, so listeners hear of each removal request and must cope
    // with keys they don't know.
    emit element_removed(key);
}

QString ElementStore::getNextId()
{
    return m_model->getNextId();
}

QMap<QString, psoe_scenario*> ElementStore::getScenarioElements() const
{
    QMap<QString, psoe_scenario*> scenes;
    for (auto it = m_objects_list.cbegin(); it != m_objects_list.cend(); ++it) {
        if (auto* scene = qobject_cast<psoe_scenario*>(it.value()))
            scenes.insert(it.key(), scene);
    }
    return scenes;
}

psoe_scenario* ElementStore::getElementByScenaryId(const QString& id) const
{
    for (ps_object_element_t* element : m_objects_list) {
        auto* scene = qobject_cast<psoe_scenario*>(element);
        // The flag test passes over a KNX sequence even when its id matches, so only a project
        // scene can be returned. Null map entries drop out at the cast.
        if (scene && !scene->getFlag(kKnxSceneFlag) && scene->getScenario_id() == id)
            return scene;
    }
    return nullptr;
}

QList<ps_object_element_t*> ElementStore::getElementsWithFunctionId(const QString& functionId) const
{
    QList<ps_object_element_t*> found;
    for (ps_object_element_t* element : m_objects_list) {
        if (!element)
            continue;
        const QVariantMap functions = element->getFunction_map();
        for (const QVariant& item : functions) {
            if (item == QVariant(functionId)) {
                found.append(element);
                // One match is enough: an element that uses the same item under two function keys
                // is listed once.
                break;
            }
        }
    }
    return found;
}

ps_object_element_t* ElementStore::getFirstElementWithFunctionId(const QString& functionId) const
{
    const QList<ps_object_element_t*> found = getElementsWithFunctionId(functionId);
    return found.isEmpty() ? nullptr : stores::keptFromQml(found.first());
}

QString ElementStore::getFunctionItemId(ps_object_element_t* _element, const QString& key) const
{
    return _element ? _element->getFunction_map().value(key).toString() : QString();
}

// Works on a copy of the map and writes it back whole through the property system; changing the
// copy alone would leave the element as it was. An existing entry under function_key is
// overwritten. The property name is a string, so the compiler won't catch a mismatch if the
// property is renamed.
void ElementStore::setFunctionMapId(
    ps_object_element_t* element, const QString& function_key, const QString& item_id)
{
    if (!element)
        return;
    QVariantMap functions = element->getFunction_map();
    functions.insert(function_key, item_id);
    element->setProperty("function_map", functions);
}

QVariantMap ElementStore::getElementFunctionMap(ps_object_element_t* element) const
{
    return element ? element->getFunction_map() : QVariantMap();
}

// The reverse of getFunctionItemId. QVariantMap iterates in key order, so with {"a": "7", "b":
// "7"} a search for "7" gives "a". No match and a null element both give an empty string.
QString ElementStore::mapFunctionIdToKey(ps_object_element_t* element, const QString& functionId) const
{
    if (!element)
        return QString();
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (it.value().toString() == functionId)
            return it.key();
    }
    return QString();
}

QStringList ElementStore::getRoomsList() const
{
    return m_page_stack.value(kMainPage);
}

// Starts from the model's count, takes off each room, then the length of each system room's
// element list. With 10 entries, 3 of them rooms and one of those a system room listing 2 keys,
// the result is 10 - 3 - 2 = 5. This relies on the listed keys naming elements that are in the
// map.
int ElementStore::getElementsCount() const
{
    int count = m_model->count();
    for (ps_object_element_t* element : m_objects_list) {
        if (qobject_cast<psoe_room*>(element))
            --count;
    }
    for (const QString& key : m_page_stack.value(kSystemRooms)) {
        if (const auto* room = getElementByKey<psoe_room>(key))
            count -= room->getElement_list().size();
    }
    return count;
}

QString ElementStore::getRoomDefaultName() const
{
    // The second argument is part of the lookup for a translation; changing it detaches the
    // existing translated text.
    return tr("New room", "ElementStore default room name");
}

QString ElementStore::getSingleRoomDefaultName() const
{
    return tr("Room", "ElementStore single room default name");
}

QString ElementStore::getElementDefaultName() const
{
    return tr("New Element", "ElementStore default element name");
}

QVariant ElementStore::getOption(const QString& key) const
{
    return m_options.value(key);
}

bool ElementStore::getOptionFlag(int _flag) const
{
    const QVariant flags = m_options.value(getOptionsFlagsKey());
    // All bits of _flag must be set, not just one: with flags 5, asking for 4 gives true, while 6
    // gives false because 5 & 6 is 4. Without a "flags" entry the answer is false, even for _flag
    // 0.
    return flags.isValid() && (flags.toInt() & _flag) == _flag;
}

QString ElementStore::getOptionsFlagsKey() const
{
    return QStringLiteral("flags");
}

// Resolves each function map value to its item and keeps the entry only if that item carries the
// presence simulation flag. Values that name no item are left out, so the result is empty while no
// item store is available.
QVariantMap ElementStore::getPresenceSimulationFunctionMap(ps_object_element_t* element) const
{
    QVariantMap playable;
    if (!element)
        return playable;
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        ps_object_item_t* item = vocabularyItem(it.value().toString());
        if (!item)
            continue;
        stores::keepFromQml(item);
        if (item->getFlag(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION))
            playable.insert(it.key(), it.value());
    }
    return playable;
}

// Items belong to another store, reached through the host at each call rather than cached, so a
// missing host or item store simply gives null.
ps_object_item_t* ElementStore::vocabularyItem(const QString& key) const
{
    const stores::StoreHost* host = stores::StoreHost::instance();
    const ItemStore* items = host ? host->itemStore() : nullptr;
    return items ? stores::lookup(items->getObjects_list(), key) : nullptr;
}

ps_object_element_t* ElementStore::vocabularyElementWithFunctionId(const QString& functionId) const
{
    return getFirstElementWithFunctionId(functionId);
}

void ElementStore::onBroadCastWinterSummer(bool value)
{
    emit broadCastWinterSummer(value);
}

void ElementStore::onObjects_listChanged(const ps_elements_map&)
{
    // The signal's argument is ignored: the model must point at the member, not at a map that may
    // last only for the call.
    m_model->setObjectsList(&m_objects_list);
}

void ElementStore::onModel_element_add(const QString& key)
{
    emit element_add(key);
}

void ElementStore::onModel_element_removed(const QString& key)
{
    emit element_removed(key);
}

// Only relays the item's key; the function maps of elements that refer to it are not touched here.
void ElementStore::item_removed(const QString& _itemId)
{
    emit synchItem_removed(_itemId);
}

// sender() is set only while a slot runs in response to a signal. Calling a roomCheck slot
// directly therefore yields null, which is logged under the name in check, and the update is
// skipped.
psoe_room* ElementStore::checkingRoom(const char* check) const
{
    auto* room = qobject_cast<psoe_room*>(sender());
    if (!room) {
        TLOGF(utility::logs::LOG_ERROR, QString::fromLatin1(check),
            QStringLiteral("Sending room is nullptr skipping check of icon visibility"));
    }
    return room;
}

// Keeps the order of the room's list and skips keys with no element: for "a", "b", "c" with "b"
// absent, the room gets a and c. The pointers stay owned as before; the list only borrows them.
QList<ps_object_element_t*> ElementStore::elementsOf(const psoe_room* room) const
{
    QList<ps_object_element_t*> elements;
    for (const QString& key : room->getElement_list()) {
        if (ps_object_element_t* element = m_objects_list.value(key, nullptr))
            elements.append(element);
    }
    return elements;
}

// Like the three checks below, gathers the elements anew at each signal, so the room works from
// the current map; the room itself computes the status.
void ElementStore::roomCheckLights()
{
    if (psoe_room* room = checkingRoom("roomCheckLights"))
        room->updateLightStatus(elementsOf(room));
}

void ElementStore::roomCheckMusic()
{
    if (psoe_room* room = checkingRoom("roomCheckMusic"))
        room->updateMusicStatus(elementsOf(room));
}

void ElementStore::roomCheckTemperature()
{
    if (psoe_room* room = checkingRoom("roomCheckTemperature"))
        room->updateTemperatureStatus(elementsOf(room));
}

void ElementStore::roomCheckIconVisibility()
{
    if (psoe_room* room = checkingRoom("roomCheckIconVisibility"))
        room->updateIconVisibility(elementsOf(room));
}

namespace {
// A static object, so the registration is handed over during static initialisation without an
// explicit call. The module names and version 1.0 are what QML imports must state, and the pointer
// type names allow lookup by string at run time.
const stores::StoreTypes registrar([] {
    qRegisterMetaType<ElementStore*>("ElementStore*");
    qRegisterMetaType<ElementsModel*>("ElementsModel*");
    qmlRegisterType<ElementStore>("Core.Elements", 1, 0, "ElementStore");
    qmlRegisterType<ElementsModel>("Core.Models", 1, 0, "ElementsModel");
});
} // namespace
