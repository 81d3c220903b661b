#pragma once

#include "dbman_global.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

class DbMan;
class EtsInfo;
class VersionStore;

// Export of the whole project into one ".tvd" file and its import, and the
// files that reach the program from outside (another application hands
// over a project, an ETS export or a terminal project).
//
// Both directions run synchronously on the GUI thread and report progress
// only through backupRestoreStatusChanged. An import checks the whole file
// before it touches anything: the version store, the ETS information and
// their files change only right before the restored project goes to the
// network manager, so a file that fails anywhere leaves the program as it was.
class DBMAN_EXPORT DbManProjectFile
{
public:
    explicit DbManProjectFile(DbMan* owner);

    // The program version the version section is written with and checked against.
    static QString applicationVersion();
    static QStringList applicationVersionParts();

    void backupPersistentDbToFile(const QString& path);
    void restorePersistentDbFromFile(const QString& path);
    void restorePersistentDbFromObject(const QJsonObject& json);

    void onImportExternalConf(const QString& file);
    void onImportExternalEts(const QString& file);
    void onImportExternalTerminal(const QString& file);

    // Exactly one of the three entries set, with the program's major.
    bool checkBaosCompatibility(const VersionStore* versions);
    // The restored project's "versions"/"database" against what the engine
    // reads: false (with dbError) for a newer major or a version that is
    // no numbers joined by dots.
    bool checkImportFileCompatibility(const QJsonObject& database);
    bool checkExternalFileImport();
    // The copy's path in the import/export folder, or "" when nothing was copied.
    QString copyExternalFile(const QString& path);

private:
    enum class Direction
    {
        Export,
        Import
    };
    // Waits while the engine's consistency run is in progress, at most the
    // manager's response time-out; false (with dbError) when it did not end.
    bool awaitConsistency(Direction direction, const QString& before, const QString& after);
    // Every import ends here: its outcome in the log, then the done status.
    void finishImport(const QString& path, bool imported);
    void status(int value);
    // Installs the read version store and ETS information and writes their
    // files, "device_info.json" last; on a failed write both objects and
    // "version.json" go back to what they were.
    bool applyLocalFiles(VersionStore* versions, EtsInfo* etsInfo);
    bool demoMode() const;
    // True when the network manager would drop a whole-project request: a
    // client whose core is not online.
    bool coreUnreachable() const;

    DbMan* m_owner;
};
