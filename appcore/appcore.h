/*
 * Declares AppCore, the QObject through which the QML scene and the managers reach the program by
 * name. Property reads return members directly, and most writes pass through writeProperty, which
 * stores and announces a value only when it changes. Invokables and slots take requests in;
 * signals carry requests out to the workers and answers back to the views. The helpers named as
 * friends share the private members, so a change they make to a property member directly does not
 * raise its signal by itself. Worker, engine and scene pointers begin as null and cannot be relied
 * on before they have been set.
 */
#pragma once

// The application object: the program's entry, the owner of the worker
// threads and the one object the QML scene talks to ("appcore"). It keeps the
// long interface the views and the managers call by name; the bodies live in
// helpers by concern:
//
//   startup.cpp        start-up, worker threads, wiring, shutdown, event filter
//   guibuild.cpp       component compilation, incubation, the GUI build
//   appstatus.cpp      network-manager status, device switch, reload, language
//   appdialogs.cpp     dialogs, loading screen, PIN lock, login, system messages
//   pagestrip.cpp      the page strip: pages, rooms, navigation
//   stripediting.cpp   editing on the strip, the core's strip changes, favourites
//   detailviews.cpp    the detail views and the editor openers
//   sceneviews.cpp     the scene editor's opener
//   locallog.cpp       the local log switch
//   appfiles.cpp       files, drives, the file dialog and showing a file
//   appinterface.cpp   properties, build configuration, relays, scene access
//   appfeatures.cpp    members whose features come with later work
//   prefwizards.cpp    the openers of the preference window's wizards
//   scanflow.cpp       the panel scan's list and the resolved device address

#include "appcore_global.h"

#include <net/netman/netman.h>

#include <QJSValue>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QQmlComponent>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// Forward declarations are enough for types used here only through pointers or unique_ptr. NetMan
// needs its full header, because its enumerators serve as a return value and as default member
// values below.
class QApplication;
class QQmlApplicationEngine;
class QThread;
class QTimer;
class DbMan;
class PairMan;
class CloudMan;
class NetBon;
class PrefModel;
class Theme;
class GuiIncubator;
class AppStartup;
class GuiBuild;
class AppStatus;
class AppDialogs;
class PageStrip;
class StripEditing;
class DetailViews;
class SceneViews;
class AppLocalLog;
class AppFiles;
class EtsImport;

namespace utility::logs {
class classlogs;
}
namespace database::persistent::objects {
class ps_object_element_t;
}
using database::persistent::objects::ps_object_element_t;

// Properties declared without WRITE, such as appLang and appGuiStatus, are read-only for the
// scene; the GUI status is changed from C++ through setAppGuiStatus. mainSwipeView has no NOTIFY
// signal, so a QML binding on it is not evaluated again when another view is set.
class APPCORE_EXPORT AppCore : public QObject
{
    Q_OBJECT

    // Lets the views read every enumeration key of the network manager on the
    // AppCore type (message levels, GUI states).
    Q_PROPERTY(NetMan::NetManMessageLevel relatedNetManKeys READ relatedNetManKeys CONSTANT STORED false)

    Q_PROPERTY(QObject* mainSwipeView READ mainSwipeView WRITE setMainSwipeView)
    Q_PROPERTY(QString appLang READ appLang NOTIFY languageChanged)
    Q_PROPERTY(int limitRooms READ limitRooms WRITE setLimitRooms NOTIFY limitRoomsChanged)
    Q_PROPERTY(int limitRoomElements READ limitRoomElements WRITE setLimitRoomElements NOTIFY limitRoomElementsChanged)
    Q_PROPERTY(int limitElements READ limitElements WRITE setLimitElements NOTIFY limitElementsChanged)
    Q_PROPERTY(int limitFavorites READ limitFavorites WRITE setLimitFavorites NOTIFY limitFavoritesChanged)
    Q_PROPERTY(int limitLogics READ limitLogics WRITE setLimitLogics NOTIFY limitLogicsChanged)
    Q_PROPERTY(int limitScheduleCmd READ limitScheduleCmd WRITE setLimitScheduleCmd NOTIFY limitScheduleCmdChanged)
    Q_PROPERTY(int limitSchedules READ limitSchedules WRITE setLimitSchedules NOTIFY limitSchedulesChanged)
    Q_PROPERTY(int limitDriverKnx READ limitDriverKnx WRITE setLimitDriverKnx NOTIFY limitDriverKnxChanged)
    Q_PROPERTY(int limitEnabledDriverKnx READ limitEnabledDriverKnx WRITE setLimitEnabledDriverKnx
            NOTIFY limitEnabledDriverKnxChanged)
    Q_PROPERTY(int limitUsers READ limitUsers WRITE setLimitUsers NOTIFY limitUsersChanged)
    Q_PROPERTY(int netManMode READ netManMode WRITE setNetManMode NOTIFY netManModeChanged)
    Q_PROPERTY(int appGuiStatus READ appGuiStatus NOTIFY appGuiStatusChanged)
    Q_PROPERTY(int roomMode READ roomMode WRITE setRoomMode NOTIFY roomModeChanged)
    Q_PROPERTY(QList<QObject*> swipepages READ swipepages WRITE setSwipepages NOTIFY swipepagesChanged)
    Q_PROPERTY(bool favoritesVisible READ favoritesVisible WRITE setFavoritesVisible NOTIFY favoritesVisibleChanged)
    Q_PROPERTY(bool homepageVisible READ homepageVisible WRITE setHomepageVisible NOTIFY homepageVisibleChanged)
    Q_PROPERTY(bool pluginspageVisible READ pluginspageVisible WRITE setPluginspageVisible
            NOTIFY pluginspageVisibleChanged)
    Q_PROPERTY(bool pluginPresSimEnabled READ pluginPresSimEnabled WRITE setPluginPresSimEnabled
            NOTIFY pluginPresSimEnabledChanged)
    Q_PROPERTY(bool isBrandDevice READ isBrandDevice WRITE setIsBrandDevice NOTIFY isBrandDeviceChanged)
    Q_PROPERTY(bool isBrandClient READ isBrandClient WRITE setIsBrandClient NOTIFY isBrandClientChanged)
    Q_PROPERTY(QString version_core READ version_core WRITE setVersion_core NOTIFY version_coreChanged)
    Q_PROPERTY(bool ideConfigMode READ ideConfigMode WRITE setIdeConfigMode NOTIFY ideConfigModeChanged)
    Q_PROPERTY(bool adminOnPanel READ adminOnPanel WRITE setAdminOnPanel NOTIFY adminOnPanelChanged)
    Q_PROPERTY(bool adminOnSmartDevice READ adminOnSmartDevice WRITE setAdminOnSmartDevice
            NOTIFY adminOnSmartDeviceChanged)
    Q_PROPERTY(PrefModel* etsImportSetDptModel READ etsImportSetDptModel WRITE setEtsImportSetDptModel
            NOTIFY etsImportSetDptModelChanged)

public:
    // The values are written out, so a mode added in the middle cannot shift the others. The
    // wizards take 1 to 22, with the standard mode below them and inline editing above. Q_ENUM
    // makes the names available to QML.
    enum PrefMenuMode
    {
        PREF_MODE_STANDARD = 0,
        PREF_MODE_WIZARD_BASIC = 1,
        PREF_MODE_WIZARD_ADVANCED = 2,
        PREF_MODE_WIZARD_FUNCTIONS = 3,
        PREF_MODE_WIZARD_ITEM = 4,
        PREF_MODE_WIZARD_DRIVER_KNX = 5,
        PREF_MODE_WIZARD_DEVICE = 6,
        PREF_MODE_WIZARD_CLIENT = 7,
        PREF_MODE_WIZARD_ETS_IMPORT_RULE = 8,
        PREF_MODE_WIZARD_ETS_IMPORT_PROCESS = 9,
        PREF_MODE_WIZARD_RULE = 10,
        PREF_MODE_WIZARD_NOTIFICATION = 11,
        PREF_MODE_WIZARD_CLOUD = 12,
        PREF_MODE_WIZARD_AUTH_PIN = 13,
        PREF_MODE_WIZARD_DESIGN = 14,
        PREF_MODE_WIZARD_ASTROCLOCK_PREF = 15,
        PREF_MODE_WIZARD_DATE_TIME_SYNCHRONIZATION = 16,
        PREF_MODE_WIZARD_PRESENCE_SIMULATION = 17,
        PREF_MODE_WIZARD_ITEM_PRES_SIM = 18,
        PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS = 19,
        PREF_MODE_WIZARD_VISU_DESIGN = 20,
        PREF_MODE_WIZARD_USER = 21,
        PREF_MODE_WIZARD_USER_PERMISSIONS = 22,
        PREF_MODE_EDIT_INLINE = 23,
    };
    Q_ENUM(PrefMenuMode)

    enum DlgBoxMessageTag
    {
        // dlgBox takes a tag, and dlgCallback takes a tag together with the answer. A new dialog
        // whose answer must be told apart needs a number of its own.
        MSG_TAG_NO_VALIDATION = 0,
        MSG_TAG_OFFLINE_DOWNLOAD = 1,
        MSG_TAG_INCOMPATIBLE_DB_RESET = 2,
    };
    Q_ENUM(DlgBoxMessageTag)

    enum DlgBoxButton
    {
        // One bit each, with the numbers of Qt's standard buttons, so they can be combined. Yes
        // and No together are 16384 + 65536 = 81920, and that sum fits the int parameter buttons
        // of dlgBox.
        MSG_BUTTONS_NONE = 0,
        MSG_BUTTONS_OK = 1024,
        MSG_BUTTONS_CANCEL = 4194304,
        MSG_BUTTONS_YES = 16384,
        MSG_BUTTONS_NO = 65536,
    };
    Q_DECLARE_FLAGS(DlgBoxButtons, DlgBoxButton)
    Q_FLAG(DlgBoxButtons)

    enum PrefWizardType
    {
        // Numbered separately from PrefMenuMode: PREF_WIZARD_TYPE_ITEM is 2, while
        // PREF_MODE_WIZARD_ITEM is 4. Passed around as plain ints, the two would be mixed up
        // without any complaint from the compiler.
        PREF_WIZARD_TYPE_ROOM = 0,
        PREF_WIZARD_TYPE_ELEMENT = 1,
        PREF_WIZARD_TYPE_ITEM = 2,
        PREF_WIZARD_TYPE_FUNCTION = 3,
    };
    Q_ENUM(PrefWizardType)

    enum PrefNavBarToolBtnType
    {
        PREF_NAVBAR_TOOLBTN_NONE = 0,
        PREF_NAVBAR_TOOLBTN_SAVE = 1,
        PREF_NAVBAR_TOOLBTN_SEARCH = 2,
        PREF_NAVBAR_TOOLBTN_REFRESH = 3,
        PREF_NAVBAR_TOOLBTN_NEXT = 4,
    };
    Q_ENUM(PrefNavBarToolBtnType)

    enum PrefNavBarBackBtnType
    {
        // Zero means AUTO here, and no button is 3. For the tool button above, zero is the value
        // for none, so the two enumerations cannot share a default.
        PREF_NAVBAR_BACKBTN_AUTO = 0,
        PREF_NAVBAR_BACKBTN_CLOSE = 1,
        PREF_NAVBAR_BACKBTN_BACK = 2,
        PREF_NAVBAR_BACKBTN_NONE = 3,
    };
    Q_ENUM(PrefNavBarBackBtnType)

    enum NetManSync
    {
        // One state at a time, not flags. The uninitialised state is -1, so a test against zero
        // finds IDLE, and a plain truth test counts -1 as set. setNetManSync takes these values as
        // int.
        NETMAN_SYNC_UNINITIALIZED = -1,
        NETMAN_SYNC_IDLE = 0,
        NETMAN_SYNC_WAIT_NETMAN_UNINIT = 1,
        NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN = 2,
        NETMAN_SYNC_WAIT_DEVICE_SELECTION = 3,
        NETMAN_SYNC_WAIT_NETMAN_INIT = 4,
        NETMAN_SYNC_WAIT_NETMAN_DATA = 5,
    };
    Q_ENUM(NetManSync)

    enum NotificationTypeEnum
    {
        // One bit each, so a notification can have several types: popup with sound alert is 1 + 8
        // = 9. Test for one type with a mask, as 9 & 8 gives 8; comparing 9 with 8 would miss it.
        NOTIFICATION_TYPE_POPUP = 1,
        NOTIFICATION_TYPE_ALARM = 2,
        NOTIFICATION_TYPE_PUSH = 4,
        NOTIFICATION_TYPE_SOUND_ALERT = 8,
    };
    Q_DECLARE_FLAGS(NotificationTypeEnums, NotificationTypeEnum)
    Q_FLAG(NotificationTypeEnums)

    enum NotificationLevelEnum
    {
        // A scale from 0 to 2, not bits: a notification has one level, while its types above can
        // be combined.
        NOTIFICATION_LEVEL_INFO = 0,
        NOTIFICATION_LEVEL_WARNING = 1,
        NOTIFICATION_LEVEL_ALARM = 2,
    };
    Q_ENUM(NotificationLevelEnum)

    enum PageOffsetEnum
    {
        PAGE_OFFSET_PLUGINS = 0,
        PAGE_OFFSET_FAVORITES = 1,
        PAGE_OFFSET_HOME = 2,
        PAGE_OFFSET_ROOMS = 3,
    };
    Q_ENUM(PageOffsetEnum)

    enum RoomModeEnum
    {
        // m_roomMode starts as multi-room. setRoomMode only stores a mode and announces it,
        // whereas setSingleRoomMode hands the switch to the page strip.
        ROOM_MODE_MULTIROOM = 0,
        ROOM_MODE_SINGLEROOM = 1,
    };
    Q_ENUM(RoomModeEnum)

    enum LoadingScreenLockId
    {
        // -1 stands for no lock and is what the loading screen overloads without an argument pass
        // on. A new lock needs an id that differs from it and from the other locks.
        LSLID_NOLOCK = -1,
        LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY = 100,
        LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY = 101,
    };
    Q_ENUM(LoadingScreenLockId)

    // Qt's standard-location kinds under their Qt names, for getStandardLocation.
    enum StandardLocation
    {
        // The numbers are those of QStandardPaths::StandardLocation in Qt 5, so an int from QML
        // can stand for the Qt value. Nothing in this class compares the two lists, so a number
        // changed here would name another folder without any error.
        DesktopLocation = 0,
        DocumentsLocation = 1,
        FontsLocation = 2,
        ApplicationsLocation = 3,
        MusicLocation = 4,
        MoviesLocation = 5,
        PicturesLocation = 6,
        TempLocation = 7,
        HomeLocation = 8,
        DataLocation = 9,
        CacheLocation = 10,
        GenericDataLocation = 11,
        RuntimeLocation = 12,
        ConfigLocation = 13,
        DownloadLocation = 14,
        GenericCacheLocation = 15,
        GenericConfigLocation = 16,
        AppDataLocation = 17,
        AppConfigLocation = 18,
    };
    Q_ENUM(StandardLocation)

    enum FileDialogMode
    {
        FILE_DIALOG_MODE_OPEN_FILE = 0,
        FILE_DIALOG_MODE_SAVE_FILE = 1,
        FILE_DIALOG_MODE_OPEN_FOLDER = 2,
    };
    Q_ENUM(FileDialogMode)

    explicit AppCore(QObject* parent = nullptr);
    ~AppCore() override;

    // The whole life of the program: start-up, the event loop, shutdown.
    int exec(int& argc, char** argv);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // --- Properties --------------------------------------------------------------
    NetMan::NetManMessageLevel relatedNetManKeys() const { return NetMan::MSG_LEVEL_NEUTRAL; }
    QObject* mainSwipeView() const { return m_mainSwipeView; }
    // Stores the view without a comparison or a signal. The pointer is not owned and does not
    // become null when the view is destroyed, so it must be set again, or set to null, before the
    // old view goes.
    void setMainSwipeView(QObject* view) { m_mainSwipeView = view; }
    QString appLang() const { return m_appLang; }
    int limitRooms() const { return m_limitRooms; }
    void setLimitRooms(int value);
    int limitRoomElements() const { return m_limitRoomElements; }
    void setLimitRoomElements(int value);
    int limitElements() const { return m_limitElements; }
    void setLimitElements(int value);
    int limitFavorites() const { return m_limitFavorites; }
    void setLimitFavorites(int value);
    int limitLogics() const { return m_limitLogics; }
    void setLimitLogics(int value);
    int limitScheduleCmd() const { return m_limitScheduleCmd; }
    void setLimitScheduleCmd(int value);
    int limitSchedules() const { return m_limitSchedules; }
    void setLimitSchedules(int value);
    int limitDriverKnx() const { return m_limitDriverKnx; }
    void setLimitDriverKnx(int value);
    int limitEnabledDriverKnx() const { return m_limitEnabledDriverKnx; }
    void setLimitEnabledDriverKnx(int value);
    int limitUsers() const { return m_limitUsers; }
    void setLimitUsers(int value);
    int netManMode() const { return m_netManMode; }
    void setNetManMode(int value);
    int appGuiStatus() const { return m_appGuiStatus; }
    int roomMode() const { return m_roomMode; }
    void setRoomMode(int value);
    // Returns a copy of the list. Adding a page to that copy does not change the property; the
    // list has to be written back through setSwipepages, which also informs the bindings.
    QList<QObject*> swipepages() const { return m_swipepages; }
    void setSwipepages(const QList<QObject*>& pages);
    bool favoritesVisible() const { return m_favoritesVisible; }
    void setFavoritesVisible(bool value);
    bool homepageVisible() const { return m_homepageVisible; }
    void setHomepageVisible(bool value);
    bool pluginspageVisible() const { return m_pluginspageVisible; }
    void setPluginspageVisible(bool value);
    bool pluginPresSimEnabled() const { return m_pluginPresSimEnabled; }
    void setPluginPresSimEnabled(bool value);
    bool isBrandDevice() const { return m_isBrandDevice; }
    void setIsBrandDevice(bool value);
    bool isBrandClient() const { return m_isBrandClient; }
    void setIsBrandClient(bool value);
    QString version_core() const { return m_version_core; }
    void setVersion_core(const QString& value);
    bool ideConfigMode() const { return m_ideConfigMode; }
    void setIdeConfigMode(bool value);
    bool adminOnPanel() const { return m_adminOnPanel; }
    void setAdminOnPanel(bool value);
    bool adminOnSmartDevice() const { return m_adminOnSmartDevice; }
    void setAdminOnSmartDevice(bool value);
    PrefModel* etsImportSetDptModel() const { return m_etsImportSetDptModel; }
    void setEtsImportSetDptModel(PrefModel* model);

    // --- Build configuration (constants of the build) ------------------------------
    Q_INVOKABLE QString getAppInfoLogFileName() const;
    // These getters have no change signal, so a QML binding that calls one is not evaluated again
    // on its account. That suits values fixed for the run; a value that can change belongs in a
    // property with NOTIFY.
    Q_INVOKABLE QString getAppInfoVersion() const;
    Q_INVOKABLE QString getVersionInfoAt(int index) const;
    Q_INVOKABLE QString getAppInfoCompany() const;
    Q_INVOKABLE QString getAppInfoCopyright() const;
    Q_INVOKABLE QString getAppInfoWebsite() const;
    Q_INVOKABLE QString getAppInfoPhone() const;
    Q_INVOKABLE QString getAppInfoMail() const;
    Q_INVOKABLE QString getAppInfoProduct() const;
    Q_INVOKABLE QString getAppInfoAppname() const;
    Q_INVOKABLE QString getDataRootFolder() const;
    Q_INVOKABLE QString getConfigRootFolder() const;
    Q_INVOKABLE QString getAppConfFileDefaultName() const;
    Q_INVOKABLE QString getAppConfFileSuffix() const;
    Q_INVOKABLE bool getAppCloudEnabled() const;
    Q_INVOKABLE bool getAppIdeOnlyMode() const;
    Q_INVOKABLE bool getAppDemoModeAvailable() const;
    Q_INVOKABLE QString getAppBrand() const;
    Q_INVOKABLE bool getAppPairingSupported() const;
    Q_INVOKABLE int getAppPairingMaxClients() const;
    Q_INVOKABLE bool getAppEnableLauncherPrefLink() const;
    Q_INVOKABLE bool getAppEnableScreenCleanerLink() const;
    Q_INVOKABLE QString getAppBrandDeviceId() const;
    Q_INVOKABLE bool getAppFullscreenMode() const;
    Q_INVOKABLE bool getAppLogEnable() const;
    Q_INVOKABLE bool getAppEnableVisuGridSelection() const;
    Q_INVOKABLE bool getAppIdeWindowKeepRatio() const;
    Q_INVOKABLE bool getAppDeviceBrowserLinkEnabled() const;
    Q_INVOKABLE bool getAppDeviceMailLinkEnabled() const;
    Q_INVOKABLE QString getAppCloudRegisterUrl() const;
    Q_INVOKABLE bool getAppKnxBaosMode() const;
    Q_INVOKABLE double getAppKnxBaosMemLimitDatabase() const;
    Q_INVOKABLE double getAppKnxBaosMemLimitSchedulers() const;
    Q_INVOKABLE double getAppKnxBaosMemLimitScenary() const;
    Q_INVOKABLE bool getAppKnxBaosSoftwareProgSwitch() const;
    Q_INVOKABLE bool getFeatureLockUi() const;
    Q_INVOKABLE bool getPluginAstroclockEnabled() const;
    Q_INVOKABLE bool getPluginDateTimeSynchEnabled() const;
    Q_INVOKABLE bool getPluginPresenceSimulationEnabled() const;
    Q_INVOKABLE bool getPluginScenarioSmartbuttonEnabled() const;
    // The administrator PIN a new project starts with: a setting, read in one place.
    Q_INVOKABLE QString getAdminDefaultPinCode() const;
    Q_INVOKABLE int getAdminPinMinLength() const;
    Q_INVOKABLE int getAdminPinMaxLength() const;
    Q_INVOKABLE int getUserPinMinLength() const;
    Q_INVOKABLE int getUserPinMaxLength() const;
    Q_INVOKABLE bool getAppRoomBkgLayoutChangeEnabled() const;
    Q_INVOKABLE bool getAppAutostartEnable() const;
    Q_INVOKABLE bool getFeatureRoomBackgroundPicColored() const;
    Q_INVOKABLE QString getAppIconType() const;
    Q_INVOKABLE bool getAppTerminalSupport() const;
    Q_INVOKABLE QString getAppTerminalSuffix() const;
    Q_INVOKABLE QStringList getAppBuildInfo() const;
    Q_INVOKABLE bool getAppKnxBaosWriteBack() const;
    Q_INVOKABLE bool getAppKnxBaosWriteBackEnableDiscard() const;
    Q_INVOKABLE QString getAppLogShareMode() const;

    // --- Scene access and small invokables -----------------------------------------
    Q_INVOKABLE QObject* getRoot() const;
    Q_INVOKABLE QObject* getAppFrame() const;
    Q_INVOKABLE QObject* getPrefWindow() const;
    Q_INVOKABLE QString getProjectIndex() const;
    Q_INVOKABLE QString getLocalizedCopyString() const;

    // --- Relays to the pairing, cloud and discovery managers ---------------------------
    Q_INVOKABLE void generatePairingCode(QString name);
    Q_INVOKABLE void abortPairing();
    // The panel's serial (empty when unknown) lets the pairing manager pin the
    // panel's certificate.
    Q_INVOKABLE void sendPairingCode(QString code, QString host, QString serial = QString());
    Q_INVOKABLE void startDeviceScan();
    Q_INVOKABLE void requestCloudToken(
        QString username, QString password, QString installationId, QString installationDescription);

    // --- Operations that do nothing on this platform -----------------------------------
    Q_INVOKABLE void showLauncherPref(int authlevel, bool master);
    Q_INVOKABLE void startScreenCleaner();
    Q_INVOKABLE void showNavigationBar(bool status, int timeout);
    Q_INVOKABLE QString getMasterPassword() const;
    Q_INVOKABLE bool appIsDebug() const;

    // --- Start-up and threads (startup.cpp) ---------------------------------------------
    Q_INVOKABLE void exitApp();
    // Neither invokable nor a slot, so the scene cannot call it. startNetManager and
    // stopNetManager are there for C++ code.
    void startNetManager();
    void stopNetManager();

    // --- GUI build (guibuild.cpp) --------------------------------------------------------
    Q_INVOKABLE void createGui();
    void createComponents();
    void scheduleUpdateDisclaimer();

    // --- Local log (locallog.cpp) ----------------------------------------------------------
    Q_INVOKABLE void enableLocalLog(bool enable, int level);
    Q_INVOKABLE void localLogSetLevel(int level);
    Q_INVOKABLE void clearLocalLog();
    Q_INVOKABLE void sendLocalLog();
    Q_INVOKABLE void shareLocalLog();
    void stopLocalLog();

    // --- Status, device, reload and language (appstatus.cpp) -------------------------------
    void setAppGuiStatus(int status);
    void setNetManSync(int state);
    Q_INVOKABLE void switchDevice(QString key);
    Q_INVOKABLE void setLanguage();
    void loadTranlsations(QString lang);

    // --- Dialogs, loading screen, PIN lock (appdialogs.cpp) ---------------------------------
    Q_INVOKABLE void dlgBox(QString text, QString description, int levelEnum, int buttons, int tag, bool native_dlg,
        QObject* callback = nullptr);
    // The callback stands before the permission, so a caller that wants to set a permission has to
    // pass a callback too, null if there is none.
    Q_INVOKABLE void showPinLock(QString title, QString tag, QObject* callback = nullptr, int permission = 0);
    Q_INVOKABLE void showLoadingScreen(int lockId);
    Q_INVOKABLE void showLoadingScreen();
    Q_INVOKABLE void hideLoadingScreen(int lockId);
    Q_INVOKABLE void hideLoadingScreen();
    Q_INVOKABLE void setLoadingScreenDescription(QString text);
    // Calls the function once the window has drawn what it shows now (the loading screen just
    // put up), at the latest after two seconds; long work on the GUI thread starts from there.
    Q_INVOKABLE void afterNextFrame(QJSValue callback);
    Q_INVOKABLE void showNotificationsPopup();
    Q_INVOKABLE void tempLoginWithUser(QString user_key);
    // The one PIN check and login (applogin.h). A PIN pad hands its code to
    // pinCheck, which answers {match, user, locked, retryAfter, triesLeft};
    // the root window's loginWithUser, tempLoginWithUser and logout then call
    // loginUser, which accepts "0" always and another key only right after
    // pinCheck confirmed it.
    // auth is the element's auth map, or null on the root window.
    Q_INVOKABLE QVariantMap pinCheck(QString code, int permission, QVariant auth);
    Q_INVOKABLE int pinLockSeconds() const;
    // temporary defaults to false, so a call with just a key asks for a full login.
    Q_INVOKABLE bool loginUser(QString user_key, bool temporary = false);

    // --- Page strip (pagestrip.cpp) ------------------------------------------------------
    Q_INVOKABLE void gotoPage(int index);
    Q_INVOKABLE void gotoRoom(QString key);
    Q_INVOKABLE bool isCurrentHomepage();
    Q_INVOKABLE bool isCurrentFavoritepage();
    Q_INVOKABLE bool isCurrentPluginspage();
    Q_INVOKABLE bool isCurrentSingleRoomPage();
    Q_INVOKABLE bool isCurrentPageVisible();
    Q_INVOKABLE QStringList getRooms();
    Q_INVOKABLE int getRoomCount();
    Q_INVOKABLE QObject* getCurrentRoom();
    Q_INVOKABLE QString getCurrentRoomId();
    Q_INVOKABLE int getRoomElementsCount();
    Q_INVOKABLE void setSingleRoomMode(bool mode);
    // From here to connectRoomCommands the methods are for C++ callers. Without Q_INVOKABLE the
    // scene can read the strip and move through it, but cannot call the methods that build or
    // clear pages.
    void buildPages();
    void clearPages();
    void clearPage(QObject* page);
    int getPageOffset(int kind);
    QObject* addElementToPage(QObject* element, QObject* page, QObject* room, bool visible);
    void connectRoomCommands(QObject* element, QObject* room);

    // --- Editing on the strip and favourites (stripediting.cpp) -------------------------
    Q_INVOKABLE ps_object_element_t* getElementById(QString elementId);
    Q_INVOKABLE QString copyElement(QString key, QString room_key);
    Q_INVOKABLE void copyRoom(QString key);
    Q_INVOKABLE void dropElement(QObject* drop, double dropX, double dropY, QObject* grid);
    Q_INVOKABLE void deleteUiObject(QObject* obj);
    // The key arrives here, but timeout_room_deletion takes no argument, so the key has to be kept
    // in between. The object has one m_roomDeletionTimer, not one for each room.
    Q_INVOKABLE void start_timer_room_deletion(QString key);
    Q_INVOKABLE void favoritesAdd(QObject* obj);
    Q_INVOKABLE void favoritesRemove(QObject* obj);

    // --- Detail and editor views (detailviews.cpp) ---------------------------------------
    Q_INVOKABLE void showDetailView(
        QVariant elementPointer, QVariant originPointer, QString subview, QStringList parameters);
    // QML chooses among the three overloads by the number of arguments. The parameters come last,
    // so a view that passes them must pass a subview as well.
    Q_INVOKABLE void showDetailView(QVariant elementPointer, QVariant originPointer, QString subview);
    Q_INVOKABLE void showDetailView(QVariant elementPointer, QVariant originPointer);
    Q_INVOKABLE void showTimeScheduleView(QVariant dataPointer, QString view);
    Q_INVOKABLE void showScenarioEdtiorView(QVariant dataPointer, QString view);

    // --- Files, drives, the file dialog and showing a file (appfiles.cpp) ----------------
    Q_INVOKABLE void fileDialog(bool mode, QString title, QString suffix, QString default_name, QString folder,
        QStringList filters, QString tag, QString dir = QString());
    Q_INVOKABLE PrefModel* getDrives();
    Q_INVOKABLE PrefModel* getFolderContent(QString path, QStringList filters);
    Q_INVOKABLE QString getStandardLocation(int typeEnum);
    Q_INVOKABLE QString getLocalizedInternalMemoryString();
    Q_INVOKABLE void shareFile(QString file, QString mimetype);
    AppFiles* files() const { return m_files.get(); }

    // --- Features of later work (appfeatures.cpp) ----------------------------------------
    // The preference stack; the administration wizards' openers are in prefwizards.cpp.
    Q_INVOKABLE QObject* createPickerList();
    Q_INVOKABLE void saveConfiguration(bool mode);
    Q_INVOKABLE void adminAddBtnClicked();
    Q_INVOKABLE void showElementAdvancedPref(QString key);
    Q_INVOKABLE void showElementFunctionPref(QString id_key);
    Q_INVOKABLE void showItemPref(QString id_key);
    Q_INVOKABLE void showDriverKnxPref(QString id_key);
    Q_INVOKABLE void showDevicePref(QString id_key);
    Q_INVOKABLE void showClientPref(QString id_key);
    Q_INVOKABLE void showEtsImportRuleDetail(int index);
    // The ETS import.
    Q_INVOKABLE void etsImportStart(QVariantMap conf);
    Q_INVOKABLE void etsImportApplyUpdates();
    Q_INVOKABLE void etsImportApplyRules();
    Q_INVOKABLE void etsImportFinalize();
    Q_INVOKABLE void etsImportSetDpt(QString key, int typeEnum);
    Q_INVOKABLE void etsImportAbort();
    // The lines the last read left out, one text each, for the process page.
    Q_INVOKABLE QStringList etsImportSkippedLines();
    void etsImportClearData();
    // The import behind the members above (etsforward.cpp), made on first use.
    EtsImport* etsImport();
    // --- scene editor
    // The opener of the scene views (sceneviews.cpp), made on first use.
    SceneViews* sceneViews();

    // The helpers' view of the object.
    DbMan* dbMan() const { return m_dbman; }
    // These accessors hand out members that start as null, so a helper must not rely on them in
    // its constructor. NetMan also has a thread member beside it: once an object lives in another
    // thread, calling it directly runs its code in the caller's thread, in parallel with its own
    // work. The net_ signals avoid that, as a default connection queues them.
    NetMan* netMan() const { return m_netman; }
    Theme* theme() const { return m_theme; }
    QQmlApplicationEngine* engine() const { return m_engine; }
    QString dataRoot() const { return m_dataRoot; }
    QString configRoot() const { return m_configRoot; }
    bool consoleAttached() const { return m_consoleAttached; }
    // The helper accessors lend the pointer held by the unique_ptr. AppCore stays the owner, so
    // callers must neither delete the helper nor keep it beyond the life of this object.
    AppStartup* startup() const { return m_startup.get(); }
    GuiBuild* guiBuild() const { return m_guiBuild.get(); }
    AppStatus* status() const { return m_status.get(); }
    AppDialogs* dialogs() const { return m_dialogs.get(); }
    PageStrip* pageStrip() const { return m_pageStrip.get(); }
    StripEditing* stripEditing() const { return m_stripEditing.get(); }
    QObject* appFrame() const { return m_appFrame; }
    QObject* mainStackView() const { return m_mainStackView; }

public slots:
    // Start-up and threads.
    void logThreadStarted();
    void logThreadStopped();
    // With a default connection, a signal raised in a worker thread is queued to the thread this
    // object lives in. The slots then run there one after another and need no lock for the
    // members.
    void netManagerStarted();
    void netManagerStopped();
    void pairManagerStarted();
    void pairManagerStopped();
    void cloudManagerStarted();
    void cloudManagerStopped();
    void netbonStarted();
    void netbonStopped();
    // GUI build.
    void buildGui();
    void readyGui();
    // The parameter matches QQmlComponent::statusChanged, though the body does not use it. The
    // type is an enumeration nested in QQmlComponent, which is why that header is included and a
    // forward declaration would not do.
    void componentStatus(QQmlComponent::Status status);
    void onPreferenceLoaded();
    // Local log.
    void logSendMailStatus(QString status);
    void handleFinished();
    // Status, reload, language.
    void demo_modeChanged(bool value);
    void reloadDb(QJsonObject json);
    void onNetManagerStatusChanged(int status);
    void onNetConnectStatusChanged(int status);
    void checkLanguageChangeReceived(QString lang);
    // Dialogs and messages.
    void dlgCallback(int tag, bool result);
    void onDbError(QString error_description, int error_code);
    void onNetManSystemMsg(int level, int error_code, QString error_description);
    void onDbShowLoadingscreen();
    void onDbHideLoadingscreen();
    void lockRuntime();
    void unlockRuntime();
    // Relayed answers.
    void onProcessPairingCode(QString code, int expirey, int max_tries);
    void onProcessPairingFailed(int error_code);
    void onProcessPairingSuccess(QString name);
    void onProcessSendCodeResponse(bool match, QStringList data);
    void onProcessCloudTokenSuccess(QString token);
    void onProcessCloudTokenFailed(int error_code);
    void onProcessVersionCore(QString version);
    // Page strip.
    void swipeDisable(bool value);
    void onMainSwipeViewCurrentIndexChanged(int index);
    void checkMainAdminAddButton();
    void checkPluginsPageVisibility();
    // Later work.
    void onFileDialogSelected(QString file);
    // If this is connected across threads, Qt has to copy the arguments into an event. In Qt 5
    // that requires a list type such as QList<QStringList> to be registered with qRegisterMetaType
    // under the spelling used, or the call is dropped with a warning.
    void onProcessScanDevicesResult(QList<QStringList> list, bool running);
    void onProcessResolvedDeviceAddress(QString address);
    void onEtsImportDone();
    // Editing on the strip and favourites (stripediting.cpp).
    void onUiDeleteElement(QString key);
    void onUiUpdatePageStack();
    void onUiUpdateRoom(QString key);
    void onUiUpdateElement(QString key);
    // moc records the parameter types as they are spelled here, with the short name from the using
    // line. A connection made with the SIGNAL and SLOT macros has to use the same spelling,
    // without the namespace.
    void onUiReplaceElement(ps_object_element_t* existing, ps_object_element_t* replace);
    void timeout_room_deletion();
    void onRemoveFavorite(QString key);

private slots:
    // Being private, these slots can be named as &AppCore::... only by this class and its friends,
    // AppStartup among them.
    void onProcessPairingError(QString description, int err);
    void onProcessNetManSystemNotification(QJsonObject json);
    void onProcessOfflineProgPrompt();
    void onProcessDownloadOfflineProgSuccess();
    void onProcessOfflineProgDischargeSuccess();

signals:
    // Threads and workers.
    void net_initialize(int mode, bool demo, QString index, QString configRootPath, bool offline_mode_prog_avail,
        QString host_address, bool local_mode);
    // The net_ signals return nothing, and emitting one does not mean that the work is done. With
    // a receiver in another thread the call is queued, and the code after the emit runs on at
    // once.
    void net_uninitialize();
    void net_reinitialize();
    void net_shutdown();
    void globalMouseDown(int posX, int posY);
    void requestDownloadOfflineProg();
    void requestWaitForDischargeOfflineProgData();
    // The last three arguments can be left off from the end only: a sender that sets from must
    // also give addFiles and to.
    void logSendMail(QString subject, QString body, QStringList addFiles = QStringList(), QString to = QString(),
        QString from = QString());
    void stopLogging();
    void pmRequestGeneratePairingCode(QString name);
    void pmAbortPairing();
    void pmRequestSendPairingCode(QString code, QString host, QString serial);
    void pmRequestRemoveUser(QString name);
    void pmRequestCloudToken(QString username, QString password, QString installationId, QString installationToken);
    void nbRequestScanDevice();
    void nbRequestResolveDeviceAddress(QString address);
    void requestCurrentGeoPosition();
    void incubatorChatched(QQmlIncubator* inc, QObject* parent, QObject* obj, QObject* objRoom);

    // Properties.
    void languageChanged(QString lang);
    void limitRoomsChanged(int value);
    void limitRoomElementsChanged(int value);
    void limitElementsChanged(int value);
    void limitFavoritesChanged(int value);
    void limitLogicsChanged(int value);
    void limitScheduleCmdChanged(int value);
    void limitSchedulesChanged(int value);
    void limitDriverKnxChanged(int value);
    void limitEnabledDriverKnxChanged(int value);
    void limitUsersChanged(int value);
    // The parameter has no name, so a QML handler cannot use the new value by name and has to read
    // the property. Signals declared with a named value offer it to the handler.
    void netManModeChanged(int);
    void appGuiStatusChanged(int value);
    void roomModeChanged(int value);
    void swipepagesChanged(QList<QObject*>);
    void favoritesVisibleChanged(bool value);
    void homepageVisibleChanged(bool value);
    void pluginspageVisibleChanged(bool value);
    void pluginPresSimEnabledChanged(bool);
    void isBrandDeviceChanged(bool value);
    void isBrandClientChanged(bool value);
    void version_coreChanged(QString);
    void ideConfigModeChanged(bool);
    void adminOnPanelChanged(bool);
    void adminOnSmartDeviceChanged(bool);
    void etsImportSetDptModelChanged();

    // Relayed answers for the views.
    void processUiPairingCode(QString code, int expirey, int max_tries);
    void processUiPairingFailed(int error_code);
    void processUiPairingSuccess(QString name);
    void processUiSendCodeResponse(bool match, QStringList data);
    // A pairing request that got no answer to its code (the panel unreachable, a refusal of
    // its own): the dialog says why; a code entry waiting for the answer stops waiting.
    void processUiPairingError(QString description, int err);
    void processUiRequestCloudTokenSuccess(QString token);
    void processUiRequestCloudTokenFailed(int error_code);
    void processScanDevicesResult(PrefModel* scanModel, bool running);

    // Page strip and files.
    void mainSwipeViewCurrentIndexChanged(int index);
    // The signal reaches every connected view, whoever opened the dialog. The tag lets a receiver
    // recognise its own request, so it should compare the tag before using the file.
    void mainFileDialogAccepted(QString tag, QString file);

    // The ETS import.
    void etsImportGeneratingItems();
    // The invokables that drive the import return nothing, so a view follows its progress through
    // these signals.
    void etsImportItemsGenerated();
    void etsImportDptSelectionRequired();
    void etsImportDptSelectionSkip();
    void etsImportFinalizing();
    // QML builds the handler's name from the exact spelling, here onEtsImportFinalzeTimeout.
    // Renaming the signal means changing the views as well.
    void etsImportFinalzeTimeout();
    void etsImportDone();
    void etsImportApplyingRules();
    void etsImportApplyingUpdates();
    void etsImportUpdatesApplied();
    void etsImportRulesApplied();
    void etsImportAborted();

private:
    // Friends may read and write the private members directly, which bypasses writeProperty: a
    // friend that changes a property member has to emit the signal itself, or bindings keep the
    // old value. AppFiles, SceneViews and EtsImport are not in the list and have to use the public
    // interface.
    friend class AppStartup;
    friend class GuiBuild;
    friend class AppStatus;
    friend class AppDialogs;
    friend class PageStrip;
    friend class StripEditing;
    friend class DetailViews;
    friend class AppLocalLog;

    // Shared body of the simple property setters. T is deduced from both the member and the value,
    // so the two must have the same type, and the signal must accept that value as its single
    // argument. With m_roomMode at 0, setRoomMode(1) stores 1 and emits roomModeChanged(1); a
    // second setRoomMode(1) stops at the comparison and emits nothing.
    template <typename T, typename Signal>
    void writeProperty(T& member, const T& value, Signal changed)
    {
        if (member == value)
            return;
        // Stored before the signal, so a slot that reads the property back sees the new value. A
        // slot that writes the same value again ends at the comparison above, which keeps two-way
        // bindings from looping.
        member = value;
        // changed is a pointer to a member function. The parentheses around this->*changed are
        // required, since the call would otherwise bind before the ->* operator.
        emit(this->*changed)(value);
    }

    // Start-up (startup.cpp).
    bool m_consoleAttached = false;
    // Null until set, as are the pointers after it. The log, network, pairing, cloud and bonjour
    // objects each have a QThread beside them, while m_dbman has none. A QThread must have
    // finished before it is destroyed, so shutdown has to end the threads first.
    QApplication* m_application = nullptr;
    utility::logs::classlogs* m_logs = nullptr;
    QThread* m_logThread = nullptr;
    NetMan* m_netman = nullptr;
    QThread* m_netmanThread = nullptr;
    DbMan* m_dbman = nullptr;
    PairMan* m_pairman = nullptr;
    QThread* m_pairThread = nullptr;
    CloudMan* m_cloudman = nullptr;
    QThread* m_cloudThread = nullptr;
    NetBon* m_netbon = nullptr;
    QThread* m_netbonThread = nullptr;
    QQmlApplicationEngine* m_engine = nullptr;
    GuiIncubator* m_incubator = nullptr;
    QString m_dataRoot;
    QString m_configRoot;
    Theme* m_theme = nullptr;
    // The constructor's initialiser list replaces this null with a child timer, so the helpers,
    // which are made later, already find it. The same holds for m_etsImportSetDptModel.
    QTimer* m_roomDeletionTimer = nullptr;

    // Properties.
    QObject* m_mainSwipeView = nullptr;
    QObject* m_appFrame = nullptr;
    QObject* m_mainStackView = nullptr;
    QString m_appLang;
    // These limits hold until a setter is called. No signal announces the starting values, so code
    // that listens only for changes has to read the property once as well.
    int m_limitRooms = 12;
    int m_limitRoomElements = 25;
    int m_limitElements = 300;
    int m_limitFavorites = 50;
    int m_limitLogics = 55;
    int m_limitScheduleCmd = 10;
    int m_limitSchedules = 125;
    int m_limitDriverKnx = 1;
    int m_limitEnabledDriverKnx = 1;
    int m_limitUsers = 10;
    // Kept as int like the GUI status and the room mode, because the property type is int and
    // writeProperty needs the member and the value to have the same type.
    int m_netManMode = NetMan::NET_MAN_MODE_CLIENT;
    int m_appGuiStatus = NetMan::APP_GUI_STATUS_UNINITIALIZED;
    int m_roomMode = ROOM_MODE_MULTIROOM;
    // The list neither owns the pages nor notices their deletion. A page has to be taken out
    // before it is destroyed, or a dangling pointer stays behind.
    QList<QObject*> m_swipepages;
    bool m_favoritesVisible = false;
    // The home page starts as visible, while the favourites and plug-ins pages have to be switched
    // on.
    bool m_homepageVisible = true;
    bool m_pluginspageVisible = false;
    bool m_pluginPresSimEnabled = false;
    bool m_isBrandDevice = false;
    bool m_isBrandClient = false;
    QString m_version_core;
    bool m_ideConfigMode = true;
    bool m_adminOnPanel = false;
    bool m_adminOnSmartDevice = false;
    PrefModel* m_etsImportSetDptModel = nullptr;
    // The device scan page's list of the last scan result; replaced by each result.
    PrefModel* m_scanModel = nullptr;
    // A resolved device address waiting to become the device's fallback address: saved only once
    // the connection made to it has passed the broker's TLS check (scanflow.cpp).
    QString m_fallbackDeviceKey;
    // The key, index, address, connecting flag and watch describe one pending address, so they
    // have to be set and cleared together. There is room for one at a time.
    QString m_fallbackDeviceIndex;
    QString m_fallbackAddress;
    bool m_fallbackConnecting = false;
    // Keeps the handle of a connection so that exactly this one can be disconnected later. A
    // default-constructed handle stands for no connection, and disconnecting it merely returns
    // false.
    QMetaObject::Connection m_fallbackWatch;
    void onFallbackConnectStatus(int status);
    void clearFallback();
    EtsImport* m_etsImport = nullptr;

    // The helpers by concern.
    std::unique_ptr<AppStartup> m_startup;
    // The declaration order of the helpers is their order of construction, and its reverse is
    // their order of destruction. While one helper is being destroyed, those declared after it are
    // already gone and those before it still exist. Moving a line here changes both orders, even
    // if the constructor's list stays as it is.
    std::unique_ptr<GuiBuild> m_guiBuild;
    std::unique_ptr<AppStatus> m_status;
    std::unique_ptr<AppDialogs> m_dialogs;
    std::unique_ptr<PageStrip> m_pageStrip;
    std::unique_ptr<AppLocalLog> m_localLog;

    // --- Editing on the strip and favourites
    std::unique_ptr<StripEditing> m_stripEditing;
    std::unique_ptr<DetailViews> m_detailViews;
    // --- Files, drives and the file dialog
    std::unique_ptr<AppFiles> m_files;
    // --- scene editor (a child object, released with the application object)
    SceneViews* m_sceneViews = nullptr;
};

// Lets the | operator on two DlgBoxButton values yield a DlgBoxButtons set; without it the result
// would be a plain int, which does not convert back to the flags type. The macro defines free
// operators, so it stands outside the class, after the nested types it names.
Q_DECLARE_OPERATORS_FOR_FLAGS(AppCore::DlgBoxButtons)
Q_DECLARE_OPERATORS_FOR_FLAGS(AppCore::NotificationTypeEnums)
