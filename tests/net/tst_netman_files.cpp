// NetMan's database files: load, migration with its backup, refusal of a
// newer project, the wiring of the engine, and saving: once per burst, at the
// latest after the cap, at teardown, never in the demo, never the cloud
// token, and again after a failed write.

#include "netmanfixture.h"

#include <datamodels/connectivitymodel.h>
#include <support/logcapture.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace netmantest;

namespace {

// Both texts are compared as whole messages, so they must match the engine's log lines to the
// letter. Each logged line stands for one save, which lets the tests count saves without watching
// the files.
const QString PERSISTENT_SAVE = QStringLiteral("Save persistent database configuration");
const QString REALTIME_SAVE = QStringLiteral("Save realtime database configuration");

// Counts whole-message matches, not substrings, whatever the level or the function that logged
// them. Callers compare the number before and after a wait to see whether another save has
// happened.
int countOf(const LogCapture& log, const QString& message)
{
    int count = 0;
    for (const LogCapture::Entry& entry : log.entries())
        count += entry.message == message ? 1 : 0;
    return count;
}

// Picks entries by level and keeps their order. The failed-write test polls this list, so it is
// built anew from the capture on each call.
QStringList errorsOf(const LogCapture& log)
{
    QStringList errors;
    for (const LogCapture::Entry& entry : log.entries()) {
        if (entry.level == QLatin1String("ERROR"))
            errors.append(entry.message);
    }
    return errors;
}

// A change of the project as the core (or the engine itself) reports it.
bool changeDescription(NetMan& netman, const QString& description)
{
    return netman.database()->getPersistent()->update(
        QJsonObject { { "topic", "status/DB/persistent/general/description" }, { "payload", description } });
}

// The payload carries just the value, under the key of one item, in the form the core uses for a
// live status. The result is that of the update, so a test can stop at once when the engine
// refuses the change.
bool changeItemValue(NetMan& netman, const QString& key, const QString& value)
{
    return netman.database()->getRealtime()->update(
        QJsonObject { { "topic", "status/DB/realtime/items/objects_list/" + key },
            { "payload", QJsonObject { { "value", value } } } });
}

// Reads the file on disk and not NetMan's memory, so a description shows up here after it has
// really been written. A missing "general" or "description" ends as an empty string, because
// QJsonValue converts an undefined value to an empty object or string; a polling caller can
// therefore simply go on asking.
QString storedDescription(const ConfigRoot& root)
{
    return readJson(root.persistentFile("1")).value("general").toObject().value("description").toString();
}

} // namespace

// Every test builds its own ConfigRoot, so no project file passes from one test to the next and
// the slots may run in any order.
class TestNetManFiles : public QObject
{
    Q_OBJECT

private:
    // Installs the demo as the ordinary project "1" and loads it offline with demo mode off, so
    // that saves go to real files. It returns null when the installation or the load fails, which
    // is why callers verify the pointer first. Callers declare the root before the NetMan: locals
    // are destroyed in reverse order, so the folder is still there when NetMan goes.
    std::unique_ptr<NetMan> offlineProgramming(ConfigRoot& root)
    {
        if (!root.installDemo("1"))
            return nullptr;
        auto netman = std::make_unique<NetMan>();
        // The short times are set before the load, so that saves started by initialize already
        // follow them.
        netman->setTimings(fastTimings());
        netman->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", root.path(), false, QString(), false);
        if (netman->getNetManStatus() != NetMan::NET_MAN_STATUS_INITIALIZED)
            return nullptr;
        return netman;
    }

private slots:
    // Three changes 100 ms apart with a 200 ms quiet time: one save, 200 ms
    // after the third.
    void aBurstOfChangesIsSavedOnce()
    {
        ConfigRoot root;
        auto netman = offlineProgramming(root);
        QVERIFY(netman);
        // The capture starts after the load, so the counts below belong to the test's own changes.
        LogCapture log(QStringLiteral("net"));
        for (const char* description : { "one", "two", "three" }) {
            QVERIFY(changeDescription(*netman, description));
            QTest::qWait(100);
        }
        // About 300 ms have passed since the first change but only 100 ms since the third. A quiet
        // time that did not restart with each change would have run out at 200 ms and this count
        // would be 1.
        QCOMPARE(countOf(log, PERSISTENT_SAVE), 0);
        QTRY_COMPARE_WITH_TIMEOUT(countOf(log, PERSISTENT_SAVE), 1, WAIT_MS);
        QCOMPARE(storedDescription(root), QStringLiteral("three"));
        // Twice the quiet time: a second save left over from the first two changes would show up
        // here.
        QTest::qWait(400);
        QCOMPARE(countOf(log, PERSISTENT_SAVE), 1);
    }

    // Changes that never pause for the quiet time are saved at the cap.
    void aStreamOfChangesIsSavedByTheCap()
    {
        ConfigRoot root;
        auto netman = offlineProgramming(root);
        QVERIFY(netman);
        LogCapture log(QStringLiteral("net"));
        QElapsedTimer clock;
        clock.start();
        qint64 firstSave = -1;
        // The changes come about 50 ms apart, a quarter of the 200 ms quiet time, so the quiet
        // time keeps restarting and cannot end while the loop runs. The time of the first save is
        // taken once, after the wait in which it was seen.
        for (int change = 0; clock.elapsed() < 2200; ++change) {
            QVERIFY(changeDescription(*netman, QString::number(change)));
            QTest::qWait(50);
            if (firstSave < 0 && countOf(log, PERSISTENT_SAVE) > 0)
                firstSave = clock.elapsed();
        }
        // A save before 1400 ms would mean that the quiet time had fired in spite of the stream;
        // one after 2200 ms would mean that the cap had not. Without a save firstSave is still -1
        // and fails the lower bound. The failure message prints the measured time.
        QVERIFY2(firstSave >= 1400 && firstSave < 2200, qPrintable(QString::number(firstSave)));
    }

    // Both databases are changed and torn down with no wait between, so neither quiet time can
    // have run out. The files are read right after uninitialize returns, which means that the
    // writing has to be complete by then and may not be left to the event loop.
    void uninitializeWritesWhatWaits()
    {
        ConfigRoot root;
        auto netman = offlineProgramming(root);
        QVERIFY(netman);
        LogCapture log(QStringLiteral("net"));
        QVERIFY(changeDescription(*netman, "kept"));
        QVERIFY(changeItemValue(*netman, "1", "0"));
        netman->uninitialize();
        QCOMPARE(storedDescription(root), QStringLiteral("kept"));
        QCOMPARE(readJson(root.realtimeFile("1"))
                     .value("items")
                     .toObject()
                     .value("objects_list")
                     .toObject()
                     .value("1")
                     .toObject()
                     .value("value")
                     .toString(),
            QStringLiteral("0"));
        // The count is taken after teardown and compared again 2 s later, ten times the quiet
        // time. A save timer that survived uninitialize would raise it.
        const int saves = countOf(log, PERSISTENT_SAVE) + countOf(log, REALTIME_SAVE);
        QTest::qWait(2000);
        QCOMPARE(countOf(log, PERSISTENT_SAVE) + countOf(log, REALTIME_SAVE), saves);
    }

    // A project of an older version is kept as read before it is migrated.
    void migrationKeepsABackupOfTheProjectAsRead()
    {
        ConfigRoot root;
        QJsonObject project = readJson(DEMO_PERSISTENT);
        QJsonObject versions = project.value("versions").toObject();
        versions.insert("database", "1.0.1");
        // QJsonObject::value returns a copy, so the changed versions have to be put back into the
        // project. The other entries of "versions" stay as the demo has them.
        project.insert("versions", versions);
        QVERIFY(root.install("1", project, readJson(DEMO_REALTIME)));

        NetMan netman;
        // The spies are attached before initialize because both signals are emitted while it runs.
        QSignalSpy started(&netman, &NetMan::migrationStarted);
        QSignalSpy finished(&netman, &NetMan::migrationFinished);
        netman.initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", root.path(), false, QString(), false);
        QCOMPARE(netman.getNetManStatus(), int(NetMan::NET_MAN_STATUS_INITIALIZED));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first(), (QVariantList { "persistent", "1.0.1", "1.0.2" }));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first(), (QVariantList { "", "1.0.1", "1.0.2", 0 }));
        // The backup is compared with the whole project as installed, still at 1.0.1, while the
        // project file itself must already hold 1.0.2. A backup taken after the migration would
        // fail here.
        QCOMPARE(readJson(root.folder("1") + "database_persistent_backup_v1.json"), project);
        QCOMPARE(readJson(root.persistentFile("1")).value("versions").toObject().value("database").toString(),
            QStringLiteral("1.0.2"));
    }

    // A project this program cannot read is refused whole and left as it is.
    void aNewerMajorIsRefusedAndLeftAlone()
    {
        ConfigRoot root;
        QJsonObject project = readJson(DEMO_PERSISTENT);
        project.insert("versions", QJsonObject { { "database", "2.0.0" } });
        QVERIFY(root.install("1", project, readJson(DEMO_REALTIME)));
        // Raw bytes are kept rather than parsed JSON, so that even rewriting the same content with
        // other spacing or key order would count as a change.
        const QByteArray persistentBytes = readBytes(root.persistentFile("1"));
        const QByteArray realtimeBytes = readBytes(root.realtimeFile("1"));

        NetMan netman;
        // All three spies precede initialize, since the refusal and its message are reported
        // during the load.
        QSignalSpy started(&netman, &NetMan::migrationStarted);
        QSignalSpy messages(&netman, &NetMan::netManSystemMsg);
        QSignalSpy reload(&netman, &NetMan::reloadDb);
        netman.initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", root.path(), false, QString(), false);
        QCOMPARE(netman.getNetManStatus(), int(NetMan::NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB));
        QCOMPARE(started.count(), 0);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first(),
            (QVariantList {
                2, 5, "Database major version higher than supported version, App update required!" }));
        // From here the test tries the ways by which a refused project could still be used or
        // written: wiring the engine, asking for a save, having the GUI fetch the project, and
        // teardown. Wiring makes no connection and the GUI is given an empty object. The files are
        // compared after teardown, because teardown saves too.
        QCOMPARE(netman.connectDatabase(false), 0);
        netman.onDatabasePersistentSaveRequest();
        netman.onStatusGuiChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        QCOMPARE(reload.first().first().toJsonObject(), QJsonObject());
        netman.uninitialize();
        QCOMPARE(readBytes(root.persistentFile("1")), persistentBytes);
        QCOMPARE(readBytes(root.realtimeFile("1")), realtimeBytes);
        QVERIFY(!QFile::exists(root.folder("1") + "database_persistent_backup_v2.json"));
    }

    // The root starts empty and the demo is read from the program's Qt resources, so whatever
    // turns up in the root must have been written by NetMan.
    void theDemoIsNeverWritten()
    {
        ConfigRoot root;
        LogCapture log(QStringLiteral("net"));
        NetMan netman;
        netman.setTimings(fastTimings());
        netman.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", root.path(), false, QString(), false);
        QCOMPARE(netman.getPersistentFilePath(), QStringLiteral(":/conf/demo/0/database_persistent.json"));
        // The project must hold elements; otherwise an empty load could make the checks below pass
        // without anything to save.
        QVERIFY(!netman.database()->getPersistent()->getData()->getElements()->getObjects().isEmpty());
        QVERIFY(changeDescription(netman, "changed"));
        QVERIFY(changeItemValue(netman, "1", "0"));
        // Longer than the 200 ms quiet time, so the saves asked for by the two changes come due
        // before teardown adds its own request.
        QTest::qWait(400);
        netman.uninitialize();
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(countOf(log, PERSISTENT_SAVE) + countOf(log, REALTIME_SAVE), 0);
        // These lines prove that saves were asked for and turned down, so the zero above does not
        // merely mean that nobody asked. The bounds are lower limits because the exact number of
        // requests is not what is tested.
        QVERIFY(countOf(log, "Ignoring save persistent database request because in Demo mode!") >= 2);
        QVERIFY(countOf(log, "Save all database configuration ignored due in demo mode!") >= 1);
    }

    // The return value counts the connections a call has dealt with: 100 for the first call with
    // either flag and 0 for its repeat. The number is fixed here on purpose, so that adding or
    // dropping a connection in the engine has to be matched in this test.
    void theEngineIsWiredWithAHundredConnections()
    {
        ConfigRoot root;
        auto netman = offlineProgramming(root);
        QVERIFY(netman);
        QCOMPARE(netman->connectDatabase(false), 100);
        QCOMPARE(netman->connectDatabase(false), 0);
        QCOMPARE(netman->connectDatabase(true), 100);
        QCOMPARE(netman->connectDatabase(true), 0);
    }

    // A write that fails is said and tried again; nothing is reported saved.
    void aFailedWriteStaysPending()
    {
        ConfigRoot root;
        auto netman = offlineProgramming(root);
        QVERIFY(netman);
        LogCapture log(QStringLiteral("net"));
        // A folder in the file's place makes every write fail.
        QVERIFY(QFile::remove(root.persistentFile("1")));
        // mkpath cannot create a folder where a file of that name exists, so the file has to be
        // removed first.
        QVERIFY(QDir().mkpath(root.persistentFile("1")));
        QVERIFY(changeDescription(*netman, "retried"));
        QTRY_VERIFY_WITH_TIMEOUT(errorsOf(log).contains("The persistent database was not written to "
                                     + root.persistentFile("1") + "; the save stays pending"),
            WAIT_MS);
        // No further change is made after the folder is gone. The description can reach the file
        // only through the save that stayed pending.
        QVERIFY(QDir(root.persistentFile("1")).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(storedDescription(root), QStringLiteral("retried"), WAIT_MS);
    }

    // Live values are saved per burst too, and the cloud's API token stays in memory.
    void theRealtimeFileIsSavedPerBurstWithoutTheToken()
    {
        ConfigRoot root;
        auto netman = offlineProgramming(root);
        QVERIFY(netman);
        auto* realtime = netman->database()->getRealtime();
        // The token and the switch are set before the capture starts, so that the count below is
        // about the burst of item values.
        QVERIFY(realtime->update(
            QJsonObject { { "topic", "status/DB/realtime/installation/cloud/cloud_api_token" },
                { "payload", "secret-token" } }));
        QVERIFY(realtime->update(QJsonObject {
            { "topic", "status/DB/realtime/installation/cloud_enabled" }, { "payload", true } }));
        LogCapture log(QStringLiteral("net"));
        for (int value = 0; value < 10; ++value)
            QVERIFY(changeItemValue(*netman, "10", QString::number(value * 10)));
        // No event loop has run during the ten updates, so a save timer had no chance to fire. A
        // count above 0 would mean that an update writes directly.
        QCOMPARE(countOf(log, REALTIME_SAVE), 0);
        QTRY_COMPARE_WITH_TIMEOUT(countOf(log, REALTIME_SAVE), 1, WAIT_MS);

        const QJsonObject stored = readJson(root.realtimeFile("1"));
        // The last of the ten values is 9 * 10, stored as the string "90": the one save holds the
        // end of the burst, not its beginning.
        QCOMPARE(stored.value("items")
                     .toObject()
                     .value("objects_list")
                     .toObject()
                     .value("10")
                     .toObject()
                     .value("value"),
            QJsonValue("90"));
        QCOMPARE(stored.value("installation").toObject().value("cloud").toObject().value("cloud_api_token"),
            QJsonValue(""));
        // Searching the raw bytes finds the token under any other key as well. The getter
        // afterwards shows that leaving it out of the file did not remove it from memory.
        QVERIFY(!readBytes(root.realtimeFile("1")).contains("secret-token"));
        QCOMPARE(netman->getRtInstallationCloud(), qMakePair(true, QStringLiteral("secret-token")));
    }

    // The first save of a change made offline marks the device, once; the
    // saves of the load itself do not.
    void anOfflineChangeMarksTheDeviceOnce()
    {
        ConfigRoot root;
        QVERIFY(root.installDemo("1"));
        NetMan netman;
        netman.setTimings(fastTimings());
        // The spy is in place before the load, so a mark set by the load's own saves would already
        // be counted.
        QSignalSpy flag(&netman, &NetMan::processOfflineProgFlagChanged);
        netman.onStatusGuiChanged(NetMan::APP_GUI_STATUS_READY);
        netman.initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", root.path(), false, QString(), false);
        QCOMPARE(flag.count(), 0);
        QVERIFY(changeDescription(netman, "offline edit"));
        QTRY_COMPARE_WITH_TIMEOUT(flag.count(), 1, WAIT_MS);
        QCOMPARE(flag.first().first().toBool(), true);
        QVERIFY(changeDescription(netman, "second edit"));
        // This waits for the file and not for the flag: the second save must be done before the
        // flag can be counted again, or a second mark could simply come too late to be noticed.
        QTRY_COMPARE_WITH_TIMEOUT(storedDescription(root), QStringLiteral("second edit"), WAIT_MS);
        QCOMPARE(flag.count(), 1);
    }

    // Offline, nobody would ever stop a recording the smart button was left in.
    void aRecordingSmartButtonIsStoppedOffline()
    {
        ConfigRoot root;
        QJsonObject realtime = readJson(DEMO_REALTIME);
        realtime.insert("smartbutton", QJsonObject { { "state", "rec" }, { "rec_scena", "2" } });
        QVERIFY(root.install("1", readJson(DEMO_PERSISTENT), realtime));
        // The offline half has no need of a broker; the configuration is for the client started
        // further down on the same root.
        QVERIFY(root.writeBrokerConfig("1", unreachableBroker()));

        NetMan offline;
        offline.initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", root.path(), false, QString(), false);
        QCOMPARE(offline.getRtSmartbuttonState().first, QStringLiteral("stop"));
        offline.uninitialize();

        // The project is installed again because the offline run may have saved the stopped state
        // at teardown. The client must start from "rec" as well.
        QVERIFY(root.install("1", readJson(DEMO_PERSISTENT), realtime));
        NetMan client;
        client.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), false, "127.0.0.1", true);
        // Read straight after initialize, with no core present: in client mode the loaded state
        // and its scene "2" stay as they were in the file.
        QCOMPARE(client.getRtSmartbuttonState(), qMakePair(QStringLiteral("rec"), QStringLiteral("2")));
    }
};

// The saves hang on timers, so the tests need an application with an event loop, but no GUI.
QTEST_GUILESS_MAIN(TestNetManFiles)
#include "tst_netman_files.moc"
