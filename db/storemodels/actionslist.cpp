/*
 * Edits private copies of a schedule task's actions as list rows and hands them back only on save.
 * The constructor clones the task's actions into rows of key and action, the edit methods change
 * those clones and signal the views, and save clones them once more for the task. An action stores
 * an id and a value but no function, so for item actions the function is looked up on demand by
 * finding the id in the element's function map; the vocabulary then supplies that function's
 * action keys and values. Task and element are fetched afresh for every use instead of being
 * cached.
 */
#include "actionslist.h"

#include "elementstore/elementstore.h"
#include "storecore/storehost.h"
#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"
#include "storemodels/editinginterfaces.h"

#include <database/definition/type_object.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/ps_object.h>

#include <QDebug>
#include <QQmlEngine>

using database::definition::type_object_t;
using namespace database::persistent::objects;

namespace {
// QML builds the type through the constructor whose only parameter is an optional parent, so
// instances made in QML have no task.
const stores::StoreTypes registrar([] { qmlRegisterType<ActionsList>("Core.Models", 1, 0, "ActionsList"); });

constexpr int kKnxSceneFlag = int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
// Asks the vocabulary for the actions of a scene, and is also the text that getFunction returns
// for one.
const QString kSceneFunction = QStringLiteral("scen_exec");

bool isType(const ps_object_t* action, const type_object_t& type)
{
    // Types are stored as text, so the constant is compared in its text form.
    return action->getType() == type.ToString();
}

// A scene element that is no KNX scene runs its sequence by scene id.
bool runsSequence(const ps_object_element_t* element)
{
    return element && element->getTypeEnum() == ps_object_element_t::ELEMENT_TYPE_SCENARIO
        && !element->getFlag(kKnxSceneFlag);
}

QString sceneIdOf(const ps_object_element_t* element)
{
    // qobject_cast gives null for a null pointer as well as for another element type, so both
    // cases read as an empty id.
    const auto* scene = qobject_cast<const psoe_scenario*>(element);
    return scene ? scene->getScenario_id() : QString();
}

QString itemOfFunction(const ps_object_element_t* element, const QString& functionKey)
{
    // A missing key yields an invalid variant, whose text is empty, so callers see the same result
    // as for a function without an item.
    return element ? element->getFunction_map().value(functionKey).toString() : QString();
}

// The first function, in key order, whose item is itemKey.
QString functionOfItem(const ps_object_element_t* element, const QString& itemKey)
{
    if (!element)
        return QString();
    const QVariantMap functions = element->getFunction_map();
    // If functions "a" and "b" both point at item "7", the answer for "7" is "a". An empty itemKey
    // matches the first function whose item is empty.
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (it.value().toString() == itemKey)
            return it.key();
    }
    return QString();
}
} // namespace

// The cast finds the QObject side of the task, if it has one, and the QPointer on it clears itself
// when that object is destroyed. Members are initialised in the order of their declaration, so
// m_taskObject must stay declared before m_taskIsObject, which tests it.
ActionsList::ActionsList(stores::ScheduleTask* task, QObject* parent)
    : QAbstractListModel(parent)
    , m_task(task)
    , m_taskObject(dynamic_cast<QObject*>(task))
    , m_taskIsObject(m_taskObject != nullptr)
{
    if (!m_task)
        return;
    beginResetModel();
    const ps_objects_map actions = m_task->getObjects();
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        // Null actions get no row, so the code that walks m_rows can use an action without
        // checking it.
        if (it.value())
            m_rows.append({ it.key(), copyOf(it.value(), this) });
    }
    endResetModel();
}

ActionsList::ActionsList(QObject* parent) : QAbstractListModel(parent) { }

stores::ScheduleTask* ActionsList::task() const
{
    // Both tests are needed: a null m_taskObject alone can also mean that the task never was a
    // QObject. In that case the raw pointer is returned, and the task has to outlive its use here.
    if (m_taskIsObject && !m_taskObject)
        return nullptr;
    return m_task;
}

ps_object_element_t* ActionsList::element() const
{
    stores::ScheduleTask* owner = task();
    return owner ? owner->getElement() : nullptr;
}

// Tries the host of the task's own schedule, then the global host, and finally a plain vocabulary
// created on first need and kept for later calls. The result is therefore never null, and callers
// use it unchecked. The const_cast is there because this const method fills a member.
const ElementVocabulary* ActionsList::vocabulary() const
{
    stores::ScheduleTask* owner = task();
    stores::TaskSchedule* schedule = owner ? owner->getSchedule() : nullptr;
    stores::StoreHost* host = schedule ? schedule->getDbMan() : nullptr;
    if (!host)
        host = stores::StoreHost::instance();
    if (ElementStore* store = host ? host->elementStore() : nullptr)
        return store;
    // The function tables need no project: without a store they still read.
    if (!m_fallbackVocabulary)
        const_cast<ActionsList*>(this)->m_fallbackVocabulary = new ElementVocabulary(const_cast<ActionsList*>(this));
    return m_fallbackVocabulary;
}

// Copies field by field, since a QObject cannot be copied. A property added to ps_object_t has to
// be added here too, or it is lost between opening and saving. The parent decides ownership: the
// list for rows, none for the copies made by save.
ps_object_t* ActionsList::copyOf(const ps_object_t* action, QObject* parent) const
{
    auto* copy = new ps_object_t(parent);
    copy->setEnabled(action->getEnabled());
    copy->setOrder(action->getOrder());
    copy->setDelay(action->getDelay());
    copy->setType(action->getType());
    copy->setId(action->getId());
    copy->setValue(action->getValue());
    return copy;
}

ps_object_t* ActionsList::actionAt(int index) const
{
    // The one range check for row numbers coming from QML; callers take null to mean that there is
    // no such row.
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).action : nullptr;
}

int ActionsList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QHash<int, QByteArray> ActionsList::roleNames() const
{
    return {
        { ROLE_ID, "id" },
        { ROLE_ID_INDEX, "idIndex" },
        { ROLE_VALUE, "value" },
        { ROLE_VALUE_INDEX, "valueIndex" },
        { ROLE_FUNCTIONS, "functions" },
        { ROLE_SUB_FUNCTIONS, "subFunctions" },
        { ROLE_TYPE, "type" },
    };
}

QString ActionsList::functionOfAction(const ps_object_t* action, const char* context) const
{
    if (isType(action, type_object_t::item))
        return functionOfItem(element(), action->getId());
    // A scene action carries a scene id instead of an item key, so its function is fixed and not
    // looked up.
    if (isType(action, type_object_t::scenary))
        return kSceneFunction;
    if (isType(action, type_object_t::rules))
        qCritical().nospace() << context << " scheduler action type rules actually not implemented!";
    else
        qCritical().nospace() << context << " unknown scheduler action type not supported: " << action->getType();
    return QString();
}

QStringList ActionsList::actionValues(const QString& functionKey) const
{
    ps_object_element_t* target = element();
    // values() follows the same order as the keys() returned for ROLE_SUB_FUNCTIONS, so a position
    // in one list fits the other. ROLE_VALUE_INDEX relies on that.
    return target ? vocabulary()->getFunctionActions(target, functionKey).values() : QStringList();
}

QString ActionsList::firstActionValue(const QString& functionKey) const
{
    const QStringList values = actionValues(functionKey);
    return values.isEmpty() ? QString() : values.first();
}

QVariant ActionsList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ps_object_t* action = m_rows.at(index.row()).action;
    ps_object_element_t* target = element();
    switch (role) {
    case ROLE_ID:
        return action->getId();
    case ROLE_ID_INDEX: {
        const QString function = functionOfItem(target, action->getId());
        return function.isEmpty() || !target ? -1 : vocabulary()->getFunctionKeyIndex(target, function);
    }
    case ROLE_VALUE:
        return action->getValue();
    case ROLE_VALUE_INDEX:
        return actionValues(functionOfItem(target, action->getId())).indexOf(action->getValue());
    case ROLE_FUNCTIONS:
        return target ? vocabulary()->getFunctionKeys(target) : QStringList();
    case ROLE_SUB_FUNCTIONS: {
        const QString function = functionOfAction(action, "ActionsList::data");
        if (function.isEmpty() || !target)
            return QStringList();
        return QStringList(vocabulary()->getFunctionActions(target, function).keys());
    }
    case ROLE_TYPE:
        return action->getType();
    default:
        return {};
    }
}

void ActionsList::createAction()
{
    ps_object_element_t* target = element();
    if (!target) {
        qWarning() << "ActionsList::createAction: the task has no element";
        return;
    }
    QStringList keys;
    for (const Row& row : qAsConst(m_rows))
        keys.append(row.key);
    // The key is worked out from the current rows, including those not saved yet, and not from the
    // task's own actions.
    const QString key = stores::largestKeyPlusOne(keys);

    const bool sequence = runsSequence(target);
    const QString function = ElementVocabulary::getPrimaryFunctionKey(target);
    // A scene that runs as a sequence is addressed by its scene id, any other element by the item
    // of its primary function.
    QString id = sequence ? sceneIdOf(target) : itemOfFunction(target, function);
    if (id.isEmpty()) {
        // Without an id from the first choice, the first non-empty item in key order is used: with
        // "a" empty and "b" on "12", the id becomes "12".
        const QVariantMap functions = target->getFunction_map();
        for (const QVariant& item : functions) {
            if (!item.toString().isEmpty()) {
                id = item.toString();
                break;
            }
        }
    }
    const QStringList values = actionValues(function);
    // A missing value does not stop the new row. value(0) below then yields an empty text, and
    // validate returns false until a value is set.
    if (values.isEmpty())
        qWarning() << "No action available for element " << target
                   << ", adding empty default value, which probably can't be changed";

    auto* action = new ps_object_t(true, key.toInt(), 100, sequence ? type_object_t::scenary : type_object_t::item,
        id, values.value(0), this);
    // The new row's number is the size before the append: with two rows present it is 2. Qt needs
    // the announcement before the vector changes.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append({ key, action });
    endInsertRows();
}

void ActionsList::removeAction(int index)
{
    if (!actionAt(index))
        return;
    beginRemoveRows(QModelIndex(), index, index);
    // The row is out of the vector before its action is released, so no read through the model can
    // reach a released action.
    ps_object_t* action = m_rows.takeAt(index).action;
    endRemoveRows();
    stores::releaseLater(action);
}

void ActionsList::changeFunctionSelection(int index, const QString& functionKey)
{
    ps_object_t* action = actionAt(index);
    if (!action)
        return;
    QString id;
    if (isType(action, type_object_t::item)) {
        id = itemOfFunction(element(), functionKey);
    } else if (isType(action, type_object_t::scenary)) {
        // A scene action keeps pointing at the element's scene, whichever function key was passed.
        id = sceneIdOf(element());
    } else if (isType(action, type_object_t::rules)) {
        qWarning() << " scheduler action type rules actually not implemented!";
        return;
    } else {
        qCritical() << " scheduler action type not supported: " << action->getType();
        return;
    }
    // Stopping here keeps the chosen value from being reset to the first one when the same
    // function, or another on the same item, is selected again.
    if (id == action->getId())
        return;
    // The properties are addressed by name, so renaming one in ps_object_t still compiles, but the
    // write would then land in a dynamic property.
    action->setProperty("id", id);
    action->setProperty("value", firstActionValue(functionKey));
    const QModelIndex changed = this->index(index);
    // Lists the roles derived from the id or the value. The function keys depend on the element
    // and the type is untouched, so those two roles are left out.
    emit dataChanged(changed, changed, { ROLE_ID, ROLE_ID_INDEX, ROLE_VALUE, ROLE_VALUE_INDEX, ROLE_SUB_FUNCTIONS });
}

// Translates an action key into its value before storing it: if the function's actions map "on" to
// "1", passing "on" stores "1".
void ActionsList::setFunctionValue(int index, const QString& key)
{
    ps_object_t* action = actionAt(index);
    if (!action)
        return;
    QString function;
    if (isType(action, type_object_t::item)) {
        function = functionOfItem(element(), action->getId());
    } else if (isType(action, type_object_t::scenary)) {
        function = kSceneFunction;
    } else if (isType(action, type_object_t::rules)) {
        qWarning() << "scheduler of type rules not supported yet!";
        return;
    } else {
        qCritical() << "scheduler of type: " << action->getType() << " not supported!";
        return;
    }
    ps_object_element_t* target = element();
    const QMap<QString, QString> actions
        = target ? vocabulary()->getFunctionActions(target, function) : QMap<QString, QString>();
    // Without an element the map is empty, so this test also covers that case. The old value
    // stays.
    if (!actions.contains(key)) {
        qWarning() << "Could not set function value for element" << target;
        return;
    }
    action->setProperty("value", actions.value(key));
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, { ROLE_VALUE, ROLE_VALUE_INDEX });
}

void ActionsList::setFunctionValueByValue(int index, const QString& value)
{
    ps_object_t* action = actionAt(index);
    if (!action)
        return;
    if (isType(action, type_object_t::rules)) {
        qWarning() << "scheduler of type rules not supported yet!";
        return;
    }
    if (!isType(action, type_object_t::item) && !isType(action, type_object_t::scenary)) {
        qCritical() << "scheduler of type: " << action->getType() << " not supported!";
        return;
    }
    // The value is not looked up in the vocabulary. One that the function does not list is stored
    // all the same, and ROLE_VALUE_INDEX then reads -1.
    action->setProperty("value", value);
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, { ROLE_VALUE, ROLE_VALUE_INDEX });
}

QString ActionsList::getFunction(int index) const
{
    const ps_object_t* action = actionAt(index);
    if (!action)
        return QString();
    if (isType(action, type_object_t::scenary))
        return kSceneFunction;
    // Unlike functionOfAction, this resolves every type other than a scene by its id and logs
    // nothing.
    return functionOfItem(element(), action->getId());
}

QString ActionsList::getFunctionId(int index) const
{
    const ps_object_t* action = actionAt(index);
    return action ? action->getId() : QString();
}

// Tests only for empty texts, not whether the value belongs to the function. save does not call
// it, so a caller that wants complete actions must ask first.
bool ActionsList::validate() const
{
    for (const Row& row : m_rows) {
        if (row.action->getId().isEmpty() || row.action->getValue().isEmpty())
            return false;
    }
    return true;
}

void ActionsList::save()
{
    stores::ScheduleTask* owner = task();
    if (!owner) {
        qWarning() << "ActionsList::save: no task to save into";
        return;
    }
    // The task gets copies of its own: the rows stay the list's, so editing
    // on after a save does not reach the task until the next save.
    ps_objects_map actions;
    for (const Row& row : qAsConst(m_rows)) {
        // Inserting under a key already present would drop the pointer to the earlier copy and
        // leak it. If two rows share a key, the later row wins.
        if (ps_object_t* replaced = actions.value(row.key, nullptr))
            delete replaced;
        actions.insert(row.key, copyOf(row.action, nullptr));
    }
    // The map holds the complete set, so an action whose row was removed is simply absent from it.
    owner->setObjects(actions);
}
