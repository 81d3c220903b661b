#pragma once

#include "dbman_global.h"

#include <QHash>
#include <QObject>
#include <QString>

class DbMan;

// The pairing file "comunication.json" of each device: the broker
// connection the network manager opens to the panel, written from what the
// panel's pairing service handed out, and read back to tell whether a known
// device counts as paired.
//
// The broker password never passes through the views: the pairing answer
// hands it to setBrokerPassword() for the panel's address, and
// createPairingFile() takes it from there for the device of that address.
class DBMAN_EXPORT DbManPairing : public QObject
{
    Q_OBJECT

public:
    explicit DbManPairing(DbMan* owner);

    // The file name of the embedded CA list and of its copy in the
    // configuration root.
    static QString caFileName() { return QStringLiteral("CAs.pem"); }
    static QString caResource() { return QStringLiteral(":/conf/data/CAs.pem"); }
    // The pairing file's name in a device folder.
    static QString pairingFileName() { return QStringLiteral("comunication.json"); }

    // The path of the pairing file of the device whose folder name is index;
    // empty when index names no folder under the configuration root.
    QString pairingFilePath(const QString& index) const;

    // Writes the pairing file of device index, with the password held for
    // the device's host name or address, and the CA list beside it. The
    // password argument of the views is not used. False (with dbError) when
    // nothing or not everything could be written.
    bool createPairingFile(const QString& index, const QString& username, const QString& password,
        const QString& installation_id);
    // Administrator only.
    bool deletePairingFile(const QString& index);
    // Sets the paired state of the device under key from its pairing file.
    void checkPairingByKey(const QString& key);
    void checkPairingAll();

    // Whether a password from a pairing answer waits for host.
    bool hasBrokerPassword(const QString& host) const;

public slots:
    // The broker password a panel's pairing answer gave for host (its host
    // name or address); kept until a pairing file takes it. Not for QML.
    void setBrokerPassword(const QString& host, const QString& password);

private:
    static QString hostKey(const QString& host);
    bool writeCaCopy(const QString& path);
    void reportWriteFailure(const QString& path);

    DbMan* m_owner;
    QHash<QString, QString> m_passwords;
};
