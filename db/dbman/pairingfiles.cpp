/*
 * Turns the result of pairing with a panel into a broker configuration file in the device's
 * folder, and later derives a device's paired state from that file. A password comes in first
 * through setBrokerPassword(), filed under the normalised host. createPairingFile() then looks it
 * up by the device's host name or address, writes the CA copy and the configuration, and drops the
 * password once the file is written, so the password must arrive before the file is created. The
 * check methods read the file back and pass the result to the device model, removing a file that
 * parses but lacks a credential.
 */
#include "pairingfiles.h"

#include "dbman.h"

#include "devicestore/device.h"
#include "devicestore/devicestore.h"
#include "storemodels/devicemodel.h"

#include <brokercfg/brokercfg.h>
#include <logs/classlogs.h>
#include <theme/theme.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSaveFile>

namespace {


QString trDbMan(const char* text, const char* comment = nullptr)
{
    // The context is named explicitly so that the texts of these helpers are looked up among the
    // translations of DbMan.
    return QCoreApplication::translate("DbMan", text, comment);
}

// The JSON object of a pairing file; ok is false when the file exists but
// holds no JSON object (such a file is kept: it may be repaired by hand).
QJsonObject readPairingJson(const QString& path, bool* ok)
{
    *ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Everything from the first NUL byte on is ignored, because the JSON parser would reject it as
    // trailing garbage: the 9 bytes {"a":1} plus two NULs are cut to the 7 that form the object.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // A file that is empty, blank or starts with a NUL counts as readable with an empty object.
    // The caller then judges it by its missing credentials instead of keeping it as damaged.
    if (bytes.trimmed().isEmpty()) {
        *ok = true;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    *ok = error.error == QJsonParseError::NoError && document.isObject();
    return document.object();
}

} // namespace

DbManPairing::DbManPairing(DbMan* owner) : QObject(owner), m_owner(owner) { }

QString DbManPairing::hostKey(const QString& host)
{
    // Host names are case-insensitive; addresses are unaffected.
    return host.trimmed().toLower();
}

void DbManPairing::setBrokerPassword(const QString& host, const QString& password)
{
    // Both the writer and the readers of m_passwords go through hostKey(), so " Panel.Local " and
    // "panel.local" meet in the same entry. A host that is blank after trimming is dropped, and a
    // second password for the same host replaces the first.
    const QString key = hostKey(host);
    if (key.isEmpty())
        return;
    m_passwords.insert(key, password);
}

bool DbManPairing::hasBrokerPassword(const QString& host) const
{
    return m_passwords.contains(hostKey(host));
}

QString DbManPairing::pairingFilePath(const QString& index) const
{
    const QString folder = DeviceStore::deviceFolderUnder(m_owner->conf_root(), index);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + pairingFileName();
}

void DbManPairing::reportWriteFailure(const QString& path)
{
    m_owner->reportError(
        trDbMan("Not possible to write to file \"%1\" ").arg(path), DbMan::DBMAN_ERROR_WRITE_FILE_FAILED);
}

// Makes path hold exactly the embedded CA list, read-only. A copy with the same bytes is not
// rewritten; any other content is replaced in one step, so a reader never meets a half-written
// list.
bool DbManPairing::writeCaCopy(const QString& path)
{
    QFile resource(caResource());
    if (!resource.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "The embedded CA list" << caResource() << "is missing";
        return false;
    }
    const QByteArray bundle = resource.readAll();
    const QFileDevice::Permissions readOnly
        = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

    QFile existing(path);
    if (existing.exists()) {
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bundle) {
            existing.close();
            // Setting the permissions can fail, for instance when another user owns the file. That
            // is still a success if the file already grants nothing beyond reading.
            return existing.setPermissions(readOnly) || (existing.permissions() & ~readOnly) == 0;
        }
        existing.close();
        // QSaveFile refuses to replace a file it may not write.
        existing.setPermissions(existing.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    QSaveFile file(path);
    // A short write counts as a failure. Only commit() puts the new content in the place of the
    // old file, so the terms must stay in this order.
    const bool written
        = file.open(QIODevice::WriteOnly) && file.write(bundle) == bundle.size() && file.commit();
    if (!written)
        file.cancelWriting();
    // Read-only again also when the write failed: the old copy stays as it was.
    if (QFileInfo::exists(path))
        QFile::setPermissions(path, readOnly);
    return written;
}

bool DbManPairing::createPairingFile(
    const QString& index, const QString& username, const QString& password, const QString& installation_id)
{
    Q_UNUSED(password)
    const QString function = QStringLiteral("createPairingFile");
    const QString root = m_owner->conf_root();
    const QString path = pairingFilePath(index);
    // A relative root would put the credentials wherever the program was started.
    if (root.isEmpty() || QDir::isRelativePath(root) || path.isEmpty()
        || !QFileInfo(QFileInfo(path).path()).isDir()) {
        qCritical().noquote() << "Not possible to create comunication file, cannot write the file to "
                + (path.isEmpty() ? root + index : path);
        reportWriteFailure(path.isEmpty() ? root + index : path);
        return false;
    }
    // Checked before anything is written, because checkPairingByKey() would remove a file without
    // these two values again.
    if (username.isEmpty() || installation_id.isEmpty()) {
        TLOGF(utility::logs::LOG_ERROR, function,
            QStringLiteral("Pairing of device %1 is incomplete: no user name or installation id").arg(index));
        m_owner->reportError(
            trDbMan("The pairing of the device is incomplete.", "Error text: pairing answer incomplete"),
            DbMan::DBMAN_ERROR_UNKNOWN);
        return false;
    }

    // The password is the one the panel gave for this device's address.
    QStringList hosts;
    // The password may have been filed under either the host name or the address, so both are
    // collected, the host name first. A device that has only one of them leaves an empty entry,
    // which is removed below.
    if (DeviceStore* store = m_owner->device_store()) {
        for (Device* device : store->getDevices()) {
            if (device && device->getIndex() == index)
                hosts << hostKey(device->getHostname()) << hostKey(device->getIpaddress());
        }
    }
    hosts.removeAll(QString());
    QString brokerPassword;
    QString usedHost;
    // The first host with an entry wins: with passwords under both names, the one under the host
    // name is used.
    for (const QString& host : qAsConst(hosts)) {
        if (m_passwords.contains(host)) {
            brokerPassword = m_passwords.value(host);
            usedHost = host;
            break;
        }
    }
    if (usedHost.isEmpty() || brokerPassword.isEmpty()) {
        TLOGF(utility::logs::LOG_ERROR, function,
            QStringLiteral("No broker password from a pairing answer for device %1").arg(index));
        m_owner->reportError(trDbMan("The panel has not handed out a password for this device.",
                                 "Error text: no pairing password"),
            DbMan::DBMAN_ERROR_UNKNOWN);
        return false;
    }

    // The CA copy comes before the configuration because the latter stores its path. If the copy
    // fails, no pairing file is written that would point to a missing list.
    const QString caPath = QDir(root).filePath(caFileName());
    if (!writeCaCopy(caPath)) {
        qCritical().noquote() << "Not possible to create comunication file, cannot write the file to "
                + caPath;
        reportWriteFailure(caPath);
        return false;
    }

    comunication::config::brokercfg config;
    const auto mqtt = config.getMqtt();
    const auto security = mqtt->getSecurity();
    const auto global = mqtt->getGlobal();
    const auto connect = mqtt->getConnect();
    security->setCa_file(caPath);
    security->setTls_enable(true);
    security->setTls_insecure(false);
    // 8883 is the registered port for MQTT over TLS, which matches TLS being switched on above.
    global->setPort(8883);
    global->setLogging(false);
    global->setAutoconnect(true);
    global->setInterval(3);
    global->setInstallation_id(installation_id);
    connect->setCleansession(true);
    connect->setUsername(username);
    connect->setPassword(brokerPassword);
    connect->setKeepalive(30);
    global->setHost(QString());

    QString error;
    if (!config.writeToFile(path, &error)) {
        qCritical().noquote() << "Not possible to create comunication file, cannot write the file to " + path;
        reportWriteFailure(path);
        return false;
    }
    // The password is given up only after the file has been written, so a failed attempt can be
    // repeated without pairing again. The entries under both names go, so that no stale one is
    // left for a later device at that address.
    for (const QString& host : qAsConst(hosts))
        m_passwords.remove(host);
    return true;
}

// A file that is not there counts as deleted; false means that the administrator check refused the
// call or that the removal failed.
bool DbManPairing::deletePairingFile(const QString& index)
{
    if (m_owner->refusedWithoutAdmin(QStringLiteral("deletePairingFile")))
        return false;
    const QString path = pairingFilePath(index);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

// Works in two steps: the file decides the paired state, then the state is stored. The key finds
// the device, while the device's own index names its folder; the two are not interchangeable here.
void DbManPairing::checkPairingByKey(const QString& key)
{
    DeviceStore* store = m_owner->device_store();
    Device* device = store ? store->getDevices().value(key) : nullptr;
    if (!device) {
        qWarning().noquote() << "Cannot set pairing property for device with id: " + key
                + ", because not available in devices map";
        return;
    }
    // Keeps the QML engine from taking ownership of the device and deleting it in a garbage
    // collection while the store still uses it.
    QQmlEngine::setObjectOwnership(device, QQmlEngine::CppOwnership);

    bool paired = false;
    const QString path = pairingFilePath(device->getIndex());
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        bool readable = false;
        const QJsonObject json = readPairingJson(path, &readable);
        comunication::config::brokercfg config;
        QString error;
        // An empty object skips deserialize() and stays readable, so it is judged by the three
        // fields below like any other configuration.
        if (readable && !json.isEmpty())
            readable = config.deserialize(json, &error);
        if (!readable) {
            TLOGF(utility::logs::LOG_WARNING, QStringLiteral("checkPairingByKey"),
                QStringLiteral("Pairing file \"%1\" cannot be read; kept, device %2 not paired %3")
                    .arg(path, key, error));
        } else {
            const auto mqtt = config.getMqtt();
            paired = !mqtt->getGlobal()->getInstallation_id().isEmpty()
                && !mqtt->getConnect()->getPassword().isEmpty()
                && !mqtt->getConnect()->getUsername().isEmpty();
            if (!paired) {
                // Without all three the network manager cannot connect with it.
                QFile::remove(path);
                TLOGF(utility::logs::LOG_WARNING, QStringLiteral("checkPairingByKey"),
                    QStringLiteral("Incomplete pairing file \"%1\" removed").arg(path));
            }
        }
    }
    // A device with a row is changed through the model's role; one without a row, or a store
    // without a model, gets the property set directly. The row is -1 in both of those cases.
    DeviceModel* model = store->getModel();
    const int row = model ? model->getIndexByKey(key).row() : -1;
    if (row >= 0)
        model->set(row, paired, DeviceModel::ROLE_PAIRED);
    else
        device->setPaired(paired);
}

// Goes by the rows of the model, so a device that the store knows but the model does not show is
// left as it is.
void DbManPairing::checkPairingAll()
{
    DeviceStore* store = m_owner->device_store();
    DeviceModel* model = store ? store->getModel() : nullptr;
    if (!model)
        return;
    for (int row = 0; row < model->count(); ++row)
        checkPairingByKey(model->getKeyByIndex(row));
}
