/*
 * Holds the project's scenes by id and hands out ids for new ones. A map written as a whole raises
 * the counter and refills the pool through onObjects_listChanged, while setScenary and
 * removeScenary edit the map in place and adjust only the pool. nextScenarioId therefore checks
 * each candidate against the map before it returns it. New scenes are only sent from here; they
 * enter the map through setScenary.
 */
#include "scenarystore.h"

#include "storecore/storehost.h"
#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"

#include <QDebug>
#include <QMetaProperty>

#include <algorithm>
#include <limits>

using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_object_t;

namespace {

// A key read as a number, 0 when it is none.
qint64 sceneNumber(const QString& key)
{
    // Text and numbers too large for 64 bits give 0. A key such as "007" gives 7, so it still
    // raises the counter although it is no scene id.
    bool ok = false;
    const qint64 number = key.toLongLong(&ok, 10);
    return ok ? number : 0;
}

// Only ids the core could have handed out go back into the pool, so that the
// pool never offers a key such as "abc" or "007" as a new id.
bool isSceneId(const QString& key)
{
    const qint64 number = sceneNumber(key);
    // Writing the number back must reproduce the key: "007" reads as 7, which is written "7", so
    // it fails.
    return number > 0 && QString::number(number) == key;
}

} // namespace

ScenaryStore::ScenaryStore(QObject* parent) : QObject(parent)
{
    connect(this, &ScenaryStore::objects_listChanged, this, &ScenaryStore::onObjects_listChanged);
}

void ScenaryStore::onObjects_listChanged(const ps_scenary_map& map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qint64 number = sceneNumber(it.key());
        // The counter only rises, so a smaller map does not bring it down. The upper bound keeps
        // number + 1 from overflowing.
        if (number >= m_idCounter && number < std::numeric_limits<qint64>::max())
            m_idCounter = number + 1;
    }
    // Appended without looking at the pool: ids handed out but never used
    // become free again with a new map.
    const qint64 lastGap = std::min(m_idCounter - 1, stores::kFreeKeyGapLimit);
    // With the keys "2" and "5" the counter becomes 6 and the ids 1, 3 and 4 go into the pool. The
    // limit bounds this loop when a single key is huge; free ids above it are not pooled. An empty
    // map with the counter at 1 skips the loop.
    for (qint64 id = 1; id <= lastGap; ++id) {
        const QString key = QString::number(id);
        if (!map.contains(key))
            m_idPool.append(key);
    }
    qInfo().noquote() << QStringLiteral("Initialize scenary model id pool: ")
            + m_idPool.join(QStringLiteral(", "));
}

void ScenaryStore::removeScenary(const QString& key)
{
    const auto it = m_objects_list.find(key);
    if (it == m_objects_list.end())
        return;
    // Fetched before the erase, which makes the iterator invalid.
    ps_object_scenary_t* const removed = it.value();
    m_objects_list.erase(it);
    if (isSceneId(key) && !m_idPool.contains(key))
        m_idPool.append(key);
    stores::releaseLater(removed);
}

void ScenaryStore::setScenary(const QString& key, ps_object_scenary_t* pScenary)
{
    if (!pScenary) {
        qWarning().noquote()
            << QStringLiteral("ScenaryStore: no scene given for key \"%1\"; nothing stored").arg(key);
        return;
    }
    pScenary->setParent(this);
    // Written straight into the member, so no change signal is sent and the counter stays as it
    // is, even when the key lies above it.
    m_objects_list.insert(key, pScenary);
    m_idPool.removeAll(key);
}

ps_object_scenary_t* ScenaryStore::addScenary()
{
    return stores::keptFromQml(new ps_object_scenary_t(this));
}

// Takes the smallest free id first and turns to the counter only when the pool is empty. If the
// counter stands at 6 but setScenary has stored "6" meanwhile, the closing loop moves on and
// returns "7".
QString ScenaryStore::nextScenarioId()
{
    QString candidate;
    if (m_idPool.isEmpty()) {
        candidate = QString::number(m_idCounter++);
    } else {
        // Compared as numbers: of "10" and "2" the pool must offer "2", while text order would put
        // "10" first.
        std::stable_sort(m_idPool.begin(), m_idPool.end(),
            [](const QString& a, const QString& b) { return sceneNumber(a) < sceneNumber(b); });
        candidate = m_idPool.first();
        // Removes every copy, because rebuilding the pool can add an id that is already in it; a
        // copy left behind would be handed out again.
        m_idPool.removeAll(candidate);
    }
    // The map may have been written since the id was pooled.
    while (m_objects_list.contains(candidate))
        candidate = QString::number(m_idCounter++);
    return candidate;
}

void ScenaryStore::createEmptyScenario(
    DbMan* dbman, const QString& scenario_key, const QString& name, const QString& smvalue)
{
    Q_UNUSED(dbman)
    auto* scene = new ps_object_scenary_t(this);
    scene->setEnabled(true);
    scene->setPermission(0);
    scene->setSmvalue(smvalue);
    scene->setName(name);
    stores::StoreHost* host = stores::StoreHost::instance();
    // An empty result stands for failure, and a missing host is treated the same way.
    const QString sent = host ? host->addScenary(scene, scenario_key) : QString();
    if (sent.isEmpty()) {
        qWarning().noquote() << QStringLiteral(
            "ScenaryStore: the new scene \"%1\" could not be sent under key \"%2\"")
                                    .arg(name, scenario_key);
    }
    // The scene only carries the values to the host and is released whether or not sending worked;
    // it is not put into the map here.
    stores::releaseLater(scene);
}

ps_object_scenary_t* ScenaryStore::getScenaryByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_objects_list, key));
}

ps_object_scenary_t* ScenaryStore::createScenaryFrom(ps_object_scenary_t* origin)
{
    if (!origin)
        return nullptr;
    auto* copy = new ps_object_scenary_t;
    const QMetaObject& declared = ps_object_scenary_t::staticMetaObject;
    // Starts at the properties the scene class declares itself, so inherited ones such as
    // objectName are not copied.
    for (int i = declared.propertyOffset(); i < declared.propertyCount(); ++i) {
        const QMetaProperty property = declared.property(i);
        // Copying this property like the others would share the step pointers with origin, so each
        // step is made anew under its old key. Null steps are dropped.
        if (qstrcmp(property.name(), "objects_list") == 0) {
            ps_objects_map steps;
            const ps_objects_map originSteps = origin->getObjects_list();
            for (auto it = originSteps.cbegin(); it != originSteps.cend(); ++it) {
                if (!it.value())
                    continue;
                // Children of the copy, so that releasing the copy releases them.
                auto* step = new ps_object_t(copy);
                stores::copyOwnProperties(it.value(), step);
                steps.insert(it.key(), stores::keptFromQml(step));
            }
            copy->setObjects_list(steps);
            continue;
        }
        const QVariant value = property.read(origin);
        if (value.isValid())
            property.write(copy, value);
    }
    return stores::keptFromQml(copy);
}

QString ScenaryStore::getScenaryNameByKey(const QString& key) const
{
    const ps_object_scenary_t* scene = stores::lookup(m_objects_list, key);
    return scene ? scene->getName() : QString();
}

QString ScenaryStore::getScenaryKey(ps_object_scenary_t* scenary) const
{
    if (!scenary)
        return QString();
    // Compares addresses, not contents, so a copy of a stored scene is not found.
    for (auto it = m_objects_list.cbegin(); it != m_objects_list.cend(); ++it) {
        if (it.value() == scenary)
            return it.key();
    }
    return QString();
}

namespace {
// An object at namespace scope, constructed without an explicit call; it is given the function
// that registers the pointer type with Qt's meta-type system under this name.
const stores::StoreTypes registrar([] { qRegisterMetaType<ScenaryStore*>("ScenaryStore*"); });
} // namespace
