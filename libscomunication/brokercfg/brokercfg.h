#pragma once

#include "brokercfg_global.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QJsonSerializer;

namespace comunication {
namespace config {

// Where the broker is and how the client behaves on it.
class BROKERCFG_EXPORT config_global : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool autoconnect MEMBER autoconnect)
    Q_PROPERTY(bool logging MEMBER logging)
    Q_PROPERTY(int interval MEMBER interval)
    Q_PROPERTY(int port MEMBER port)
    Q_PROPERTY(QString host MEMBER host)
    Q_PROPERTY(QString installation_id MEMBER installation_id)

public:
    Q_INVOKABLE explicit config_global(QObject* parent = nullptr);

    bool getAutoconnect() const { return autoconnect; }
    bool getLogging() const { return logging; }
    int getInterval() const { return interval; }
    int getPort() const { return port; }
    QString getHost() const { return host; }
    QString getInstallation_id() const { return installation_id; }
    void setAutoconnect(bool value) { autoconnect = value; }
    void setLogging(bool value) { logging = value; }
    void setInterval(int value) { interval = value; }
    void setPort(int value) { port = value; }
    void setHost(const QString& value) { host = value; }
    void setInstallation_id(const QString& value) { installation_id = value; }

private:
    bool autoconnect = true;
    bool logging = false;
    int interval = 3;
    int port = 1883;
    QString host = QStringLiteral("127.0.0.1");
    QString installation_id;
};

// The MQTT CONNECT parameters and credentials.
class BROKERCFG_EXPORT config_connect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cleansession MEMBER cleansession)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(int keepalive MEMBER keepalive)

public:
    Q_INVOKABLE explicit config_connect(QObject* parent = nullptr);

    bool getCleansession() const { return cleansession; }
    QString getUsername() const { return username; }
    QString getPassword() const { return password; }
    int getKeepalive() const { return keepalive; }
    void setCleansession(bool value) { cleansession = value; }
    void setUsername(const QString& value) { username = value; }
    void setPassword(const QString& value) { password = value; }
    void setKeepalive(int value) { keepalive = value; }

private:
    bool cleansession = true;
    QString username;
    QString password;
    int keepalive = 10;
};

// TLS settings of the broker connection.
class BROKERCFG_EXPORT config_security : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tls_enable MEMBER tls_enable)
    Q_PROPERTY(bool tls_insecure MEMBER tls_insecure)
    Q_PROPERTY(QString ca_file MEMBER ca_file)
    Q_PROPERTY(QString client_key_file MEMBER client_key_file)
    Q_PROPERTY(QString client_cert_file MEMBER client_cert_file)

public:
    Q_INVOKABLE explicit config_security(QObject* parent = nullptr);

    bool getTls_enable() const { return tls_enable; }
    bool getTls_insecure() const { return tls_insecure; }
    QString getCa_file() const { return ca_file; }
    QString getClient_key_file() const { return client_key_file; }
    QString getClient_cert_file() const { return client_cert_file; }
    void setTls_enable(bool value) { tls_enable = value; }
    void setTls_insecure(bool value) { tls_insecure = value; }
    void setCa_file(const QString& value) { ca_file = value; }
    void setClient_key_file(const QString& value) { client_key_file = value; }
    void setClient_cert_file(const QString& value) { client_cert_file = value; }

private:
    bool tls_enable = false;
    bool tls_insecure = false;
    QString ca_file;
    QString client_key_file;
    QString client_cert_file;
};

// The three sections of one broker connection. The sections share the
// parent of the group, so that under a brokercfg all four are its children.
class BROKERCFG_EXPORT config_mqtt : public QObject
{
    Q_OBJECT
    Q_PROPERTY(comunication::config::config_global* global MEMBER global)
    Q_PROPERTY(comunication::config::config_connect* connect MEMBER connect)
    Q_PROPERTY(comunication::config::config_security* security MEMBER security)

public:
    Q_INVOKABLE explicit config_mqtt(QObject* parent = nullptr);
    ~config_mqtt() override;

    QPointer<config_global> getGlobal() const { return global; }
    QPointer<config_connect> getConnect() const { return connect; }
    QPointer<config_security> getSecurity() const { return security; }
    void setGlobal(const QPointer<config_global>& value);
    void setConnect(const QPointer<config_connect>& value);
    void setSecurity(const QPointer<config_security>& value);

private:
    config_global* global = nullptr;
    config_connect* connect = nullptr;
    config_security* security = nullptr;
};

// The MQTT connection settings of one installation and their JSON form, the
// file "comunication.json".
class BROKERCFG_EXPORT brokercfg : public QObject
{
    Q_OBJECT
    Q_PROPERTY(comunication::config::config_mqtt* mqtt MEMBER mqtt)

public:
    // What print() shows in place of the password.
    static const QString passwordMask;

    Q_INVOKABLE brokercfg();
    ~brokercfg() override;

    QPointer<config_mqtt> getMqtt() const { return mqtt; }
    void setMqtt(const QPointer<config_mqtt>& value);

    QJsonObject serialize();
    // Replaces the configuration by one built from object; keys it lacks keep
    // their defaults. On a value of the wrong type nothing changes, and the
    // reason is logged and returned in *error when given. True on success.
    bool deserialize(const QJsonObject& object, QString* error = nullptr);
    QJsonObject readFromFile(const QString& path);
    QJsonObject readFromString(const QString& text);
    // Writes serialize() as indented JSON, atomically and readable by the owner only.
    bool writeToFile(const QString& path, QString* error = nullptr);

    void print();
    void print(const QJsonObject& object);

private:
    config_mqtt* mqtt = nullptr;
    QSharedPointer<QJsonSerializer> serializer;
};

} // namespace config
} // namespace comunication
