/*
 * Turns each virtual hook of the session into the matching Qt signal. The hooks already run on the
 * owner's thread, so the signals are emitted directly, with no queue or state here.
 */
#include "mosquittoqt.h"

namespace comunication {
namespace mosquittopp {

mosquittoqt::mosquittoqt(const QString& clientid, bool cleansession, bool autoconnect, QObject* parent)
    : mqttsession(clientid, cleansession, autoconnect, parent)
{ }

mosquittoqt::~mosquittoqt() = default;

void mosquittoqt::on_connect(int rc)
{
    emit onConnect(rc);
}

void mosquittoqt::on_connect_with_flags(int rc, int flags)
{
    emit onConnect_with_flags(rc, flags);
}

void mosquittoqt::on_disconnect(int rc)
{
    emit onDisconnect(rc);
}

void mosquittoqt::on_publish(int mid)
{
    emit onPublish(mid);
}

void mosquittoqt::on_message(int mid, const QString& topic, const QByteArray& payload, int qos, bool retain)
{
    // The length is taken from the bytes, not from the converted text: a payload of "°C" has two
    // characters but payloadlen 3.
    emit onMessage(mid, topic, QString::fromUtf8(payload), payload.size(), qos, retain);
}

void mosquittoqt::on_subscribe(int mid, int qos_count, const int* granted_qos)
{
    emit onSubscribe(mid, qos_count, granted_qos);
}

void mosquittoqt::on_unsubscribe(int mid)
{
    emit onUnsubscribe(mid);
}

void mosquittoqt::on_log(int level, const QString& str)
{
    emit onLog(level, str);
}

void mosquittoqt::on_error()
{
    emit onError();
}

} // namespace mosquittopp
} // namespace comunication
