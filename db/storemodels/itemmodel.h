#pragma once

#include "keymapmodel.h"

#include <database/persistent/objects/ps_object_item.h>

#include <QSet>

class ItemStore;

// The rows of the item store's map, one per datapoint item. Besides the shape
// it keeps the pool of BAOS object indexes new BAOS datapoints take theirs
// from (1 to 1000 on a BAOS bus), and the keys the database manager waits on
// while the core answers its requests.
class STORES_EXPORT ItemModel : public KeyMapModel<database::persistent::objects::ps_object_item_t>
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_DESCRIPTION,
        ROLE_DRIVER_ID,
        ROLE_COMMAND,
        ROLE_STATUS,
        ROLE_TYPE,
        ROLE_TYPEFORMAT,
        ROLE_ID_ELEMENT, // 264: the elements that use the item
        ROLE_KEY, // 265
        ROLE_INSTANCE,
        ROLE_LINKED, // 267: some element uses the item
    };
    Q_ENUM(Roles)

    // The highest BAOS object index a bus offers.
    static constexpr int maxBaosIndex = 1000;

    explicit ItemModel(ItemStore* store = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Binds the model to the store's map. Every binding starts from the new
    // map: its rows, its free keys and the BAOS indexes none of its items
    // names, less the indexes handed out and not yet named.
    void setObjectsList(ps_items_map* map);

    Q_INVOKABLE ItemModel* createObject() const;
    Q_INVOKABLE void append(database::persistent::objects::ps_object_item_t* item) { append(item, QString()); }
    // The row's key becomes free, and so do its BAOS indexes unless another
    // item still names them.
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count() const { return rowCount(); }
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* get(int index) const;
    Q_INVOKABLE void set(int index, const QVariant& value, int role);
    // Also empties the BAOS index pool, forgets the indexes handed out and
    // restarts their numbering; the pending keys stay.
    Q_INVOKABLE void clear();
    Q_INVOKABLE void updateItem(int index) { refreshRow(index); }
    Q_INVOKABLE QModelIndex getIndexByKey(const QString& key) const;
    // An item the core reported under key: replaces the one held (which is
    // released unless it is the same object) or is appended with item_add.
    // A null item changes nothing. The key leaves pendingSetKeys in any case.
    Q_INVOKABLE void setItem(const QString& key, database::persistent::objects::ps_object_item_t* item);
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* getInstanceByKey(const QString& key) const;

    // Appends under key, or under the next free key when key is empty; the key used.
    QString append(database::persistent::objects::ps_object_item_t* item, const QString& key);
    // Puts item in place of the one held under key; the BAOS indexes the old
    // one gave up go back to the pool.
    void updateData(database::persistent::objects::ps_object_item_t* item, const QString& key);

    // count BAOS object indexes for new datapoints, preferring free indexes
    // next to lastIndexes and in one run. Fewer than count (none) when the
    // bus has not that many left; the database manager is told then.
    QStringList getNextBaosIndexes(int count, bool usePool, QStringList lastIndexes);

    int nextBaosIndex() const { return m_nextBaosIndex; }
    QStringList baosIndexPool() const { return m_baosIndexPool; }

    // True when id_driver names a bus of the BAOS driver: only such items
    // hold object indexes.
    static bool isBaosDriver(const QString& idDriver);

    // Keys whose deletion, and whose creation or change, the database
    // manager has requested and waits for the core to confirm.
    QStringList pendingRemoveKeys;
    QStringList pendingSetKeys;

signals:
    void item_add(const QString& key);
    // Declared for the item store; the model never announces a removal by key.
    void item_removed(const QString& key);

private:
    // The valid BAOS indexes (1 to maxBaosIndex) the BAOS items of the map name.
    QSet<int> heldBaosIndexes() const;
    // Takes every index an item of the map names out of the pool and moves
    // the counter past it; the numbers the counter skips become free.
    void syncBaosIndexes();
    // Returns an index an item gave up to the pool unless an item still names it.
    void releaseBaosIndexes(const QList<int>& indexes);
    void baosPoolPhase(int count, QStringList lastIndexes, QStringList& result);
    void reportBaosShortage(int count, const QStringList& result);

    int m_nextBaosIndex = 1;
    QStringList m_baosIndexPool;
    // Indexes getNextBaosIndexes gave that no item of the map names yet:
    // kept off the pool until an item names them or the model is cleared.
    QSet<int> m_handedOutBaos;
};
