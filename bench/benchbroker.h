#pragma once

// What the network benchmarks share: a private mosquitto on a free loopback
// port and a wait that keeps the event loop running.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace bench {

// Waits with the event loop running until done() or the deadline.
template <typename Condition> bool waitFor(Condition done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

// The stream benchmarks' arguments, "--rate N" and "--seconds S", each a
// positive number; false when anything else is given.
inline bool streamArguments(int* rate, int* seconds)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        bool ok = false;
        const int value = arguments.value(i + 1).toInt(&ok);
        if (arguments.at(i) == QLatin1String("--rate") && ok && value > 0)
            *rate = value;
        else if (arguments.at(i) == QLatin1String("--seconds") && ok && value > 0)
            *seconds = value;
        else
            return false;
        ++i;
    }
    return true;
}

// A mosquitto of the benchmark's own: no limit on the messages it queues for
// a slow subscriber (the default drops beyond 1000, which would count as loss
// of the broker, not of the client), and a log of subscriptions only.
class Broker
{
public:
    ~Broker()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    bool start(QString* error)
    {
        QTcpServer probe;
        if (!dir.isValid() || !probe.listen(QHostAddress::LocalHost, 0)) {
            *error = QStringLiteral("no temporary folder or free port");
            return false;
        }
        port = probe.serverPort();
        probe.close();
        QByteArray config = "per_listener_settings false\nallow_anonymous true\nmax_queued_messages 0\n";
        if (::geteuid() == 0)
            config += "user root\n";
        config += "listener " + QByteArray::number(port) + " 127.0.0.1\n";
        config += "log_dest file " + QFile::encodeName(logFile()) + "\nlog_type subscribe\n";
        QFile file(dir.filePath(QStringLiteral("mosquitto.conf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
            *error = QStringLiteral("cannot write the broker configuration");
            return false;
        }
        file.close();
        process.start(QStringLiteral("/usr/sbin/mosquitto"), { QStringLiteral("-c"), file.fileName() });
        if (!process.waitForStarted(5000)) {
            *error = QStringLiteral("mosquitto: ") + process.errorString();
            return false;
        }
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            QTcpSocket socket;
            socket.connectToHost(QStringLiteral("127.0.0.1"), port);
            if (socket.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        *error = QStringLiteral("mosquitto did not come up");
        return false;
    }

    bool logHolds(const QString& text) const
    {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text);
    }

    // The "global" section of a connection configuration for this broker.
    QJsonObject global(const QString& installation) const
    {
        return QJsonObject { { QStringLiteral("host"), QStringLiteral("127.0.0.1") },
            { QStringLiteral("port"), port }, { QStringLiteral("installation_id"), installation },
            { QStringLiteral("autoconnect"), false } };
    }

    quint16 port = 0;

private:
    QString logFile() const { return dir.filePath(QStringLiteral("mosquitto.log")); }

    QTemporaryDir dir;
    QProcess process;
};

} // namespace bench
