#include "winutils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <memory>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {

std::unique_ptr<QLockFile>& instanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

QLocalServer*& raiseServer()
{
    static QLocalServer* server = nullptr;
    return server;
}

QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

constexpr int raiseWaitMs = 2000;

int signalPipe[2] = { -1, -1 };

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the GUI thread does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

// Asks the running instance to raise its window; best effort, the second start
// ends either way.
void requestRaise()
{
    auto send = [] {
        QLocalSocket socket;
        socket.connectToServer(WinUtils::serverName());
        if (!socket.waitForConnected(raiseWaitMs))
            return;
        socket.write("raise\n");
        socket.waitForBytesWritten(raiseWaitMs);
        socket.disconnectFromServer();
    };
    if (QCoreApplication::instance()) {
        send();
        return;
    }
    int argc = 1;
    char name[] = "Tavodesk";
    char* argv[] = { name, nullptr };
    QCoreApplication app(argc, argv);
    send();
}

} // namespace

WinUtils::WinUtils(QObject* parent)
    : QObject(parent)
{
}

WinUtils::~WinUtils() = default;

bool WinUtils::attachParentConsole()
{
    return ::isatty(STDERR_FILENO) == 1;
}

QString WinUtils::lockFilePath()
{
    return dataRoot() + QStringLiteral("/tavodesk.lock");
}

QString WinUtils::serverName()
{
    const QByteArray hash = QCryptographicHash::hash(dataRoot().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("tavodesk-%1").arg(QString::fromLatin1(hash.left(16)));
}

bool WinUtils::isAlreadyRunning()
{
    if (instanceLock())
        return false;
    QDir().mkpath(dataRoot());
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    // A lock left by a process that is gone counts as free at once.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        instanceLock() = std::move(lock);
        return false;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        // No lock can be taken at all (read-only data root): let the program
        // start and report its own file errors rather than refuse to run.
        qWarning("Cannot take the single-instance lock %s", qPrintable(lockFilePath()));
        return false;
    }
    requestRaise();
    return true;
}

QString WinUtils::getMainWindowTitle()
{
    return QStringLiteral("%1").arg(QStringLiteral("Tavodesk"));
}

bool WinUtils::listenForRaise(std::function<void()> raise)
{
    if (raiseServer())
        return true;
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(serverName());
    if (!server->listen(serverName())) {
        qWarning("Cannot listen for later starts: %s", qPrintable(server->errorString()));
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, raise] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, raise] {
                while (socket->canReadLine()) {
                    if (socket->readLine().trimmed() == "raise")
                        raise();
                }
            });
        }
    });
    raiseServer() = server;
    return true;
}

bool WinUtils::closeOnTerminationSignals(std::function<void()> close)
{
    if (signalPipe[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [close] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(signal, &action, nullptr);
    return true;
}

void WinUtils::releaseInstance()
{
    if (raiseServer()) {
        raiseServer()->close();
        raiseServer()->deleteLater();
        raiseServer() = nullptr;
    }
    instanceLock().reset();
}
