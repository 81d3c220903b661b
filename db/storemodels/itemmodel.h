#pragma once

#include "keymapmodel.h"

#include <database/persistent/objects/ps_object_item.h>

class ItemStore;

// The rows of the item store's map, one per datapoint item.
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
        ROLE_ID_ELEMENT,
        ROLE_KEY, // 265
        ROLE_INSTANCE,
        ROLE_LINKED,
    };
    Q_ENUM(Roles)

    explicit ItemModel(ItemStore* store = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE ItemModel* createObject() const;
    Q_INVOKABLE void append(database::persistent::objects::ps_object_item_t* item) { append(item, QString()); }
    Q_INVOKABLE bool remove(int index) { return removeAt(index); }
    Q_INVOKABLE int count() const { return rowCount(); }
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* get(int index) const;
    Q_INVOKABLE void set(int index, const QVariant& value, int role) { setByRole(index, value, role); }
    Q_INVOKABLE void clear() { clearAll(); }
    Q_INVOKABLE void updateItem(int index) { refreshRow(index); }
    Q_INVOKABLE QModelIndex getIndexByKey(const QString& key) const;
    Q_INVOKABLE database::persistent::objects::ps_object_item_t* getInstanceByKey(const QString& key) const;

    // Appends under key, or under the next free key when key is empty; the key used.
    QString append(database::persistent::objects::ps_object_item_t* item, const QString& key);
    // Replaces the item of an existing key (releasing a different old one) or
    // appends it and announces item_add(key).
    void setItem(const QString& key, database::persistent::objects::ps_object_item_t* item);

signals:
    void item_add(const QString& key);
    void item_removed(const QString& key);
};
