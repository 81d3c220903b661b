// The demo project against the program's network manager and a real core
// (tavodesk-testcore --demo on a private mosquitto): it passes every check
// of the build as it stands, so a demo start repairs nothing.

#include "democoreclient.h"

#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>

#include <QtTest>

using namespace checks;
using namespace netmantest;

class TestDbManDemoCore : public QObject
{
    Q_OBJECT

private slots:
    void theDemoPassesEveryCheckUnchanged()
    {
        DemoCoreClient client;
        QVERIFY(client.start());

        {
            DbMan db;
            db.setNetworkManager(client.thread->netman);
            Sent sent(&db);
            db.createDatabase(client.loaded);
            QTest::qWait(500);
            QCOMPARE(sent.total(), 0);
            // What the core holds is what the manager shows.
            const QJsonObject demo = readJson(DEMO_PERSISTENT);
            QCOMPARE(
                db.item_store()->getObjects_list().keys(), demo["items"]["objects_list"].toObject().keys());
            QCOMPARE(db.element_store()->getObjects_list().keys(),
                demo["elements"]["objects_list"].toObject().keys());
            QCOMPARE(db.element_store()->getPage_stack().keys(), QStringList({ "0", "sys" }));
        }
        flushDeletes();
    }
};

QTEST_MAIN(TestDbManDemoCore)
#include "tst_dbman_democore.moc"
