/*
 * Presents a scene's steps to the views as editable rows. load makes a ScenarioAction for each
 * stored step object of a known type, at first and again whenever the scene announces a changed
 * step map, which drops unsaved edits. The add methods append steps with new objects owned by the
 * list, and updateStepAtIndex points a row at another target, in place or by swapping in a step of
 * another kind. Edits change the step's buffer and are then announced to the views; writing the
 * buffers back is left to each step's save.
 */
#include "scenarioactionslist.h"

#include "scenario.h"
#include "scenarioactionkinds.h"

#include <elementstore/elementstore.h>
#include <storecore/storehost.h>
#include <storecore/storepattern.h>

#include <database/definition/type_object.h>
#include <database/persistent/objects/ps_object_scenary.h>

#include <QDebug>

#include <algorithm>

using database::definition::type_object_t;
using namespace database::persistent::objects;

ScenarioActionsList::ScenarioActionsList(stores::StoreHost* dbman, Scenario* scene)
    : QAbstractListModel(scene), m_dbman(dbman)
{
    // Without a stored scene the list starts empty and follows no signal; steps then come through
    // the add methods.
    ps_object_scenary_t* stored = scene ? scene->getScenary() : nullptr;
    if (!stored)
        return;
    load(stored->getObjects());
    m_sceneConnection
        = connect(stored, &ps_object_scenary_t::objects_listChanged, this, &ScenarioActionsList::load);
}

ScenarioActionsList::ScenarioActionsList(QObject* parent) : QAbstractListModel(parent) { }

int ScenarioActionsList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a step and has no rows below it.
    return parent.isValid() ? 0 : m_steps.size();
}

QVariant ScenarioActionsList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const ScenarioAction* step = m_steps.at(index.row());
    switch (role) {
    case ROLE_SCENARIO_STEP_DELAY:
        return step->getDelay();
    case ROLE_SCENARIO_STEP_ENABLED:
        return step->getEnabled();
    case ROLE_SCENARIO_STEP_ID:
        return step->getId();
    case ROLE_SCENARIO_STEP_ID_INDEX:
        return step->getIdIndex();
    case ROLE_SCENARIO_STEP_ORDER:
        return step->getOrder();
    case ROLE_SCENARIO_STEP_TYPE:
        return step->getType();
    case ROLE_SCENARIO_STEP_VALUE:
        return step->getValue();
    case ROLE_SCENARIO_STEP_VALUE_INDEX:
        return step->getValueIndex();
    case ROLE_SCENARIO_STEP_PARENT_NAME:
        return step->getParentName();
    case ROLE_SCENARIO_STEP_PARENT_ROOM:
        return step->getParentRoom();
    case ROLE_SCENARIO_STEP_PARENT_ICON:
        return step->getParentIcon();
    case ROLE_SCENARIO_STEP_FUNCTIONS:
        return step->getFunctions();
    case ROLE_SCENARIO_STEP_SUB_FUNCTIONS:
        return step->getFunctionActionKeys();
    default:
        return QVariant();
    }
}

bool ScenarioActionsList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!hasIndex(index.row(), index.column(), index.parent()) || !value.isValid())
        return false;
    // This changes the buffer only. A value that cannot be read as a number gives a delay of 0.
    if (role == ROLE_SCENARIO_STEP_DELAY)
        m_steps.at(index.row())->setDelay(value.toInt());
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> ScenarioActionsList::roleNames() const
{
    return {
        { ROLE_SCENARIO_STEP_DELAY, "delay" },
        { ROLE_SCENARIO_STEP_ENABLED, "enabled" },
        { ROLE_SCENARIO_STEP_ID, "id" },
        { ROLE_SCENARIO_STEP_ID_INDEX, "idIndex" },
        { ROLE_SCENARIO_STEP_ORDER, "order" },
        { ROLE_SCENARIO_STEP_TYPE, "type" },
        { ROLE_SCENARIO_STEP_VALUE, "value" },
        { ROLE_SCENARIO_STEP_VALUE_INDEX, "valueIndex" },
        { ROLE_SCENARIO_STEP_PARENT_NAME, "parentName" },
        { ROLE_SCENARIO_STEP_PARENT_ROOM, "parentRoom" },
        { ROLE_SCENARIO_STEP_PARENT_ICON, "parentIcon" },
        { ROLE_SCENARIO_STEP_FUNCTIONS, "functions" },
        { ROLE_SCENARIO_STEP_SUB_FUNCTIONS, "functionActions" },
    };
}

void ScenarioActionsList::refresh()
{
    // An empty list has no last row; the range below would start and end with invalid indexes.
    if (m_steps.isEmpty())
        return;
    // No roles are named, so views read all of them again. Names, rooms and icons taken from the
    // stores come up to date this way, while the steps and their unsaved edits stay.
    emit dataChanged(index(0), index(m_steps.size() - 1));
}

bool ScenarioActionsList::isRow(int index, const char* operation) const
{
    // This also refuses -1, the index a view without a current item reports.
    if (index >= 0 && index < m_steps.size())
        return true;
    qWarning("ScenarioActionsList::%s: no row %d", operation, index);
    return false;
}

ScenarioAction* ScenarioActionsList::getStepAtIndex(int index) const
{
    return isRow(index, "getStepAtIndex") ? stores::keptFromQml(m_steps.at(index)) : nullptr;
}

void ScenarioActionsList::removeStepAtIndex(int index)
{
    if (!isRow(index, "removeStepAtIndex"))
        return;
    beginRemoveRows(QModelIndex(), index, index);
    // The step stays a child of the list: a view may still hold it.
    m_steps.removeAt(index);
    endRemoveRows();
}

ScenarioAction* ScenarioActionsList::makeStep(const QString& type, const QString& stepID, ps_object_t* object)
{
    // m_dbman goes in as it is, null included, since the step falls back to the installed manager
    // by itself.
    if (type == type_object_t::item.ToString())
        return new ScenarioActionByElement(m_dbman, stepID, object, this);
    if (type == type_object_t::scenary.ToString())
        return new ScenarioActionByScenario(m_dbman, stepID, object, this);
    if (type == type_object_t::notify.ToString())
        return new ScenarioActionByNotification(m_dbman, stepID, object, this);
    if (type == type_object_t::rules.ToString())
        return new ScenarioActionByRule(m_dbman, stepID, object, this);
    // load relies on this null to leave out a step of unknown type.
    return nullptr;
}

void ScenarioActionsList::load(const ps_objects_map& steps)
{
    // One reset covers both the clearing and the refill, so views never see the list half filled.
    beginResetModel();
    // Steps made before stay children of the list: a view may still hold them.
    m_steps.clear();
    // Rows follow the iteration order of the map, not the order values of the steps.
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        if (!it.value())
            continue;
        // Rule steps are kept like the others, so that saving the scene sends
        // them back instead of deleting them; a type no kind knows is left out.
        if (ScenarioAction* step = makeStep(it.value()->getType(), it.key(), it.value()))
            m_steps.append(step);
    }
    endResetModel();
}

QString ScenarioActionsList::nextStepId() const
{
    // Ids that are no number are passed over: "2", "abc" and "7" give "8", and an empty list gives
    // "1". Steps removed from the list no longer count.
    qint64 largest = 0;
    for (const ScenarioAction* step : m_steps) {
        bool ok = false;
        const qint64 number = step->getStepID().toLongLong(&ok, 10);
        largest = std::max(largest, ok ? number : 0);
    }
    return QStringLiteral("%1").arg(largest + 1);
}

int ScenarioActionsList::nextOrder() const
{
    // Orders 2 and 5 give 6, and an empty list gives 1.
    int largest = 0;
    for (const ScenarioAction* step : m_steps)
        largest = std::max(largest, step->getOrder());
    return largest + 1;
}

ScenarioAction* ScenarioActionsList::appendStep(
    const type_object_t& type, const QString& id, const QString& value)
{
    const int row = m_steps.size();
    beginInsertRows(QModelIndex(), row, row);
    // Id and order are worked out before the new step joins the list, so each is one above the
    // largest present. The step starts enabled with a delay of 100.
    const QString stepID = nextStepId();
    auto* object = new ps_object_t(true, nextOrder(), 100, type, id, value, this);
    // The add methods pass only types makeStep knows, so the step is not null here. A further type
    // needs its kind there first, because data uses the rows without a null check.
    ScenarioAction* step = makeStep(type.ToString(), stepID, object);
    m_steps.append(step);
    endInsertRows();
    return stores::keptFromQml(step);
}

ScenarioAction* ScenarioActionsList::addStepFromElement(ps_object_element_t* element)
{
    if (!element)
        return nullptr;
    QString itemId;
    stores::StoreHost* host = m_dbman ? m_dbman : stores::StoreHost::instance();
    if (ElementStore* elements = host ? host->elementStore() : nullptr)
        itemId = elements->getFunctionItemId(element, ElementStore::getPrimaryFunctionKey(element));
    if (itemId.isEmpty()) {
        // When the primary function gives no item, the first function that has one is taken, in
        // key order: "a" without an item and "b" with "12" give "12". If none has one, the step is
        // still added, with an empty id.
        const QVariantMap functions = element->getFunction_map();
        for (const QVariant& item : functions) {
            if (!item.toString().isEmpty()) {
                itemId = item.toString();
                break;
            }
        }
    }
    return appendStep(type_object_t::item, itemId, QStringLiteral("0"));
}

ScenarioAction* ScenarioActionsList::addStepFromScenaryKey(const QString& key)
{
    // "1" is the value of play; for a KNX scene it stands for scene number 1 instead.
    return appendStep(type_object_t::scenary, key, QStringLiteral("1"));
}

ScenarioAction* ScenarioActionsList::addStepFromRuleKey(const QString& key)
{
    return appendStep(type_object_t::rules, key, QStringLiteral("0"));
}

ScenarioAction* ScenarioActionsList::addStepFromNotificationKey(const QString& key)
{
    // The "0" reaches only the step object: the notification step sets its own buffer to "1", and
    // save then writes that.
    return appendStep(type_object_t::notify, key, QStringLiteral("0"));
}

void ScenarioActionsList::replaceStep(int index, const type_object_t& type, const QString& id)
{
    // The caller must have checked the index and begun a model reset, as the row gets a different
    // step here without any signal.
    ScenarioAction* old = m_steps.at(index);
    // The stored values, not the buffer: a replaced step starts over from
    // what the scene holds, only its target changes.
    const ps_object_t* stored = old->getObject();
    const bool enabled = stored ? stored->getEnabled() : old->getEnabled();
    const int order = stored ? stored->getOrder() : old->getOrder();
    const int delay = stored ? stored->getDelay() : old->getDelay();
    // Step id, enabled, order and delay carry over; the value starts empty because the old one was
    // meant for the former target.
    auto* object = new ps_object_t(enabled, order, delay, type, id, QString(), this);
    m_steps[index] = makeStep(type.ToString(), old->getStepID(), object);
    // Deletion waits for the event loop, since a view may still hold the old step while the reset
    // runs.
    old->deleteLater();
}

void ScenarioActionsList::updateStepAtIndex(int index, const QString& type, const QString& id)
{
    if (!isRow(index, "updateStepAtIndex"))
        return;
    ScenarioAction* step = m_steps.at(index);
    // For an element, id is the element's key and is turned into the item of its primary function;
    // a scene's key is used as it is. An unknown element gives an empty target.
    QString target = id;
    if (type == type_object_t::item.ToString()) {
        stores::StoreHost* host = m_dbman ? m_dbman : stores::StoreHost::instance();
        ElementStore* elements = host ? host->elementStore() : nullptr;
        ps_object_element_t* element = elements ? elements->getElementByKey(id) : nullptr;
        target = elements && element
            ? elements->getFunctionItemId(element, ElementStore::getPrimaryFunctionKey(element))
            : QString();
    }

    // The same type and target skip this block, so choosing the present target again keeps the
    // chosen value.
    if (step->getType() != type || step->getId() != target) {
        const bool isElementStep = qobject_cast<ScenarioActionByElement*>(step);
        const bool isSceneStep = qobject_cast<ScenarioActionByScenario*>(step);
        if (!isElementStep && !isSceneStep) {
            // Only element and scene steps can be pointed elsewhere; the row is announced all the same.
            qCritical("Unhandled scenario step type.");
            emit dataChanged(this->index(index), this->index(index));
            return;
        }
        const QString ownType
            = isElementStep ? type_object_t::item.ToString() : type_object_t::scenary.ToString();
        // The reset makes views fetch the row's step again, which replaceStep may have exchanged.
        // Each branch below must reach endResetModel, the invalid type included.
        beginResetModel();
        if (type == ownType) {
            // Within the same kind the step itself stays, and with it unsaved changes to enabled,
            // order and delay, which replaceStep would drop.
            step->setID(target);
            step->setValue(QString());
        } else if (type == type_object_t::scenary.ToString()) {
            replaceStep(index, type_object_t::scenary, target);
        } else if (type == type_object_t::item.ToString()) {
            replaceStep(index, type_object_t::item, target);
        } else {
            qCritical("Invalid item type");
        }
        endResetModel();
    }
    emit dataChanged(this->index(index), this->index(index));
}

void ScenarioActionsList::changeFunctionSelection(int index, const QString& functionKey)
{
    if (!isRow(index, "changeFunctionSelection"))
        return;
    ScenarioAction* step = m_steps.at(index);
    // Scene, notification and rule steps answer with their own id and end at the next check; only
    // an element step can get a new item.
    const QString id = step->getItemIdForFunction(functionKey);
    if (id == step->getId())
        return;
    step->setID(id);
    // The old value was meant for the former function, so it goes back to "0". The action role is
    // announced as well, since the new function brings its own actions.
    step->setValue(QStringLiteral("0"));
    emit dataChanged(this->index(index), this->index(index),
        { ROLE_SCENARIO_STEP_ID, ROLE_SCENARIO_STEP_ID_INDEX, ROLE_SCENARIO_STEP_VALUE,
            ROLE_SCENARIO_STEP_VALUE_INDEX, ROLE_SCENARIO_STEP_SUB_FUNCTIONS });
}

void ScenarioActionsList::setFunctionValue(int index, const QString& actionKey)
{
    if (!isRow(index, "setFunctionValue"))
        return;
    ScenarioAction* step = m_steps.at(index);
    const QMap<QString, QString> actions = step->getFunctionActions();
    const auto found = actions.constFind(actionKey);
    // A key the step does not offer changes nothing, such as "stop" on a scene that offers only
    // play.
    if (found == actions.cend() || found.value() == step->getValue())
        return;
    step->setValue(found.value());
    emit dataChanged(this->index(index), this->index(index), { ROLE_SCENARIO_STEP_VALUE });
}

void ScenarioActionsList::setFunctionValueByValue(int index, const QString& value)
{
    if (!isRow(index, "setFunctionValueByValue"))
        return;
    ScenarioAction* step = m_steps.at(index);
    if (value == step->getValue())
        return;
    // The value is not compared with the step's actions; one that none of them sends gives a value
    // index of -1.
    step->setValue(value);
    emit dataChanged(this->index(index), this->index(index), { ROLE_SCENARIO_STEP_VALUE });
}

void ScenarioActionsList::setOrderValue(int index, int order)
{
    if (!isRow(index, "setOrderValue"))
        return;
    // The row stays where it is and only the number changes. nextOrder builds on it: if 40 is now
    // the largest, the next step added gets 41.
    m_steps.at(index)->setOrder(order);
    emit dataChanged(this->index(index), this->index(index), { ROLE_SCENARIO_STEP_ORDER });
}
