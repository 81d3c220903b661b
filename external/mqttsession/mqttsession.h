#pragma once

#include "mqttsession_global.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

struct mosquitto;

namespace comunication {
namespace mosquittopp {

// What getMosq() hands out: the libmosquitto client handle together with a
// copy of the last will that will_set() registered, because libmosquitto
// keeps the will but offers no way to read it back. The copy follows
// will_set() (only when it succeeds) and will_clear(); it belongs to the
// session and is read on the session's thread.
class MQTTSESSION_EXPORT mqtthandle
{
public:
    // The native client; null only when libmosquitto could not create it.
    struct mosquitto* native() const { return native_; }

    bool has_will() const { return hasWill_; }
    QString will_topic() const { return willTopic_; }
    // The will's payload as text (UTF-8) and as the exact bytes registered;
    // the length is the stored one, not found by a terminating byte.
    QString will_payload() const { return QString::fromUtf8(willPayload_); }
    QByteArray will_payload_bytes() const { return willPayload_; }
    int will_payloadlen() const { return willPayload_.size(); }
    int will_qos() const { return willQos_; }
    bool will_retain() const { return willRetain_; }

private:
    friend class mqttsession;
    void clearWill()
    {
        hasWill_ = false;
        willTopic_.clear();
        willPayload_.clear();
        willQos_ = 0;
        willRetain_ = false;
    }

    struct mosquitto* native_ = nullptr;
    bool hasWill_ = false;
    QString willTopic_;
    QByteArray willPayload_;
    int willQos_ = 0;
    bool willRetain_ = false;
};

// One MQTT client connection over libmosquitto, driven from the thread that
// owns the object. The network loop runs on a thread of its own; everything
// it reports reaches the virtual on_* hooks queued on the owner's thread, in
// the order it happened. Operations return 0 on success and a libmosquitto
// MOSQ_ERR_* code otherwise; they are called on the owner's thread, except
// getConnected(), which any thread may call.
//
// Connection codes, as the hooks report them: 0 success; 1 to 5 the broker's
// CONNACK refusal; 7 an established connection was lost; 14 an attempt ended
// before the broker answered (no broker at that address, TLS handshake or
// certificate failure, no CONNACK within the keep-alive).
class MQTTSESSION_EXPORT mqttsession : public QObject
{
    Q_OBJECT

public:
    enum connection_rc
    {
        RC_SUCCESS = 0,
        RC_REFUSED_PROTOCOL_VERSION = 1,
        RC_REFUSED_IDENTIFIER_REJECTED = 2,
        RC_REFUSED_SERVER_UNAVAILABLE = 3,
        RC_REFUSED_BAD_USERNAME_PASSWORD = 4,
        RC_REFUSED_NOT_AUTHORIZED = 5,
        RC_CONNECTION_LOST = 7,
        RC_INTERNAL_ERROR = 14,
    };

    // tls_set's answer for a CA file that holds no certificate; a missing or
    // unreadable one gives MOSQ_ERR_INVAL (3).
    static constexpr int TLS_CA_FILE_FORMAT = 1;

    using pw_callback_t = int (*)(char* buf, int size, int rwflag, void* userdata);

    // An empty client id lets libmosquitto choose one (clean sessions only).
    // With autoconnect, a connection that was established and then lost is
    // opened again in the background; a first attempt that fails, a refusal
    // and a disconnect asked for are never retried.
    mqttsession(const QString& clientid, bool cleansession, bool autoconnect, QObject* parent = nullptr);
    // Disconnects when connected, stops the loop and destroys the client.
    ~mqttsession() override;

    QString clientId() const;
    bool autoconnect() const;

    // The loop's wait for network activity, in ms (1 to 1000; default 3).
    void setLoopInterval(int ms);
    int loopInterval() const;
    // libmosquitto's log lines and the session's own reach on_log only while on.
    void setLogging(bool enabled);
    bool logging() const;

    // Empty texts mean "none". Only the user name is ever logged.
    int username_pw_set(const QString& username, const QString& password);
    // The CA file must be readable and hold a PEM certificate: a missing or
    // unreadable file gives MOSQ_ERR_INVAL, one without a certificate
    // MOSQ_ERR_TLS. The broker's certificate and host name are verified
    // unless tls_insecure_set(true).
    int tls_set(const QString& cafile, const QString& capath = QString(), const QString& certfile = QString(),
        const QString& keyfile = QString(), pw_callback_t pw_callback = nullptr);
    int tls_insecure_set(bool insecure);
    int will_set(const QString& topic, const QString& payload, int qos, bool retain);
    int will_clear();

    // Both start the loop on success. connect_sync opens the TCP connection
    // before it returns; connect_async returns at once. The broker's answer
    // follows through on_connect. Connecting while connected first
    // disconnects cleanly.
    int connect_async(const QString& host, int port, int keepalive);
    int connect_sync(const QString& host, int port, int keepalive);
    // Sends DISCONNECT, waits until it is out (at most two seconds) and stops
    // the loop; the broker does not publish the will. MOSQ_ERR_NO_CONN when
    // there was no connection; a pending automatic reconnection stops as well.
    int disconnect_sync();

    int publish(int* mid, const QString& topic, const QString& payload, int qos, bool retain);
    int subscribe(int* mid, const QString& topic, int qos);
    int unsubscribe(int* mid, const QString& topic);

    // Whether the broker accepted the connection and it has not ended since.
    bool getConnected() const;
    // Never null; valid as long as the session.
    const mqtthandle* getMosq() const;

protected:
    // Each hook runs on the owner's thread. on_connect and
    // on_connect_with_flags follow every CONNACK; a refusal is followed by
    // on_disconnect with the same code and ends the session's attempt.
    // on_disconnect comes once per connection or attempt that ended:
    // 0 after disconnect_sync, 7 when an established connection was lost,
    // 14 when an attempt failed before the broker answered; on_error comes
    // just before a 7 or a 14. granted_qos holds qos_count entries and is
    // valid during the call only.
    virtual void on_connect(int rc);
    virtual void on_connect_with_flags(int rc, int flags);
    virtual void on_disconnect(int rc);
    virtual void on_publish(int mid);
    virtual void on_message(int mid, const QString& topic, const QByteArray& payload, int qos, bool retain);
    virtual void on_subscribe(int mid, int qos_count, const int* granted_qos);
    virtual void on_unsubscribe(int mid);
    virtual void on_log(int level, const QString& str);
    virtual void on_error();

private:
    struct Private;
    friend struct Private;
    std::unique_ptr<Private> d;
};

} // namespace mosquittopp
} // namespace comunication
