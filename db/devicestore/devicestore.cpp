/*
 * Keeps the map of devices and turns a device's index into a folder path. The model works on the
 * store's own map through its address, and edits by key or row go through the model. When
 * devicesChanged is emitted, the store adopts the devices and hands the map to the model again.
 * The folder functions do not touch the map: they check the index, then the root, then whatever
 * already lies at the path.
 */
#include "devicestore.h"

#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"
#include "storemodels/devicemodel.h"

#include <database/base/registration.h>

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

DeviceStore::DeviceStore(QObject* parent) : QObject(parent), m_model(new DeviceModel(this))
{
    connect(this, &DeviceStore::devicesChanged, this, &DeviceStore::onDevicesChanged);
    m_model->setObjectsList(&m_devices);
}

DeviceStore::~DeviceStore()
{
    // The model has no Qt parent; the devices go with the store.
    delete m_model;
}

void DeviceStore::setCurrentKey(const QString& key)
{
    m_currentKey = key;
    emit currentKeyChanged(m_currentKey);
}

void DeviceStore::setDevice(const QString& key, Device* device)
{
    // A null device has no parent to set, but still goes on to the model.
    if (device)
        device->setParent(this);
    m_model->setDevice(key, device);
}

void DeviceStore::removeDevice(const QString& key)
{
    const int row = stores::rowOfKey(m_model, DeviceModel::ROLE_KEY, key);
    if (row >= 0)
        m_model->remove(row);
}

Device* DeviceStore::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_devices, key));
}

void DeviceStore::removeByModelIndex(int index)
{
    m_model->remove(index);
}

void DeviceStore::updateDevice(int index)
{
    m_model->updateDevice(index);
}

QString DeviceStore::getNextId()
{
    return m_model->getNextId();
}

Device* DeviceStore::createDevice()
{
    // The store is the parent from the start, so a device that never reaches the map is still
    // deleted with it.
    return stores::keptFromQml(new Device(this));
}

QString DeviceStore::getLocalizedLabelNoDevice() const
{
    return tr("None", "No device selected label");
}

QString DeviceStore::getLocalizedConnectionMode(bool value) const
{
    return value ? tr("Local", "Localized connection mode \"Local connection\"")
                 : tr("Cloud", "Localized connection mode \"Cloud\"");
}

QString DeviceStore::getLocalizedPairedTag() const
{
    return tr("PAIRED", "Device tag for \"paired\"");
}

QString DeviceStore::getLocalizedDefaultTag() const
{
    return tr("DEFAULT", "Device tag for \"default\" device");
}

QString DeviceStore::getLocalizedProgTag() const
{
    return tr("PROG", "Device tag for \"offline programming\"");
}

// Digits alone keep separators and dots out of the path: "12" passes, while "../1" and "-1" fail.
bool DeviceStore::isValidIndex(const QString& index)
{
    if (index.isEmpty())
        return false;
    for (const QChar c : index) {
        // Not QChar::isDigit: other scripts' digits are no folder names here.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString DeviceStore::deviceFolder(const QString& index) const
{
    return deviceFolderUnder(m_confRoot, index);
}

QString DeviceStore::deviceFolderUnder(const QString& root, const QString& index)
{
    if (!isValidIndex(index) || root.isEmpty())
        return {};
    const QFileInfo rootInfo(root);
    // The root is resolved first because the comparison below needs it: with a link left in the
    // root, no existing folder would equal its canonical path.
    const QString canonicalRoot = rootInfo.canonicalFilePath();
    if (canonicalRoot.isEmpty() || !QFileInfo(canonicalRoot).isDir())
        return {};
    const QString folder = QDir(canonicalRoot).filePath(index);
    const QFileInfo folderInfo(folder);
    // A link is never the device's own folder: removing "it" would reach
    // whatever it points at.
    if (folderInfo.isSymLink())
        return {};
    // exists() follows links and is false for a dangling one, so the link test has to come before
    // it. A folder not created yet passes.
    if (folderInfo.exists() && folderInfo.canonicalFilePath() != folder)
        return {};
    return folder;
}

// The argument is unused; the slot reads m_devices itself.
void DeviceStore::onDevicesChanged(const device_map&)
{
    // The devices of the map are the store's, whoever made them.
    for (Device* device : qAsConst(m_devices)) {
        // Null entries are skipped, and devices already owned are left alone.
        if (device && device->parent() != this)
            device->setParent(this);
    }
    m_model->setObjectsList(&m_devices);
}

namespace {
// Constructed during static initialisation, which hands over the registrations without a call from
// the store.
const stores::StoreTypes registrar([] {
    database::base::registerObjectType<Device>("Device");
    database::base::registerMapType<device_map>("device_map");
    qRegisterMetaType<DeviceStore*>("DeviceStore*");
    qRegisterMetaType<DeviceModel*>("DeviceModel*");
    qmlRegisterType<Device>("Core.CoreDatabase", 1, 0, "Device");
    qmlRegisterType<DeviceStore>("Core.CoreDatabase", 1, 0, "DeviceStore");
    qmlRegisterType<DeviceModel>("Core.Models", 1, 0, "DeviceModel");
});
} // namespace
