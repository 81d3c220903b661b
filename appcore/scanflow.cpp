// The panel scan as the views see it: NetBon's rows become the settings list of the device scan
// page. Nothing found by mDNS is stored here; an address is saved only once a pairing or a broker
// connection to that panel has passed its TLS check.

#include "appcore.h"

#include <datamodels/connectivitymodel.h>
#include <datamodels/prefmodel.h>
#include <datamodels/prefmodelelement.h>
#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>

#include <QDebug>
#include <QHostAddress>
#include <QQmlEngine>

void AppCore::onProcessScanDevicesResult(QList<QStringList> list, bool running)
{
    // A new model per result: the page may still show the previous one until it takes this one.
    auto* model = new PrefModel(this);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    for (const QStringList& row : qAsConst(list)) {
        // Rows are (address, host name, serial, description); a short row leaves the rest empty.
        auto* entry = model->createObject();
        entry->setParent(model);
        entry->setEntryTag(row.value(0));
        entry->setEntryTitle(row.value(1));
        entry->setEntrySubtitle(row.value(2));
        entry->setEntryTarget(row.value(3));
        model->append(entry);
    }
    PrefModel* previous = m_scanModel;
    m_scanModel = model;
    emit processScanDevicesResult(model, running);
    if (previous)
        previous->deleteLater();
}

void AppCore::onProcessResolvedDeviceAddress(QString address)
{
    qInfo("%s", qPrintable(QStringLiteral("Resolved IP address: ") + address));
    // A newer answer replaces the address still waiting for its connection.
    clearFallback();
    DeviceStore* devices = m_dbman ? m_dbman->device_store() : nullptr;
    const QString key = devices ? devices->getCurrentKey() : QString();
    Device* device = devices ? devices->getInstanceByKey(key) : nullptr;
    if (!device) {
        qCritical("%s", qPrintable(QStringLiteral("Cannot find device for key ") + key
                      + QStringLiteral(" aborting connecting to resolved address ") + address));
        return;
    }
    // The index names the device's folder; the address comes from the network.
    if (!DeviceStore::isValidIndex(device->getIndex())) {
        qCritical("%s", qPrintable(QStringLiteral("Device ") + key
                      + QStringLiteral(" has no valid folder index, aborting connecting to resolved address ")
                      + address));
        return;
    }
    if (!address.isEmpty() && QHostAddress(address).isNull()) {
        qCritical("%s", qPrintable(QStringLiteral("Resolved address is no IP address: ") + address));
        address.clear();
    }

    QString host = address;
    if (!address.isEmpty()) {
        if (address != device->getIpaddress()) {
            qInfo("%s", qPrintable(QStringLiteral("Resolved IP address: ") + address
                          + QStringLiteral(" not saved yet, saved as fallback once the connection to it is verified")));
            m_fallbackDeviceKey = key;
            m_fallbackDeviceIndex = device->getIndex();
            m_fallbackAddress = address;
            if (ConnectivityModel* connectivity = m_dbman->connectivity())
                m_fallbackWatch = connect(
                    connectivity, &ConnectivityModel::statusChanged, this, &AppCore::onFallbackConnectStatus);
        }
    } else if (device->getIpaddress().isEmpty()) {
        qCritical("Not possible to resolve ip address, no fallback ip address available, aborting connection");
        dlgBox(tr("Not possible to resolve host %1",
                   "Not possible to resolve ip address for hostname of device title")
                   .arg(device->getName()),
            tr("Please check network connection or redo the pairing process.",
                "Not possible to resolve ip address for hostnae of device description"),
            NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        hideLoadingScreen();
        return;
    } else {
        host = device->getIpaddress();
        qCritical("%s", qPrintable(QStringLiteral("Not possible to resolve ip address, falling back to saved ip address ")
                      + host));
    }

    emit net_initialize(NetMan::NET_MAN_MODE_CLIENT, false, device->getIndex(),
        QStringLiteral("%1conf").arg(m_configRoot), device->getFlag(Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES), host,
        true);
    m_dbman->setDevice_key(device->getIndex());
}

void AppCore::onFallbackConnectStatus(int status)
{
    switch (status) {
    case ConnectivityModel::CONNECTIVITY_STATUS_UNKNOWN:
    case ConnectivityModel::CONNECTIVITY_STATUS_TRYING:
        // The connection to the resolved address is under way; what came before it was the old one's.
        m_fallbackConnecting = true;
        return;
    case ConnectivityModel::CONNECTIVITY_STATUS_WAIT_SERVER:
    case ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL:
    case ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED:
    case ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED:
        if (m_fallbackConnecting)
            break;
        return;
    case ConnectivityModel::CONNECTIVITY_STATUS_ERROR:
    case ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE:
        if (m_fallbackConnecting) {
            qWarning("%s", qPrintable(QStringLiteral("Connection to resolved address ") + m_fallbackAddress
                           + QStringLiteral(" failed, it is not saved")));
            clearFallback();
        }
        return;
    default:
        return;
    }

    // The broker accepted the connection over TLS with its certificate checked: the address is
    // the panel's, and worth keeping for when the name cannot be resolved.
    DeviceStore* devices = m_dbman ? m_dbman->device_store() : nullptr;
    Device* device = devices ? devices->getInstanceByKey(m_fallbackDeviceKey) : nullptr;
    const QString address = m_fallbackAddress;
    const bool same = device && devices->getCurrentKey() == m_fallbackDeviceKey
        && device->getIndex() == m_fallbackDeviceIndex;
    clearFallback();
    if (!same)
        return;
    qInfo("%s", qPrintable(QStringLiteral("Resolved IP address: ") + address
                  + QStringLiteral(" not saved, save now as fallback information")));
    device->setIpaddress(address);
    m_dbman->writeDevices();
}

void AppCore::clearFallback()
{
    disconnect(m_fallbackWatch);
    m_fallbackWatch = {};
    m_fallbackDeviceKey.clear();
    m_fallbackDeviceIndex.clear();
    m_fallbackAddress.clear();
    m_fallbackConnecting = false;
}
