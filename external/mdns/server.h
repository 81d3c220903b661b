#pragma once

// The mDNS sockets: listens on port 5353 of the multicast groups 224.0.0.251
// and ff02::fb on every interface that can multicast, and sends messages to
// those groups. Other programs (a system's own mDNS daemon) may hold the port
// too; when it cannot be shared we listen on a port of our own, and answers
// then come back to us directly.

#include "message.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>

class QUdpSocket;

namespace mdns {

class MDNS_EXPORT Server : public QObject
{
    Q_OBJECT

public:
    explicit Server(QObject* parent = nullptr);
    ~Server() override;

    // False when no socket could be opened at all.
    bool isOpen() const;

    // Sends to the multicast groups on every interface we joined. False when
    // the message cannot be written or no interface took it.
    bool sendMessage(const Message& message);

signals:
    // Every well-formed message heard, queries and responses alike. Messages
    // with an opcode or response code other than 0, and responses that do not
    // come from port 5353, are dropped, as mDNS asks.
    void messageReceived(const Message& message);

private:
    struct Channel
    {
        QUdpSocket* socket = nullptr;
        QHostAddress group;
        QList<QNetworkInterface> interfaces;
    };

    void openChannel(Channel* channel, const QHostAddress& any, const QHostAddress& group);
    void readPending(QUdpSocket* socket);

    Channel m_ipv4;
    Channel m_ipv6;
};

} // namespace mdns
