#include "mosquittobroker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <unistd.h>

namespace testsupport {

namespace {

const char* const kMosquitto = "/usr/sbin/mosquitto";
const int kStartAttempts = 5;
const int kStartTimeoutMs = 10000;
const int kStopTimeoutMs = 5000;
const int kToolTimeoutMs = 30000;

const char* const kOpensslConfig = R"([ req ]
distinguished_name = dn
prompt = no
[ dn ]
CN = unused
[ authority ]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
)";

// mosquitto started as root drops to the user of its "user" option, so that
// everything it reads must be readable by others too.
const QFileDevice::Permissions kWorldReadable
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
const QFileDevice::Permissions kWorldListable
    = kWorldReadable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
        && file.setPermissions(kWorldReadable);
}

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

MosquittoBroker::MosquittoBroker(Auth auth, Tls tls) : auth_(auth), tls_(tls) { }

MosquittoBroker::~MosquittoBroker()
{
    stop();
}

QString MosquittoBroker::caFile() const
{
    return dir_.filePath(QStringLiteral("ca.crt"));
}

bool MosquittoBroker::start()
{
    if (isRunning())
        return true;
    if (!prepared_ && !prepare())
        return false;
    const bool portChosen = port_ != 0;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        if (!portChosen) {
            port_ = freeLoopbackPort();
            if (port_ == 0) {
                error_ = QStringLiteral("no free loopback port");
                return false;
            }
        }
        if (!writeConfig())
            return false;
        if (launch())
            return true;
        // Someone else took the port between the probe and mosquitto's bind.
        if (portChosen || !log().mid(launchOffset_).contains(QLatin1String("Address already in use")))
            return false;
    }
    return false;
}

void MosquittoBroker::stop()
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate(); // SIGTERM
        if (!process_->waitForFinished(kStopTimeoutMs)) {
            process_->kill();
            process_->waitForFinished(kStopTimeoutMs);
        }
    }
    process_.reset();
}

bool MosquittoBroker::isRunning() const
{
    return process_ && process_->state() == QProcess::Running;
}

QString MosquittoBroker::logFile() const
{
    return dir_.filePath(QStringLiteral("mosquitto.log"));
}

QString MosquittoBroker::log() const
{
    QFile file(logFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int MosquittoBroker::logCount(const QString& text) const
{
    return log().count(text);
}

QStringList MosquittoBroker::clientArguments() const
{
    QStringList arguments { QStringLiteral("-h"), host(), QStringLiteral("-p"), QString::number(port_) };
    if (auth_ == Auth::Password)
        arguments << QStringLiteral("-u") << user() << QStringLiteral("-P") << password();
    if (tls_ != Tls::Off)
        arguments << QStringLiteral("--cafile") << caFile();
    if (tls_ == Tls::OtherHost)
        arguments << QStringLiteral("--insecure");
    return arguments;
}

bool MosquittoBroker::publish(const QString& topic, const QByteArray& payload, int qos, bool retain)
{
    QStringList arguments = clientArguments();
    arguments << QStringLiteral("-t") << topic << QStringLiteral("-q") << QString::number(qos)
              << QStringLiteral("-s");
    if (retain)
        arguments << QStringLiteral("-r");
    QProcess pub;
    pub.start(QStringLiteral("mosquitto_pub"), arguments);
    if (!pub.waitForStarted(kToolTimeoutMs)) {
        error_ = QStringLiteral("mosquitto_pub: ") + pub.errorString();
        return false;
    }
    pub.write(payload);
    pub.closeWriteChannel();
    if (!pub.waitForFinished(kToolTimeoutMs) || pub.exitStatus() != QProcess::NormalExit
        || pub.exitCode() != 0) {
        error_
            = QStringLiteral("mosquitto_pub failed: ") + QString::fromLocal8Bit(pub.readAllStandardError());
        return false;
    }
    return true;
}

std::unique_ptr<MosquittoSubscriber> MosquittoBroker::subscribe(const QString& topicFilter, int qos)
{
    std::unique_ptr<MosquittoSubscriber> subscriber(new MosquittoSubscriber);
    subscriber->clientId_ = QStringLiteral("testsub-%1-%2").arg(::getpid()).arg(++subscribers_);
    QStringList arguments = clientArguments();
    arguments << QStringLiteral("-i") << subscriber->clientId_ << QStringLiteral("-t") << topicFilter
              << QStringLiteral("-q") << QString::number(qos) << QStringLiteral("-F")
              << QStringLiteral("%t\\t%q\\t%r\\t%x");
    subscriber->process_.start(QStringLiteral("mosquitto_sub"), arguments);
    if (!subscriber->process_.waitForStarted(kToolTimeoutMs)) {
        error_ = QStringLiteral("mosquitto_sub: ") + subscriber->process_.errorString();
        return nullptr;
    }
    // The broker logs "<client id> <qos> <filter>" once the subscription holds.
    const QString granted
        = subscriber->clientId_ + QLatin1Char(' ') + QString::number(qos) + QLatin1Char(' ') + topicFilter;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!log().contains(granted)) {
        if (deadline.hasExpired() || subscriber->process_.state() != QProcess::Running) {
            error_ = QStringLiteral("mosquitto_sub did not subscribe: ")
                + QString::fromLocal8Bit(subscriber->process_.readAllStandardError());
            return nullptr;
        }
        QThread::msleep(20);
    }
    return subscriber;
}

bool MosquittoBroker::prepare()
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder: ") + dir_.errorString();
        return false;
    }
    if (!QFile::setPermissions(dir_.path(), kWorldListable)) {
        error_ = QStringLiteral("cannot open up ") + dir_.path();
        return false;
    }
    if (auth_ == Auth::Password) {
        // mosquitto_passwd refuses to overwrite nothing: it creates the file with -c.
        if (!runTool(QStringLiteral("mosquitto_passwd"),
                { QStringLiteral("-c"), QStringLiteral("-b"), dir_.filePath(QStringLiteral("passwd")), user(),
                    password() })
            || !QFile::setPermissions(dir_.filePath(QStringLiteral("passwd")), kWorldReadable))
            return false;
    }
    if (tls_ != Tls::Off && !makeCertificates())
        return false;
    prepared_ = true;
    return true;
}

bool MosquittoBroker::makeCertificates()
{
    const bool loopback = tls_ == Tls::Loopback;
    const QByteArray serverName = loopback ? "127.0.0.1" : "broker.other.example";
    const QByteArray altNames
        = loopback ? "IP:127.0.0.1,DNS:localhost" : "DNS:broker.other.example,IP:192.0.2.7";
    const QByteArray extensions = "basicConstraints = CA:FALSE\n"
                                  "keyUsage = critical,digitalSignature,keyEncipherment\n"
                                  "extendedKeyUsage = serverAuth\n"
                                  "subjectAltName = "
        + altNames + "\n";
    if (!writeFile(dir_.filePath(QStringLiteral("openssl.cnf")), kOpensslConfig)
        || !writeFile(dir_.filePath(QStringLiteral("server.ext")), extensions)) {
        error_ = QStringLiteral("cannot write the openssl set-up");
        return false;
    }
    const QStringList ecKey { QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes") };
    const bool made = runTool(QStringLiteral("openssl"),
                          QStringList { "req", "-config", "openssl.cnf", "-x509" } + ecKey
                              + QStringList { "-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj",
                                  "/CN=Tavodesk Test CA", "-extensions", "authority" })
        && runTool(QStringLiteral("openssl"),
            QStringList { "req", "-config", "openssl.cnf", "-new" } + ecKey
                + QStringList { "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=" + serverName })
        && runTool(QStringLiteral("openssl"),
            { "x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                "-out", "server.crt", "-days", "2", "-sha256", "-extfile", "server.ext" });
    if (!made)
        return false;
    for (const char* name : { "ca.crt", "server.crt", "server.key" }) {
        if (!QFile::setPermissions(dir_.filePath(QString::fromLatin1(name)), kWorldReadable)) {
            error_ = QStringLiteral("cannot open up ") + QString::fromLatin1(name);
            return false;
        }
    }
    return true;
}

bool MosquittoBroker::runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(dir_.path());
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(kToolTimeoutMs) || tool.exitStatus() != QProcess::NormalExit
        || tool.exitCode() != 0) {
        error_ = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
            + QString::fromLocal8Bit(tool.readAll()) + tool.errorString();
        return false;
    }
    return true;
}

bool MosquittoBroker::writeConfig()
{
    QByteArray config = "per_listener_settings false\n"
                        "persistence false\n"
                        "log_dest stderr\n"
                        "log_type all\n"
                        "connection_messages true\n";
    // As root, mosquitto would switch to the account "mosquitto"; the test's
    // broker stays with the test's own identity instead, so that it depends
    // on no system account. The files are readable by others all the same.
    if (::geteuid() == 0)
        config += "user root\n";
    if (auth_ == Auth::Password) {
        config += "allow_anonymous false\n";
        config += "password_file " + QFile::encodeName(dir_.filePath(QStringLiteral("passwd"))) + "\n";
    } else {
        config += "allow_anonymous true\n";
    }
    config += "listener " + QByteArray::number(port_) + " 127.0.0.1\n";
    if (tls_ != Tls::Off) {
        config += "cafile " + QFile::encodeName(caFile()) + "\n";
        config += "certfile " + QFile::encodeName(dir_.filePath(QStringLiteral("server.crt"))) + "\n";
        config += "keyfile " + QFile::encodeName(dir_.filePath(QStringLiteral("server.key"))) + "\n";
        config += "require_certificate false\n";
    }
    if (!writeFile(dir_.filePath(QStringLiteral("mosquitto.conf")), config)) {
        error_ = QStringLiteral("cannot write mosquitto.conf");
        return false;
    }
    return true;
}

bool MosquittoBroker::launch()
{
    launchOffset_ = log().size();
    process_.reset(new QProcess);
    process_->setWorkingDirectory(dir_.path());
    // A file, not a pipe: a broker that logs everything must never block on
    // a full pipe while a test waits for something else.
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(logFile(), QIODevice::Append);
    process_->start(QString::fromLatin1(kMosquitto),
        { QStringLiteral("-c"), dir_.filePath(QStringLiteral("mosquitto.conf")) });
    if (!process_->waitForStarted(kStartTimeoutMs)) {
        error_ = QString::fromLatin1(kMosquitto) + QStringLiteral(": ") + process_->errorString();
        process_.reset();
        return false;
    }
    if (waitUntilListening(kStartTimeoutMs))
        return true;
    error_
        = QStringLiteral("mosquitto did not start on port %1: %2").arg(port_).arg(log().mid(launchOffset_));
    stop();
    return false;
}

bool MosquittoBroker::waitUntilListening(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (process_->state() != QProcess::Running)
            return false;
        // "running" comes after every listener is bound: the port is ours.
        if (log().mid(launchOffset_).contains(QLatin1String(" running"))) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            if (probe.waitForConnected(200)) {
                probe.abort();
                return true;
            }
        }
        QThread::msleep(20);
    }
    return false;
}

MosquittoSubscriber::~MosquittoSubscriber()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
}

QList<MosquittoSubscriber::Message> MosquittoSubscriber::messages()
{
    pending_ += process_.readAllStandardOutput();
    int end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 4)
            continue;
        Message message;
        message.topic = QString::fromUtf8(fields.at(0));
        message.qos = fields.at(1).toInt();
        message.retain = fields.at(2) == "1";
        message.payload = QByteArray::fromHex(fields.at(3));
        messages_.append(message);
    }
    return messages_;
}

bool MosquittoSubscriber::waitForMessages(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (messages().size() < count) {
        if (deadline.hasExpired() || process_.state() != QProcess::Running)
            return false;
        process_.waitForReadyRead(50);
    }
    return true;
}

} // namespace testsupport
