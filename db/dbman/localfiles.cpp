/*
 * Reads and writes the manager's JSON files and keeps the device folders in step with the device
 * list. A kind number selects file name, folder and manager object: readConfigFile goes from path
 * to JSON to a new object installed at the manager, and writeConfigFile goes back from that object
 * to a file replaced as a whole. The user preferences decide on demo mode and the device key names
 * the project folder, so both need to be in place before project files are read. The two
 * directions share m_rejected, the paths whose content could not be used and which are copied
 * aside before the next write.
 */
#include "localfiles.h"
#include "pairingfiles.h"

#include <storemodels/etsimportrulemodel.h>

#include "dbman.h"

#include "cloudstore/userpref.h"
#include "cloudstore/versionstore.h"
#include "devicestore/device.h"
#include "devicestore/devicestore.h"
#include "guifuncstore/etsinfo.h"
#include "guifuncstore/favorites.h"

#include <database/utility/serializer.h>
#include <logs/classlogs.h>
#include <theme/theme.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QSaveFile>
#include <QTextStream>

namespace {

// A Qt resource path, which can be read but not written. The trailing slash is needed because
// getConfigFilePath appends the bare file name.
const QString DEMO_FOLDER = QStringLiteral(":/conf/demo/0/");
// The administration bit of a user's permissions.

QString trDbMan(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("DbMan", text, comment);
}

// Without explicit C++ ownership the QML engine may garbage-collect an object without a parent
// that an invokable method returned to it. Null is accepted and ignored.
template <typename T> void keepFromQml(T* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

// A store object the manager let go of: the views may still hold it.
void release(QObject* old, QObject* replacement)
{
    // deleteLater waits for the event loop, so code still running with the old pointer can finish.
    // The comparison keeps an object that was installed over itself alive.
    if (old && old != replacement)
        old->deleteLater();
}

// Tests for the four characters JSON counts as whitespace; an empty array is blank too.
bool isBlank(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

} // namespace

DbManLocalFiles::DbManLocalFiles(DbMan* owner) : QObject(owner), m_owner(owner) { }

// The position of a name is its kind number: getConfigFilePath, buildJson and writeConfigFile
// index this list with the kind, so the order must stay in step with the kinds.
QStringList DbManLocalFiles::fileNames()
{
    return { QStringLiteral("user_pref.json"), QStringLiteral("favorites.json"),
        QStringLiteral("devices.json"), QStringLiteral("version.json"), QStringLiteral("device_info.json"),
        QStringLiteral("etsimport.json") };
}

// Used when there is no usable import file, and also when a file holds an empty "config" object.
QVariantMap DbManLocalFiles::defaultEtsImportOptions()
{
    return { { QStringLiteral("opt_delete_ex"), false }, { QStringLiteral("opt_append_new"), true },
        { QStringLiteral("opt_update_ex"), true }, { QStringLiteral("opt_remove_miss"), false },
        { QStringLiteral("opt_enable_imru"), false } };
}

// False as long as no user preferences are installed, so project files read before them come from
// the device folder.
bool DbManLocalFiles::demoMode() const
{
    return m_owner->user_pref() && m_owner->user_pref()->getDemo_mode();
}

QString DbManLocalFiles::currentDeviceFolder() const
{
    // The key comes from outside (the device list, the network manager): it
    // only ever names a folder directly under the configuration root.
    const QString folder = DeviceStore::deviceFolderUnder(m_owner->conf_root(), m_owner->device_key());
    // An empty folder has to stay empty: with the slash added it would become "/", the root of the
    // file system, and pass the callers' isEmpty checks.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

// Gives two entries, the folder and the full path, both empty when no folder is known. Callers
// rely on that and use at(0) and at(1) unchecked.
QStringList DbManLocalFiles::getConfigFilePath(int kind) const
{
    const QStringList names = fileNames();
    // A kind outside the list falls back to the favorites name, and the switch below then treats
    // it as a project file.
    const QString name = names.value(kind, names.at(FavoritesFile));
    QString folder;
    switch (kind) {
    case UserPrefFile:
    case DevicesFile:
        folder = m_owner->conf_root();
        break;
    case EtsImportFile:
        // The import file belongs to the device even in demo mode, unlike the favorites, version
        // and device info files handled by the default branch.
        folder = currentDeviceFolder();
        break;
    default:
        folder = demoMode() ? DEMO_FOLDER : currentDeviceFolder();
        break;
    }
    if (folder.isEmpty())
        return { QString(), QString() };
    return { folder, folder + name };
}

// ok separates "nothing there" from "there but unusable". A missing or blank file gives an empty
// object with ok true; one that cannot be opened or parsed gives an empty object with ok false,
// which makes readConfigFile protect it from being overwritten.
QJsonObject DbManLocalFiles::readJsonFile(const QString& path, bool* ok)
{
    if (ok)
        *ok = true;
    QFile file(path);
    if (!file.exists()) {
        qWarning().noquote() << "File not exist ... " + path;
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Error parsing file" << path << file.errorString();
        if (ok)
            *ok = false;
        return {};
    }
    QByteArray bytes = file.readAll();
    // Only the part before the first zero byte is parsed, as the JSON parser would refuse trailing
    // zeros: {"a":1} followed by zero bytes is read as {"a":1}.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // An empty file holds nothing that a write could lose.
    if (isBlank(bytes))
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Well-formed JSON with an array at the top is refused as well, since the kinds are all read
    // from an object.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "Error parsing file";
        if (ok)
            *ok = false;
        return {};
    }
    return document.object();
}

// Puts an empty object at the manager. With replace false an object already there is kept; with
// true it is swapped out. The new one is set before the old one is released, so the manager does
// not point to an object waiting for deletion.
void DbManLocalFiles::installDefault(int kind, bool replace)
{
    switch (kind) {
    case UserPrefFile:
        if (replace || !m_owner->user_pref()) {
            UserPref* old = m_owner->user_pref();
            auto* fresh = new UserPref(m_owner);
            m_owner->setUser_pref(fresh);
            release(old, fresh);
        }
        break;
    case FavoritesFile:
        if (replace || !m_owner->favorites()) {
            Favorites* old = m_owner->favorites();
            auto* fresh = new Favorites(m_owner);
            m_owner->setFavorites(fresh);
            release(old, fresh);
        }
        break;
    case DevicesFile:
        if (replace || !m_owner->device_store()) {
            DeviceStore* old = m_owner->device_store();
            auto* fresh = new DeviceStore(m_owner);
            // The root goes in before the store is handed over, so nobody fetching the store from
            // the manager finds it without one.
            fresh->setConfRoot(m_owner->conf_root());
            m_owner->setDevice_store(fresh);
            release(old, fresh);
        }
        break;
    case VersionFile:
        if (replace || !m_owner->version_store()) {
            VersionStore* old = m_owner->version_store();
            auto* fresh = new VersionStore(m_owner);
            m_owner->setVersion_store(fresh);
            release(old, fresh);
        }
        break;
    case EtsInfoFile:
        if (replace || !m_owner->ets_info()) {
            EtsInfo* old = m_owner->ets_info();
            auto* fresh = new EtsInfo(m_owner);
            m_owner->setEts_info(fresh);
            release(old, fresh);
        }
        break;
    case EtsImportFile:
        // replace has no say here: the options are a plain map, with no object to keep or release.
        m_owner->setEtsimportconf(defaultEtsImportOptions());
        break;
    default:
        break;
    }
}

// Takes over rules and options, or refuses the file with false. Both keys may be absent.
bool DbManLocalFiles::applyEtsImport(const QJsonObject& json)
{
    // Checked whole before anything changes.
    const QJsonValue config = json.value(QStringLiteral("config"));
    // Absent and null differ: a file without "config" passes, one with "config": null is neither
    // undefined nor an object and is refused.
    if (!config.isUndefined() && !config.isObject())
        return false;
    const QJsonValue rules = json.value(QStringLiteral("rules"));
    if (!rules.isUndefined() && !rules.isArray())
        return false;
    // One wrong entry refuses the whole list: [{}, 5] fails at the 5 before the model has seen the
    // first rule.
    for (const QJsonValue& rule : rules.toArray()) {
        if (!rule.isObject())
            return false;
    }
    EtsImportRuleModel* model = m_owner->etsirmodel();
    QString error;
    // Rules go before the options because the model can still refuse them, and then the options
    // must stay unchanged. An absent "rules" reaches the model as an empty array; without a model
    // the rules are skipped and the options still apply.
    if (model && !model->setRulesFromJson(rules.toArray(), &error)) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("readEtsImport"),
            QStringLiteral("ETS import rules refused: %1").arg(error));
        return false;
    }
    // Without "config" the current options stay; an empty object brings back the defaults.
    if (config.isObject()) {
        m_owner->setEtsimportconf(
            config.toObject().isEmpty() ? defaultEtsImportOptions() : config.toObject().toVariantMap());
    }
    return true;
}

// Without a model this is an empty array, so buildJson still writes a "rules" key that
// applyEtsImport accepts.
QJsonArray DbManLocalFiles::etsImportRules() const
{
    const EtsImportRuleModel* model = m_owner->etsirmodel();
    return model ? model->rulesToJson() : QJsonArray();
}

void DbManLocalFiles::setEtsImportRules(const QJsonArray& rules)
{
    if (EtsImportRuleModel* model = m_owner->etsirmodel())
        model->setRulesFromJson(rules);
}

// The object kinds share one sequence: deserialize with the manager as parent, keep the result
// from QML, install it, release the old one. A serializer exception leaves before the setter runs,
// so the manager keeps its old object; the caller learns of it through false and decides on
// defaults.
bool DbManLocalFiles::applyJson(int kind, const QJsonObject& json)
{
    QJsonSerializer& serializer = database::utility::serializer();
    try {
        switch (kind) {
        case UserPrefFile: {
            UserPref* old = m_owner->user_pref();
            auto* read = serializer.deserialize<UserPref*>(json, m_owner);
            keepFromQml(read);
            m_owner->setUser_pref(read);
            release(old, read);
            return true;
        }
        case FavoritesFile: {
            qInfo().noquote() << "Got favorites file: "
                    + QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
            Favorites* old = m_owner->favorites();
            auto* read = serializer.deserialize<Favorites*>(json, m_owner);
            keepFromQml(read);
            m_owner->setFavorites(read);
            release(old, read);
            qInfo().noquote() << "Got favorites structure: " + read->getElement_list().join(QLatin1Char(','));
            return true;
        }
        case DevicesFile: {
            DeviceStore* old = m_owner->device_store();
            auto* read = serializer.deserialize<DeviceStore*>(json, m_owner);
            keepFromQml(read);
            // The root is supplied here, as for a default store, and again before the manager
            // hands the store out.
            read->setConfRoot(m_owner->conf_root());
            m_owner->setDevice_store(read);
            release(old, read);
            return true;
        }
        case VersionFile: {
            VersionStore* old = m_owner->version_store();
            auto* read = serializer.deserialize<VersionStore*>(json, m_owner);
            keepFromQml(read);
            m_owner->setVersion_store(read);
            release(old, read);
            return true;
        }
        case EtsInfoFile: {
            EtsInfo* old = m_owner->ets_info();
            auto* read = serializer.deserialize<EtsInfo*>(json, m_owner);
            keepFromQml(read);
            m_owner->setEts_info(read);
            release(old, read);
            return true;
        }
        case EtsImportFile:
            // Import data is checked by hand and signals refusal by its return value, not by an
            // exception.
            return applyEtsImport(json);
        default:
            return false;
        }
    } catch (const QJsonSerializerException& error) {
        qWarning().noquote() << "Error parsing file" << error.message();
        return false;
    }
}

// True means the file was applied, or was missing or empty so that defaults serve; false means an
// unknown kind or a file whose content could not be used. After a valid kind the manager has
// something installed in either case.
bool DbManLocalFiles::readConfigFile(int kind)
{
    // This relies on the kinds being consecutive from the user preferences to the import file;
    // past it, the lookups by kind stay in range.
    if (kind < UserPrefFile || kind > EtsImportFile)
        return false;
    const QString path = getConfigFilePath(kind).at(1);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        // For a missing file the import options are reset, while other kinds get a default object
        // only if none is installed yet.
        if (kind == EtsImportFile)
            installDefault(kind, true);
        else
            installDefault(kind, false);
        TLOGF(utility::logs::LOG_WARNING, QStringLiteral("readConfigFile"),
            QStringLiteral("File \"%1\" not existing, creating empty database").arg(path));
        // The pairing check needs the device list settled, so it comes after the default store is
        // in place; the path for an existing file ends with the same check.
        if (kind == DevicesFile)
            m_owner->checkPairingAll();
        return true;
    }

    bool readable = true;
    const QJsonObject json = readJsonFile(path, &readable);
    // From here on readable covers two failures: a file that does not parse and one that parses
    // but is refused by applyJson. An empty object is not applied at all.
    if (readable && !json.isEmpty())
        readable = applyJson(kind, json);
    if (!readable) {
        // The file may hold the user's only copy of these settings.
        m_rejected.insert(path);
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("readConfigFile"),
            QStringLiteral("File \"%1\" cannot be read; it is kept as it is and defaults are used")
                .arg(path));
    }
    // A file holding just {} lands here with readable still true: it gets defaults and an error
    // line in the log, but it is not marked as rejected and the result is true.
    if (json.isEmpty() || !readable) {
        qWarning().noquote() << "Error: no json object in " + path;
        if (kind == EtsImportFile) {
            // Rules live in the model, outside the options that installDefault resets, so they are
            // cleared separately.
            installDefault(kind, true);
            if (EtsImportRuleModel* model = m_owner->etsirmodel())
                model->clear();
        } else {
            installDefault(kind, true);
        }
    } else {
        // A successful read lifts an earlier rejection, so the next save needs no copy of the
        // file.
        m_rejected.remove(path);
    }
    if (kind == DevicesFile)
        m_owner->checkPairingAll();
    return readable;
}

// Both results are stored before they are combined; a direct && would skip the import file
// whenever the device list failed.
bool DbManLocalFiles::readConfig()
{
    const bool devices = readConfigFile(DevicesFile);
    const bool etsImport = readConfigFile(EtsImportFile);
    return devices && etsImport;
}

// As in readConfig, each write is attempted even if an earlier one failed. In demo mode all three
// are refused, so the result is false.
bool DbManLocalFiles::writeConfig()
{
    const bool favorites = writeConfigFile(FavoritesFile);
    const bool devices = writeConfigFile(DevicesFile);
    const bool etsImport = writeConfigFile(EtsImportFile);
    return favorites && devices && etsImport;
}

// ok turns true only when there is something to write: an installed object that serializes to a
// JSON object, or the import settings, which need no object. On false nothing must be written,
// because the returned JSON is empty.
QJsonObject DbManLocalFiles::buildJson(int kind, bool* ok) const
{
    *ok = false;
    QJsonSerializer& serializer = database::utility::serializer();
    QObject* object = nullptr;
    switch (kind) {
    case UserPrefFile:
        object = m_owner->user_pref();
        break;
    case FavoritesFile:
        object = m_owner->favorites();
        break;
    case DevicesFile:
        object = m_owner->device_store();
        break;
    case VersionFile:
        object = m_owner->version_store();
        break;
    case EtsInfoFile:
        object = m_owner->ets_info();
        break;
    case EtsImportFile: {
        *ok = true;
        // Same two keys that applyEtsImport reads, so a saved file can be loaded again.
        return { { QStringLiteral("config"), QJsonObject::fromVariantMap(m_owner->etsimportconf()) },
            { QStringLiteral("rules"), etsImportRules() } };
    }
    default:
        return {};
    }
    if (!object)
        return {};
    try {
        const QJsonValue json = serializer.serialize(QVariant::fromValue(object));
        *ok = json.isObject();
        return json.toObject();
    } catch (const QJsonSerializerException& error) {
        qWarning().noquote() << "Serialising" << fileNames().value(kind) << "failed:" << error.message();
        return {};
    }
}

// All refusals come before the disk is touched: the JSON is built first, so a failed serialization
// leaves the existing file as it was.
bool DbManLocalFiles::writeConfigFile(int kind)
{
    if (kind < UserPrefFile || kind > EtsImportFile)
        return false;
    // User preferences are exempt since they carry the demo flag itself; if they were refused too,
    // leaving demo mode could not be saved.
    if (kind != UserPrefFile && demoMode()) {
        qInfo() << "Saving aborted, in demo mode no changes to the project will be saved";
        return false;
    }
    const QStringList place = getConfigFilePath(kind);
    const QString path = place.at(1);
    if (path.isEmpty()) {
        // There is no path to show here, so the user is told the bare file name.
        reportWriteFailure(fileNames().at(kind));
        return false;
    }
    bool ok = false;
    const QJsonObject json = buildJson(kind, &ok);
    if (!ok) {
        // Nothing was ever read for this kind: there is nothing to save.
        qWarning().noquote() << "Nothing to save into" << path;
        return false;
    }
    // A failure is only logged, as the write below then fails by itself and reports the path to
    // the user.
    if (!ensureFolder(place.at(0))) {
        qWarning().noquote() << QStringLiteral(
            "Not possible to create folder structure for saving configuration files at %1")
                                    .arg(place.at(0));
    }
    // A rejected file must be copied away before it is replaced; if that fails, the save is given
    // up and the file stays.
    if (!setAsideRejected(path)) {
        reportWriteFailure(path);
        return false;
    }
    return writeTextFile(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)), path);
}

// mkpath also succeeds when the folder already exists, so this can run before every save.
bool DbManLocalFiles::ensureFolder(const QString& folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder);
}

// True means the path may be overwritten: it was not rejected, it has vanished meanwhile, or a
// copy of it now exists.
bool DbManLocalFiles::setAsideRejected(const QString& path)
{
    if (!m_rejected.contains(path))
        return true;
    if (!QFileInfo::exists(path)) {
        m_rejected.remove(path);
        return true;
    }
    // The suffix comes after ".json", so favorites.json becomes "favorites.json.rejected-" plus
    // date and time. That name does not match "*.json", and deleteJsonFilesExcept leaves the copy
    // in place when a project is reset.
    const QString aside = path + QStringLiteral(".rejected-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // QFile::copy does not overwrite an existing target, so an earlier copy cannot be lost.
    if (!QFile::copy(path, aside)) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("writeConfigFile"),
            QStringLiteral("Unreadable file \"%1\" could not be kept as \"%2\"; it is not overwritten")
                .arg(path, aside));
        return false;
    }
    TLOGF(utility::logs::LOG_WARNING, QStringLiteral("writeConfigFile"),
        QStringLiteral("Unreadable file \"%1\" kept as \"%2\"").arg(path, aside));
    // The mark goes only after the copy has worked; a failed attempt is repeated at the next save.
    m_rejected.remove(path);
    return true;
}

// QSaveFile writes to a temporary file and puts it in place of the target on commit, so a write
// that breaks off leaves the previous content whole.
bool DbManLocalFiles::writeTextFile(const QString& text, const QString& path)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        QTextStream stream(&file);
        // Set explicitly because the stream would otherwise use the locale's encoding, while
        // readJsonFile hands the bytes to a parser that expects UTF-8.
        stream.setCodec("UTF-8");
        stream << text;
        // The stream keeps its own buffer; without the flush its tail could be missing from the
        // committed file and the status would not show a late error.
        stream.flush();
        written = stream.status() == QTextStream::Ok && file.commit();
    }
    if (!written) {
        qWarning().noquote() << "Writing" << path << "failed:" << file.errorString();
        // Drops the temporary file; the error text is logged first.
        file.cancelWriting();
        reportWriteFailure(path);
    }
    return written;
}

void DbManLocalFiles::reportWriteFailure(const QString& path)
{
    m_owner->reportError(
        trDbMan("Not possible to write to file \"%1\" ").arg(path), DbMan::DBMAN_ERROR_WRITE_FILE_FAILED);
}

bool DbManLocalFiles::deleteJsonFiles(const QString& folder)
{
    return deleteJsonFilesExcept(folder, {});
}

// Covers only files directly in the folder, hidden ones included, not those in subfolders. The
// folder must not be empty, since QDir takes an empty path as the working directory. A folder that
// does not exist has nothing to delete and gives true.
bool DbManLocalFiles::deleteJsonFilesExcept(const QString& folder, const QStringList& kept)
{
    const QDir dir(folder);
    bool all = true;
    const QStringList files = dir.entryList({ QStringLiteral("*.json") }, QDir::Files | QDir::Hidden);
    for (const QString& name : files) {
        // remove() stands left of &&, so it runs even after a failure: if the second of three
        // files resists, the third still goes and the result is false.
        if (!kept.contains(name))
            all = QFile::remove(dir.filePath(name)) && all;
    }
    return all;
}

bool DbManLocalFiles::resetProjectInUse()
{
    const QString folder = currentDeviceFolder();
    // Without this check an empty folder would lead the deletion into the working directory.
    if (folder.isEmpty()) {
        qWarning().noquote() << "Project not reset: the device key" << m_owner->device_key()
                             << "names no folder under" << m_owner->conf_root();
        return false;
    }
    qInfo().noquote() << "Resetting the project in" << folder;
    // The pairing file is the device's broker connection, not its project:
    // without it the device would have to be paired again.
    return deleteJsonFilesExcept(folder, { DbManPairing::pairingFileName() });
}

// --- devices

bool DbManLocalFiles::addDevice(const QString& key, Device* device)
{
    // Lists the device and makes sure its folder exists. The folder name is checked before the
    // list changes, so a refused device leaves no entry behind. The result is true only if the
    // list was saved and the folder is there.
    DeviceStore* store = m_owner->device_store();
    if (!device || !store) {
        qWarning().noquote() << "Cannot add device" << key << ": no device or no device list";
        return false;
    }
    const QString index = device->getIndex();
    const QString folder = DeviceStore::deviceFolderUnder(m_owner->conf_root(), index);
    if (key.isEmpty() || folder.isEmpty()) {
        qWarning().noquote() << "Cannot add device" << key << "with folder name" << index;
        m_owner->reportError(trDbMan("The device \"%1\" has no valid folder name \"%2\"",
                                 "Error text: device folder name refused")
                                 .arg(key, index),
            DbMan::DBMAN_ERROR_WRITE_FILE_FAILED);
        return false;
    }
    keepFromQml(device);
    store->setDevice(key, device);
    const bool listed = writeConfigFile(DevicesFile);

    // A device added again keeps what its folder holds: pairing, offline
    // project and changes not yet sent.
    if (QFileInfo(folder).isDir())
        return listed;
    // The folder is created even if saving the list failed; the result still tells of that failure
    // through listed.
    if (!QDir().mkpath(folder)) {
        qWarning().noquote() << QStringLiteral("Failed to create folder at path: %1").arg(folder);
        reportWriteFailure(folder);
        return false;
    }
    qInfo().noquote() << QStringLiteral("Succesfully created folder at path: %1").arg(folder);
    return listed;
}

// Replaces the entry under key and saves the list. Unlike addDevice it neither creates nor moves a
// folder; it only insists that the index is a valid folder name.
bool DbManLocalFiles::updateDevice(const QString& key, Device* device)
{
    DeviceStore* store = m_owner->device_store();
    if (!device || !store || key.isEmpty()) {
        qWarning().noquote() << "Cannot update device" << key;
        return false;
    }
    if (!DeviceStore::isValidIndex(device->getIndex())) {
        qWarning().noquote() << "Cannot update device" << key << "with folder name" << device->getIndex();
        m_owner->reportError(trDbMan("The device \"%1\" has no valid folder name \"%2\"",
                                 "Error text: device folder name refused")
                                 .arg(key, device->getIndex()),
            DbMan::DBMAN_ERROR_WRITE_FILE_FAILED);
        return false;
    }
    keepFromQml(device);
    store->setDevice(key, device);
    return writeConfigFile(DevicesFile);
}

// Works from list to disk: the entry goes first, then the saved list, then the folder. Deleting
// the folder earlier could leave a listed device without its pairing and project.
bool DbManLocalFiles::removeDevice(const QString& key)
{
    if (m_owner->refusedWithoutAdmin(QStringLiteral("removeDevice")))
        return false;
    DeviceStore* store = m_owner->device_store();
    Device* device = store ? store->getDevices().value(key) : nullptr;
    if (!device) {
        qWarning().noquote()
            << QStringLiteral("Failed to remove device with id %3, not availabel in map").arg(key);
        return false;
    }
    keepFromQml(device);
    // Copied now because the device is not touched again once the store has let go of it; the log
    // lines and the folder lookup below need these values.
    const QString index = device->getIndex();
    const QString name = device->getName();
    const QString serial = device->getSerial();

    store->removeDevice(key);
    if (!writeConfigFile(DevicesFile)) {
        // The list on disk still names the device: its files stay with it.
        return false;
    }
    // An index that names no folder under the root yields an empty path. Nothing is deleted then,
    // and the removal counts as done.
    const QString folder = DeviceStore::deviceFolderUnder(m_owner->conf_root(), index);
    if (folder.isEmpty()) {
        qWarning().noquote() << QStringLiteral(
            "Succesfully removed device %1 [SN:%2] with id %3, no files found in path %4")
                                    .arg(name, serial, key, index);
        return true;
    }
    if (!QFileInfo(folder).isDir()) {
        qWarning().noquote() << QStringLiteral(
            "Succesfully removed device %1 [SN:%2] with id %3, no files found in path %4")
                                    .arg(name, serial, key, folder);
        return true;
    }
    // This takes the whole folder, including the pairing file that resetProjectInUse spares.
    if (QDir(folder).removeRecursively()) {
        qInfo().noquote() << QStringLiteral(
            "Succesfully removed device %1 [SN:%2] with id %3 and all files in path %4")
                                 .arg(name, serial, key, folder);
        return true;
    }
    qWarning().noquote() << QStringLiteral(
        "Succesfully removed device %1 [SN:%2] with id %3, but failed to remove files in path %4")
                                .arg(name, serial, key, folder);
    // False here means leftover files only; the device is already gone from the saved list.
    return false;
}

// Records on the store's current device whether offline changes are waiting, and saves the list so
// the mark outlasts a restart. Without a current device nothing happens.
void DbManLocalFiles::onProcessOfflineProgFlagChanged(bool pending)
{
    DeviceStore* store = m_owner->device_store();
    Device* device = store ? store->getDevices().value(store->getCurrentKey()) : nullptr;
    if (!device)
        return;
    keepFromQml(device);
    const int flags = device->getFlags();
    // Only the one bit is set or cleared; the other flags keep their values.
    device->setFlags(pending ? (flags | Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES)
                             : (flags & ~Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES));
    writeConfigFile(DevicesFile);
}

// --- file helpers of the views

bool DbManLocalFiles::fileExists(const QString& path) const
{
    // True for folders too; dirExists tells them apart.
    return QFileInfo::exists(path);
}

bool DbManLocalFiles::dirExists(const QString& path) const
{
    return QFileInfo(path).isDir();
}

bool DbManLocalFiles::deleteFile(const QString& path)
{
    if (m_owner->refusedWithoutAdmin(QStringLiteral("deleteFile")))
        return false;
    const QFileInfo info(path);
    // exists() follows links, so a link with a missing target looks absent. The extra link test
    // lets such a link be deleted.
    if (!info.exists() && !info.isSymLink())
        return false;
    // Real folders are refused, but a link to a folder passes, as removing it takes away the link
    // and not the folder's content.
    if (info.isDir() && !info.isSymLink())
        return false;
    return QFile::remove(path);
}

// The file itself need not exist, only the folder that would hold it; otherwise the answer is
// empty.
QString DbManLocalFiles::getFilesDir(const QString& filepath) const
{
    const QString folder = QFileInfo(filepath).absolutePath();
    if (folder == QLatin1String(".") || !QFileInfo(folder).isDir())
        return QString();
    return folder;
}

bool DbManLocalFiles::isUrlPathValid(const QUrl& url) const
{
    if (url.isLocalFile())
        return QFileInfo::exists(url.toLocalFile());
    // A drive path parsed as a URL has its letter as the scheme: "c:/my%20data" gives "c" and "/my
    // data", joined again to "c:/my data". Such a path must be an existing folder, while a file
    // URL may name a file or a folder.
    return QFileInfo(QStringLiteral("%1:%2").arg(url.scheme(), url.path(QUrl::FullyDecoded))).isDir();
}

QString DbManLocalFiles::urlToPath(const QUrl& url) const
{
    if (!isUrlPathValid(url))
        return QString();
    return QStringLiteral("%1:%2").arg(url.scheme(), url.path(QUrl::FullyDecoded));
}

QUrl DbManLocalFiles::pathToUrl(const QString& path) const
{
    // Tolerant mode accepts characters such as spaces that a strict URL would refuse. What does
    // not pass isUrlPathValid comes back as an empty URL.
    const QUrl url(path, QUrl::TolerantMode);
    return isUrlPathValid(url) ? url : QUrl();
}
