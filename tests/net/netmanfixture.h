#pragma once

// What the network manager's tests share: an installation folder under a
// temporary configuration root, the demo project as a device's files, short
// timings, and a NetMan on a thread of its own the way the program runs it.

#include <database/database.h>
#include <netman/netman.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace netmantest {

const QString DEMO_PERSISTENT = QStringLiteral(":/conf/demo/0/database_persistent.json");
const QString DEMO_REALTIME = QStringLiteral(":/conf/demo/0/database_realtime.json");
const QString INSTALLATION = QStringLiteral("inst.test");
constexpr int WAIT_MS = 10000;

inline QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeJson(const QString& path, const QJsonObject& json)
{
    QFile file(path);
    const QByteArray text = QJsonDocument(json).toJson();
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The timings of the program, shortened so that a test sees every timer fire.
inline NetManTimings fastTimings()
{
    NetManTimings timings;
    timings.saveWaitTrafficMs = 200;
    timings.saveCapMs = 1500;
    timings.knxScanMs = 300;
    timings.baosScanMs = 300;
    timings.physicalAddressExtraMs = 200;
    timings.demoScenaryRunMs = 300;
    timings.offlineDownloadAnswerMs = 800;
    timings.disconnectWaitMs = 3000;
    return timings;
}

// A configuration root with one folder per device.
class ConfigRoot
{
public:
    QString path() const { return m_dir.path(); }
    QString folder(const QString& index) const { return m_dir.path() + '/' + index + '/'; }
    QString persistentFile(const QString& index) const { return folder(index) + "database_persistent.json"; }
    QString realtimeFile(const QString& index) const { return folder(index) + "database_realtime.json"; }

    bool install(const QString& index, const QJsonObject& persistent, const QJsonObject& realtime)
    {
        return QDir().mkpath(folder(index)) && writeJson(persistentFile(index), persistent)
            && writeJson(realtimeFile(index), realtime);
    }
    bool installDemo(const QString& index)
    {
        return install(index, readJson(DEMO_PERSISTENT), readJson(DEMO_REALTIME));
    }

    // The broker settings of a device, "comunication.json".
    bool writeBrokerConfig(const QString& index, const QJsonObject& global, const QJsonObject& connect = {},
        const QJsonObject& security = {})
    {
        QJsonObject config { { "global", global } };
        if (!connect.isEmpty())
            config.insert("connect", connect);
        if (!security.isEmpty())
            config.insert("security", security);
        return QDir().mkpath(folder(index)) && writeJson(folder(index) + "comunication.json", config);
    }

private:
    QTemporaryDir m_dir;
};

// A broker setting that reaches nothing: a loopback port nobody listens on.
inline QJsonObject unreachableBroker()
{
    return QJsonObject { { "host", "127.0.0.1" }, { "port", 9 }, { "installation_id", INSTALLATION },
        { "autoconnect", false } };
}

// Calls the argument-less invokable `name` of NetMan by name, on NetMan's
// thread, the way the database manager (which does not link NetMan) does;
// false when NetMan has no such call or it answers another type.
template <typename Result> bool callByName(QObject* netman, const char* name, Result& result)
{
    const QMetaObject* meta = netman->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != 0)
            continue;
        const int expected = qMetaTypeId<Result>();
        if (QMetaType::type(method.typeName()) != expected)
            return false;
        const auto type = netman->thread() == QThread::currentThread() ? Qt::DirectConnection
                                                                       : Qt::BlockingQueuedConnection;
        return method.invoke(netman, type, QReturnArgument<Result>(method.typeName(), result));
    }
    return false;
}

// The order in which NetMan reported its two statuses, as "c<connect status>"
// and "n<netman status>".
class StatusTrail : public QObject
{
public:
    explicit StatusTrail(NetMan* netman)
    {
        connect(netman, &NetMan::connectStatusChanged, this,
            [this](int status) { trail.append(QStringLiteral("c%1").arg(status)); });
        connect(netman, &NetMan::netmanStatusChanged, this,
            [this](int status) { trail.append(QStringLiteral("n%1").arg(status)); });
    }
    QStringList connectStatuses() const
    {
        QStringList statuses;
        for (const QString& entry : trail) {
            if (entry.startsWith('c'))
                statuses.append(entry.mid(1));
        }
        return statuses;
    }

    QStringList trail;
};

// NetMan on a thread of its own; slots reached queued, teardown by a blocking
// queued uninitialize, as the application shell does it.
class NetManThread
{
public:
    explicit NetManThread(const NetManTimings& timings = fastTimings()) : netman(new NetMan(nullptr))
    {
        netman->setTimings(timings);
        netman->moveToThread(&thread);
        thread.start();
    }
    ~NetManThread()
    {
        QMetaObject::invokeMethod(netman, "uninitialize", Qt::BlockingQueuedConnection);
        netman->deleteLater();
        thread.quit();
        thread.wait();
    }
    NetManThread(const NetManThread&) = delete;
    NetManThread& operator=(const NetManThread&) = delete;

    template <typename... Args> void invoke(const char* slot, Args... args)
    {
        QMetaObject::invokeMethod(netman, slot, Qt::QueuedConnection, args...);
    }
    template <typename... Args> void invokeBlocking(const char* slot, Args... args)
    {
        QMetaObject::invokeMethod(netman, slot, Qt::BlockingQueuedConnection, args...);
    }
    void initialize(int mode, bool demo, const QString& index, const QString& root,
        bool offlineProgramming = false, const QString& host = QString(), bool localMode = false)
    {
        invoke("initialize", Q_ARG(int, mode), Q_ARG(bool, demo), Q_ARG(QString, index), Q_ARG(QString, root),
            Q_ARG(bool, offlineProgramming), Q_ARG(QString, host), Q_ARG(bool, localMode));
    }

    NetMan* netman;
    QThread thread;
};

} // namespace netmantest
