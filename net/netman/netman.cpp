// The facade: construction, the lifecycle (initialize, uninitialize, GUI
// status) and the blocking accessors live here; every other slot
// (netmanslots.cpp) forwards to the helper of its concern:
//   connection to the core          netconnection.cpp
//   files, migration and saving     netfiles.cpp
//   status intake, versions,        netstatusintake.cpp
//   offline programming
//   change events                   netchangeevents.cpp
//   requests of the GUI             netrequests.cpp
//   bus drivers                     netdrivers.cpp
//   installation, cloud, devices    netinstallation.cpp
//   astronomical data               netastronomy.cpp

#include "netman.h"

#include "netastronomy.h"
#include "netchangeevents.h"
#include "netconnection.h"
#include "netdrivers.h"
#include "netfiles.h"
#include "netinstallation.h"
#include "netrequests.h"
#include "netstatusintake.h"

#include <database/database.h>
#include <datamodels/connectivitymodel.h>
#include <libmosquittoproto/protoclient.h>
#include <logs/classlogs.h>
#include <storecore/storehost.h>

#include <QMetaEnum>
#include <QTimer>

using database::definition::service_t;
using database::definition::type_brand_t;
using utility::logs::LOG_FATAL;
using utility::logs::LOG_FULL;
using utility::logs::LOG_INFO;
using utility::logs::LOG_WARNING;

namespace {

// Handed to the protocol client through m_appVersion when initialize() creates it.
const QString APP_VERSION = QStringLiteral("1.0.22");
const QString PLATFORM = QStringLiteral("win64");

} // namespace

// The first call creates the object, and its thread becomes the home thread that onOwnThread()
// compares with, unless the object is moved later. The static holds a plain pointer, so the end of
// the process does not run the destructor: a last pending save needs an explicit uninitialize().
NetMan* NetMan::getInstance()
{
    static NetMan* instance = new NetMan(nullptr);
    return instance;
}

// The helpers receive *this before the body below has run. Their constructors may keep the
// reference but must not use the timers, which do not exist yet.
NetMan::NetMan(QObject* parent)
    : QObject(parent)
    , m_demoFolder(QStringLiteral(":/conf/demo/0/"))
    , m_appVersion(APP_VERSION)
    , m_connection(std::make_unique<NetConnection>(*this))
    , m_files(std::make_unique<NetFiles>(*this))
    , m_statusIntake(std::make_unique<NetStatusIntake>(*this))
    , m_changeEvents(std::make_unique<NetChangeEvents>(*this))
    , m_requests(std::make_unique<NetRequests>(*this))
    , m_drivers(std::make_unique<NetDrivers>(*this))
    , m_installation(std::make_unique<NetInstallation>(*this))
    , m_astronomy(std::make_unique<NetAstronomy>(*this))
{
    // Each timer fires once per start and is owned by this object. The slot is given as text and
    // looked up at run time, so renaming a slot without changing its SLOT() entry still compiles
    // but leaves the timer unconnected.
    const auto makeTimer = [this](const char* slot) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, SIGNAL(timeout()), this, slot, Qt::QueuedConnection);
        return timer;
    };
    m_timerSaveMan = makeTimer(SLOT(timeout_timerSaveMan()));
    m_timerSaveWaitTraffic = makeTimer(SLOT(timeout_timerSaveWaitTraffic()));
    m_timerKnxInterfacesScan = makeTimer(SLOT(timeout_driverKnxInterfacesScan()));
    m_timerBaosInterfacesScan = makeTimer(SLOT(timeout_driverBaosInterfacesScan()));
    m_timerKnxInterfaceSetPhysicalAddr = makeTimer(SLOT(timeout_driverKnxInterfaceSetPhysicalAddr()));
    m_timerOfflineProgDownload = makeTimer(SLOT(timeout_offlineProgDownload()));
    // Only possible after all six timers exist, since setTimings() dereferences each of them.
    setTimings(m_timings);

    // The types of the calls by name, known by name before anybody asks.
    qRegisterMetaType<QPair<QJsonObject, QJsonObject>>();
    qRegisterMetaType<QPair<bool, QString>>();
    qRegisterMetaType<QPair<QString, QString>>();
    qRegisterMetaType<database::engine::persistent_consistency_t*>();

    // The element models wire every element's live values to this object.
    stores::StoreHost::setLiveValuePeer(this);
}

// uninitialize() tests its pointers, so this also works if initialize() never ran or the session
// was already ended.
NetMan::~NetMan()
{
    uninitialize();
}

// Can be called again later. A timer that is running then starts over with its new interval.
void NetMan::setTimings(const NetManTimings& timings)
{
    m_timings = timings;
    m_timerSaveMan->setInterval(timings.saveCapMs);
    m_timerSaveWaitTraffic->setInterval(timings.saveWaitTrafficMs);
    m_timerKnxInterfacesScan->setInterval(timings.knxScanMs);
    m_timerBaosInterfacesScan->setInterval(timings.baosScanMs);
    // Waits the scan time plus an extra: with knxScanMs 3000 and physicalAddressExtraMs 2000 the
    // timer fires after 5000 ms.
    m_timerKnxInterfaceSetPhysicalAddr->setInterval(timings.knxScanMs + timings.physicalAddressExtraMs);
    m_timerOfflineProgDownload->setInterval(timings.offlineDownloadAnswerMs);
}

// The probe runs and logs on the first call only; later calls return the stored bits. The platform
// name is set each time.
int NetMan::isKnownDevice()
{
    m_platformName = PLATFORM;
    if (!m_knownDeviceProbed) {
        m_knownDeviceProbed = true;
        TLOGF(LOG_INFO, QStringLiteral("isKnownDevice"),
            QStringLiteral("Check if is known device: ") + m_platformName);
        TLOGF(LOG_FULL, QStringLiteral("isKnownDevice"), QStringLiteral("Generic device: ") + m_platformName);
        m_knownDeviceBits = IS_KNOWN_DEVICE_UNKNOWN;
    }
    return m_knownDeviceBits;
}

// Runs body on the thread this object lives in and waits for its result, so the blocking accessors
// read the database where it is changed. The direct call is required in two cases: a blocking
// queued call to the own thread would deadlock, and one to a thread that is not running would
// never be answered. Result must be default constructible. The home thread must not be waiting for
// the caller meanwhile.
template <typename Result, typename Body> Result NetMan::onOwnThread(Body body)
{
    if (QThread::currentThread() == thread() || !thread()->isRunning())
        return body();
    Result result {};
    QMetaObject::invokeMethod(this, body, Qt::BlockingQueuedConnection, &result);
    return result;
}

QPair<QJsonObject, QJsonObject> NetMan::getRtNotifications()
{
    return onOwnThread<QPair<QJsonObject, QJsonObject>>([this] {
        // Tested inside the body, on the home thread, so uninitialize() cannot delete the database
        // between the test and the read.
        if (!requireDatabase(QStringLiteral("getRtNotifications")))
            return QPair<QJsonObject, QJsonObject>();
        return m_changeEvents->notifications();
    });
}

QPair<bool, QString> NetMan::getRtInstallationCloud()
{
    return onOwnThread<QPair<bool, QString>>([this] {
        // Without a database the answer is the same as for a disabled cloud: false and an empty
        // token.
        if (!requireDatabase(QStringLiteral("getRtInstallationCloud")))
            return QPair<bool, QString>(false, QString());
        return m_installation->cloud();
    });
}

QPair<QString, QString> NetMan::getRtSmartbuttonState()
{
    return onOwnThread<QPair<QString, QString>>([this] {
        if (!requireDatabase(QStringLiteral("getRtSmartbuttonState")))
            return QPair<QString, QString>();
        const auto* smartbutton = m_database->getRealtime()->getData()->getSmartbutton();
        return qMakePair(smartbutton->getStateText(), smartbutton->getRecScena());
    });
}

database::engine::persistent_consistency_t* NetMan::getPersistentConsistency()
{
    return onOwnThread<database::engine::persistent_consistency_t*>(
        [this]() -> database::engine::persistent_consistency_t* {
            // Asks only for the database object, not for m_databaseReady, so it also answers after
            // a load that was refused. Callers must expect null.
            return m_database ? m_database->getPersistentConsistency() : nullptr;
        });
}

// Both tests matter: initialize() creates the database object before its files are loaded, and
// m_databaseReady is set only once initDatabase() has succeeded.
bool NetMan::requireDatabase(const QString& slot) const
{
    if (m_database && m_databaseReady)
        return true;
    TLOGF(LOG_WARNING, slot, QStringLiteral("Ignored: no database is loaded"));
    return false;
}

// Stored before the signal, so a slot that reads the status back sees the new value.
void NetMan::setNetManStatus(int status)
{
    m_netmanStatus = status;
    emit netmanStatusChanged(status);
}

// The status intake is told before the signal goes out, so listeners run after it has reacted to
// the new status.
void NetMan::setConnectStatus(int status)
{
    m_connectStatus = status;
    m_statusIntake->connectStatusChanged();
    emit connectStatusChanged(status);
}

void NetMan::stopClientThread()
{
    m_connection->stopClientThread();
}

// --- Lifecycle ---------------------------------------------------------------

void NetMan::initialize(int mode, bool demo, QString index, QString configRootPath,
    bool offline_mode_prog_avail, QString host_address, bool local_mode)
{
    const QString function = QStringLiteral("initialize");
    m_offlineProgFlagSent = false;
    setNetManStatus(NET_MAN_STATUS_INITIALIZING);
    m_platformName = PLATFORM;
    isKnownDevice();

    // The session's fields are filled before the first setConnectStatus() below, because that call
    // runs the status intake and directly connected slots at once, and they must not meet values
    // of the previous session.
    m_demo = demo;
    m_offlineProgPending = offline_mode_prog_avail;
    m_index = index;
    m_configRootPath = configRootPath;
    m_paused = false;
    // For example, root "/conf" and index "3" give "/conf/3/"; the closing slash lets file names
    // be appended directly.
    m_installationFolder = QStringLiteral("%1/%2/").arg(configRootPath, index);
    m_mode = mode;
    m_localMode = local_mode;
    m_hostAddress = host_address;
    m_coreRefused = false;
    m_offlineProgDownloadRequested = false;
    m_offlineProgDischargeRequested = false;

    // Any mode other than client is treated as offline; demo then only selects which connectivity
    // status is shown.
    const bool client = mode == NET_MAN_MODE_CLIENT;
    service_t service = service_t::client;
    if (client) {
        TLOGF(LOG_INFO, function, QStringLiteral("Initializing database in client mode"));
        setConnectStatus(ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE);
    } else {
        service = service_t::offline;
        TLOGF(LOG_INFO, function, QStringLiteral("Initializing database in offline mode"));
        setConnectStatus(demo ? ConnectivityModel::CONNECTIVITY_STATUS_DEMO_MODE
                              : ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING);
    }
    // An existing database is kept along with the service it was created for. Changing the mode
    // therefore needs uninitialize() first, which deletes it and lets the new service take effect.
    if (!m_database)
        m_database = new database::database_t(service, type_brand_t::getType(QStringLiteral("Velko")));

    // Has to precede the protocol client, which is built with the broker's configuration path.
    m_files->initConfigurationFiles();

    if (client && !m_protoclient)
        m_protoclient
            = new comunication::protoclient_t(m_appVersion, m_brokerConfigFilePath, QString(), false);
    if (m_protoclient && m_protoclient->getConfig()->getMqtt()->getGlobal()->getInstallation_id().isEmpty())
        TLOGF(LOG_FATAL, function, QStringLiteral("Installation id is empty reload server ... "));

    // The connection starts only after a successful load, so the core's messages meet a filled
    // database. On failure the object stays allocated but not ready: requireDatabase() refuses the
    // accessors and no connection is started.
    if (m_files->initDatabase()) {
        m_databaseReady = true;
        if (client) {
            initComunication();
            initConnection(true);
        }
        // A new session begins with no persistent save marked as waiting.
        m_persistentSavePending = false;
        setNetManStatus(NET_MAN_STATUS_INITIALIZED);
    } else {
        setNetManStatus(NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB);
    }
}

// Takes the session down in dependency order: timers, pending saves, signal wiring, database,
// client thread, client. It may be called repeatedly; the pointer tests skip what is already gone,
// though the status signals are sent again.
void NetMan::uninitialize()
{
    m_paused = false;
    // Set directly instead of through setNetManStatus(), so that listeners to the connectivity
    // change already find the uninitializing status, and its own signal follows afterwards.
    m_netmanStatus = NET_MAN_STATUS_UNINITIALIZING;
    setConnectStatus(ConnectivityModel::CONNECTIVITY_STATUS_UNKNOWN);
    emit netmanStatusChanged(m_netmanStatus);

    // Stopping the save timers loses nothing, as flush() below writes what they were waiting for.
    m_timerSaveMan->stop();
    m_timerSaveWaitTraffic->stop();
    // Answers of this session must not be reported into the next one.
    m_timerKnxInterfacesScan->stop();
    m_timerBaosInterfacesScan->stop();
    m_timerKnxInterfaceSetPhysicalAddr->stop();
    m_timerOfflineProgDownload->stop();

    if (m_database) {
        // Flushes only a database that was loaded, so one whose load was refused does not
        // overwrite its files. The flag is cleared afterwards, and from then on requireDatabase()
        // refuses access.
        if (m_databaseReady)
            m_files->flush();
        m_databaseReady = false;
        // The wiring is undone while the database still exists. For the client this depends on
        // m_mode still being the mode of the session that is ending.
        connectDatabase(false);
        if (m_mode == NET_MAN_MODE_CLIENT)
            connectProtoclient(false);
        delete m_database;
        m_database = nullptr;
    }
    if (m_protoclient) {
        // The thread is stopped before the client is released, so it does not go on working with a
        // client that is gone.
        m_connection->stopClientThread();
        m_connection->releaseClient();
    }
    m_serverOnline = false;
    setNetManStatus(NET_MAN_STATUS_UNINITIALIZED);
}

// Repeats the session with the stored arguments. initialize() takes its strings by value, so
// assigning the members inside it does not disturb them. The offline programming flag is passed as
// it stands now, which need not be its value at the first start.
void NetMan::reinitialize()
{
    uninitialize();
    initialize(m_mode, m_demo, m_index, m_configRootPath, m_offlineProgPending, m_hostAddress, m_localMode);
}

void NetMan::onStatusGuiChanged(int _status)
{
    const QString function = QStringLiteral("onStatusGuiChanged");
    m_guiStatus = _status;
    // valueToKey() returns null for a number outside the enum, hence the fallback to an empty text
    // in the log line.
    const char* key = QMetaEnum::fromType<AppGuiStatus>().valueToKey(_status);
    TLOGF(LOG_INFO, function, QStringLiteral("Received status: %1").arg(QLatin1String(key ? key : "")));
    const bool loaded = m_database && m_databaseReady;
    // The GUI first asks for the data and later reports itself ready. The first step is always
    // answered, with an empty object if nothing is loaded; the second sends the item values. Other
    // statuses are only stored and logged.
    if (_status == APP_GUI_STATUS_WAIT_FOR_DATA) {
        if (loaded) {
            emit reloadDb(m_database->getPersistent()->getJdata());
        } else {
            emit reloadDb(QJsonObject());
            TLOGF(LOG_WARNING, function,
                QStringLiteral("Cannot send data to UI on signal \"APP_GUI_STATUS_INITIALIZED\" due to not "
                               "initialized database"));
        }
    } else if (_status == APP_GUI_STATUS_READY) {
        if (loaded) {
            m_changeEvents->sendAllItemValues();
        } else {
            TLOGF(LOG_WARNING, function,
                QStringLiteral(
                    "Cannot update item statusses, since database is not ready, but GUI ready signal "
                    "received"));
        }
    }
}

void NetMan::updateGuifunctionKeyList(QStringList list)
{
    m_guifunctionKeyList = list;
}

// --- Steps called by the lifecycle ----------------------------------------------

void NetMan::initComunication()
{
    m_connection->initComunication();
}

int NetMan::connectProtoclient(bool connect)
{
    return m_connection->connectProtoclient(connect);
}

void NetMan::initConnection(bool start)
{
    m_connection->initConnection(start);
}

void NetMan::initConfigurationFiles()
{
    m_files->initConfigurationFiles();
}

// Loads without setting m_databaseReady, which only initialize() does. After a direct call alone,
// requireDatabase() keeps refusing.
bool NetMan::initDatabase()
{
    return m_files->initDatabase();
}

int NetMan::connectDatabase(bool connect)
{
    return m_files->connectDatabase(connect);
}

bool NetMan::checkVersionsDB(const QJsonObject& packet)
{
    return m_statusIntake->checkVersions(packet);
}

QString NetMan::stripSenderAndDestination(
    const QString& topic, const QString& sender, const QString& destination)
{
    // A static helper, so the result depends on the three arguments and not on the session.
    return NetStatusIntake::stripSenderAndDestination(topic, sender, destination);
}
