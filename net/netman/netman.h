#pragma once

// The network manager: keeps the program's full copy of the project database
// in step with the core. It loads, migrates and saves the installation's
// database files, runs the topic protocol client on a thread of its own,
// applies the core's status messages, turns every change of its copy into a
// process… signal for the GUI thread and every request of the GUI into a
// request of the data-model engine; without a core it runs offline (offline
// programming, demo).
//
// Threads: NetMan lives on a thread of its own and every slot runs there,
// reached queued; the client lives on a further thread. Other threads read
// NetMan's data only through the blocking accessors below, which run on
// NetMan's thread and hand back copies; NetMan never waits for another
// thread's event loop.
//
// This class keeps the long interface that the application shell, the
// database manager and the element models call by name; the bodies live in
// the helpers by concern (see netman.cpp for the map).

#include "net_global.h"
#include "nettimings.h"

#include <database/engine/consistency.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

class QTimer;

namespace database {
class database_t;
}
namespace comunication {
class protoclient_t;
}

class NetConnection;
class NetFiles;
class NetStatusIntake;
class NetChangeEvents;
class NetRequests;
class NetDrivers;
class NetInstallation;
class NetAstronomy;

class NET_EXPORT NetMan : public QObject
{
    Q_OBJECT

public:
    enum NetManStatus
    {
        NET_MAN_STATUS_UNINITIALIZED = -1,
        NET_MAN_STATUS_INITIALIZING = 0,
        NET_MAN_STATUS_UNINITIALIZING = 1,
        NET_MAN_STATUS_INITIALIZED = 2,
        NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB = 3,
    };
    Q_ENUM(NetManStatus)

    enum AppGuiStatus
    {
        APP_GUI_STATUS_UNINITIALIZED = -1,
        APP_GUI_STATUS_INITIALIZING = 0,
        APP_GUI_STATUS_INITIALIZED = 1,
        APP_GUI_STATUS_WAIT_FOR_NETMAN = 2,
        APP_GUI_STATUS_WAIT_FOR_DATA = 3,
        APP_GUI_STATUS_LOADING = 4,
        APP_GUI_STATUS_READY = 5,
    };
    Q_ENUM(AppGuiStatus)

    enum NetManMode
    {
        NET_MAN_MODE_CLIENT = 0,
        NET_MAN_MODE_OFFLINE = 1,
    };
    Q_ENUM(NetManMode)

    enum NetManMessageLevel
    {
        MSG_LEVEL_NEUTRAL = 0,
        MSG_LEVEL_INFO = 1,
        MSG_LEVEL_WARNING = 2,
        MSG_LEVEL_ALARM = 3,
        MSG_LEVEL_ERROR = 4,
        MSG_LEVEL_SAFETY_HINT = 5,
    };
    Q_ENUM(NetManMessageLevel)

    enum BrokerErrorEnum
    {
        BROKER_ERROR_UNKNOWN = -1,
        BROKER_ERROR_UNACCEPTABLE_PROTOCOL = 1,
        BROKER_ERROR_IDENTIFIER_REJECTED = 2,
        BROKER_ERROR_BROKER_UNAVAILABLE = 3,
        BROKER_ERROR_BAD_USERNAME_OR_PASSWORD = 4,
        BROKER_ERROR_NOT_AUTHORIZED = 5,
        BROKER_ERROR_LOST_CONNECTION = 7,
        BROKER_ERROR_INTERNAL_ERROR = 14,
    };
    Q_ENUM(BrokerErrorEnum)

    enum PresenceSimulationErrorEnum
    {
        PRESENCE_SIMULATIN_ERR_UNKNOWN = -1000,
        PRESENCE_SIMULATIN_ERR_OBJECT_NOT_EXISTS = -1001,
        PRESENCE_SIMULATIN_ERR_OBJECT_ERROR = -1002,
        PRESENCE_SIMULATIN_ERR_UPDATE_DB = -1003,
    };
    Q_ENUM(PresenceSimulationErrorEnum)

    enum IsKnownDeviceEnum
    {
        IS_KNOWN_DEVICE_UNKNOWN = 0,
        IS_KNOWN_DEVICE_PRODUCT = 1,
        IS_KNOWN_DEVICE_SERVER_AVAILABLE = 2,
        IS_KNOWN_DEVICE_SERVER_ENABLED = 4,
    };
    Q_ENUM(IsKnownDeviceEnum)

    // The process-wide network manager, made on the first call (on the GUI
    // thread, before any other thread could ask).
    static NetMan* getInstance();

    // Registers itself as the element models' live-value peer.
    explicit NetMan(QObject* parent = nullptr);
    ~NetMan() override;

    // The device probe: always IS_KNOWN_DEVICE_UNKNOWN, since the program runs
    // on a desktop, never on a panel of its own.
    int isKnownDevice();

    // Takes effect for timers started afterwards; call on NetMan's thread or
    // before it starts.
    NetManTimings timings() const { return m_timings; }
    void setTimings(const NetManTimings& timings);

    // --- Read from other threads: blocking queued calls into NetMan's thread ---
    // Invokable, so that the database manager, which does not link this
    // library, calls them by name on NetMan's thread.
    // The realtime system notifications (unfiltered), then the user ones.
    Q_INVOKABLE QPair<QJsonObject, QJsonObject> getRtNotifications();
    // Whether the core's cloud is enabled, and its API token ("" while disabled).
    Q_INVOKABLE QPair<bool, QString> getRtInstallationCloud();
    // The realtime smart button: its state text ("stop", "rec") and the scene
    // it records; empty texts without a database.
    Q_INVOKABLE QPair<QString, QString> getRtSmartbuttonState();
    // The database's persistent consistency check (it emits
    // onPersistentConsistencyStep and lives on NetMan's thread); null without
    // a database. The database is made anew at every initialize, so callers
    // look it up again every time they wire themselves to NetMan.
    Q_INVOKABLE database::engine::persistent_consistency_t* getPersistentConsistency();

    // --- State, on NetMan's thread ---
    int getNetManStatus() const { return m_netmanStatus; }
    int getConnectStatus() const { return m_connectStatus; }
    int getMode() const { return m_mode; }
    bool isDemo() const { return m_demo; }
    bool isServerOnline() const { return m_serverOnline; }
    bool isPaused() const { return m_paused; }
    QString getInstallationFolder() const { return m_installationFolder; }
    QString getPersistentFilePath() const { return m_persistentFilePath; }
    QString getRealtimeFilePath() const { return m_realtimeFilePath; }
    QString getBrokerConfigFilePath() const { return m_brokerConfigFilePath; }
    database::database_t* database() const { return m_database; }
    comunication::protoclient_t* protoclient() const { return m_protoclient; }
    QThread* clientThread() { return &m_clientThread; }

    // --- Steps of the lifecycle, called by the slots ---
    void initComunication();
    // Wires (true) or unwires (false) the protocol client; the number of
    // connections made or broken.
    int connectProtoclient(bool connect);
    void initConnection(bool start);
    void setConnectStatus(int status);
    void initConfigurationFiles();
    bool initDatabase();
    // Wires (true) or unwires (false) the database's 100 signals; the number
    // of connections made or broken.
    int connectDatabase(bool connect);
    bool checkVersionsDB(const QJsonObject& packet);
    // A status topic without the levels that are the sender's or the
    // destination's id (whole levels only; the last level is the place itself).
    static QString stripSenderAndDestination(
        const QString& topic, const QString& sender, const QString& destination);

public slots:
    // --- Lifecycle ---
    void initialize(int mode, bool demo, QString index, QString configRootPath, bool offline_mode_prog_avail,
        QString host_address, bool local_mode);
    void uninitialize();
    void reinitialize();
    void onStatusGuiChanged(int _status);
    void updateGuifunctionKeyList(QStringList list);

    // --- Connection to the core ---
    void onServerPresentation(
        const QString& _sender, const QString& _destination, bool _status, const QJsonObject& _payload);
    void onMasterIdError(const QJsonObject& _packet);
    // A request the client could not send although a core is known.
    void onPublishError(const QJsonObject& _packet, const QString& reason);
    void onBrokerConnection(int rc, int flags);
    void onBrokerDisconnection(int rc);
    void onPauseConnection();
    void onResumeConnection();

    // --- Files and saving ---
    void onPersistentUpdatedDatabase(const QJsonObject& _packet);
    void onRealtimeUpdatedDatabase(const QJsonObject& _packet);
    void timeout_timerSaveMan();
    void timeout_timerSaveWaitTraffic();
    void onDatabaseSaveRequest();
    void onDatabasePersistentSaveRequest();
    void onDatabaseRealtimeSaveRequest();

    // --- Status intake and offline programming ---
    void onDatabasePersistentStatus(const QJsonObject& _packet);
    void onDatabaseRealtimeStatus(const QJsonObject& _packet);
    void onDatabasePresenceSimulationStatus(const QJsonObject& _packet);
    void onRequestDownloadOfflineProg();
    void onRequestWaitForDischargeOfflineProgData();
    void timeout_offlineProgDownload();

    // --- Change events of the persistent database ---
    void onPersistentRequest(const QJsonObject& _packet);
    void onPersistentObjectNotExist(const QJsonObject& _packet);
    void onPersistentObjectError(const QJsonObject& _packet, const QString& message);
    void onPersistentErrorUpdateChangeDatabase(const QString& _topic, const QString& _message);
    void onPersistentChangeDatabase(const QJsonObject& _packet);
    void onPersistentChangeGeneral(const QJsonObject& _packet);
    void onPersistentChangeInformation(const QJsonObject& _packet);
    void onPersistentChangeVersions(const QJsonObject& _packet);
    void onPersistentChangeItems(const QJsonObject& _packet);
    void onPersistentChangeItem(const QJsonObject& _packet, const QString& _key);
    void onPersistentChangeNotify(const QJsonObject& _packet);
    void onPersistentChangeNotifyEnabled(const QJsonObject& _packet);
    void onPersistentChangeNotifyObjects(const QJsonObject& _packet, const QString& _key);
    void onPersistentChangeStorage(const QJsonObject& _packet);
    void onPersistentChangeScenary(const QJsonObject& _packet);
    void onPersistentChangeScenaryEnabled(const QJsonObject& _packet);
    void onPersistentChangeScenaryObjects(const QJsonObject& _packet, const QString& _key);
    void onPersistentChangeRules(const QJsonObject& _packet);
    void onPersistentChangeRulesEnabled(const QJsonObject& _packet);
    void onPersistentChangeRulesObjects(const QJsonObject& _packet, const QString& _key);
    void onPersistentChangeSchedulers(const QJsonObject& _packet);
    void onPersistentChangeSchedulersEnabled(const QJsonObject& _packet);
    void onPersistentChangeScheduler(const QJsonObject& _packet, const QString& _key);
    void onPersistentChangeDrivers(const QJsonObject& _packet);
    void onPersistentChangeDriversInternal(const QJsonObject& _packet);
    void onPersistentChangeDriversInternalSensors(const QJsonObject& _packet);
    void onPersistentChangeDriversKnx(const QJsonObject& _packet);
    void onPersistentChangeDriverKnxBus(const QJsonObject& _packet, const QString& _key);
    void onPersistentChangeDriversKnxEnabled(const QJsonObject& _packet);
    void onPersistentChangeDriversBaos(const QJsonObject& _packet);
    void onPersistentChangeDriverBaosBus(const QJsonObject& _packet, const QString& _key);
    void onPersistentChangeDriversBaosEnabled(const QJsonObject& _packet);
    void onPersistentChangeDriversClock(const QJsonObject& _packet);
    void onPersistentChangeElements(const QJsonObject& _packet);
    void onPersistentChangeElement(const QJsonObject& _packet, const QString& _key);
    void onPersistentChangePageStack(const QJsonObject& _packet);
    void onPersistentChangeOptions(const QJsonObject& _packet);
    void onPersistentChangePresenceSimulation(const QJsonObject& _packet);
    void onPersistentChangeSmartButton(const QJsonObject& _packet);
    void onPersistentChangeUsers(const QJsonObject& _packet);
    void onPersistentChangeUser(const QJsonObject& _packet, const QString& _key);

    // --- Change events of the realtime database ---
    void onRealtimeRequest(const QJsonObject& _packet);
    void onRealtimeObjectNotExist(const QJsonObject& _packet);
    void onRealtimeObjectError(const QJsonObject& _packet, const QString& message);
    void onRealtimeErrorUpdateChangeDatabase(const QString& _topic, const QString& _message);
    void onRealtimeChangeDatabase(const QJsonObject& _packet);
    void onRealtimeChangeAstronomical(const QJsonObject& _packet);
    void onRealtimeChangeItems(const QJsonObject& _packet);
    void onRealtimeChangeItem(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangeNotify(const QJsonObject& _packet);
    void onRealtimeChangeUserNotify(const QJsonObject& _packet);
    void onRealtimeChangeSystemNotify(const QJsonObject& _packet);
    void onRealtimeChangeUserNotifyObjects(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangeSystemNotifyObjects(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangeStorage(const QJsonObject& _packet);
    void onRealtimeChangeScenary(const QJsonObject& _packet);
    void onRealtimeChangeScenaryObjects(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangeRules(const QJsonObject& _packet);
    void onRealtimeChangeRulesObjects(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangeSchedulers(const QJsonObject& _packet);
    void onRealtimeChangeScheduler(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangeDrivers(const QJsonObject& _packet);
    void onRealtimeChangeDriversInternal(const QJsonObject& _packet);
    void onRealtimeChangeDriversInternalSensors(const QJsonObject& _packet);
    void onRealtimeChangeDriversKnx(const QJsonObject& _packet);
    void onRealtimeChangeDriverStatusKnx(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangeDriverInterfacesKnx(const QJsonObject& _packet);
    void onRealtimeChangeDriversBaos(const QJsonObject& _packet);
    void onRealtimeChangeDriverStatusBaos(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangeDriverInterfacesBaos(const QJsonObject& _packet);
    void onRealtimeChangeInstallation(const QJsonObject& _packet);
    void onRealtimeChangeInstallationMqttDevice(const QJsonObject& _packet, const QString& _key);
    void onRealtimeChangePresenceSimulation(const QJsonObject& _packet);
    void onRealtimeChangeSystemDateTime(const QJsonObject& _packet);
    void onRealtimeChangeSmartButton(const QJsonObject& _packet);
    void onRealtimeChangeSystemConnections(const QJsonObject& _packet);

    // --- Command and presence-simulation databases, consistency checks ---
    void onCommandRequest(const QJsonObject& _packet);
    void onCommandObjectNotExist(const QJsonObject& _packet);
    void onCommandObjectError(const QJsonObject& _packet, const QString& message);
    void onPresenceSimulationRequest(const QJsonObject& _packet);
    void onPresenceSimulationObjectNotExist(const QJsonObject& _packet);
    void onPresenceSimulationObjectError(const QJsonObject& _packet, const QString& message);
    void onPresenceSimulationErrorUpdateChangeDatabase(const QString& _topic, const QString& _message);
    void onPresenceSimulationUpdatedDatabase(const QJsonObject& _packet);
    void onPresencesimulationChangeAction(
        const QJsonObject& _packet, int day, int hour, int minute, const QString& _key_items);
    void onPresencesimulationChangeActions(const QJsonObject& _packet, int day, int hour, int minute);
    void onPresencesimulationChangeMinute(const QJsonObject& _packet, int day, int hour, int minute);
    void onPresencesimulationChangeMinutes(const QJsonObject& _packet, int day, int hour);
    void onPresencesimulationChangeHour(const QJsonObject& _packet, int day, int hour);
    void onPresencesimulationChangeHours(const QJsonObject& _packet, int day);
    void onPresencesimulationChangeDay(const QJsonObject& _packet, int day);
    void onPresencesimulationChangeDays(const QJsonObject& _packet);
    void onPresencesimulationChangeWeek(const QJsonObject& _packet);
    void onPersistentConsistencyStep(
        int _step, int _numberstep, const QString& _field, const QString& _message);
    void onRealtimeConsistencyStep(
        int _step, int _numberstep, const QString& _field, const QString& _message);

    // --- Requests of the GUI ---
    void onGuiRequestSetElement(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetItem(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetUser(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetScheduler(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetScenary(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetRule(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetNotification(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetDriverKnx(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetDriverBaos(const QString& _key, const QJsonObject& _json);
    void onGuiRequestSetItems(const QJsonObject& _json);
    void onGuiRequestSetUsers(const QJsonObject& _json);
    void onGuiRequestSetPageStack(const QJsonObject& _json);
    void onGuiRequestSetOptions(const QJsonObject& _json);
    void onRequestSetStorage(const QString& _prefix, const QJsonObject& _json);
    void onGuiRequestSetGeneral(const QJsonObject& _json);
    void onGuiRequestSetSmartbuttons(const QJsonObject& _json);
    void onGuiRequestSetPresenceSimulation(const QJsonObject& _json);
    void onGuiRequestSetDriverClock(const QJsonObject& _json);
    void onGuiRequestSetDb(const QJsonObject& _json);
    // The live-value seam: an element tile's command.
    void datapointCmd(const QString& _id, const QString& value);
    void onRequestScenaryTrigger(const QString& scenary_id, bool cmd);
    void onGuiRequestSetSmartbuttonScenario(const QString& state, const QString& id);
    void onGuiRequestPresenceSimulationDataSetAction(
        uint _day, uint _hour, uint _min, const QString& _key_item, const QString& _value_item);
    void onGuiRequestPresenceSimulationDataDeleteAction(
        uint _day, uint _hour, uint _min, const QString& _key_item);
    void onGuiRequestPresenceSimulationDataDeleteHour(uint _day, uint _hour);
    void onGuiRequestPresenceSimulationDataDeleteDay(uint _day);
    void onGuiRequestPresenceSimulationDataDelete();
    void onGuiRequestSetNotificationsEnabled(bool enabled);
    void onGuiRequestClearRtNotifications(bool user_notifications, bool sys_notifications);
    void onRealtimeSystemNotificationSetRead(const QString& key, bool read);
    void onRealtimeUserNotificationSetRead(const QString& key, bool read);
    void onGuiRequestGetItem(const QString& _key);
    void onGuiRequestRtGetPresenceSimulation();
    void onGuiRequestGetPresenceSimulationData();
    void onGuiRequestGetRtSystemDateTime();

    // --- Bus drivers ---
    void onRequestGetRtDriverKnxInterfaces();
    void onRequestGetRtDriverBaosInterfaces();
    void onRequestDriverKnxInterfaceSetPhysicalAddress(int index, const QString& address);
    void onGuiRequestSetEtsProgrammingMode(bool mode);
    void onGuiRequestRtWriteOnBaosDevice(const QString& _key);
    void onGuiRequestRtReloadFromBaosDevice(const QString& _key);
    void onRequestGetRtDriverKnxStatus();
    void onRequestGetRtDriverBaosStatus();
    void onRequestGetRtDriverKnx();
    void onRequestGetRtDriverBaos();
    void timeout_driverKnxInterfacesScan();
    void timeout_driverBaosInterfacesScan();
    void timeout_driverKnxInterfaceSetPhysicalAddr();

    // --- Installation, cloud and client devices ---
    void onRequestSetEnableCloud(bool _enable);
    void onRequestSetCloudApiToken(const QString& _token);
    void onRequestSetInstallationDescription(const QString& _description);
    void onRequestGetInstallationId();
    void onRequestGetInstallationDescription();
    void onRequestGetRtUsers();
    void onRequestSetUserEnabled(const QString& _key, bool _enabled);
    void onRequestSetUserDescription(const QString& _key, const QString& _description);
    void onRequestDeleteUser(const QString& _key);

    // --- Astronomy ---
    void onGuiRequestRtGetAstronomical();

signals:
    void netManSystemMsg(int level, int error_code, QString error_description);
    void datapointEvent(const QString& _id, const QString& _value);
    void reloadGui(const QJsonObject& _json);
    void reloadDb(const QJsonObject& _json);
    void initialized();
    void uninitialized();
    void netmanStatusChanged(int status);
    void connectStatusChanged(int status);
    void processVersionCore(const QString& version);
    void processOfflineProgFlagChanged(bool flag);
    void processOfflineProgPrompt();
    void processOfflineProgDownloadSuccess();
    void processOfflineProgDischargeSuccess();
    void migrationStarted(const QString& type, const QString& version_from, const QString& version_to);
    void migrationFinished(
        const QString& type, const QString& version_from, const QString& version_to, int error);
    void onPublish(const QJsonObject& _packet);
    // Reach the client queued: nobody reads the results.
    bool eventconnect(const QString& _clientid, bool async);
    bool eventconnect(const QString& _clientid);
    bool eventconnect();
    bool eventdisconnection(bool _sendLastWill);
    bool eventdisconnection();
    void rtWriteOnBaosDeviceRunning(bool running);

    // Project data for the database manager, each as the core now holds it
    // (an empty object for a deletion).
    void processItemChanged(const QString& _key, const QJsonObject& _json);
    void processItemsChanged(const QJsonObject& _json);
    void processDriverKnxChanged(const QString& _key, const QJsonObject& _json);
    void processDriverKnxEnabledChanged(bool enabled);
    void processDriversKnxChanged(const QJsonObject& _json);
    void processDriverBaosChanged(const QString& _key, const QJsonObject& _json);
    void processDriverBaosEnabledChanged(bool enabled);
    void processDriversBaosChanged(const QJsonObject& _json);
    void processDriverClockChanged(const QJsonObject& _json);
    void processElementChanged(const QString& _key, const QJsonObject& _json);
    void processPageStackChanged(const QJsonObject& _json);
    void processOptionsChanged(const QJsonObject& _json);
    void processSchedulerChanged(const QString& _key, const QJsonObject& _json);
    void processScenaryChanged(const QString& _key, const QJsonObject& _json);
    void processRuleChanged(const QString& _key, const QJsonObject& _json);
    void processNotificationChanged(const QString& _key, const QJsonObject& _json);
    void processNotificationEnabledChanged(bool enabled);
    void processStorageChanged(const QString& _prefix, const QJsonObject& _json);
    void processGuifunctionItemChanged(const QString& _key, const QString& _value);
    void processGeneralChanged(const QJsonObject& _json);
    void processPresenceSimulationChanged(const QJsonObject& _json);
    void processSmartbuttonsChanged(const QJsonObject& _json);
    void processUsersChanged(const QJsonObject& _json);
    void processUserChanged(const QString& _key, const QJsonObject& _json);
    void processRtScenaryStatusChanged(const QString& _key, bool executing);
    void processRtUserNotificationsChanged(const QJsonObject& _json);
    void processRtSystemNotificationsChanged(const QJsonObject& _json);
    void processRtPresenceSimulationChanged(const QJsonObject& _json);
    void processPresenceSimulationDataChanged(const QJsonObject& _json);
    void processPresenceSimulationError(int error, const QString& message);
    void processRtSystemDateTime(const QDateTime& dateTime);
    void processRtScenarySmartbuttonStatusChanged(const QString& _scenary, const QString& _state);
    void processRtDriverKnxInterfacesChanged(const QJsonArray& _interfaces);
    void processRtDriverKnxStatusChanged(const QJsonObject& _status);
    void processRtDriverBaosInterfacesChanged(const QJsonArray& _interfaces);
    void processRtDriverBaosStatusChanged(const QJsonObject& _status);
    void processRtDriverKnxChanged(const QJsonObject& _json);
    void processRtDriverBaosChanged(const QJsonObject& _json);
    void processRtDriverKnxInterfaceSetAddressFailed();
    void processRtUsersChanged(const QJsonObject& _json);
    void processRtUserChanged(const QString& _key, const QJsonObject& _json);
    void processRtInstallationChanged(const QJsonObject& _json);
    void processRtInstallationIdChanged(const QString& _id);
    void processRtInstallationDescriptionChanged(const QString& _description);
    void processRtInstallationMasterChanged(const QString& _master);
    void processRtInstallationCloudEnabledChanged(bool enabled);
    void processRtInstallationCloudTokenChanged(const QString& token);
    void processRtAstronomicalChanged(const QJsonObject& _json);

private:
    friend class NetConnection;
    friend class NetFiles;
    friend class NetStatusIntake;
    friend class NetChangeEvents;
    friend class NetRequests;
    friend class NetDrivers;
    friend class NetInstallation;
    friend class NetAstronomy;

    // True when a loaded database is there; otherwise logs why slot returns.
    bool requireDatabase(const QString& slot) const;
    // Runs body on NetMan's thread and hands its result back.
    template <typename Result, typename Body> Result onOwnThread(Body body);
    void setNetManStatus(int status);
    // Asks the client to publish its will and leave, waits (bounded, without
    // an event loop of this thread) until it has, and stops its thread.
    void stopClientThread();

    // Members of the lifecycle, in the order the program documents them.
    QString m_platformName;
    int m_knownDeviceBits = IS_KNOWN_DEVICE_UNKNOWN;
    bool m_knownDeviceProbed = false;
    QString m_demoFolder;
    QString m_appVersion;
    int m_mode = -1;
    bool m_serverOnline = false;
    QTimer* m_timerSaveMan = nullptr;
    QTimer* m_timerSaveWaitTraffic = nullptr;
    QTimer* m_timerKnxInterfacesScan = nullptr;
    QTimer* m_timerBaosInterfacesScan = nullptr;
    QTimer* m_timerKnxInterfaceSetPhysicalAddr = nullptr;
    bool m_persistentSavePending = false;
    bool m_localMode = false;
    QString m_hostAddress;
    int m_netmanStatus = NET_MAN_STATUS_UNINITIALIZED;
    int m_guiStatus = APP_GUI_STATUS_UNINITIALIZED;
    QStringList m_guifunctionKeyList;
    bool m_offlineProgFlagSent = false;
    bool m_offlineProgPending = false;
    int m_connectStatus = -1;
    bool m_offlineProgDownloadRequested = false;
    bool m_offlineProgDischargeRequested = false;
    database::database_t* m_database = nullptr;
    comunication::protoclient_t* m_protoclient = nullptr;
    QMap<QString, QString> m_persistentHashList;
    QMap<QString, QString> m_realtimeHashList;
    QMap<QString, QString> m_presenceSimulationHashList;
    QThread m_clientThread;
    QString m_installationFolder;
    QString m_index;
    QString m_configRootPath;
    bool m_demo = false;
    bool m_paused = false;
    QString m_persistentFilePath;
    QString m_realtimeFilePath;
    QString m_brokerConfigFilePath;

    // Beyond the documented members: what the safe forms need.
    bool m_databaseReady = false; // loaded and wired
    bool m_realtimeSavePending = false;
    bool m_coreRefused = false; // the version check ended the exchange with the core
    QTimer* m_timerOfflineProgDownload = nullptr;
    NetManTimings m_timings;

    std::unique_ptr<NetConnection> m_connection;
    std::unique_ptr<NetFiles> m_files;
    std::unique_ptr<NetStatusIntake> m_statusIntake;
    std::unique_ptr<NetChangeEvents> m_changeEvents;
    std::unique_ptr<NetRequests> m_requests;
    std::unique_ptr<NetDrivers> m_drivers;
    std::unique_ptr<NetInstallation> m_installation;
    std::unique_ptr<NetAstronomy> m_astronomy;
};
