/*
 * Keeps one UDP socket per IP family, joined to the mDNS group on each usable interface. The
 * constructor does all the opening; a family that fails leaves its channel's socket null, and
 * sendMessage passes over it. Outgoing messages are encoded once and written once per joined
 * interface. Incoming datagrams are parsed and filtered in readPending, then emitted as
 * messageReceived.
 */
#include "server.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace mdns {

namespace {
const QHostAddress Ipv4Group(QStringLiteral("224.0.0.251"));
const QHostAddress Ipv6Group(QStringLiteral("ff02::fb"));
} // namespace

Server::Server(QObject* parent) : QObject(parent)
{
    openChannel(&m_ipv4, QHostAddress(QHostAddress::AnyIPv4), Ipv4Group);
    openChannel(&m_ipv6, QHostAddress(QHostAddress::AnyIPv6), Ipv6Group);
}

Server::~Server() = default;

bool Server::isOpen() const
{
    return m_ipv4.socket || m_ipv6.socket;
}

void Server::openChannel(Channel* channel, const QHostAddress& any, const QHostAddress& group)
{
    auto* socket = new QUdpSocket(this);
    const auto mode = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;
    // The first bind shares the mDNS port with other programs; port 0 lets the system choose a
    // free one instead.
    if (!socket->bind(any, Port, mode) && !socket->bind(any, 0, mode)) {
        delete socket;
        return;
    }
    // mDNS packets must leave with a hop limit of 255, and our own queries
    // and answers must reach other sockets of this host.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 255);
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);

    const auto wanted
        = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        // All three flags must be set, so an interface that is up but not running is skipped. One
        // that fails to join is left out of the list and gets no packets either.
        if ((iface.flags() & wanted) == wanted && socket->joinMulticastGroup(group, iface))
            channel->interfaces.append(iface);
    }
    // Without a usable interface list the system's default route decides.
    if (channel->interfaces.isEmpty() && !socket->joinMulticastGroup(group)) {
        delete socket;
        return;
    }
    // Set only after a group was joined: a non-null socket is what marks the channel as open.
    channel->socket = socket;
    channel->group = group;
    connect(socket, &QUdpSocket::readyRead, this, [this, socket]() { readPending(socket); });
}

bool Server::sendMessage(const Message& message)
{
    const QByteArray packet = encodeMessage(message);
    if (packet.isEmpty())
        return false;
    bool sent = false;
    for (Channel* channel : { &m_ipv4, &m_ipv6 }) {
        if (!channel->socket)
            continue;
        if (channel->interfaces.isEmpty()) {
            sent |= channel->socket->writeDatagram(packet, channel->group, Port) == packet.size();
            continue;
        }
        for (const QNetworkInterface& iface : channel->interfaces) {
            // ff02::fb is link-local and needs a scope naming the interface, so a copy is changed
            // for each one.
            QHostAddress group = channel->group;
            if (group.protocol() == QAbstractSocket::IPv6Protocol)
                group.setScopeId(iface.name());
            // This setting belongs to the socket, so it must be renewed before each write.
            channel->socket->setMulticastInterface(iface);
            sent |= channel->socket->writeDatagram(packet, group, Port) == packet.size();
        }
    }
    return sent;
}

void Server::readPending(QUdpSocket* socket)
{
    while (socket->hasPendingDatagrams()) {
        // Oversized datagrams are read in full (so they leave the queue) and
        // then refused by the parser.
        const QNetworkDatagram datagram = socket->receiveDatagram();
        Message message;
        if (!parseMessage(datagram.data(), &message))
            continue;
        // mDNS knows only standard queries without error codes.
        const int opcode = (message.flags >> 11) & 0xF;
        const int rcode = message.flags & 0xF;
        // Flags 0x8400 give opcode 0 and rcode 0 and pass; 0x8403 gives rcode 3 and is dropped.
        // Queries are accepted from any port.
        if (opcode != 0 || rcode != 0 || (message.isResponse() && datagram.senderPort() != Port))
            continue;
        message.sender = datagram.senderAddress();
        message.senderPort = quint16(datagram.senderPort());
        emit messageReceived(message);
    }
}

} // namespace mdns
