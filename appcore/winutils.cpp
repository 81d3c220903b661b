#include "winutils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <memory>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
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

QStringList& handOverFiles()
{
    static QStringList files;
    return files;
}

std::function<void(const QString&)>& fileReceiver()
{
    static std::function<void(const QString&)> receive;
    return receive;
}

constexpr int raiseWaitMs = 2000;

// Whether path is a folder (not a link to one) of this user.
bool ownFolder(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid();
}

// Makes path a folder that only this user may enter: made when missing, its
// access narrowed when others may enter it. False, with *problem, when it is
// a link, no folder or another user's: nothing of it is then trusted.
bool makePrivateFolder(const QString& path, QString* problem)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("cannot make %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        *problem = QStringLiteral("%1 is no folder").arg(path);
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        *problem = QStringLiteral("%1 belongs to another user").arg(path);
        return false;
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(native.constData(), S_IRWXU) != 0) {
        *problem = QStringLiteral("cannot close %1 to other users: %2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

enum class SocketState
{
    Missing,
    Own,
    Foreign, // not a socket of this user: neither removed, nor spoken to
};

SocketState socketState(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? SocketState::Missing : SocketState::Foreign;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid() ? SocketState::Own : SocketState::Foreign;
}

// One request a line: "raise", or "open " and a percent-encoded path (a path
// may hold any character, a line break too).
const QByteArray openRequest = QByteArrayLiteral("open ");

int signalPipe[2] = { -1, -1 };

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the GUI thread does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

// Hands the running instance this start's files and asks it to raise its
// window; the second start ends either way, and says when its files did not
// get there.
void requestRaise()
{
    auto send = [] {
        const QStringList& files = handOverFiles();
        // Only a socket of this user, in this user's own folder, gets the paths.
        QString problem;
        const QString path = WinUtils::serverName(&problem);
        if (!path.isEmpty() && socketState(path) != SocketState::Own)
            problem = QStringLiteral("%1 is no socket of this user").arg(path);
        if (!problem.isEmpty()) {
            for (const QString& file : files)
                qWarning("Could not hand \"%s\" to the running instance: %s", qPrintable(file), qPrintable(problem));
            qWarning("Could not ask the running instance to raise its window: %s", qPrintable(problem));
            return;
        }
        QLocalSocket socket;
        socket.connectToServer(path);
        QByteArray requests;
        for (const QString& file : files)
            requests += openRequest + file.toUtf8().toPercentEncoding() + '\n';
        requests += "raise\n";
        bool sent = socket.waitForConnected(raiseWaitMs) && socket.write(requests) == requests.size();
        while (sent && socket.bytesToWrite() > 0)
            sent = socket.waitForBytesWritten(raiseWaitMs);
        socket.disconnectFromServer();
        for (const QString& file : files) {
            if (sent)
                qInfo("Handed \"%s\" to the running instance", qPrintable(file));
            else
                qWarning("Could not hand \"%s\" to the running instance: %s", qPrintable(file),
                    qPrintable(socket.errorString()));
        }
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

QString WinUtils::socketFolder(QString* problem)
{
    QString ignored;
    QString& why = problem ? *problem : ignored;
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    const bool useRuntime = QDir::isAbsolutePath(runtime) && ownFolder(runtime);
    if (!useRuntime)
        QDir().mkpath(dataRoot());
    const QString folder
        = useRuntime ? QDir(runtime).filePath(QStringLiteral("Tavodesk")) : QDir(dataRoot()).filePath(QStringLiteral("run"));
    return makePrivateFolder(folder, &why) ? folder : QString();
}

QString WinUtils::serverName(QString* problem)
{
    // Several data roots of one user share the runtime folder.
    const QByteArray hash = QCryptographicHash::hash(dataRoot().toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString folder = socketFolder(problem);
    const QString name = QStringLiteral("instance-%1").arg(QString::fromLatin1(hash.left(16)));
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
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

void WinUtils::setHandOverFiles(const QStringList& files)
{
    handOverFiles() = files;
}

void WinUtils::setFileReceiver(std::function<void(const QString&)> receive)
{
    fileReceiver() = std::move(receive);
}

QString WinUtils::getMainWindowTitle()
{
    return QStringLiteral("%1").arg(QStringLiteral("Tavodesk"));
}

bool WinUtils::listenForRaise(std::function<void()> raise)
{
    if (raiseServer())
        return true;
    QString problem;
    const QString path = serverName(&problem);
    if (!path.isEmpty() && socketState(path) == SocketState::Foreign)
        problem = QStringLiteral("%1 is no socket of this user").arg(path);
    if (!problem.isEmpty()) {
        qWarning("Cannot listen for later starts: %s", qPrintable(problem));
        return false;
    }
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket of ours is left only by a start that is gone: the lock is ours now.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        qWarning("Cannot listen for later starts: %s", qPrintable(server->errorString()));
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, raise] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, raise] {
                while (socket->canReadLine()) {
                    const QByteArray line = socket->readLine().trimmed();
                    if (line == "raise") {
                        raise();
                    } else if (line.startsWith(openRequest)) {
                        const QString file = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(openRequest.size())));
                        if (fileReceiver())
                            fileReceiver()(file);
                        else
                            qWarning("A second start handed over \"%s\"; nothing here takes files", qPrintable(file));
                    }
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
