#pragma once

#include "storecore/stores_global.h"

#include <QAbstractListModel>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVector>

// The list model shape of the stores whose objects live in a map from a
// decimal key to an object: the model is bound to the store's own map and
// edits it in place, so store and model always see one map. Rows follow a key
// list (map order at binding, appended rows at the end); new keys come from a
// 64-bit counter above every key seen and a list of free keys (the unused
// numbers up to stores::kFreeKeyGapLimit, and keys removed since).
//
// Objects the model takes out of the map (removed, replaced, cleared) are
// released with deleteLater: a view may still hold them.
class STORES_EXPORT KeyMapModelBase : public QAbstractListModel
{
    Q_OBJECT

public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    // The next free key, consumed by the call: the smallest free key (in
    // numeric order), else the counter; a key the map holds is never given.
    QString getNextId();

    // The key of a row, or an empty text for a row out of range.
    QString keyAt(int row) const;
    // The row of a key in the key list, or -1.
    int rowOf(const QString& key) const;
    QStringList freeIds() const { return m_freeIds; }
    // Takes key off the free keys: its object left the map only for a
    // while (the core still holds it and may send it back), so a new object
    // must not take the key meanwhile, nor after a binding of another map.
    void holdId(const QString& key);
    qint64 nextIdCounter() const { return m_nextId; }

protected:
    explicit KeyMapModelBase(QObject* parent = nullptr);

    // The bound map, as the typed half below keeps it.
    virtual bool isBound() const = 0;
    virtual int mapSize() const = 0;
    virtual QStringList mapKeys() const = 0;
    virtual bool mapContains(const QString& key) const = 0;
    virtual QObject* mapObject(const QString& key) const = 0;
    virtual void mapInsert(const QString& key, QObject* object) = 0;
    virtual void mapRemove(const QString& key) = 0;

    // Called for every object that enters the map through the model (bound,
    // appended, replacing another), for wiring.
    virtual void objectBound(const QString& key, QObject* object);
    // Called for an object about to leave the map through remove or clear.
    virtual void objectLeaving(const QString& key, QObject* object);

    // Rebuilds the key list and the free keys from the bound map: raises the
    // counter past every numeric key and lists the numbers below it (up to
    // the limit) that no key uses and that were neither handed out nor held.
    void bindKeys();
    // Appends object under key (an empty key takes getNextId()). A key the
    // key list already holds is a replacement: its row moves to the end and
    // the object takes the map entry; the object it replaced is not released.
    // Returns the key used.
    QString appendObject(QObject* object, const QString& key);
    // Removes a row: its key becomes free, its object is released later.
    bool removeAt(int index);
    // Removes every row and object; numbering starts again at 1 and the ids
    // handed out or held are forgotten.
    void clearAll();
    QObject* objectAt(int row) const;
    // Writes the property named by the role's name on the row's object.
    void setByRole(int index, const QVariant& value, int role);
    // Every role of a row changed.
    void refreshRow(int row);
    // The row of key reports a change of all roles; false when key has no row.
    bool announceKeyChanged(const QString& key);

private:
    void raiseCounterPast(const QString& key);
    void addFree(const QString& key);

    QVector<QString> m_keys;
    qint64 m_nextId = 1;
    QStringList m_freeIds;
    // Ids getNextId gave that no object has taken yet, and ids held for an
    // object the core still has: kept off the free keys until the key enters
    // the map or the model is cleared.
    QSet<QString> m_handedOut;
    QSet<QString> m_held;
};

// The typed half: the map of T* the model is bound to.
template <class T>
class KeyMapModel : public KeyMapModelBase
{
public:
    using Map = QMap<QString, T*>;

    // Binds the model to a store's map (the store keeps owning the map).
    void setObjectsList(Map* map)
    {
        beginResetModel();
        m_map = map;
        bindKeys();
        endResetModel();
    }

    // The object under key, or null; the map is not changed.
    T* instanceByKey(const QString& key) const { return m_map ? m_map->value(key, nullptr) : nullptr; }
    T* instanceAt(int row) const { return qobject_cast<T*>(objectAt(row)); }

protected:
    using KeyMapModelBase::KeyMapModelBase;

    bool isBound() const override { return m_map != nullptr; }
    int mapSize() const override { return m_map ? m_map->size() : 0; }
    QStringList mapKeys() const override { return m_map ? m_map->keys() : QStringList(); }
    bool mapContains(const QString& key) const override { return m_map && m_map->contains(key); }
    QObject* mapObject(const QString& key) const override { return instanceByKey(key); }
    void mapInsert(const QString& key, QObject* object) override
    {
        if (m_map)
            m_map->insert(key, qobject_cast<T*>(object));
    }
    void mapRemove(const QString& key) override
    {
        if (m_map)
            m_map->remove(key);
    }

    Map* m_map = nullptr;
};
