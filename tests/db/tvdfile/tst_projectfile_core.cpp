// The project file end to end: the program's network manager as a client of
// tavodesk-testcore --demo on a private mosquitto. An export, a change on the
// core, and the import of the file: the core holds the exported project again.

#include "../dbmanchecks/democoreclient.h"

#include <itemstore/itemstore.h>

#include <QtTest>

using namespace checks;
using namespace netmantest;

class TestProjectFileCore : public QObject
{
    Q_OBJECT

private slots:
    void exportChangeImport()
    {
        DemoCoreClient client;
        QVERIFY(client.start());
        NetMan* netman = client.thread->netman;
        QJsonObject& loaded = client.loaded;
        const QJsonObject exported = loaded;

        {
            DemoDbMan manager;
            QVERIFY(manager.wire(netman));
            DbMan& db = manager.db;
            db.connectNetMan();
            db.createDatabase(loaded);
            QSignalSpy statusSpy(&db, &DbMan::backupRestoreStatusChanged);
            QSignalSpy errors(&db, &DbMan::dbError);
            QSignalSpy sentDb(&db, &DbMan::dbRequestSetDb);

            const QString file = manager.data.filePath("demo.tvd");
            db.backupPersistentDbToFile(file);
            QCOMPARE(statusSpy.last().first().toInt(), int(DbMan::DBMAN_BACKUP_STATUS_DONE));

            // The project changes on the core: an item goes.
            const QString key = exported["items"]["objects_list"].toObject().keys().first();
            db.deleteItem(key);
            QTRY_VERIFY_WITH_TIMEOUT(!db.item_store()->getObjects_list().contains(key), WAIT_MS);

            loaded = QJsonObject();
            statusSpy.clear();
            db.restorePersistentDbFromFile(file);
            QCOMPARE(statusSpy.last().first().toInt(), int(DbMan::DBMAN_IMPORT_STATUS_DONE));
            QCOMPARE(statusSpy.count(), 4);
            QCOMPARE(errors.count(), 0);
            QCOMPARE(sentDb.count(), 1);
            // The core loads the file's project and sends it whole again.
            QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), WAIT_MS);
            const QJsonObject reloaded = loaded;
            QCOMPARE(reloaded["items"]["objects_list"].toObject().keys(),
                exported["items"]["objects_list"].toObject().keys());
            QCOMPARE(reloaded["schedulers"].toObject(), exported["schedulers"].toObject());
            QCOMPARE(reloaded["scenary"]["objects_list"].toObject().keys(),
                exported["scenary"]["objects_list"].toObject().keys());
            db.disconnectNetMan();
        }
        flushDeletes();
    }
};

QTEST_MAIN(TestProjectFileCore)
#include "tst_projectfile_core.moc"
