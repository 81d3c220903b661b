#include "httpsserver.h"

#include <QSslSocket>
#include <QTimer>

QString HttpsServer::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(serverPort());
}

void HttpsServer::setIdentity(const QSslCertificate& certificate, const QSslKey& key)
{
    certificate_ = certificate;
    key_ = key;
}

QList<QByteArray> HttpsServer::requestLines() const
{
    QList<QByteArray> lines;
    for (const HttpExchange& exchange : exchanges_)
        lines.append(exchange.method + ' ' + exchange.path);
    return lines;
}

void HttpsServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(certificate_);
    socket->setPrivateKey(key_);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        pending_.remove(socket);
        socket->deleteLater();
    });
    socket->startServerEncryption();
}

void HttpsServer::readFrom(QSslSocket* socket)
{
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    HttpExchange exchange;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    exchange.method = requestLine.value(0);
    exchange.path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            exchange.headers.insert(
                lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    const int length = exchange.headers.value("content-length", "0").toInt();
    if (buffer.size() < headerEnd + 4 + length)
        return;
    exchange.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();
    exchanges_.append(exchange);

    const HttpAnswer reply = responder_ ? responder_(exchange) : HttpAnswer {};
    if (reply.silent)
        return;
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, [socket, reply] { answer(socket, reply); });
    else
        answer(socket, reply);
}

void HttpsServer::answer(QSslSocket* socket, const HttpAnswer& answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
    head += "Content-Type: application/json\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + answer.body);
    socket->disconnectFromHost();
}
