/*
 * Keeps an editable copy of a step's six values: the constructor fills it from the step object,
 * the setters change it and announce only real changes, and save writes all six back in one go.
 * What the step addresses is left to the derived kinds, while the icon lookup and the position of
 * the value among a kind's actions are shared here.
 */
#include "scenarioaction.h"

#include <elementstore/elementstore.h>
#include <storecore/storehost.h>
#include <theme/theme.h>

#include <database/definition/type_object.h>

#include <QDebug>

using database::persistent::objects::ps_object_t;

ScenarioAction::ScenarioAction(
    stores::StoreHost* dbman, const QString& stepID, ps_object_t* object, QObject* parent)
    : QObject(parent), m_dbman(dbman), m_stepID(stepID), m_object(object)
{
    // With no step object the defaults stay: enabled, order and delay 0, empty texts.
    if (!object)
        return;
    m_enabled = object->getEnabled();
    m_order = object->getOrder();
    m_delay = object->getDelay();
    m_type = object->getType();
    m_id = object->getId();
    m_value = object->getValue();
}

ScenarioAction::ScenarioAction(QObject* parent) : QObject(parent) { }

stores::StoreHost* ScenarioAction::host() const
{
    return m_dbman ? m_dbman : stores::StoreHost::instance();
}

QString ScenarioAction::getParentRoom() const
{
    return QString();
}

void ScenarioAction::save()
{
    if (!m_object)
        return;
    // Written by property name: a name the object does not declare would only create a dynamic
    // property and leave the stored value untouched.
    m_object->setProperty("enabled", m_enabled);
    m_object->setProperty("order", m_order);
    m_object->setProperty("delay", m_delay);
    m_object->setProperty("type", m_type);
    m_object->setProperty("id", m_id);
    m_object->setProperty("value", m_value);
}

QString ScenarioAction::getStepIcon(stores::StoreHost* dbman, const QString& type, const QString& id)
{
    using database::definition::type_object_t;
    static const QString circle = QStringLiteral("_ico_circle");
    if (type == type_object_t::item.ToString()) {
        // A null manager ends in the circle icon; only host() falls back to the installed one, so
        // the kinds pass host().
        ElementStore* elements = dbman ? dbman->elementStore() : nullptr;
        const auto found = elements ? elements->getElementsWithFunctionId(id)
                                    : QList<database::persistent::objects::ps_object_element_t*>();
        return found.isEmpty() ? circle : Theme::iconNameOf(found.first());
    }
    if (type == type_object_t::scenary.ToString())
        return QStringLiteral("_ico_szenario");
    if (type == type_object_t::rules.ToString()) {
        qWarning("TODO: FIND ICON FOR RULES");
        return circle;
    }
    if (type == type_object_t::notify.ToString())
        return QStringLiteral("_ico_notification_user");
    return circle;
}

int ScenarioAction::getValueIndex() const
{
    // values() follows key order: with play ("1") and stop ("0") the value "1" is at 0 and "0" at
    // 1; for a scene that cannot be stopped "0" gives -1.
    return getFunctionActions().values().indexOf(m_value);
}

void ScenarioAction::setID(const QString& id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit idChanged(m_id);
    emit parentNameChanged();
    emit parentIconChanged();
}

void ScenarioAction::setDelay(int delay)
{
    if (delay == m_delay)
        return;
    m_delay = delay;
    emit delayChanged(m_delay);
}

void ScenarioAction::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void ScenarioAction::setOrder(int order)
{
    if (order == m_order)
        return;
    m_order = order;
    emit orderChanged(m_order);
}

void ScenarioAction::setType(const QString& type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged(m_type);
    emit parentNameChanged();
    emit parentIconChanged();
}

void ScenarioAction::setValue(const QString& value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}
