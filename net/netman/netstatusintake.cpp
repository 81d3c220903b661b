/*
 * Feeds the core's status messages into NetMan's database: a handler reads the current hash list
 * into NetMan, strips ids from the topic and passes the packet to the matching part's update. The
 * persistent path does more. A whole database must first pass the version check, may then settle a
 * requested download or discard, and is held back behind a prompt while offline changes await a
 * decision. That decision lives in NetMan's flags for pending changes, requested download and
 * requested discharge. Send failure, timeout and loss of the core all end in downloadNotAccepted,
 * which closes the request but leaves the changes pending.
 */
#include "netstatusintake.h"

#include "dbtopics.h"
#include "netconnection.h"
#include "netman.h"

#include <database/database.h>
#include <datamodels/connectivitymodel.h>
#include <libmosquittoproto/protoclient.h>
#include <logs/classlogs.h>

#include <QStringList>
#include <QTimer>

using utility::logs::LOG_ERROR;
using utility::logs::LOG_FULL;
using utility::logs::LOG_INFO;
using utility::logs::LOG_WARNING;

namespace {

const QString WHOLE_PERSISTENT_TOPIC = DB_TOPIC_PERSISTENT_STATUS + QStringLiteral("/DB");
// Topic of the request that carries a whole database; requestFailed compares with it to tell a
// lost download from other failed requests.
const QString WHOLE_PERSISTENT_REQUEST = DB_TOPIC_PERSISTENT_REQUEST + QStringLiteral("/DB");
const QString DOWNLOAD_FUNCTION = QStringLiteral("onRequestDownloadOfflineProg");

// Losing only the cloud while the local connection stands still counts as online. A status not
// listed here, ERROR among them, counts as offline.
bool coreOnline(int connectStatus)
{
    return connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL
        || connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_CLOUD
        || connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED
        || connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED;
}

// Text before the first dot: "2.5.1" gives "2", and a version without a dot comes back whole. An
// empty version gives an empty string, which checkVersions then fails to read as a number.
QString majorOf(const QString& version)
{
    return version.split(QLatin1Char('.')).first();
}

} // namespace

// Compares whole levels, not substrings: with sender "c1" and destination "a7", "x/c1/y/a7/DB"
// becomes "x/y/DB", while a level "c10" stays.
QString NetStatusIntake::stripSenderAndDestination(
    const QString& topic, const QString& sender, const QString& destination)
{
    const QStringList levels = topic.split(QLatin1Char('/'));
    QStringList kept;
    for (int i = 0; i < levels.size(); ++i) {
        const QString& level = levels.at(i);
        const bool last = i == levels.size() - 1;
        // An empty id must not match, or the empty levels made by a leading or doubled slash would
        // be dropped from the topic.
        const bool id
            = (!sender.isEmpty() && level == sender) || (!destination.isEmpty() && level == destination);
        if (!id || last)
            kept.append(level);
    }
    return kept.join(QLatin1Char('/'));
}

// Changes the caller's packet in place. Without sender and destination the topic is written back
// unchanged.
void NetStatusIntake::stripTopic(QJsonObject& packet, const QString& function)
{
    const QString topic = packet.value(QStringLiteral("topic")).toString();
    const QString sender = packet.value(QStringLiteral("sender")).toString();
    const QString destination = packet.value(QStringLiteral("destination")).toString();
    TLOGF(LOG_FULL, function, QStringLiteral("Remove sender and destinatio from topic: ") + topic);
    packet.insert(QStringLiteral("topic"), stripSenderAndDestination(topic, sender, destination));
}

void NetStatusIntake::persistentStatus(QJsonObject packet)
{
    const QString function = QStringLiteral("onDatabasePersistentStatus");
    const QString topic = packet.value(QStringLiteral("topic")).toString();
    // Decided on the topic as received; stripTopic later rewrites only the packet, so this flag
    // and the logged topic keep referring to the original text.
    const bool whole = topic == WHOLE_PERSISTENT_TOPIC;
    if (whole && !checkVersions(packet))
        return;
    database::persistent::persistent_t* persistent = m.m_database->getPersistent();
    // Read before the update below, and also for packets that are then held back.
    m.m_persistentHashList = persistent->getHashList();
    stripTopic(packet, function);

    if (m.m_offlineProgDownloadRequested) {
        if (!whole) {
            // Only the core's whole database answers the download; a part that
            // comes first would be overwritten by it anyway.
            TLOGF(LOG_INFO, function,
                QStringLiteral("Status %1 not applied: waiting for the core's answer to the offline download")
                    .arg(topic));
            return;
        }
        // The core answers an accepted upload with its whole database as it
        // stored it, which need not be the bytes sent (a core fills in what
        // it keeps itself). A refused or lost upload has already ended the
        // request, so this one is the acceptance.
        m.m_offlineProgPending = false;
        // The request is closed and its timer stopped before the signal, so a directly connected
        // receiver finds the download finished. With the pending flag cleared as well, the packet
        // passes the prompt below and is applied.
        m.m_offlineProgDownloadRequested = false;
        m.m_timerOfflineProgDownload->stop();
        emit m.processOfflineProgDownloadSuccess();
    }
    // The discard takes effect here: clearing the pending flag lets the core's data through to
    // update, which replaces the offline state.
    if (m.m_offlineProgDischargeRequested) {
        m.m_offlineProgPending = false;
        m.m_offlineProgDischargeRequested = false;
        emit m.processOfflineProgDischargeSuccess();
    }
    // Undecided changes would be overwritten by the update, so the packet is left out and the user
    // asked. With an offline status the packet is applied even while changes are pending.
    if (coreOnline(m.m_connectStatus) && m.m_offlineProgPending) {
        emit m.processOfflineProgPrompt();
        return;
    }
    persistent->update(packet);
}

// Realtime data passes neither the version check nor the offline question; it is applied even
// while persistent changes await a decision.
void NetStatusIntake::realtimeStatus(QJsonObject packet)
{
    database::realtime::realtime_t* realtime = m.m_database->getRealtime();
    m.m_realtimeHashList = realtime->getHashList();
    stripTopic(packet, QStringLiteral("onDatabaseRealtimeStatus"));
    realtime->update(packet);
}

void NetStatusIntake::presenceSimulationStatus(QJsonObject packet)
{
    database::presencesimulation::presencesimulation_t* presence = m.m_database->getPresenceSimulation();
    m.m_presenceSimulationHashList = presence->getHashList();
    stripTopic(packet, QStringLiteral("onDatabasePresenceSimulationStatus"));
    presence->update(packet);
}

// Returns true if the packet names no versions or both major numbers agree; otherwise it tells the
// user and shuts the connection. Client database 3 against core 2 asks for a server update, 3
// against 4 for an App update. If the core is behind in one number and ahead in the other, the
// server message wins, as it is tested first.
bool NetStatusIntake::checkVersions(const QJsonObject& packet)
{
    const QString function = QStringLiteral("checkVersionsDB");
    if (!packet.contains(QStringLiteral("payload")))
        return true;
    const QJsonObject payload = packet.value(QStringLiteral("payload")).toObject();
    if (!payload.contains(QStringLiteral("versions")))
        return true;
    const QJsonObject versions = payload.value(QStringLiteral("versions")).toObject();
    const QString coreDatabase = majorOf(versions.value(QStringLiteral("database")).toString());
    const QString coreComunication = majorOf(versions.value(QStringLiteral("comunication")).toString());
    const QString ownDatabase = majorOf(database::database_t::getVersion());
    const QString ownComunication
        = majorOf(m.m_protoclient ? m.m_protoclient->getVersion() : QStringLiteral("0.0.3"));

    // toInt fails on an empty string, so a versions object lacking either key ends in the error
    // branch instead of passing as compatible.
    bool ok[4] = {};
    const int coreDb = coreDatabase.toInt(&ok[0], 10);
    const int coreCom = coreComunication.toInt(&ok[1], 10);
    const int ownDb = ownDatabase.toInt(&ok[2], 10);
    const int ownCom = ownComunication.toInt(&ok[3], 10);
    const bool numbers = ok[0] && ok[1] && ok[2] && ok[3];
    // As numbers, so that a core writing "01" is as compatible as one writing "1".
    if (numbers && coreDb == ownDb && coreCom == ownCom) {
        TLOGF(LOG_INFO, function, QStringLiteral("Check major versions for compatibility: OK"));
        return true;
    }

    if (!numbers) {
        TLOGF(LOG_ERROR, function, QStringLiteral("Internal error in check version"));
        emit m.netManSystemMsg(NetMan::MSG_LEVEL_ERROR, 4,
            QStringLiteral("Internal error in database check, please contact the support"));
    } else if (coreDb < ownDb || coreCom < ownCom) {
        const QString text
            = QStringLiteral("Check major versions for compatibility: %1 major versions incompatible "
                             "(client: %2, server: %3), plase update server");
        // Tested separately: a core behind in both numbers gets two log lines, but the user a
        // single message.
        if (coreDb < ownDb)
            TLOGF(LOG_WARNING, function, text.arg(QStringLiteral("database"), ownDatabase, coreDatabase));
        if (coreCom < ownCom)
            TLOGF(LOG_WARNING, function,
                text.arg(QStringLiteral("comunication"), ownComunication, coreComunication));
        emit m.netManSystemMsg(NetMan::MSG_LEVEL_WARNING, 2,
            QStringLiteral("Incompatible product version, product update required!"));
    } else {
        const QString text
            = QStringLiteral("Check major versions for compatibility: %1 major versions incompatible "
                             "(client: %2, server: %3), plase update App");
        if (ownDb < coreDb)
            TLOGF(LOG_WARNING, function, text.arg(QStringLiteral("database"), ownDatabase, coreDatabase));
        if (ownCom < coreCom)
            TLOGF(LOG_WARNING, function,
                text.arg(QStringLiteral("comunication"), ownComunication, coreComunication));
        emit m.netManSystemMsg(
            NetMan::MSG_LEVEL_WARNING, 3, QStringLiteral("Incompatible App versions, App update required!"));
    }

    // Nothing more of this core is taken until the next initialize: the
    // statuses already on their way are dropped too.
    m.m_coreRefused = true;
    m.m_connection->connectStatusLinks(false);
    m.m_serverOnline = false;
    m.m_connection->stopClientThread();
    // ERROR is not an online status for coreOnline, so a download still open counts as lost once
    // connectStatusChanged runs.
    m.setConnectStatus(ConnectivityModel::CONNECTIVITY_STATUS_ERROR);
    return false;
}

// Flag and timer are set before sending, because downloadNotAccepted ignores a failure while no
// request is open. A request that went out is not yet a success; that comes with the core's whole
// database in persistentStatus.
void NetStatusIntake::downloadOfflineProg()
{
    database::persistent::persistent_t* persistent = m.m_database->getPersistent();
    m.m_offlineProgDownloadRequested = true;
    m.m_timerOfflineProgDownload->start(m.m_timings.offlineDownloadAnswerMs);
    if (!persistent->requestSetDB(persistent->getData()))
        downloadNotAccepted(QStringLiteral("they could not be sent"));
}

// Only records the choice; the data changes when persistentStatus next sees the flag.
void NetStatusIntake::dischargeOfflineProg()
{
    m.m_offlineProgDischargeRequested = true;
}

void NetStatusIntake::downloadTimedOut()
{
    downloadNotAccepted(
        QStringLiteral("the core did not answer within %1 ms").arg(m.m_timings.offlineDownloadAnswerMs));
}

void NetStatusIntake::requestFailed(const QJsonObject& request, const QString& reason)
{
    if (request.value(QStringLiteral("topic")).toString() == WHOLE_PERSISTENT_REQUEST)
        downloadNotAccepted(reason);
}

// A change between two online statuses, such as from local to cloud, leaves the download waiting.
void NetStatusIntake::connectStatusChanged()
{
    if (m.m_offlineProgDownloadRequested && !coreOnline(m.m_connectStatus))
        downloadNotAccepted(QStringLiteral("the core went offline before it answered"));
}

// Several failures can report the same loss, for example a disconnect and then the timer. The
// first one clears the flag, so later ones return without a second log line or prompt. The pending
// flag is left alone, which keeps the changes open for the next decision.
void NetStatusIntake::downloadNotAccepted(const QString& reason)
{
    if (!m.m_offlineProgDownloadRequested)
        return;
    m.m_offlineProgDownloadRequested = false;
    m.m_timerOfflineProgDownload->stop();
    // While the core is offline, or no core is known to address, nobody could
    // answer the question; its next whole database, once it is back, asks again.
    const bool online = coreOnline(m.m_connectStatus) && m.m_serverOnline;
    TLOGF(LOG_WARNING, DOWNLOAD_FUNCTION,
        QStringLiteral("The offline changes were not downloaded: %1; %2")
            .arg(reason,
                online ? QStringLiteral("asking again") : QStringLiteral("asking again once the core is online")));
    if (m.m_offlineProgPending && online)
        emit m.processOfflineProgPrompt();
}
