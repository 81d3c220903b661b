#pragma once

#include "../define/namedvalues.h"
#include "../topiclink_global.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

class QJsonSerializer;

namespace comunication {
namespace utility {

// The identity card of one protocol peer, and the payload of its presentation
// and of its last will: who it is (client id, service type, host, operating
// system, versions), which broker it talks to, whether it is connected and
// which master server it follows.
//
// The eleven properties are exactly the keys of the presentation JSON. They
// are written by the meta-object system straight into their members (the
// serializer does that when it reads a presentation), so they have no
// setters of their own and no change signals.
//
// Registered as "comunication::utility::system_t*" (registerMetaType) with an
// invokable (QObject*) constructor, so that QJsonSerializer can build one
// from a received presentation.
class TOPICLINK_EXPORT system_t : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clientid READ getClientid MEMBER clientid)
    Q_PROPERTY(QString os READ getOs MEMBER os)
    Q_PROPERTY(QString type READ getType MEMBER type)
    Q_PROPERTY(QString versionLib READ getVersionLib MEMBER versionLib)
    Q_PROPERTY(QString versionApp READ getVersionApp MEMBER versionApp)
    Q_PROPERTY(QString hostname READ getHostname MEMBER hostname)
    Q_PROPERTY(QString publishDate READ getPublishDate MEMBER publishDate)
    Q_PROPERTY(bool connected READ getConnected MEMBER connected)
    Q_PROPERTY(QString brokerip READ getBrokerip MEMBER brokerip)
    Q_PROPERTY(QString masterid READ getMasterId MEMBER masterid)
    Q_PROPERTY(QJsonObject masterData READ getMasterData MEMBER masterData)

public:
    // The prefix of the servers' names in the brokers' bridge names.
    static const QString ID_PREFIX; // "quillon-"

    // A peer of the given type. A client id that is blank after trimming is
    // worked out from the host name (calculateId); any other is taken as given.
    Q_INVOKABLE system_t(const QString& versionApp, comunication::utility::service_t type,
        const QString& clientid, QObject* parent = nullptr);
    // An empty card; the serializer fills it from a received presentation.
    Q_INVOKABLE explicit system_t(QObject* parent = nullptr);

    // Makes "comunication::utility::system_t*" known to the meta-type system.
    // Safe to call any number of times, from any thread.
    static void registerMetaType();

    QString getClientid() const { return clientid; }
    QString getOs() const { return os; }
    QString getType() const { return type; }
    QString getTypeStr() const { return type; }
    QString getVersionLib() const { return versionLib; }
    QString getVersionApp() const { return versionApp; }
    QString getHostname() const { return hostname; }
    QString getPublishDate() const { return publishDate; }
    bool getConnected() const { return connected; }
    QString getBrokerip() const { return brokerip; }
    QString getMasterId() const { return masterid; }
    QJsonObject getMasterData() const { return masterData; }
    QString getId_prefix() const { return idPrefix; }
    QMap<QString, QString> getHash() const { return hashes; }
    bool getNetworkUp() const { return networkUp; }

    // "server" for the type "server", "client" for anything else.
    service_t getServiceType() const;

    void setBrokerip(const QString& value);
    // The client id becomes type + "@" + the name without every character
    // but ASCII letters, digits and "-".
    void setClientId(const QString& name);
    // Stored in Qt's text date format.
    void setPublishDate(const QDateTime& date);
    // The engine clears it for the last will; presentations carry the live state.
    void setConnected(bool value);
    // Emits changeMasterIdEvent when the id changes.
    void setMasterId(const QString& id);
    // Emits changeMasterIdEvent when the id changes; the data is stored either way.
    void setMaster(const QString& id, const QJsonObject& data);
    void setMasterData(const QJsonObject& data);

    // Fills os, hostname and versionLib from the machine and forms the client
    // id from the host name; returns the client id.
    QString calculateId();
    // Whether an interface with a hardware address and an IPv4 address is
    // up. Logs every such interface at Info.
    bool checkNetwork();
    // The MD5 digest of a file's contents as lowercase hex; "" when the file
    // cannot be read.
    QString calculateHash(const QString& path) const;
    // Keeps calculateHash(path) under path, replacing an earlier entry.
    void AddHash(const QString& path);

    // The presentation JSON: the eleven properties under their own names.
    // An empty object when serialising fails (logged).
    QJsonObject toJson(const QJsonSerializer& serializer) const;
    // A new card read from a presentation, owned by the caller (or parent).
    // Null when the JSON does not fit (a key of the wrong kind, a foreign
    // "@class"); the reason goes to *error and to the log.
    static system_t* fromJson(const QJsonSerializer& serializer, const QJsonObject& json,
        QObject* parent = nullptr, QString* error = nullptr);

signals:
    void changeMasterIdEvent(QString _masterid);

private:
    QString clientid;
    QString os;
    QString type;
    QString versionLib;
    QString versionApp;
    QString hostname;
    QString publishDate;
    bool connected = false;
    QString brokerip;
    QString masterid;
    QJsonObject masterData;

    QString idPrefix;
    bool networkUp = false;
    QMap<QString, QString> hashes;
};

} // namespace utility
} // namespace comunication
