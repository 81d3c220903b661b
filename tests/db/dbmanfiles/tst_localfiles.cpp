// The manager's local files: each of the six files in each state it can be
// found in, in demo mode and not; writes that fail; devices with their
// folders; the destructive helpers that need the administrator.

#include "filetestsupport.h"

#include <dbman/localfiles.h>

#include <cloudstore/userpref.h>
#include <cloudstore/versionstore.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <guifuncstore/etsinfo.h>
#include <guifuncstore/favorites.h>

#include <QJsonDocument>
#include <QJsonObject>

using filetest::Fixture;
using filetest::readBytes;
using filetest::ReadOnlyFolder;
using filetest::writeBytes;

namespace {

using Kind = DbManLocalFiles::Kind;

// One valid file per kind, and what makes it different from the defaults.
QByteArray validContent(int kind)
{
    // A new kind needs its own case here: whatever is not named falls through to the ETS import
    // text, and the tests would then write the wrong content under the new file name.
    switch (kind) {
    case Kind::UserPrefFile:
        return R"({"demo_mode": false, "language": "de_DE", "log_level": 2})";
    case Kind::FavoritesFile:
        return R"({"element_list": ["3", "7"]})";
    case Kind::DevicesFile:
        return R"({"default_device": "4", "devices": {"4": {"name": "Hall", "index": "4", "flags": 1}}})";
    case Kind::VersionFile:
        return R"({"dca": {"major": "2", "minor": "1", "revision": "0"}})";
    case Kind::EtsInfoFile:
        return R"({"project": "Villa", "rooms": ["Kitchen"]})";
    default:
        // A rule with every field, as the rule model writes it back.
        return R"({"config": {"opt_delete_ex": true}, "rules": [{"addr_enabled": false, "addr_level": 0,
            "cmd_addr": "", "cmd_keyword": "", "enabled": true, "fb_addr": "", "fb_keyword": "", "keyword": "",
            "name": "feedback", "name_enabled": true, "type": 0}]})";
    }
}

// What the manager holds for a kind, in a few characters.
QString signature(int kind, DbMan& dbman, const DbManLocalFiles& files)
{
    // The word "null" marks an object the manager never made, so it can't be mistaken for an
    // object that exists and holds only defaults. No expected signature is "null", so a read that
    // leaves the manager without its object fails the comparison, even when the file was missing
    // or broken.
    switch (kind) {
    case Kind::UserPrefFile:
        return dbman.user_pref() ? dbman.user_pref()->getLanguage() : QStringLiteral("null");
    case Kind::FavoritesFile:
        return dbman.favorites() ? dbman.favorites()->getElement_list().join(',') : QStringLiteral("null");
    case Kind::DevicesFile:
        return dbman.device_store() ? QStringList(dbman.device_store()->getDevices().keys()).join(',')
                                    : QStringLiteral("null");
    case Kind::VersionFile:
        return dbman.version_store() ? dbman.version_store()->getDca()->getMajor() : QStringLiteral("null");
    case Kind::EtsInfoFile:
        return dbman.ets_info() ? dbman.ets_info()->getProject() : QStringLiteral("null");
    default:
        // The options sit in the manager but the rules sit in the DbManLocalFiles object, so the
        // caller must pass the same object that did the reading. The valid file has one rule and a
        // true option, which gives "true/1". An option absent from the map would give "/0", not
        // "false/0", so the defaults must really have been filled in.
        return dbman.etsimportconf().value("opt_delete_ex").toString() + '/'
            + QString::number(files.etsImportRules().size());
    }
}

// The list is indexed by the kind's number, so its order must match both the Kind values and
// DbManLocalFiles::fileNames(). The texts are worked out from validContent: the element list "3"
// and "7" becomes "3,7". Change one and the other must follow.
QString validSignature(int kind)
{
    const QStringList signatures = { "de_DE", "3,7", "4", "2", "Villa", "true/1" };
    return signatures.at(kind);
}

// Indexed by kind like validSignature. It is what signature gives after a read that found nothing
// usable, so it is expected for missing, broken and "{}" files alike.
QString defaultSignature(int kind)
{
    const QStringList signatures = { "auto", "", "", "", "", "false/0" };
    return signatures.at(kind);
}

// Whether every value of part is in whole (objects compared key by key).
bool holds(const QJsonObject& whole, const QJsonObject& part)
{
    // Keys that only the whole has are ignored, so a writer may add fields. A key it lacks yields
    // an undefined value, which differs from any real one. Only objects are taken apart: a list
    // must match entirely, so one extra field in a rule inside "rules" makes the comparison fail.
    for (auto it = part.begin(); it != part.end(); ++it) {
        const QJsonValue value = whole.value(it.key());
        if (it.value().isObject() ? !holds(value.toObject(), it.value().toObject()) : value != it.value())
            return false;
    }
    return true;
}

// The preferences and the device list lie directly in the configuration root, the other kinds in
// the folder of the current device. With device key "2" the favourites are at
// conf/2/favorites.json, but the device list is at conf/devices.json.
bool inConfRoot(int kind)
{
    return kind == Kind::UserPrefFile || kind == Kind::DevicesFile;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own Fixture, so no state passes between them. Where
// a DbManLocalFiles is used, it is declared after the Fixture and so is destroyed before the
// manager it points to.
class TestLocalFiles : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        // Rows must fill the columns in this order and with these exact types, because Qt Test
        // checks the type of each value. That is why the contents are wrapped in QByteArray. Six
        // kinds, two modes and six states make 72 rows, and two more follow the loop.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("expected");

        const QStringList names = DbManLocalFiles::fileNames();
        for (int kind = 0; kind < names.size(); ++kind) {
            for (const bool demo : { false, true }) {
                // Favourites, versions and ETS information come from the
                // demo project's folder in demo mode, whatever the device holds.
                const bool fromDemo = demo && !inConfRoot(kind) && kind != Kind::EtsImportFile;
                // Returns the new row so that the values can be streamed into it. A row is named
                // after its file, state and mode, such as "favorites.json broken (demo)"; the name
                // is what a failure report shows.
                const auto row = [&](const char* state) -> QTestData& {
                    return QTest::addRow("%s %s%s", qPrintable(names.at(kind)), state, demo ? " (demo)" : "");
                };
                // A missing file counts as a successful read, since a first start has none of
                // them. The defaults must be in place afterwards.
                row("missing") << kind << QByteArray() << false << demo << true << defaultSignature(kind);
                // The expected result is fromDemo itself. Broken favourites fail the read in
                // normal mode, but in demo mode the device's file is not the one read, so the read
                // succeeds. Broken preferences, device lists and ETS import files fail in both
                // modes.
                row("broken") << kind << QByteArray("{\"language\": ") << true << demo << fromDemo
                              << defaultSignature(kind);
                row("not an object") << kind << QByteArray("[1, 2]") << true << demo << fromDemo
                                     << defaultSignature(kind);
                // A file of zero bytes is accepted like a missing one, although it is not valid
                // JSON either. Only text that is there and can't be used makes a read fail.
                row("empty") << kind << QByteArray() << true << demo << true << defaultSignature(kind);
                row("{}") << kind << QByteArray("{}") << true << demo << true << defaultSignature(kind);
                // In demo mode the valid favourites must not show through: the device's file says
                // "3,7", yet the default signature is expected. The ETS import file gives "true/1"
                // in both modes, as it is read from the device's folder either way.
                row("valid") << kind << validContent(kind) << true << demo << true
                             << (fromDemo ? defaultSignature(kind) : validSignature(kind));
            }
        }
        // A value of the wrong type is as unreadable as broken text.
        QTest::newRow("user_pref.json wrong type")
            << int(Kind::UserPrefFile) << QByteArray(R"({"log_level": "high"})") << true << false << false
            << "auto";
        // The "config" part is fine by itself, but the file is refused as a whole. The expected
        // "false/0" shows that the true option was not taken over before the bad "rules" were
        // found.
        QTest::newRow("etsimport.json rules not a list")
            << int(Kind::EtsImportFile) << QByteArray(R"({"config": {"opt_delete_ex": true}, "rules": 5})")
            << true << false << false << "false/0";
    }

    void read()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(bool, demo);
        QFETCH(bool, readable);
        QFETCH(QString, expected);

        Fixture f;
        // The files kept per device need a device key before their folder can be worked out. The
        // kinds in the configuration root don't depend on it.
        f.dbman.setDevice_key("2");
        DbManLocalFiles files(&f.dbman);
        if (demo) {
            // Demo mode is read from the manager's preferences, so they have to be in place before
            // the file is read. When the preferences file itself is the one under test, reading it
            // works on this object's settings.
            auto* pref = new UserPref(&f.dbman);
            pref->setDemo_mode(true);
            f.dbman.setUser_pref(pref);
        }
        // The path is built here by hand, so a wrong path in the class can't hide behind itself.
        // In demo mode the file still goes into the device's folder, which is what shows that it
        // is left unread.
        const QString path
            = (inConfRoot(kind) ? f.confRoot() : f.deviceFolder("2")) + DbManLocalFiles::fileNames().at(kind);
        if (exists)
            QVERIFY(writeBytes(path, content));

        QCOMPARE(files.readConfigFile(kind), readable);
        QCOMPARE(signature(kind, f.dbman, files), expected);
        // Reading never writes: the file is as it was, or still missing.
        QCOMPARE(QFileInfo::exists(path), exists);
        // For a missing file both sides are empty, because readBytes also returns nothing when it
        // can't open the file. The check for existence just above is what tells a missing file
        // from an empty one.
        QCOMPARE(readBytes(path), content);
        // An unreadable file is reported through the return value alone; no dbError is raised.
        QVERIFY(f.errors.isEmpty());
    }

    void demoProjectFavoritesComeFromTheResources()
    {
        // Checks first that the resource is built into the test. Without this, a missing resource
        // could go unnoticed, because reading a missing file also succeeds and leaves a favourites
        // object behind.
        QVERIFY(QFile::exists(":/conf/demo/0/favorites.json"));
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        auto* pref = new UserPref(&f.dbman);
        pref->setDemo_mode(true);
        f.dbman.setUser_pref(pref);
        QCOMPARE(files.getConfigFilePath(Kind::FavoritesFile).at(1), QString(":/conf/demo/0/favorites.json"));
        QVERIFY(files.readFavorites());
        QVERIFY(f.dbman.favorites());
    }

    void missingFileKeepsTheObjectItHas()
    {
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        QVERIFY(writeBytes(f.confRoot() + "user_pref.json", validContent(Kind::UserPrefFile)));
        QVERIFY(files.readUserPref());
        // The pointer is kept to show that the second read neither replaces nor resets the object.
        // Code that holds on to the preferences may go on using them. If the pointers differed,
        // QCOMPARE would leave the test before the old one is used again.
        UserPref* read = f.dbman.user_pref();
        QFile::remove(f.confRoot() + "user_pref.json");
        QVERIFY(files.readUserPref());
        QCOMPARE(f.dbman.user_pref(), read);
        QCOMPARE(read->getLanguage(), QString("de_DE"));
    }

    // What was read is written back whole, and reads back the same.
    void roundTrip_data()
    {
        QTest::addColumn<int>("kind");
        const QStringList names = DbManLocalFiles::fileNames();
        for (int kind = 0; kind < names.size(); ++kind)
            QTest::newRow(qPrintable(names.at(kind))) << kind;
    }

    void roundTrip()
    {
        QFETCH(int, kind);
        Fixture f;
        f.dbman.setDevice_key("6");
        DbManLocalFiles files(&f.dbman);
        const QString path
            = (inConfRoot(kind) ? f.confRoot() : f.deviceFolder("6")) + DbManLocalFiles::fileNames().at(kind);
        QVERIFY(writeBytes(path, validContent(kind)));
        QVERIFY(files.readConfigFile(kind));
        // With the original gone, the file compared below can only come from writeConfigFile.
        QVERIFY(QFile::remove(path));

        QVERIFY(files.writeConfigFile(kind));
        const QJsonObject written = QJsonDocument::fromJson(readBytes(path)).object();
        const QJsonObject original = QJsonDocument::fromJson(validContent(kind)).object();
        // The written file may hold more than the original, since fields the text left out can be
        // written with their defaults. Nothing from the original may be lost or changed, which is
        // why holds is used and not plain equality.
        QVERIFY2(holds(written, original), readBytes(path).constData());
        // A second object has to get its rules from the written file, so "true/1" can't come from
        // rules the first object still holds.
        DbManLocalFiles again(&f.dbman);
        QVERIFY(again.readConfigFile(kind));
        QCOMPARE(signature(kind, f.dbman, again), validSignature(kind));
        QVERIFY(f.errors.isEmpty());
    }

    void devicesFileDoesNotStorePairedState()
    {
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        QVERIFY(writeBytes(f.confRoot() + "devices.json", validContent(Kind::DevicesFile)));
        QVERIFY(files.readDevices());
        f.dbman.device_store()->getInstanceByKey("4")->setPaired(true);
        QVERIFY(files.writeDevices());
        const QJsonObject device = QJsonDocument::fromJson(readBytes(f.confRoot() + "devices.json"))
                                       .object()["devices"]
                                       .toObject()["4"]
                                       .toObject();
        // The name is checked before the missing key. If the device had not been written at all,
        // the lookup would give an empty object, which has no "paired" either, and the next check
        // would pass for the wrong reason.
        QCOMPARE(device["name"].toString(), QString("Hall"));
        QVERIFY(!device.contains("paired"));
    }

    void etsImportConfigAndRules()
    {
        Fixture f;
        f.dbman.setDevice_key("1");
        DbManLocalFiles files(&f.dbman);
        const QString path = f.deviceFolder("1") + "etsimport.json";
        // Starts from the full set of defaults and changes one option, so the map can be compared
        // as a whole both with what is kept and with what is written.
        QVariantMap custom = DbManLocalFiles::defaultEtsImportOptions();
        custom["opt_remove_miss"] = true;
        f.dbman.setEtsimportconf(custom);

        // No "config": the options stay; no "rules": no rules.
        QVERIFY(writeBytes(path, R"({"other": 1})"));
        QVERIFY(files.readEtsImport());
        QCOMPARE(f.dbman.etsimportconf(), custom);
        QCOMPARE(files.etsImportRules().size(), 0);

        // "config": {} means the defaults.
        QVERIFY(writeBytes(path, R"({"config": {}, "rules": [{"name": "a"}, {"name": "b"}]})"));
        QVERIFY(files.readEtsImport());
        QCOMPARE(f.dbman.etsimportconf(), DbManLocalFiles::defaultEtsImportOptions());
        QCOMPARE(files.etsImportRules().size(), 2);

        // Written as {"config", "rules"}.
        f.dbman.setEtsimportconf(custom);
        QVERIFY(files.writeEtsImport());
        const QJsonObject written = QJsonDocument::fromJson(readBytes(path)).object();
        // QJsonObject returns its keys sorted, so this compares the exact set of top-level keys
        // whatever order they were written in.
        QCOMPARE(written.keys(), QStringList({ "config", "rules" }));
        QCOMPARE(written["config"].toObject().toVariantMap(), custom);
        QCOMPARE(written["rules"].toArray().at(1).toObject()["name"].toString(), QString("b"));

        // A file that is not there resets the options and keeps the rules.
        QFile::remove(path);
        QVERIFY(files.readEtsImport());
        QCOMPARE(f.dbman.etsimportconf(), DbManLocalFiles::defaultEtsImportOptions());
        QCOMPARE(files.etsImportRules().size(), 2);
    }

    void readConfigAndWriteConfigTouchTheirFilesOnly()
    {
        Fixture f;
        f.dbman.setDevice_key("1");
        DbManLocalFiles files(&f.dbman);
        // No file exists yet, so the device store can only have been made by this read. The
        // preferences and favourites staying null shows that readConfig leaves those kinds to
        // their own calls.
        QVERIFY(files.readConfig());
        QVERIFY(f.dbman.device_store());
        QVERIFY(!f.dbman.user_pref());
        QVERIFY(!f.dbman.favorites());

        // Gives the manager an object for the remaining kinds. Otherwise a writeConfig that wrote
        // too much might have nothing to write, and the folder listings below would prove little.
        for (const int kind :
            { Kind::UserPrefFile, Kind::FavoritesFile, Kind::VersionFile, Kind::EtsInfoFile })
            files.readConfigFile(kind);
        QVERIFY(files.writeConfig());
        const QStringList device = QDir(f.deviceFolder("1")).entryList(QDir::Files);
        // The listing is sorted by name. Versions and ETS information are loaded but not written
        // here, and the preferences are missing from the root's listing in the next check.
        QCOMPARE(device, QStringList({ "etsimport.json", "favorites.json" }));
        QCOMPARE(QDir(f.confRoot()).entryList(QDir::Files), QStringList({ "devices.json" }));
    }

    void demoModeWritesOnlyThePreferences()
    {
        Fixture f;
        f.dbman.setDevice_key("1");
        DbManLocalFiles files(&f.dbman);
        // Demo mode is still off and no file exists, so each kind gets its defaults. This also
        // creates the preferences object that the next statement needs.
        for (int kind = 0; kind < DbManLocalFiles::fileNames().size(); ++kind)
            files.readConfigFile(kind);
        f.dbman.user_pref()->setDemo_mode(true);

        // Starts at 1 because kind 0 is the preferences file, the one that demo mode still writes.
        // That exception lets a user's choice to leave demo mode be stored.
        for (int kind = 1; kind < DbManLocalFiles::fileNames().size(); ++kind)
            QVERIFY2(!files.writeConfigFile(kind), qPrintable(DbManLocalFiles::fileNames().at(kind)));
        QVERIFY(files.writeUserPref());
        QCOMPARE(QDir(f.confRoot()).entryList(QDir::Files), QStringList({ "user_pref.json" }));
        // The refusal comes before anything is prepared: not even the device's folder is made. It
        // is also silent, so callers learn of it only from the return value.
        QVERIFY(!QFileInfo::exists(f.deviceFolder("1")));
        QVERIFY(f.errors.isEmpty());
    }

    // An unreadable file is the user's only copy: the first write keeps it
    // beside the new one.
    void unreadableFileIsKeptAsideOnTheFirstWrite()
    {
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        const QString path = f.confRoot() + "user_pref.json";
        const QByteArray broken = "{\"language\": \"fr_FR\", ";
        QVERIFY(writeBytes(path, broken));
        QVERIFY(!files.readUserPref());
        QCOMPARE(f.dbman.user_pref()->getLanguage(), QString("auto"));

        QVERIFY(files.writeUserPref());
        // The end of the kept file's name is not fixed, so it is looked up by pattern. Its bytes
        // must be exactly the broken text, while user_pref.json now holds the defaults that the
        // failed read put in place.
        const QStringList aside = QDir(f.confRoot()).entryList({ "user_pref.json.rejected-*" }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readBytes(f.confRoot() + aside.first()), broken);
        QCOMPARE(QJsonDocument::fromJson(readBytes(path)).object()["language"].toString(), QString("auto"));

        // Only once: the file written now is the program's own.
        QVERIFY(files.writeUserPref());
        QCOMPARE(QDir(f.confRoot()).entryList({ "user_pref.json.rejected-*" }, QDir::Files).size(), 1);
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("kind");
        const QStringList names = DbManLocalFiles::fileNames();
        for (int kind = 0; kind < names.size(); ++kind)
            QTest::newRow(qPrintable(names.at(kind))) << kind;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(int, kind);
        Fixture f;
        f.dbman.setDevice_key("3");
        DbManLocalFiles files(&f.dbman);
        const QString folder = inConfRoot(kind) ? f.confRoot() : f.deviceFolder("3");
        const QString path = folder + DbManLocalFiles::fileNames().at(kind);
        QVERIFY(writeBytes(path, validContent(kind)));
        QVERIFY(files.readConfigFile(kind));
        // The old bytes are taken after the read, so the last check compares with the file just as
        // the write found it.
        const QByteArray old = readBytes(path);

        // Such a folder refuses new entries, but a writable file already in it could still be
        // overwritten in place. The write therefore fails only if it first makes a new file beside
        // the old one, which is what keeps the old content whole. Being declared after the
        // Fixture, this object gives the write permission back before the temporary folder is
        // deleted.
        ReadOnlyFolder readOnly(folder);
        // The macro uses QSKIP, which returns from the function it stands in, so it must be used
        // directly in the test and not in a helper.
        REQUIRE_READ_ONLY(readOnly);
        QVERIFY(!files.writeConfigFile(kind));
        // Exactly one error is expected. The code is the second argument of dbError, and the
        // message, checked next for the file's path, is the first.
        QCOMPARE(f.errorCodes(), QList<int>({ DbMan::DBMAN_ERROR_WRITE_FILE_FAILED }));
        QVERIFY(f.errors.first().first().toString().contains(path));
        QCOMPARE(readBytes(path), old);
    }

    void unreadableFileThatCannotBeKeptIsNotWrittenOver()
    {
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        const QString path = f.confRoot() + "devices.json";
        const QByteArray broken = "{\"devices\": {\"4\": ";
        QVERIFY(writeBytes(path, broken));
        QVERIFY(!files.readDevices());
        // The broken file can be read but no copy can be put beside it. Writing anyway would
        // destroy the user's only copy, so the write has to give up with an error.
        ReadOnlyFolder readOnly(f.confRoot());
        REQUIRE_READ_ONLY(readOnly);
        QVERIFY(!files.writeDevices());
        QCOMPARE(f.errorCodes(), QList<int>({ DbMan::DBMAN_ERROR_WRITE_FILE_FAILED }));
        QCOMPARE(readBytes(path), broken);
    }

    // --- devices

    void addDeviceMakesItsFolderAndKeepsAnExistingOne()
    {
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        // The list is missing, but reading it makes the empty device store that addDevice puts the
        // device into.
        QVERIFY(files.readDevices());
        auto* device = new Device;
        device->setIndex("7");
        device->setName("Kitchen panel");
        QVERIFY(files.addDevice("7", device));
        QVERIFY(QFileInfo(f.deviceFolder("7")).isDir());
        const QJsonObject listed = QJsonDocument::fromJson(readBytes(f.confRoot() + "devices.json")).object();
        QCOMPARE(listed["devices"].toObject()["7"].toObject()["name"].toString(), QString("Kitchen panel"));

        // Added again (the device page saves a known device this way): its
        // pairing, offline project and pending changes stay.
        QVERIFY(writeBytes(f.deviceFolder("7") + "comunication.json", "{}"));
        QVERIFY(writeBytes(f.deviceFolder("7") + "database_persistent.json", "{\"items\": {}}"));
        auto* again = new Device;
        again->setIndex("7");
        again->setName("Kitchen");
        // A different object under the same key replaces the device in the store, so the name
        // becomes "Kitchen". The folder is only made when absent and never emptied on this path.
        QVERIFY(files.addDevice("7", again));
        QCOMPARE(QDir(f.deviceFolder("7")).entryList(QDir::Files),
            QStringList({ "comunication.json", "database_persistent.json" }));
        QCOMPARE(f.dbman.device_store()->getInstanceByKey("7")->getName(), QString("Kitchen"));
        QVERIFY(f.errors.isEmpty());
    }

    // A device's index becomes a folder name under the configuration root, so it may only be made
    // of the digits 0 to 9. The last two rows are for looser checks: QChar::isDigit accepts digits
    // of other scripts, and QString::toInt ignores blanks around a number.
    void refusedIndexTouchesNothingOutsideTheRoot_data()
    {
        QTest::addColumn<QString>("index");
        QTest::newRow("empty") << "";
        QTest::newRow("parent") << "..";
        QTest::newRow("climbing") << "../victim";
        QTest::newRow("separator") << "1/2";
        QTest::newRow("absolute") << "/tmp/victim";
        QTest::newRow("other digits") << QString::fromUtf8("٣");
        QTest::newRow("blank") << "1 ";
    }

    void refusedIndexTouchesNothingOutsideTheRoot()
    {
        QFETCH(QString, index);
        Fixture f;
        // removeDevice needs the administrator. Logging in here means that the outcome further
        // down depends on the index and not on a missing permission.
        f.login(0x8000);
        DbManLocalFiles files(&f.dbman);
        QVERIFY(files.readDevices());
        const QString victim = f.dir.path() + "/victim/";
        QVERIFY(writeBytes(victim + "keep.txt", "mine"));
        const QStringList before = QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        auto* device = new Device;
        device->setIndex(index);
        // The key "9" is harmless; it is the device's own index that is refused, because that is
        // what names the folder.
        QVERIFY(!files.addDevice("9", device));
        QCOMPARE(f.errorCodes(), QList<int>({ DbMan::DBMAN_ERROR_WRITE_FILE_FAILED }));
        QVERIFY(!f.dbman.device_store()->getInstanceByKey("9"));
        // A refused device is not taken into the store and still belongs to the caller, who has to
        // delete it.
        delete device;

        // A device list edited by hand can name such a folder: removing the
        // device leaves whatever that name points at alone.
        const QByteArray list = QJsonDocument(
            QJsonObject { { "devices", QJsonObject { { "9", QJsonObject { { "index", index } } } } } })
                                    .toJson();
        QVERIFY(writeBytes(f.confRoot() + "devices.json", list));
        QVERIFY(files.readDevices());
        // Reading the list does not filter out such a device. The index is checked when a folder
        // is about to be touched, so the user can still get rid of the entry.
        QVERIFY(f.dbman.device_store()->getInstanceByKey("9"));
        QVERIFY(files.removeDevice("9"));
        QVERIFY(!f.dbman.device_store()->getInstanceByKey("9"));
        QCOMPARE(readBytes(victim + "keep.txt"), QByteArray("mine"));
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Removing a device must never take the configuration root along, which an index that adds
        // nothing to the path would point at.
        QVERIFY(QFileInfo(f.confRoot()).isDir());
    }

    void removeDeviceTakesItsFolder()
    {
        Fixture f;
        f.login(0x8000);
        DbManLocalFiles files(&f.dbman);
        QVERIFY(files.readDevices());
        auto* device = new Device;
        device->setIndex("5");
        QVERIFY(files.addDevice("5", device));
        // The file sits in a sub-folder, so the device's folder can only go if it is removed with
        // everything below it.
        QVERIFY(writeBytes(f.deviceFolder("5") + "sub/database_persistent.json", "{}"));
        // A link inside is removed as a link: what it points at stays.
        const QString outside = f.dir.path() + "/outside.txt";
        QVERIFY(writeBytes(outside, "mine"));
        QVERIFY(QFile::link(outside, f.deviceFolder("5") + "link.txt"));

        QVERIFY(files.removeDevice("5"));
        QVERIFY(!QFileInfo::exists(f.deviceFolder("5")));
        QCOMPARE(readBytes(outside), QByteArray("mine"));
        const QJsonObject listed = QJsonDocument::fromJson(readBytes(f.confRoot() + "devices.json")).object();
        QVERIFY(listed["devices"].toObject().isEmpty());

        // An unknown key changes nothing.
        QVERIFY(!files.removeDevice("5"));
        // An unknown key gives false without raising an error, unlike a missing permission.
        QVERIFY(f.errors.isEmpty());
    }

    void deviceFolderThatIsALinkIsNotFollowed()
    {
        Fixture f;
        f.login(0x8000);
        DbManLocalFiles files(&f.dbman);
        const QString outside = f.dir.path() + "/elsewhere/";
        QVERIFY(writeBytes(outside + "keep.txt", "mine"));
        // Here conf/8 itself is the link. A recursive removal that followed it would empty the
        // folder it points to, although the index "8" is a perfectly good one.
        QVERIFY(QFile::link(f.dir.path() + "/elsewhere", f.confRoot() + "8"));
        QVERIFY(writeBytes(f.confRoot() + "devices.json", R"({"devices": {"8": {"index": "8"}}})"));
        QVERIFY(files.readDevices());
        QVERIFY(files.removeDevice("8"));
        QCOMPARE(readBytes(outside + "keep.txt"), QByteArray("mine"));
    }

    void offlineChangesFlagIsWritten()
    {
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        QVERIFY(writeBytes(f.confRoot() + "devices.json", validContent(Kind::DevicesFile)));
        QVERIFY(files.readDevices());
        // The slot takes only a flag and no key, so it works on the store's current device. That
        // has to be chosen first.
        f.dbman.device_store()->setCurrentKey("4");
        files.onProcessOfflineProgFlagChanged(true);
        // Reads the file again on each call. Nothing in this test calls writeDevices, so a changed
        // value shows that the slot saved the list itself.
        auto flagsOnDisk = [&] {
            return QJsonDocument::fromJson(readBytes(f.confRoot() + "devices.json"))
                .object()["devices"]
                .toObject()["4"]
                .toObject()["flags"]
                .toInt();
        };
        // The device starts with flags 1. Turning the pending bit on must keep that 1, and turning
        // it off must bring back exactly 1, so the other bits are left alone both ways.
        QCOMPARE(flagsOnDisk(), 1 | Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES);
        files.onProcessOfflineProgFlagChanged(false);
        QCOMPARE(flagsOnDisk(), 1);
    }

    // --- what needs the administrator

    void destructiveHelpersNeedTheAdministrator_data()
    {
        QTest::addColumn<bool>("withTheme");
        QTest::addColumn<int>("permission");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no theme yet") << false << 0 << false;
        QTest::newRow("no one logged in") << true << 0 << false;
        // The administrator is the single bit 0x8000. 0x7FFF has all fifteen bits below it and is
        // still refused, while 0x8023 carries the bit along with 0x23 and is allowed. The check
        // therefore has to test the bit, not compare sizes or whole values.
        QTest::newRow("every other right") << true << 0x7FFF << false;
        QTest::newRow("administrator") << true << 0x8000 << true;
        QTest::newRow("administrator and more") << true << 0x8023 << true;
    }

    void destructiveHelpersNeedTheAdministrator()
    {
        QFETCH(bool, withTheme);
        QFETCH(int, permission);
        QFETCH(bool, allowed);
        Fixture f;
        f.login(permission);
        // Without a theme there is no one to ask about the user's permission, and that must count
        // as a refusal.
        if (!withTheme)
            f.dbman.setTheme_manager(nullptr);
        DbManLocalFiles files(&f.dbman);
        QVERIFY(writeBytes(f.confRoot() + "devices.json", validContent(Kind::DevicesFile)));
        QVERIFY(files.readDevices());
        // The folder has to exist beforehand, otherwise its absence at the end would say nothing
        // about who removed it.
        QDir().mkpath(f.deviceFolder("4"));
        const QString file = f.dir.path() + "/export.tvd";
        QVERIFY(writeBytes(file, "x"));

        QCOMPARE(files.deleteFile(file), allowed);
        QCOMPARE(files.removeDevice("4"), allowed);
        QCOMPARE(QFileInfo::exists(file), !allowed);
        QCOMPARE(QFileInfo::exists(f.deviceFolder("4")), !allowed);
        QCOMPARE(f.dbman.device_store()->getInstanceByKey("4") != nullptr, !allowed);
        // Each of the two refused calls raises one error; the administrator's calls raise none.
        QCOMPARE(f.errors.size(), allowed ? 0 : 2);
    }

    void deleteFileRemovesFilesOnly()
    {
        Fixture f;
        f.login(0x8000);
        DbManLocalFiles files(&f.dbman);
        QVERIFY(!files.deleteFile(f.dir.path() + "/missing"));
        // A folder is refused even for the administrator, and neither this nor a missing file
        // raises an error.
        QVERIFY(!files.deleteFile(f.confRoot()));
        QVERIFY(QFileInfo(f.confRoot()).isDir());
        QVERIFY(f.errors.isEmpty());
    }

    void pathHelpers()
    {
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        // The blank and the percent sign have to be encoded in a URL, so a helper that skips or
        // doubles the encoding would no longer find the file.
        const QString file = f.dir.path() + "/a b%.txt";
        QVERIFY(writeBytes(file, "x"));
        QVERIFY(files.fileExists(file));
        QVERIFY(files.fileExists(f.confRoot()));
        QVERIFY(files.dirExists(f.confRoot()));
        QVERIFY(!files.dirExists(file));
        QCOMPARE(files.getFilesDir(file), f.dir.path());
        // A folder that does not exist gives an empty string, while a bare file name is taken to
        // lie in the current folder.
        QCOMPARE(files.getFilesDir(f.dir.path() + "/missing/x.json"), QString());
        QCOMPARE(files.getFilesDir("bare.json"), QDir::currentPath());

        const QUrl url = QUrl::fromLocalFile(file);
        QVERIFY(files.isUrlPathValid(url));
        // The result is "file:" followed by the plain, decoded path, which is neither a bare path
        // nor the encoded URL. Callers have to expect the prefix.
        QCOMPARE(files.urlToPath(url), "file:" + file);
        QCOMPARE(files.urlToPath(QUrl::fromLocalFile(f.dir.path() + "/missing")), QString());
        QCOMPARE(files.pathToUrl(url.toString()), url);
        QCOMPARE(files.pathToUrl(f.dir.path() + "/missing"), QUrl());
    }

    // A room picture's name comes from the project: only a file that really is in the project's
    // "bkg" folder is shown.
    void projectPictureStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        QTest::newRow("picture") << "terrace.jpg" << true;
        QTest::newRow("link inside the folder") << "inside.jpg" << true;
        QTest::newRow("missing") << "gone.jpg" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("parent folder") << "../x" << false;
        // This file really exists in the folder, so the refusal comes from the name: two dots in a
        // row are not accepted anywhere in it. The same goes for "sub/b.jpg", which exists too but
        // contains a separator.
        QTest::newRow("two dots in a name") << "a..jpg" << false;
        QTest::newRow("sub-folder") << "sub/b.jpg" << false;
        QTest::newRow("backslash") << "..\\secret.jpg" << false;
        QTest::newRow("absolute") << "/etc/hostname" << false;
        // The name is harmless and the entry exists. Only following the link shows that it ends at
        // conf/secret.jpg, whereas "inside.jpg" ends at a file in the same folder and is shown.
        QTest::newRow("link out of the folder") << "outside.jpg" << false;
        QTest::newRow("folder") << "sub" << false;
    }

    void projectPictureStaysInItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        Fixture f;
        f.dbman.setDevice_key(QStringLiteral("1"));
        const QString bkg = f.deviceFolder(QStringLiteral("1")) + QStringLiteral("bkg/");
        QVERIFY(filetest::writeBytes(bkg + QStringLiteral("terrace.jpg"), "jpg"));
        QVERIFY(filetest::writeBytes(bkg + QStringLiteral("sub/b.jpg"), "jpg"));
        QVERIFY(filetest::writeBytes(bkg + QStringLiteral("a..jpg"), "jpg"));
        QVERIFY(filetest::writeBytes(f.confRoot() + QStringLiteral("secret.jpg"), "secret"));
        QVERIFY(QFile::link(f.confRoot() + QStringLiteral("secret.jpg"), bkg + QStringLiteral("outside.jpg")));
        QVERIFY(QFile::link(bkg + QStringLiteral("terrace.jpg"), bkg + QStringLiteral("inside.jpg")));

        const QString url = f.dbman.getProjectPictureUrl(name);
        if (!shown) {
            QCOMPARE(url, QString());
            return;
        }
        const QString path = QUrl(url).toLocalFile();
        // Both sides are resolved to their real paths, because the temporary folder may itself be
        // reached through a link. The content check after it tells the picture from the secret
        // file.
        QCOMPARE(QFileInfo(path).canonicalPath(), QFileInfo(bkg).canonicalFilePath());
        QCOMPARE(filetest::readBytes(path), QByteArray("jpg"));
    }

    // "Database incompatible!" answered YES while a paired device is in use:
    // only that device's project goes, the local one stays, and the device
    // stays paired.
    void resetEmptiesTheProjectInUseOnly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("reset");
        QTest::newRow("local project") << "0" << true;
        QTest::newRow("paired device") << "3" << true;
        // This key would lead out of the configuration root, so nothing may be reset and both
        // folders must stay complete.
        QTest::newRow("no folder name") << "../0" << false;
    }
    void resetEmptiesTheProjectInUseOnly()
    {
        QFETCH(QString, key);
        QFETCH(bool, reset);
        Fixture f;
        for (const QString index : { "0", "3" }) {
            QVERIFY(writeBytes(f.deviceFolder(index) + "database_persistent.json", "{}"));
            QVERIFY(writeBytes(f.deviceFolder(index) + "favorites.json", "{}"));
            QVERIFY(writeBytes(f.deviceFolder(index) + "comunication.json", "{}"));
        }
        f.dbman.setDevice_key(key);
        DbManLocalFiles files(&f.dbman);
        QCOMPARE(files.resetProjectInUse(), reset);
        for (const QString index : { "0", "3" }) {
            // With key "3", conf/3 loses its database and favourites while conf/0 keeps both. The
            // file comunication.json must survive even in the emptied folder, because the device's
            // pairing depends on it.
            const bool emptied = reset && index == key;
            QCOMPARE(QFileInfo::exists(f.deviceFolder(index) + "database_persistent.json"), !emptied);
            QCOMPARE(QFileInfo::exists(f.deviceFolder(index) + "favorites.json"), !emptied);
            QCOMPARE(readBytes(f.deviceFolder(index) + "comunication.json"), QByteArray("{}"));
        }
    }

    void deleteJsonFilesLeavesEverythingElse()
    {
        Fixture f;
        DbManLocalFiles files(&f.dbman);
        const QString folder = f.deviceFolder("2");
        // The extra names mark the limits: one only contains ".json" without ending in it, and one
        // lies a level deeper. Only files directly in the folder that end in ".json" may go.
        for (const char* name : { "a.json", "b.json", "comunication.json.bak", "sub/c.json" })
            QVERIFY(writeBytes(folder + name, "{}"));
        QVERIFY(files.deleteJsonFiles(folder));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({ "comunication.json.bak", "sub" }));
        QVERIFY(QFileInfo::exists(folder + "sub/c.json"));
    }
};

// Supplies main with the application object and runs the slots of the class. The generated moc
// file has to be included below because the class with Q_OBJECT is declared in a .cpp file;
// without it the program would not link.
QTEST_MAIN(TestLocalFiles)
#include "tst_localfiles.moc"
