#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>

#include <QMap>
#include <QObject>
#include <QString>

// One panel the program knows: its name and serial number, the folder under
// the configuration root where the program keeps its files ("index"), how it
// is reached (host name, IP address, local or cloud, or edited offline) and
// whether it is paired. The device store keeps them in "devices.json";
// "paired" is run-time state and is never written there.
class STORES_EXPORT Device : public QObject
{
    Q_OBJECT

    DB_PROPERTY(QString, name, Name)
    DB_PROPERTY(QString, serial, Serial)
    // Bits of DeviceFlag; a new device is reached locally.
    DB_PROPERTY_D(int, flags, Flags, 1)
    // The name of the device's folder under the configuration root: decimal
    // digits only (DeviceStore::deviceFolder refuses anything else).
    DB_PROPERTY(QString, index, Index)
    // A DeviceType value.
    DB_PROPERTY_D(int, type, Type, -1)
    DB_PROPERTY(QString, hostname, Hostname)
    // Also the fallback when the host name cannot be resolved.
    DB_PROPERTY(QString, ipaddress, Ipaddress)
    // Set from the device's pairing file after every read; not stored.
    DB_STATUS(bool, paired, Paired)

public:
    enum DeviceFlag
    {
        DEVICE_FLAG_LOCAL_MODE = 1, // reached on the local network; clear: through the cloud
        DEVICE_FLAG_OFFLINE_PROG = 2, // the project is edited offline
        DEVICE_FLAG_PENDING_OFFLINE_CHANGES = 4, // offline changes wait to be sent
    };
    Q_ENUM(DeviceFlag)

    enum DeviceType
    {
        DEVICE_TYPE_UNKNOWN = -1,
        DEVICE_TYPE_PAVONIS = 0,
    };
    Q_ENUM(DeviceType)

    Q_INVOKABLE explicit Device(QObject* parent = nullptr);

    // True when every bit of flagEnum is set in flags (so 0 is always true).
    Q_INVOKABLE bool getFlag(int flagEnum) const;
    // "Pavonis" for 0, "Unknown" for any other value, translated.
    Q_INVOKABLE QString getLocalizedDeviceTypeName(int typeEnum) const;

    // Whether the panel is connected now: not a property, and nothing in the
    // program sets it; the device model shows it as "connected".
    bool connected = false;
};

// The device store's map: device key to device.
using device_map = QMap<QString, Device*>;
