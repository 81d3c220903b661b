/*
 * Exports the project to a single file of compressed sections and imports such a file again. The
 * export waits for a running consistency check, collects versions, database, schedules, scenes and
 * ETS information in a fixed order and writes them in one step. The import reads the sections in
 * that same order and checks them all before it changes anything; then it swaps the local version
 * and ETS files, with a way back, and finally asks for the database to be set by a signal.
 * Progress goes out through status(). Files from outside are first copied into the import/export
 * folder.
 */
#include "projectfile.h"

#include "dbman.h"
#include "localfiles.h"
#include "terminalconverters.h"
#include "tvdfile.h"

#include <cloudstore/userpref.h>
#include <cloudstore/versionstore.h>
#include <datamodels/connectivitymodel.h>
#include <devicestore/devicestore.h>
#include <guifuncstore/etsinfo.h>
#include <scenarystore/scenarystore.h>
#include <schedulerstore/schedulerstore.h>

#include <database/database.h>
#include <database/migration/migration.h>
#include <database/utility/serializer.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QSaveFile>

#include <memory>

using utility::logs::LOG_ERROR;
using utility::logs::LOG_INFO;
using utility::logs::LOG_WARNING;

namespace {

const QString functionListResource = QStringLiteral(":/conf/data/baos/ofl.json");
// These four bytes stand in front of the compressed function list and set that section apart from
// the others, which begin directly with their compressed data.
const QByteArray functionListMarker = QByteArrayLiteral("##01");

// The stored properties of a store object as the project file holds them;
// an empty object (logged) when the serializer refuses it. Written under its
// own type, so no "@class" goes into the file.
template <typename T> QJsonObject write(const QJsonSerializer& serializer, T* object, const char* what)
{
    // A missing store gives an empty object, not a missing section. The import finds the sections
    // by their position, so leaving one out would shift all that follow.
    if (!object)
        return QJsonObject();
    try {
        return serializer.serialize(QVariant::fromValue(object)).toObject();
    } catch (const QJsonSerializerException& error) {
        qWarning().noquote() << "Serialising" << what << "failed:" << error.message();
        return QJsonObject();
    }
}

// The new object has no parent and belongs to the caller through the pointer. Null means that the
// JSON did not fit the type; the reason is in the log.
template <typename T> std::unique_ptr<T> read(const QJsonObject& json)
{
    try {
        return std::unique_ptr<T>(database::utility::serializer().deserialize<T*>(json, nullptr));
    } catch (const QJsonSerializerException& error) {
        qWarning().noquote() << "Reading" << T::staticMetaObject.className() << "failed:" << error.message();
        return nullptr;
    }
}

// value() gives an empty string for an index past the end, so an empty list clears the entry, and
// 1.0.22 becomes major 1, minor 0 and revision 22.
void fill(VersionInfo* info, const QStringList& parts)
{
    info->setMajor(parts.value(0));
    info->setMinor(parts.value(1));
    info->setRevision(parts.value(2));
}

// Decimal digits only, as the version files write them.
bool isNumber(const QString& text)
{
    // Nine digits at most, because the text is later converted with toUInt(): 999999999 fits into
    // 32 bits, while ten digits may not, and a failed conversion would yield 0.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

DbManProjectFile::DbManProjectFile(DbMan* owner) : m_owner(owner) { }

QString DbManProjectFile::applicationVersion()
{
    // The first number decides which project files can be imported: checkBaosCompatibility()
    // refuses a file with another major version. The configurator or device entry of an export is
    // filled from this text too.
    return QStringLiteral("1.0.22");
}

QStringList DbManProjectFile::applicationVersionParts()
{
    return applicationVersion().split(QLatin1Char('.'), Qt::SkipEmptyParts);
}

void DbManProjectFile::status(int value)
{
    emit m_owner->backupRestoreStatusChanged(value);
}

// Without user preferences the program counts as not being in demo mode, so files are written.
bool DbManProjectFile::demoMode() const
{
    return m_owner->user_pref() && m_owner->user_pref()->getDemo_mode();
}

// Returns true when no consistency run is in the way: at once and without any status if none is
// running, otherwise after the run has ended. False means that the caller must give up, either
// because time ran out, which has been reported, or because the program is ending. Events are
// handled while waiting, so a caller must not rely on state of the manager that it read before the
// call.
bool DbManProjectFile::awaitConsistency(Direction direction, const QString& before, const QString& after)
{
    if (!m_owner->consistency_in_run())
        return true;
    const bool exporting = direction == Direction::Export;
    const QString function = exporting ? QStringLiteral("backupPersistentDbToFile")
                                       : QStringLiteral("restorePersistentDbFromFile");
    TLOGF(LOG_WARNING, function, before);
    status(exporting ? DbMan::DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_STARTED
                     : DbMan::DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_STARTED);
    // The flag is cleared by a queued slot of the manager: events go on
    // (the user's input excluded) while the run ends, but never for longer
    // than the manager waits for the core.
    const QDeadlineTimer deadline(m_owner->responseTimeout());
    bool ending = false;
    // Waits in steps of at most 100 ms so that a cleared flag is noticed soon. With a time-out of
    // 250 ms the steps are at most 100, 100 and 50 ms. waitStep() returning false is taken as the
    // end of the program.
    while (m_owner->consistency_in_run() && !deadline.hasExpired() && !ending)
        ending = !DbMan::waitStep(qMin<qint64>(deadline.remainingTime(), 100), QEventLoop::ExcludeUserInputEvents);
    // The program is ending: the file stays as it is, and nobody is left to be told.
    if (ending)
        return false;
    // The flag is read again, not the deadline: a run that ended just as the time ran out still
    // counts as done.
    if (m_owner->consistency_in_run()) {
        const QString text
            = QStringLiteral("The consistency run did not end within %1 ms").arg(m_owner->responseTimeout());
        TLOGF(LOG_ERROR, function, text);
        emit m_owner->dbError(exporting
                ? QCoreApplication::translate("DbMan",
                    "The project is still being checked; the export was cancelled. Please try again.",
                    "Export: the consistency check did not end in time")
                : QCoreApplication::translate("DbMan",
                    "The project is still being checked; the import was cancelled. Please try again.",
                    "Import: the consistency check did not end in time"),
            DbMan::DBMAN_ERROR_UNKNOWN);
        return false;
    }
    TLOGF(LOG_WARNING, function, after);
    status(exporting ? DbMan::DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_DONE
                     : DbMan::DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_DONE);
    return true;
}

// --- Export

void DbManProjectFile::backupPersistentDbToFile(const QString& path)
{
    const QString function = QStringLiteral("backupPersistentDbToFile");
    TLOGF(LOG_INFO, function, QStringLiteral("Export to \"%1\" started").arg(path));
    status(DbMan::DBMAN_BACKUP_STATUS_STARTED);
    // There are two waits, one before the checks and one after them, since a consistency run may
    // also be active once checkBaosDb() has returned. The database must not be collected while one
    // is changing it.
    if (!awaitConsistency(Direction::Export,
            QStringLiteral("Waiting for consistency to be finished before doing export checks"),
            QStringLiteral("Consistency before export checks done, proceeding to export checks"))) {
        status(DbMan::DBMAN_BACKUP_STATUS_CREATE_DB_FAILED);
        return;
    }
    m_owner->checkBaosDb();
    if (!awaitConsistency(Direction::Export,
            QStringLiteral("Waiting for consistency to be finished before doing export to file"),
            QStringLiteral("Consistency before export checks done, proceeding to export to file"))) {
        status(DbMan::DBMAN_BACKUP_STATUS_CREATE_DB_FAILED);
        return;
    }
    const QJsonObject database = m_owner->createPersistentDbJson();
    // An empty object is the sign that no database could be created. Stopping here means that an
    // existing file at the path has not been touched.
    if (database.isEmpty()) {
        TLOGF(LOG_ERROR, function, QStringLiteral("Failed to create database, aborting backup"));
        status(DbMan::DBMAN_BACKUP_STATUS_CREATE_DB_FAILED);
        return;
    }

    // The file says which kind of program wrote it: a panel fills the
    // device entry, the configurator its own.
    VersionStore* versions = m_owner->version_store();
    // The export needs a version store even if none was loaded. The new one is a child of the
    // manager and is marked as owned by C++, so the QML engine does not delete it.
    if (!versions) {
        versions = new VersionStore(m_owner);
        QQmlEngine::setObjectOwnership(versions, QQmlEngine::CppOwnership);
        m_owner->setVersion_store(versions);
    }
    const bool brandDevice = m_owner->parent() && m_owner->parent()->property("isBrandDevice").toBool();
    const QStringList parts = applicationVersionParts();
    // Exactly one of the three entries is filled and the other two are cleared. The import depends
    // on it: checkBaosCompatibility() refuses a file with no filled entry or with more than one.
    fill(versions->getDca(), {});
    fill(versions->getConfigurator(), brandDevice ? QStringList() : parts);
    fill(versions->getDevice(), brandDevice ? parts : QStringList());
    m_owner->writeVersion();

    const QJsonSerializer& serializer = database::utility::serializer();
    QList<QByteArray> sections;
    // The order of the sections is the file format: restorePersistentDbFromFile() tells them apart
    // by position alone. Moving one here makes the import read it as something else. The sizes in
    // the log include the length field, which is not yet part of the section.
    sections << TvdFile::compressJson(write(serializer, versions, "the versions"));
    qInfo() << "Compresed size \"Version\": " << sections.last().size() + TvdFile::SizeFieldLength;
    sections << TvdFile::compressJson(database);
    // Kept in a variable because last() refers to another section by the time the database size is
    // checked.
    const int databaseSize = sections.last().size();
    qInfo() << "Compressed size \"database\": " << databaseSize + TvdFile::SizeFieldLength;
    sections << TvdFile::compressJson(write(serializer, m_owner->scheduler_store(), "the schedules"));
    qInfo() << "Compressed size \"schedulers\": " << sections.last().size() + TvdFile::SizeFieldLength;
    // The size checks only warn: the status goes out and the export continues.
    if (TvdFile::exceedsSectionWarning(sections.last().size()))
        status(DbMan::DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING);
    sections << TvdFile::compressJson(write(serializer, m_owner->scenary_store(), "the scenes"));
    qInfo() << "Compressed size \"sequences\": " << sections.last().size() + TvdFile::SizeFieldLength;
    if (TvdFile::exceedsSectionWarning(sections.last().size()))
        status(DbMan::DBMAN_EXPORT_STATUS_SCENARY_SIZE_WARNING);
    // Stands in when the manager has no ETS information, so that the section is still written and
    // the function list keeps its place behind it.
    EtsInfo emptyEtsInfo;
    EtsInfo* etsInfo = m_owner->ets_info() ? m_owner->ets_info() : &emptyEtsInfo;
    sections << TvdFile::compressJson(write(serializer, etsInfo, "the ETS information"));
    qInfo() << "Compressed size \"etsinfo\": " << sections.last().size() + TvdFile::SizeFieldLength;
    if (TvdFile::exceedsDatabaseWarning(databaseSize))
        status(DbMan::DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING);
    // This section comes last and depends on the resource being built in. The import stops reading
    // after the ETS information, so a file with or without the list is accepted alike.
    if (QFile::exists(functionListResource)) {
        QJsonObject functionList = DbManLocalFiles::readJsonFile(functionListResource);
        sections << functionListMarker + TvdFile::compressJson(functionList);
        qInfo() << "Compressed size \"object fuction list\": "
                << sections.last().size() + TvdFile::SizeFieldLength;
        if (TvdFile::exceedsDatabaseWarning(databaseSize))
            status(DbMan::DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING);
    }
    const QByteArray file = TvdFile::assemble(sections);
    status(DbMan::DBMAN_BACKUP_STATUS_WRITE_FILE);
    qInfo() << "Compressed size full export file: " << file.size();

    // Written whole or not at all: an existing file of that name stays as
    // it was when the write fails.
    QSaveFile out(path);
    // The terms run from left to right and stop at the first failure, so commit() is reached only
    // when every byte was accepted. An empty path fails before anything is opened.
    const bool written
        = !path.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.commit();
    if (!written) {
        out.cancelWriting();
        TLOGF(LOG_ERROR, function, QStringLiteral("Writing \"%1\" failed: %2").arg(path, out.errorString()));
        emit m_owner->dbError(
            QCoreApplication::translate("DbMan", "Not possible to write to file \"%1\" ").arg(path),
            DbMan::DBMAN_ERROR_WRITE_FILE_FAILED);
        status(DbMan::DBMAN_BACKUP_STATUS_CREATE_DB_FAILED);
        return;
    }
    TLOGF(LOG_INFO, function, QStringLiteral("Export to \"%1\" done").arg(path));
    status(DbMan::DBMAN_BACKUP_STATUS_DONE);
}

// --- Import

void DbManProjectFile::finishImport(const QString& path, bool imported)
{
    // The log tells every import's outcome, whatever the page shows of it.
    const QString function = QStringLiteral("restorePersistentDbFromFile");
    if (imported)
        TLOGF(LOG_INFO, function, QStringLiteral("Import of \"%1\" done").arg(path));
    else
        TLOGF(LOG_ERROR, function, QStringLiteral("Import of \"%1\" failed, the project is unchanged").arg(path));
    // Sent after failures too, so a listener learns that the import is over but not how it went.
    // Where there is a status for the cause, the caller sends it before this one.
    status(DbMan::DBMAN_IMPORT_STATUS_DONE);
}

// Runs in three stages: the file as a whole is checked, then each section, and only then is
// anything changed. Each way out passes through finishImport(), so every start is followed by a
// done status. Up to applyLocalFiles() the parsed data lives in local variables and an early
// return simply drops it.
void DbManProjectFile::restorePersistentDbFromFile(const QString& path)
{
    const QString function = QStringLiteral("restorePersistentDbFromFile");
    TLOGF(LOG_INFO, function, QStringLiteral("Import of \"%1\" started").arg(path));
    status(DbMan::DBMAN_IMPORT_STATUS_STARTED);
    if (m_owner->refusedWithoutAdmin(function))
        return finishImport(path, false);
    status(DbMan::DBMAN_IMPORT_STATUS_READ_FILE);

    QFile in(path);
    // The size is checked before reading so that a huge file is not loaded into memory. A missing
    // file passes here and is caught by the length check below.
    if (in.exists() && in.size() > TvdFile::maxFileSize()) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Import file \"%1\" is larger than any project file can be, aborting import.")
                .arg(path));
        status(DbMan::DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE);
        return finishImport(path, false);
    }
    // A file that cannot be opened reads as empty and fails the identity check.
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    // The identity check looks at the end of the file, which must have at least this many bytes. A
    // missing file ends up here as well, with zero bytes, and so reports the signing status.
    if (bytes.size() < TvdFile::TrailerWindow) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Import file \"%1\" is missing, unreadable or too short for a project file.").arg(path));
        status(DbMan::DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID);
        return finishImport(path, false);
    }
    if (!TvdFile::checkSigningIdentity(bytes)) {
        qCritical() << "Incompatible signing identity in backup file:" << bytes.right(TvdFile::TrailerWindow)
                    << ", aborting import";
        status(DbMan::DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID);
        return finishImport(path, false);
    }
    status(DbMan::DBMAN_IMPORT_STATUS_CREATING_DB);

    // Every section is read and checked before anything changes.
    TvdReader reader(bytes);
    QJsonObject json;
    // Each next() moves on by one section, so the calls below must keep the order in which the
    // export wrote them.
    TvdReader::Result result = reader.next(&json);
    if (result == TvdReader::SizePastEnd) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral(
                "Corrupt import file sector versioning, size information bigger than effective size, "
                "aborting import."));
        status(DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING);
        return finishImport(path, false);
    }
    // A section that cannot be unpacked and one that does not fit the type both leave the pointer
    // null and share the error below.
    std::unique_ptr<VersionStore> versions = result == TvdReader::Ok ? read<VersionStore>(json) : nullptr;
    if (!versions) {
        TLOGF(LOG_ERROR, function, QStringLiteral("Corrupt import file sector versioning, aborting import."));
        status(DbMan::DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE);
        return finishImport(path, false);
    }
    // Checked before the database is read, so a file of another major version is reported as such
    // and not as a corrupt one.
    if (!checkBaosCompatibility(versions.get())) {
        TLOGF(LOG_INFO, function, QStringLiteral("Aborting database import now."));
        status(DbMan::DBMAN_IMPORT_STATUS_BAOS_COMPATIBILITY_CHECK_FAILED);
        return finishImport(path, false);
    }

    QJsonObject database;
    result = reader.next(&database);
    if (result != TvdReader::Ok) {
        TLOGF(LOG_ERROR, function,
            result == TvdReader::SizePastEnd
                ? QStringLiteral("Corrupt import file, size information bigger than effective size, aborting "
                                 "database import.")
                : QStringLiteral(
                    "Corrupt import file, the database cannot be read, aborting database import."));
        status(DbMan::DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE);
        return finishImport(path, false);
    }
    if (!checkImportFileCompatibility(database)) {
        status(DbMan::DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED);
        return finishImport(path, false);
    }

    struct Part
    {
        // The name under which the section is placed in the database object; corrupt is the status
        // sent when it cannot be read, and name appears only in the log.
        const char* key;
        int corrupt;
        const char* name;
    };
    // The rows stand in file order, schedules before scenes. Swapping them would store each
    // section under the other's key without an error being noticed here.
    const Part parts[] = {
        { "schedulers", DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR, "scheduler" },
        { "scenary", DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR, "sequences" },
    };
    for (const Part& part : parts) {
        result = reader.next(&json);
        if (result != TvdReader::Ok) {
            TLOGF(LOG_ERROR, function,
                QStringLiteral("Corrupt import file sector %1, %2, aborting import.")
                    .arg(QLatin1String(part.name),
                        result == TvdReader::SizePastEnd
                            ? QStringLiteral("size information bigger than effective size")
                            : QStringLiteral("its data cannot be read")));
            status(part.corrupt);
            return finishImport(path, false);
        }
        // Schedules and scenes are separate sections in the file but travel inside the database
        // object, so the one dbRequestSetDb signal carries all three.
        database.insert(QLatin1String(part.key), json);
    }

    bool hasEtsInfo = false;
    // A file may end before this section. Then hasEtsInfo stays false, etsInfo is null without
    // being an error, and applyLocalFiles() keeps the current ETS information.
    result = reader.optional(&json, &hasEtsInfo);
    std::unique_ptr<EtsInfo> etsInfo = result == TvdReader::Ok && hasEtsInfo ? read<EtsInfo>(json) : nullptr;
    // Two cases fail: the section itself is damaged, or it is present but its JSON does not fit
    // EtsInfo.
    if (result != TvdReader::Ok || (hasEtsInfo && !etsInfo)) {
        TLOGF(LOG_ERROR, function,
            result == TvdReader::SizePastEnd
                ? QStringLiteral(
                    "Corrupt import file sector ETS info, size information bigger than effective size, "
                    "aborting import.")
                : QStringLiteral(
                    "Corrupt import file sector ETS info, its data cannot be read, aborting import."));
        status(DbMan::DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR);
        return finishImport(path, false);
    }

    // The wait stands between checking and changing: a corrupt file is refused without waiting,
    // and no run is active when the new data is applied.
    if (!awaitConsistency(Direction::Import,
            QStringLiteral("Waiting for consistency to be finished before doing import of data of read file"),
            QStringLiteral("Consistency done, proceeding import data of read file")))
        return finishImport(path, false);
    // Asked after the wait, because events were handled during it and the connection may have
    // changed since the import began.
    if (coreUnreachable()) {
        TLOGF(LOG_ERROR, function, QStringLiteral("The core is not online, the project is not imported."));
        emit m_owner->dbError(
            QCoreApplication::translate("DbMan", "The panel is not connected; the project was not imported.",
                "Import: the core is offline"),
            DbMan::DBMAN_ERROR_UNKNOWN);
        return finishImport(path, false);
    }

    // The version store kept locally names this program's version as the configurator, whatever
    // the file said. It must come after the compatibility check, which needs the file's own
    // values.
    fill(versions->getConfigurator(), applicationVersionParts());
    // release() hands both objects over for good: applyLocalFiles() either installs them in the
    // manager or schedules them for deletion, so they must not be used here afterwards.
    if (!applyLocalFiles(versions.release(), etsInfo.release()))
        return finishImport(path, false);
    // Sent last, because the local files can be put back after a failure while a request that has
    // gone out cannot. The signal brings no answer, so the success reported next means that the
    // request was made.
    emit m_owner->dbRequestSetDb(database);
    finishImport(path, true);
}

// Takes ownership of both objects; etsInfo may be null, versions may not. It installs the new
// objects, writes their files and, if a write fails, puts the old objects back and returns false.
bool DbManProjectFile::applyLocalFiles(VersionStore* versions, EtsInfo* etsInfo)
{
    for (QObject* object : std::initializer_list<QObject*> { versions, etsInfo }) {
        if (object) {
            object->setParent(m_owner);
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        }
    }
    // The old objects are remembered and stay alive until the new files are written, since they
    // are what a failure goes back to.
    VersionStore* oldVersions = m_owner->version_store();
    EtsInfo* oldEtsInfo = m_owner->ets_info();
    // The new objects are installed before writing because the write calls take no argument and
    // work on what the manager holds.
    m_owner->setVersion_store(versions);
    if (etsInfo)
        m_owner->setEts_info(etsInfo);

    // The demo's files live in the program's resources and are never written.
    DbManLocalFiles* files = m_owner->m_files;
    const bool versionWritten = demoMode() || files->writeVersion();
    // The ETS file is tried only after the version file was written, and skipped when the import
    // brought no ETS information. If versions succeed and ETS fails, versionWritten is true and
    // written is false, which is the case that needs the version file written back below.
    const bool written = versionWritten && (demoMode() || !etsInfo || files->writeEtsInfo());
    if (written) {
        // Deleted later rather than at once, because code further up the call stack or in the
        // views may still be using the old object. The comparison protects an object that was set
        // again.
        if (oldVersions && oldVersions != versions)
            oldVersions->deleteLater();
        if (etsInfo && oldEtsInfo && oldEtsInfo != etsInfo)
            oldEtsInfo->deleteLater();
        return true;
    }
    // The failed write has been reported; what was there before comes back.
    m_owner->setVersion_store(oldVersions);
    m_owner->setEts_info(oldEtsInfo);
    // Only needed when the new version file reached the disk. The old store must already be back
    // in the manager at this point, or the new content would be written a second time.
    if (versionWritten && oldVersions)
        files->writeVersion();
    versions->deleteLater();
    if (etsInfo)
        etsInfo->deleteLater();
    return false;
}

bool DbManProjectFile::coreUnreachable() const
{
    // Without a network manager nobody would drop the request.
    if (!m_owner->networkManager() || !m_owner->connectivity())
        return false;
    // The states that can take a request are listed, demo and offline programming among them. Any
    // other state, including one added later, counts as unreachable until it is listed here.
    switch (m_owner->connectivity()->status()) {
    case ConnectivityModel::CONNECTIVITY_STATUS_DEMO_MODE:
    case ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING:
    case ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL:
    case ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_CLOUD:
    case ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED:
    case ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED:
        return false;
    default:
        return true;
    }
}

// The short way for data already held as JSON: it has the administrator check but neither version
// checks nor a wait for a consistency run, so the caller must pass a database that fits.
void DbManProjectFile::restorePersistentDbFromObject(const QJsonObject& json)
{
    if (m_owner->refusedWithoutAdmin(QStringLiteral("restorePersistentDbFromObject")))
        return;
    status(DbMan::DBMAN_RESTORE_STATUS_STARTED);
    emit m_owner->dbRequestSetDb(json);
    // Follows the signal directly, so it tells that the request was made and not that the database
    // has been taken over.
    status(DbMan::DBMAN_RESTORE_STATUS_DONE);
}

// --- Checks

bool DbManProjectFile::checkBaosCompatibility(const VersionStore* versions)
{
    const QString function = QStringLiteral("checkBaosCompatibility");
    const VersionInfo* entries[] = { versions->getConfigurator(), versions->getDca(), versions->getDevice() };
    const VersionInfo* set = nullptr;
    bool valid = true;
    // Looks for exactly one filled entry. With configurator 1.0.22 and the others empty, set ends
    // as the configurator and valid stays true. If the device is filled too, set is no longer null
    // when its turn comes and valid turns false.
    for (const VersionInfo* entry : entries) {
        if (entry->getMajor().isEmpty()) {
            // An empty major number marks an unused entry, so a minor number or revision beside it
            // makes the whole information invalid.
            valid = valid && entry->getMinor().isEmpty() && entry->getRevision().isEmpty();
            continue;
        }
        // Versions are numbers: a part that is none cannot be compared.
        valid = valid && !set && isNumber(entry->getMajor()) && isNumber(entry->getMinor())
            && isNumber(entry->getRevision());
        set = entry;
    }
    if (!valid || !set) {
        const VersionInfo* c = versions->getConfigurator();
        const VersionInfo* a = versions->getDca();
        const VersionInfo* d = versions->getDevice();
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Invalid version information detected,configurator %1.%2.%3, dca %4.%5.%6, device "
                           "%7.%8.%9, application V%10")
                .arg(c->getMajor(), c->getMinor(), c->getRevision(), a->getMajor(), a->getMinor(),
                    a->getRevision(), d->getMajor(), d->getMinor(), d->getRevision())
                .arg(applicationVersion()));
        emit m_owner->dbError(QCoreApplication::translate("DbMan", "Invalid version information detected!",
                                  "DBMAN_ERROR_INCOMPATIBLE_DATABASE: BAOS invalid version information"),
            DbMan::DBMAN_ERROR_INVALID_VERSION_INFO);
        return false;
    }
    // Only the major number has to agree. For application 1.0.22 a file of version 1.4.0 passes,
    // and one of version 2.0.0 is refused.
    if (set->getMajor().toUInt() != applicationVersionParts().value(0).toUInt()) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Incompatible file version V%1.%2.%3, application has V%4.")
                .arg(set->getMajor(), set->getMinor(), set->getRevision(), applicationVersion()));
        emit m_owner->dbError(
            QCoreApplication::translate("DbMan", "Incompatible file version %1.%2.%3, application has %4.",
                "DBMAN_ERROR_INCOMPATIBLE_DATABASE: BAOS incompatible configruator version")
                .arg(set->getMajor(), set->getMinor(), set->getRevision(), applicationVersion()),
            DbMan::DBMAN_ERROR_INCOMPATIBLE_DATABASE);
        return false;
    }
    return true;
}

bool DbManProjectFile::checkImportFileCompatibility(const QJsonObject& database)
{
    // A database without version information passes, as there is nothing to compare.
    if (!database.contains(QStringLiteral("versions")))
        return true;
    const QString function = QStringLiteral("checkImportFileCompatibility");
    const QJsonValue stored
        = database.value(QStringLiteral("versions")).toObject().value(QStringLiteral("database"));
    // This text is only for the messages. If the database version is no string, the whole versions
    // object is shown as compact JSON, so the log still tells what the file contained.
    const QString version = stored.isString()
        ? stored.toString()
        : QString::fromUtf8(QJsonDocument(database.value(QStringLiteral("versions")).toObject())
                                .toJson(QJsonDocument::Compact));
    const QString library = database::database_t::getVersion();
    // The engine's own rule: numbers joined by dots, compared number by number.
    switch (database::migration::migration_t::getInstance()->needMigration(database)) {
    case database::migration::migration_t::MIGRATION_INTERNAL_ERROR:
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Database version in import file \"%1\" cannot be read").arg(version));
        emit m_owner->dbError(
            QCoreApplication::translate("DbMan", "Database version in import file \"%1\" cannot be read.",
                "DBMAN_ERROR_INVALID_DATABASE_VERSION: Unreadable database version in import file")
                .arg(version),
            DbMan::DBMAN_ERROR_INVALID_DATABASE_VERSION);
        return false;
    case database::migration::migration_t::MIGRATION_VERSION_TOO_NEW:
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Database version in import file \"%1\" is newer than version supported by the "
                           "application \"%2\". Please update application")
                .arg(version, library));
        emit m_owner->dbError(
            QCoreApplication::translate("DbMan",
                "Database version in import file \"%1\" is newer than version supported by the "
                "application \"%2\". Please update application",
                "DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION: Incompatible database major version")
                .arg(version, library),
            DbMan::DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION);
        return false;
    // Any other answer lets the import go on; only an unreadable version and one that is too new
    // stop it.
    default:
        return true;
    }
}

// --- Files from outside the program

bool DbManProjectFile::checkExternalFileImport()
{
    // The device is asked for first, so a user who has neither selected a device nor logged in is
    // told about the device only. Each refusal sends its own error, and the callers simply return.
    DeviceStore* devices = m_owner->device_store();
    if (!devices || devices->getCurrentKey().isEmpty()) {
        emit m_owner->dbError(QCoreApplication::translate("DbMan",
                                  "Not possible to import external file without selected device",
                                  "External file usage no device selected error"),
            DbMan::DBMAN_ERROR_EXTERNAL_FILE_IMPORT_WITHOUT_DEVICE);
        return false;
    }
    // No theme (no scene yet) means nobody is logged in.
    if (!m_owner->hasAdminPermission()) {
        emit m_owner->dbError(QCoreApplication::translate("DbMan",
                                  "Not possible to import external file, without administrtor login",
                                  "External file usage no permission error"),
            DbMan::DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH);
        return false;
    }
    return true;
}

QString DbManProjectFile::copyExternalFile(const QString& path)
{
    // Only the file's name is taken from outside; the copy lands in the
    // import/export folder and never replaces a file there.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The last non-empty part is the name, so "/media/stick/house.tvd" gives "house.tvd". An empty
    // name, "." or ".." would point to a folder and is refused with an empty result.
    const QString name = parts.isEmpty() ? QString() : parts.last();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        qWarning().noquote() << "No file name in external file path" << path;
        return QString();
    }
    const QString folder = m_owner->getPersistentDbToFilePath();
    QString destination = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(destination)) {
        // The time stamp goes between name and extension to make the name new. With a stamp S,
        // "plan" becomes "plan-S" and "a.b.tvd" becomes "a-S.tvd": the name is cut at the first
        // dot, the extension starts after the last one, and the part between them is dropped.
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmssz"));
        const int dot = name.indexOf(QLatin1Char('.'));
        destination = folder + QLatin1Char('/')
            + (dot < 0 ? QStringLiteral("%1-%2").arg(name, stamp)
                       : QStringLiteral("%1-%2.%3")
                             .arg(name.left(dot), stamp, name.mid(name.lastIndexOf('.') + 1)));
    }
    QFile source(path);
    // QFile::copy() does not overwrite, so if the destination appears after the check above, the
    // copy fails and the file there stays intact.
    if (!source.copy(destination)) {
        qCritical().noquote() << QStringLiteral(
            "Failed copy external file \"%1\" to destination \"%2\" with error code: %3")
                                     .arg(path, destination)
                                     .arg(int(source.error()));
        // A failed copy returns the original path, so the caller goes on with the file where it
        // is. An empty result is kept for paths without a usable name.
        return path;
    }
    return destination;
}

void DbManProjectFile::onImportExternalConf(const QString& file)
{
    if (!checkExternalFileImport())
        return;
    const QString copy = copyExternalFile(file);
    // The import makes its own administrator check and reports its outcome through the status
    // signals, so nothing is returned or checked here.
    if (!copy.isEmpty())
        restorePersistentDbFromFile(copy);
}

void DbManProjectFile::onImportExternalEts(const QString& file)
{
    if (!checkExternalFileImport())
        return;
    const QString copy = copyExternalFile(file);
    if (copy.isEmpty())
        return;
    // The ETS import reads the file from its options; the views learn of it
    // through startEtsImportwithFile, not through the options' signal.
    m_owner->m_etsimportconf.insert(QStringLiteral("file"), copy);
    // The option is set before the signal, so a receiver that runs directly from this call already
    // finds the file in the options.
    emit m_owner->startEtsImportwithFile(copy);
}

void DbManProjectFile::onImportExternalTerminal(const QString& file)
{
    if (!checkExternalFileImport())
        return;
    // A copy that fails leaves the file where it is; it is still read from there.
    const QString copy = copyExternalFile(file);
    // The converter lives above the manager and is reached through its hook.
    ConvTerminal* converter = m_owner->createTerminalConverter(copy.isEmpty() ? file : copy);
    // The hook may supply no converter; then the request ends with a log entry and the copied file
    // stays in the folder.
    if (!converter) {
        TLOGF(LOG_WARNING, QStringLiteral("onImportExternalTerminal"),
            QStringLiteral("No terminal converter available for \"%1\"").arg(copy.isEmpty() ? file : copy));
        return;
    }
    dbman::convertTerminal(converter);
}
