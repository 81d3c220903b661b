/*
 * Tests the classlogs object from outside: entries go to real files in a temporary folder and are
 * read back, and mails go to an SMTP server living in the test process. One log object is created
 * in initTestCase and shared; init gives it a new folder and settings before each test, and
 * cleanup stops it before the folder goes. Client and fake server both work from event loops, so
 * the mail tests must let the loop run until the status signal comes, then compare it with what
 * the server recorded. The certificates are made with the openssl program, which has to be on the
 * search path.
 */
#include <logs/classlogs.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using utility::logs::classlogs;
using namespace utility::logs;

namespace {

// Two lines with a final line break. entryLines counts the breaks to know how many lines to strip,
// so a changed header needs no change there.
const QString kHeader = QStringLiteral("Header line 1\nHeader line 2\n");
// The exact status text of a sent mail. The tests treat a different text as a failure report.
const QString kSent = QStringLiteral("Message sent");

// A file that cannot be opened gives an empty array, just as an empty file does. Tests that care
// about the difference ask QFileInfo::exists.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The entry lines of a log file (the header lines left out).
QStringList entryLines(const QString& path)
{
    // The last entry ends with a line break, so the split leaves an empty piece at the end:
    // "a\nb\n" gives "a", "b" and "". It is removed below so that the size of the list is the
    // number of lines. A missing file gives an empty list.
    QStringList lines = QString::fromUtf8(fileContent(path)).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The header is stripped when the first lines equal it exactly. A damaged or missing header
    // therefore stays in the result and makes the caller's count fail.
    const int headerLines = kHeader.count(QLatin1Char('\n'));
    if (lines.mid(0, headerLines).join(QLatin1Char('\n')) + QLatin1Char('\n') == kHeader)
        lines = lines.mid(headerLines);
    return lines;
}

// Matches by prefix, so look-alike names such as "emp.notes.log" are included too. The result is
// sorted by name, which puts "rot.1.log" before "rot.log".
QStringList logFilesIn(const QString& folder, const QString& name)
{
    QStringList files = QDir(folder).entryList({ name + QStringLiteral("*") }, QDir::Files, QDir::Name);
    return files;
}

// A small SMTP server for the mail tests: plain text until STARTTLS, then TLS
// with the given certificate. It records what the client sent and whether the
// connection was encrypted at the time.
class FakeSmtpServer : public QTcpServer
{
public:
    // Each mode other than Normal departs from the regular dialogue at one point, so a test can
    // tell at which step the client gave up.
    enum class Mode
    {
        Normal,
        NoStartTls, // never offers STARTTLS (but offers AUTH in clear)
        Silent, // accepts and never says a word
        StallOnAuth, // stops answering when AUTH comes
        InjectAfterStartTls, // sends a clear-text reply right behind its STARTTLS answer
    };

    Mode mode = Mode::Normal;
    // Text for the EHLO reply alone. The AUTH branch below accepts PLAIN and LOGIN whatever is
    // listed here, so this steers the client's choice, not the server's abilities.
    QByteArray authMechanisms = "PLAIN LOGIN";
    QSslCertificate certificate;
    QSslKey key;
    // configureMail hands the same two values to the client, so the login succeeds unless a test
    // changes one side.
    QString expectedUser = QStringLiteral("logger");
    QString expectedPassword = QStringLiteral("s3cr3t-Pa55");

    int connections = 0;
    bool tlsEstablished = false;
    // Holds just the lines taken as commands. Login replies and message lines are handled before
    // this list is filled and do not appear in it.
    QList<QPair<QByteArray, bool>> commands; // verb, encrypted at the time
    bool authSeen = false;
    bool authInClear = false;
    QString authUser;
    QString authPassword;
    QList<QByteArray> recipients;
    QByteArray mailFrom;
    // The message as the client meant it: with CRLF line ends, the doubled leading dots undone,
    // and without the closing dot line.
    QByteArray message;
    bool messageComplete = false;

    // Port 0 lets the system pick a free port, so parallel test runs do not collide. serverPort()
    // gives the number afterwards.
    bool start() { return listen(QHostAddress::LocalHost, 0); }

    // Gives the position of the first command with this verb, or -1. With STARTTLS a client sends
    // EHLO twice; this finds the first, in clear text.
    int indexOf(const QByteArray& verb) const
    {
        for (int i = 0; i < commands.size(); ++i) {
            if (commands.at(i).first == verb)
                return i;
        }
        return -1;
    }

protected:
    // Takes over the raw descriptor instead of letting QTcpServer make a plain socket, because
    // just a QSslSocket can switch to TLS later on the same connection. The socket is a child of
    // the server and goes with it.
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        connect(socket, &QIODevice::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QSslSocket::encrypted, this, [this] { tlsEstablished = true; });
        // An SMTP client waits for this greeting before it speaks. Leaving it out in Silent mode
        // holds the client at its very first step.
        if (mode != Mode::Silent)
            socket->write("220 fake.test ESMTP ready\r\n");
    }

private:
    // Says how the next line is to be read: as a command, as message text, or as the answer to a
    // login prompt. A line such as "QUIT" inside a message is thus not mistaken for a command.
    enum class State
    {
        Command,
        Data,
        AuthPlainResponse,
        AuthLoginUser,
        AuthLoginPassword,
        Stalled
    };
    // Belongs to the server and not to a connection, so one server object follows one dialogue at
    // a time.
    State state_ = State::Command;

    // Compares the user and password gathered by either login method. Both outcomes return to the
    // command state, so a client may go on or send QUIT.
    void checkCredentials(QSslSocket* socket)
    {
        if (authUser == expectedUser && authPassword == expectedPassword)
            socket->write("235 2.7.0 Authentication successful\r\n");
        else
            socket->write("535 5.7.8 Authentication credentials invalid\r\n");
        state_ = State::Command;
    }

    void checkPlain(QSslSocket* socket, const QByteArray& base64)
    {
        // AUTH PLAIN packs three fields separated by zero bytes: an optional identity, the user
        // and the password. With the first left empty the split gives "", user, password, hence
        // the indices 1 and 2. value() yields an empty array for a missing field, so a malformed
        // reply fails the comparison.
        const QList<QByteArray> parts = QByteArray::fromBase64(base64).split('\0');
        authUser = parts.value(1);
        authPassword = parts.value(2);
        checkCredentials(socket);
    }

    void onReadyRead(QSslSocket* socket)
    {
        // Network data may arrive in pieces. Only complete lines are taken; the start of an
        // unfinished line stays in the socket's buffer until the next readyRead.
        while (socket->canReadLine()) {
            QByteArray line = socket->readLine();
            // The line has already been read, so dropping it here still empties the buffer and
            // ends the loop.
            if (mode == Mode::Silent || state_ == State::Stalled)
                continue;
            if (state_ == State::Data) {
                // A line with a single dot ends the message. It is not part of the text.
                if (line == ".\r\n") {
                    state_ = State::Command;
                    messageComplete = true;
                    socket->write("250 2.0.0 Ok: queued\r\n");
                } else {
                    // SMTP clients double a dot at the start of a line so that it cannot be taken
                    // for the end mark. Removing one restores the text: "..leading" becomes
                    // ".leading".
                    if (line.startsWith(".."))
                        line.remove(0, 1);
                    message += line;
                }
                continue;
            }
            const QByteArray text = line.trimmed();
            // After an AUTH prompt the next line is data in base64, not a command, so these states
            // are handled before the verb is split off.
            if (state_ == State::AuthPlainResponse) {
                checkPlain(socket, text);
                continue;
            }
            if (state_ == State::AuthLoginUser) {
                authUser = QString::fromUtf8(QByteArray::fromBase64(text));
                socket->write("334 UGFzc3dvcmQ6\r\n");
                state_ = State::AuthLoginPassword;
                continue;
            }
            if (state_ == State::AuthLoginPassword) {
                authPassword = QString::fromUtf8(QByteArray::fromBase64(text));
                checkCredentials(socket);
                continue;
            }

            // Taken at the moment the command arrives. mailSentOverStartTls uses it to show which
            // commands crossed the wire in clear text.
            const bool encrypted = socket->isEncrypted();
            const QByteArray verb = text.split(' ').value(0).toUpper();
            commands << qMakePair(verb, encrypted);
            // A reply of several lines has "250-" on each line but the last, which has "250 ". The
            // fixed 8BITMIME line comes last, so the optional lines above it can come and go
            // without breaking the form. STARTTLS is no longer offered once the connection is
            // encrypted.
            if (verb == "EHLO") {
                QByteArray reply = "250-fake.test greets you\r\n";
                if (!encrypted && mode != Mode::NoStartTls)
                    reply += "250-STARTTLS\r\n";
                if (!authMechanisms.isEmpty())
                    reply += "250-AUTH " + authMechanisms + "\r\n";
                reply += "250 8BITMIME\r\n";
                socket->write(reply);
            } else if (verb == "STARTTLS") {
                if (encrypted || mode == Mode::NoStartTls) {
                    socket->write("502 5.5.1 Not available\r\n");
                    continue;
                }
                QByteArray reply = "220 2.0.0 Ready to start TLS\r\n";
                // Goes out in the same write as the go-ahead, so the client is likely to find the
                // extra text in its buffer before it begins the handshake. Text received in clear
                // must not be taken for an answer given under TLS.
                if (mode == Mode::InjectAfterStartTls)
                    reply += "250-fake.test injected in clear text\r\n250 AUTH PLAIN\r\n";
                socket->write(reply);
                // Sends the go-ahead in clear before the socket changes over to encryption.
                // Certificate and key have to be set before startServerEncryption, and VerifyNone
                // means that no certificate is asked of the client.
                socket->flush();
                socket->setLocalCertificate(certificate);
                socket->setPrivateKey(key);
                socket->setPeerVerifyMode(QSslSocket::VerifyNone);
                socket->startServerEncryption();
                // Leaves the loop, since the next bytes belong to the TLS handshake. Once that is
                // done, decrypted lines arrive through readyRead as before.
                return;
            } else if (verb == "AUTH") {
                authSeen = true;
                // Set once and not cleared, so a single AUTH in clear text is remembered even when
                // the client later encrypts.
                if (!encrypted)
                    authInClear = true;
                // No answer is sent from here on and later lines are dropped, while the connection
                // stays open. The client can get out only by its own time limit.
                if (mode == Mode::StallOnAuth) {
                    state_ = State::Stalled;
                    continue;
                }
                const QList<QByteArray> words = text.split(' ');
                const QByteArray mechanism = words.value(1).toUpper();
                if (mechanism == "PLAIN") {
                    // A client may send its credentials on the AUTH line itself or wait to be
                    // asked. "AUTH PLAIN" plus data makes three words and is checked at once; two
                    // words get an empty prompt, and the next line holds the data.
                    if (words.size() > 2) {
                        checkPlain(socket, words.at(2));
                    } else {
                        socket->write("334 \r\n");
                        state_ = State::AuthPlainResponse;
                    }
                } else if (mechanism == "LOGIN") {
                    // LOGIN asks in two rounds: the next line is taken as the user, the one after
                    // it as the password.
                    socket->write("334 VXNlcm5hbWU6\r\n");
                    state_ = State::AuthLoginUser;
                } else {
                    socket->write("504 5.5.4 Unrecognized authentication type\r\n");
                }
            } else if (verb == "MAIL") {
                mailFrom = text;
                socket->write("250 2.1.0 Ok\r\n");
            } else if (verb == "RCPT") {
                recipients << text;
                socket->write("250 2.1.5 Ok\r\n");
            } else if (verb == "DATA") {
                socket->write("354 End data with <CR><LF>.<CR><LF>\r\n");
                state_ = State::Data;
            } else if (verb == "QUIT") {
                socket->write("221 2.0.0 Bye\r\n");
                socket->disconnectFromHost();
            } else {
                socket->write("502 5.5.2 Command not recognized\r\n");
            }
        }
    }
};

// One part of a multipart mail. The body keeps its transfer encoding, so callers decode base64
// themselves.
struct MimePart
{
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

// Splits a multipart message into its top headers and its parts.
QList<MimePart> mimeParts(const QByteArray& message, QMap<QByteArray, QByteArray>* topHeaders)
{
    // Undoes folding first: a long header may continue on a line that starts with a space or tab.
    // Lines without a name before the colon are skipped. Names are made lower-case for the lookup,
    // and of two equal names the later one stays.
    auto parseHeaders = [](const QByteArray& block) {
        QMap<QByteArray, QByteArray> headers;
        QByteArray unfolded = block;
        unfolded.replace("\r\n ", " ").replace("\r\n\t", " ");
        for (const QByteArray& line : unfolded.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0)
                headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        return headers;
    };
    // The first empty line separates the headers from the content. The same rule is used again for
    // each part in flush.
    const int split = message.indexOf("\r\n\r\n");
    *topHeaders = parseHeaders(message.left(split));
    const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"([^\"]+)\""));
    const QString boundary
        = boundaryPattern.match(QString::fromLatin1(topHeaders->value("content-type"))).captured(1);
    QList<MimePart> parts;
    // Without a boundary the message is not multipart and the list is empty; the top headers are
    // filled in all the same.
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary.toLatin1();
    const QList<QByteArray> chunks = message.mid(split + 4).split('\n');
    // Re-join into parts between delimiter lines.
    QList<QByteArray> current;
    bool inPart = false;
    // Closes the part collected so far. Text before the first delimiter is no part and is skipped
    // through inPart, and the line list is emptied for the next part.
    auto flush = [&] {
        if (!inPart)
            return;
        const QByteArray text = current.join('\n');
        const int end = text.indexOf("\r\n\r\n");
        MimePart part;
        part.headers = parseHeaders(text.left(end));
        // Skips the four characters of the empty line. Line breaks stay in the body, which does no
        // harm to base64, as QByteArray::fromBase64 skips characters outside its alphabet by
        // default.
        part.body = text.mid(end + 4);
        parts << part;
        current.clear();
    };
    for (const QByteArray& rawLine : chunks) {
        const QByteArray line = rawLine.trimmed();
        if (line == delimiter || line == delimiter + "--") {
            flush();
            // The delimiter with "--" behind it closes the message, so what follows it is not
            // collected as a part.
            inPart = line == delimiter;
            continue;
        }
        if (inPart)
            current << rawLine;
    }
    return parts;
}

} // namespace

// The shared log object keeps its settings from one test to the next, so a setting that a test
// changes has to be covered by init. Certificates are costly to make and are created once for the
// whole run.
class TestClassLogs : public QObject
{
    Q_OBJECT

private:
    classlogs* logs_ = nullptr;
    // Held by pointer so that each test gets a folder of its own: init makes it and cleanup
    // deletes it with its files. pki_ below is a plain member and lasts for the whole run.
    std::unique_ptr<QTemporaryDir> logDir_;
    QTemporaryDir pki_;
    // What the client is told to trust. rogueCert_ is signed by a CA outside this list, and
    // wrongNameCert_ by the listed one but for another host.
    QList<QSslCertificate> testCa_;
    QSslCertificate serverCert_;
    QSslKey serverKey_;
    QSslCertificate rogueCert_;
    QSslKey rogueKey_;
    QSslCertificate wrongNameCert_;
    QSslKey wrongNameKey_;

    QString pkiPath(const QString& name) const { return pki_.filePath(name); }

    // Runs openssl inside the pki folder, so the callers' file names can be relative. A program
    // that does not start, runs longer than 60 seconds or exits with an error code gives false,
    // with the command and its error output in *error for the test report.
    bool openssl(const QStringList& arguments, QString* error)
    {
        QProcess process;
        process.setWorkingDirectory(pki_.path());
        process.start(QStringLiteral("openssl"), arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            *error = QStringLiteral("openssl %1 failed: %2 %3")
                         .arg(arguments.join(QLatin1Char(' ')), process.errorString(),
                             QString::fromLocal8Bit(process.readAllStandardError()));
            return false;
        }
        return true;
    }

    // Makes a self-signed CA, valid for two days. -nodes leaves the key without a passphrase,
    // which would otherwise be asked for and block the run. The CA extensions are needed for it to
    // be accepted as the signer of other certificates.
    bool makeCa(const QString& name, QString* error)
    {
        return openssl({ "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                           "-nodes", "-keyout", name + ".key", "-out", name + ".crt", "-days", "2", "-subj",
                           "/CN=" + name + " Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                           "-addext", "keyUsage=critical,keyCertSign,cRLSign" },
            error);
    }

    // Works in two steps: a key with a signing request, then the certificate signed with the key
    // of the given CA, which makeCa must have created before. The host check goes by altNames,
    // which are written to an extension file because they are added at signing.
    bool makeServerCert(const QString& name, const QString& ca, const QString& commonName,
        const QString& altNames, int serial, QString* error)
    {
        QFile ext(pkiPath(name + ".ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("basicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n"
                  "subjectAltName="
            + altNames.toLatin1() + "\n");
        // Closing writes the buffered text to disk before the other process reads the file.
        ext.close();
        return openssl({ "req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                           "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + commonName },
                   error)
            && openssl({ "x509", "-req", "-in", name + ".csr", "-CA", ca + ".crt", "-CAkey", ca + ".key",
                           "-set_serial", QString::number(serial), "-days", "2", "-out", name + ".crt",
                           "-extfile", name + ".ext" },
                error);
    }

    // The key type must match what makeServerCert asks openssl for: an elliptic curve key in PEM
    // form. With another type the key would be null and the result false.
    bool loadPair(const QString& name, QSslCertificate* certificate, QSslKey* key)
    {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(pkiPath(name + ".crt"));
        if (certificates.isEmpty())
            return false;
        *certificate = certificates.first();
        *key = QSslKey(fileContent(pkiPath(name + ".key")), QSsl::Ec, QSsl::Pem);
        return !certificate->isNull() && !key->isNull();
    }

    // Reads the port, so the server must be started first. The default limit of 10 seconds lies
    // below the 15 that waitForOneStatus waits: a mail that hangs then reports its own timeout
    // instead of "<no status>".
    void configureMail(const FakeSmtpServer& server, int timeoutMs = 10000)
    {
        // The address is the one named in the server certificate; another spelling would have to
        // be among its alternative names too.
        logs_->setSmtpConfig(QStringLiteral("127.0.0.1"), server.expectedUser, server.expectedPassword,
            server.serverPort(), timeoutMs);
        logs_->setSmtpCaCertificates(testCa_);
    }

    void startServer(FakeSmtpServer& server, const QSslCertificate& certificate, const QSslKey& key)
    {
        // Certificate and key are handed to the socket when STARTTLS arrives, so they have to be
        // in place before a client gets that far.
        server.certificate = certificate;
        server.key = key;
        QVERIFY(server.start());
    }

    // Waits for the one status of a mail; fails when none or more than one comes.
    QString waitForOneStatus(QSignalSpy& spy, int timeoutMs = 15000)
    {
        // A failure may be signalled before this is called, so the spy is looked at first. wait()
        // runs the event loop, which also drives the fake server. The results of this helper in
        // angle brackets mark its own failures and differ from real status texts.
        if (spy.isEmpty() && !spy.wait(timeoutMs))
            return QStringLiteral("<no status>");
        // Leaves time for a second status to arrive, since a mail must report exactly once.
        QTest::qWait(200);
        if (spy.count() != 1)
            return QStringLiteral("<%1 statuses>").arg(spy.count());
        return spy.at(0).at(0).toString();
    }

    void writeEntries(const QString& prefix, int count)
    {
        // The number is padded to four digits, as in "entry 0007 padding...". Entries thus have
        // equal length, and the rotation test can find the number with a fixed pattern.
        for (int i = 0; i < count; ++i)
            logs_->log(QStringLiteral("%1 %2 padding to make the entry longer")
                           .arg(prefix)
                           .arg(i, 4, 10, QLatin1Char('0')),
                LOG_INFO, QStringLiteral("writeEntries"), __FILE__, __LINE__);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS support on this machine");
        QVERIFY(pki_.isValid());
        QString error;
        QVERIFY2(makeCa(QStringLiteral("ca"), &error), qPrintable(error));
        QVERIFY2(makeCa(QStringLiteral("rogueca"), &error), qPrintable(error));
        QVERIFY2(makeServerCert(QStringLiteral("server"), QStringLiteral("ca"), QStringLiteral("127.0.0.1"),
                     QStringLiteral("IP:127.0.0.1,DNS:localhost"), 1001, &error),
            qPrintable(error));
        // Carries the same names as the good certificate, so the CA is the single reason to refuse
        // it. For "wrongname" it is the reverse: the right CA, but another host.
        QVERIFY2(makeServerCert(QStringLiteral("rogue"), QStringLiteral("rogueca"),
                     QStringLiteral("127.0.0.1"), QStringLiteral("IP:127.0.0.1,DNS:localhost"), 1002, &error),
            qPrintable(error));
        QVERIFY2(
            makeServerCert(QStringLiteral("wrongname"), QStringLiteral("ca"),
                QStringLiteral("mail.example.org"), QStringLiteral("DNS:mail.example.org"), 1003, &error),
            qPrintable(error));
        testCa_ = QSslCertificate::fromPath(pkiPath(QStringLiteral("ca.crt")));
        QCOMPARE(testCa_.size(), 1);
        QVERIFY(loadPair(QStringLiteral("server"), &serverCert_, &serverKey_));
        QVERIFY(loadPair(QStringLiteral("rogue"), &rogueCert_, &rogueKey_));
        QVERIFY(loadPair(QStringLiteral("wrongname"), &wrongNameCert_, &wrongNameKey_));

        // The same object serves the whole run. The tests go through logs_, while TLOG gets no
        // object passed.
        logs_ = classlogs::createInstance();
        QVERIFY(logs_);
        QCOMPARE(classlogs::getInstance(), logs_);
    }

    void init()
    {
        logDir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(logDir_->isValid());
        logs_->setlogFolderName(logDir_->path());
        // 1024 is the size limit in KiB and 5 the number of files, the current one included. Tests
        // about rotation set smaller limits themselves.
        logs_->setLogFileName(QStringLiteral("test"), 1024, 5);
        logs_->setLogFileHeader(kHeader);
        logs_->setVerbosityFile(LOG_FULL);
        // Keeps the test output quiet: only fatal entries are printed.
        logs_->setVerbosityStdout(LOG_FATAL);
        // The empty host leaves mail unconfigured, so settings of an earlier test cannot be used
        // by accident. Mail tests call configureMail.
        logs_->setSmtpConfig(QString(), QString(), QString(), 25, 30000);
        logs_->setSmtpCaCertificates({});
        // Needed before each test because stopLogging in cleanup switches file output off.
        logs_->fileOutputEnabled = true;
    }

    void cleanup()
    {
        // Closes the log file before its folder is deleted; some systems refuse to delete a file
        // that is open.
        logs_->stopLogging();
        logDir_.reset();
    }

    void versionIsSet() { QVERIFY(!classlogs::getVersion().isEmpty()); }

    void lineCarriesTimeLevelFunctionFileAndLine()
    {
        QVERIFY(logs_->initLogFile());
        logs_->log(
            QStringLiteral("hello world"), LOG_WARNING, QStringLiteral("myFunction"), "/a/b/source.cpp", 123);
        // A line break within a message is written as the two characters \n, so that one entry
        // stays one line. The path shows that folders are cut off at backslashes as well as at
        // slashes.
        logs_->log(QStringLiteral("two\nlines"), LOG_INFO, QStringLiteral("f"), "C:\\x\\win.cpp", 7);
        TLOG(LOG_ERROR, QStringLiteral("from the macro"));

        const QStringList lines = entryLines(logs_->currentFilePath());
        QCOMPARE(lines.size(), 3);
        const QRegularExpression first(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[WARNING\\] myFunction "
                           "\\(source\\.cpp:123\\) hello world$"));
        QVERIFY2(first.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("[INFO] f (win.cpp:7) two\\nlines")),
            qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).contains(
                     QStringLiteral("[ERROR] lineCarriesTimeLevelFunctionFileAndLine (tst_classlogs.cpp:")),
            qPrintable(lines.at(2)));
        QVERIFY(lines.at(2).endsWith(QStringLiteral(") from the macro")));
    }

    void verbosityFiltersFileEntries_data()
    {
        QTest::addColumn<unsigned>("verbosity");
        // Levels run from 0 to 6, where a higher verbosity lets more through.
        for (unsigned v = 0; v <= 6; ++v)
            QTest::addRow("verbosity %u", v) << v;
    }

    void verbosityFiltersFileEntries()
    {
        QFETCH(unsigned, verbosity);
        logs_->setVerbosityFile(verbosity);
        for (unsigned level = 0; level <= 6; ++level)
            logs_->log(QStringLiteral("entry of level %1").arg(level), LogLevel(level), QStringLiteral("t"),
                __FILE__, __LINE__);
        const QStringList lines = entryLines(logs_->currentFilePath());
        // An entry is written when its level is not above the verbosity. Verbosity 2 lets levels
        // 0, 1 and 2 through, which makes three lines. initLogFile is not called here: the first
        // entry opens the file.
        QCOMPARE(unsigned(lines.size()), verbosity + 1);
        for (unsigned level = 0; level <= verbosity; ++level) {
            QVERIFY(lines.at(int(level)).contains(QStringLiteral("[%1]").arg(levelName(LogLevel(level)))));
            QVERIFY(lines.at(int(level)).endsWith(QStringLiteral("entry of level %1").arg(level)));
        }
    }

    void fileOutputFlagSwitchesFileOutput()
    {
        logs_->fileOutputEnabled = false;
        logs_->log(QStringLiteral("not written"), LOG_FATAL, QStringLiteral("t"), __FILE__, __LINE__);
        // With the flag off the file is not even created, and a fatal entry makes no exception.
        QVERIFY(!QFileInfo::exists(logs_->currentFilePath()));
        logs_->fileOutputEnabled = true;
        logs_->log(QStringLiteral("written"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        const QStringList lines = entryLines(logs_->currentFilePath());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith(QStringLiteral("written")));
    }

    void verbosityFiltersStdout()
    {
#ifdef Q_OS_UNIX
        logs_->fileOutputEnabled = false;
        logs_->setVerbosityStdout(LOG_ERROR);
        const QString capturePath = logDir_->filePath(QStringLiteral("stdout.txt"));
        // Empties what is buffered before the descriptor is switched, or earlier output would land
        // in the capture file. The flush after the loop is needed for the same reason the other
        // way round: the entries must reach the file before standard output is restored.
        std::fflush(stdout);
        // Keeps a second descriptor for the real standard output, so that it can be put back after
        // the capture.
        const int saved = ::dup(STDOUT_FILENO);
        const int capture
            = ::open(QFile::encodeName(capturePath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(saved >= 0 && capture >= 0);
        ::dup2(capture, STDOUT_FILENO);
        for (unsigned level = 0; level <= 6; ++level)
            logs_->log(QStringLiteral("stdout entry %1").arg(level), LogLevel(level), QStringLiteral("t"),
                __FILE__, __LINE__);
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        ::close(capture);
        const QString captured = QString::fromUtf8(fileContent(capturePath));
        // The line break behind the number makes sure that the entry was printed as a whole line.
        // Levels up to LOG_ERROR must be present, and those above it absent.
        for (unsigned level = 0; level <= 6; ++level)
            QCOMPARE(captured.contains(QStringLiteral("stdout entry %1\n").arg(level)), level <= LOG_ERROR);
        QVERIFY(!QFileInfo::exists(logs_->currentFilePath()));
#else
        QSKIP("Standard output is captured on Unix only");
#endif
    }

    void headerAtHeadOfNewFile()
    {
        QVERIFY(logs_->initLogFile());
        QCOMPARE(fileContent(logs_->currentFilePath()), kHeader.toUtf8());
        // Opening again does not repeat the header in a file that has it.
        logs_->log(QStringLiteral("one"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        logs_->stopLogging();
        // stopLogging has switched the flag off, so it is set again before the file is reopened.
        logs_->fileOutputEnabled = true;
        QVERIFY(logs_->initLogFile());
        logs_->log(QStringLiteral("two"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        QCOMPARE(fileContent(logs_->currentFilePath()).count("Header line 1"), 1);
        QCOMPARE(entryLines(logs_->currentFilePath()).size(), 2);

        // A header without a final line break gets one.
        logs_->setLogFileName(QStringLiteral("nobreak"), 4, 2);
        logs_->setLogFileHeader(QStringLiteral("Only line"));
        QVERIFY(logs_->initLogFile());
        logs_->log(QStringLiteral("x"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        // The "2" is the first digit of the year in the entry's time, so the entry starts directly
        // on the line after the header.
        QVERIFY(fileContent(logs_->currentFilePath()).startsWith("Only line\n2"));
    }

    void initLogFileWithoutFolderFails()
    {
        // Without a folder there is no path to write to. Opening fails, logging is silently
        // without effect, and the two tidying calls succeed because there is nothing to do.
        logs_->setlogFolderName(QString());
        QVERIFY(!logs_->initLogFile());
        logs_->log(QStringLiteral("nowhere"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        QVERIFY(logs_->logFilePaths().isEmpty());
        QVERIFY(logs_->emptyLogFile());
        QVERIFY(logs_->deleteRotationFiles());
    }

    void rotationKeepsCountAndSize_data()
    {
        QTest::addColumn<unsigned>("count");
        QTest::addRow("5 files") << 5u;
        QTest::addRow("3 files") << 3u;
        QTest::addRow("2 files") << 2u;
        QTest::addRow("1 file") << 1u;
    }

    void rotationKeepsCountAndSize()
    {
        QFETCH(unsigned, count);
        // The size 1 means 1024 bytes, as checked below. The count includes the current file: with
        // 3 there are rot.log, rot.1.log and rot.2.log, and with 1 there is no numbered file at
        // all.
        logs_->setLogFileName(QStringLiteral("rot"), 1, count);
        QVERIFY(logs_->initLogFile());
        const int entries = 400; // about 30 KiB: many rotations
        writeEntries(QStringLiteral("entry"), entries);

        QStringList expected { QStringLiteral("rot.log") };
        for (unsigned i = 1; i < count; ++i)
            expected << QStringLiteral("rot.%1.log").arg(i);
        QStringList present = logFilesIn(logDir_->path(), QStringLiteral("rot"));
        std::sort(expected.begin(), expected.end());
        QCOMPARE(present, expected);

        // Oldest to newest, the entries run on without a gap and end with the last one.
        const QStringList paths = logs_->logFilePaths();
        QCOMPARE(unsigned(paths.size()), count);
        QCOMPARE(paths.first(), logs_->currentFilePath());
        // -1 stands for "not known yet": the oldest entries have been rotated away, so the first
        // number found is accepted as the start. From there each number must be one higher, across
        // the file borders too.
        int expectedNext = -1;
        // logFilePaths lists the current file first and the oldest last, so going backwards gives
        // the entries in the order they were written.
        for (int i = paths.size() - 1; i >= 0; --i) {
            const QByteArray content = fileContent(paths.at(i));
            QVERIFY2(content.size() <= 1024,
                qPrintable(QStringLiteral("%1: %2 bytes").arg(paths.at(i)).arg(content.size())));
            QVERIFY2(content.startsWith(kHeader.toUtf8()), qPrintable(paths.at(i)));
            const QStringList lines = entryLines(paths.at(i));
            QVERIFY(!lines.isEmpty());
            for (const QString& line : lines) {
                const QRegularExpressionMatch match
                    = QRegularExpression(QStringLiteral(" entry (\\d{4}) ")).match(line);
                QVERIFY2(match.hasMatch(), qPrintable(line));
                const int number = match.captured(1).toInt();
                if (expectedNext >= 0)
                    QCOMPARE(number, expectedNext);
                expectedNext = number + 1;
            }
        }
        QCOMPARE(expectedNext, entries);
        // Files are rotated when full: the first entry of each newer file
        // would not have fitted into the older one.
        for (int i = paths.size() - 1; i > 0; --i) {
            // The size in bytes of the entry that opened the newer file, plus its line break.
            // Added to the older file it must exceed the limit; otherwise the rotation came too
            // early.
            const int firstEntry = entryLines(paths.at(i - 1)).first().toUtf8().size() + 1;
            QVERIFY(fileContent(paths.at(i)).size() + firstEntry > 1024);
        }
    }

    void lowerCountRemovesOlderFiles()
    {
        logs_->setLogFileName(QStringLiteral("shrink"), 1, 6);
        writeEntries(QStringLiteral("entry"), 200);
        QCOMPARE(logFilesIn(logDir_->path(), QStringLiteral("shrink")).size(), 6);
        // A lower count takes effect on files that already exist: after more entries have been
        // written, the numbers 3 to 5 must be gone.
        logs_->setLogFileName(QStringLiteral("shrink"), 1, 3);
        writeEntries(QStringLiteral("more"), 20);
        QCOMPARE(logFilesIn(logDir_->path(), QStringLiteral("shrink")),
            QStringList({ "shrink.1.log", "shrink.2.log", "shrink.log" }));
    }

    void oversizedEntryIsCut()
    {
        logs_->setLogFileName(QStringLiteral("big"), 1, 3);
        logs_->log(QStringLiteral("small"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        // The character takes two bytes in UTF-8, so the message is 10000 bytes long and fits into
        // no file of 1024. It also gives the cut a chance to fall between the two bytes of a
        // character.
        logs_->log(QString(5000, QChar(0x00e9)), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        const QByteArray content = fileContent(logs_->currentFilePath());
        QVERIFY(content.size() <= 1024);
        // The cut entry should use the space there is, not be shortened far below the limit.
        QVERIFY(content.size() > 900);
        QVERIFY(content.startsWith(kHeader.toUtf8()));
        QVERIFY(content.endsWith(" [cut]\n"));
        // Half a character would be replaced in decoding and encode to other bytes, so the
        // comparison would fail.
        QVERIFY(QString::fromUtf8(content).toUtf8() == content); // not cut inside a character
        // The entry did not fit behind "small", so the file was rotated first and the older file
        // holds that one line.
        QCOMPARE(entryLines(logs_->logFilePaths().value(1)).size(), 1);
    }

    void concurrentLoggingLosesNoLine()
    {
        const int threads = 8;
        const int perThread = 2500;
        // 64 KiB files and room for all of them: every line must be somewhere.
        logs_->setLogFileName(QStringLiteral("conc"), 64, 200);
        QVERIFY(logs_->initLogFile());
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value, as the loop variable changes while the threads are created.
            // The loop over i % 3 mixes three levels, which the full verbosity set in init all
            // lets through.
            workers.emplace_back(QThread::create([this, t] {
                for (int i = 0; i < perThread; ++i)
                    logs_->log(QStringLiteral("thread %1 entry %2 end").arg(t).arg(i),
                        LogLevel(LOG_INFO + i % 3), QStringLiteral("worker"), __FILE__, __LINE__);
            }));
        }
        for (auto& worker : workers)
            worker->start();
        for (auto& worker : workers)
            QVERIFY(worker->wait(60000));

        const QStringList paths = logs_->logFilePaths();
        // More than two files show that rotation happened while the threads were writing. Fewer
        // than 200 show that the limit was not reached, so no file was dropped and all 8 * 2500 =
        // 20000 entries must be found.
        QVERIFY(paths.size() > 2);
        QVERIFY(paths.size() < 200);
        // Holds the next expected entry number per thread. The threads may mix in any way, but
        // within one thread the order has to hold, also from one file to the next.
        QVector<int> next(threads, 0);
        const QRegularExpression pattern(
            QStringLiteral("\\(tst_classlogs\\.cpp:\\d+\\) thread (\\d+) entry (\\d+) end$"));
        int total = 0;
        for (int i = paths.size() - 1; i >= 0; --i) {
            const QByteArray content = fileContent(paths.at(i));
            QVERIFY(content.size() <= 64 * 1024);
            QVERIFY(content.startsWith(kHeader.toUtf8()));
            for (const QString& line : entryLines(paths.at(i))) {
                const QRegularExpressionMatch match = pattern.match(line);
                QVERIFY2(match.hasMatch(), qPrintable(line));
                const int t = match.captured(1).toInt();
                // Each thread's entries come in its order, none twice, none missing.
                QCOMPARE(match.captured(2).toInt(), next[t]);
                ++next[t];
                ++total;
            }
        }
        QCOMPARE(total, threads * perThread);
    }

    void emptyLogFileAndDeleteRotationFiles()
    {
        logs_->setLogFileName(QStringLiteral("emp"), 1, 4);
        writeEntries(QStringLiteral("entry"), 100);
        const QDir dir(logDir_->path());
        // Names that resemble rotation files but have no plain number between the name and ".log",
        // or belong to another log. deleteRotationFiles has to leave them alone, and logFilePaths
        // must not count them.
        for (const char* other : { "emp.notes.log", "emp.1.log.bak", "other.1.log", "emp.x.log" }) {
            QFile file(dir.filePath(QString::fromLatin1(other)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(logs_->logFilePaths().size(), 4);

        // Done while the file is open for logging. The header has to be written again, as an
        // emptied file counts as a new one.
        QVERIFY(logs_->emptyLogFile());
        QCOMPARE(fileContent(logs_->currentFilePath()), kHeader.toUtf8());
        QVERIFY(logs_->deleteRotationFiles());
        QCOMPARE(logs_->logFilePaths(), QStringList { logs_->currentFilePath() });
        QCOMPARE(logFilesIn(logDir_->path(), QStringLiteral("emp")),
            QStringList({ "emp.1.log.bak", "emp.log", "emp.notes.log", "emp.x.log" }));
        QVERIFY(dir.exists(QStringLiteral("other.1.log")));

        // Logging goes on in the emptied file, right after its header.
        logs_->log(QStringLiteral("after"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        const QStringList lines = entryLines(logs_->currentFilePath());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith(QStringLiteral("after")));

        // Nothing to delete is a success too; so is emptying a closed file.
        QVERIFY(logs_->deleteRotationFiles());
        logs_->stopLogging();
        QVERIFY(logs_->emptyLogFile());
        QCOMPARE(fileContent(logs_->currentFilePath()), kHeader.toUtf8());
    }

    void stopLoggingClosesAndSwitchesFileOutputOff()
    {
        logs_->log(QStringLiteral("before"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        logs_->stopLogging();
        QVERIFY(!logs_->fileOutputEnabled);
        logs_->log(QStringLiteral("after"), LOG_INFO, QStringLiteral("t"), __FILE__, __LINE__);
        // Just the entry from before the stop is in the file: a later log call does not open it
        // again.
        QCOMPARE(entryLines(logs_->currentFilePath()).size(), 1);
    }

    void mailWithoutServerReportsError()
    {
        QSignalSpy spy(logs_, &classlogs::statusMail);
        logs_->sendMail("subject", "body", {}, "a@example.org", "b@example.org");
        // Counted without running the event loop, so the refusal has to be signalled within the
        // call itself.
        QCOMPARE(spy.count(), 1);
        const QString status = spy.at(0).at(0).toString();
        QVERIFY(!status.isEmpty());
        QVERIFY(status != kSent);
    }

    // Four inputs that have to be turned down before a connection is made. In the last one the
    // line break in the address would begin a header line of its own, here a Bcc.
    void mailWithBadInputSendsNothing_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("from");
        QTest::addRow("missing attachment") << QStringList { "/nonexistent/file.json" } << "to@example.org"
                                            << "from@example.org";
        QTest::addRow("empty recipient") << QStringList() << ""
                                         << "from@example.org";
        QTest::addRow("empty sender") << QStringList() << "to@example.org"
                                      << "";
        QTest::addRow("header injection") << QStringList() << "to@example.org\r\nBcc: x@example.org"
                                          << "from@example.org";
    }

    void mailWithBadInputSendsNothing()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, to);
        QFETCH(QString, from);
        FakeSmtpServer server;
        startServer(server, serverCert_, serverKey_);
        configureMail(server);
        QSignalSpy spy(logs_, &classlogs::statusMail);
        logs_->sendMail(QStringLiteral("subject"), QStringLiteral("body"), files, to, from);
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.at(0).at(0).toString() != kSent);
        // The status should name the attachment that could not be read, so that the user knows
        // which one it was.
        if (!files.isEmpty())
            QVERIFY(spy.at(0).at(0).toString().contains(files.first()));
        // Gives a connection or a second status that was started by mistake the time to show up
        // before both are counted.
        QTest::qWait(200);
        QCOMPARE(server.connections, 0);
        QCOMPARE(spy.count(), 1);
    }

    // The first row offers both methods the fake server can handle. The second offers LOGIN beside
    // CRAM-MD5, which the server does not implement.
    void mailSentOverStartTls_data()
    {
        QTest::addColumn<QByteArray>("mechanisms");
        QTest::addColumn<QByteArray>("expectedAuth");
        QTest::addRow("AUTH PLAIN") << QByteArray("LOGIN PLAIN") << QByteArray("PLAIN");
        QTest::addRow("AUTH LOGIN") << QByteArray("LOGIN CRAM-MD5") << QByteArray("LOGIN");
    }

    void mailSentOverStartTls()
    {
        QFETCH(QByteArray, mechanisms);
        FakeSmtpServer server;
        server.authMechanisms = mechanisms;
        startServer(server, serverCert_, serverKey_);
        configureMail(server);

        const QString textPath = logDir_->filePath(QStringLiteral("config.json"));
        // Contains a line with a single dot and one that starts with a dot. Both have a special
        // meaning in SMTP and would end or change the message if they were sent as they are.
        const QByteArray text = "{\n  \"a\": 1\n}\n.\n.leading dot\n";
        QFile textFile(textPath);
        QVERIFY(textFile.open(QIODevice::WriteOnly));
        textFile.write(text);
        textFile.close();
        const QString binaryPath = logDir_->filePath(QStringLiteral("d\u00e4ta.bin"));
        QByteArray binary;
        // 7 and 256 have no common factor, so the bytes run through all 256 values before they
        // repeat. Zero bytes and line breaks are among them, which checks that the attachment is
        // handled as binary.
        for (int i = 0; i < 70000; ++i)
            binary += char(i * 7 % 256);
        QFile binaryFile(binaryPath);
        QVERIFY(binaryFile.open(QIODevice::WriteOnly));
        binaryFile.write(binary);
        binaryFile.close();

        const QString body = QStringLiteral("Application: Tavodesk\nVersion: 1.0.22\n.\nUmlaut: \u00fc");
        const QString subject = QStringLiteral("Tavodesk log \u2013 test");
        QSignalSpy spy(logs_, &classlogs::statusMail);
        logs_->sendMail(subject, body, { textPath, binaryPath }, QStringLiteral("support@example.org"),
            QStringLiteral("Panel <panel@example.org>"));
        QCOMPARE(waitForOneStatus(spy), kSent);

        // TLS first, credentials only afterwards.
        QVERIFY(server.tlsEstablished);
        QVERIFY(server.authSeen);
        QVERIFY(!server.authInClear);
        const int startTls = server.indexOf("STARTTLS");
        // STARTTLS cannot come first, since the client learns from the EHLO reply that it is
        // offered.
        QVERIFY(startTls > 0);
        for (int i = 0; i < server.commands.size(); ++i) {
            // The border lies exactly behind STARTTLS: that command itself still travels in clear,
            // and each later one must be encrypted.
            QCOMPARE(server.commands.at(i).second, i > startTls);
            if (i < startTls)
                QCOMPARE(server.commands.at(i).first, QByteArray("EHLO"));
        }
        QVERIFY(server.indexOf("AUTH") > startTls);
        QFETCH(QByteArray, expectedAuth);
        QCOMPARE(server.authUser, server.expectedUser);
        QCOMPARE(server.authPassword, server.expectedPassword);
        QVERIFY(server.messageComplete);
        // The envelope has the bare address, while the From header further down keeps the display
        // name.
        QCOMPARE(server.mailFrom, QByteArray("MAIL FROM:<panel@example.org>"));
        QCOMPARE(server.recipients, QList<QByteArray> { "RCPT TO:<support@example.org>" });
        Q_UNUSED(expectedAuth)

        QMap<QByteArray, QByteArray> headers;
        const QList<MimePart> parts = mimeParts(server.message, &headers);
        QCOMPARE(headers.value("to"), QByteArray("support@example.org"));
        QCOMPARE(headers.value("from"), QByteArray("Panel <panel@example.org>"));
        QCOMPARE(headers.value("mime-version"), QByteArray("1.0"));
        QVERIFY(headers.value("content-type").startsWith("multipart/mixed"));
        // The subject has a dash outside ASCII, so the header must be sent as an encoded word with
        // UTF-8 and base64.
        QVERIFY(headers.value("subject").startsWith("=?UTF-8?B?"));
        // The body comes first, then the two attachments in the order they were passed.
        QCOMPARE(parts.size(), 3);
        QVERIFY(parts.at(0).headers.value("content-type").startsWith("text/plain"));
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(parts.at(0).body)), body);
        QCOMPARE(parts.at(1).headers.value("content-transfer-encoding"), QByteArray("base64"));
        QCOMPARE(parts.at(1).headers.value("content-disposition"),
            QByteArray("attachment; filename=\"config.json\""));
        QCOMPARE(QByteArray::fromBase64(parts.at(1).body), text);
        // A name outside ASCII needs the extended form of the parameter: the umlaut is the two
        // UTF-8 bytes C3 A4, written with percent signs. The plain name above keeps the simple
        // quoted form.
        QCOMPARE(parts.at(2).headers.value("content-disposition"),
            QByteArray("attachment; filename*=UTF-8''d%C3%A4ta.bin"));
        QCOMPARE(QByteArray::fromBase64(parts.at(2).body), binary);

        // Neither the password nor its encodings went into the log.
        for (const QString& path : logs_->logFilePaths()) {
            const QByteArray content = fileContent(path);
            QVERIFY(!content.contains(server.expectedPassword.toUtf8()));
            QVERIFY(!content.contains(server.expectedPassword.toUtf8().toBase64()));
            QVERIFY(!content.contains(("\0logger\0" + server.expectedPassword.toUtf8()).toBase64()));
        }
    }

    void mailFailsWhenServerUnreachable()
    {
        quint16 port = 0;
        {
            // Takes a free port and gives it up at the end of the block. With nobody listening
            // there any more, a connection to it is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        logs_->setSmtpConfig(
            QStringLiteral("127.0.0.1"), QStringLiteral("u"), QStringLiteral("p"), port, 5000);
        QSignalSpy spy(logs_, &classlogs::statusMail);
        logs_->sendMail(QStringLiteral("s"), QStringLiteral("b"), {}, QStringLiteral("to@example.org"),
            QStringLiteral("from@example.org"));
        // Waits 4 seconds, less than the 5 of the mail's own time limit, so the status has to come
        // from the refused connection and not from the timeout.
        const QString status = waitForOneStatus(spy, 4000);
        QVERIFY2(status != kSent && !status.startsWith(QLatin1Char('<')), qPrintable(status));
    }

    void mailFailsWithoutStartTls()
    {
        FakeSmtpServer server;
        server.mode = FakeSmtpServer::Mode::NoStartTls;
        startServer(server, serverCert_, serverKey_);
        configureMail(server);
        QSignalSpy spy(logs_, &classlogs::statusMail);
        logs_->sendMail(QStringLiteral("s"), QStringLiteral("b"), {}, QStringLiteral("to@example.org"),
            QStringLiteral("from@example.org"));
        const QString status = waitForOneStatus(spy);
        QVERIFY2(status != kSent && status.contains(QStringLiteral("STARTTLS")), qPrintable(status));
        QCOMPARE(server.connections, 1);
        // The server did offer AUTH in clear text in this mode. The client must give up all the
        // same and not send the password.
        QVERIFY(!server.authSeen);
        QVERIFY(!server.tlsEstablished);
        for (const auto& command : qAsConst(server.commands))
            QCOMPARE(command.first, QByteArray("EHLO"));
        QVERIFY(server.message.isEmpty());
    }

    void mailFailsOnCertificate_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<bool>("trustTestCa");
        QTest::addRow("unknown CA") << "rogue" << true;
        // The certificate is the good one; what is missing is the test CA on the client's side.
        // This shows that certificates are checked against the given list or the system's, and not
        // merely accepted.
        QTest::addRow("test CA not among the system CAs") << "server" << false;
        QTest::addRow("host name mismatch") << "wrongname" << true;
    }

    void mailFailsOnCertificate()
    {
        QFETCH(QString, certificate);
        QFETCH(bool, trustTestCa);
        FakeSmtpServer server;
        if (certificate == QLatin1String("rogue"))
            startServer(server, rogueCert_, rogueKey_);
        else if (certificate == QLatin1String("wrongname"))
            startServer(server, wrongNameCert_, wrongNameKey_);
        else
            startServer(server, serverCert_, serverKey_);
        configureMail(server);
        // Has to come after configureMail, which sets the test CA.
        if (!trustTestCa)
            logs_->setSmtpCaCertificates({});
        QSignalSpy spy(logs_, &classlogs::statusMail);
        logs_->sendMail(QStringLiteral("s"), QStringLiteral("b"), {}, QStringLiteral("to@example.org"),
            QStringLiteral("from@example.org"));
        const QString status = waitForOneStatus(spy);
        QVERIFY2(status != kSent && status.contains(QStringLiteral("TLS")), qPrintable(status));
        // STARTTLS was sent, so the failure lies in the handshake and not before it. After it
        // neither a login nor a sender may follow.
        QVERIFY(server.indexOf("STARTTLS") >= 0);
        QVERIFY(!server.authSeen);
        QCOMPARE(server.indexOf("MAIL"), -1);
        QVERIFY(server.message.isEmpty());
    }

    void mailFailsOnClearTextAfterStartTls()
    {
        FakeSmtpServer server;
        server.mode = FakeSmtpServer::Mode::InjectAfterStartTls;
        startServer(server, serverCert_, serverKey_);
        configureMail(server);
        QSignalSpy spy(logs_, &classlogs::statusMail);
        logs_->sendMail(QStringLiteral("s"), QStringLiteral("b"), {}, QStringLiteral("to@example.org"),
            QStringLiteral("from@example.org"));
        const QString status = waitForOneStatus(spy);
        QVERIFY2(status != kSent, qPrintable(status));
        // The client stops before the handshake: nothing after STARTTLS.
        QVERIFY(!server.tlsEstablished);
        // STARTTLS must be the last command recorded: its position plus one is the length of the
        // list.
        QCOMPARE(server.commands.size(), server.indexOf("STARTTLS") + 1);
        QVERIFY(!server.authSeen);
        QVERIFY(server.message.isEmpty());
    }

    void mailTimesOut_data()
    {
        QTest::addColumn<int>("mode");
        // The mode travels as an int, because the enum class is not declared as a type that test
        // data can hold. The test casts it back.
        QTest::addRow("server never answers") << int(FakeSmtpServer::Mode::Silent);
        QTest::addRow("server stops answering at AUTH") << int(FakeSmtpServer::Mode::StallOnAuth);
    }

    void mailTimesOut()
    {
        QFETCH(int, mode);
        FakeSmtpServer server;
        server.mode = FakeSmtpServer::Mode(mode);
        startServer(server, serverCert_, serverKey_);
        const int timeoutMs = 600;
        configureMail(server, timeoutMs);
        QSignalSpy spy(logs_, &classlogs::statusMail);
        QElapsedTimer elapsed;
        elapsed.start();
        logs_->sendMail(QStringLiteral("s"), QStringLiteral("b"), {}, QStringLiteral("to@example.org"),
            QStringLiteral("from@example.org"));
        // sendMail returns at once and leaves the work to the event loop, so no status can be
        // there yet.
        QVERIFY(spy.isEmpty());
        QVERIFY(spy.wait(10000));
        const qint64 took = elapsed.elapsed();
        // The lower bound allows 50 ms for timers that fire a little early, the upper one 3
        // seconds for a slow machine. For the AUTH row this means that the limit covers the whole
        // dialogue and does not start again at each answer beyond that margin.
        QVERIFY2(took >= timeoutMs - 50 && took < timeoutMs + 3000, qPrintable(QString::number(took)));
        const QString status = waitForOneStatus(spy);
        // The text has to name the limit, here 600, which tells a timeout from other failures.
        QVERIFY2(status != kSent && status.contains(QString::number(timeoutMs)), qPrintable(status));
        QCOMPARE(server.connections, 1);
        QVERIFY(!server.authInClear);
        QVERIFY(server.message.isEmpty());
    }

    // As in the program: the log object on a thread of its own, driven queued.
    void mailFromLogThread()
    {
        QThread logThread;
        logThread.start();
        // An object can be moved away only by the thread it lives in. That is why the way back is
        // run inside the log thread, with a blocking call, before that thread is ended.
        logs_->moveToThread(&logThread);
        // Runs on each way out of the function, also when a check fails and returns early. Later
        // tests would otherwise work with an object whose thread has ended.
        auto moveBack = qScopeGuard([this, &logThread] {
            QThread* mainThread = thread();
            QMetaObject::invokeMethod(
                logs_, [this, mainThread] { logs_->moveToThread(mainThread); }, Qt::BlockingQueuedConnection);
            logThread.quit();
            logThread.wait();
        });

        QStringList statuses;
        // With this as the context the lambda runs in the test's own thread, so the list needs no
        // lock even though the signal comes from the log thread.
        const QMetaObject::Connection connection = connect(
            logs_, &classlogs::statusMail, this, [&statuses](const QString& status) { statuses << status; });
        // Declared after statuses and thus run before that list is destroyed, so no late signal
        // can reach it.
        auto disconnectGuard = qScopeGuard([connection] { QObject::disconnect(connection); });

        FakeSmtpServer server;
        startServer(server, serverCert_, serverKey_);
        configureMail(server);
        QMetaObject::invokeMethod(logs_, "sendMail", Qt::QueuedConnection,
            Q_ARG(QString, QStringLiteral("s")), Q_ARG(QString, QStringLiteral("b")),
            Q_ARG(QStringList, QStringList()), Q_ARG(QString, QStringLiteral("to@example.org")),
            Q_ARG(QString, QStringLiteral("from@example.org")));
        // Runs the event loop while it waits. The fake server lives in this thread and could not
        // answer if the thread were blocked.
        QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 1, 15000);
        QCOMPARE(statuses.first(), kSent);
        QVERIFY(server.messageComplete);

        // A mail in progress: a second one is refused, stopLogging ends the first.
        statuses.clear();
        // A server that does not greet keeps the first mail in progress. Its limit of 20 seconds
        // is longer than the waits below, so a timeout cannot be what ends it.
        FakeSmtpServer silent;
        silent.mode = FakeSmtpServer::Mode::Silent;
        startServer(silent, serverCert_, serverKey_);
        configureMail(silent, 20000);
        logs_->sendMail(QStringLiteral("s"), QStringLiteral("b"), {}, QStringLiteral("to@example.org"),
            QStringLiteral("from@example.org")); // a direct call is forwarded to the log thread
        // Waits until the first mail has really connected, so that the second one meets a mail in
        // progress.
        QTRY_COMPARE_WITH_TIMEOUT(silent.connections, 1, 5000);
        logs_->sendMail(QStringLiteral("s2"), QStringLiteral("b"), {}, QStringLiteral("to@example.org"),
            QStringLiteral("from@example.org"));
        QMetaObject::invokeMethod(logs_, "stopLogging", Qt::QueuedConnection);
        // Two statuses are due: the refusal of the second mail and the end of the first through
        // stopLogging. The wait after it makes sure that no third one follows.
        QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 2, 5000);
        QTest::qWait(300);
        QCOMPARE(statuses.size(), 2);
        QVERIFY(statuses.at(0) != kSent);
        QVERIFY(statuses.at(1) != kSent);
        QVERIFY(!logs_->fileOutputEnabled);
    }
};

// Provides a QCoreApplication without a display. Its event loop is what moves sockets and timers
// in the mail tests.
QTEST_GUILESS_MAIN(TestClassLogs)
#include "tst_classlogs.moc"
