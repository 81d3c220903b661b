#pragma once

#include "storecore/stores_global.h"

#include <database/realtime/objects/rt_object_installation_mqtt_device.h>

#include <QAbstractListModel>
#include <QMap>
#include <QString>
#include <QVector>

// The client devices of the installation (the MQTT users the core admits),
// one row each, for the client-management views. Unlike the store-bound
// models it owns its map and every device in it: the database manager hands
// the devices over from the core's realtime status, and every key comes from
// the core, so the model never makes one.
//
// Devices the model lets go (removed, replaced, cleared) are released with
// deleteLater: a view may still hold them.
class STORES_EXPORT UsersModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using Device = database::realtime::objects::rt_object_installation_mqtt_device_t;
    using UserMap = QMap<QString, Device*>;

    enum Roles
    {
        ROLE_USERNAME = Qt::UserRole + 1, // 257 "username"
        ROLE_KEY, // 258 "key": the row's key
        ROLE_NAME, // 259 "name": the client's description
        ROLE_ENABLED, // 260 "userenabled"
        ROLE_SERIAL, // 261 "serial"
    };
    Q_ENUM(Roles)

    // Keeps nothing of its argument (the database manager); the model has no
    // Qt parent, its owner destroys it.
    Q_INVOKABLE explicit UsersModel(QObject* owner = nullptr);
    ~UsersModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new, empty model owned by the program.
    Q_INVOKABLE UsersModel* createObject() const;
    // The invokables spell the device type out in full: moc keeps a type's
    // name as written, and QML would take "Device*" for the device store's
    // Device, refusing every client device handed in.

    // Refused and logged: every device needs the key the core gave it, and
    // a view has none to give.
    Q_INVOKABLE void append(database::realtime::objects::rt_object_installation_mqtt_device_t* user)
    {
        append(user, QString());
    }
    // Removes a row and releases its device later; always true.
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count() const { return rowCount(); }
    // The row's device, or null; owned by the program.
    Q_INVOKABLE database::realtime::objects::rt_object_installation_mqtt_device_t* get(int index) const;
    // Writes the device property behind the role ("name" is the description,
    // "userenabled" the enabled flag; "key" lands as a dynamic property and
    // the row keeps its key).
    Q_INVOKABLE void set(int index, const QVariant& value, int role);
    // Removes every row and releases every device later. An empty model
    // emits nothing.
    Q_INVOKABLE void clear();
    // Every role of the row changed.
    Q_INVOKABLE void updateUser(int index);
    Q_INVOKABLE QModelIndex getIndexByKey(const QString& key) const;
    // Takes user over under key: replaces the device of a listed key (the
    // row reports a change; a different old device is released later) or
    // appends a row for a new key. A null user removes the key's row: that
    // is how the core says a device is gone.
    Q_INVOKABLE void setUser(
        const QString& key, database::realtime::objects::rt_object_installation_mqtt_device_t* user);
    // The device under key, or null; owned by the program.
    Q_INVOKABLE database::realtime::objects::rt_object_installation_mqtt_device_t* getInstanceByKey(
        const QString& key) const;
    // A new, empty device for a view to fill (the client detail view), a Qt
    // child of the model and owned by the program; it gets no row.
    Q_INVOKABLE database::realtime::objects::rt_object_installation_mqtt_device_t* createUser();

    // --- for the database manager
    // Replaces the whole content with copies of the devices in users (keyed
    // as given, in key order): the old rows are removed first, then the new
    // ones inserted. The caller keeps users and the devices in it; null
    // entries are left out.
    void setObjectsList(const UserMap& users);
    // Appends user under key and takes it over; refused without a key, for
    // a null user, or for a device the model holds under another key. A
    // listed key is a replacement. False when refused.
    bool append(Device* user, const QString& key);

    QString keyAt(int row) const { return row >= 0 && row < m_keys.size() ? m_keys.at(row) : QString(); }

private:
    Device* instanceByKey(const QString& key) const { return m_users.value(key, nullptr); }
    // The replace step of setUser.
    void updateData(Device* user, const QString& key);
    // Makes the model the device's Qt parent and keeps it from QML's
    // collector.
    void adopt(Device* user);
    // The key under which the model holds user, or an empty text.
    QString keyOf(const Device* user) const { return m_users.key(const_cast<Device*>(user)); }

    QVector<QString> m_keys;
    UserMap m_users;
};
