#pragma once

#include "mqttsession.h"

namespace comunication {
namespace mosquittopp {

// The MQTT client as Qt signals: each event of the session is emitted on the
// thread that owns the object. Connect to the signals on that thread:
// onSubscribe's granted_qos array is valid only while the signal is being
// delivered, so it cannot travel through a queued connection.
class MQTTSESSION_EXPORT mosquittoqt : public mqttsession
{
    Q_OBJECT

public:
    mosquittoqt(const QString& clientid, bool cleansession, bool autoconnect, QObject* parent = nullptr);
    ~mosquittoqt() override;

signals:
    void onConnect(int rc);
    void onConnect_with_flags(int rc, int flags);
    void onDisconnect(int rc);
    void onPublish(int mid);
    void onSubscribe(int mid, int qos_count, const int* granted_qos);
    void onUnsubscribe(int mid);
    void onLog(int level, QString str);
    void onError();
    // payload is the UTF-8 text of the payload, payloadlen its size in bytes.
    void onMessage(int mid, QString topic, QString payload, int payloadlen, int qos, bool retain);

protected:
    void on_connect(int rc) override;
    void on_connect_with_flags(int rc, int flags) override;
    void on_disconnect(int rc) override;
    void on_publish(int mid) override;
    void on_message(int mid, const QString& topic, const QByteArray& payload, int qos, bool retain) override;
    void on_subscribe(int mid, int qos_count, const int* granted_qos) override;
    void on_unsubscribe(int mid) override;
    void on_log(int level, const QString& str) override;
    void on_error() override;
};

} // namespace mosquittopp
} // namespace comunication
