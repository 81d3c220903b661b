/*
 * Fills the rows from the scene store: load walks the stored scenes in map order, keeps those
 * setsItemOf accepts and wraps each in a Scenario owned by the list. The constructor loads once,
 * and after that a new scene map makes load rebuild all rows. Names and counts come from the
 * Scenario objects, while icons are worked out from the stored scene behind them. A scene from
 * createScenario stays outside the rows until addScenario appends it. Store access goes through
 * host, and without a store the methods fall back to empty results.
 */
#include "scenariolist.h"

#include "scenario.h"
#include "scenarioaction.h"
#include "scenarioactionslist.h"

#include <elementstore/elementstore.h>
#include <scenarystore/scenarystore.h>
#include <storecore/storehost.h>
#include <storecore/storepattern.h>

#include <database/definition/type_object.h>
#include <database/persistent/objects/elements/psoe_scenario.h>

using namespace database::persistent::objects;

namespace {

// Whether the scene sets one of the element's items. Only item steps count:
// a scene or notification step whose key happens to equal an item key
// addresses something else.
bool setsItemOf(const ps_object_scenary_t* scene, const ps_object_element_t* element)
{
    // The ids to match are the values of the function map; its keys play no part. With the values
    // "12" and "15", one item step addressing "15" is enough for a match.
    const QVariantMap functions = element->getFunction_map();
    const QString itemType = database::definition::type_object_t::item.ToString();
    const ps_objects_map steps = scene->getObjects();
    for (const ps_object_t* step : steps) {
        if (!step || step->getType() != itemType)
            continue;
        const QVariant id(step->getId());
        for (const QVariant& item : functions) {
            if (item == id)
                return true;
        }
    }
    return false;
}

} // namespace

// The scene store must exist by now, because the connection to it is made only here.
ScenarioList::ScenarioList(stores::StoreHost* dbman, ps_object_element_t* element, QObject* parent)
    : QAbstractListModel(parent), m_dbman(dbman), m_element(element)
{
    load();
    stores::StoreHost* store = host();
    if (ScenaryStore* scenes = store ? store->scenaryStore() : nullptr)
        connect(scenes, &ScenaryStore::objects_listChanged, this, &ScenarioList::load);
}

ScenarioList::ScenarioList(QObject* parent) : QAbstractListModel(parent) { }

// Falls back to the global host when none was given, so the result can still be null and callers
// check it.
stores::StoreHost* ScenarioList::host() const
{
    return m_dbman ? m_dbman : stores::StoreHost::instance();
}

void ScenarioList::load()
{
    stores::StoreHost* store = host();
    ScenaryStore* scenes = store ? store->scenaryStore() : nullptr;
    m_scenes = scenes ? scenes->getObjects_list() : ps_scenary_map();

    beginResetModel();
    // Scenes made before stay children of the list: a view may still hold them.
    m_rows.clear();
    // The element is held by a QPointer: once it is deleted it reads as null, and the next load
    // leaves the list empty, just as for an element without the scenario flag.
    if (m_element && m_element->getFlag(ps_object_element_t::ELEMENT_FLAG_ENABLE_SCENARIO)) {
        for (auto it = m_scenes.cbegin(); it != m_scenes.cend(); ++it) {
            if (it.value() && setsItemOf(it.value(), m_element))
                m_rows.append(new Scenario(m_dbman, m_element, it.key(), it.value(), this));
        }
    }
    endResetModel();
}

int ScenarioList::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent must report 0.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ScenarioList::data(const QModelIndex& index, int role) const
{
    // Turns away indexes of other models, indexes with a parent and stale rows, so that at() below
    // stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Scenario* scene = m_rows.at(index.row());
    switch (role) {
    case ROLE_SCENARIO_ID:
        return scene->getScenarioID();
    case ROLE_SCENARIO_NAME:
        return scene->getName();
    case ROLE_SCENARIO_ENABLED:
        return scene->getEnabled();
    case ROLE_SCENARIO_STEP_COUNT:
        return scene->getStepCount();
    case ROLE_SCENARIO_ICONS: {
        QStringList icons;
        if (const ps_object_scenary_t* stored = scene->getScenary()) {
            const ps_objects_map steps = stored->getObjects();
            for (const ps_object_t* step : steps) {
                if (!step)
                    continue;
                // Steps without an icon are left out, so the list can be shorter than the step
                // count and positions in it are not step rows: three steps, one without an icon,
                // give two entries.
                const QString icon = ScenarioAction::getStepIcon(host(), step->getType(), step->getId());
                if (!icon.isEmpty())
                    icons.append(icon);
            }
        }
        return icons;
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ScenarioList::roleNames() const
{
    return {
        { ROLE_SCENARIO_ID, "scenarioID" },
        { ROLE_SCENARIO_NAME, "name" },
        { ROLE_SCENARIO_ENABLED, "enabled" },
        { ROLE_SCENARIO_STEP_COUNT, "step_count" },
        { ROLE_SCENARIO_ICONS, "icons" },
    };
}

Scenario* ScenarioList::getScenarioAtIndex(int index) const
{
    if (index < 0 || index >= m_rows.size()) {
        qWarning("ScenarioList::getScenarioAtIndex: no row %d", index);
        return nullptr;
    }
    return stores::keptFromQml(m_rows.at(index));
}

void ScenarioList::removeScenarioAtIndex(int index, bool writeToDb)
{
    if (index < 0 || index >= m_rows.size()) {
        qWarning("ScenarioList::removeScenarioAtIndex: no row %d", index);
        return;
    }
    // Views must be told before the row leaves m_rows, and endRemoveRows must follow on each path
    // from here.
    beginRemoveRows(QModelIndex(), index, index);
    Scenario* scene = m_rows.takeAt(index);
    const QString id = scene->getScenarioID();
    stores::StoreHost* store = host();
    if (writeToDb && store) {
        store->deleteScenary(id);
        if (ElementStore* elements = store->elementStore()) {
            // A local copy of the map, so deleteElement may change the store's own map while this
            // loop runs.
            const QMap<QString, psoe_scenario*> sceneElements = elements->getScenarioElements();
            for (auto it = sceneElements.cbegin(); it != sceneElements.cend(); ++it) {
                if (it.value() && it.value()->getScenario_id() == id)
                    store->deleteElement(it.key());
            }
        }
    }
    // Deferred, because the caller or a view may still be using the scene during this call.
    scene->deleteLater();
    endRemoveRows();
}

// Neither the rows nor the store's map change here, but the key is reserved at once. If the scene
// is dropped, its key becomes free again only when the store gets a new map. Without a scene store
// the key is empty.
Scenario* ScenarioList::createScenario()
{
    const QString key = nextScenarioId();
    auto* stored = new ps_object_scenary_t(true, ps_objects_map(), 0, QString(), this);
    return stores::keptFromQml(new Scenario(m_dbman, m_element, key, stored, this));
}

void ScenarioList::saveChanges(const QString& roomId)
{
    // save may add rows; walk the rows as they were.
    const QVector<Scenario*> rows = m_rows;
    // The pointers stay good even if a save leads to a reload, since load clears the rows without
    // deleting the scenes.
    for (Scenario* scene : rows)
        scene->save(roomId);
}

int ScenarioList::totalCount() const
{
    stores::StoreHost* store = host();
    ScenaryStore* scenes = store ? store->scenaryStore() : nullptr;
    return scenes ? scenes->getObjects_list().size() : 0;
}

void ScenarioList::refresh()
{
    // With no rows the last index would be row -1, which is invalid. The signal names no roles, so
    // views read them all again; which scenes are rows is not decided anew.
    if (m_rows.isEmpty())
        return;
    emit dataChanged(index(0), index(m_rows.size() - 1));
}

bool ScenarioList::isElementLimitPerRoomExceeded() const
{
    stores::StoreHost* store = host();
    ElementStore* elements = store ? store->elementStore() : nullptr;
    // The limit itself counts as exceeded: 299 elements give false, 300 give true. Without a store
    // the answer is false.
    return elements && elements->getElementsCount() >= elementLimit;
}

void ScenarioList::addScenario(Scenario* scene)
{
    if (!scene || m_rows.contains(scene))
        return;
    // The new row's number is the old size, taken before the append: with two rows present, row 2
    // is announced.
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(scene);
    endInsertRows();
}

// Not a mere look at the next key: each call takes one from the store, so call it once per new
// scene.
QString ScenarioList::nextScenarioId() const
{
    stores::StoreHost* store = host();
    ScenaryStore* scenes = store ? store->scenaryStore() : nullptr;
    return scenes ? scenes->nextScenarioId() : QString();
}
