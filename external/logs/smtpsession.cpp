/*
 * Builds a MIME mail and delivers it over SMTP, with credentials, envelope and content sent only
 * after a STARTTLS upgrade. composeMail checks addresses and attachments and fills a ComposedMail,
 * which a SmtpSession then carries through one exchange with the server. Socket signals drive the
 * session: onReadyRead assembles complete replies, onReply checks each against state_ and sends
 * the next command, and onEncrypted resumes after the TLS handshake. succeed and fail are the two
 * ways out; both set finished_, so the finished signal is emitted once, and both schedule the
 * session's own deletion.
 */
#include "smtpsession.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUuid>

#include <cctype>

namespace utility {
namespace logs {
namespace detail {

namespace {

// Bounds both a single readLine call and the bytes still unread once all complete lines are taken,
// so a server cannot make the buffer grow without end.
const int kMaxReplyBytes = 64 * 1024;
const int kMaxReplyLines = 1000;

bool isPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Base64 in lines of 76 characters, each ended by CRLF.
QByteArray base64Lines(const QByteArray& data)
{
    // 100 input bytes encode to 136 characters, giving lines of 76 and 60; with two CRLFs that is
    // 140 bytes, exactly what the reserve below computes. Empty data yields no line at all.
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (int i = 0; i < encoded.size(); i += 76) {
        out += encoded.mid(i, 76);
        out += "\r\n";
    }
    return out;
}

// RFC 2047 encoded words ("=?UTF-8?B?...?="), folded, for a header value
// that is not plain ASCII or is too long for one line.
QByteArray encodeHeaderWords(const QString& text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        QString character(text.at(i));
        // Both halves of a surrogate pair are converted together, since neither half alone has a
        // valid UTF-8 form.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        const QByteArray bytes = character.toUtf8();
        // 45 bytes become 60 base64 characters, and the 12 characters of framing make 72, within
        // RFC 2047's limit of 75 per word. Chunks are cut between whole characters, so every word
        // decodes on its own.
        if (chunk.size() + bytes.size() > 45) {
            words << chunk;
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty() || words.isEmpty())
        words << chunk;
    QByteArray out;
    for (const QByteArray& word : words) {
        // The line break plus space folds the header; decoders drop the white space between
        // adjacent encoded words, so the text joins up again.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return out;
}

QByteArray subjectHeader(QString subject)
{
    // A raw line break would end the Subject header and let the rest of the text pass as further
    // headers.
    subject.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // SMTP mail limits a line to 998 characters; "Subject: " plus 900 stays below that, and longer
    // text takes the folded form.
    if (isPrintableAscii(subject) && subject.size() <= 900)
        return subject.toLatin1();
    return encodeHeaderWords(subject);
}

// Content-Disposition's filename parameter: quoted when plain ASCII,
// otherwise RFC 2231 (filename*=UTF-8''...).
QByteArray filenameParameter(const QString& name)
{
    // Quotes and backslashes would need escaping inside the quoted form, so such names take the
    // percent-encoded form even when they are ASCII.
    if (isPrintableAscii(name) && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\\')))
        return "filename=\"" + name.toLatin1() + '"';
    // The first argument lists characters left as they are, the second those that must be encoded.
    // A name starting with "é" thus starts with "%C3%A9".
    return "filename*=UTF-8''" + name.toUtf8().toPercentEncoding("!#$&+-.^_`|~", "'*%()<>@,;:\\\"/[]?={} ");
}

// Takes "addr@host" or "Display Name <addr@host>"; returns the bare address
// or an empty array when the text is not a usable address.
QByteArray bareAddress(const QString& text)
{
    QString address = text.trimmed();
    // With angle brackets, only the text between the last '<' and the following '>' counts, and
    // anything but white space after the '>' makes the address invalid.
    const int open = address.lastIndexOf(QLatin1Char('<'));
    if (open >= 0) {
        const int close = address.indexOf(QLatin1Char('>'), open);
        if (close < 0 || !address.mid(close + 1).trimmed().isEmpty())
            return {};
        address = address.mid(open + 1, close - open - 1).trimmed();
    }
    // Exactly one '@' with a non-empty part on each side. Excluding white space and angle brackets
    // keeps the result from breaking out of "MAIL FROM:<...>" and "RCPT TO:<...>".
    static const QRegularExpression valid(
        QStringLiteral("^[^\\s<>()\\[\\],;:\"@\\\\]+@[^\\s<>()\\[\\],;:\"@\\\\]+$"));
    if (!isPrintableAscii(address) || !valid.match(address).hasMatch())
        return {};
    return address.toLatin1();
}

// Makes server text fit for a one-line status: control characters below 0x20 become spaces, and
// anything beyond 300 characters is cut and marked with "...".
QString sanitizeServerText(const QByteArray& text)
{
    QString out = QString::fromUtf8(text);
    for (QChar& c : out) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    if (out.size() > 300)
        out = out.left(300) + QStringLiteral("...");
    return out;
}

} // namespace

// Returns an empty string on success and an error text otherwise; *mail is written only on success
// and must not be null. Attachments are read completely into memory, so the finished message no
// longer depends on the files.
QString composeMail(const QString& subject, const QString& body, const QStringList& files, const QString& to,
    const QString& from, ComposedMail* mail)
{
    ComposedMail result;

    const QString fromText = from.trimmed();
    if (fromText.isEmpty())
        return QObject::tr("No sender address given");
    // The text goes into the From header unencoded, display name included, so it must be ASCII.
    // The same check rejects embedded line breaks, which would start a new header.
    if (!isPrintableAscii(fromText))
        return QObject::tr("The sender address \"%1\" is not plain ASCII").arg(fromText);
    result.envelopeFrom = bareAddress(fromText);
    if (result.envelopeFrom.isEmpty())
        return QObject::tr("The sender address \"%1\" is not valid").arg(fromText);

    const QString toText = to.trimmed();
    if (toText.isEmpty())
        return QObject::tr("No recipient address given");
    if (!isPrintableAscii(toText))
        return QObject::tr("The recipient address \"%1\" is not plain ASCII").arg(toText);
    // Each piece must be a usable address by itself; a single bad one fails the whole mail.
    const QStringList recipients
        = toText.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
    for (const QString& recipient : recipients) {
        // SkipEmptyParts drops only pieces of zero length; one made of spaces, as between the
        // separators in ", ;", gets this far.
        if (recipient.trimmed().isEmpty())
            continue;
        const QByteArray address = bareAddress(recipient);
        if (address.isEmpty())
            return QObject::tr("The recipient address \"%1\" is not valid").arg(recipient.trimmed());
        result.envelopeTo << address;
    }
    // Reached by input such as ",", which is not empty but holds no address.
    if (result.envelopeTo.isEmpty())
        return QObject::tr("No recipient address given");

    struct Attachment
    {
        QString name;
        QByteArray mimeType;
        QByteArray content;
    };
    QList<Attachment> attachments;
    QMimeDatabase mimeDatabase;
    for (const QString& path : files) {
        QFileInfo info(path);
        // isFile also turns away directories, which do exist but cannot be attached.
        if (path.isEmpty() || !info.exists() || !info.isFile())
            return QObject::tr("Attachment \"%1\" does not exist").arg(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QObject::tr("Attachment \"%1\" cannot be read: %2").arg(path, file.errorString());
        Attachment attachment;
        attachment.name = info.fileName();
        attachment.mimeType = mimeDatabase.mimeTypeForFile(info).name().toLatin1();
        if (attachment.mimeType.isEmpty())
            attachment.mimeType = "application/octet-stream";
        attachment.content = file.readAll();
        // readAll has no failure result of its own, so a read that broke off midway shows only in
        // the file's error state.
        if (file.error() != QFileDevice::NoError)
            return QObject::tr("Attachment \"%1\" cannot be read: %2").arg(path, file.errorString());
        attachments << attachment;
    }

    // The contents of the parts are base64, which has neither '-' nor '_', so no content line can
    // be mistaken for a boundary line.
    const QByteArray boundary = "=_logs_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray domain = result.envelopeFrom.mid(result.envelopeFrom.indexOf('@') + 1);

    QByteArray& m = result.message;
    m += "From: " + fromText.toLatin1() + "\r\n";
    m += "To: " + toText.toLatin1() + "\r\n";
    m += "Subject: " + subjectHeader(subject) + "\r\n";
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    m += "\r\n";
    // Mail readers that understand MIME skip this text before the first boundary.
    m += "This is a multi-part message in MIME format.\r\n";
    m += "--" + boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    m += base64Lines(body.toUtf8());
    for (const Attachment& attachment : qAsConst(attachments)) {
        m += "--" + boundary + "\r\n";
        m += "Content-Type: " + attachment.mimeType + "\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; " + filenameParameter(attachment.name) + "\r\n";
        m += "\r\n";
        m += base64Lines(attachment.content);
    }
    // The trailing "--" marks the end of the last part.
    m += "--" + boundary + "--\r\n";

    *mail = result;
    return {};
}

// Prepares a message for the DATA phase, where a line holding a single dot ends the mail. Lines
// starting with a dot get a second one, which the receiver removes: ".a\r\nb" becomes
// "..a\r\nb\r\n.\r\n".
QByteArray dataSection(const QByteArray& message)
{
    QByteArray out;
    out.reserve(message.size() + 16);
    int start = 0;
    while (start < message.size()) {
        int end = message.indexOf("\r\n", start);
        end = end < 0 ? message.size() : end + 2;
        if (message.at(start) == '.')
            out += '.';
        out += message.mid(start, end - start);
        start = end;
    }
    // The closing dot counts only on a line of its own, so an unterminated last line is ended
    // first.
    if (!out.isEmpty() && !out.endsWith("\r\n"))
        out += "\r\n";
    out += ".\r\n";
    return out;
}

// Only wires up the signals; nothing touches the network until start. Socket and timer are
// children of the session and go with it.
SmtpSession::SmtpSession(const SmtpSettings& settings, const ComposedMail& mail, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , mail_(mail)
    , socket_(new QSslSocket(this))
    , timer_(new QTimer(this))
{
    // One timer covers the whole exchange: start arms it and replies do not restart it, so a large
    // mail on a slow link must also fit within timeoutMs.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        fail(tr("The mail server %1:%2 did not complete the exchange within %3 ms")
                 .arg(settings_.host)
                 .arg(settings_.port)
                 .arg(settings_.timeoutMs));
    });
    // The server speaks first in SMTP, so nothing is sent here; the session waits for the 220
    // greeting.
    connect(socket_, &QAbstractSocket::connected, this, [this] { state_ = State::Greeting; });
    connect(socket_, &QIODevice::readyRead, this, &SmtpSession::onReadyRead);
    connect(socket_, &QSslSocket::encrypted, this, &SmtpSession::onEncrypted);
    // The errors are recorded, never ignored: the handshake then fails.
    connect(socket_, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
        [this](const QList<QSslError>& errors) { sslErrors_ = errors; });
    connect(socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (finished_)
            return;
        // Recorded certificate errors are checked first because they say why the handshake failed,
        // in more detail than the socket's own error text.
        if (!sslErrors_.isEmpty()) {
            QStringList texts;
            for (const QSslError& error : qAsConst(sslErrors_))
                texts << error.errorString();
            fail(tr("TLS handshake with the mail server %1 failed: %2")
                     .arg(settings_.host, texts.join(QStringLiteral("; "))));
        } else if (state_ == State::Handshake) {
            fail(tr("TLS handshake with the mail server %1 failed: %2")
                     .arg(settings_.host, socket_->errorString()));
        } else {
            fail(tr("Connection to the mail server %1:%2 failed: %3")
                     .arg(settings_.host)
                     .arg(settings_.port)
                     .arg(socket_->errorString()));
        }
    });
    connect(socket_, &QAbstractSocket::disconnected, this, [this] {
        // A close after success is expected, and after an error the failure has already been
        // reported; only a close in mid-exchange is news.
        if (!finished_)
            fail(tr("The mail server %1 closed the connection").arg(settings_.host));
    });
}

SmtpSession::~SmtpSession() = default;

// May fail at once and then emits finished before returning, so receivers must be connected
// beforehand.
void SmtpSession::start()
{
    if (!QSslSocket::supportsSsl()) {
        fail(tr("TLS is not available on this system; no mail is sent without it"));
        return;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    // A configured list replaces the default CA certificates instead of adding to them.
    if (!settings_.caCertificates.isEmpty())
        configuration.setCaCertificates(settings_.caCertificates);
    socket_->setSslConfiguration(configuration);
    socket_->setPeerVerifyMode(QSslSocket::VerifyPeer);
    // The certificate must match the configured host name, not just come from an accepted CA.
    socket_->setPeerVerifyName(settings_.host);

    // Armed before connecting, so host lookup and connection setup count towards the limit too.
    timer_->start(settings_.timeoutMs);
    state_ = State::Connecting;
    socket_->connectToHost(settings_.host, quint16(settings_.port));
}

// Ends the exchange with the given reason as its status; without effect once the session has
// finished.
void SmtpSession::abort(const QString& reason)
{
    fail(reason);
}

void SmtpSession::onReadyRead()
{
    // onReply can finish the session or begin the handshake, so both conditions are tested again
    // before every line; bytes of the handshake must not be read as reply lines.
    while (!finished_ && state_ != State::Handshake && socket_->canReadLine()) {
        QByteArray line = socket_->readLine(kMaxReplyBytes);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const bool digits = line.size() >= 3 && std::isdigit(uchar(line.at(0)))
            && std::isdigit(uchar(line.at(1))) && std::isdigit(uchar(line.at(2)));
        // After the three digits comes '-' when more lines follow, or a space on the last line; a
        // bare three-digit line also counts as the last.
        if (!digits || (line.size() > 3 && line.at(3) != ' ' && line.at(3) != '-')) {
            fail(tr("The mail server sent a malformed reply: %1").arg(sanitizeServerText(line)));
            return;
        }
        pending_ << line;
        // Limits a reply made of endless continuation lines, each of which may be short.
        if (pending_.size() > kMaxReplyLines) {
            fail(tr("The mail server sent an overlong reply"));
            return;
        }
        if (line.size() == 3 || line.at(3) == ' ') {
            // pending_ has to be empty before onReply runs, because the STARTTLS step treats
            // anything left in it as unexpected data.
            const QList<QByteArray> lines = pending_;
            pending_.clear();
            onReply(line.left(3).toInt(), lines);
        }
    }
    // What remains here is an unfinished line; one that exceeds the limit without a line break
    // ends the session.
    if (!finished_ && socket_->bytesAvailable() > kMaxReplyBytes)
        fail(tr("The mail server sent an overlong reply"));
}

QString SmtpSession::replyText(int code, const QList<QByteArray>& lines) const
{
    QStringList parts;
    // Cuts the code and separator from each line, so "550-No" and "550 such user" together read
    // "550 No such user".
    for (const QByteArray& line : lines)
        parts << sanitizeServerText(line.mid(4));
    return QStringLiteral("%1 %2").arg(code).arg(parts.join(QLatin1Char(' '))).trimmed();
}

void SmtpSession::parseCapabilities(const QList<QByteArray>& lines)
{
    // Runs after each EHLO. Clearing drops what was announced in clear text, so the login method
    // is chosen from the encrypted answer alone.
    capabilities_.clear();
    authMechanisms_.clear();
    // The first line is the server's greeting text, not a capability.
    for (int i = 1; i < lines.size(); ++i) {
        const QString text = QString::fromLatin1(lines.at(i).mid(4)).trimmed().toUpper();
        QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString keyword = words.takeFirst();
        if (keyword == QLatin1String("AUTH")) {
            authMechanisms_ << words;
        } else if (keyword.startsWith(QLatin1String("AUTH="))) {
            // Handles the "AUTH=" spelling: "AUTH=LOGIN PLAIN" adds both LOGIN and PLAIN.
            authMechanisms_ << keyword.mid(5) << words;
            continue;
        }
        capabilities_ << keyword;
    }
}

// Names the client by the socket's local address, so it needs a connected socket to give more than
// "localhost".
QByteArray SmtpSession::ehloCommand() const
{
    const QHostAddress local = socket_->localAddress();
    bool isV4 = false;
    const quint32 v4 = local.toIPv4Address(&isV4);
    if (isV4)
        return "EHLO [" + QHostAddress(v4).toString().toLatin1() + ']';
    // An interface suffix after '%' has meaning only on this machine and is cut off.
    if (local.protocol() == QAbstractSocket::IPv6Protocol)
        return "EHLO [IPv6:" + local.toString().section(QLatin1Char('%'), 0, 0).toLatin1() + ']';
    return "EHLO localhost";
}

// Takes one complete reply. Each step checks the code, moves state_ on and sends the next command,
// so exactly one command is outstanding at a time.
void SmtpSession::onReply(int code, const QList<QByteArray>& lines)
{
    switch (state_) {
    case State::Greeting:
        if (code != 220)
            return fail(tr("The mail server refused the connection: %1").arg(replyText(code, lines)));
        state_ = State::Ehlo;
        return send(ehloCommand());
    case State::Ehlo:
        if (code != 250)
            return fail(tr("The mail server rejected EHLO: %1").arg(replyText(code, lines)));
        parseCapabilities(lines);
        // Without STARTTLS the session ends here; there is no fallback to clear text.
        if (!capabilities_.contains(QLatin1String("STARTTLS")))
            return fail(tr("The mail server %1 does not offer STARTTLS; nothing is sent without TLS")
                            .arg(settings_.host));
        state_ = State::StartTls;
        return send("STARTTLS");
    case State::StartTls:
        if (code != 220)
            return fail(tr("The mail server refused STARTTLS: %1").arg(replyText(code, lines)));
        // Anything the server sent after its answer came in clear text and
        // must not be taken as part of the encrypted session.
        if (socket_->bytesAvailable() > 0 || !pending_.isEmpty())
            return fail(tr("The mail server sent unexpected data before the TLS handshake"));
        // Set before the handshake starts so that onReadyRead leaves the socket alone; onEncrypted
        // takes over from here.
        state_ = State::Handshake;
        socket_->startClientEncryption();
        return;
    case State::EhloTls:
        if (code != 250)
            return fail(tr("The mail server rejected EHLO: %1").arg(replyText(code, lines)));
        parseCapabilities(lines);
        return startAuth();
    // AUTH PLAIN and the password step of AUTH LOGIN end with the same 235 reply and continue
    // alike.
    case State::AuthPlain:
    case State::AuthLoginPassword:
        if (code != 235)
            return fail(tr("Authentication at the mail server failed: %1").arg(replyText(code, lines)));
        state_ = State::MailFrom;
        return send("MAIL FROM:<" + mail_.envelopeFrom + '>');
    case State::AuthLogin:
        // 334 asks for the next item; the prompt's text is not examined, and the order is user,
        // then password.
        if (code != 334)
            return fail(tr("Authentication at the mail server failed: %1").arg(replyText(code, lines)));
        state_ = State::AuthLoginUser;
        return send(settings_.user.toUtf8().toBase64());
    case State::AuthLoginUser:
        if (code != 334)
            return fail(tr("Authentication at the mail server failed: %1").arg(replyText(code, lines)));
        state_ = State::AuthLoginPassword;
        return send(settings_.password.toUtf8().toBase64());
    case State::MailFrom:
        if (code != 250)
            return fail(tr("The mail server rejected the sender: %1").arg(replyText(code, lines)));
        state_ = State::RcptTo;
        recipientIndex_ = 0;
        // Relies on envelopeTo not being empty, which composeMail ensures.
        return send("RCPT TO:<" + mail_.envelopeTo.at(recipientIndex_) + '>');
    case State::RcptTo:
        // 251 means the server accepts the recipient and will forward. Any other code ends the
        // session before DATA, so one refused recipient means nobody gets the mail.
        if (code != 250 && code != 251)
            return fail(
                tr("The mail server rejected the recipient %1: %2")
                    .arg(QString::fromLatin1(mail_.envelopeTo.at(recipientIndex_)), replyText(code, lines)));
        // With two recipients the index goes from 0 to 1 and sends the second, then reaches 2 and
        // moves on to DATA.
        if (++recipientIndex_ < mail_.envelopeTo.size())
            return send("RCPT TO:<" + mail_.envelopeTo.at(recipientIndex_) + '>');
        state_ = State::Data;
        return send("DATA");
    case State::Data:
        if (code != 354)
            return fail(tr("The mail server rejected DATA: %1").arg(replyText(code, lines)));
        state_ = State::Message;
        return sendRaw(dataSection(mail_.message));
    case State::Message:
        // Only this reply confirms that the server has taken over the mail; success is not
        // reported earlier.
        if (code != 250)
            return fail(tr("The mail server rejected the message: %1").arg(replyText(code, lines)));
        return succeed();
    case State::Connecting:
    case State::Handshake:
    case State::Done:
        return fail(tr("The mail server sent an unexpected reply: %1").arg(replyText(code, lines)));
    }
}

void SmtpSession::onEncrypted()
{
    if (finished_)
        return;
    // A server forgets the earlier EHLO after STARTTLS, so the client must introduce itself again.
    state_ = State::EhloTls;
    send(ehloCommand());
}

void SmtpSession::startAuth()
{
    // An empty user name means no login: the mail goes out unauthenticated, but still encrypted.
    if (settings_.user.isEmpty()) {
        state_ = State::MailFrom;
        return send("MAIL FROM:<" + mail_.envelopeFrom + '>');
    }
    if (authMechanisms_.contains(QLatin1String("PLAIN"))) {
        state_ = State::AuthPlain;
        // The layout is an empty authorization identity, the user and the password, separated by
        // zero bytes; user "u" with password "p" gives "AHUAcA==".
        const QByteArray response = '\0' + settings_.user.toUtf8() + '\0' + settings_.password.toUtf8();
        return send("AUTH PLAIN " + response.toBase64());
    }
    if (authMechanisms_.contains(QLatin1String("LOGIN"))) {
        state_ = State::AuthLogin;
        return send("AUTH LOGIN");
    }
    fail(tr("The mail server %1 offers neither AUTH PLAIN nor AUTH LOGIN").arg(settings_.host));
}

// Adds the CRLF itself, so commands must not contain one. Before encryption only the listed
// commands pass; anything else fails the session, which keeps credentials and addresses off a
// clear-text link even if the state order is changed.
void SmtpSession::send(const QByteArray& command)
{
    if (!socket_->isEncrypted()) {
        const bool allowed = command.startsWith("EHLO ") || command == "STARTTLS" || command == "QUIT";
        if (!allowed)
            return fail(tr("Refusing to send over an unencrypted connection"));
    }
    socket_->write(command + "\r\n");
}

// Writes the bytes unchanged, without adding a line end; dataSection already supplies the
// terminator.
void SmtpSession::sendRaw(const QByteArray& bytes)
{
    if (!socket_->isEncrypted())
        return fail(tr("Refusing to send over an unencrypted connection"));
    socket_->write(bytes);
}

void SmtpSession::succeed()
{
    if (finished_)
        return;
    // Set first so that the disconnect started below is not reported as a failure.
    finished_ = true;
    state_ = State::Done;
    timer_->stop();
    // A polite QUIT; the session goes once the server has closed or after a
    // grace period, whichever comes first.
    socket_->write("QUIT\r\n");
    // Closes only after pending data, here the QUIT, has been written.
    socket_->disconnectFromHost();
    // On a socket that is already closed, disconnected will not come again, so waiting for it
    // would serve no purpose.
    if (socket_->state() == QAbstractSocket::UnconnectedState)
        deleteLater();
    else
        connect(socket_, &QAbstractSocket::disconnected, this, &QObject::deleteLater);
    QTimer::singleShot(3000, this, &QObject::deleteLater);
    emit finished(QStringLiteral("Message sent"));
}

// The common end of every failure. Only the first call counts, so later errors cannot replace the
// original reason.
void SmtpSession::fail(const QString& error)
{
    if (finished_)
        return;
    finished_ = true;
    state_ = State::Done;
    timer_->stop();
    // abort can emit disconnected right away; finished_ is already set by then, so that handler
    // stays quiet.
    socket_->abort();
    // Deletion waits for the event loop, so the object is still alive for the emit that follows.
    deleteLater();
    emit finished(error);
}

} // namespace detail
} // namespace logs
} // namespace utility
