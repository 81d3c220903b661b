#pragma once

// Internal to the logs library: the SMTP client behind classlogs::sendMail.
// Not installed, not exported.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QStringList>

class QSslSocket;
class QTimer;

namespace utility {
namespace logs {
namespace detail {

struct SmtpSettings
{
    QString host;
    QString user;
    QString password;
    int port = 25;
    int timeoutMs = 30000;
    // Empty: the system's CA certificates.
    QList<QSslCertificate> caCertificates;
};

// A mail ready for the wire: the envelope and the complete RFC 5322 message
// (CRLF line ends, not yet dot-stuffed).
struct ComposedMail
{
    QByteArray envelopeFrom;
    QList<QByteArray> envelopeTo;
    QByteArray message;
};

// Builds the MIME multipart message: the body as a text/plain part, each file
// as a base64 attachment. Returns an empty string on success, otherwise an
// error text (and nothing in `mail`). Every file is read here, so a missing or
// unreadable file is found before any connection is made.
QString composeMail(const QString& subject, const QString& body, const QStringList& files, const QString& to,
    const QString& from, ComposedMail* mail);

// Dot-stuffs the message (RFC 5321 4.5.2) and appends the terminating ".".
QByteArray dataSection(const QByteArray& message);

// One SMTP exchange: plain connection, EHLO, STARTTLS (required), TLS with
// full certificate and host-name verification, EHLO again, AUTH PLAIN or
// LOGIN, MAIL/RCPT/DATA, QUIT. Fully asynchronous: it runs on the event loop of
// the thread it lives on and emits `finished` exactly once, with
// "Message sent" or an error text. The timeout covers the whole exchange.
// Nothing but EHLO, STARTTLS and QUIT is ever written before TLS is up.
class SmtpSession : public QObject
{
    Q_OBJECT

public:
    SmtpSession(const SmtpSettings& settings, const ComposedMail& mail, QObject* parent = nullptr);
    ~SmtpSession() override;

    void start();
    // Ends the exchange at once with `reason` as its status (no-op when it has
    // already ended).
    void abort(const QString& reason);
    bool isFinished() const { return finished_; }

signals:
    void finished(const QString& status);

private:
    enum class State
    {
        Connecting,
        Greeting,
        Ehlo,
        StartTls,
        Handshake,
        EhloTls,
        AuthPlain,
        AuthLogin,
        AuthLoginUser,
        AuthLoginPassword,
        MailFrom,
        RcptTo,
        Data,
        Message,
        Done,
    };

    void onReadyRead();
    void onReply(int code, const QList<QByteArray>& lines);
    void onEncrypted();
    void send(const QByteArray& command);
    void sendRaw(const QByteArray& bytes);
    void startAuth();
    void fail(const QString& error);
    void succeed();
    QString replyText(int code, const QList<QByteArray>& lines) const;
    void parseCapabilities(const QList<QByteArray>& lines);
    QByteArray ehloCommand() const;

    SmtpSettings settings_;
    ComposedMail mail_;
    QSslSocket* socket_ = nullptr;
    QTimer* timer_ = nullptr;
    State state_ = State::Connecting;
    QList<QByteArray> pending_;
    QStringList capabilities_;
    QStringList authMechanisms_;
    QList<QSslError> sslErrors_;
    int recipientIndex_ = 0;
    bool finished_ = false;
};

} // namespace detail
} // namespace logs
} // namespace utility
