// The demo project against the program's network manager and a real core
// (tavodesk-testcore --demo on a private mosquitto): it passes every check
// of the build as it stands, so a demo start repairs nothing.

#include "offlinecore.h"

#include "../../net/coreprocess.h"

#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>

#include <QtTest>

using namespace checks;
using namespace netmantest;
using testsupport::MosquittoBroker;

class TestDbManDemoCore : public QObject
{
    Q_OBJECT

private slots:
    void theDemoPassesEveryCheckUnchanged()
    {
        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        CoreProcess core;
        QVERIFY(core.startOn(broker, { "--demo" }));
        ConfigRoot root;
        QVERIFY(root.writeBrokerConfig("1", brokerGlobal(broker)));

        NetManThread thread;
        StatusTrail statuses(thread.netman);
        QJsonObject loaded;
        QObject guard;
        connect(
            thread.netman, &NetMan::reloadDb, &guard, [&loaded](const QJsonObject& json) { loaded = json; });
        thread.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), false, broker.host(), true);
        QTRY_VERIFY_WITH_TIMEOUT(statuses.connectStatuses().contains("6") && !loaded.isEmpty(), WAIT_MS);

        {
            DbMan db;
            db.setNetworkManager(thread.netman);
            Sent sent(&db);
            db.createDatabase(loaded);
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
