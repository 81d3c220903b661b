#pragma once

#include "storecore/stores_global.h"

#include <database/persistent/objects/ps_object_user.h>

#include <QAbstractListModel>
#include <QStringList>
#include <QVector>

class UserStore;

// The rows of the user store's "objects_list", one per panel user, with the
// administrator "99" first and the anonymous user "0" next. It has the
// key-map shape of the other bound store models (it edits the store's map in
// place; objects it takes out are released later) with the user store's own
// numbering: a new user takes the smallest positive number no user has.
class STORES_EXPORT UserModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using Map = ps_users_map;

    enum Roles
    {
        ROLE_NAME = Qt::UserRole + 1, // 257 "name"
        ROLE_PERMISSION, // 258 "permission": the bits as an int
        ROLE_PERMISSION_BINARY_STRING, // 259 "bin_perm": the bits in base 2, "-1" for -1
        ROLE_PIN, // 260 "pin": the stored PIN hash
        ROLE_KEY, // 261 "key": the row's key
        ROLE_INSTANCE, // 262 "instance": the user itself
    };
    Q_ENUM(Roles)

    // Keeps nothing of the store; the store destroys the model.
    explicit UserModel(UserStore* store = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new, unbound model owned by the program.
    Q_INVOKABLE UserModel* createObject() const;
    // Appends under the next free key.
    Q_INVOKABLE void append(database::persistent::objects::ps_object_user_t* obj) { append(obj, QString()); }
    // Removes a row: its key becomes free and its user is released later.
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE int count() const { return rowCount(); }
    // The row's user, or null; owned by the program.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t* get(int index) const;
    // Writes the user property that the role names.
    Q_INVOKABLE void set(int index, const QVariant& value, int role);
    // Removes every row and releases every user later; numbering restarts at
    // 1. An empty model is left as it is.
    Q_INVOKABLE void clear();
    // Every role of the row changed.
    Q_INVOKABLE void updateDataAt(int index);
    Q_INVOKABLE QModelIndex getIndexByKey(const QString& key) const;
    // Replaces the user of a key in the map (a different old one is released
    // later; the row reports a change) or adds it under the key. A null user
    // is refused and logged.
    Q_INVOKABLE void setObject(const QString& key, database::persistent::objects::ps_object_user_t* object);
    // The user under key, or null; owned by the program.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t* getInstanceByKey(const QString& key) const;

    // --- for the owning store
    // Binds the model to the store's map (the store keeps owning the map).
    void setObjectsList(Map* map);
    // The next free key, consumed by the call: the smallest free key (numeric
    // order), else the counter; a key the map holds is never given.
    QString getNextId();
    // Appends under key, or under the next free key when key is empty; the
    // key used. A key the model lists already is a replacement.
    QString append(database::persistent::objects::ps_object_user_t* object, const QString& key);

    QString keyAt(int row) const { return row >= 0 && row < m_keys.size() ? m_keys.at(row) : QString(); }
    int rowOf(const QString& key) const { return m_keys.indexOf(key); }
    QStringList freeIds() const { return m_freeIds; }
    int nextIdCounter() const { return m_nextId; }

private:
    database::persistent::objects::ps_object_user_t* instanceByKey(const QString& key) const
    {
        return m_map ? m_map->value(key, nullptr) : nullptr;
    }
    // The replace step of setObject.
    void updateData(database::persistent::objects::ps_object_user_t* object, const QString& key);
    // "99" first, "0" next, the other keys in their order; see the .cpp.
    static QVector<QString> userOrder(QVector<QString> keys);

    QVector<QString> m_keys;
    Map* m_map = nullptr;
    int m_nextId = 1;
    QStringList m_freeIds;
};
