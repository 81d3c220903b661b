/*
 * Serves the element store's objects as rows and decides what becomes of an element that arrives
 * under a key. setElement is the way in: it leads to append for a new element or another kind, and
 * to updateData, which copies values into the held object, for the same kind. Objects bound to a
 * key reach connectElement through objectBound; there they get their id, their bus wiring and, for
 * rooms and thermostats, their links to the store.
 */
#include "elementsmodel.h"

#include "elementstore/elementstore.h"
#include "itemstore/itemstore.h"
#include "storecore/storehost.h"
#include "storecore/storepattern.h"
#include "storemodels/itemmodel.h"

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>
#include <logs/classlogs.h>
#include <theme/theme.h>

#include <QDebug>

using namespace database::persistent::objects;

// The store is held in a QPointer, which turns null by itself when the store is destroyed, so
// connectElement tests it before wiring.
ElementsModel::ElementsModel(ElementStore* store)
    : KeyMapModel(nullptr)
    , m_store(store)
{
}

// set() uses these names as property names too, so renaming an entry changes which property a
// write reaches, not only what views bind to.
QHash<int, QByteArray> ElementsModel::roleNames() const
{
    return {
        { ROLE_NAME, "name" },
        { ROLE_DESCRIPTION, "description" },
        { ROLE_KEY, "key" },
        { ROLE_FUNCTION_MAP, "function_map" },
        { ROLE_FUNCTION_MAP_KEYS, "function_map_keys" },
        { ROLE_PSI_RECORD_KEYS, "psi_rec_keys" },
        { ROLE_AUTH, "auth" },
        { ROLE_ROOMS, "rooms" },
        { ROLE_FLAGS, "flags" },
        { ROLE_LOCK_UI_MAP, "lock_ui_map" },
        { ROLE_ICON, "icon" },
        { ROLE_INSTANCE, "instance" },
    };
}

QVariant ElementsModel::data(const QModelIndex& index, int role) const
{
    // The rows form a flat list, so an index with a parent is refused like an invalid one.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    ps_object_element_t* element = instanceAt(index.row());
    if (!element)
        return {};
    switch (role) {
    case ROLE_NAME:
        return element->getName();
    case ROLE_DESCRIPTION:
        return element->getDescription();
    case ROLE_KEY:
        return element->getId();
    case ROLE_FUNCTION_MAP:
        return element->getFunction_map();
    case ROLE_FUNCTION_MAP_KEYS:
        // QVariantMap keeps its keys sorted, so this list comes in key order, not in the order of
        // insertion.
        return QStringList(element->getFunction_map().keys());
    case ROLE_PSI_RECORD_KEYS:
        return presenceFunctionKeys(element);
    case ROLE_AUTH:
        return element->getAuth();
    case ROLE_ROOMS:
        return element->getRooms();
    case ROLE_FLAGS:
        return element->getFlags();
    case ROLE_LOCK_UI_MAP:
        return element->getLock_ui_map();
    case ROLE_ICON:
        return iconName(element);
    case ROLE_INSTANCE:
        return QVariant::fromValue(element);
    // Qt::UserRole is 256: an unlisted role 300 gives an empty string, while Qt::DisplayRole,
    // which is 0, gives an invalid QVariant.
    default:
        // A role of ours without a value reads empty; Qt's own roles have none.
        return role > Qt::UserRole ? QVariant(QString()) : QVariant();
    }
}

// The values of the function map are item keys. Each is looked up in the item store's model, and
// its function key is kept when the item carries the presence flag. With functions a -> 7 and b ->
// 9 and only item 9 flagged, the result is just b. An unknown item is skipped, and without a host,
// item store or model the list is empty.
QStringList ElementsModel::presenceFunctionKeys(const ps_object_element_t* element)
{
    QStringList keys;
    const stores::StoreHost* host = stores::StoreHost::instance();
    const ItemStore* items = host ? host->itemStore() : nullptr;
    if (!items || !items->getModel())
        return keys;
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        const ps_object_item_t* item = items->getModel()->getInstanceByKey(it.value().toString());
        if (item && item->getFlag(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION))
            keys.append(it.key());
    }
    return keys;
}

QString ElementsModel::iconName(const ps_object_element_t* element)
{
    return Theme::iconNameOf(element);
}

ElementsModel* ElementsModel::createObject() const
{
    return stores::keptFromQml(new ElementsModel());
}

bool ElementsModel::remove(int index)
{
    // Logged before removeAt has run, so the line shows an attempt; the return value tells the
    // outcome.
    qInfo().nospace() << "REMOVE AT: " << index;
    return removeAt(index);
}

ps_object_element_t* ElementsModel::get(int index) const
{
    return stores::keptFromQml(instanceAt(index));
}

// Writes through Qt's property system: the role is turned into its name and that name is the
// property, so ROLE_DESCRIPTION writes "description". An unknown role or a row without an object
// is logged and changes nothing.
void ElementsModel::set(int index, const QVariant& value, int role)
{
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical().nospace() << "No role available for index " << role;
        return;
    }
    ps_object_element_t* element = instanceAt(index);
    if (!element) {
        qCritical().noquote().nospace() << "Cannot set property, since no instance available for key "
                                        << keyAt(index);
        return;
    }
    element->setProperty(name.constData(), value);
    // Only the written role is named, so views need not read the row's other values again.
    emit dataChanged(this->index(index), this->index(index), { role });
}

QModelIndex ElementsModel::getIndexByKey(const QString& key) const
{
    const int row = rowOf(key);
    return row < 0 ? QModelIndex() : index(row);
}

ps_object_element_t* ElementsModel::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(instanceByKey(key));
}

QString ElementsModel::append(ps_object_element_t* element, const QString& key)
{
    return appendObject(element, key);
}

namespace {

// Another kind of element under the same key is a replacement, and so is an
// on/off element of another on/off kind: the tile looks different.
bool replaces(const ps_object_element_t* held, const ps_object_element_t* incoming)
{
    if (held->getTypeEnum() != incoming->getTypeEnum())
        return true;
    const auto* heldSwitch = qobject_cast<const psoe_onoff*>(held);
    const auto* incomingSwitch = qobject_cast<const psoe_onoff*>(incoming);
    // Either cast gives null for an element that is not on/off, so two elements of one other kind
    // end up as an update, not a replacement.
    return heldSwitch && incomingSwitch && heldSwitch->getElement_type() != incomingSwitch->getElement_type();
}

} // namespace

// The outcome hangs on the object held under key. A thermostat arriving first under "12" returns
// 3, another thermostat under "12" returns 2, and a room under "12" then returns 1. A key listed
// without an object also counts as new, because the test is for the object, not for the key.
int ElementsModel::setElement(const QString& key, ps_object_element_t* element)
{
    // Done ahead of the null check so that a failed set ends the wait too. removeAll also drops
    // repeated entries and does nothing for a key that was not pending.
    pendingSetKeys.removeAll(key);
    // Checked first: a null element would be compared with the one held.
    if (!element) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setElement"),
            QStringLiteral("Invalid instance for id %1, cannot set").arg(key));
        return RETURN_ERROR;
    }
    if (ps_object_element_t* held = instanceByKey(key)) {
        // The held object may lose its row just below while the caller still has to hand it on, so
        // it is kept from QML before anything changes.
        stores::keepFromQml(held);
        if (replaces(held, element)) {
            element->setId(key);
            // element_add is not emitted on this path, as the key was already in use; callers
            // learn of the swap from the return value.
            append(element, key);
            return RETURN_ELEMENT_REPLACE;
        }
        updateData(element, key);
        return RETURN_ELEMENT_UPDATE;
    }
    append(element, key);
    emit element_add(key);
    return RETURN_ELEMENT_ADD;
}

void ElementsModel::updateData(ps_object_element_t* element, const QString& key)
{
    // This method can be called directly, without the lookup in setElement, so it checks the key
    // itself.
    if (!mapContains(key)) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral("Cannot update model on updateData because instance with id %1 not found in key map")
                .arg(key));
        return;
    }
    // A key can be listed while its object is missing. Nothing is copied then, but the row is
    // still announced below.
    ps_object_element_t* held = instanceByKey(key);
    if (!held) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral("Cannot update instance with key %1, because not available; skipping").arg(key));
    } else {
        stores::copyStoredProperties(element, held);
    }
    // Comes after the copy, so that views which read the row on this signal find the new values.
    if (!announceKeyChanged(key)) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral("Cannot update datamodel on updateData because instance with id %1 not found in key map")
                .arg(key));
    }
}

void ElementsModel::objectBound(const QString& key, QObject* object)
{
    // The cast gives null for a null object or one of another class, and neither is wired.
    if (auto* element = qobject_cast<ps_object_element_t*>(object))
        connectElement(key, element);
}

void ElementsModel::connectElement(const QString& key, ps_object_element_t* element)
{
    // The map key overrides whatever id the element came with, so getId() and the key agree.
    element->setId(key);
    // Commands go to the bus and live values come back across threads; a
    // binding repeated for the same element must not wire it twice.
    if (QObject* peer = stores::StoreHost::liveValuePeer()) {
        const auto queuedOnce = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        // The peer is known only as a QObject, so signals and slots are matched by their text at
        // run time. Renaming one still compiles, but the connection is then lost.
        connect(element, SIGNAL(datapointCmd(QString, QString)), peer, SLOT(datapointCmd(QString, QString)),
            queuedOnce);
        connect(peer, SIGNAL(datapointEvent(QString, QString)), element, SLOT(datapointEvent(QString, QString)),
            queuedOnce);
    }
    const int type = element->getTypeEnum();
    // Other kinds leave before the store is tested, so they cause no error in a model without a
    // store.
    if (type != ps_object_element_t::ELEMENT_TYPE_ROOM && type != ps_object_element_t::ELEMENT_TYPE_THERMOSTAT)
        return;
    if (!m_store) {
        qCritical() << "Cannot connect room status/functions, because parent store not available";
        return;
    }
    // Bound again whenever the store's map is replaced: never wire twice.
    if (auto* room = qobject_cast<psoe_room*>(element)) {
        connect(room, &psoe_room::checkIconVisibilityExternal, m_store.data(), &ElementStore::roomCheckIconVisibility,
            Qt::UniqueConnection);
        connect(room, &psoe_room::checkLightsExternal, m_store.data(), &ElementStore::roomCheckLights,
            Qt::UniqueConnection);
        connect(room, &psoe_room::checkMusicExternal, m_store.data(), &ElementStore::roomCheckMusic,
            Qt::UniqueConnection);
        connect(room, &psoe_room::checkTemperatureExternal, m_store.data(), &ElementStore::roomCheckTemperature,
            Qt::UniqueConnection);
        // Called once all four connections stand, so that a check which signals outwards reaches
        // the store.
        room->checkIconVisibility();
    } else if (auto* thermostat = qobject_cast<psoe_thermostat*>(element)) {
        // Both directions are queued, so slots run from the event loop and not inside the emit.
        // Each wired thermostat listens to the store's signal, including the one whose switch
        // started the broadcast.
        connect(thermostat, &psoe_thermostat::broadcast_wintersummer, m_store.data(),
            &ElementStore::onBroadCastWinterSummer, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(m_store.data(), &ElementStore::broadCastWinterSummer, thermostat,
            &psoe_thermostat::onBroadcast_wintersummer,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}
