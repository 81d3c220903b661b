#pragma once

#include "keymapmodel.h"

#include "devicestore/device.h"

class DeviceStore;

// The rows of the device store's "devices" map, one per known panel, in the
// key-map shape of the bound store models (numbering, free keys, objects
// released later). The device pages show it; the database manager walks it
// by row and key and writes "paired" after a pairing check.
class STORES_EXPORT DeviceModel : public KeyMapModel<Device>
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_NAME = Qt::UserRole + 1, // 257 "name"
        ROLE_KEY, // 258 "key": the row's key
        ROLE_SERIAL, // 259 "serial"
        ROLE_PAIRED, // 260 "paired"
        ROLE_OFFLINE_PROG, // 261 "offline_prog": flag DEVICE_FLAG_OFFLINE_PROG
        ROLE_INDEX, // 262 "index"
        ROLE_TYPE, // 263 "type"
        ROLE_TYPE_STRING, // 264 "type_string": the translated type name
        ROLE_USERNAME, // 265, no role name: reads empty
        ROLE_DESCRIPTION, // 266, no role name: reads empty
        ROLE_ENABLED, // 267, no role name: reads empty
        ROLE_CONNECTED, // 268 "connected": Device::connected
        ROLE_CONNECTION_MODE, // 269 "connection_mode": flag DEVICE_FLAG_LOCAL_MODE (true local)
        ROLE_INSTANCE, // 270 "instance": the Device itself
    };
    Q_ENUM(Roles)

    // Keeps nothing of the store; the store destroys the model.
    explicit DeviceModel(DeviceStore* store = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new, unbound model owned by the program.
    Q_INVOKABLE DeviceModel* createDevice() const;
    // Appends under the next free key.
    Q_INVOKABLE void append(Device* device) { append(device, QString()); }
    // Removes a row: its key becomes free, its device is released later.
    // True for every existing row; false for a row out of range.
    Q_INVOKABLE bool remove(int index) { return removeAt(index); }
    Q_INVOKABLE int count() const { return rowCount(); }
    // The row's device, or null; owned by the program.
    Q_INVOKABLE Device* get(int index) const;
    // Writes the device property that the role names.
    Q_INVOKABLE void set(int index, const QVariant& value, int role);
    // Removes every row and releases every device later; numbering restarts
    // at 1. An empty model is left as it is.
    Q_INVOKABLE void clear() { clearAll(); }
    // Every role of the row changed.
    Q_INVOKABLE void updateDevice(int index) { refreshRow(index); }
    Q_INVOKABLE QModelIndex getIndexByKey(const QString& key) const;
    Q_INVOKABLE QString getKeyByIndex(int index) const { return keyAt(index); }
    // Replaces the device of a key in the map (a different old one is
    // released later; the row reports a change) or appends it under the key.
    // A null device is refused and logged.
    Q_INVOKABLE void setDevice(const QString& key, Device* device);
    // The device under key, or null; owned by the program.
    Q_INVOKABLE Device* getInstanceByKey(const QString& key) const;

    // Appends under key, or under the next free key when key is empty; the
    // key used. A key the model lists already is a replacement (setDevice).
    QString append(Device* device, const QString& key);

private:
    // The replace step of setDevice.
    void updateData(Device* device, const QString& key);
};
