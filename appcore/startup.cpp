/*
 * Runs the program from the first console message to the last thread's end. exec() sets the names,
 * takes the single-instance check, creates the application object, then calls startUp(), the event
 * loop and shutDown(). startUp() creates the managers, connects them by tables of signal and slot
 * names, moves those with a worker thread onto it and queues the GUI build. Requests to end set
 * m_endRequested and leave the loop, so an end asked for before the loop runs still counts. All
 * state but that flag lives in the AppCore object.
 */
#include "startup.h"

#include "appcore.h"
#include "appfiles.h"
#include "appstatus.h"
#include "buildconfig.h"
#include "guibuild.h"
#include "startuptrace.h"
#include "winutils.h"

#include <cloudman/cloudman.h>
#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <cloudstore/userpref.h>
#include <netbon/netbon.h>
#include <pairman/pairman.h>
#include <terminal/terminalhook.h>
#include <theme/theme.h>

#include <database/database.h>
#include <logs/classlogs.h>

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

namespace {

// The limit holds for each wait, not for the whole shutdown: with four workers and the log thread,
// shutDown() can wait up to 5 x 1000 ms.
constexpr int threadWaitMs = 1000;
constexpr int netmanWaitMs = 5000;

// Who takes part in a connection of the wiring tables.
enum class Role
{
    // The values double as indexes into the array of 12 objects in startUp(), from App = 0 to
    // NetBonThread = 11. A new role needs a larger array and a line in fill(). The entry for App
    // stays null, because objectOf() answers that role itself.
    App,
    Logs,
    LogThread,
    NetMan,
    NetThread,
    DbMan,
    PairMan,
    PairThread,
    CloudMan,
    CloudThread,
    NetBon,
    NetBonThread,
};

// Signal and slot are the strings made by SIGNAL() and SLOT(), matched against the classes at run
// time. A misspelt signature still compiles and shows up only when connectAll() fails.
struct Wire
{
    Role sender;
    const char* signal;
    Role receiver;
    const char* slot;
    Qt::ConnectionType type;
};

// A queued slot runs later, in the event loop of the receiver's thread, so worker results reach
// the application object on its own thread.
constexpr auto Queued = Qt::QueuedConnection;
// A direct slot runs inside the emit, on the emitting thread, and has finished when the emit
// returns.
constexpr auto Direct = Qt::DirectConnection;
// The emitter sleeps until the slot has run in the receiver's thread. Emitter and receiver must be
// on different threads, and the receiver's loop must be running, or the emit never returns.
constexpr auto Blocking = Qt::BlockingQueuedConnection;
// Decided at each emit: direct when the receiver lives on the emitting thread, queued otherwise.
constexpr auto Auto = Qt::AutoConnection;

// The connections between the application object and its workers, by
// signature, table by table in the order the start-up makes them.
const Wire loggingWires[] = {
    { Role::Logs, SIGNAL(statusMail(QString)), Role::App, SLOT(logSendMailStatus(QString)), Queued },
    { Role::App, SIGNAL(logSendMail(QString, QString, QStringList, QString, QString)), Role::Logs,
        SLOT(sendMail(QString, QString, QStringList, QString, QString)), Queued },
    { Role::App, SIGNAL(stopLogging()), Role::Logs, SLOT(stopLogging()), Queued },
    { Role::LogThread, SIGNAL(started()), Role::App, SLOT(logThreadStarted()), Queued },
    { Role::LogThread, SIGNAL(finished()), Role::App, SLOT(logThreadStopped()), Queued },
};

// Both net_uninitialize() and net_shutdown() lead to uninitialize(). The first is queued and
// returns at once; the second blocks, so that stopNetManager() ends the thread only after the
// manager has finished its work.
const Wire netmanWires[] = {
    { Role::NetMan, SIGNAL(netManSystemMsg(int, int, QString)), Role::App, SLOT(onNetManSystemMsg(int, int, QString)),
        Queued },
    { Role::NetThread, SIGNAL(started()), Role::App, SLOT(netManagerStarted()), Queued },
    { Role::NetThread, SIGNAL(finished()), Role::App, SLOT(netManagerStopped()), Queued },
    { Role::App, SIGNAL(net_initialize(int, bool, QString, QString, bool, QString, bool)), Role::NetMan,
        SLOT(initialize(int, bool, QString, QString, bool, QString, bool)), Queued },
    { Role::App, SIGNAL(net_uninitialize()), Role::NetMan, SLOT(uninitialize()), Queued },
    { Role::App, SIGNAL(net_reinitialize()), Role::NetMan, SLOT(reinitialize()), Queued },
    { Role::App, SIGNAL(appGuiStatusChanged(int)), Role::NetMan, SLOT(onStatusGuiChanged(int)), Queued },
    { Role::App, SIGNAL(net_shutdown()), Role::NetMan, SLOT(uninitialize()), Blocking },
    { Role::NetMan, SIGNAL(reloadDb(QJsonObject)), Role::App, SLOT(reloadDb(QJsonObject)), Queued },
    { Role::NetMan, SIGNAL(netmanStatusChanged(int)), Role::App, SLOT(onNetManagerStatusChanged(int)), Queued },
    { Role::NetMan, SIGNAL(connectStatusChanged(int)), Role::App, SLOT(onNetConnectStatusChanged(int)), Queued },
    { Role::NetMan, SIGNAL(processVersionCore(QString)), Role::App, SLOT(onProcessVersionCore(QString)), Queued },
    { Role::NetMan, SIGNAL(processOfflineProgPrompt()), Role::App, SLOT(onProcessOfflineProgPrompt()), Queued },
    { Role::NetMan, SIGNAL(processOfflineProgDownloadSuccess()), Role::App,
        SLOT(onProcessDownloadOfflineProgSuccess()), Queued },
    { Role::App, SIGNAL(requestDownloadOfflineProg()), Role::NetMan, SLOT(onRequestDownloadOfflineProg()), Queued },
    { Role::App, SIGNAL(requestWaitForDischargeOfflineProgData()), Role::NetMan,
        SLOT(onRequestWaitForDischargeOfflineProgData()), Queued },
    { Role::NetMan, SIGNAL(processOfflineProgDischargeSuccess()), Role::App,
        SLOT(onProcessOfflineProgDischargeSuccess()), Queued },
};

// The database manager stays on the application object's thread, so its calls there can be direct:
// the interface has reacted by the time the emit returns. What passes between it and the network
// manager crosses threads and is queued.
const Wire dbmanWires[] = {
    { Role::DbMan, SIGNAL(dbError(QString, int)), Role::App, SLOT(onDbError(QString, int)), Queued },
    { Role::DbMan, SIGNAL(dbHideLoadingScreen()), Role::App, SLOT(onDbHideLoadingscreen()), Direct },
    { Role::DbMan, SIGNAL(dbShowLoadingScreen()), Role::App, SLOT(onDbShowLoadingscreen()), Direct },
    { Role::DbMan, SIGNAL(dbUpdateGuifunctionKeyList(QStringList)), Role::NetMan,
        SLOT(updateGuifunctionKeyList(QStringList)), Queued },
    { Role::DbMan, SIGNAL(etsImportDone()), Role::App, SLOT(onEtsImportDone()), Direct },
    { Role::DbMan, SIGNAL(requestCheckPluginsPageVisibility()), Role::App, SLOT(checkPluginsPageVisibility()),
        Direct },
    { Role::DbMan, SIGNAL(uiDeleteElement(QString)), Role::App, SLOT(onUiDeleteElement(QString)), Direct },
    { Role::DbMan, SIGNAL(uiUpdatePageStack()), Role::App, SLOT(onUiUpdatePageStack()), Direct },
    { Role::DbMan, SIGNAL(uiUpdateRoom(QString)), Role::App, SLOT(onUiUpdateRoom(QString)), Direct },
    { Role::DbMan, SIGNAL(uiUpdateElement(QString)), Role::App, SLOT(onUiUpdateElement(QString)), Direct },
    { Role::DbMan, SIGNAL(uiReplaceElement(ps_object_element_t*, ps_object_element_t*)), Role::App,
        SLOT(onUiReplaceElement(ps_object_element_t*, ps_object_element_t*)), Direct },
    { Role::DbMan, SIGNAL(languageChangeReceived(QString)), Role::App, SLOT(checkLanguageChangeReceived(QString)),
        Auto },
    { Role::DbMan, SIGNAL(removeFavorite(QString)), Role::App, SLOT(onRemoveFavorite(QString)), Auto },
    { Role::NetMan, SIGNAL(migrationStarted(QString, QString, QString)), Role::DbMan,
        SLOT(onMigrationStarted(QString, QString, QString)), Queued },
    { Role::NetMan, SIGNAL(migrationFinished(QString, QString, QString, int)), Role::DbMan,
        SLOT(onMigrationFinished(QString, QString, QString, int)), Queued },
};

// Requests go out as signals of the application object and answers come back as signals of the
// manager. Neither side calls the other directly, because they live on different threads once the
// manager has been moved.
const Wire pairmanWires[] = {
    { Role::PairThread, SIGNAL(started()), Role::App, SLOT(pairManagerStarted()), Queued },
    { Role::PairThread, SIGNAL(finished()), Role::App, SLOT(pairManagerStopped()), Queued },
    { Role::App, SIGNAL(pmRequestGeneratePairingCode(QString)), Role::PairMan, SLOT(generatePairCode(QString)),
        Queued },
    { Role::PairMan, SIGNAL(processPairingCode(QString, int, int)), Role::App,
        SLOT(onProcessPairingCode(QString, int, int)), Queued },
    { Role::PairMan, SIGNAL(processPairingFailed(int)), Role::App, SLOT(onProcessPairingFailed(int)), Queued },
    { Role::PairMan, SIGNAL(processPairingSuccess(QString)), Role::App, SLOT(onProcessPairingSuccess(QString)),
        Queued },
    { Role::App, SIGNAL(pmAbortPairing()), Role::PairMan, SLOT(abortPairing()), Queued },
    { Role::App, SIGNAL(pmRequestSendPairingCode(QString, QString, QString)), Role::PairMan,
        SLOT(sendPairingCode(QString, QString, QString)), Queued },
    { Role::PairMan, SIGNAL(processPairingCodeResponse(bool, QStringList)), Role::App,
        SLOT(onProcessSendCodeResponse(bool, QStringList)), Queued },
    { Role::PairMan, SIGNAL(processError(QString, int)), Role::App, SLOT(onProcessPairingError(QString, int)),
        Queued },
    { Role::App, SIGNAL(pmRequestRemoveUser(QString)), Role::PairMan, SLOT(removeUser(QString)), Queued },
};

const Wire cloudmanWires[] = {
    { Role::CloudThread, SIGNAL(started()), Role::App, SLOT(cloudManagerStarted()), Queued },
    { Role::CloudThread, SIGNAL(finished()), Role::App, SLOT(cloudManagerStopped()), Queued },
    { Role::App, SIGNAL(pmRequestCloudToken(QString, QString, QString, QString)), Role::CloudMan,
        SLOT(getCloudToken(QString, QString, QString, QString)), Queued },
    { Role::CloudMan, SIGNAL(processCloudTokenSuccess(QString)), Role::App,
        SLOT(onProcessCloudTokenSuccess(QString)), Queued },
    { Role::CloudMan, SIGNAL(processCloudTokenFailed(int)), Role::App, SLOT(onProcessCloudTokenFailed(int)),
        Queued },
};

const Wire netbonWires[] = {
    { Role::NetBonThread, SIGNAL(started()), Role::App, SLOT(netbonStarted()), Queued },
    { Role::NetBonThread, SIGNAL(finished()), Role::App, SLOT(netbonStopped()), Queued },
    { Role::App, SIGNAL(nbRequestScanDevice()), Role::NetBon, SLOT(scanForDevices()), Queued },
    { Role::NetBon, SIGNAL(processScanDevicesResult(QList<QStringList>, bool)), Role::App,
        SLOT(onProcessScanDevicesResult(QList<QStringList>, bool)), Queued },
    { Role::App, SIGNAL(nbRequestResolveDeviceAddress(QString)), Role::NetBon, SLOT(resolveDeviceAddress(QString)),
        Queued },
    { Role::NetBon, SIGNAL(processResolvedDeviceAddress(QString)), Role::App,
        SLOT(onProcessResolvedDeviceAddress(QString)), Queued },
};

// Gives null for a role whose object has not been created yet or was not copied by fill();
// connectAll() treats that as a failure.
QObject* objectOf(AppCore& app, Role role, QObject* const* objects)
{
    return role == Role::App ? &app : objects[static_cast<int>(role)];
}

// Makes every connection of a table; a connection that cannot be made is a
// start-up error, named in the log.
template <size_t N>
bool connectAll(AppCore& app, const Wire (&table)[N], QObject* const* objects)
{
    // Stops at the first failure. Connections already made by this table stay in place, and the
    // caller gives up the start-up.
    for (const Wire& wire : table) {
        QObject* sender = objectOf(app, wire.sender, objects);
        QObject* receiver = objectOf(app, wire.receiver, objects);
        if (!sender || !receiver || !QObject::connect(sender, wire.signal, receiver, wire.slot, wire.type)) {
            // SIGNAL() and SLOT() put one digit in front of the signature; the + 1 skips it, so
            // "2started()" is logged as "started()".
            qCritical("Start-up wiring failed: %s -> %s", wire.signal + 1, wire.slot + 1);
            return false;
        }
    }
    return true;
}

// True only when all bits of flag are set, not just one of them: bits 2 with flag 6 gives 2, which
// is not 6, so false.
bool bitsSet(int bits, int flag)
{
    return (bits & flag) == flag;
}

} // namespace

AppStartup::AppStartup(AppCore& app)
    : m_app(app)
{
}

// File and line in the entry are those of this helper, whoever calls it, so the function name
// passed in is what tells the reader where the line came from.
void AppStartup::logInfo(const char* function, const QString& text)
{
    utility::logs::classlogs::getInstance()->log(text, utility::logs::LOG_INFO, QString::fromLatin1(function),
        __FILE__, __LINE__);
}

void AppStartup::setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velko"));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(buildconfig::organizationDomain));
    const QString display = QStringLiteral("Tavodesk");
    QGuiApplication::setApplicationDisplayName(display);
    // Spaces become underscores because this name is part of the data path. Changing it or the
    // organisation name moves AppDataLocation, and data saved under the old names is no longer
    // found.
    QCoreApplication::setApplicationName(QStringLiteral("%1").arg(display).replace(QLatin1Char(' '), QLatin1Char('_')));
}

// Returns 2 when the start-up failed, otherwise the loop's code or the GUI build's exit code. A
// second instance ends with 0 and never gets here again. argc is a reference because QApplication
// keeps it, so it must outlive that object.
int AppStartup::exec(int& argc, char** argv)
{
    startuptrace::mark("exec");
    m_app.m_consoleAttached = WinUtils::attachParentConsole();
    // The names first: the single-instance lock lies in the data root.
    setIdentity();
    if (WinUtils::isAlreadyRunning()) {
        qWarning("Application is already running, exiting now!");
        // No application object, manager or thread exists yet, so there is nothing to shut down.
        std::exit(0);
    }
    // High-DPI scaling takes effect only when it is set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton, true);
    m_app.m_application = new QApplication(argc, argv);
    startuptrace::mark("application object");
    // Both handlers keep a pointer to this object, so it must live as long as they can be called.
    WinUtils::listenForRaise([this] { raiseWindow(); });
    WinUtils::closeOnTerminationSignals([this] { closeWindow(); });

    // A failed start may already have threads running, so shutDown() is needed here too; it skips
    // those that were never created.
    if (!startUp()) {
        shutDown();
        return 2;
    }
    // An end asked for before the loop runs (a signal seen by the scene's
    // first events) would be lost by quit(): honour it here.
    const int result = m_endRequested ? 0 : QApplication::exec();
    shutDown();
    // endEventLoop() ends the loop with 0, so after an ordinary close the GUI build's code is
    // returned. With a loop result of 0 and an exit code of 3 the program returns 3; a loop result
    // other than 0 wins.
    return result ? result : m_app.guiBuild()->exitCode();
}

// The order matters throughout: each manager is created, connected and then moved, and its thread
// is started only after that. A false return leaves what was made so far for shutDown() to end.
bool AppStartup::startUp()
{
    AppCore& app = m_app;
    // Taken from the running instance and not from exec(), so that this also works when the caller
    // created the application object.
    app.m_application = qobject_cast<QApplication*>(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(&app);
    endWithTheWindow();

    app.m_logs = utility::logs::classlogs::createInstance();
    app.m_logThread = new QThread;
    app.m_netman = NetMan::getInstance();
    // The trailing slash is part of the value; paths such as the conf folder are built by plain
    // appending.
    app.m_dataRoot = QStringLiteral("%1/").arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    app.m_configRoot = QStringLiteral("%1/").arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    app.m_netmanThread = new QThread;
    converters::installTerminalConverters();
    app.m_dbman = DbMan::getInstance();

    // Starts with null in every entry, so a table that names an object not yet made fails in
    // connectAll() instead of using a stray pointer.
    QObject* objects[12] = {};
    // Copies the pointers as they are at this moment. It has to run again after each manager is
    // created: the first call still stores null for PairMan, and pairmanWires would fail without
    // the second.
    auto fill = [&] {
        objects[int(Role::Logs)] = app.m_logs;
        objects[int(Role::LogThread)] = app.m_logThread;
        objects[int(Role::NetMan)] = app.m_netman;
        objects[int(Role::NetThread)] = app.m_netmanThread;
        objects[int(Role::DbMan)] = app.m_dbman;
        objects[int(Role::PairMan)] = app.m_pairman;
        objects[int(Role::PairThread)] = app.m_pairThread;
        objects[int(Role::CloudMan)] = app.m_cloudman;
        objects[int(Role::CloudThread)] = app.m_cloudThread;
        objects[int(Role::NetBon)] = app.m_netbon;
        objects[int(Role::NetBonThread)] = app.m_netbonThread;
    };
    fill();
    if (!connectAll(app, loggingWires, objects))
        return false;
    // Moved only after its connections are made. The connection types are fixed in the table, so
    // the move does not change how the calls are delivered.
    app.m_logs->moveToThread(app.m_logThread);
    if (!connectAll(app, netmanWires, objects))
        return false;

    checkDeviceKind();

    DbMan* dbman = app.m_dbman;
    // An object with a parent cannot be moved to another thread, so this also ties the manager to
    // the application object's thread, as its direct connections expect.
    dbman->setParent(&app);
    dbman->setData_root(app.m_dataRoot);
    if (!connectAll(app, dbmanWires, objects))
        return false;
    // Every request of the database manager goes to the network manager and
    // every change comes back from it through the manager's link tables.
    if (!dbman->setNetworkManager(app.m_netman)) {
        qCritical("Start-up wiring failed: the database manager cannot reach the network manager");
        return false;
    }
    dbman->setConf_root(app.m_configRoot + QStringLiteral("conf/"));
    const QString confDir = QStringLiteral("%1conf").arg(app.m_configRoot);
    // mkpath() also creates missing parent folders, so a first start with no data root at all
    // works. The folder is there before the user preference is read.
    if (!QDir(confDir).exists())
        QDir().mkpath(confDir);
    dbman->readUserPref();

    startuptrace::mark("managers and user preference");
    // Has to be called from the thread the manager lives on now. From here on it is reached by
    // queued calls, which wait until its thread's loop runs.
    app.m_netman->moveToThread(app.m_netmanThread);
    startNetManager();
    app.setAppGuiStatus(NetMan::APP_GUI_STATUS_UNINITIALIZED);

    UserPref* pref = dbman->user_pref();
    // Without a user preference the log stays off and the level falls back to info. On a brand
    // device the log is on whatever the preference says.
    bool logEnabled = pref && pref->getLog_enabled();
    if (app.m_isBrandDevice)
        logEnabled = true;
    app.enableLocalLog(logEnabled, pref ? pref->getLog_level() : int(utility::logs::LOG_INFO));

    // Depends on checkDeviceKind() having run, and on the user preference having been read.
    if (!app.m_isBrandDevice) {
        resetAutostart();
        checkVersion();
    }
    // The devices must be loaded first, because the selection check looks up the default device
    // among them.
    dbman->readDevices();
    checkDeviceSelection();

    // Created without a parent, since moveToThread() refuses an object that has one.
    app.m_pairman = new PairMan;
    app.m_pairThread = new QThread;
    // Picks up the two pointers just created; the connections below read them from the array.
    fill();
    if (!connectAll(app, pairmanWires, objects))
        return false;
    app.m_pairman->moveToThread(app.m_pairThread);
    app.m_pairThread->start(QThread::InheritPriority);

    app.m_cloudman = new CloudMan;
    // A plain call is in order here because the manager still lives on this thread; after the move
    // it would run across threads.
    app.m_cloudman->setBrandDevice(app.m_isBrandDevice);
    app.m_cloudThread = new QThread;
    fill();
    if (!connectAll(app, cloudmanWires, objects))
        return false;
    app.m_cloudman->moveToThread(app.m_cloudThread);
    app.m_cloudThread->start(QThread::InheritPriority);

    app.m_netbon = NetBon::getInstance();
    app.m_netbonThread = new QThread;
    fill();
    if (!connectAll(app, netbonWires, objects))
        return false;
    app.m_netbon->moveToThread(app.m_netbonThread);
    app.m_netbonThread->start(QThread::InheritPriority);

    DeviceStore* devices = dbman->device_store();
    qInfo("Current device: %s", qPrintable(devices ? devices->getCurrentKey() : QString()));
    // The manager loads its project on its own thread while the views load.
    app.m_status->switchBeforeGui();
    startuptrace::mark("worker threads");
    qInfo("********** Start Application **********");
    qInfo("Data location set to: %s", qPrintable(app.m_dataRoot));
    qInfo("Configuration location set to: %s", qPrintable(app.m_configRoot));

    // wireScene() runs only when the scene was loaded, so a failed load queues no GUI build.
    return app.guiBuild()->loadScene() && wireScene();
}

// Returns false when the timer cannot be connected, which fails the whole start-up.
bool AppStartup::wireScene()
{
    AppCore& app = m_app;
    // One timeout for each start of the timer; a repeating timer would call the slot again and
    // again.
    app.m_roomDeletionTimer->setSingleShot(true);
    if (!QObject::connect(app.m_roomDeletionTimer, SIGNAL(timeout()), &app, SLOT(timeout_room_deletion()),
            Qt::DirectConnection))
        return false;
    // A zero timer puts the build into the first turn of the event loop, after startUp() has
    // returned. With the application object as context, the call is dropped if that object is gone
    // by then.
    QTimer::singleShot(0, &app, &AppCore::buildGui);
    return true;
}

void AppStartup::checkDeviceKind()
{
    const int bits = m_app.m_netman->isKnownDevice();
    // All three bits make a brand device. With the product bit alone, or with a server that is
    // available but not enabled, it is a brand client; without the product bit it is neither. The
    // client flag is set only in the second branch.
    if (bitsSet(bits, NetMan::IS_KNOWN_DEVICE_PRODUCT) && bitsSet(bits, NetMan::IS_KNOWN_DEVICE_SERVER_AVAILABLE)
        && bitsSet(bits, NetMan::IS_KNOWN_DEVICE_SERVER_ENABLED)) {
        m_app.setIsBrandDevice(true);
    } else {
        m_app.setIsBrandDevice(false);
        m_app.setIsBrandClient(bitsSet(bits, NetMan::IS_KNOWN_DEVICE_PRODUCT));
    }
    // The bits are logged as eight binary digits with leading zeros: a value of 5 appears as
    // 00000101.
    qInfo("%s", qPrintable(QStringLiteral("Check for device type of brand ") + QStringLiteral("Velko")
                  + QStringLiteral(": ") + QStringLiteral("%1").arg(bits, 8, 2, QLatin1Char('0'))));
}

// Only stores the pointers. checkDeviceKind() uses the network manager, the other three checks the
// database manager, so the one a check does not use may be null.
void AppStartup::useManagers(DbMan* dbman, NetMan* netman)
{
    m_app.m_dbman = dbman;
    m_app.m_netman = netman;
}

void AppStartup::resetAutostart()
{
    UserPref* pref = m_app.m_dbman->user_pref();
    // A value of 0 or below is left as it is, so the preference file is written only when there is
    // something to reset and not at each start.
    if (m_app.m_isBrandDevice || !pref || pref->getAutostart() <= 0)
        return;
    pref->setAutostart(0);
    m_app.m_dbman->writeUserPref();
}

void AppStartup::checkVersion()
{
    DbMan* dbman = m_app.m_dbman;
    UserPref* pref = dbman->user_pref();
    if (!pref)
        return;
    const QString version = QString::fromLatin1(buildconfig::appVersion);
    const QStringList stored = pref->getLast_ver().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList current = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    // A stored version with fewer than three parts, such as an empty one on a first start, counts
    // as changed.
    if (stored.size() > 2 && stored.mid(0, 3) == current.mid(0, 3))
        return;
    // Logged before setLast_ver() below, since the old version is read from the preference here
    // and would be overwritten.
    utility::logs::classlogs::getInstance()->log(
        QStringLiteral("Updated software version detected %1; updating version information for last launch in "
                       "user pref from %2 to %1.")
            .arg(version, pref->getLast_ver()),
        utility::logs::LOG_INFO, QStringLiteral("exec"), __FILE__, __LINE__);
    // Cleared with each new version, so a value set under the old one does not carry over.
    pref->setDiscl_update_export(false);
    pref->setLast_ver(version);
    dbman->writeUserPref();
}

// Makes the default device current if it can be used, and otherwise sets an empty key. On a brand
// device, in demo mode or without a device store it returns early and leaves the current key
// untouched.
void AppStartup::checkDeviceSelection()
{
    DbMan* dbman = m_app.m_dbman;
    if (m_app.m_isBrandDevice) {
        qInfo("Skipping device selection check due runing on Velko device");
        return;
    }
    UserPref* pref = dbman->user_pref();
    if (pref && pref->getDemo_mode()) {
        qInfo("Skipping device selection check due runing in DEMO mode ");
        return;
    }
    DeviceStore* store = dbman->device_store();
    if (!store)
        return;
    const QString key = store->getDefault_device();
    // No device chosen at all is the local project's ordinary start.
    if (key.isEmpty()) {
        qInfo("No default device chosen; the local project opens");
        store->setCurrentKey(QString());
        return;
    }
    // A key that is not in the store gives null, for instance when the default device has since
    // been removed.
    Device* device = store->getDevices().value(key);
    QString reason;
    if (!device) {
        reason = QStringLiteral("instance is not existing");
    } else {
        // Offline programming needs no connection, so this flag excuses a device from both the
        // pairing and the address check.
        const bool offline = device->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG);
        if (!device->getPaired() && !offline)
            reason = QStringLiteral("not paired and not in offline prog mode");
        else if (device->getFlag(Device::DEVICE_FLAG_LOCAL_MODE) && !offline && device->getIpaddress().isEmpty()
            && device->getHostname().isEmpty())
            reason = QStringLiteral("no IP address and no hostname set");
    }
    // An empty reason means no check objected. A paired device in local mode with a hostname but
    // no IP address passes, as one of the two is enough.
    if (reason.isEmpty()) {
        store->setCurrentKey(key);
        return;
    }
    qWarning("%s", qPrintable(QStringLiteral("Default device with key ") + key + QStringLiteral(" is invalid due ")
                       + reason + QStringLiteral(", prompting for device selection")));
    // Only the current key is cleared. The stored default stays, so the same device is checked
    // again at the next start.
    store->setCurrentKey(QString());
}

void AppStartup::startNetManager()
{
    QThread* thread = m_app.m_netmanThread;
    // Makes a repeated call harmless. After stopNetManager() the thread can be started again, and
    // the manager still belongs to it.
    if (!thread || thread->isRunning())
        return;
    logInfo("startNetManager", QStringLiteral("Starting network manager..."));
    thread->start(QThread::InheritPriority);
}

// Uninitializes the manager, ends its thread and waits for it. Must not be called from the network
// thread itself, which would then wait for its own slot.
void AppStartup::stopNetManager()
{
    QThread* thread = m_app.m_netmanThread;
    // Also protects the emit below: with the thread not running, nobody would take the blocking
    // call and this thread would hang.
    if (!thread || !thread->isRunning())
        return;
    logInfo("stopNetManager", QStringLiteral("Stopping network manager..."));
    // Returns only when uninitialize() has finished on the network thread. It has to come before
    // quit(), because the slot needs that thread's loop.
    emit m_app.net_shutdown();
    thread->quit();
    // Never terminate: a thread killed in the middle of a save corrupts the
    // project file. A manager that does not end is reported.
    if (!thread->wait(netmanWaitMs))
        qWarning("The network manager did not stop within %d ms", netmanWaitMs);
    // The thread's end is reported by a queued call; taken now, its line is
    // written before the log stops.
    QCoreApplication::sendPostedEvents(&m_app, QEvent::MetaCall);
}

// Ends the work while the application object is still in use. The network manager is stopped
// before the log, so its last lines are still written.
void AppStartup::exitApp()
{
    logInfo("exitApp", QStringLiteral("Exiting application..."));
    // A file dialog still open would keep the program running without its window.
    if (m_app.files())
        m_app.files()->closeDialog();
    // Only asked to end, without a wait; shutDown() waits for this thread and for the netbon
    // thread, and also ends the cloud thread.
    if (m_app.m_pairThread)
        m_app.m_pairThread->quit();
    if (m_app.m_netbonThread)
        m_app.m_netbonThread->quit();
    stopNetManager();
    m_app.stopLocalLog();
}

// Copes with a start-up that stopped halfway: pointers still null are skipped, and wait() returns
// at once for a thread that was never started.
void AppStartup::shutDown()
{
    AppCore& app = m_app;
    if (app.guiBuild())
        app.guiBuild()->settle();
    for (QThread* thread : { app.m_netmanThread, app.m_pairThread, app.m_cloudThread, app.m_netbonThread }) {
        if (!thread)
            continue;
        // The thread object belongs to the thread that created it, so it is not deleted during the
        // wait below but only when deferred deletions are next handled.
        thread->deleteLater();
        thread->exit(0);
        if (!thread->wait(threadWaitMs))
            qWarning("A worker thread did not stop within %d ms", threadWaitMs);
    }
    // Has to come before the log thread's exit. The log object lives on that thread, which carries
    // out the deletion at the latest when it finishes.
    if (app.m_logs)
        app.m_logs->deleteLater();
    // Ended last, after the workers, which may still log while they stop.
    if (app.m_logThread) {
        app.m_logThread->exit(0);
        if (!app.m_logThread->wait(threadWaitMs))
            qWarning("The log thread did not stop within %d ms", threadWaitMs);
    }
}

void AppStartup::closeWindow()
{
    qInfo("Asked to end; closing the window");
    // Set before close(), so that code run by the closing window already sees that the program is
    // ending, and exec() sees it if the loop has not started.
    m_endRequested = true;
    // The root may be missing while the scene is not loaded; the request is then carried by the
    // flag and the call below.
    if (auto* window = qobject_cast<QWindow*>(m_app.getRoot()))
        window->close();
    // Also when the window did not close (not shown yet, or its close came
    // inside another wait): the request is to end.
    endEventLoop();
}

void AppStartup::endWithTheWindow()
{
    // Qt reports the last window closed when the last widget window closes,
    // counting no QML window: the platform file dialog closing would end the
    // program under its own window. Whatever closes, the program ends only
    // once its own window is gone.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &m_app, [this] {
        // Looked up at each signal instead of being kept, because the root may not exist yet when
        // this is connected. A window that is missing or hidden counts as gone.
        auto* window = qobject_cast<QWindow*>(m_app.getRoot());
        if (window && window->isVisible())
            return;
        endEventLoop();
    });
}

void AppStartup::endEventLoop()
{
    // Qt ends the loop after the last window through a posted event, and every
    // event loop that starts drops such events: a window closed during a wait
    // with a loop of its own (a reload waiting for the network manager) would
    // leave the program running without a window. The loop is told directly;
    // the waits see their loops refused and give up.
    m_endRequested = true;
    // Has no effect while no loop is running; for that case exec() reads the flag set above before
    // it starts the loop.
    QCoreApplication::exit(0);
}

void AppStartup::raiseWindow()
{
    qInfo("A second start asked to raise the window");
    auto* window = qobject_cast<QWindow*>(m_app.getRoot());
    if (!window)
        return;
    // Restores a minimised window first, since raising alone would not bring it back; a maximised
    // window also returns to its normal size. raise() then changes the stacking order and
    // requestActivate() asks for the keyboard focus.
    window->showNormal();
    window->raise();
    window->requestActivate();
}
