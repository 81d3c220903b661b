/*
 * Resolves what a step's id points at, through the stores of host(), and derives name, room,
 * functions and actions from it. Element steps look up their element again on each new id, scene
 * and notification steps resolve theirs once in the constructor, and rule steps look nothing up. A
 * missing element, scene or notification is replaced by a fresh object owned by the step, so the
 * getters still have something to ask. Lookups allow for a missing store and then end in empty
 * results or -1.
 */
#include "scenarioactionkinds.h"

#include <elementstore/elementstore.h>
#include <notifystore/notifystore.h>
#include <scenarystore/scenarystore.h>
#include <storecore/storehost.h>
#include <storecore/storepattern.h>

#include <QDebug>

using namespace database::persistent::objects;

namespace {

ElementStore* elementsOf(stores::StoreHost* host)
{
    return host ? host->elementStore() : nullptr;
}

// The room a step shows: the name of the element under the first room key.
QString firstRoomName(ElementStore* elements, const ps_object_element_t* element)
{
    if (!elements || !element)
        return QString();
    const QStringList rooms = element->getRooms();
    if (rooms.isEmpty())
        return QString();
    // Only the first key is tried: for rooms "r2" and "r5" with no element under "r2" the result
    // is empty, even if "r5" has one.
    const ps_object_element_t* room = elements->getElementByKey(rooms.first());
    return room ? room->getName() : QString();
}

} // namespace

// --- element steps

ScenarioActionByElement::ScenarioActionByElement(
    stores::StoreHost* dbman, const QString& stepID, ps_object_t* object, QObject* parent)
    : ScenarioAction(dbman, stepID, object, parent)
{
    // The base constructor has already copied the id, which the lookup reads.
    findElement();
}

ScenarioActionByElement::ScenarioActionByElement(QObject* parent) : ScenarioAction(parent) { }

void ScenarioActionByElement::findElement()
{
    // If several elements have a function with this item, the first one wins, as in getStepIcon,
    // so name and icon come from the same lookup.
    ElementStore* elements = elementsOf(host());
    const QList<ps_object_element_t*> found
        = elements ? elements->getElementsWithFunctionId(getId()) : QList<ps_object_element_t*>();
    // A placeholder per miss: the views may still hold an earlier one, so
    // each stays with the step until the step goes.
    m_element = found.isEmpty() ? stores::keptFromQml(new ps_object_element_t(this)) : found.first();
}

void ScenarioActionByElement::setID(const QString& id)
{
    // An unchanged id must stop here, or each repeat could add another placeholder.
    if (id == getId())
        return;
    // The base call must come first, as findElement reads the new id. Its name and icon signals
    // fire while m_element is still the old element, so both are sent again once the lookup is
    // done.
    ScenarioAction::setID(id);
    findElement();
    emit parentNameChanged();
    emit parentIconChanged();
}

int ScenarioActionByElement::getIdIndex() const
{
    ElementStore* elements = elementsOf(host());
    if (!elements || !m_element)
        return -1;
    // Two lookups: the item id gives the function key, and the key gives the position.
    return elements->getFunctionKeyIndex(m_element, elements->mapFunctionIdToKey(m_element, getId()));
}

QString ScenarioActionByElement::getParentIcon() const
{
    return getStepIcon(host(), getType(), getId());
}

QString ScenarioActionByElement::getParentName() const
{
    return m_element ? m_element->getName() : QString();
}

QString ScenarioActionByElement::getParentRoom() const
{
    return firstRoomName(elementsOf(host()), m_element);
}

QString ScenarioActionByElement::getItemIdForFunction(const QString& functionKey) const
{
    ElementStore* elements = elementsOf(host());
    return elements ? elements->getFunctionItemId(m_element, functionKey) : QString();
}

QStringList ScenarioActionByElement::getFunctions() const
{
    ElementStore* elements = elementsOf(host());
    return elements && m_element ? elements->getFunctionKeys(m_element) : QStringList();
}

QString ScenarioActionByElement::getFunctionForItemId(const QString& itemId) const
{
    ElementStore* elements = elementsOf(host());
    return elements && m_element ? elements->mapFunctionIdToKey(m_element, itemId) : QString();
}

QMap<QString, QString> ScenarioActionByElement::getFunctionActions() const
{
    ElementStore* elements = elementsOf(host());
    if (!elements || !m_element)
        return {};
    // The actions belong to the function the id names, so they can change with setID even when the
    // element stays the same.
    return elements->getFunctionActions(m_element, getFunctionForItemId(getId()));
}

// --- scene steps

ScenarioActionByScenario::ScenarioActionByScenario(
    stores::StoreHost* dbman, const QString& stepID, ps_object_t* object, QObject* parent)
    : ScenarioAction(dbman, stepID, object, parent)
{
    stores::StoreHost* store = host();
    ScenaryStore* scenes = store ? store->scenaryStore() : nullptr;
    ps_object_scenary_t* scene = scenes ? scenes->getScenaryByKey(getId()) : nullptr;
    m_scene = stores::keptFromQml(scene ? scene : new ps_object_scenary_t(this));

    if (ElementStore* elements = elementsOf(store)) {
        // The first scene element showing this scene is taken; without one m_sceneElement stays
        // null and the step offers only play.
        const QMap<QString, psoe_scenario*> sceneElements = elements->getScenarioElements();
        for (psoe_scenario* element : sceneElements) {
            if (element && element->getScenario_id() == getId()) {
                m_sceneElement = element;
                break;
            }
        }
    }
}

ScenarioActionByScenario::ScenarioActionByScenario(QObject* parent) : ScenarioAction(parent) { }

bool ScenarioActionByScenario::isKnxScene() const
{
    if (!m_sceneElement)
        return false;
    // Only decimal numbers count: "abc" fails the conversion, "0" is ruled out, while "5" and
    // "012" (read as 12) make it a KNX scene.
    bool ok = false;
    const int number = m_sceneElement->getKnx_nr().toInt(&ok, 10);
    return ok && number != 0;
}

QString ScenarioActionByScenario::getParentIcon() const
{
    return getStepIcon(host(), getType(), getId());
}

QString ScenarioActionByScenario::getParentName() const
{
    return m_scene ? m_scene->getName() : QString();
}

QString ScenarioActionByScenario::getParentRoom() const
{
    ElementStore* elements = elementsOf(host());
    ScenaryStore* scenes = host() ? host()->scenaryStore() : nullptr;
    if (!m_scene || !elements || !scenes)
        return QString();
    // Asked for by the scene object, not taken from getId(): a step whose scene was not found
    // still has its id.
    const QString key = scenes->getScenaryKey(m_scene);
    // A placeholder has no key; matching it would name the room of any
    // scene element that shows no scene (a KNX scene).
    if (key.isEmpty())
        return QString();
    const QMap<QString, psoe_scenario*> sceneElements = elements->getScenarioElements();
    for (psoe_scenario* element : sceneElements) {
        if (!element || element->getScenario_id() != key)
            continue;
        // Several elements can show the same scene; one without a named room is passed over and
        // the first room name found wins.
        const QString room = firstRoomName(elements, element);
        if (!room.isEmpty())
            return room;
    }
    return QString();
}

QString ScenarioActionByScenario::getItemIdForFunction(const QString& functionKey) const
{
    // Whatever function is asked for, the answer is the present id, so the list's
    // changeFunctionSelection sees no change and leaves id and value alone.
    Q_UNUSED(functionKey)
    return getId();
}

QStringList ScenarioActionByScenario::getFunctions() const
{
    return { QStringLiteral("knxscenario") };
}

QMap<QString, QString> ScenarioActionByScenario::getFunctionActions() const
{
    QMap<QString, QString> actions;
    if (isKnxScene()) {
        // Every number a KNX scene telegram can carry; the map orders them as
        // text ("0", "1", "10", "100", ...), and so do the views.
        for (int number = 0; number < 128; ++number)
            actions.insert(QString::number(number), QString::number(number));
        // Text order shifts the positions getValueIndex reports: "2" sits at 40, after "0", "1",
        // "10" to "19" and "100" to "127".
        return actions;
    }
    // The value of play must agree with addStepFromScenaryKey in the step list, which starts a new
    // scene step with "1".
    actions.insert(QStringLiteral("play"), QStringLiteral("1"));
    if (m_sceneElement && m_sceneElement->getFlag(int(psoe_scenario::SCENARIO_FLAG_STOPPABLE)))
        actions.insert(QStringLiteral("stop"), QStringLiteral("0"));
    return actions;
}

// --- notification steps

ScenarioActionByNotification::ScenarioActionByNotification(
    stores::StoreHost* dbman, const QString& stepID, ps_object_t* object, QObject* parent)
    : ScenarioAction(dbman, stepID, object, parent)
{
    stores::StoreHost* store = host();
    NotifyStore* notifications = store ? store->notifyStore() : nullptr;
    // A missing store and an unknown id both end as null here and get the placeholder below.
    ps_object_notify_t* found
        = notifications ? notifications->getObjects_list().value(getId(), nullptr) : nullptr;
    m_notification = stores::keptFromQml(found ? found : new ps_object_notify_t(this));
    // A notification step only ever triggers; whatever the object holds, it sends "1".
    setValueSilently(QStringLiteral("1"));
}

ScenarioActionByNotification::ScenarioActionByNotification(QObject* parent) : ScenarioAction(parent) { }

QString ScenarioActionByNotification::getParentIcon() const
{
    return QStringLiteral("_ico_notification_user");
}

QString ScenarioActionByNotification::getParentName() const
{
    return m_notification ? m_notification->getName() : QString();
}

QString ScenarioActionByNotification::getItemIdForFunction(const QString& functionKey) const
{
    Q_UNUSED(functionKey)
    return getId();
}

QStringList ScenarioActionByNotification::getFunctions() const
{
    return { QStringLiteral("notify_exec") };
}

QMap<QString, QString> ScenarioActionByNotification::getFunctionActions() const
{
    // The single value matches the "1" set in the constructor, so getValueIndex gives 0 for a new
    // step.
    return { { QStringLiteral("trigger"), QStringLiteral("1") } };
}

// --- rule steps

ScenarioActionByRule::ScenarioActionByRule(
    stores::StoreHost* dbman, const QString& stepID, ps_object_t* object, QObject* parent)
    : ScenarioAction(dbman, stepID, object, parent)
{ }

ScenarioActionByRule::ScenarioActionByRule(QObject* parent) : ScenarioAction(parent) { }

QString ScenarioActionByRule::getItemIdForFunction(const QString& functionKey) const
{
    // As with scene steps, answering with the own id keeps changeFunctionSelection from touching
    // the rule key.
    Q_UNUSED(functionKey)
    return getId();
}

QString ScenarioActionByRule::getFunctionForItemId(const QString& itemId) const
{
    Q_UNUSED(itemId)
    return getStepID();
}
