#pragma once

#include "device.h"
#include "storecore/stores_global.h"

#include <database/base/properties.h>

#include <QObject>
#include <QString>

class DeviceModel;

// The panels the program knows, by key, with the default one and the one in
// use. Unlike the other stores it does not come from the project: the
// database manager reads it from and writes it to the local file
// "devices.json" and keeps one folder per device under the configuration
// root; deviceFolder() is the one place where a device's index becomes that
// folder's path.
class STORES_EXPORT DeviceStore : public QObject
{
    Q_OBJECT

    DB_PROPERTY(device_map, devices, Devices)
    // The key of the device chosen at start-up.
    DB_PROPERTY(QString, default_device, Default_device)
    Q_PROPERTY(DeviceModel* model READ getModel NOTIFY modelChanged STORED false)
    // Nothing sets it: it stays null.
    Q_PROPERTY(Device* currentDevice READ getCurrentDevice NOTIFY currentDeviceChanged STORED false)
    // The key of the device in use; every write announces itself.
    Q_PROPERTY(
        QString currentKey READ getCurrentKey WRITE setCurrentKey NOTIFY currentKeyChanged STORED false)

public:
    Q_INVOKABLE explicit DeviceStore(QObject* parent = nullptr);
    ~DeviceStore() override;

    DeviceModel* getModel() const { return m_model; }
    Device* getCurrentDevice() const { return m_currentDevice; }
    QString getCurrentKey() const { return m_currentKey; }
    // Stores the key and emits currentKeyChanged, also for the same key again.
    void setCurrentKey(const QString& key);

    // Makes the store the device's parent and puts it into the map and the
    // model under key, replacing (and releasing later) a different device.
    Q_INVOKABLE void setDevice(const QString& key, Device* device);
    // Removes the model row of key (exact match): the device leaves the map
    // and is released later, the key becomes free. Nothing for another key.
    Q_INVOKABLE void removeDevice(const QString& key);
    // The device under key, or null; owned by the program.
    Q_INVOKABLE Device* getInstanceByKey(const QString& key) const;
    Q_INVOKABLE void removeByModelIndex(int index);
    Q_INVOKABLE void updateDevice(int index);
    // The key for a new device, consumed by the call.
    Q_INVOKABLE QString getNextId();
    // A new device with the defaults, child of the store, not in the map.
    Q_INVOKABLE Device* createDevice();
    Q_INVOKABLE QString getLocalizedLabelNoDevice() const;
    // "Local" for true, "Cloud" for false.
    Q_INVOKABLE QString getLocalizedConnectionMode(bool value) const;
    Q_INVOKABLE QString getLocalizedPairedTag() const;
    Q_INVOKABLE QString getLocalizedDefaultTag() const;
    Q_INVOKABLE QString getLocalizedProgTag() const;

    // --- the device folders, for the database manager (not for QML)
    // The configuration root the manager handed over after reading
    // "devices.json"; a plain member, never stored.
    QString confRoot() const { return m_confRoot; }
    void setConfRoot(const QString& root) { m_confRoot = root; }
    // Whether index can name a device folder: one or more ASCII digits.
    static bool isValidIndex(const QString& index);
    // The folder of the device whose index this is: the canonical
    // configuration root, "/", and the index, without a trailing "/". Empty
    // when the index is not valid, when the root is unset or does not exist,
    // and when the folder exists but is not a real folder directly under the
    // root (a symbolic link, wherever it points, is refused). The folder
    // itself need not exist.
    QString deviceFolder(const QString& index) const;
    static QString deviceFolderUnder(const QString& root, const QString& index);

signals:
    // Declared for the views; the model and the current device never change.
    void modelChanged(DeviceModel* model);
    void currentDeviceChanged(Device* device);
    void currentKeyChanged(const QString& key);

public slots:
    void onDevicesChanged(const device_map& map);

private:
    DeviceModel* m_model = nullptr;
    Device* m_currentDevice = nullptr;
    QString m_currentKey;
    QString m_confRoot;
};
