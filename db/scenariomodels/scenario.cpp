#include "scenario.h"

#include "scenarioactionslist.h"
#include "scenariolist.h"

#include <elementstore/elementstore.h>
#include <storecore/storehost.h>
#include <storecore/storepattern.h>

#include <database/persistent/objects/elements/psoe_scenario.h>

#include <QDebug>

using namespace database::persistent::objects;

namespace {
// Enabled, visible, usable in scenes: what a sequence tile made by the editor starts with.
constexpr int newSceneElementFlags = 11;
} // namespace

Scenario::Scenario(stores::StoreHost* dbman, ps_object_element_t* element, const QString& scenarioID,
    ps_object_scenary_t* scene, QObject* parent)
    : QObject(parent), m_dbman(dbman), m_element(element), m_scene(scene), m_scenarioID(scenarioID)
{
    if (scene) {
        m_name = scene->getName();
        m_enabled = scene->getEnabled();
    }
    m_steps = new ScenarioActionsList(dbman, this);
}

Scenario::Scenario(QObject* parent) : QObject(parent) { }

stores::StoreHost* Scenario::host() const
{
    return m_dbman ? m_dbman : stores::StoreHost::instance();
}

void Scenario::setScenarioID(const QString& scenarioID)
{
    if (scenarioID == m_scenarioID)
        return;
    m_scenarioID = scenarioID;
    emit scenarioIDChanged();
}

void Scenario::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void Scenario::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

int Scenario::getStepCount() const
{
    return m_steps ? m_steps->rowCount() : 0;
}

ScenarioActionsList* Scenario::getSteps() const
{
    return stores::keptFromQml(m_steps);
}

psoe_scenario* Scenario::findScenarioElement(QString* key) const
{
    stores::StoreHost* store = host();
    ElementStore* elements = store ? store->elementStore() : nullptr;
    if (!elements)
        return nullptr;
    const QMap<QString, psoe_scenario*> sceneElements = elements->getScenarioElements();
    for (auto it = sceneElements.cbegin(); it != sceneElements.cend(); ++it) {
        if (it.value() && it.value()->getScenario_id() == m_scenarioID) {
            if (key)
                *key = it.key();
            return it.value();
        }
    }
    return nullptr;
}

bool Scenario::saveElement(const QString& roomId)
{
    stores::StoreHost* store = host();
    ElementStore* elements = store ? store->elementStore() : nullptr;
    if (!elements)
        return false;
    QString key;
    if (psoe_scenario* existing = findScenarioElement(&key)) {
        // Only the name follows the scene; flags and rooms stay the tile's.
        psoe_scenario* copy = elements->createInstanceFrom(existing);
        if (!copy)
            return false;
        copy->setProperty("name", m_name);
        store->updateElement(key, copy->getTypeEnum(), copy);
        return true;
    }
    ps_object_element_t* created = elements->createElementOfType(ps_object_element_t::ELEMENT_TYPE_SCENARIO);
    if (!created)
        return false;
    QStringList rooms = created->getRooms();
    if (!rooms.contains(roomId))
        rooms.append(roomId);
    created->setProperty("name", m_name);
    created->setProperty("scenario_id", m_scenarioID);
    created->setProperty("flags", newSceneElementFlags);
    created->setProperty("rooms", rooms);
    if (store->addElement(ps_object_element_t::ELEMENT_TYPE_SCENARIO, created).isEmpty()) {
        qWarning().noquote() << "Scene" << m_scenarioID << "not saved: its scene element was not added";
        return false;
    }
    return true;
}

bool Scenario::save(const QString& roomId)
{
    m_saveError = SAVE_ERROR_NONE;
    if (!m_steps || !host()) {
        m_saveError = SAVE_ERROR_NO_MANAGER;
        qWarning("Scenario::save: no database manager");
        return false;
    }
    auto* list = qobject_cast<ScenarioList*>(parent());
    // The limit counts elements, so it stops only a save that would add one.
    if (list && !findScenarioElement(nullptr) && list->isElementLimitPerRoomExceeded()) {
        qWarning().noquote() << "Scene" << m_scenarioID << "not saved: the project holds"
                             << ScenarioList::elementLimit << "elements or more";
        m_saveError = SAVE_ERROR_ELEMENT_LIMIT;
        return false;
    }
    // Waits for the core while events are processed: changes that arrive
    // meanwhile are in the steps before they are collected below.
    if (!saveElement(roomId)) {
        m_saveError = SAVE_ERROR_NOT_CONFIRMED;
        return false;
    }
    if (list)
        list->addScenario(this);

    ps_objects_map steps;
    for (ScenarioAction* step : m_steps->getStepList()) {
        step->save();
        steps.insert(step->getStepID(), step->getObject());
    }
    const QString smvalue = m_scene ? m_scene->getSmValue() : QString();
    // The step objects stay the step list's; the scene object is this
    // buffer's until the next save replaces it.
    auto* sent = stores::keptFromQml(new ps_object_scenary_t(m_enabled, steps, 0, smvalue, this));
    sent->setProperty("name", m_name);
    host()->updateScenary(sent, m_scenarioID);

    ps_object_scenary_t* previous = m_scene;
    m_scene = sent;
    if (previous && previous->parent() == this)
        previous->deleteLater();
    return true;
}

void Scenario::discardChanges()
{
    if (!m_scene)
        return;
    if (m_steps)
        m_steps->load(m_scene->getObjects());
    setName(m_scene->getName());
    setEnabled(m_scene->getEnabled());
}
