#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>
#include <database/persistent/objects/ps_object_item.h>

#include <QObject>

class ItemModel;

// The project's datapoint items (KNX group addresses, BAOS datapoints) by
// key. Elements name them in their function maps. The database manager fills
// the store from the "items" section and applies the core's changes through
// setInstance and removeInstance; pages build new items with createItem and
// hand them to the manager.
class STORES_EXPORT ItemStore : public QObject
{
    Q_OBJECT

    DB_PROPERTY(ps_items_map, objects_list, Objects_list)
    DB_PROPERTY(bool, enabled, Enabled)
    Q_PROPERTY(ItemModel* model READ getModel NOTIFY modelChanged STORED false)

public:
    Q_INVOKABLE explicit ItemStore(QObject* parent = nullptr);
    ~ItemStore() override;

    ItemModel* getModel() const { return m_model; }

    // A new item, named "New datapoint", put into the map at once under the
    // model's next key (no item_add).
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* addNew();
    // A new item with default values, not in the map.
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* createItem();
    // A copy of origin (every property of the item class), not in the map.
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* createItemFrom(
        database::persistent::objects::ps_object_item_t* origin);
    Q_INVOKABLE void copyProperties(database::persistent::objects::ps_object_item_t* origin,
        database::persistent::objects::ps_object_item_t* target);
    // The item under key, or null; the map is not changed.
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* getInstanceByKey(const QString& key) const;
    // Removes the row of key (its item released later, its key and BAOS
    // indexes freed) and announces item_removed(key), also when no row held it.
    Q_INVOKABLE void removeInstance(const QString& key);
    Q_INVOKABLE void removeByModelIndex(int index);
    Q_INVOKABLE void updateItem(int index);
    Q_INVOKABLE QString getNextId();

    // For the database manager: an item the core reported under key.
    void setInstance(const QString& key, database::persistent::objects::ps_object_item_t* item);

signals:
    // Declared for the views; the model is never replaced.
    void modelChanged(ItemModel* model);
    void item_removed(const QString& key);
    void item_add(const QString& key);

public slots:
    void onObjects_listChanged(const ps_items_map& map);
    void onModel_item_add(const QString& key);
    void onModel_item_removed(const QString& key);

private:
    ItemModel* m_model = nullptr;
};
