#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <functional>

class QSslSocket;

// One HTTP request as the server received it. Header names are lower case.
struct HttpExchange
{
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct HttpAnswer
{
    int status = 200;
    QByteArray body;
    int delayMs = 0;
    bool silent = false; // read the request, never answer
};

// A minimal HTTPS/1.1 server on 127.0.0.1 that records every request and
// answers each through a replaceable responder, one request per connection.
class HttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    using Responder = std::function<HttpAnswer(const HttpExchange&)>;

    bool listenOnLoopback() { return listen(QHostAddress::LocalHost, 0); }
    QString baseUrl() const;

    void setIdentity(const QSslCertificate& certificate, const QSslKey& key);
    void setResponder(Responder responder) { responder_ = std::move(responder); }

    const QList<HttpExchange>& exchanges() const { return exchanges_; }
    QList<QByteArray> requestLines() const; // "METHOD path" of every exchange
    void clearExchanges() { exchanges_.clear(); }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void readFrom(QSslSocket* socket);
    static void answer(QSslSocket* socket, const HttpAnswer& answer);

    QSslCertificate certificate_;
    QSslKey key_;
    Responder responder_;
    QList<HttpExchange> exchanges_;
    QHash<QSslSocket*, QByteArray> pending_;
};
