#include "rulesstore.h"

#include "elementstore/elementvocabulary.h"
#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"
#include "storemodels/rulesmodel.h"

#include <QQmlEngine>
#include <QTimer>

#include <initializer_list>

using database::persistent::objects::ps_object_rules_t;

namespace {

using Function = ElementVocabulary::ElementFunctionEnum;

constexpr quint64 functionMask(std::initializer_list<Function> functions)
{
    quint64 mask = 0;
    for (Function function : functions)
        mask |= quint64(1) << int(function);
    return mask;
}

// Functions whose value a condition can compare: states with a readable value.
constexpr int conditionLimit = ElementVocabulary::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF;
constexpr quint64 conditionFunctions = functionMask({
    ElementVocabulary::ELEMENT_FUNCTION_ONOFF,
    ElementVocabulary::ELEMENT_FUNCTION_DIMMING,
    ElementVocabulary::ELEMENT_FUNCTION_CUSTOMVALUE,
    ElementVocabulary::ELEMENT_FUNCTION_VOLUME,
    ElementVocabulary::ELEMENT_FUNCTION_PLAYPAUSE,
    ElementVocabulary::ELEMENT_FUNCTION_SHUTTERPOS,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_OPM,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_SP_HEATING,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_SP_COOLING,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_SP_OFFSET,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_WINSUM,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_FAN_SPEED,
    ElementVocabulary::ELEMENT_FUNCTION_KNXSCENARIO,
    ElementVocabulary::ELEMENT_FUNCTION_LAMELLAE_POS,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_OPM_BIT_COM,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO,
    ElementVocabulary::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF,
});
static_assert(conditionFunctions == 0x7c080409bc21fULL, "the condition functions are a stored contract");

// Functions an assignment can set: commands, including the movements that
// have no state to compare (up/down, steps), but not the shutter position.
constexpr int assignmentLimit = ElementVocabulary::ELEMENT_FUNCTION_LAMELLAE_POS;
constexpr quint64 assignmentFunctions = functionMask({
    ElementVocabulary::ELEMENT_FUNCTION_ONOFF,
    ElementVocabulary::ELEMENT_FUNCTION_DIMMING,
    ElementVocabulary::ELEMENT_FUNCTION_CUSTOMVALUE,
    ElementVocabulary::ELEMENT_FUNCTION_VOLUME,
    ElementVocabulary::ELEMENT_FUNCTION_PLAYPAUSE,
    ElementVocabulary::ELEMENT_FUNCTION_SHUTTERUPDOWN,
    ElementVocabulary::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP,
    ElementVocabulary::ELEMENT_FUNCTION_LAMELLAE_UPDOWN,
    ElementVocabulary::ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP,
    ElementVocabulary::ELEMENT_FUNCTION_LAMELLAE_POS,
});
static_assert(assignmentFunctions == 0xe00000019fULL, "the assignment functions are a stored contract");

constexpr bool inMask(int function, int limit, quint64 mask)
{
    return function >= 0 && function <= limit && ((mask >> function) & 1);
}

// A number may carry a sign and has at most one decimal point ("-5.5",
// "21", "21."); a colour is three upper-case hex bytes, each followed by ";",
// the last ";" optional. Only non-capturing groups inside the value, so the
// editor finds kind, key, operator and value in groups 1 to 4.
const QString ifExpression = QStringLiteral("^'?(@\\w+)\\[(\\d+)\\]\\s*'?(==|!=|=|<>|>=|>|<=|<)\\s*"
                                            "([+-]?\\d+(?:\\.\\d*)?|'(?:[0-9A-F]{2};){2}[0-9A-F]{2};?')$");
// An assignment: "=" only, and the colour without quotes.
const QString assignmentExpression = QStringLiteral(
    "^(@\\w+)\\[(\\d+)\\]\\s*(=)\\s*([+-]?\\d+(?:\\.\\d*)?|(?:[0-9A-F]{2};){2}[0-9A-F]{2};?)$");

} // namespace

RulesStore::RulesStore(QObject* parent) : QObject(parent), m_model(new RulesModel(this))
{
    connect(this, &RulesStore::objects_listChanged, this, &RulesStore::onRulesChanged);
    m_model->setObjectsList(&m_objects_list);
}

RulesStore::~RulesStore()
{
    // The rules and the model go with the store as its children; none of
    // their signals may reach a store that is half gone.
    disconnect(m_currentWatch);
    disconnect(this, &RulesStore::objects_listChanged, this, &RulesStore::onRulesChanged);
}

void RulesStore::setCurrentKey(const QString& key)
{
    m_currentKey = key;
    setCurrent(m_model->getInstanceByKey(key));
    emit currentKeyChanged(m_currentKey);
    emit currentRuleChanged(m_current);
}

void RulesStore::setCurrent(ps_object_rules_t* rule)
{
    disconnect(m_currentWatch);
    m_current = rule;
    if (rule)
        m_currentWatch
            = connect(rule, &QObject::destroyed, this, [this] { emit currentRuleChanged(nullptr); });
}

QString RulesStore::nextRuleKey() const
{
    return stores::largestKeyPlusOne(m_objects_list.keys());
}

void RulesStore::createRule()
{
    m_currentKey = nextRuleKey();
    setCurrent(m_model->createRule());
    emit currentKeyChanged(m_currentKey);
    emit currentRuleChanged(m_current);
}

ps_object_rules_t* RulesStore::getRuleByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_objects_list, key));
}

QString RulesStore::getRuleNameByKey(const QString& key) const
{
    const ps_object_rules_t* rule = stores::lookup(m_objects_list, key);
    return rule ? rule->getName() : QString();
}

void RulesStore::setRule(const QString& key, ps_object_rules_t* rule)
{
    // Only the database manager sets, with a rule it just read; a null from a
    // view would put a hole into the map, so it changes nothing.
    if (!rule)
        return;
    rule->setParent(this);
    stores::keepFromQml(rule);
    m_model->setRule(key, rule);
    ps_object_rules_t* const replaced = stores::lookup(m_objects_list, key);
    m_objects_list.insert(key, rule);
    if (replaced != rule)
        stores::releaseLater(replaced);
}

bool RulesStore::removeRule(const QString& key)
{
    if (QTimer* timer = m_pendingRemovals.take(key)) {
        timer->deleteLater();
        emit pendingRemovalsChanged();
    }
    setCurrentKey(QString());
    m_model->removeRule(key);
    stores::releaseLater(m_objects_list.take(key));
    return true;
}

ps_object_rules_t* RulesStore::copyCurrentRule() const
{
    auto* copy = m_current ? new ps_object_rules_t() : m_model->createRule();
    stores::copyStoredProperties(m_current, copy);
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::JavaScriptOwnership);
    return copy;
}

void RulesStore::awaitRemoval(const QString& key)
{
    if (key.isEmpty())
        return;
    QTimer* timer = m_pendingRemovals.value(key, nullptr);
    const bool added = !timer;
    if (added) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, key] {
            if (QTimer* expired = m_pendingRemovals.take(key))
                expired->deleteLater();
            emit pendingRemovalsChanged();
            emit removalTimedOut(key);
        });
        m_pendingRemovals.insert(key, timer);
    }
    timer->start(m_removalTimeout);
    if (added)
        emit pendingRemovalsChanged();
}

QStringList RulesStore::pendingRemovals() const
{
    QStringList keys = m_pendingRemovals.keys();
    keys.sort();
    return keys;
}

void RulesStore::setRemovalTimeout(int milliseconds)
{
    if (milliseconds < 0 || milliseconds == m_removalTimeout)
        return;
    m_removalTimeout = milliseconds;
    emit removalTimeoutChanged(m_removalTimeout);
}

bool RulesStore::canFunctionBeUsedInCondition(int functionEnum) const
{
    return inMask(functionEnum, conditionLimit, conditionFunctions);
}

bool RulesStore::canFunctionBeUsedInThenElse(int functionEnum) const
{
    return inMask(functionEnum, assignmentLimit, assignmentFunctions);
}

QString RulesStore::getIfConditionValidator() const
{
    return ifExpression;
}

QString RulesStore::getThenConditionValidator() const
{
    return assignmentExpression;
}

QString RulesStore::getElseConditionValidator() const
{
    return assignmentExpression;
}

void RulesStore::onRulesChanged(const ps_rules_map&)
{
    m_model->setObjectsList(&m_objects_list);
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<RulesStore*>("RulesStore*");
    qRegisterMetaType<RulesModel*>("RulesModel*");
    qmlRegisterType<RulesModel>("Core.Models", 1, 0, "RulesModel");
});
} // namespace
