/*
 * Loads NetMan's databases from their JSON files, links their signals to NetMan and writes changes
 * back with a delay. initConfigurationFiles() has to run first because it sets the paths that
 * initDatabase() reads; initDatabase() then decides about migration, loads the persistent and the
 * realtime data, saves both and wires the signals. Later changes only set a pending flag and start
 * timers, whose handlers do the writing. A failed write sets its flag again and is retried by
 * timer. Flags, timers and paths live in NetMan, and demo mode writes no file.
 */
#include "netfiles.h"

#include "netman.h"

#include <database/database.h>
#include <database/migration/migration.h>
#include <datamodels/connectivitymodel.h>
#include <logs/classlogs.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

using database::definition::type_smartbutton_state_t;
using database::migration::migration_t;
using utility::logs::LOG_ERROR;
using utility::logs::LOG_INFO;
using utility::logs::LOG_WARNING;

namespace {

const QString PERSISTENT_FILE = QStringLiteral("database_persistent.json");
const QString REALTIME_FILE = QStringLiteral("database_realtime.json");
const QString BROKER_CONFIG_FILE = QStringLiteral("comunication.json");

// Argument lists as they stand in a signal's signature, without spaces. They are matched as text
// at run time, so a wrong one still compiles and only shows as a link that fails.
const QString PACKET = QStringLiteral("(QJsonObject)");
const QString KEYED = QStringLiteral("(QJsonObject,QString)");
const QString OBJECT_ERROR = QStringLiteral("(QJsonObject,QString)");
const QString UPDATE_ERROR = QStringLiteral("(QString,QString)");

enum class Database
{
    Whole,
    Persistent,
    Realtime,
    Command,
    PresenceSimulation,
    PersistentConsistency,
    RealtimeConsistency,
};

// One link between a database object and NetMan. Both signatures include their argument list but
// not the leading code digit, which connectDatabase() adds.
struct Wire
{
    Database source;
    QString signal;
    QString slot;
    Qt::ConnectionType type;
};

// Queued slots run later from the event loop of NetMan's thread, direct ones at once on the thread
// that emits. The unique flag makes a second connect of the same pair fail instead of calling the
// slot twice.
const auto QUEUED_ONCE = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
const auto DIRECT_ONCE = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);

// Builds links whose signal and slot share one signature: "onPersistent", "Request" and PACKET
// give "onPersistentRequest(QJsonObject)" for both sides.
void addSameName(QList<Wire>& wires, Database source, const QString& prefix, const QStringList& names,
    const QString& arguments)
{
    for (const QString& name : names) {
        const QString signature = prefix + name + arguments;
        wires.append({ source, signature, signature, DIRECT_ONCE });
    }
}

// Every signal of the database that NetMan listens to, in the order they are
// wired: save requests, persistent, realtime, command, presence simulation,
// consistency steps.
QList<Wire> databaseWires()
{
    QList<Wire> wires;
    wires.append({ Database::Whole, QStringLiteral("onSaveRequest()"),
        QStringLiteral("onDatabaseSaveRequest()"), QUEUED_ONCE });
    wires.append({ Database::Persistent, QStringLiteral("onSaveRequest()"),
        QStringLiteral("onDatabasePersistentSaveRequest()"), QUEUED_ONCE });
    wires.append({ Database::Realtime, QStringLiteral("onSaveRequest()"),
        QStringLiteral("onDatabaseRealtimeSaveRequest()"), QUEUED_ONCE });

    const QString persistent = QStringLiteral("onPersistent");
    addSameName(wires, Database::Persistent, persistent,
        { QStringLiteral("Request"), QStringLiteral("ObjectNotExist") }, PACKET);
    addSameName(wires, Database::Persistent, persistent, { QStringLiteral("ObjectError") }, OBJECT_ERROR);
    addSameName(wires, Database::Persistent, persistent, { QStringLiteral("ErrorUpdateChangeDatabase") },
        UPDATE_ERROR);
    addSameName(wires, Database::Persistent, persistent, { QStringLiteral("UpdatedDatabase") }, PACKET);
    for (const char* name :
        { "Database", "General", "Information", "Versions", "Items", "Item", "Notify", "NotifyEnabled",
            "NotifyObjects", "Storage", "Scenary", "ScenaryEnabled", "ScenaryObjects", "Rules",
            "RulesEnabled", "RulesObjects", "Schedulers", "SchedulersEnabled", "Scheduler", "Drivers",
            "DriversInternal", "DriversInternalSensors", "DriversKnx", "DriverKnxBus", "DriversKnxEnabled",
            "DriversBaos", "DriverBaosBus", "DriversBaosEnabled", "DriversClock", "Elements", "Element",
            "PageStack", "Options", "PresenceSimulation", "SmartButton", "Users", "User" }) {
        const QString change = QLatin1String(name);
        // Changes of a single entry carry its key as a second argument, and the match is exact:
        // "Item" gives "onPersistentChangeItem(QJsonObject,QString)", "Items" gives
        // "onPersistentChangeItems(QJsonObject)". A new name that carries a key must be entered in
        // both lists, or its signature will not match.
        static const QStringList keyed { "Item", "NotifyObjects", "ScenaryObjects", "RulesObjects",
            "Scheduler", "DriverKnxBus", "DriverBaosBus", "Element", "User" };
        addSameName(wires, Database::Persistent, persistent + QStringLiteral("Change"), { change },
            keyed.contains(change) ? KEYED : PACKET);
    }

    const QString realtime = QStringLiteral("onRealtime");
    addSameName(wires, Database::Realtime, realtime,
        { QStringLiteral("Request"), QStringLiteral("ObjectNotExist") }, PACKET);
    addSameName(wires, Database::Realtime, realtime, { QStringLiteral("ObjectError") }, OBJECT_ERROR);
    addSameName(
        wires, Database::Realtime, realtime, { QStringLiteral("ErrorUpdateChangeDatabase") }, UPDATE_ERROR);
    addSameName(wires, Database::Realtime, realtime, { QStringLiteral("UpdatedDatabase") }, PACKET);
    for (const char* name :
        { "Database", "Astronomical", "Items", "Item", "Notify", "UserNotify", "SystemNotify",
            "UserNotifyObjects", "SystemNotifyObjects", "Storage", "Scenary", "ScenaryObjects", "Rules",
            "RulesObjects", "Schedulers", "Scheduler", "Drivers", "DriversInternal", "DriversInternalSensors",
            "DriversKnx", "DriverStatusKnx", "DriverInterfacesKnx", "DriversBaos", "DriverStatusBaos",
            "DriverInterfacesBaos", "Installation", "InstallationMqttDevice", "PresenceSimulation",
            "SystemDateTime", "SmartButton", "SystemConnections" }) {
        const QString change = QLatin1String(name);
        // The realtime set differs from the persistent one: a driver's status change carries a
        // key, while its interfaces change carries the packet alone.
        static const QStringList keyed { "Item", "UserNotifyObjects", "SystemNotifyObjects", "ScenaryObjects",
            "RulesObjects", "Scheduler", "DriverStatusKnx", "DriverStatusBaos", "InstallationMqttDevice" };
        addSameName(wires, Database::Realtime, realtime + QStringLiteral("Change"), { change },
            keyed.contains(change) ? KEYED : PACKET);
    }

    const QString command = QStringLiteral("onCommand");
    addSameName(wires, Database::Command, command,
        { QStringLiteral("Request"), QStringLiteral("ObjectNotExist") }, PACKET);
    addSameName(wires, Database::Command, command, { QStringLiteral("ObjectError") }, OBJECT_ERROR);

    // The engine spells these "Presencesimulation"; NetMan's slots "PresenceSimulation".
    const struct
    {
        const char* name;
        QString arguments;
    } presenceRenamed[]
        = { { "Request", PACKET }, { "ObjectNotExist", PACKET }, { "ObjectError", OBJECT_ERROR },
              { "ErrorUpdateChangeDatabase", UPDATE_ERROR }, { "UpdatedDatabase", PACKET } };
    for (const auto& renamed : presenceRenamed) {
        // The arguments are already part of the name here, so only the prefix differs:
        // "onPresencesimulationRequest(QJsonObject)" is linked to
        // "onPresenceSimulationRequest(QJsonObject)".
        const QString name = QLatin1String(renamed.name) + renamed.arguments;
        wires.append({ Database::PresenceSimulation, QStringLiteral("onPresencesimulation") + name,
            QStringLiteral("onPresenceSimulation") + name, DIRECT_ONCE });
    }
    // The change signals keep the engine's spelling on both sides, so they need no renaming. The
    // number of integers grows with the depth of the change: none for "Week", one for "Day", two
    // for "Hour", three for "Minute". A plural takes as many as the unit that contains it, so
    // "Hours" has one like "Day".
    const QString change = QStringLiteral("onPresencesimulationChange");
    addSameName(wires, Database::PresenceSimulation, change, { QStringLiteral("Action") },
        QStringLiteral("(QJsonObject,int,int,int,QString)"));
    addSameName(wires, Database::PresenceSimulation, change,
        { QStringLiteral("Actions"), QStringLiteral("Minute") }, QStringLiteral("(QJsonObject,int,int,int)"));
    addSameName(wires, Database::PresenceSimulation, change,
        { QStringLiteral("Minutes"), QStringLiteral("Hour") }, QStringLiteral("(QJsonObject,int,int)"));
    addSameName(wires, Database::PresenceSimulation, change,
        { QStringLiteral("Hours"), QStringLiteral("Day") }, QStringLiteral("(QJsonObject,int)"));
    addSameName(wires, Database::PresenceSimulation, change,
        { QStringLiteral("Days"), QStringLiteral("Week") }, PACKET);

    const QString step = QStringLiteral("(int,int,QString,QString)");
    wires.append({ Database::PersistentConsistency, QStringLiteral("onPersistentConsistencyStep") + step,
        QStringLiteral("onPersistentConsistencyStep") + step, QUEUED_ONCE });
    wires.append({ Database::RealtimeConsistency, QStringLiteral("onRealtimeConsistencyStep") + step,
        QStringLiteral("onRealtimeConsistencyStep") + step, QUEUED_ONCE });
    return wires;
}

QObject* sourceObject(database::database_t* db, Database source)
{
    switch (source) {
    case Database::Whole:
        return db;
    case Database::Persistent:
        return db->getPersistent();
    case Database::Realtime:
        return db->getRealtime();
    case Database::Command:
        return db->getCommand();
    case Database::PresenceSimulation:
        return db->getPresenceSimulation();
    case Database::PersistentConsistency:
        return db->getPersistentConsistency();
    case Database::RealtimeConsistency:
        return db->getRealtimeConsistency();
    }
    // Reached only by a value outside the enumeration. The switch has no default label, which lets
    // a compiler warn when a new enumerator has no case.
    return nullptr;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(). A failed open, a
// short write or a failed commit therefore leaves the previous file intact, and only then is the
// error text set.
bool writeJsonFile(const QString& path, const QJsonObject& json, QString* error)
{
    QSaveFile file(path);
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    *error = file.errorString();
    return false;
}

} // namespace

void NetFiles::initConfigurationFiles()
{
    const QString function = QStringLiteral("initConfigurationFiles");
    TLOGF(LOG_INFO, function,
        QStringLiteral("Initializing net manager in mode: %1")
            .arg(m.m_demo ? QStringLiteral("demo") : QStringLiteral("normal")));
    // The demo folder is used as it is; only the installation folder is created when missing,
    // including its parents. A failure to create it is logged and the paths are set all the same.
    QString folder = m.m_demoFolder;
    if (!m.m_demo) {
        folder = m.m_installationFolder;
        if (!QDir(folder).exists()) {
            if (QDir().mkpath(folder)) {
                TLOGF(LOG_INFO, function,
                    QStringLiteral("Configuration directory %1 created succesfully").arg(folder));
            } else {
                TLOGF(LOG_ERROR, function,
                    QStringLiteral("Failed to create configuration directory %1 !").arg(folder));
            }
        }
    }
    // Folder and name are joined without a separator, so the folder must end with one: "/data/"
    // gives "/data/database_persistent.json".
    m.m_persistentFilePath = QStringLiteral("%1%2").arg(folder, PERSISTENT_FILE);
    m.m_realtimeFilePath = QStringLiteral("%1%2").arg(folder, REALTIME_FILE);
    m.m_brokerConfigFilePath = QStringLiteral("%1%2").arg(folder, BROKER_CONFIG_FILE);
    TLOGF(LOG_INFO, function, QStringLiteral("Database persistent: ") + m.m_persistentFilePath);
    TLOGF(LOG_INFO, function, QStringLiteral("Database realtime: ") + m.m_realtimeFilePath);
    TLOGF(LOG_INFO, function, QStringLiteral("Comunication setting: ") + m.m_brokerConfigFilePath);
}

// Puts the backup next to the database: "/data/database_persistent.json" with major "2" gives
// "/data/database_persistent_backup_v2.json". The name depends on the major version alone, so
// another backup from the same major replaces the earlier one.
QString NetFiles::backupPath(const QString& persistentFilePath, const QString& major)
{
    const QFileInfo info(persistentFilePath);
    return QDir(info.absolutePath())
        .filePath(info.baseName() + QStringLiteral("_backup_v%1.json").arg(major));
}

bool NetFiles::initDatabase()
{
    const QString function = QStringLiteral("initDatabase");
    database::database_t* db = m.m_database;
    database::persistent::persistent_t* persistent = db->getPersistent();
    TLOGF(LOG_INFO, function, QStringLiteral("Init database ") + database::database_t::getVersion());
    TLOGF(LOG_INFO, function, QStringLiteral("Load net manager database ... "));

    // The data the persistent object already holds stands in when there is no file yet, so a first
    // start passes through the same migration check and load.
    QJsonObject json = persistent->getJdata();
    if (QFileInfo::exists(m.m_persistentFilePath))
        json = database::persistent::persistent_t::readFromFile(m.m_persistentFilePath);

    const migration_t* migration = migration_t::getInstance();
    const int decision = migration->needMigration(json);
    const QStringList versions = migration->versions(json);
    const QString versionFrom = versions.join(QLatin1Char('.'));
    const QString versionTo = database::database_t::getVersion();
    // An empty version list gives an empty string here instead of an access out of range; the
    // realtime load below then uses 0.
    const QString major = versions.value(0);

    switch (decision) {
    case migration_t::MIGRATION_NONE:
        TLOGF(LOG_INFO, function, QStringLiteral("No migration scripts to apply ... "));
        break;
    case migration_t::MIGRATION_NEEDED: {
        emit m.migrationStarted(QStringLiteral("persistent"), versionFrom, versionTo);
        // The backup takes the JSON as it was read, before loadFromJson() receives it. This case
        // only announces and backs up; it converts nothing itself.
        const QString backup = backupPath(m.m_persistentFilePath, major);
        QString error;
        if (m.m_demo) {
            // The demo project lives in the program's resources and is never written.
        } else if (!writeJsonFile(backup, json, &error)) {
            TLOGF(LOG_ERROR, function,
                QStringLiteral("Cannot write the backup copy %1: %2").arg(backup, error));
        }
        TLOGF(LOG_WARNING, function,
            QStringLiteral("Database needs to apply migration script. I create a backup copy to: ")
                + QFileInfo(backup).fileName());
        break;
    }
    // This case and the next return before anything is loaded, saved or wired. The files of a
    // database that cannot be handled thus stay as they were found, and the caller learns of it
    // through false.
    case migration_t::MIGRATION_INTERNAL_ERROR:
        TLOGF(LOG_WARNING, function, QStringLiteral("Internal error please contact support"));
        emit m.netManSystemMsg(NetMan::MSG_LEVEL_WARNING, 5,
            QStringLiteral("Database major version higher than supported version, App update required!"));
        return false;
    case migration_t::MIGRATION_VERSION_TOO_NEW:
        TLOGF(LOG_WARNING, function,
            QStringLiteral(
                "Check database compatibility: database major version \"%1\" higher than supported "
                "version \"%2\", please update application")
                .arg(versionFrom, versionTo));
        emit m.netManSystemMsg(NetMan::MSG_LEVEL_WARNING, 5,
            QStringLiteral("Database major version higher than supported version, App update required!"));
        return false;
    default:
        break;
    }

    int error = 0;
    // An error here is logged but does not end the start: the realtime load, the saves and the
    // wiring still follow.
    persistent->loadFromJson(json, error);
    if (error != 0) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral(
                "The persistent database %1 was not loaded (error %2); it is kept aside before the next save")
                .arg(m.m_persistentFilePath)
                .arg(error));
    }
    savePersistent();
    m.m_persistentHashList = persistent->getHashList();
    // Sent only when migrationStarted was, so listeners see the two as a pair. The last argument
    // is the load's result, with 0 for success.
    if (decision == migration_t::MIGRATION_NEEDED)
        emit m.migrationFinished(QString(), versionFrom, versionTo, error);

    const QJsonObject realtimeJson = database::persistent::persistent_t::readFromFile(m.m_realtimeFilePath);
    bool numeric = false;
    // The major version comes from the file as read, before any migration. "3" gives 3; an empty
    // or non-numeric text clears the flag, and 0 is passed on.
    const int persistentMajor = major.toInt(&numeric);
    int realtimeError = 0;
    db->getRealtime()->loadFromJson(realtimeJson, numeric ? persistentMajor : 0, realtimeError);
    if (realtimeError != 0) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral("The realtime database %1 was not loaded (error %2)")
                .arg(m.m_realtimeFilePath)
                .arg(realtimeError));
    }
    saveAll();
    m.m_realtimeHashList = db->getRealtime()->getHashList();

    // With no live core behind it, a smart button state restored from the file could not be
    // carried on, so anything other than stop is asked to stop.
    if (m.m_demo || m.m_connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING) {
        auto* smartbutton = db->getRealtime()->getData()->getSmartbutton();
        if (smartbutton->getState() != type_smartbutton_state_t::stop)
            smartbutton->requestSetStop();
    }
    // Wiring comes last, so on a first start the signals emitted by the load and the saves above
    // reach no slot of NetMan.
    connectDatabase(true);
    return true;
}

// Connects or disconnects the whole table and returns how many links really changed. A link that
// already exists, or is already gone, is not counted, so a repeated call returns 0, as does a call
// without a database.
int NetFiles::connectDatabase(bool connect)
{
    database::database_t* db = m.m_database;
    if (!db)
        return 0;
    int changed = 0;
    for (const Wire& wire : databaseWires()) {
        QObject* source = sourceObject(db, wire.source);
        // Qt's SIGNAL and SLOT macros mark their text with a leading "2" and "1". The signatures
        // are built at run time, where the macros cannot be used, so the digits are added by hand.
        const QByteArray signal = QByteArray("2") + wire.signal.toLatin1();
        const QByteArray slot = QByteArray("1") + wire.slot.toLatin1();
        if (connect) {
            if (QObject::connect(source, signal.constData(), &m, slot.constData(), wire.type))
                ++changed;
        } else if (QObject::disconnect(source, signal.constData(), &m, slot.constData())) {
            ++changed;
        }
    }
    return changed;
}

// Two timers bound the delay. m_timerSaveWaitTraffic restarts with every change and fires once
// changes pause; m_timerSaveMan starts only with the first pending change, so a steady stream
// cannot put the save off forever. With limits of 2 s and 10 s, a change every second would still
// be written after 10 s.
void NetFiles::databaseChanged(bool persistent)
{
    m.m_timerSaveWaitTraffic->stop();
    // Has to be tested before the flags are set below, otherwise the first change would look like
    // a later one and the upper limit would not start.
    if (!m.m_persistentSavePending && !m.m_realtimeSavePending)
        m.m_timerSaveMan->start();
    if (persistent)
        m.m_persistentSavePending = true;
    else
        m.m_realtimeSavePending = true;
    m.m_timerSaveWaitTraffic->start();
}

void NetFiles::timerSaveWaitTraffic()
{
    // Stopped before the saves, because a failed save starts this timer again through
    // keepPending(); stopping it afterwards would cancel the retry.
    m.m_timerSaveMan->stop();
    // Read before the persistent save, so a realtime change marked during that save stays pending
    // for its own timer instead of being written in this pass.
    const bool realtime = m.m_realtimeSavePending;
    if (m.m_persistentSavePending)
        savePersistent();
    if (realtime)
        saveRealtime();
}

void NetFiles::timerSaveMan()
{
    const bool persistent = m.m_persistentSavePending;
    const bool realtime = m.m_realtimeSavePending;
    if (!persistent && !realtime)
        return;
    // This pass takes over what the other timer was waiting to write.
    m.m_timerSaveWaitTraffic->stop();
    if (persistent)
        savePersistent();
    if (realtime)
        saveRealtime();
}

// Writes what is pending at once and leaves the timers alone. One that fires later finds the flags
// cleared and writes nothing, unless a write failed and set its flag again.
void NetFiles::flush()
{
    if (m.m_persistentSavePending)
        savePersistent();
    if (m.m_realtimeSavePending)
        saveRealtime();
}

void NetFiles::keepPending()
{
    // A running timer is not restarted, so repeated failures do not push the next attempt further
    // away.
    if (!m.m_timerSaveMan->isActive())
        m.m_timerSaveMan->start();
}

bool NetFiles::writePersistentFile()
{
    if (m.m_database->getPersistent()->saveToFile(m.m_persistentFilePath))
        return true;
    TLOGF(LOG_ERROR, QStringLiteral("onDatabasePersistentSaveRequest"),
        QStringLiteral("The persistent database was not written to %1; the save stays pending")
            .arg(m.m_persistentFilePath));
    return false;
}

bool NetFiles::writeRealtimeFile()
{
    // The cloud token is kept out of the file: it is emptied in the live object for the time of
    // the write and put back right after, whether or not the write worked. No return may be added
    // in between, or the running program would lose its token.
    auto* cloud = m.m_database->getRealtime()->getData()->getInstallation()->getCloud();
    const QString token = cloud->getCloud_api_token();
    if (!token.isEmpty())
        cloud->setCloud_api_token(QString());
    const bool written = m.m_database->getRealtime()->saveToFile(m.m_realtimeFilePath);
    if (!token.isEmpty())
        cloud->setCloud_api_token(token);
    if (!written) {
        TLOGF(LOG_ERROR, QStringLiteral("onDatabaseRealtimeSaveRequest"),
            QStringLiteral("The realtime database was not written to %1; the save stays pending")
                .arg(m.m_realtimeFilePath));
    }
    return written;
}

void NetFiles::savePersistent()
{
    const QString function = QStringLiteral("onDatabasePersistentSaveRequest");
    // The old flag is remembered for the offline check at the end. It is cleared before the write
    // and set again only on failure, so a change marked during the write is not wiped out
    // afterwards.
    const bool wasPending = m.m_persistentSavePending;
    m.m_persistentSavePending = false;
    bool written = false;
    if (m.m_demo) {
        TLOGF(LOG_INFO, function,
            QStringLiteral("Ignoring save persistent database request because in Demo mode!"));
    } else {
        TLOGF(LOG_INFO, function, QStringLiteral("Save persistent database configuration"));
        written = writePersistentFile();
        if (!written) {
            m.m_persistentSavePending = true;
            keepPending();
        }
    }
    // Refreshed in every case, also in demo mode and after a failed write, because the list
    // describes the data in memory and not the file.
    m.m_persistentHashList = m.m_database->getPersistent()->getHashList();
    // Only a save of a change made offline marks the device: the saves of the
    // load itself change nothing.
    if (written && wasPending
        && m.m_connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING
        && m.m_guiStatus == NetMan::APP_GUI_STATUS_READY && !m.m_offlineProgFlagSent) {
        // Set before the signal goes out, so a save started by a listener does not send the mark a
        // second time.
        m.m_offlineProgFlagSent = true;
        emit m.processOfflineProgFlagChanged(true);
    }
}

void NetFiles::saveAll()
{
    const QString function = QStringLiteral("onDatabaseSaveRequest");
    if (m.m_demo) {
        TLOGF(
            LOG_INFO, function, QStringLiteral("Save all database configuration ignored due in demo mode!"));
    } else {
        TLOGF(LOG_INFO, function, QStringLiteral("Save all database configuration"));
        // A successful write leaves the persistent flag as it is, unlike the realtime one below. A
        // change that was already pending still passes through savePersistent(), where the offline
        // mark is decided.
        if (!writePersistentFile()) {
            m.m_persistentSavePending = true;
            keepPending();
        }
        if (writeRealtimeFile()) {
            m.m_realtimeSavePending = false;
        } else {
            m.m_realtimeSavePending = true;
            keepPending();
        }
    }
    m.m_persistentHashList = m.m_database->getPersistent()->getHashList();
}

void NetFiles::saveRealtime()
{
    const QString function = QStringLiteral("onDatabaseRealtimeSaveRequest");
    // Cleared in demo mode too, so an ignored request does not stay pending and the next change
    // starts the timers afresh.
    m.m_realtimeSavePending = false;
    if (m.m_demo) {
        TLOGF(LOG_INFO, function,
            QStringLiteral("Ignoring save realtime database request because in Demo mode!"));
        return;
    }
    TLOGF(LOG_INFO, function, QStringLiteral("Save realtime database configuration"));
    if (!writeRealtimeFile()) {
        m.m_realtimeSavePending = true;
        keepPending();
    }
}
