/*
 * Manages NetMan's link to the MQTT client, from wiring and certificate list to thread and
 * teardown. initComunication() wires the signals; initConnection() then fills in the settings,
 * starts the client's thread and asks for the connection by signal. The broker's acceptance only
 * moves the status to waiting, and the core's presentation moves it to connected and lets the
 * database statuses through. Once the core is refused, broker answers and presentations no longer
 * change the status. At the end stopClientThread() has to run before releaseClient(), which clears
 * the client pointer that the former needs.
 */
#include "netconnection.h"

#include "netman.h"

#include <database/database.h>
#include <datamodels/connectivitymodel.h>
#include <libmosquittoproto/protoclient.h>
#include <logs/classlogs.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

using utility::logs::LOG_ERROR;
using utility::logs::LOG_INFO;
using utility::logs::LOG_WARNING;

namespace {

const QString EMBEDDED_CA_LIST = QStringLiteral(":/conf/data/CAs.pem");
// The client publishes its will and leaves 1000 ms later; give it that and a little.
constexpr int MIN_DISCONNECT_WAIT_MS = 1100;

struct Link
{
    // True: the client emits and NetMan receives. False: NetMan emits and the client receives.
    bool fromClient;
    const char* signal;
    const char* slot;
};

// NetMan's wiring to the client. The first six go with connectProtoclient(false);
// connect and disconnect requests stay, so that teardown can still ask the
// client to leave.
const Link CLIENT_LINKS[] = {
    { true, SIGNAL(on_Presentation(QString, QString, bool, QJsonObject)),
        SLOT(onServerPresentation(QString, QString, bool, QJsonObject)) },
    { true, SIGNAL(onMasterIdError(QJsonObject)), SLOT(onMasterIdError(QJsonObject)) },
    { true, SIGNAL(onPublishError(QJsonObject, QString)), SLOT(onPublishError(QJsonObject, QString)) },
    { true, SIGNAL(onBrokerConnection(int, int)), SLOT(onBrokerConnection(int, int)) },
    { true, SIGNAL(onBrokerDisconnection(int)), SLOT(onBrokerDisconnection(int)) },
    { false, SIGNAL(onPublish(QJsonObject)), SLOT(publish(QJsonObject)) },
    { false, SIGNAL(eventconnect(QString, bool)), SLOT(connect(QString, bool)) },
    { false, SIGNAL(eventdisconnection(bool)), SLOT(disconnection(bool)) },
};
// Counts rows from the top of CLIENT_LINKS, so the order of that table matters. A link that
// teardown still needs must stay below the sixth row, and a row added above it changes this
// number.
constexpr int UNWIRED_CLIENT_LINKS = 6;

// The number connectStatusLinks() reports for a switch. It stands for the three connections made
// in forwardStatuses() and must follow them.
constexpr int STATUS_LINKS = 3;

// With the unique flag a repeated connect of the same pair fails instead of doubling the calls, so
// connectProtoclient() may be called again. Queued delivery runs each slot on its receiver's
// thread.
const auto QUEUED_ONCE = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);

// Copies the list built into the program to the given path and makes it read-only. Returns false,
// with a log line, if the list cannot be read or written.
bool writeEmbeddedCaList(const QString& path)
{
    QFile source(EMBEDDED_CA_LIST);
    if (!source.open(QIODevice::ReadOnly)) {
        TLOGF(
            LOG_ERROR, QStringLiteral("initConnection"), QStringLiteral("The program's CA list is missing"));
        return false;
    }
    const QByteArray content = source.readAll();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // leaves no half-written list behind. A short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        TLOGF(LOG_ERROR, QStringLiteral("initConnection"),
            QStringLiteral("Cannot write the CA list %1: %2").arg(path, file.errorString()));
        return false;
    }
    // Nobody edits it in place: a changed list comes with a new program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace

void NetConnection::initComunication()
{
    TLOGF(
        LOG_INFO, QStringLiteral("initComunication"), QStringLiteral("Initialize net manager comunication"));
    connectProtoclient(true);
    forwardStatuses();
    m.m_protoclient->setStatusbroker(false);
    m.m_protoclient->setMosquittoLog(false);
}

// Returns how many links really changed: 8 for the first connect, 0 for a repeated one, 6 for a
// disconnect after it, and 0 without a client.
int NetConnection::connectProtoclient(bool connect)
{
    comunication::protoclient_t* client = m.m_protoclient;
    if (!client)
        return 0;
    int changed = 0;
    int index = 0;
    for (const Link& link : CLIENT_LINKS) {
        QObject* sender = link.fromClient ? static_cast<QObject*>(client) : &m;
        QObject* receiver = link.fromClient ? static_cast<QObject*>(&m) : client;
        if (connect) {
            if (QObject::connect(sender, link.signal, receiver, link.slot, QUEUED_ONCE))
                ++changed;
        } else if (index < UNWIRED_CLIENT_LINKS
            && QObject::disconnect(sender, link.signal, receiver, link.slot)) {
            ++changed;
        }
        ++index;
    }
    return changed;
}

// Connects the three database statuses once and leaves them connected; m_statusesTaken decides
// whether they are taken. The client is remembered because Qt's unique connections do not work
// with lambdas, so a second call would otherwise deliver each status twice.
void NetConnection::forwardStatuses()
{
    comunication::protoclient_t* client = m.m_protoclient;
    if (!client || m_forwardedClient == client)
        return;
    m_forwardedClient = client;
    using client_t = comunication::protoclient_t;
    // Queued behind the presentation the client emitted before them.
    QObject::connect(client, &client_t::onDatabasePersistentStatus, &m, [this](const QJsonObject& packet) {
        // Tested on delivery, not on emission. A status emitted right after the presentation is
        // still taken, because serverPresentation() has opened the gate by the time it arrives.
        if (m_statusesTaken)
            m.onDatabasePersistentStatus(packet);
    }, Qt::QueuedConnection);
    QObject::connect(client, &client_t::onDatabaseRealtimeStatus, &m, [this](const QJsonObject& packet) {
        if (m_statusesTaken)
            m.onDatabaseRealtimeStatus(packet);
    }, Qt::QueuedConnection);
    QObject::connect(client, &client_t::onDatabasePresenceSimulationStatus, &m, [this](const QJsonObject& packet) {
        if (m_statusesTaken)
            m.onDatabasePresenceSimulationStatus(packet);
    }, Qt::QueuedConnection);
}

// Opens or closes the gate for the database statuses. Returns 3 when that changed something and 0
// when the gate already stood that way or there is no client.
int NetConnection::connectStatusLinks(bool connect)
{
    if (!m.m_protoclient)
        return 0;
    forwardStatuses();
    if (m_statusesTaken == connect)
        return 0;
    m_statusesTaken = connect;
    return STATUS_LINKS;
}

// Picks the CA file: the configured one if it exists and is allowed, otherwise CAs.pem in the
// configuration root. That file is created from the built-in list when it is missing.
QString NetConnection::resolveCaFile(
    const QString& configured, const QString& installationFolder, const QString& configRootPath)
{
    if (!configured.isEmpty()) {
        const QFileInfo info(configured);
        if (info.isAbsolute()) {
            // An absolute path is taken as configured, without the folder check. If no file is
            // there, the fallback below is used.
            if (info.isFile())
                return configured;
        } else {
            // The path comes from the installation's file: it must stay inside that folder.
            const QString folder = QFileInfo(installationFolder).canonicalFilePath();
            // The canonical path has ".." and symbolic links resolved and is empty when nothing
            // exists there. In the folder /data/home, "certs/ca.pem" becomes
            // /data/home/certs/ca.pem and passes, while "../ca.pem" becomes /data/ca.pem and does
            // not.
            const QString candidate
                = QFileInfo(QDir(installationFolder).filePath(configured)).canonicalFilePath();
            // The added slash keeps a neighbour such as /data/home2 from matching /data/home.
            // Without the test for an empty folder the prefix would be just "/", which every
            // absolute path on Unix begins with.
            if (!folder.isEmpty() && candidate.startsWith(folder + QLatin1Char('/'))
                && QFileInfo(candidate).isFile())
                return candidate;
        }
    }
    const QString fallback = configRootPath + QStringLiteral("/CAs.pem");
    if (!QFileInfo::exists(fallback))
        writeEmbeddedCaList(fallback);
    return fallback;
}

// Prepares the client's settings and asks it to connect. The outcome arrives later, through
// brokerConnection(). With start false nothing happens at all.
void NetConnection::initConnection(bool start)
{
    if (!start)
        return;
    comunication::protoclient_t* client = m.m_protoclient;
    const QString function = QStringLiteral("initConnection");
    m.setConnectStatus(ConnectivityModel::CONNECTIVITY_STATUS_UNKNOWN);

    auto mqtt = client->getConfig()->getMqtt();
    const QString host = m.m_localMode ? m.m_hostAddress : QString();
    TLOGF(LOG_INFO, function, QStringLiteral("Try to connect to broker on %1").arg(host));
    mqtt->getGlobal()->setHost(host);
    // The broker's certificate is checked in every mode.
    mqtt->getSecurity()->setTls_insecure(false);
    mqtt->getSecurity()->setCa_file(
        resolveCaFile(mqtt->getSecurity()->getCa_file(), m.m_installationFolder, m.m_configRootPath));

    // The settings above are written first because from here on the client's slots run on another
    // thread.
    client->moveToThread(&m.m_clientThread);
    m.m_clientThread.start(QThread::InheritPriority);

    // The signal is queued, so the connect slot runs on the client's thread and this call does not
    // wait for the broker.
    emit m.eventconnect(mqtt->getConnect()->getUsername(), false);
    m.setConnectStatus(ConnectivityModel::CONNECTIVITY_STATUS_TRYING);
}

// Gives the middle part of a log line: the caller puts "(" and the code before it and the address
// after it. Code 5 thus reads "(5) Connection Refused: not authorised " followed by host and port.
// Codes 1 to 5 match the connect return codes of MQTT 3.1.1.
QString NetConnection::brokerAnswerText(int rc, bool afterConnection)
{
    const QString word = afterConnection ? QStringLiteral("Connection") : QStringLiteral("Disconnection");
    switch (rc) {
    case 0:
        return afterConnection ? QStringLiteral(") Connected to broker to ")
                               : QStringLiteral(") Disconnected to broker to ");
    case 1:
        return QStringLiteral(") %1 Refused: unacceptable protocol version to ").arg(word);
    case 2:
        return QStringLiteral(") %1 Refused: identifier rejected to ").arg(word);
    case 3:
        return QStringLiteral(") %1 Refused: broker unavailable to ").arg(word);
    case 4:
        return QStringLiteral(") %1 Refused: bad user name or password to ").arg(word);
    case 5:
        return QStringLiteral(") %1 Refused: not authorised ").arg(word);
    case 7:
        return QStringLiteral(") %1 lost connection ").arg(word);
    case 14:
        return QStringLiteral(") %1 internal error (maby broker is down or wrong port) ").arg(word);
    default:
        return QStringLiteral(") %1 Refused: unknown reason ").arg(word);
    }
}

// Without a client only the colon is returned, so the callers' log line can still be built.
QString NetConnection::brokerAddress() const
{
    if (!m.m_protoclient)
        return QStringLiteral(":");
    const auto global = m.m_protoclient->getConfig()->getMqtt()->getGlobal();
    return global->getHost() + QLatin1Char(':') + QString::number(global->getPort());
}

// Code 0 means that the broker accepted the client, not that the core is there. The status
// therefore waits for the server until its presentation arrives.
void NetConnection::brokerConnection(int rc)
{
    if (m.m_coreRefused) {
        TLOGF(LOG_INFO, QStringLiteral("onBrokerConnection"),
            QStringLiteral("(%1) ignored: the core's versions were refused").arg(rc));
        return;
    }
    m.setConnectStatus(rc == 0 ? ConnectivityModel::CONNECTIVITY_STATUS_WAIT_SERVER
                               : ConnectivityModel::CONNECTIVITY_STATUS_ERROR);
    TLOGF(rc == 0 ? LOG_INFO : LOG_ERROR, QStringLiteral("onBrokerConnection"),
        QStringLiteral("(") + QString::number(rc) + brokerAnswerText(rc, true) + brokerAddress());
}

// Code 0 is a regular leave and gives offline; any other code gives an error. After a refused core
// the status is left as it was.
void NetConnection::brokerDisconnection(int rc)
{
    if (m.m_coreRefused) {
        TLOGF(LOG_INFO, QStringLiteral("onBrokerDisconnection"),
            QStringLiteral("(%1) after the core's versions were refused").arg(rc));
        return;
    }
    m.setConnectStatus(rc == 0 ? ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE
                               : ConnectivityModel::CONNECTIVITY_STATUS_ERROR);
    TLOGF(rc == 0 ? LOG_INFO : LOG_ERROR, QStringLiteral("onBrokerDisconnection"),
        QStringLiteral("(") + QString::number(rc) + brokerAnswerText(rc, false) + brokerAddress());
}

void NetConnection::serverPresentation(bool status, const QJsonObject& payload)
{
    const QString function = QStringLiteral("onServerPresentation");
    if (payload.contains(QStringLiteral("versionApp"))) {
        TLOGF(LOG_INFO, function, QStringLiteral("Checking presentation versioning... "));
        // Emitted ahead of the refusal test, so the version of a refused core is still reported.
        emit m.processVersionCore(payload.value(QStringLiteral("versionApp")).toString());
    }
    if (m.m_coreRefused) {
        // The versions did not match: nothing of this core is taken until the next initialize.
        TLOGF(LOG_WARNING, function, QStringLiteral("Ignoring the presentation of an incompatible core"));
        return;
    }
    if (status) {
        TLOGF(LOG_INFO, function,
            QStringLiteral("System ready connection to server ok ... server is online ...."));
        // The gate must be open before this call returns, since the statuses queued behind the
        // presentation are delivered next and would be dropped otherwise.
        connectStatusLinks(true);
        m.m_serverOnline = true;
        m.setConnectStatus(m.m_localMode ? ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL
                                         : ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_CLOUD);
    } else {
        TLOGF(LOG_WARNING, function, QStringLiteral("Server is offline"));
        // Statuses that arrive while the server is offline are dropped. The broker connection
        // itself is not touched, so the status goes back to waiting and the next presentation can
        // restore it.
        connectStatusLinks(false);
        m.m_serverOnline = false;
        m.setConnectStatus(ConnectivityModel::CONNECTIVITY_STATUS_WAIT_SERVER);
    }
}

// The server counts as offline in every case, but the packet is rolled back only if the persistent
// database's service is not offline.
void NetConnection::masterIdError(const QJsonObject& packet)
{
    m.m_serverOnline = false;
    if (m.m_database->getPersistent()->getService() == database::definition::service_t::offline)
        return;
    TLOGF(LOG_ERROR, QStringLiteral("onMasterIdError"), QStringLiteral("Master id error"));
    m.m_database->roolbackPacket(packet);
}

void NetConnection::publishError(const QJsonObject& packet, const QString& reason)
{
    TLOGF(LOG_WARNING, QStringLiteral("onPublishError"),
        QStringLiteral("Request %1 not sent: %2").arg(packet.value(QStringLiteral("topic")).toString(), reason));
    // Never sent, so the core will not answer it: whoever waits for it hears so now.
    m.m_database->roolbackPacket(packet);
}

// Asks the client to leave the broker and remembers that this was a pause, which resume() needs in
// order to reconnect. Demo mode and offline programming are left alone.
void NetConnection::pause()
{
    if (m.m_demo || m.m_connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING)
        return;
    TLOGF(LOG_INFO, QStringLiteral("onPauseConnection"),
        QStringLiteral("Disconnect from mqtt broker now, due to pause request"));
    emit m.eventdisconnection(true);
    m.m_paused = true;
    m.setConnectStatus(ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE);
}

// Reconnects after a pause and does nothing if there was none. It can be called again while the
// disconnection is still running, as the timer below does.
void NetConnection::resume()
{
    comunication::protoclient_t* client = m.m_protoclient;
    if (m.m_demo || m.m_connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING || !client
        || m.m_coreRefused)
        return;
    const bool connected = client->connected();
    // Connecting now would collide with the pending leave. m_paused stays true, so the retry comes
    // back here until the client is off the broker.
    if (connected && m.m_paused) {
        // The pause's disconnection is still under way.
        QTimer::singleShot(m.m_timings.resumeRetryMs, &m, &NetMan::onResumeConnection);
        return;
    }
    if (connected || !m.m_paused)
        return;
    // Cleared before the request goes out, so that a further resume, such as a retry already
    // scheduled, ends at the test above and does not ask twice.
    m.m_paused = false;
    if (client->connected())
        return;
    const QString user = client->getConfig()->getMqtt()->getConnect()->getUsername();
    TLOGF(LOG_INFO, QStringLiteral("onResumeConnection"),
        QStringLiteral("Reconnect to mqtt broker %1 now, due to resume request").arg(user));
    emit m.eventconnect(user, false);
    m.setConnectStatus(ConnectivityModel::CONNECTIVITY_STATUS_TRYING);
}

// Lets the client leave the broker and then ends its thread, blocking the caller meanwhile. The
// client object stays; releaseClient() deletes it.
void NetConnection::stopClientThread()
{
    comunication::protoclient_t* client = m.m_protoclient;
    if (!client || !m.m_clientThread.isRunning())
        return;
    // Queued to the client's thread, whose event loop must still run to handle it. That is why the
    // thread is asked to quit only after the wait below.
    emit m.eventdisconnection(true);
    // The setting can lengthen the wait but not cut it below the minimum: 500 becomes 1100, 3000
    // stays 3000.
    const int limit = qMax(MIN_DISCONNECT_WAIT_MS, m.m_timings.disconnectWaitMs);
    QElapsedTimer clock;
    clock.start();
    // The client's flag is atomic; the client clears it on its own thread
    // once it has left the broker.
    while (client->getConnected() && clock.elapsed() < limit)
        QThread::msleep(5);
    // After the time limit the thread is stopped all the same, so a broker that does not answer
    // cannot hold up the shutdown for good.
    if (client->getConnected()) {
        TLOGF(LOG_WARNING, QStringLiteral("stopClientThread"),
            QStringLiteral("The client has not left the broker within %1 ms; stopping its thread")
                .arg(limit));
    }
    m.m_clientThread.quit();
    m.m_clientThread.wait();
}

// Deletes the client on the thread it belongs to and returns when that is done. It does not ask
// the client to leave the broker; that is the task of stopClientThread().
void NetConnection::releaseClient()
{
    comunication::protoclient_t* client = m.m_protoclient;
    if (!client)
        return;
    // Cleared first, so that the methods here that test the pointer already find no client while
    // it is being deleted.
    m.m_protoclient = nullptr;
    // Statuses still queued for NetMan find the gate closed and are dropped.
    m_statusesTaken = false;
    if (client->thread() == QThread::currentThread()) {
        // Never handed to its thread (the database could not be loaded).
        delete client;
        return;
    }
    // A thread that has ended runs no deferred deletion: start it again so
    // that the client goes on its own thread, as it must.
    if (!m.m_clientThread.isRunning())
        m.m_clientThread.start(QThread::InheritPriority);
    // Posted before quit(), so the thread still carries out the deletion, at the latest while it
    // finishes. The wait() below makes sure the client is gone on return.
    client->deleteLater();
    m.m_clientThread.quit();
    m.m_clientThread.wait();
}
