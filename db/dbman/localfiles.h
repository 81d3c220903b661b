#pragma once

#include "dbman_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class DbMan;
class Device;

// The manager's small local files: the user's preferences and the known
// devices under the configuration root, and per device its favourites,
// versions, ETS project information and ETS import settings; the adding and
// removing of devices with their folders; the file helpers of the views.
//
// Everything runs synchronously on the GUI thread. Files are written whole
// through QSaveFile. A file that exists but cannot be read is never written
// over: the program goes on with defaults in memory, and the first write
// copies the unreadable file aside and refuses to write when that fails.
class DBMAN_EXPORT DbManLocalFiles : public QObject
{
    Q_OBJECT

public:
    // Indexes into fileNames(); the same values as DbMan::ConfigFileName.
    enum Kind
    {
        UserPrefFile = 0,
        FavoritesFile = 1,
        DevicesFile = 2,
        VersionFile = 3,
        EtsInfoFile = 4,
        EtsImportFile = 5,
    };

    explicit DbManLocalFiles(DbMan* owner);

    static QStringList fileNames();
    // The ETS import options of a device that has none of its own.
    static QVariantMap defaultEtsImportOptions();

    // Folder and full path of a kind's file; two empty strings when the
    // device folder cannot be named (an empty root, a key that is no index).
    QStringList getConfigFilePath(int kind) const;
    // False when the file exists and could not be read (the object then holds
    // defaults) or when the kind is unknown.
    bool readConfigFile(int kind);
    // False for a refused or failed write; a failed write has raised dbError.
    bool writeConfigFile(int kind);
    // The JSON object of a file, empty for a missing or unreadable one. ok
    // (when given) is false only when the file exists but holds no JSON object.
    static QJsonObject readJsonFile(const QString& path, bool* ok = nullptr);
    // Writes text as UTF-8 through QSaveFile; raises dbError 1005 on failure.
    bool writeTextFile(const QString& text, const QString& path);
    // Removes the "*.json" files directly in folder; false when one stayed.
    bool deleteJsonFiles(const QString& folder);
    // The answer YES to "Database incompatible!": empties the project in
    // use, the folder of the manager's device key (a paired or offline
    // device's own folder as well as "0"), never another, and keeps the
    // device's pairing file. False, with nothing deleted, when the key names
    // no folder; false when a file stayed.
    bool resetProjectInUse();
    // That folder, with a trailing "/"; empty when the key names none.
    QString projectInUseFolder() const { return currentDeviceFolder(); }

    bool readUserPref() { return readConfigFile(UserPrefFile); }
    bool readFavorites() { return readConfigFile(FavoritesFile); }
    bool readDevices() { return readConfigFile(DevicesFile); }
    bool readVersion() { return readConfigFile(VersionFile); }
    bool readEtsInfo() { return readConfigFile(EtsInfoFile); }
    bool readEtsImport() { return readConfigFile(EtsImportFile); }
    bool readConfig();
    bool writeUserPref() { return writeConfigFile(UserPrefFile); }
    bool writeFavorites() { return writeConfigFile(FavoritesFile); }
    bool writeDevices() { return writeConfigFile(DevicesFile); }
    bool writeVersion() { return writeConfigFile(VersionFile); }
    bool writeEtsInfo() { return writeConfigFile(EtsInfoFile); }
    bool writeEtsImport() { return writeConfigFile(EtsImportFile); }
    bool writeConfig();

    // The ETS import rules as "etsimport.json" holds them: one JSON object
    // per rule. Kept here until the rule model can hold them itself.
    // The ETS import rules, as the rule model holds them.
    QJsonArray etsImportRules() const;
    void setEtsImportRules(const QJsonArray& rules);

    bool addDevice(const QString& key, Device* device);
    bool updateDevice(const QString& key, Device* device);
    // Administrator only.
    bool removeDevice(const QString& key);
    void onProcessOfflineProgFlagChanged(bool pending);

    bool fileExists(const QString& path) const;
    bool dirExists(const QString& path) const;
    // Administrator only; never removes a folder.
    bool deleteFile(const QString& path);
    QString getFilesDir(const QString& filepath) const;
    bool isUrlPathValid(const QUrl& url) const;
    QString urlToPath(const QUrl& url) const;
    QUrl pathToUrl(const QString& path) const;


private:
    bool demoMode() const;
    // The folder of the selected device, with a trailing "/"; empty when the
    // key names no folder under the configuration root.
    QString currentDeviceFolder() const;
    bool ensureFolder(const QString& folder);
    bool deleteJsonFilesExcept(const QString& folder, const QStringList& kept);
    QJsonObject buildJson(int kind, bool* ok) const;
    // Applies a file's object to the kind's store; false when its content
    // does not fit (wrong types), leaving the store as it was.
    bool applyJson(int kind, const QJsonObject& json);
    void installDefault(int kind, bool replace);
    bool applyEtsImport(const QJsonObject& json);
    // Copies an unreadable file aside before its first overwrite.
    bool setAsideRejected(const QString& path);
    void reportWriteFailure(const QString& path);

    DbMan* m_owner;
    // Files that exist but could not be read; see setAsideRejected().
    QSet<QString> m_rejected;
};
