// NetMan's slots that hand their work to a helper: every one of them needs the
// loaded database, so each checks for it first (a queued call may still arrive
// after uninitialize: a tile's command, a late status).

#include "netman.h"

#include "netastronomy.h"
#include "netchangeevents.h"
#include "netconnection.h"
#include "netdrivers.h"
#include "netfiles.h"
#include "netinstallation.h"
#include "netrequests.h"
#include "netstatusintake.h"

#include <logs/classlogs.h>

using utility::logs::LOG_INFO;

// Ends without a semicolon, so the caller's own semicolon completes the return and a use reads
// like a statement. It returns from the enclosing slot, so it fits only functions that return
// void. It expands to a bare if, so it belongs at the top of a body, not inside an if with an
// else. The argument must be a string literal, because QStringLiteral builds its text at compile
// time.
#define NETMAN_NEEDS_DATABASE(slot)                                                                          \
    if (!requireDatabase(QStringLiteral(slot)))                                                              \
    return

// Sender and destination are dropped, so the connection helper decides from the status flag and
// the payload alone.
void NetMan::onServerPresentation(const QString&, const QString&, bool _status, const QJsonObject& _payload)
{
    // Checks only for the database, not for m_coreRefused: a presentation still reaches
    // m_connection after a core's versions were refused, while the three status slots further down
    // drop their packets.
    NETMAN_NEEDS_DATABASE("onServerPresentation");
    m_connection->serverPresentation(_status, _payload);
}

void NetMan::onMasterIdError(const QJsonObject& _packet)
{
    // The name in the literal is what requireDatabase gets for its log line. Nothing ties it to
    // the function's real name, so a renamed slot needs its literal changed by hand.
    NETMAN_NEEDS_DATABASE("onMasterIdError");
    m_connection->masterIdError(_packet);
}

void NetMan::onPublishError(const QJsonObject& _packet, const QString& reason)
{
    // Here the packet is passed on together with the reason, so the helper can tell which request
    // failed to leave.
    NETMAN_NEEDS_DATABASE("onPublishError");
    m_connection->publishError(_packet, reason);
}

// The connect flags are unnamed because nothing here uses them. The parameter stays so that the
// signature still fits the declaration in the class and whatever is wired to it.
void NetMan::onBrokerConnection(int rc, int)
{
    // With no loaded database even a successful broker connection ends here, and m_connection does
    // not hear of it. The database therefore has to be loaded before the client's connection
    // result is of use.
    NETMAN_NEEDS_DATABASE("onBrokerConnection");
    m_connection->brokerConnection(rc);
}

void NetMan::onBrokerDisconnection(int rc)
{
    // The same check applies to the loss of a connection: a disconnection that arrives queued
    // after the database is gone is logged and dropped, not handled.
    NETMAN_NEEDS_DATABASE("onBrokerDisconnection");
    m_connection->brokerDisconnection(rc);
}

void NetMan::onPauseConnection()
{
    // Pause and resume go through the same check, so a request to pause that comes without a
    // loaded database is not remembered for later; it simply has no effect.
    NETMAN_NEEDS_DATABASE("onPauseConnection");
    m_connection->pause();
}

void NetMan::onResumeConnection()
{
    NETMAN_NEEDS_DATABASE("onResumeConnection");
    m_connection->resume();
}

// The packet is ignored: all that counts here is that something in the database changed, not what.
// The content goes to the GUI by the separate change slots below.
void NetMan::onPersistentUpdatedDatabase(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onPersistentUpdatedDatabase");
    // The flag picks the database: true for the persistent one, false for the realtime one in the
    // next slot. Swapping them would compile and report the change against the wrong database.
    m_files->databaseChanged(true);
}

void NetMan::onRealtimeUpdatedDatabase(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeUpdatedDatabase");
    m_files->databaseChanged(false);
}

void NetMan::timeout_timerSaveMan()
{
    // Timer slots need the check as much as the signal slots do: a timeout handled while no
    // database is loaded would otherwise send the file helper to work on data that is not there.
    NETMAN_NEEDS_DATABASE("timeout_timerSaveMan");
    m_files->timerSaveMan();
}

void NetMan::timeout_timerSaveWaitTraffic()
{
    NETMAN_NEEDS_DATABASE("timeout_timerSaveWaitTraffic");
    m_files->timerSaveWaitTraffic();
}

void NetMan::onDatabaseSaveRequest()
{
    // This request covers both databases with one call; the two slots that follow save just one of
    // them each.
    NETMAN_NEEDS_DATABASE("onDatabaseSaveRequest");
    m_files->saveAll();
}

void NetMan::onDatabasePersistentSaveRequest()
{
    NETMAN_NEEDS_DATABASE("onDatabasePersistentSaveRequest");
    m_files->savePersistent();
}

void NetMan::onDatabaseRealtimeSaveRequest()
{
    NETMAN_NEEDS_DATABASE("onDatabaseRealtimeSaveRequest");
    m_files->saveRealtime();
}

// Statuses of a core whose versions were refused are dropped as well.
#define NETMAN_NEEDS_CORE(slot)                                                                              \
    NETMAN_NEEDS_DATABASE(slot);                                                                             \
    if (m_coreRefused) {                                                                                     \
        TLOGF(LOG_INFO, QStringLiteral(slot), QStringLiteral("Ignored: the core's versions were refused"));  \
        return;                                                                                              \
    }

void NetMan::onDatabasePersistentStatus(const QJsonObject& _packet)
{
    // This macro tests the database first and the refused core second, so with both conditions
    // true only the missing database is logged. It already ends in a closed if block, so the
    // semicolon here is just an empty statement. Early return matters because a status would
    // otherwise be applied to the local copy although the core's versions do not match.
    NETMAN_NEEDS_CORE("onDatabasePersistentStatus");
    m_statusIntake->persistentStatus(_packet);
}

void NetMan::onDatabaseRealtimeStatus(const QJsonObject& _packet)
{
    // The refusal is tested on each status anew, so packets already queued when the version check
    // fails are dropped too, not just those sent later.
    NETMAN_NEEDS_CORE("onDatabaseRealtimeStatus");
    m_statusIntake->realtimeStatus(_packet);
}

void NetMan::onDatabasePresenceSimulationStatus(const QJsonObject& _packet)
{
    // The recorded presence data is guarded by the same refusal as the two main databases, so a
    // refused core cannot change any of the three through these status slots.
    NETMAN_NEEDS_CORE("onDatabasePresenceSimulationStatus");
    m_statusIntake->presenceSimulationStatus(_packet);
}

void NetMan::onRequestDownloadOfflineProg()
{
    // The offline programming slots use the plain database check. A refused core does not stop
    // them here, so what happens in that case is up to the status intake helper.
    NETMAN_NEEDS_DATABASE("onRequestDownloadOfflineProg");
    m_statusIntake->downloadOfflineProg();
}

void NetMan::onRequestWaitForDischargeOfflineProgData()
{
    NETMAN_NEEDS_DATABASE("onRequestWaitForDischargeOfflineProgData");
    m_statusIntake->dischargeOfflineProg();
}

void NetMan::timeout_offlineProgDownload()
{
    // Goes to the same helper that started the download, so the request and its time limit are
    // handled in one place.
    NETMAN_NEEDS_DATABASE("timeout_offlineProgDownload");
    m_statusIntake->downloadTimedOut();
}

// --- Persistent change events ---

void NetMan::onPersistentRequest(const QJsonObject& _packet)
{
    // Requests of the data-model engine leave through this slot and its realtime, command and
    // presence simulation counterparts. All four emit the same onPublish signal, so packets of the
    // four databases go out in the order in which these slots run.
    NETMAN_NEEDS_DATABASE("onPersistentRequest");
    emit onPublish(_packet);
}

// The packet is dropped and only the slot's name goes on, so the report says which kind of error
// came up but not for which object.
void NetMan::onPersistentObjectNotExist(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onPersistentObjectNotExist");
    m_changeEvents->error(QStringLiteral("onPersistentObjectNotExist"));
}

void NetMan::onPersistentObjectError(const QJsonObject& _packet, const QString& message)
{
    NETMAN_NEEDS_DATABASE("onPersistentObjectError");
    m_changeEvents->error(QStringLiteral("onPersistentObjectError"));
    // A persistent object error has a second receiver: the status intake gets the packet and the
    // message as well, since the failed request may be one it is waiting for. The realtime and
    // command counterparts report the error only.
    m_statusIntake->requestFailed(_packet, message);
}

// Topic and message are both ignored; the helper is told only the name of the slot.
void NetMan::onPersistentErrorUpdateChangeDatabase(const QString&, const QString&)
{
    NETMAN_NEEDS_DATABASE("onPersistentErrorUpdateChangeDatabase");
    m_changeEvents->error(QStringLiteral("onPersistentErrorUpdateChangeDatabase"));
}

void NetMan::onPersistentChangeDatabase(const QJsonObject&)
{
    // The whole-database change carries no packet to the helper, so persistentDatabase has to take
    // what it needs from the loaded copy.
    NETMAN_NEEDS_DATABASE("onPersistentChangeDatabase");
    m_changeEvents->persistentDatabase();
}

void NetMan::onPersistentChangeGeneral(const QJsonObject& _packet)
{
    // Sections that hold one block of settings are handed on as the packet itself. Compare the
    // keyed slots, which pass only the key.
    NETMAN_NEEDS_DATABASE("onPersistentChangeGeneral");
    m_changeEvents->general(_packet);
}

void NetMan::onPersistentChangeItems(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeItems");
    m_changeEvents->items(_packet);
}

// For keyed objects the packet is dropped and the key alone is passed. The helper must therefore
// look the object up itself, so what it finds is the state at the time the slot runs, not at the
// time the signal was sent.
void NetMan::onPersistentChangeItem(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeItem");
    m_changeEvents->item(_key);
}

void NetMan::onPersistentChangeNotifyEnabled(const QJsonObject& _packet)
{
    // Takes the enabled flag from the packet, whereas the KNX and BAOS enabled slots below drop
    // their packets and call the helper without arguments.
    NETMAN_NEEDS_DATABASE("onPersistentChangeNotifyEnabled");
    m_changeEvents->notifyEnabled(_packet);
}

void NetMan::onPersistentChangeNotifyObjects(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeNotifyObjects");
    m_changeEvents->notification(_key);
}

void NetMan::onPersistentChangeStorage(const QJsonObject& _packet)
{
    // Storage is announced as a whole packet without a key argument, so any prefix has to be found
    // in the packet by the helper.
    NETMAN_NEEDS_DATABASE("onPersistentChangeStorage");
    m_changeEvents->storage(_packet);
}

void NetMan::onPersistentChangeScenaryObjects(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeScenaryObjects");
    m_changeEvents->scenary(_key);
}

void NetMan::onPersistentChangeRulesObjects(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeRulesObjects");
    m_changeEvents->rule(_key);
}

void NetMan::onPersistentChangeScheduler(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeScheduler");
    m_changeEvents->scheduler(_key);
}

// The drivers have three kinds of change: the section as a packet, a single bus by its key, and
// the enabled flag without any data. BAOS below follows the same pattern.
void NetMan::onPersistentChangeDriversKnx(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeDriversKnx");
    m_changeEvents->driversKnx(_packet);
}

void NetMan::onPersistentChangeDriverKnxBus(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeDriverKnxBus");
    m_changeEvents->driverKnxBus(_key);
}

void NetMan::onPersistentChangeDriversKnxEnabled(const QJsonObject&)
{
    // No argument is passed, so the helper has to read the flag from the database. The signature
    // keeps the packet only for the wiring.
    NETMAN_NEEDS_DATABASE("onPersistentChangeDriversKnxEnabled");
    m_changeEvents->driversKnxEnabled();
}

void NetMan::onPersistentChangeDriversBaos(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeDriversBaos");
    m_changeEvents->driversBaos(_packet);
}

void NetMan::onPersistentChangeDriverBaosBus(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeDriverBaosBus");
    m_changeEvents->driverBaosBus(_key);
}

void NetMan::onPersistentChangeDriversBaosEnabled(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeDriversBaosEnabled");
    m_changeEvents->driversBaosEnabled();
}

void NetMan::onPersistentChangeDriversClock(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeDriversClock");
    m_changeEvents->driversClock(_packet);
}

void NetMan::onPersistentChangeElement(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeElement");
    m_changeEvents->element(_key);
}

void NetMan::onPersistentChangePageStack(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangePageStack");
    m_changeEvents->pageStack(_packet);
}

void NetMan::onPersistentChangeOptions(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeOptions");
    m_changeEvents->options(_packet);
}

void NetMan::onPersistentChangePresenceSimulation(const QJsonObject&)
{
    // The settings of the simulation change here; the recorded actions take another path, through
    // onPresenceSimulationUpdatedDatabase.
    NETMAN_NEEDS_DATABASE("onPersistentChangePresenceSimulation");
    m_changeEvents->presenceSimulation();
}

void NetMan::onPersistentChangeSmartButton(const QJsonObject&)
{
    // These are the buttons' persistent settings. Their live state has a slot of its own,
    // onRealtimeChangeSmartButton, which calls smartButtonState.
    NETMAN_NEEDS_DATABASE("onPersistentChangeSmartButton");
    m_changeEvents->smartButton();
}

void NetMan::onPersistentChangeUsers(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeUsers");
    m_changeEvents->users(_packet);
}

void NetMan::onPersistentChangeUser(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onPersistentChangeUser");
    m_changeEvents->user(_key);
}

// Changes of sections that the GUI learns of through their parts, or not at
// all: the slots exist so that the wiring by name holds.
void NetMan::onPersistentChangeInformation(const QJsonObject&) { }
// An empty slot needs no database check because it touches nothing. To make one do work, add the
// check as its first statement, as in the slots above.
void NetMan::onPersistentChangeVersions(const QJsonObject&) { }
// Notification changes arrive through the enabled flag and the keyed objects slot above;
// forwarding the section here too would announce the same change twice.
void NetMan::onPersistentChangeNotify(const QJsonObject&) { }
void NetMan::onPersistentChangeScenary(const QJsonObject&) { }
// For scenes and rules only the keyed objects are forwarded. A change of their enabled flag ends
// in these empty slots, unlike the flag of the notifications.
void NetMan::onPersistentChangeScenaryEnabled(const QJsonObject&) { }
void NetMan::onPersistentChangeRules(const QJsonObject&) { }
void NetMan::onPersistentChangeRulesEnabled(const QJsonObject&) { }
void NetMan::onPersistentChangeSchedulers(const QJsonObject&) { }
void NetMan::onPersistentChangeSchedulersEnabled(const QJsonObject&) { }
void NetMan::onPersistentChangeDrivers(const QJsonObject&) { }
void NetMan::onPersistentChangeDriversInternal(const QJsonObject&) { }
void NetMan::onPersistentChangeDriversInternalSensors(const QJsonObject&) { }
// Each element is announced by key through onPersistentChangeElement, so the change of the whole
// section needs no work.
void NetMan::onPersistentChangeElements(const QJsonObject&) { }

// --- Realtime change events ---

void NetMan::onRealtimeRequest(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onRealtimeRequest");
    emit onPublish(_packet);
}

void NetMan::onRealtimeObjectNotExist(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeObjectNotExist");
    m_changeEvents->error(QStringLiteral("onRealtimeObjectNotExist"));
}

void NetMan::onRealtimeObjectError(const QJsonObject&, const QString&)
{
    // Unlike the persistent slot of the same kind, this one does not tell the status intake, and
    // both the packet and the message are dropped.
    NETMAN_NEEDS_DATABASE("onRealtimeObjectError");
    m_changeEvents->error(QStringLiteral("onRealtimeObjectError"));
}

void NetMan::onRealtimeErrorUpdateChangeDatabase(const QString&, const QString&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeErrorUpdateChangeDatabase");
    m_changeEvents->error(QStringLiteral("onRealtimeErrorUpdateChangeDatabase"));
}

void NetMan::onRealtimeChangeDatabase(const QJsonObject&)
{
    // Has its own helper method beside persistentDatabase, because a full change of the realtime
    // copy concerns other signals than a change of the project data.
    NETMAN_NEEDS_DATABASE("onRealtimeChangeDatabase");
    m_changeEvents->realtimeDatabase();
}

void NetMan::onRealtimeChangeItem(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeItem");
    m_changeEvents->realtimeItem(_key);
}

void NetMan::onRealtimeChangeUserNotify(const QJsonObject&)
{
    // User and system notifications each have a list slot without arguments and a keyed slot. Both
    // keyed slots share one helper method and differ in the flag they pass.
    NETMAN_NEEDS_DATABASE("onRealtimeChangeUserNotify");
    m_changeEvents->userNotifications();
}

void NetMan::onRealtimeChangeSystemNotify(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeSystemNotify");
    m_changeEvents->systemNotifications();
}

void NetMan::onRealtimeChangeUserNotifyObjects(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeUserNotifyObjects");
    // The second argument is true for system notifications and false for user ones. The slot's
    // name goes along because two slots share the method, so the helper could not otherwise tell
    // its caller.
    m_changeEvents->notificationKey(_key, false, QStringLiteral("onRealtimeChangeUserNotifyObjects"));
}

void NetMan::onRealtimeChangeSystemNotifyObjects(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeSystemNotifyObjects");
    m_changeEvents->notificationKey(_key, true, QStringLiteral("onRealtimeChangeSystemNotifyObjects"));
}

void NetMan::onRealtimeChangeScenaryObjects(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeScenaryObjects");
    m_changeEvents->realtimeScenary(_key);
}

void NetMan::onRealtimeChangeDriversKnx(const QJsonObject& _packet)
{
    // From here on the live driver data goes to m_drivers, while changes of the drivers' project
    // data above go to m_changeEvents. Scans and their timeouts also belong to m_drivers, which
    // keeps the request and its answer in one helper.
    NETMAN_NEEDS_DATABASE("onRealtimeChangeDriversKnx");
    m_drivers->driversKnxChanged(_packet);
}

// Packet and key are both ignored. The slot makes the same call as onRequestGetRtDriverKnxStatus,
// so a change of any KNX bus is handled just as if the GUI had asked for the status.
void NetMan::onRealtimeChangeDriverStatusKnx(const QJsonObject&, const QString&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeDriverStatusKnx");
    m_drivers->knxStatus();
}

void NetMan::onRealtimeChangeDriverInterfacesKnx(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeDriverInterfacesKnx");
    m_drivers->knxInterfacesChanged();
}

void NetMan::onRealtimeChangeDriversBaos(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeDriversBaos");
    m_drivers->driversBaosChanged(_packet);
}

void NetMan::onRealtimeChangeDriverStatusBaos(const QJsonObject&, const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeDriverStatusBaos");
    // BAOS differs from KNX here: the key is passed on, and baosStatusChanged is a separate method
    // from the baosStatus call that serves the GUI's request.
    m_drivers->baosStatusChanged(_key);
}

void NetMan::onRealtimeChangeDriverInterfacesBaos(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeDriverInterfacesBaos");
    m_drivers->baosInterfacesChanged();
}

void NetMan::onRealtimeChangeInstallation(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeInstallation");
    m_installation->installationChanged(_packet);
}

void NetMan::onRealtimeChangeInstallationMqttDevice(const QJsonObject&, const QString& _key)
{
    // The key names one client device and the helper looks it up itself. Changes of the
    // installation's own data arrive as a packet in the slot before.
    NETMAN_NEEDS_DATABASE("onRealtimeChangeInstallationMqttDevice");
    m_installation->mqttDeviceChanged(_key);
}

void NetMan::onRealtimeChangePresenceSimulation(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangePresenceSimulation");
    m_changeEvents->realtimePresenceSimulation();
}

void NetMan::onRealtimeChangeSystemDateTime(const QJsonObject&)
{
    // The packet is not passed, so the time has to come from the realtime copy when the slot runs.
    NETMAN_NEEDS_DATABASE("onRealtimeChangeSystemDateTime");
    m_changeEvents->systemDateTime();
}

void NetMan::onRealtimeChangeSmartButton(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onRealtimeChangeSmartButton");
    m_changeEvents->smartButtonState();
}

// These realtime slots are empty for the wiring's sake, like their persistent counterparts above,
// and so need no database check.
void NetMan::onRealtimeChangeAstronomical(const QJsonObject&) { }
// Live values reach the helper one item at a time through onRealtimeChangeItem, so the change of
// the whole list is left alone.
void NetMan::onRealtimeChangeItems(const QJsonObject&) { }
void NetMan::onRealtimeChangeNotify(const QJsonObject&) { }
void NetMan::onRealtimeChangeStorage(const QJsonObject&) { }
void NetMan::onRealtimeChangeScenary(const QJsonObject&) { }
void NetMan::onRealtimeChangeRules(const QJsonObject&) { }
// Here even the keyed slot is empty, as it is for the schedulers below: a live change of a single
// rule is not forwarded, while that of a single scene is.
void NetMan::onRealtimeChangeRulesObjects(const QJsonObject&, const QString&) { }
void NetMan::onRealtimeChangeSchedulers(const QJsonObject&) { }
void NetMan::onRealtimeChangeScheduler(const QJsonObject&, const QString&) { }
void NetMan::onRealtimeChangeDrivers(const QJsonObject&) { }
void NetMan::onRealtimeChangeDriversInternal(const QJsonObject&) { }
void NetMan::onRealtimeChangeDriversInternalSensors(const QJsonObject&) { }
void NetMan::onRealtimeChangeSystemConnections(const QJsonObject&) { }

// --- Command and presence-simulation databases, consistency ---

void NetMan::onCommandRequest(const QJsonObject& _packet)
{
    // Commands take the same way out as database requests, and so they too need a loaded database
    // before anything is published.
    NETMAN_NEEDS_DATABASE("onCommandRequest");
    emit onPublish(_packet);
}

void NetMan::onCommandObjectNotExist(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onCommandObjectNotExist");
    m_changeEvents->error(QStringLiteral("onCommandObjectNotExist"));
}

void NetMan::onCommandObjectError(const QJsonObject&, const QString&)
{
    NETMAN_NEEDS_DATABASE("onCommandObjectError");
    m_changeEvents->error(QStringLiteral("onCommandObjectError"));
}

void NetMan::onPresenceSimulationRequest(const QJsonObject& _packet)
{
    NETMAN_NEEDS_DATABASE("onPresenceSimulationRequest");
    emit onPublish(_packet);
}

void NetMan::onPresenceSimulationObjectNotExist(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onPresenceSimulationObjectNotExist");
    // Errors of the presence simulation carry a code as well as a text. This signal brings no
    // message, so the text is empty and the code, -1001, alone tells the case.
    m_changeEvents->presenceSimulationError(QStringLiteral("onPresenceSimulationObjectNotExist"),
        PRESENCE_SIMULATIN_ERR_OBJECT_NOT_EXISTS, QString());
}

void NetMan::onPresenceSimulationObjectError(const QJsonObject&, const QString& message)
{
    NETMAN_NEEDS_DATABASE("onPresenceSimulationObjectError");
    // Code -1002 together with the engine's own message; the first argument is the slot's name, as
    // in the other error reports.
    m_changeEvents->presenceSimulationError(
        QStringLiteral("onPresenceSimulationObjectError"), PRESENCE_SIMULATIN_ERR_OBJECT_ERROR, message);
}

void NetMan::onPresenceSimulationErrorUpdateChangeDatabase(const QString&, const QString& _message)
{
    NETMAN_NEEDS_DATABASE("onPresenceSimulationErrorUpdateChangeDatabase");
    // Code -1003. The topic is dropped, and only the message goes along with the code.
    m_changeEvents->presenceSimulationError(QStringLiteral("onPresenceSimulationErrorUpdateChangeDatabase"),
        PRESENCE_SIMULATIN_ERR_UPDATE_DB, _message);
}

void NetMan::onPresenceSimulationUpdatedDatabase(const QJsonObject&)
{
    NETMAN_NEEDS_DATABASE("onPresenceSimulationUpdatedDatabase");
    // The packet is ignored and no day or hour is passed: one update stands for the whole
    // recording. That is why the finer slots below can stay empty.
    m_changeEvents->presenceSimulationData();
}

// The recorded week reaches the GUI whole, through onPresenceSimulationUpdatedDatabase.
void NetMan::onPresencesimulationChangeAction(const QJsonObject&, int, int, int, const QString&) { }
void NetMan::onPresencesimulationChangeActions(const QJsonObject&, int, int, int) { }
void NetMan::onPresencesimulationChangeMinute(const QJsonObject&, int, int, int) { }
void NetMan::onPresencesimulationChangeMinutes(const QJsonObject&, int, int) { }
void NetMan::onPresencesimulationChangeHour(const QJsonObject&, int, int) { }
void NetMan::onPresencesimulationChangeHours(const QJsonObject&, int) { }
void NetMan::onPresencesimulationChangeDay(const QJsonObject&, int) { }
void NetMan::onPresencesimulationChangeDays(const QJsonObject&) { }
void NetMan::onPresencesimulationChangeWeek(const QJsonObject&) { }

// Both consistency slots share one helper method. The leading flag is true for the persistent
// check and false for the realtime one, and step, total, field and message pass through unchanged.
void NetMan::onPersistentConsistencyStep(
    int _step, int _numberstep, const QString& _field, const QString& _message)
{
    NETMAN_NEEDS_DATABASE("onPersistentConsistencyStep");
    m_changeEvents->consistencyStep(true, _step, _numberstep, _field, _message);
}

void NetMan::onRealtimeConsistencyStep(
    int _step, int _numberstep, const QString& _field, const QString& _message)
{
    NETMAN_NEEDS_DATABASE("onRealtimeConsistencyStep");
    m_changeEvents->consistencyStep(false, _step, _numberstep, _field, _message);
}

// --- Requests of the GUI ---

void NetMan::onGuiRequestSetElement(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetElement");
    // The requests of the GUI go to m_requests with their arguments as they came; this layer does
    // not look into the JSON or test for an empty key.
    m_requests->setElement(_key, _json);
}

void NetMan::onGuiRequestSetItem(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetItem");
    m_requests->setItem(_key, _json);
}

void NetMan::onGuiRequestSetUser(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetUser");
    // Users of the project are set through m_requests. Enabling, describing or deleting a client
    // device goes through m_installation near the end, so the two kinds of user request take
    // different ways.
    m_requests->setUser(_key, _json);
}

void NetMan::onGuiRequestSetScheduler(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetScheduler");
    m_requests->setScheduler(_key, _json);
}

void NetMan::onGuiRequestSetScenary(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetScenary");
    m_requests->setScenary(_key, _json);
}

void NetMan::onGuiRequestSetRule(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetRule");
    m_requests->setRule(_key, _json);
}

void NetMan::onGuiRequestSetNotification(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetNotification");
    m_requests->setNotification(_key, _json);
}

void NetMan::onGuiRequestSetDriverKnx(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetDriverKnx");
    m_requests->setDriverKnx(_key, _json);
}

void NetMan::onGuiRequestSetDriverBaos(const QString& _key, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetDriverBaos");
    m_requests->setDriverBaos(_key, _json);
}

void NetMan::onGuiRequestSetItems(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetItems");
    // The plural forms take no key: the object covers the whole section, where setItem and setUser
    // touch a single entry.
    m_requests->setItems(_json);
}

void NetMan::onGuiRequestSetUsers(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetUsers");
    m_requests->setUsers(_json);
}

void NetMan::onGuiRequestSetPageStack(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetPageStack");
    m_requests->setPageStack(_json);
}

void NetMan::onGuiRequestSetOptions(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetOptions");
    m_requests->setOptions(_json);
}

void NetMan::onRequestSetStorage(const QString& _prefix, const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onRequestSetStorage");
    // The prefix is handed over as a separate argument, though the change event for storage
    // delivers only a packet.
    m_requests->setStorage(_prefix, _json);
}

void NetMan::onGuiRequestSetGeneral(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetGeneral");
    m_requests->setGeneral(_json);
}

void NetMan::onGuiRequestSetSmartbuttons(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetSmartbuttons");
    m_requests->setSmartbuttons(_json);
}

void NetMan::onGuiRequestSetPresenceSimulation(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetPresenceSimulation");
    m_requests->setPresenceSimulation(_json);
}

void NetMan::onGuiRequestSetDriverClock(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetDriverClock");
    m_requests->setDriverClock(_json);
}

void NetMan::onGuiRequestSetDb(const QJsonObject& _json)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetDb");
    m_requests->setDb(_json);
}

void NetMan::datapointCmd(const QString& _id, const QString& value)
{
    NETMAN_NEEDS_DATABASE("datapointCmd");
    // The value stays text all the way through this slot; no conversion to the item's type happens
    // here.
    m_requests->datapointCmd(_id, value);
}

void NetMan::onRequestScenaryTrigger(const QString& scenary_id, bool cmd)
{
    NETMAN_NEEDS_DATABASE("onRequestScenaryTrigger");
    m_requests->scenaryTrigger(scenary_id, cmd);
}

void NetMan::onGuiRequestSetSmartbuttonScenario(const QString& state, const QString& id)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetSmartbuttonScenario");
    // The state comes before the id, and both are strings, so swapped arguments would compile
    // without a warning.
    m_requests->smartbuttonScenario(state, id);
}

// Day, hour and minute are unsigned here but plain int in the change slots above. A caller that
// uses -1 for "none" would hand over 4294967295 with a 32-bit uint, so only real positions should
// be passed.
void NetMan::onGuiRequestPresenceSimulationDataSetAction(
    uint _day, uint _hour, uint _min, const QString& _key_item, const QString& _value_item)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestPresenceSimulationDataSetAction");
    m_requests->presenceAction(_day, _hour, _min, _key_item, _value_item);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteAction(
    uint _day, uint _hour, uint _min, const QString& _key_item)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestPresenceSimulationDataDeleteAction");
    // The deletions narrow down by their arguments: day 2, hour 7, minute 30 and an item key
    // remove one action, day 2 and hour 7 address an hour, day 2 a day, and no argument the whole
    // recording. There is no slot for a single minute.
    m_requests->presenceDeleteAction(_day, _hour, _min, _key_item);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteHour(uint _day, uint _hour)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestPresenceSimulationDataDeleteHour");
    m_requests->presenceDeleteHour(_day, _hour);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteDay(uint _day)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestPresenceSimulationDataDeleteDay");
    m_requests->presenceDeleteDay(_day);
}

void NetMan::onGuiRequestPresenceSimulationDataDelete()
{
    NETMAN_NEEDS_DATABASE("onGuiRequestPresenceSimulationDataDelete");
    m_requests->presenceDelete();
}

void NetMan::onGuiRequestSetNotificationsEnabled(bool enabled)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetNotificationsEnabled");
    m_requests->notificationsEnabled(enabled);
}

void NetMan::onGuiRequestClearRtNotifications(bool user_notifications, bool sys_notifications)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestClearRtNotifications");
    // User notifications come first and system ones second, the reverse of the pair that
    // getRtNotifications returns. Both flags are bool, so a mix-up would not show at compile time.
    m_requests->clearNotifications(user_notifications, sys_notifications);
}

void NetMan::onRealtimeSystemNotificationSetRead(const QString& key, bool read)
{
    NETMAN_NEEDS_DATABASE("onRealtimeSystemNotificationSetRead");
    // The last argument is true for the system list and false for the user list, the same meaning
    // as the flag of notificationKey.
    m_requests->notificationRead(key, read, true);
}

void NetMan::onRealtimeUserNotificationSetRead(const QString& key, bool read)
{
    NETMAN_NEEDS_DATABASE("onRealtimeUserNotificationSetRead");
    m_requests->notificationRead(key, read, false);
}

void NetMan::onGuiRequestGetItem(const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestGetItem");
    // Like the other get requests, the slot returns nothing. It runs queued on NetMan's thread, so
    // the caller must not expect a result when its call comes back.
    m_requests->getItem(_key);
}

void NetMan::onGuiRequestRtGetPresenceSimulation()
{
    NETMAN_NEEDS_DATABASE("onGuiRequestRtGetPresenceSimulation");
    m_requests->getRtPresenceSimulation();
}

void NetMan::onGuiRequestGetPresenceSimulationData()
{
    NETMAN_NEEDS_DATABASE("onGuiRequestGetPresenceSimulationData");
    m_requests->getPresenceSimulationData();
}

void NetMan::onGuiRequestGetRtSystemDateTime()
{
    NETMAN_NEEDS_DATABASE("onGuiRequestGetRtSystemDateTime");
    m_requests->getRtSystemDateTime();
}

// --- Bus drivers ---

void NetMan::onRequestGetRtDriverKnxInterfaces()
{
    NETMAN_NEEDS_DATABASE("onRequestGetRtDriverKnxInterfaces");
    // Starts a scan that is bounded by a timer; its end without an answer arrives in
    // timeout_driverKnxInterfacesScan, and found interfaces come in through
    // onRealtimeChangeDriverInterfacesKnx.
    m_drivers->scanKnx();
}

void NetMan::onRequestGetRtDriverBaosInterfaces()
{
    NETMAN_NEEDS_DATABASE("onRequestGetRtDriverBaosInterfaces");
    m_drivers->scanBaos();
}

void NetMan::onRequestDriverKnxInterfaceSetPhysicalAddress(int index, const QString& address)
{
    NETMAN_NEEDS_DATABASE("onRequestDriverKnxInterfaceSetPhysicalAddress");
    // The interface is chosen by index, not by key, so the index has to belong to the list of
    // interfaces the helper knows at that time. A failure to answer ends in
    // timeout_driverKnxInterfaceSetPhysicalAddr.
    m_drivers->setKnxPhysicalAddress(index, address);
}

void NetMan::onGuiRequestSetEtsProgrammingMode(bool mode)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestSetEtsProgrammingMode");
    m_drivers->setEtsProgrammingMode(mode);
}

// The key is ignored, here and in the reload slot below, so these calls cannot be used to pick one
// BAOS device among several.
void NetMan::onGuiRequestRtWriteOnBaosDevice(const QString&)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestRtWriteOnBaosDevice");
    m_drivers->writeOnBaosDevice();
}

void NetMan::onGuiRequestRtReloadFromBaosDevice(const QString&)
{
    NETMAN_NEEDS_DATABASE("onGuiRequestRtReloadFromBaosDevice");
    m_drivers->reloadFromBaosDevice();
}

void NetMan::onRequestGetRtDriverKnxStatus()
{
    NETMAN_NEEDS_DATABASE("onRequestGetRtDriverKnxStatus");
    // Shared with onRealtimeChangeDriverStatusKnx: a change to this helper method affects both the
    // GUI's request and the unasked status updates.
    m_drivers->knxStatus();
}

void NetMan::onRequestGetRtDriverBaosStatus()
{
    NETMAN_NEEDS_DATABASE("onRequestGetRtDriverBaosStatus");
    m_drivers->baosStatus();
}

void NetMan::onRequestGetRtDriverKnx()
{
    NETMAN_NEEDS_DATABASE("onRequestGetRtDriverKnx");
    m_drivers->knxDriver();
}

void NetMan::onRequestGetRtDriverBaos()
{
    NETMAN_NEEDS_DATABASE("onRequestGetRtDriverBaos");
    m_drivers->baosDriver();
}

void NetMan::timeout_driverKnxInterfacesScan()
{
    NETMAN_NEEDS_DATABASE("timeout_driverKnxInterfacesScan");
    m_drivers->knxScanTimedOut();
}

void NetMan::timeout_driverBaosInterfacesScan()
{
    NETMAN_NEEDS_DATABASE("timeout_driverBaosInterfacesScan");
    // The KNX and BAOS scans have separate timers and timeout slots, so one scan can run out
    // without ending the other.
    m_drivers->baosScanTimedOut();
}

void NetMan::timeout_driverKnxInterfaceSetPhysicalAddr()
{
    NETMAN_NEEDS_DATABASE("timeout_driverKnxInterfaceSetPhysicalAddr");
    m_drivers->knxPhysicalAddressTimedOut();
}

// --- Installation, cloud and client devices ---

void NetMan::onRequestSetEnableCloud(bool _enable)
{
    NETMAN_NEEDS_DATABASE("onRequestSetEnableCloud");
    // Cloud, installation and client device requests all go to m_installation, which also receives
    // the core's changes of the same data above.
    m_installation->setEnableCloud(_enable);
}

void NetMan::onRequestSetCloudApiToken(const QString& _token)
{
    NETMAN_NEEDS_DATABASE("onRequestSetCloudApiToken");
    m_installation->setCloudApiToken(_token);
}

void NetMan::onRequestSetInstallationDescription(const QString& _description)
{
    NETMAN_NEEDS_DATABASE("onRequestSetInstallationDescription");
    m_installation->setDescription(_description);
}

void NetMan::onRequestGetInstallationId()
{
    NETMAN_NEEDS_DATABASE("onRequestGetInstallationId");
    m_installation->getInstallationId();
}

void NetMan::onRequestGetInstallationDescription()
{
    NETMAN_NEEDS_DATABASE("onRequestGetInstallationDescription");
    m_installation->getDescription();
}

void NetMan::onRequestGetRtUsers()
{
    NETMAN_NEEDS_DATABASE("onRequestGetRtUsers");
    m_installation->getRtUsers();
}

void NetMan::onRequestSetUserEnabled(const QString& _key, bool _enabled)
{
    NETMAN_NEEDS_DATABASE("onRequestSetUserEnabled");
    // Needs the key of a client device; the flag and the description are set by separate calls, so
    // changing one leaves the other out of the request.
    m_installation->setUserEnabled(_key, _enabled);
}

void NetMan::onRequestSetUserDescription(const QString& _key, const QString& _description)
{
    NETMAN_NEEDS_DATABASE("onRequestSetUserDescription");
    m_installation->setUserDescription(_key, _description);
}

void NetMan::onRequestDeleteUser(const QString& _key)
{
    NETMAN_NEEDS_DATABASE("onRequestDeleteUser");
    m_installation->deleteUser(_key);
}

// --- Astronomy ---

void NetMan::onGuiRequestRtGetAstronomical()
{
    NETMAN_NEEDS_DATABASE("onGuiRequestRtGetAstronomical");
    // Served only on request: the realtime change slot for astronomical data is empty, so a change
    // alone does not bring new values to the GUI through these slots.
    m_astronomy->astronomical();
}
