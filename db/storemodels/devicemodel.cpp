/*
 * Shows the devices of a key map as rows with named roles and lets QML read, change and replace
 * them. Row and key lookups come from KeyMapModel. append and setDevice add a row for a new key,
 * while a listed key goes through updateData, which swaps the map entry, releases the old device
 * later and then announces the row. Pointers returned by the invokable getters pass through
 * keptFromQml, so they stay owned by the program.
 */
#include "devicemodel.h"

#include "storecore/storepattern.h"

#include <logs/classlogs.h>

#include <QDebug>

DeviceModel::DeviceModel(DeviceStore*) : KeyMapModel(nullptr) { }

QHash<int, QByteArray> DeviceModel::roleNames() const
{
    // 265 to 267 have no name: no view can bind them.
    return {
        { ROLE_NAME, "name" },
        { ROLE_KEY, "key" },
        { ROLE_SERIAL, "serial" },
        { ROLE_PAIRED, "paired" },
        { ROLE_OFFLINE_PROG, "offline_prog" },
        { ROLE_INDEX, "index" },
        { ROLE_TYPE, "type" },
        { ROLE_TYPE_STRING, "type_string" },
        { ROLE_CONNECTED, "connected" },
        { ROLE_CONNECTION_MODE, "connection_mode" },
        { ROLE_INSTANCE, "instance" },
    };
}

QVariant DeviceModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // A row can exist without a device behind it; it then reads as empty for every role.
    const Device* device = instanceAt(index.row());
    if (!device)
        return {};
    switch (role) {
    case ROLE_NAME:
        return device->getName();
    case ROLE_KEY:
        return keyAt(index.row());
    case ROLE_SERIAL:
        return device->getSerial();
    case ROLE_PAIRED:
        return device->getPaired();
    case ROLE_OFFLINE_PROG:
        return device->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG);
    case ROLE_INDEX:
        return device->getIndex();
    case ROLE_TYPE:
        return device->getType();
    case ROLE_TYPE_STRING:
        return device->getLocalizedDeviceTypeName(device->getType());
    case ROLE_CONNECTED:
        return device->connected;
    case ROLE_CONNECTION_MODE:
        return device->getFlag(Device::DEVICE_FLAG_LOCAL_MODE);
    case ROLE_INSTANCE:
        // The variant has to carry a plain Device pointer, so the const used for reading is taken
        // off again.
        return QVariant::fromValue(const_cast<Device*>(device));
    default:
        // Our roles without a value (265 to 267 among them) read empty; Qt's
        // own roles have none.
        return role > Qt::UserRole ? QVariant(QString()) : QVariant();
    }
}

DeviceModel* DeviceModel::createDevice() const
{
    // QML would otherwise take ownership of an object without a parent that an invokable method
    // returns, and could collect it.
    return stores::keptFromQml(new DeviceModel());
}

Device* DeviceModel::get(int index) const
{
    return stores::keptFromQml(instanceAt(index));
}

void DeviceModel::set(int index, const QVariant& value, int role)
{
    // The role name doubles as the property name: role 260 writes "paired". Roles without a name,
    // such as 265, are refused.
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical() << "No role available for index " << role;
        return;
    }
    Device* device = instanceAt(index);
    if (!device) {
        qCritical() << "Cannot set property, since no device available for key " << keyAt(index);
        return;
    }
    // A role that names no property of Device ("key", "type_string", ...)
    // becomes a dynamic property; what the role shows does not change.
    device->setProperty(name.constData(), value);
    emit dataChanged(this->index(index), this->index(index), { role });
}

QModelIndex DeviceModel::getIndexByKey(const QString& key) const
{
    const int row = rowOf(key);
    return row < 0 ? QModelIndex() : index(row);
}

Device* DeviceModel::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(instanceByKey(key));
}

QString DeviceModel::append(Device* device, const QString& key)
{
    // A listed key keeps its row and position, and only the device behind it changes.
    if (!key.isEmpty() && rowOf(key) >= 0) {
        setDevice(key, device);
        return key;
    }
    return appendObject(device, key);
}

void DeviceModel::setDevice(const QString& key, Device* device)
{
    if (!device) {
        // Also for a key in the map: a null device would leave a row without
        // an object behind.
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setDevice"),
            QStringLiteral("Invalid device for id %1, cannot set device").arg(key));
        return;
    }
    if (Device* old = instanceByKey(key)) {
        stores::keepFromQml(old);
        updateData(device, key);
        return;
    }
    appendObject(device, key);
}

void DeviceModel::updateData(Device* device, const QString& key)
{
    // Must be read before mapInsert overwrites the entry, or the old device could no longer be
    // found and released.
    Device* old = instanceByKey(key);
    mapInsert(key, device);
    // Setting the same device again must not release it, since the map still points to it.
    if (old && old != device)
        stores::releaseLater(old);
    // Map and row list are separate: a key can have a map entry but no row. The new device then
    // stays in the map, but there is no row to announce.
    if (rowOf(key) < 0) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral(
                "Cannot update device datamodel on device updateData because device id %1 not found in "
                "device model key_map")
                .arg(key));
        return;
    }
    announceKeyChanged(key);
}
