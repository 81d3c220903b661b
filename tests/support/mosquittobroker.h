#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

class MosquittoSubscriber;

// A private mosquitto broker for one test: /usr/sbin/mosquitto on a free
// loopback port, configured in a temporary folder, with optional user and
// password and optional TLS from a throw-away CA made with the openssl
// command. The broker logs everything to a file kept for assertions.
// Stopped (SIGTERM, then wait) by the destructor.
class MosquittoBroker
{
public:
    enum class Auth
    {
        Anonymous,
        Password, // only user() with password() may connect
    };
    enum class Tls
    {
        Off,
        Loopback, // certificate for 127.0.0.1 and localhost, signed by caFile()
        OtherHost, // certificate for another host, signed by caFile()
    };

    explicit MosquittoBroker(Auth auth = Auth::Anonymous, Tls tls = Tls::Off);
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    // The first start makes the files and picks the port (another one when
    // mosquitto finds it taken); a start after stop() reuses both. Returns
    // once the port accepts connections; false with errorString() otherwise.
    bool start();
    void stop();
    bool isRunning() const;
    QString errorString() const { return error_; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return port_; }
    QString user() const { return QStringLiteral("tavodesk"); }
    QString password() const { return QStringLiteral("Pa55-w0rd!"); }
    // The test CA (TLS modes; made by the first start).
    QString caFile() const;
    QString directory() const { return dir_.path(); }

    // Everything the broker logged so far (over restarts), and how often a
    // text occurs in it.
    QString log() const;
    int logCount(const QString& text) const;

    // Arguments of mosquitto_pub / mosquitto_sub that reach this broker:
    // address, credentials, CA (and --insecure with Tls::OtherHost).
    QStringList clientArguments() const;
    // Publishes once with mosquitto_pub; true when it succeeded.
    bool publish(const QString& topic, const QByteArray& payload, int qos = 0, bool retain = false);
    // Starts mosquitto_sub on a topic filter and waits until the broker has
    // its subscription; null (with errorString()) when that fails.
    std::unique_ptr<MosquittoSubscriber> subscribe(const QString& topicFilter, int qos = 0);

private:
    bool prepare();
    bool makeCertificates();
    bool runTool(const QString& program, const QStringList& arguments);
    bool writeConfig();
    bool launch();
    bool waitUntilListening(int timeoutMs);
    QString logFile() const;

    Auth auth_;
    Tls tls_;
    QTemporaryDir dir_;
    bool prepared_ = false;
    quint16 port_ = 0;
    std::unique_ptr<QProcess> process_;
    int launchOffset_ = 0; // where the current run's log starts
    QString error_;
    int subscribers_ = 0;
};

// A mosquitto_sub process that records what it receives.
class MosquittoSubscriber
{
public:
    struct Message
    {
        QString topic;
        QByteArray payload;
        int qos = 0;
        bool retain = false;
    };

    ~MosquittoSubscriber();

    // Reads what arrived so far.
    QList<Message> messages();
    // Waits until at least count messages arrived.
    bool waitForMessages(int count, int timeoutMs = 5000);
    QString clientId() const { return clientId_; }

private:
    friend class MosquittoBroker;
    MosquittoSubscriber() = default;

    QProcess process_;
    QString clientId_;
    QByteArray pending_;
    QList<Message> messages_;
};

} // namespace testsupport
