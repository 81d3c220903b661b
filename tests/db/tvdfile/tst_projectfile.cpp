// Export and import of the whole project through the manager: the files
// make_fixtures.py writes from the format (valid ones and every way a file
// can be broken), the demo project there and back, the waits for the
// consistency run, the checks of the user's rights and the core's state,
// and files handed over from outside.

#include "../dbmanfiles/filetestsupport.h"
#include "benchproject.h"

#include <dbman/projectfile.h>
#include <dbman/tvdfile.h>

#include <cloudstore/versionstore.h>
#include <datamodels/connectivitymodel.h>
#include <devicestore/devicestore.h>
#include <guifuncstore/etsinfo.h>

#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

using filetest::readBytes;
using filetest::ReadOnlyFolder;
using filetest::writeBytes;

namespace {

// The dca entry is there to be lost: importFixtures() expects the version file after an import to
// have no dca major, so "2" surviving would mean the old file was merged instead of replaced.
const QByteArray oldVersionFile = R"({"dca": {"major": "2", "minor": "1", "revision": "0"}})";
const QByteArray oldEtsInfoFile = R"({"name": "Old panel", "address": "1.1.1"})";

// Text that is no JSON object gives an empty object rather than an error, so a damaged file shows
// up as empty strings in the comparisons that follow.
const QJsonObject fromFile(const QString& path)
{
    return QJsonDocument::fromJson(readBytes(path)).object();
}

const QJsonObject demoProject()
{
    return fromFile(QStringLiteral(":/conf/demo/0/database_persistent.json"));
}

// Runs make_fixtures.py; false (with its complaint) when it failed.
bool runScript(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList { QStringLiteral(MAKE_FIXTURES) } + arguments);
    // waitForFinished() is false when python3 could not be started as well as after 30 seconds; a
    // crash and a nonzero exit code are told apart from that only by the two further tests.
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit
        || python.exitCode() != 0) {
        qWarning().noquote() << "make_fixtures.py" << arguments << "failed:" << python.readAllStandardError();
        return false;
    }
    // Output is handed over only after a clean exit, so a caller never parses half a report.
    if (output)
        *output = python.readAllStandardOutput();
    return true;
}

// A manager with a selected device whose version and ETS files exist, the
// administrator logged in, and spies on what an import may change.
struct ImportFixture : filetest::Fixture
{
    // The base class is built before these members, so dbman exists when the spies connect. They
    // also record what the constructor body below sets off, and the tests compare whole lists, so
    // the setup must emit neither signal.
    QSignalSpy statuses { &dbman, &DbMan::backupRestoreStatusChanged };
    QSignalSpy setDb { &dbman, &DbMan::dbRequestSetDb };

    ImportFixture()
    {
        dbman.setDevice_key(QStringLiteral("1"));
        // Both files must be on disk before readVersion() and readEtsInfo() run, because the state
        // a test compares with consists of the loaded stores as well as the files.
        writeBytes(versionPath(), oldVersionFile);
        writeBytes(etsInfoPath(), oldEtsInfoFile);
        dbman.readVersion();
        dbman.readEtsInfo();
        dbman.readDevices();
        dbman.device_store()->setCurrentKey(QStringLiteral("1"));
        // Keeps the waits short. consistencyWait() either ends the run after 50 ms, inside this
        // limit, or never ends it and lets the limit pass.
        dbman.setResponseTimeout(300);
        // 0x8000 is the right an import asks for; importNeedsAdministrator() and
        // externalImportChecks() log in again with values that lack this bit.
        login(0x8000);
    }
    QString versionPath() const { return deviceFolder("1") + "version.json"; }
    QString etsInfoPath() const { return deviceFolder("1") + "device_info.json"; }
    // Takes the first argument of each recorded signal in the order of emission, so a test checks
    // the sequence and not just the set of statuses.
    QList<int> statusList() const
    {
        QList<int> list;
        for (const QList<QVariant>& status : statuses)
            list << status.at(0).toInt();
        return list;
    }

    // What a failed import must leave as it was.
    struct State
    {
        // Stores are compared by address: an import that builds a new store is noticed even if its
        // content equals the old one. The files are compared byte by byte.
        VersionStore* versions;
        EtsInfo* etsInfo;
        QByteArray versionFile;
        QByteArray etsInfoFile;
        bool operator==(const State& o) const
        {
            return versions == o.versions && etsInfo == o.etsInfo && versionFile == o.versionFile
                && etsInfoFile == o.etsInfoFile;
        }
    };
    // Reads the files at the moment of the call, so the state to compare with has to be taken
    // before the import starts.
    State state() const
    {
        return { dbman.version_store(), dbman.ets_info(), readBytes(versionPath()),
            readBytes(etsInfoPath()) };
    }
};

} // namespace

// The fixtures are written once into a temporary folder and only read afterwards, while each test
// function, and each row of its data, builds its own ImportFixture. No manager, login or spy is
// carried over from one case to the next.
class TestProjectFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_fixtures;

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixtures.isValid());
        // A failure in initTestCase() makes Qt Test skip the remaining tests, so a script that
        // cannot run is reported once instead of as a missing file in every row.
        QVERIFY2(runScript({ "write", m_fixtures.path() }), "make_fixtures.py could not write the fixtures");
    }

    void importFixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("withEtsInfo");

        // 22 closes failed imports too, so it is no sign of success. What marks a good import is 8
        // followed directly by 22, with nothing in between.
        const QList<int> imported { 6, 7, 8, 22 };
        QTest::newRow("valid") << "valid.tvd" << imported << 0 << false;
        QTest::newRow("ETS information") << "valid_ets.tvd" << imported << 0 << true;
        QTest::newRow("ETS information ##00") << "valid_ets_marker.tvd" << imported << 0 << true;
        QTest::newRow("function list ##01 skipped") << "valid_function_list.tvd" << imported << 0 << true;
        QTest::newRow("no versions entry") << "valid_no_versions.tvd" << imported << 0 << false;

        // These three fail before any section is read: 19 stands where 8 would be, and no error
        // code is emitted.
        QTest::newRow("missing file") << "missing.tvd" << QList<int> { 6, 7, 19, 22 } << 0 << false;
        QTest::newRow("18 bytes") << "short_18.tvd" << QList<int> { 6, 7, 19, 22 } << 0 << false;
        QTest::newRow("trailer 0003") << "trailer_0003.tvd" << QList<int> { 6, 7, 19, 22 } << 0 << false;

        // The status for a size that runs past the end of the file and the one for content that
        // does not unpack. Only the version section tells them apart (10 and 11); for the others
        // both columns are equal. The loop makes two rows of each entry, for example
        // version_past_end.tvd and version_bad_zlib.tvd.
        const struct
        {
            const char* name;
            int past, bad;
        } sections[] = { { "version", 10, 11 }, { "database", 11, 11 }, { "schedulers", 12, 12 },
            { "sequences", 13, 13 }, { "ets", 14, 14 } };
        for (const auto& s : sections) {
            QTest::addRow("%s size past the end", s.name)
                << QString("%1_past_end.tvd").arg(s.name) << QList<int> { 6, 7, 8, s.past, 22 } << 0 << false;
            QTest::addRow("%s bad zlib", s.name)
                << QString("%1_bad_zlib.tvd").arg(s.name) << QList<int> { 6, 7, 8, s.bad, 22 } << 0 << false;
        }
        // An enormous claim counts as content that does not unpack: the version section gives 11
        // here, not the 10 of a size past the end.
        QTest::newRow("version claims 2 GiB")
            << "version_2gib.tvd" << QList<int> { 6, 7, 8, 11, 22 } << 0 << false;
        QTest::newRow("database claims 2 GiB")
            << "database_2gib.tvd" << QList<int> { 6, 7, 8, 11, 22 } << 0 << false;

        // From here on the sections unpack but what they say is refused. That is when an error
        // code joins the status: 9 goes with the version section, 18 with the version of the
        // database.
        QTest::newRow("configurator and device set")
            << "version_both_set.tvd" << QList<int> { 6, 7, 8, 9, 22 } << 1004 << false;
        QTest::newRow("major 2") << "version_major_2.tvd" << QList<int> { 6, 7, 8, 9, 22 } << 1001 << false;
        QTest::newRow("database 2.0.0")
            << "database_2.0.0.tvd" << QList<int> { 6, 7, 8, 18, 22 } << 1008 << false;
        // An empty version and one that is no number share 1002, whereas the well-formed 2.0.0
        // above is refused with 1008.
        QTest::newRow("database \"\"")
            << "database_empty_version.tvd" << QList<int> { 6, 7, 8, 18, 22 } << 1002 << false;
        QTest::newRow("database x") << "database_x.tvd" << QList<int> { 6, 7, 8, 18, 22 } << 1002 << false;
    }
    void importFixtures()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, statuses);
        QFETCH(int, error);
        QFETCH(bool, withEtsInfo);

        ImportFixture f;
        const ImportFixture::State before = f.state();
        f.dbman.restorePersistentDbFromFile(m_fixtures.filePath(file));

        QCOMPARE(f.statusList(), statuses);
        // An error of 0 in the table means that no error may be emitted at all, not that code 0 is
        // expected.
        QCOMPARE(f.errorCodes(), error ? QList<int> { error } : QList<int>());
        // Both conditions are needed: {6, 7, 19, 22} has four entries but no 8, and {6, 7, 8, 11,
        // 22} has the 8 but five entries.
        const bool imported = statuses.contains(8) && statuses.size() == 4;
        if (!imported) {
            // However far the import came, a refused file must not reach the network manager,
            // replace a store or touch a file on disk.
            QCOMPARE(f.setDb.count(), 0);
            QVERIFY(f.state() == before);
            return;
        }
        QCOMPARE(f.setDb.count(), 1);
        // The request carries one object. Schedules and scenes travel in sections of their own in
        // the file, and the import has put them back under "schedulers" and "scenary".
        const QJsonObject database = f.setDb.first().first().toJsonObject();
        QCOMPARE(database["schedulers"]["objects_list"]["1"]["name"].toString(), QStringLiteral("Morning"));
        QCOMPARE(database["scenary"]["objects_list"]["2"]["name"].toString(), QStringLiteral("Evening"));
        QCOMPARE(database["scenary"]["enabled"].toBool(), false);
        QCOMPARE(database["items"]["objects_list"]["7"]["name"].toString(), QStringLiteral("Hall light"));

        // The file's version store, stamped with this program's version.
        QVERIFY(f.dbman.version_store() != before.versions);
        // Checked in memory and on disk, since the import has to replace the store and also save
        // it.
        QCOMPARE(f.dbman.version_store()->getConfigurator()->getRevision(), QStringLiteral("22"));
        QCOMPARE(fromFile(f.versionPath())["configurator"]["revision"].toString(), QStringLiteral("22"));
        QCOMPARE(fromFile(f.versionPath())["dca"]["major"].toString(), QString());
        if (withEtsInfo) {
            QCOMPARE(f.dbman.ets_info()->getProject(), QStringLiteral("Family house"));
            QCOMPARE(fromFile(f.etsInfoPath())["rooms"].toArray(), QJsonArray({ "Hall", "Kitchen" }));
        } else {
            // A file without ETS information leaves the present one alone: the same object and the
            // same bytes, not an emptied one.
            QCOMPARE(f.dbman.ets_info(), before.etsInfo);
            QCOMPARE(readBytes(f.etsInfoPath()), before.etsInfoFile);
        }
    }

    // The demo project out and in again: the script reads what the export
    // wrote, and the import hands the same project to the network manager
    // with the schedules and scenes of sections 3 and 4.
    void demoProjectRoundTrip()
    {
        ImportFixture f;
        f.dbman.createDatabase(demoProject());
        // A value set by hand shows that the export takes the ETS information from the manager's
        // store and not from the file on disk, which has no project name.
        f.dbman.ets_info()->setProject(QStringLiteral("Demo house"));
        const QString path = f.dir.filePath("demo.tvd");
        f.dbman.backupPersistentDbToFile(path);
        QCOMPARE(f.statusList(), QList<int>({ 0, 2, 5 }));
        QCOMPARE(f.errorCodes(), QList<int>());

        QByteArray checked;
        QVERIFY2(runScript({ "check", path }, &checked), "make_fixtures.py refused the exported file");
        const QJsonObject sections = QJsonDocument::fromJson(checked).object();
        const QJsonObject demo = demoProject();
        // keys() returns the keys sorted, so the lists agree whatever order the objects were
        // written in. Only the presence of the elements is checked here; their content follows
        // after the import.
        QCOMPARE(sections["schedulers"]["objects_list"].toObject().keys(),
            demo["schedulers"]["objects_list"].toObject().keys());
        QCOMPARE(sections["sequences"]["objects_list"].toObject().keys(),
            demo["scenary"]["objects_list"].toObject().keys());
        QCOMPARE(sections["database"]["items"]["objects_list"].toObject().keys(),
            demo["items"]["objects_list"].toObject().keys());
        QCOMPARE(sections["etsinfo"]["project"].toString(), QStringLiteral("Demo house"));
        // The export fills the configurator's version and leaves the device's empty. A file with
        // both set is refused with 1004, as importFixtures() shows, so an export that filled both
        // could not be read back.
        QCOMPARE(sections["version"]["configurator"]["minor"].toString(), QStringLiteral("0"));
        QCOMPARE(sections["version"]["device"]["major"].toString(), QString());

        // Only the statuses are cleared. The database request is still counted from the start, so
        // the single one below also shows that the export sent none.
        f.statuses.clear();
        f.dbman.restorePersistentDbFromFile(path);
        QCOMPARE(f.statusList(), QList<int>({ 6, 7, 8, 22 }));
        QCOMPARE(f.setDb.count(), 1);
        QJsonObject restored = f.setDb.first().first().toJsonObject();
        QCOMPARE(restored["schedulers"].toObject(), sections["schedulers"].toObject());
        QCOMPARE(restored["scenary"].toObject(), sections["sequences"].toObject());
        // createPersistentDbJson() gives the database section alone, without schedules and scenes.
        // They have been compared above and must go before the remaining object can be equal as a
        // whole.
        restored.remove("schedulers");
        restored.remove("scenary");
        QCOMPARE(restored, f.dbman.createPersistentDbJson());
    }

    // Above 40956 compressed bytes the export warns once and goes on.
    void largeProjectWarnsAndIsWritten()
    {
        ImportFixture f;
        // Descriptions that do not compress push the database section over the limit.
        QJsonObject project = bench::generatedProject(QStringLiteral("1.0.2"));
        QJsonObject items = project.value("items").toObject().value("objects_list").toObject();
        // The fixed seed gives the same descriptions, and so the same file size, in each run.
        QRandomGenerator random(24);
        for (auto it = items.begin(); it != items.end(); ++it) {
            QJsonObject item = it->toObject();
            // A 64-bit number has at most 13 digits in base 36, so each item gets up to 26
            // characters with hardly any repetition for zlib to use.
            item["description"]
                = QString::number(random.generate64(), 36) + QString::number(random.generate64(), 36);
            *it = item;
        }
        project["items"] = QJsonObject { { "objects_list", items } };
        f.dbman.createDatabase(project);
        const QString path = f.dir.filePath("large.tvd");
        f.dbman.backupPersistentDbToFile(path);
        QByteArray checked;
        QVERIFY2(runScript({ "check", path }, &checked), "make_fixtures.py refused the exported file");
        const QJsonObject sections = QJsonDocument::fromJson(checked).object();
        // Guards the test itself: if the generated project ever became smaller than the limit, the
        // missing warning would be blamed on the export.
        QVERIFY(sections["database_size"].toInt() > TvdFile::DatabaseSizeWarning);
        QCOMPARE(f.statusList().count(DbMan::DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING), 1);
        QCOMPARE(f.statusList().last(), int(DbMan::DBMAN_BACKUP_STATUS_DONE));
    }

    void failedWriteIsNoSuccess()
    {
        ImportFixture f;
        f.dbman.createDatabase(demoProject());
        const QString folder = f.dir.filePath("readonly");
        QVERIFY(QDir().mkpath(folder));
        // Has to be written before the folder becomes read-only. One export then meets an existing
        // file and the other a new name.
        writeBytes(folder + "/kept.tvd", "old export");
        {
            ReadOnlyFolder readOnly(folder);
            REQUIRE_READ_ONLY(readOnly);
            f.dbman.backupPersistentDbToFile(folder + "/kept.tvd");
            f.dbman.backupPersistentDbToFile(folder + "/new.tvd");
        }
        // Each export reports its own failure, and its statuses end in 1 where a successful one
        // ends in 5.
        QCOMPARE(f.errorCodes(), QList<int>({ 1005, 1005 }));
        QCOMPARE(f.statusList(), QList<int>({ 0, 2, 1, 0, 2, 1 }));
        // The old export must survive with its content, so the target may not be emptied before
        // the new data can be written.
        QCOMPARE(readBytes(folder + "/kept.tvd"), QByteArray("old export"));
        QVERIFY(!QFile::exists(folder + "/new.tvd"));
    }

    void consistencyWait_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<bool>("runEnds");
        QTest::addColumn<QList<int>>("statuses");
        // Compared with a plain export (0, 2, 5), the wait adds 3 at its start and 4 at its end,
        // before anything is written. An import waits only after the file has been accepted: 20
        // and 21 come after 8. When the wait runs out, the closing 4 or 21 is missing.
        QTest::newRow("export, run ends") << true << true << QList<int> { 0, 3, 4, 2, 5 };
        QTest::newRow("export, run goes on") << true << false << QList<int> { 0, 3, 1 };
        QTest::newRow("import, run ends") << false << true << QList<int> { 6, 7, 8, 20, 21, 22 };
        QTest::newRow("import, run goes on") << false << false << QList<int> { 6, 7, 8, 20, 22 };
    }
    void consistencyWait()
    {
        QFETCH(bool, exporting);
        QFETCH(bool, runEnds);
        QFETCH(QList<int>, statuses);
        ImportFixture f;
        f.dbman.createDatabase(demoProject());
        const ImportFixture::State before = f.state();
        // Has to come before the export or import, which look at the run when they reach their
        // wait.
        f.dbman.onPersistentConsistencyInRun(true);
        // The run's end arrives as a queued call, as from the network manager.
        if (runEnds)
            QTimer::singleShot(50, &f.dbman, [&f] { f.dbman.onPersistentConsistencyInRun(false); });
        const QString path = exporting ? f.dir.filePath("out.tvd") : m_fixtures.filePath("valid_ets.tvd");
        if (exporting)
            f.dbman.backupPersistentDbToFile(path);
        else
            f.dbman.restorePersistentDbFromFile(path);
        // The statuses are complete as soon as the call returns. The timer lives in this same
        // thread, so it can fire only because the wait inside the call processes events.
        QCOMPARE(f.statusList(), statuses);
        // A wait that runs out is reported with one error; for an import this is the only
        // difference to the caller besides the missing 21, as 22 is sent either way.
        QCOMPARE(f.errorCodes().size(), runEnds ? 0 : 1);
        if (exporting)
            QCOMPARE(QFile::exists(path), runEnds);
        else if (!runEnds)
            QVERIFY(f.state() == before && f.setDb.isEmpty());
    }

    void importNeedsAdministrator()
    {
        ImportFixture f;
        f.login(0x0001);
        const ImportFixture::State before = f.state();
        f.dbman.restorePersistentDbFromFile(m_fixtures.filePath("valid_ets.tvd"));
        f.dbman.restorePersistentDbFromObject(QJsonObject { { "items", QJsonObject() } });
        // Two imports were refused but only the one from a file sends statuses. The one from an
        // object reports its refusal by the error alone.
        QCOMPARE(f.statusList(), QList<int>({ 6, 22 }));
        QCOMPARE(f.errorCodes(), QList<int>({ 1007, 1007 }));
        QVERIFY(f.state() == before && f.setDb.isEmpty());

        f.login(0x8000);
        f.statuses.clear();
        const QJsonObject project { { "items", QJsonObject() } };
        f.dbman.restorePersistentDbFromObject(project);
        // An import from an object has its own pair of statuses, and the object reaches the
        // network manager unchanged.
        QCOMPARE(f.statusList(), QList<int>({ 23, 24 }));
        QCOMPARE(f.setDb.count(), 1);
        QCOMPARE(f.setDb.first().first().toJsonObject(), project);
    }

    // A client whose core is not online would drop the project: the import
    // says so and changes nothing.
    void importWhileTheCoreIsOffline_data()
    {
        QTest::addColumn<int>("connectivity");
        QTest::addColumn<bool>("imported");
        QTest::newRow("waiting for the core")
            << int(ConnectivityModel::CONNECTIVITY_STATUS_WAIT_SERVER) << false;
        QTest::newRow("broker lost") << int(ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE) << false;
        QTest::newRow("connected") << int(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL) << true;
        QTest::newRow("offline programming")
            << int(ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING) << true;
    }
    void importWhileTheCoreIsOffline()
    {
        QFETCH(int, connectivity);
        QFETCH(bool, imported);
        ImportFixture f;
        // A plain QObject is enough, because the import's request is observed through the
        // manager's signal and not through this object.
        QObject netman;
        f.dbman.setNetworkManager(&netman);
        f.dbman.connectivity()->setStatus(connectivity);
        const ImportFixture::State before = f.state();
        f.dbman.restorePersistentDbFromFile(m_fixtures.filePath("valid_ets.tvd"));
        // The statuses are the same in all rows, so they cannot tell whether the project was
        // taken. The difference shows in the request, the error and the state.
        QCOMPARE(f.statusList(), QList<int>({ 6, 7, 8, 22 }));
        QCOMPARE(f.setDb.count(), imported ? 1 : 0);
        QCOMPARE(f.errorCodes().size(), imported ? 0 : 1);
        QCOMPARE(f.state() == before, !imported);
        // netman is declared after f and is therefore destroyed before it; the manager must let go
        // of the pointer first.
        f.dbman.setNetworkManager(nullptr);
    }

    void externalCopies()
    {
        ImportFixture f;
        DbManProjectFile files(&f.dbman);
        const QString folder = f.dbman.getPersistentDbToFilePath();
        // Starts from an empty folder, so that the first copy finds its name free and the count at
        // the end is exact.
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        const QString outside = f.dir.filePath("outside/");
        writeBytes(outside + "a/backup.tvd", "first");
        writeBytes(outside + "b/backup.tvd", "second");
        writeBytes(outside + "my.backup.tvd", "third");
        writeBytes(folder + "/my.backup.tvd", "mine");

        // A free name is kept as it is; only a taken one gets digits added.
        QCOMPARE(files.copyExternalFile(outside + "a/backup.tvd"), folder + "/backup.tvd");
        const QString second = files.copyExternalFile(outside + "b/backup.tvd");
        const QString third = files.copyExternalFile(outside + "my.backup.tvd");
        QCOMPARE(QFileInfo(second).path(), folder);
        QVERIFY2(
            QRegularExpression("^backup-\\d{15,17}\\.tvd$").match(QFileInfo(second).fileName()).hasMatch(),
            qPrintable(second));
        // The name is cut at its first dot and only the last suffix is kept: my.backup.tvd becomes
        // my-, the digits and .tvd, not my.backup- and the digits.
        QVERIFY2(QRegularExpression("^my-\\d{15,17}\\.tvd$").match(QFileInfo(third).fileName()).hasMatch(),
            qPrintable(third));
        QCOMPARE(readBytes(second), QByteArray("second"));
        QCOMPARE(readBytes(third), QByteArray("third"));
        // What was in the folder stays as it was.
        QCOMPARE(readBytes(folder + "/backup.tvd"), QByteArray("first"));
        QCOMPARE(readBytes(folder + "/my.backup.tvd"), QByteArray("mine"));

        // Only a file name is taken: no name, no copy.
        for (const QString& path : { QString(), QStringLiteral("/"), outside + "a/..", outside + "a/./" })
            QCOMPARE(files.copyExternalFile(path), QString());
        // The two files named backup and the two named my; the refused paths have added nothing.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 4);
    }

    void externalImportChecks_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<int>("permission");
        QTest::addColumn<bool>("theme");
        QTest::addColumn<int>("error");
        // Each row breaks one condition and keeps the other two, so the code can be traced to it.
        // 0x7fff sets all bits below 0x8000, which shows that no sum of lesser rights stands in
        // for the administrator's.
        QTest::newRow("no device") << false << 0x8000 << true << 1006;
        QTest::newRow("no administrator") << true << 0x7fff << true << 1007;
        QTest::newRow("no theme manager") << true << 0x8000 << false << 1007;
    }
    void externalImportChecks()
    {
        QFETCH(bool, device);
        QFETCH(int, permission);
        QFETCH(bool, theme);
        QFETCH(int, error);
        ImportFixture f;
        const QString folder = f.dbman.getPersistentDbToFilePath();
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        if (!device)
            f.dbman.device_store()->setCurrentKey(QString());
        f.login(permission);
        if (!theme)
            f.dbman.setTheme_manager(nullptr);
        QSignalSpy ets(&f.dbman, &DbMan::startEtsImportwithFile);
        // One file serves all three calls, whatever its type, because the refusal has to come
        // before the file is looked at.
        const QString file = m_fixtures.filePath("valid.tvd");
        f.dbman.onImportExternalConf(file);
        f.dbman.onImportExternalEts(file);
        f.dbman.onImportExternalTerminal(file);
        QCOMPARE(f.errorCodes(), QList<int>({ error, error, error }));
        QVERIFY(f.statuses.isEmpty() && f.setDb.isEmpty() && ets.isEmpty());
        // The checks come before the copy: a refused file must not even be left in the project
        // folder.
        QVERIFY(QDir(folder).isEmpty());
    }

    void externalImports()
    {
        ImportFixture f;
        QString folder = f.dbman.getPersistentDbToFilePath();
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        f.dbman.onImportExternalConf(m_fixtures.filePath("valid_ets.tvd"));
        QCOMPARE(f.statusList(), QList<int>({ 6, 7, 8, 22 }));
        QCOMPARE(f.setDb.count(), 1);
        QVERIFY(QFile::exists(folder + "/valid_ets.tvd"));
        // The imported ETS information names the project, and so the folder.
        folder = f.dbman.getPersistentDbToFilePath();
        QVERIFY(folder.endsWith("/Family house"));

        const QString project = f.dir.filePath("house.knxproj");
        // The content is no real ETS project. The manager only copies the file and passes its path
        // on, so nothing here opens it.
        writeBytes(project, "ets");
        QSignalSpy ets(&f.dbman, &DbMan::startEtsImportwithFile);
        QSignalSpy options(&f.dbman, &DbMan::etsimportconfChanged);
        f.dbman.onImportExternalEts(project);
        QCOMPARE(ets.count(), 1);
        // The path handed on is that of the copy in the project folder, so the import no longer
        // depends on the file outside.
        QCOMPARE(ets.first().first().toString(), folder + "/house.knxproj");
        QCOMPARE(f.dbman.etsimportconf().value("file").toString(), folder + "/house.knxproj");
        // The file is entered in the options without the change signal; whoever needs the path
        // gets it from startEtsImportwithFile.
        QCOMPARE(options.count(), 0);
        QCOMPARE(f.errorCodes(), QList<int>());
    }
};

QTEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
