/*
 * Builds the picker's rows from four stores of the store host and answers questions about them by
 * row number. updateData reads the stores and writes m_rows, each row a store key plus a guarded
 * object pointer; everything else only reads those rows. The kind of a row is not stored: data and
 * the is... methods find it each time by casting the object, so a row loses its kind once its
 * object is gone. Room names are looked up in the stores at each read, whereas membership stays as
 * it was at the last updateData.
 */
#include "itempickerlist.h"

#include "elementstore/elementstore.h"
#include "notifystore/notifystore.h"
#include "rulesstore/rulesstore.h"
#include "scenarystore/scenarystore.h"
#include "storecore/storehost.h"
#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"
#include "storemodels/editinginterfaces.h"

#include <database/definition/type_object.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/ps_object_notify.h>
#include <database/persistent/objects/ps_object_rules.h>
#include <database/persistent/objects/ps_object_scenary.h>
#include <theme/theme.h>

#include <QHash>
#include <QQmlEngine>

using database::definition::type_object_t;
using namespace database::persistent::objects;

namespace {
const stores::StoreTypes registrar([] { qmlRegisterType<ItemPickerList>("Core.Models", 1, 0, "ItemPickerList"); });

// A scene element without this flag stands for a sequence of the project;
// with it, it is a KNX scene and an element like any other.
constexpr int kKnxSceneFlag = int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);

// True for whatever may become a row of its own. A lamp element passes on the first test and its
// flags are not read; a scene element passes only with the KNX flag. A scene element without it
// gives false, and updateData then uses it only to judge the scene it names.
bool isKnxSceneOrOther(const ps_object_element_t* element)
{
    return element->getTypeEnum() != ps_object_element_t::ELEMENT_TYPE_SCENARIO || element->getFlag(kKnxSceneFlag);
}
} // namespace

ItemPickerList::ItemPickerList(
    stores::StoreHost* host, bool onlyFlagged, bool withRules, bool withNotifications, QObject* parent)
    : QAbstractListModel(parent)
    , m_host(host)
    , m_onlyFlagged(onlyFlagged)
    , m_withRules(withRules)
    , m_withNotifications(withNotifications)
{
    // The rows depend on the host and all three switches, so this call has to follow their
    // initialisation.
    updateData();
}

// Keeps the defaults of the class, with m_host null, and does not read the stores yet.
ItemPickerList::ItemPickerList(QObject* parent) : QAbstractListModel(parent) { }

// Resolved at each call and not remembered, so a list created before a host is installed finds it
// at a later refresh. The result can be null, which callers check before they ask for a store.
stores::StoreHost* ItemPickerList::host() const
{
    return m_host ? m_host : stores::StoreHost::instance();
}

int ItemPickerList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its own rows, and Qt expects a row of a flat
    // model to report no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QHash<int, QByteArray> ItemPickerList::roleNames() const
{
    // Only roles that data answers get a name, so QML delegates can't bind to the two roles marked
    // as having no data.
    return {
        { ITEM_PICKER_ID, "id" },
        { ITEM_PICKER_NAME, "name" },
        { ITEM_PICKER_TYPE, "type" },
        { ITEM_PICKER_RAW_TYPE, "rawType" },
        { ITEM_PICKER_ICON, "icon" },
        { ITEM_PICKER_LIST_OBJECT, "list_object" },
        { ITEM_PICKER_ROOM, "room" },
    };
}

QVariant ItemPickerList::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes, rows out of range and indexes with a parent, which is what allows
    // the unchecked m_rows.at below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    // The guarded pointer reads null after the object is destroyed. All four casts then give null
    // too, and the row still answers with its key.
    QObject* object = row.object.data();
    auto* element = qobject_cast<ps_object_element_t*>(object);
    auto* scene = qobject_cast<ps_object_scenary_t*>(object);
    auto* rule = qobject_cast<ps_object_rules_t*>(object);
    auto* notification = qobject_cast<ps_object_notify_t*>(object);

    switch (role) {
    case ITEM_PICKER_ID:
        return row.key;
    case ITEM_PICKER_NAME:
        // Read through the Qt property, so one line serves all four kinds without a cast.
        return object ? object->property("name").toString() : QString();
    case ITEM_PICKER_TYPE:
        if (!object)
            return QString();
        if (element)
            return tr("Elements", "The name for the element section");
        if (scene)
            return tr("Sequences", "The name for the sequence section");
        if (rule)
            return tr("Rules", "The name for the rule section");
        if (notification)
            return tr("Notifications", "The name for the notification section");
        return tr("Unknown", "The name to displayfor a unknown section");
    case ITEM_PICKER_RAW_TYPE:
        // A row without an object gives an empty but valid string. ItemPickerListFilter tells this
        // apart from an invalid variant, which it takes as no data at all.
        if (!object)
            return QString();
        if (element)
            return type_object_t::item.ToString();
        if (scene)
            return type_object_t::scenary.ToString();
        if (rule)
            return type_object_t::rules.ToString();
        if (notification)
            return type_object_t::notify.ToString();
        return QStringLiteral("unknown");
    case ITEM_PICKER_ICON:
        // Elements get their icon from the theme, object by object; the other kinds have one fixed
        // icon key each.
        if (element)
            return Theme::iconNameOf(element);
        if (scene)
            return QStringLiteral("_ico_szenario");
        if (rule)
            return QStringLiteral("_ico_setpoint");
        if (notification)
            return QStringLiteral("_ico_notification_user");
        return QString();
    case ITEM_PICKER_LIST_OBJECT:
        // The store stays the owner, so the object passes through keepFromQml before QML can get
        // hold of it.
        return QVariant::fromValue(stores::keepFromQml(object));
    case ITEM_PICKER_ROOM:
        return roomOf(object);
    default:
        return {};
    }
}

// The single place that checks a row number. Since it gives null outside the rows, a true answer
// from isScenario, isRule or isNotification also proves the index valid, and their callers use
// m_rows.at without a check of their own.
QObject* ItemPickerList::objectAt(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    return m_rows.at(index).object.data();
}

bool ItemPickerList::isElement(int index) const
{
    return qobject_cast<ps_object_element_t*>(objectAt(index)) != nullptr;
}

bool ItemPickerList::isScenario(int index) const
{
    return qobject_cast<ps_object_scenary_t*>(objectAt(index)) != nullptr;
}

bool ItemPickerList::isRule(int index) const
{
    return qobject_cast<ps_object_rules_t*>(objectAt(index)) != nullptr;
}

bool ItemPickerList::isNotification(int index) const
{
    return qobject_cast<ps_object_notify_t*>(objectAt(index)) != nullptr;
}

ps_object_element_t* ItemPickerList::getElementByIndex(int index) const
{
    return stores::keptFromQml(qobject_cast<ps_object_element_t*>(objectAt(index)));
}

QString ItemPickerList::getScenarioKeyByIndex(int index) const
{
    return isScenario(index) ? m_rows.at(index).key : QString();
}

QString ItemPickerList::getRuleKeyByIndex(int index) const
{
    return isRule(index) ? m_rows.at(index).key : QString();
}

QString ItemPickerList::getNotificationKeyByIndex(int index) const
{
    return isNotification(index) ? m_rows.at(index).key : QString();
}

// A null steps is ignored silently, while an object of the wrong type is logged. Both reach
// addStep as null, which adds nothing.
void ItemPickerList::createScenarioAction(int index, QObject* steps)
{
    auto* list = qobject_cast<stores::SceneStepList*>(steps);
    if (steps && !list)
        qWarning() << "ItemPickerList::createScenarioAction: not a scene step list:" << steps;
    addStep(index, list);
}

// The first matching kind decides, so at most one step is added. Elements are handed over as
// objects, the other kinds by their store key. A row whose object is gone matches no branch.
void ItemPickerList::addStep(int index, stores::SceneStepList* steps)
{
    if (!steps)
        return;
    if (auto* element = getElementByIndex(index)) {
        // The step list reads the element's items; a map emptied since the
        // last refresh has none to give.
        if (element->getFunction_map().isEmpty()) {
            qWarning() << "ItemPickerList::createScenarioAction: element without functions:" << element;
            return;
        }
        steps->addStepFromElement(element);
    } else if (isScenario(index)) {
        steps->addStepFromScenaryKey(m_rows.at(index).key);
    } else if (isRule(index)) {
        steps->addStepFromRuleKey(m_rows.at(index).key);
    } else if (isNotification(index)) {
        steps->addStepFromNotificationKey(m_rows.at(index).key);
    }
}

// The groups depend on their order: elements go first because they fill sceneFlagged, which the
// scenes then consult. A missing host or store only leaves its own group empty, and the reset
// still completes.
void ItemPickerList::updateData()
{
    // All changes to m_rows lie between begin and end of the reset, so attached views and proxies
    // drop their old indexes and read the rows anew.
    beginResetModel();
    m_rows.clear();
    stores::StoreHost* source = host();
    ElementStore* elements = source ? source->elementStore() : nullptr;
    ScenaryStore* scenes = source ? source->scenaryStore() : nullptr;
    RulesStore* rules = source ? source->rulesStore() : nullptr;
    NotifyStore* notifications = source ? source->notifyStore() : nullptr;

    // Scene id to whether a scene element naming it may take part in scenes;
    // the last such element in key order decides.
    QHash<QString, bool> sceneFlagged;
    if (elements) {
        // Holding the map in a local makes cbegin and cend refer to the same container.
        const ps_elements_map map = elements->getObjects_list();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            ps_object_element_t* element = it.value();
            if (!element)
                continue;
            const bool flagged = element->getFlag(ps_object_element_t::ELEMENT_FLAG_ENABLE_SCENARIO);
            if (isKnxSceneOrOther(element)) {
                // An element without functions is left out in every mode; the scenario flag counts
                // only when m_onlyFlagged is set.
                if (!element->getFunction_map().isEmpty() && (!m_onlyFlagged || flagged))
                    m_rows.append({ it.key(), element });
            } else if (auto* scene = qobject_cast<psoe_scenario*>(element)) {
                sceneFlagged.insert(scene->getScenario_id(), flagged);
            }
        }
    }
    if (scenes) {
        const ps_scenary_map map = scenes->getObjects_list();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!it.value())
                continue;
            // With m_onlyFlagged, a scene needs a flagged scene element. If sceneFlagged holds s1
            // true and s2 false, s1 is listed and s2 is not; a scene s3 that no element names
            // falls back to false and is left out as well.
            if (m_onlyFlagged && !sceneFlagged.value(it.key(), false))
                continue;
            m_rows.append({ it.key(), it.value() });
        }
    }
    // Rules and notifications are not subject to m_onlyFlagged; their own switch alone decides.
    if (m_withRules && rules) {
        const ps_rules_map map = rules->getObjects_list();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value())
                m_rows.append({ it.key(), it.value() });
        }
    }
    if (m_withNotifications && notifications) {
        const ps_notify_map map = notifications->getObjects_list();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value())
                m_rows.append({ it.key(), it.value() });
        }
    }
    endResetModel();
}

// Rooms are themselves elements of the element store, and an element names them by key. Only the
// first counts: for the keys r1 and r2 the result is the name of r1, or an empty string when r1 is
// not in the store, even if r2 is.
QString ItemPickerList::roomOfElement(const ps_object_element_t* element) const
{
    const stores::StoreHost* source = host();
    const ElementStore* elements = source ? source->elementStore() : nullptr;
    if (!element || !elements)
        return QString();
    const QStringList rooms = element->property("rooms").toStringList();
    if (rooms.isEmpty())
        return QString();
    const ps_object_element_t* room = elements->getObjects_list().value(rooms.first(), nullptr);
    return room ? room->property("name").toString() : QString();
}

// An element knows its rooms, but a scene does not, so a scene borrows the room of a scene element
// that names it. Rules, notifications and null give an empty string.
QString ItemPickerList::roomOf(const QObject* object) const
{
    if (const auto* element = qobject_cast<const ps_object_element_t*>(object))
        return roomOfElement(element);
    const auto* scene = qobject_cast<const ps_object_scenary_t*>(object);
    const stores::StoreHost* source = host();
    if (!scene || !source || !source->scenaryStore() || !source->elementStore())
        return QString();
    // The scene's key now, by identity: a scene replaced since the refresh
    // stands nowhere and has no room.
    const QString key = source->scenaryStore()->getScenaryKey(const_cast<ps_object_scenary_t*>(scene));
    if (key.isEmpty())
        return QString();
    const QMap<QString, psoe_scenario*> sceneElements = source->elementStore()->getScenarioElements();
    // Scene elements without a room are passed over. If the first one naming the scene has none
    // and the second stands in Kitchen, the result is Kitchen.
    for (const psoe_scenario* sceneElement : sceneElements) {
        if (sceneElement->getScenario_id() != key)
            continue;
        const QString room = roomOfElement(sceneElement);
        if (!room.isEmpty())
            return room;
    }
    return QString();
}
