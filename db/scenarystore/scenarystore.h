#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>
#include <database/persistent/objects/ps_object_scenary.h>

#include <QObject>
#include <QStringList>

class DbMan;

// The scenes of the project (the "scenary" section) by scene id. Besides the
// lookups it hands out new scene ids, creates an empty scene on the core and
// deep-copies a scene with its steps. The database manager applies the
// core's changes through setScenary and removeScenary.
//
// New ids come from a counter that stays above every id in use and a pool of
// ids below it that are free. Both are rebuilt from the map only when the map
// is written as a whole; afterwards removals feed the pool and confirmed
// scenes drain it.
class STORES_EXPORT ScenaryStore : public QObject
{
    Q_OBJECT

    DB_PROPERTY(ps_scenary_map, objects_list, Objects_list)
    DB_PROPERTY(bool, enabled, Enabled)

public:
    Q_INVOKABLE explicit ScenaryStore(QObject* parent = nullptr);

    // Erases key; a freed scene id goes back into the pool, and the scene is
    // released at the next event-loop turn.
    Q_INVOKABLE void removeScenary(const QString& key);
    // Stores the scene under key, the store becoming its parent. A scene it
    // replaces stays a child of the store, since editors may still hold it.
    // Null is refused.
    Q_INVOKABLE void setScenary(
        const QString& key, database::persistent::objects::ps_object_scenary_t* pScenary);
    // A new empty scene, child of the store; it enters the map only when the
    // core confirms it through setScenary.
    Q_INVOKABLE database::persistent::objects::ps_object_scenary_t* addScenary();
    // An id for a new scene; reserved from then on, even if no scene is ever
    // stored under it.
    Q_INVOKABLE QString nextScenarioId();
    // Sends an enabled scene without steps to the core under scenario_key
    // through the database manager (reached as the store host; dbman is kept
    // for the callers that pass it).
    Q_INVOKABLE void createEmptyScenario(
        DbMan* dbman, const QString& scenario_key, const QString& name, const QString& smvalue);
    Q_INVOKABLE database::persistent::objects::ps_object_scenary_t* getScenaryByKey(const QString& key) const;
    // A copy that shares nothing with origin: its steps are new objects. No
    // parent; the caller sends it and releases it, and its steps go with it.
    Q_INVOKABLE database::persistent::objects::ps_object_scenary_t* createScenaryFrom(
        database::persistent::objects::ps_object_scenary_t* origin);
    Q_INVOKABLE QString getScenaryNameByKey(const QString& key) const;
    // The first key, in map order, that holds this very object; empty when none.
    Q_INVOKABLE QString getScenaryKey(database::persistent::objects::ps_object_scenary_t* scenary) const;

    // The free ids as the pool holds them, in the order they were added.
    QStringList idPool() const { return m_idPool; }
    qint64 idCounter() const { return m_idCounter; }

public slots:
    void onObjects_listChanged(const ps_scenary_map& map);

private:
    qint64 m_idCounter = 1;
    QStringList m_idPool;
};
