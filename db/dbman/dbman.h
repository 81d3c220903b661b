#pragma once

#include "dbman_global.h"
#include "dbmanproperty.h"

#include <database/persistent/dbs/ps_elements.h>
#include <database/persistent/dbs/ps_general.h>
#include <database/persistent/dbs/ps_presencesimulation.h>
#include <database/persistent/dbs/ps_smartbutton.h>
#include <database/persistent/objects/drivers/ps_drivers_clock.h>
#include <database/persistent/objects/drivers/ps_object_drivers_baos_bus.h>
#include <database/persistent/objects/drivers/ps_object_drivers_knx_bus.h>
#include <database/persistent/objects/elements/ps_object_element.h>
#include <database/persistent/objects/ps_object_item.h>
#include <database/persistent/objects/ps_object_notify.h>
#include <database/persistent/objects/ps_object_rules.h>
#include <database/persistent/objects/ps_object_scenary.h>
#include <database/persistent/objects/ps_object_scheduler.h>
#include <database/persistent/objects/ps_object_user.h>
#include <database/realtime/dbs/rt_astronomical.h>

#include <storecore/storehost.h>

#include <QDateTime>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class CloudStore;
class ConnectivityModel;
class DeviceStore;
class Device;
class DriverStore;
class ElementStore;
class EtsImportRuleModel;
class EtsInfo;
class Favorites;
class GuiFuncStore;
class ItemStore;
class NotifyStore;
class PresSimModel;
class QJsonSerializer;
class QTimer;
class RulesStore;
class ScenaryStore;
class SchedulerStore;
class Theme;
class UserPref;
class UserStore;
class UsersModel;
class VersionStore;

// The terminal-project converter comes from the converters library above the
// manager (terminalconverters.h); the manager only holds a pointer. Not
// declared opaque: that library registers ConvTerminal* as the QObject
// pointer it is, and the two registrations must agree.
class ConvTerminal;

class DbManBuild;
class DbManChanges;
class DbManLocalFiles;
class DbManPairing;
class DbManUtilities;
class DbManNetLink;
class DbManRequests;
class DbManItems;
class DbManElements;
class DbManConsistency;
class DbManSystemFunctions;
class DbManGuiFunctions;
class DbManRealtime;
class DbManProjectFile;

// The one object through which the views and the application object reach
// the program's copy of the project database: it owns the stores, turns
// every edit into a request for the core and every change of the core into
// new store objects. This class is the table of contents; the bodies live in
// the helper classes by concern (build, requests, changes and waits, the
// link to the network manager, registrations, files, pairing, utilities).
class DBMAN_EXPORT DbMan : public QObject, public stores::StoreHost
{
    Q_OBJECT

    DBMAN_PROPERTY(ElementStore*, element_store, Element_store)
    DBMAN_PROPERTY(ItemStore*, item_store, Item_store)
    DBMAN_PROPERTY(DriverStore*, driver_store, Driver_store)
    DBMAN_PROPERTY(SchedulerStore*, scheduler_store, Scheduler_store)
    DBMAN_PROPERTY(ScenaryStore*, scenary_store, Scenary_store)
    DBMAN_PROPERTY(RulesStore*, rules_store, Rules_store)
    DBMAN_PROPERTY(NotifyStore*, notify_store, Notify_store)
    DBMAN_PROPERTY(CloudStore*, cloud_store, Cloud_store)
    DBMAN_INSTALLED_PROPERTY(database::persistent::dbs::ps_general_t*, general, General)
    DBMAN_PROPERTY(GuiFuncStore*, guifunc_store, Guifunc_store)
    DBMAN_SILENT_PROPERTY(QVariantMap, versions, Versions)
    DBMAN_PROPERTY(UserStore*, user_store, User_store)
    DBMAN_PROPERTY(Favorites*, favorites, Favorites)
    DBMAN_PROPERTY(UserPref*, user_pref, User_pref)
    DBMAN_PROPERTY(DeviceStore*, device_store, Device_store)
    DBMAN_PROPERTY(EtsImportRuleModel*, etsirmodel, Etsirmodel)
    DBMAN_SILENT_PROPERTY(VersionStore*, version_store, Version_store)
    DBMAN_SILENT_PROPERTY(EtsInfo*, ets_info, Ets_info)
    DBMAN_READONLY_PROPERTY(UsersModel*, modelusers)
    DBMAN_PROPERTY(bool, enableTemperatureOutdoor, EnableTemperatureOutdoor)
    DBMAN_PROPERTY(bool, enableTemperatureIndoor, EnableTemperatureIndoor)
    DBMAN_PROPERTY(QString, installationmaster, Installationmaster)
    DBMAN_PROPERTY(QString, installationdescription, Installationdescription)
    DBMAN_PROPERTY(QString, installationid, Installationid)
    DBMAN_READONLY_PROPERTY(ConnectivityModel*, connectivity)
    DBMAN_PROPERTY(QVariantMap, etsimportconf, Etsimportconf)
    DBMAN_TRANSIENT_PROPERTY(database::realtime::dbs::rt_astronomical_t*, rt_astro, Rt_astro)
    DBMAN_TRANSIENT_PROPERTY(PresSimModel*, presence_simulation, Presence_simulation)
    DBMAN_INSTALLED_PROPERTY(database::persistent::dbs::ps_smartbutton_t*, smartbuttons, Smartbuttons)
    DBMAN_PROPERTY(bool, baosEtsProgMode, BaosEtsProgMode)
    DBMAN_PROPERTY(ConvTerminal*, cterminal, Cterminal)

public:
    enum ConfigFileName {
        CONFIGFILE_NAME_USERPREF = 0,
        CONFIGFILE_NAME_FAVORITES = 1,
        CONFIGFILE_NAME_DEVICES = 2,
        CONFIGFILE_NAME_BAOS_VERSION = 3,
        CONFIGFILE_NAME_BAOS_ETSINFO = 4,
        CONFIGFILE_NAME_ETSIMPORT = 5
    };
    Q_ENUM(ConfigFileName)
    enum FavoriteMode { FAVORITES_MODE_CLIENTASYNCH = 0, FAVORITES_MODE_MASTERSYNCH = 1 };
    Q_ENUM(FavoriteMode)
    enum DatabaseCtrlMode { DATABASE_CTRL_MODE_EXTERNAL = 0, DATABASE_CTRL_MODE_STANDALONE = 1 };
    Q_ENUM(DatabaseCtrlMode)
    enum DatabaseManError {
        DBMAN_ERROR_UNKNOWN = 1000,
        DBMAN_ERROR_INCOMPATIBLE_DATABASE = 1001,
        DBMAN_ERROR_INVALID_DATABASE_VERSION = 1002,
        DBMAN_ERROR_BAOS_INDEX_ERROR = 1003,
        DBMAN_ERROR_INVALID_VERSION_INFO = 1004,
        DBMAN_ERROR_WRITE_FILE_FAILED = 1005,
        DBMAN_ERROR_EXTERNAL_FILE_IMPORT_WITHOUT_DEVICE = 1006,
        DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH = 1007,
        DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION = 1008,
        DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MIN_VERSION = 1009,
        DBMAN_ERROR_BAOS_INDEX_OUT_OF_RANGE = 1010,
        DBMAN_ERROR_DB_FILE_SIGNING_ID_OUT_OF_RANGE = 1011,
        DBMAN_ERROR_DB_FILE_SIGNING_ID_INVALID = 1012
    };
    Q_ENUM(DatabaseManError)
    enum DatabaseBackupRestoreMsg {
        DBMAN_BACKUP_STATUS_STARTED = 0,
        DBMAN_BACKUP_STATUS_CREATE_DB_FAILED = 1,
        DBMAN_BACKUP_STATUS_WRITE_FILE = 2,
        DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_STARTED = 3,
        DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_DONE = 4,
        DBMAN_BACKUP_STATUS_DONE = 5,
        DBMAN_IMPORT_STATUS_STARTED = 6,
        DBMAN_IMPORT_STATUS_READ_FILE = 7,
        DBMAN_IMPORT_STATUS_CREATING_DB = 8,
        DBMAN_IMPORT_STATUS_BAOS_COMPATIBILITY_CHECK_FAILED = 9,
        DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING = 10,
        DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE = 11,
        DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR = 12,
        DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR = 13,
        DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR = 14,
        DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING = 15,
        DBMAN_EXPORT_STATUS_SCENARY_SIZE_WARNING = 16,
        DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING = 17,
        DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED = 18,
        DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID = 19,
        DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_STARTED = 20,
        DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_DONE = 21,
        DBMAN_IMPORT_STATUS_DONE = 22,
        DBMAN_RESTORE_STATUS_STARTED = 23,
        DBMAN_RESTORE_STATUS_DONE = 24
    };
    Q_ENUM(DatabaseBackupRestoreMsg)

    // The administration bit of a user's permissions.
    static constexpr int PERMISSION_ADMIN = 0x8000;

    // The process-wide manager, made on the first call (GUI thread only).
    static DbMan* getInstance();

    explicit DbMan(QObject* parent = nullptr);
    ~DbMan() override;

    // Folders and the selected device; the application object sets them.
    QString conf_root() const { return m_conf_root; }
    void setConf_root(const QString& root) { m_conf_root = root; }
    QString data_root() const { return m_data_root; }
    void setData_root(const QString& root) { m_data_root = root; }
    QString device_key() const { return m_device_key; }
    void setDevice_key(const QString& key) { m_device_key = key; }
    Theme* theme_manager() const;
    void setTheme_manager(Theme* theme);
    QStringList config_file_names() const { return m_config_file_names; }
    QJsonSerializer* serializer() const { return m_serializer; }
    bool netman_connected() const { return m_netman_connected; }
    bool consistency_in_run() const { return m_consistency_in_run; }
    QTimer* delete_rt_user_timer() const { return m_delete_rt_user_timer; }
    // The network manager the shell handed over (lives on its own thread), or null.
    QObject* networkManager() const;

    // How long a wait for the core's answers may take (10 s unless set).
    int responseTimeout() const { return m_responseTimeout; }
    void setResponseTimeout(int milliseconds) { m_responseTimeout = milliseconds; }
    // One step of such a wait: events go on for at most milliseconds. False once the
    // application's event loop has been told to end: no loop runs any more, so no answer
    // can arrive, and the wait gives up at once instead of spinning to its time limit.
    static bool waitStep(qint64 milliseconds, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    // True when the user logged in now holds the administration right; the
    // destructive operations ask this before they act.
    bool hasAdminPermission() const;
    // Reports that operation needs the administrator (dbError), logged under its name.
    void refuseWithoutAdmin(const QString& operation = QString());
    // True, after reporting it, when the logged-in user is not the administrator.
    bool refusedWithoutAdmin(const QString& operation);

    // StoreHost
    ItemStore* itemStore() const override;
    ElementStore* elementStore() const override;
    ScenaryStore* scenaryStore() const override;
    RulesStore* rulesStore() const override;
    NotifyStore* notifyStore() const override;
    SchedulerStore* schedulerStore() const override;
    void reportError(const QString& message, int code) override;

    // Build and reset (setGeneral and setSmartbuttons install a settings object).
    void setPresenceSimulationPref(database::persistent::dbs::ps_presencesimulation_t* pref);
    QJsonObject createPersistentDbJson() const;
    void checkBaosDriver();

    // The connections with the network manager.
    void connectNetMan();
    void disconnectNetMan();
    void reconnectNetMan();

    // Requests that the views do not call by name.
    void requestSetItem(const QString& key, database::persistent::objects::ps_object_item_t* item);
    void requestSetUser(const QString& key, database::persistent::objects::ps_object_user_t* user);
    void requestSetElement(const QString& key, database::persistent::objects::ps_object_element_t* element);
    void requestSetPageStack(const map_stringlist& stack);

    // Send, then wait for the core's answer on exactly these keys, at most
    // responseTimeout(). False when a key stayed unanswered; its key is
    // then dropped from the pending list.
    bool deleteItemsWaitResponse(QStringList keys);
    bool getItemsWaitResponse(QStringList keys);

    // The realtime smart button's state and recorded scene, read from the
    // network manager ("" and "" when it cannot answer in time).
    QPair<QString, QString> rtSmartbuttonState() const;

    // Small operations for the views.
    Q_INVOKABLE QString getPersistentDbToFileName() const;
    Q_INVOKABLE QString getPersistentDbToFilePath() const;
    Q_INVOKABLE int setFlag(int field, int flag, bool value);
    Q_INVOKABLE bool getFlag(int field, int flag);
    Q_INVOKABLE void deletePointer(QObject* ptr);
    Q_INVOKABLE void showEtsProgrammingModeOverlay(bool show);

    // Realtime users and the installation.
    Q_INVOKABLE void requestRtUsers();
    Q_INVOKABLE void requestSetRtUserEnabled(QString key, bool enabled);
    Q_INVOKABLE void requestSetRtUserDescription(QString key, QString description);
    Q_INVOKABLE void requestDeleteRtUser(QString key);
    Q_INVOKABLE void requestSetInstallationDescription(QString description);
    Q_INVOKABLE void requestGetInstallationId();
    Q_INVOKABLE void requestGetInstallationDescription();
    Q_INVOKABLE void requestGetRtSystemDateTime();
    Q_INVOKABLE void requestSetSmartbuttonScenario(QString state, QString id);

    // Local files, devices, pairing and utilities (forwarded to their helpers).
    Q_INVOKABLE bool fileExists(QString path);
    Q_INVOKABLE bool dirExists(QString path);
    Q_INVOKABLE bool deleteFile(QString path);
    Q_INVOKABLE QString getFilesDir(QString filepath);
    // The file URL of a picture of the current project's "bkg" folder, or "" when name is not a
    // plain file name, the file is missing, or it resolves (through links) to a place outside it.
    Q_INVOKABLE QString getProjectPictureUrl(QString name) const;
    Q_INVOKABLE bool isUrlPathValid(QUrl url);
    Q_INVOKABLE QString urlToPath(QUrl url);
    Q_INVOKABLE QUrl pathToUrl(QString path);
    Q_INVOKABLE void createPairingFile(QString index, QString username, QString password, QString installation_id);
    // The broker password a panel's pairing answer gave for its address: the
    // pairing file takes it from here, never from QML. C++ only.
    void setPairingPassword(const QString& host, const QString& password);
    Q_INVOKABLE void deletePairingFile(QString index);
    Q_INVOKABLE void checkPairingByKey(QString key);
    Q_INVOKABLE void checkPairingAll();
    Q_INVOKABLE bool isFavorite(QString key);
    Q_INVOKABLE QDateTime dateTimeAddSeconds(int seconds, QDateTime iso_datetime);
    Q_INVOKABLE QString getLocalizedEtsImportRuleType(int type);
    Q_INVOKABLE QString getLocalizedSystemPrefix();
    Q_INVOKABLE QString getLocalizedWeekday(int day);
    Q_INVOKABLE bool isSmartbuttonRecordingRunning();
    Q_INVOKABLE QString getSmartbuttonRecordingId();
    Q_INVOKABLE QString rgb_convertTodbformat(QString rgb);
    Q_INVOKABLE QString rgb_convertFromdbformat_to_HexString(QString rgb);
    Q_INVOKABLE QStringList rgb_convertFromdbformat_to_DecList(QString rgb);
    Q_INVOKABLE QString permissionToRegExString(int permission);
    Q_INVOKABLE QString createStringHash(QString data);
    Q_INVOKABLE ConvTerminal* createTerminalConverter(QString file);
    Q_INVOKABLE void destroyTerminalConverter();

signals:
    void dbError(QString error_description, int error_code);
    void backupRestoreStatusChanged(int statusEnum);
    void editing_modeChanged(bool);

    // Requests for the network manager.
    void dbRequestSetItem(QString key, QJsonObject json);
    void dbRequestSetItems(QJsonObject json);
    void dbRequestGetItem(QString key);
    void dbRequestSetElement(QString key, QJsonObject json);
    void dbRequestSetDb(QJsonObject json);
    void dbRequestSetDriverKnx(QString key, QJsonObject json);
    void dbRequestSetDriverBaos(QString key, QJsonObject json);
    void dbRequestSetPageStack(QJsonObject json);
    void dbRequestSetOptions(QJsonObject json);
    void dbRequestSetScheduler(QString key, QJsonObject json);
    void dbRequestSetScenary(QString key, QJsonObject json);
    void dbRequestSetRule(QString key, QJsonObject json);
    void dbRequestSetNotification(QString key, QJsonObject json);
    void dbRequestSetNotificationsEnabled(bool enabled);
    void dbRequestGetRtDriverKnx();
    void dbRequestGetRtDriverKnxInterfaces();
    void dbRequestGetRtDriverKnxStatus();
    void dbRequestDriverKnxInterfaceSetPhysicalAddress(int index, QString address);
    void dbRequestGetRtDriverBaos();
    void dbRequestGetRtDriverBaosInterfaces();
    void dbRequestGetRtDriverBaosStatus();
    void dbRequestScenaryTrigger(QString scenary_id, bool cmd);
    void dbRequestGetRtUsers();
    void dbRequestSetRtUserEnabled(QString key, bool enabled);
    void dbRequestSetRtUserDescription(QString key, QString description);
    void dbRequestSetStorage(QString key, QJsonObject json);
    void dbRequestDeleteRtUser(QString key);
    void dbRequestSetInstallationDescription(QString description);
    void dbRequestSetEnableCloud(bool enabled);
    void dbRequestSetCloudApiToken(QString token);
    void rtNotificationsClear(bool user_notifications, bool sys_notifications);
    void dbRequestGetInstallationId();
    void dbRequestGetInstallationDescription();
    void dbRequestSetGeneral(QJsonObject json);
    void dbRequestGetRtAstronomical();
    void dbRequestSetDriverClock(QJsonObject json);
    void dbRequestSetPresenceSimulation(QJsonObject json);
    void dbRequestGetRtPresenceSimulation();
    void dbRequestGetPresenceSimulationData();
    void dbRequestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item, QString _value_item);
    void dbRequestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item);
    void dbRequestPresenceSimulationDataDeleteHour(uint _day, uint _hour);
    void dbRequestPresenceSimulationDataDeleteDay(uint _day);
    void dbRequestPresenceSimulationDataDelete();
    void dbRequestGetRtSystemDateTime();
    void dbRequestSetSmartbuttons(QJsonObject json);
    void dbRequestSetSmartbuttonScenario(QString state, QString id);
    void dbRequestSetUsers(QJsonObject json);
    void dbRequestSetUser(QString key, QJsonObject json);
    void dbRequestSetBaosEtsProgrammingMode(bool status);
    void dbRequestRtWriteOnBaosDevice(QString key);
    void dbRequestRtReloadFromBaosDevice(QString key);
    void dbRequestPauseConnection();
    void dbRequestResumeConnection();
    void dbRequestReloadGui();

    // To the views and the application object.
    void dbShowLoadingScreen();
    void dbHideLoadingScreen();
    void timeoutDeleteRtUser();
    void rtSystemDateTimeChanged(QDateTime datetime);
    void languageChangeReceived(QString lang);
    void processRtWriteOnBaosDeviceRunning(bool running);
    void uiUpdateElementOptions(QVariantMap options);
    void rtSystemNotificationSetRead(QString key, bool read);
    void rtUserNotificationSetRead(QString key, bool read);
    void processMigration(bool migration_running, QString migration_type, QString version_from, QString version_to,
        int migration_error);

public slots:
    // The network manager (on its own thread) the manager talks to; the
    // shell hands it over before the first build. False when the two do not
    // match the link's tables.
    bool setNetworkManager(QObject* netman);

    // Build and reset.
    void createDatabase(QJsonObject _json);
    void createElementStore(QJsonObject conf);
    void createItemStore(QJsonObject conf);
    void createDriverStore(QJsonObject conf);
    void createSchedulerStore(QJsonObject conf);
    void createScenaryStore(QJsonObject conf);
    void createRulesStore(QJsonObject conf);
    void createNotificationsStore(QJsonObject conf);
    void createGuiFuncStore(QJsonObject conf);
    void createCloudStore();
    void createVersions(QJsonObject conf);
    void createGeneral(QJsonObject conf);
    void createRtAstro(QJsonObject conf);
    void createPresenceSimulation(QJsonObject conf);
    void createSmartbuttons(QJsonObject conf);
    void createUserStore(QJsonObject conf);
    void destroyElementStore();
    void destroyItemStore();
    void destroyDriverStore();
    void destroySchedulerStore();
    void destroyScenaryStore();
    void destroyRulesStore();
    void destroyNotificationsStore();
    void destroyCloudStore();
    void destroyGuiFuncStore();
    void destroyUserStore();
    void destroyVersions();
    void destroyGeneral();
    void destroyRtAstro();
    void destroyPresenceSimulation();
    void destroySmartbuttons();
    void resetDatabase();
    void resetDb();
    void updateDb();
    void updateGeneral(database::persistent::dbs::ps_general_t* _gen);
    database::persistent::dbs::ps_general_t* createGeneralFrom(database::persistent::dbs::ps_general_t* _gen);
    database::persistent::dbs::ps_smartbutton_t* createSmartbuttonsFrom(database::persistent::dbs::ps_smartbutton_t* sm);

    // Requests.
    void deleteElement(QString key) override;
    QString addItem(database::persistent::objects::ps_object_item_t* item);
    void deleteItem(QString key);
    void updateItem(QString key, database::persistent::objects::ps_object_item_t* item);
    void updateDriverKnx(QString key, database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* driver_knx);
    void updateDriverBaos(QString key, database::persistent::objects::drivers::ps_object_drivers_baos_bus_t* driver_baos);
    void deleteDriverKnx(QString key);
    void updateOptions(QVariantMap map);
    QString addScheduler(database::persistent::objects::ps_object_scheduler_t* scheduler, const QString& key) override;
    void deleteScheduler(const QString& key) override;
    void updateScheduler(database::persistent::objects::ps_object_scheduler_t* scheduler, QString key);
    QString addScenary(database::persistent::objects::ps_object_scenary_t* scenary, const QString& key) override;
    void deleteScenary(QString key) override;
    void updateScenary(database::persistent::objects::ps_object_scenary_t* scenary, QString key) override;
    QString addRule(database::persistent::objects::ps_object_rules_t* rules, QString key);
    void deleteRule(QString key);
    void updateRule(database::persistent::objects::ps_object_rules_t* rules, QString key);
    QString addNotification(database::persistent::objects::ps_object_notify_t* notification, QString key);
    void deleteNotification(QString key);
    void updateNotification(database::persistent::objects::ps_object_notify_t* notification, QString key);
    void updateNotificationsEnabled(bool enabled);
    void clearNotifications(bool user_notifications, bool sys_notifications);
    void requestGetAstronomical();
    void requestGetRtPresenceSimulation();
    void requestGetPresenceSimulationData();
    void requestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item, QString _value_item);
    void requestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item);
    void requestPresenceSimulationDataDeleteHour(uint _day, uint _hour);
    void requestPresenceSimulationDataDeleteDay(uint _day);
    void requestPresenceSimulationDataDelete();
    QString addUser(database::persistent::objects::ps_object_user_t* object);
    void deleteUser(QString key);
    void updateUser(QString key, database::persistent::objects::ps_object_user_t* object);
    void triggerScenary(QString scenary_id, bool cmd);
    void onRequestGetRtDriverKnx();
    void onRequestGetRtDriverKnxInterfaces();
    void onRequestGetRtDriverKnxStatus();
    void onRequestDriverKnxInterfaceSetPhysicalAddress(int index, QString address);
    void onRequestGetRtDriverBaosInterfaces();
    void onRequestGetRtDriverBaosStatus();

    // Relays.
    void onLanguageChangedReceived(QString lang);
    void onRtWriteOnDeviceRunning(bool running);
    void onElementStoreOptionsChanged(QVariantMap options);
    void onTimeoutDeleteRtUser();
    void onPersistentConsistencyInRun(bool _status);

    // Changes from the core.
    void onProcessItemChanged(QString key, QJsonObject json);
    void onProcessItemsChanged(QJsonObject json);
    void onProcessElementChanged(QString key, QJsonObject json);
    void onProcessPageStackChanged(QJsonObject json);
    void onProcessOptionsChanged(QJsonObject json);
    void onProcessDriverKnxChanged(QString key, QJsonObject json);
    void onProcessDriverBaosChanged(QString key, QJsonObject json);
    void onProcessDriversKnxChanged(QJsonObject json);
    void onProcessDriversBaosChanged(QJsonObject json);
    void onProcessDriverKnxEnabledChanged(bool enabled);
    void onProcessDriverBaosEnabledChanged(bool enabled);
    void onProcessDriverClockChanged(QJsonObject json);
    void onProcessSchedulerChanged(QString key, QJsonObject json);
    void onProcessScenaryChanged(QString key, QJsonObject json);
    void onProcessRuleChanged(QString key, QJsonObject json);
    void onProcessNotificationChanged(QString key, QJsonObject json);
    void onProcessNotificationEnabledChanged(bool enabled);
    void onProcessStorageChanged(QString key, QJsonObject json);
    void onProcessGuifunctionItemChanged(QString key, QString value);
    void onProcessGeneralChanged(QJsonObject json);
    void onProcessPresenceSimulationChanged(QJsonObject json);
    void onProcessSmartbuttonsChanged(QJsonObject json);
    void onProcessUsersChanged(QJsonObject json);
    void onProcessUserChanged(QString key, QJsonObject json);
    void onProcessRtDriverKnxChanged(QJsonObject json);
    void onProcessRtDriverBaosChanged(QJsonObject json);
    void onProcessRtDriverKnxInterfacesChanged(QJsonArray json);
    void onProcessRtDriverKnxStatusChanged(QJsonObject json);
    void onProcessRtDriverKnxInterfaceSetPhysicalAddressFailed();
    void onProcessRtDriverBaosInterfacesChanged(QJsonArray json);
    void onProcessRtDriverBaosStatusChanged(QJsonObject json);
    void onProcessRtScenaryStatusChanged(QString key, bool status);
    void onProcessRtScenarySmartbuttonStatusChanged(QString state, QString id);
    void onProcessRtUserChanged(QString key, QJsonObject json);
    void onProcessRtUsersChanged(QJsonObject json);
    void onProcessRtInstallationChanged(QJsonObject json);
    void onProcessRtInstallationIdChanged(QString value);
    void onProcessRtInstallationDescriptionChanged(QString value);
    void onProcessRtInstallationMasterChanged(QString value);
    void onProcessRtUserNotificationsChanged(QJsonObject json);
    void onProcessRtSystemNotificationsChanged(QJsonObject json);
    void onProcessRtAstronomicalChanged(QJsonObject json);
    void onProcessRtPresenceSimulationChanged(QJsonObject json);
    void onProcessPresenceSimulationDataChanged(QJsonObject json);
    void onProcessPresenceSimulationError(int code, QString msg);
    void onProcessRtSystemDateTime(QDateTime datetime);

    // Local files and devices.
    void readConfig();
    void writeConfig();
    void readUserPref();
    void writeUserPref();
    void readFavorites();
    void writeFavorites();
    void readVersion();
    void writeVersion();
    void readEtsInfo();
    void writeEtsInfo();
    void readEtsImport();
    void writeEtsImport();
    void readDevices();
    void writeDevices();
    void addDevice(QString key, Device* device);
    void updateDevice(QString key, Device* device);
    void removeDevice(QString key);
    void onProcessOfflineProgFlagChanged(bool flag);

    // Migration and BAOS device requests.
    void onMigrationStarted(QString type, QString version_from, QString version_to);
    void onMigrationFinished(QString type, QString version_from, QString version_to, int error);
    void requestSetBaosEtsProgrammingMode(bool status);
    void requestRtWriteOnBaosDevice();
    void requestRtReloadFromBaosDevice();

    // --- Items
public:
    // The items behind an element's functions (itemcreation.h says how).
    QStringList autoCreateItems(database::persistent::objects::ps_object_element_t* element, bool* ok);
    QStringList removeElementFunction(database::persistent::objects::ps_object_element_t* element, int function);
    QString autoCreateItemDetail(QString key, QString name, QString id_driver, QString type, QString typeformat,
        bool command_flag, bool status_flag, QString command, QString status);
    bool createFunctionItem(database::persistent::objects::ps_object_element_t* element, int function, QString type,
        QString typeformat, bool command_flag, bool status_flag, QString command, QString status, QString prefix);
    Q_INVOKABLE void loadBaosItemType(QObject* element, int function);

    // --- Elements
public slots:
    QString addElement(int typeEnum, database::persistent::objects::ps_object_element_t* element) override;
    void updateElement(
        QString key, int typeEnum, database::persistent::objects::ps_object_element_t* element) override;
    void updatePageStack(map_stringlist stack);
    void onProcessElementDeletion(QString key);

public:
    void applyElement(const QString& key, QObject* element);

signals:
    void uiDeleteElement(QString key);
    void uiUpdatePageStack();
    void uiUpdateRoom(QString key);
    void uiUpdateElement(QString key);
    void uiReplaceElement(database::persistent::objects::ps_object_element_t* existing,
        database::persistent::objects::ps_object_element_t* replace);
    void requestCheckPluginsPageVisibility();

    // --- Consistency checks (consistency.h)
public:
    void checkPageStack();
    void checkUsers();
    void checkFavorites();
    void checkBaosDb();
    void checkBaosDbItems();
    void checkBaosDbElements();
    bool checkBaosDbItemNames(const ps_elements_map& elements);
    bool checkBaosDbItemOrphans(const ps_items_map& items, const ps_elements_map& elements);

    // --- Presence simulation, smart buttons and clock (systemfunctions.h)
    void checkPresenceSimulationElement();
public slots:
    void updatePresenceSimulation(database::persistent::dbs::ps_presencesimulation_t* psi);
    void updateSmartbuttons(database::persistent::dbs::ps_smartbutton_t* sm);
    void updateDriverClock(database::persistent::objects::drivers::ps_drivers_clock_t* driver_clock);
signals:
    void removeFavorite(QString key);

    // --- GUI functions, item and user maps (guifunctions.h)
public:
    void applyGuiFunctions();
    // The ETS import's "Delete existing": the new set, then every old item
    // it lacks deleted; etsImportDone once the store holds exactly the set.
    void replaceItems(const ps_items_map& map);
    void requestSetItems(const ps_items_map& map);
    void requestSetUsers(const ps_users_map& map);
    void setDriverClock(database::persistent::objects::drivers::ps_drivers_clock_t* clock);
public slots:
    void updateGuiFunction(QVariantMap map);
    // etsImport: the ETS import's own call, answered by etsImportDone.
    void updateItems(ps_items_map map, bool etsImport = false);
    void updateUsers(ps_users_map map);
signals:
    void dbUpdateGuifunctionKeyList(QStringList list);
    void mainOutdoorTemperatureChanged(double value);
    void mainIndoorTemperatureChanged(double value);
    void etsImportDone();

    // --- Whole-project export and import file (projectfile.h)
public:
    Q_INVOKABLE void backupPersistentDbToFile(QString path);
    Q_INVOKABLE void restorePersistentDbFromFile(QString path);
    Q_INVOKABLE void restorePersistentDbFromObject(QJsonObject json);
    // A file handed from outside: whether one may be imported now (a device in use, the
    // administrator logged in; dbError says why not), and the file's copy in the import and
    // export folder that the import reads ("" when there is none).
    bool checkExternalFileImport();
    QString copyExternalFile(const QString& file);
public slots:
    void onImportExternalConf(QString file);
    void onImportExternalEts(QString file);
    void onImportExternalTerminal(QString file);
signals:
    void startEtsImportwithFile(QString file);

private:
    friend class DbManProjectFile;
    friend class DbManBuild;
    friend class DbManChanges;
    friend class DbManNetLink;
    friend class DbManRequests;
    friend class DbManRealtime;

    QString m_conf_root;
    QString m_device_key = QStringLiteral("0");
    QString m_data_root;
    QPointer<Theme> m_theme_manager;
    QStringList m_config_file_names;
    QJsonSerializer* m_serializer = nullptr;
    bool m_netman_connected = false;
    QTimer* m_delete_rt_user_timer = nullptr;
    bool m_consistency_in_run = false;
    bool m_replace_items_pending = false;
    int m_responseTimeout = 10000;

    DbManBuild* m_build = nullptr;
    DbManRequests* m_requests = nullptr;
    DbManChanges* m_changes = nullptr;
    DbManNetLink* m_netlink = nullptr;
    DbManLocalFiles* m_files = nullptr;
    DbManPairing* m_pairing = nullptr;
    DbManUtilities* m_utilities = nullptr;
    DbManItems* m_items = nullptr;
    DbManElements* m_elements = nullptr;
    DbManConsistency* m_consistency = nullptr;
    DbManSystemFunctions* m_systemfunctions = nullptr;
    DbManGuiFunctions* m_guifunctions = nullptr;
    DbManRealtime* m_realtime = nullptr;
    DbManProjectFile* m_projectfile = nullptr;
};
