// The ETS import end to end: the program's database manager as a client of
// tavodesk-testcore --demo on a private mosquitto, and the real import. A
// "Delete existing" import finalizes, the core holds the new set, and the
// elements' links still reach items with the addresses they had.

#include "../../db/dbmanchecks/democoreclient.h"

#include <datamodels/prefmodel.h>
#include <etsimport/etsimport.h>

#include <QSet>
#include <QtTest>

using namespace checks;
using namespace netmantest;

namespace {

const QString KNX = QStringLiteral("drivers/driver_knx/bus/1");

QJsonObject itemsOf(const QJsonObject& project)
{
    return project["items"]["objects_list"].toObject();
}

QSet<QString> keysOf(const QJsonObject& map)
{
    const QStringList keys = map.keys();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// Every element function's item key, with the element and function naming it.
QMultiMap<QString, QString> linksOf(const QJsonObject& project)
{
    QMultiMap<QString, QString> links;
    const QJsonObject elements = project["elements"]["objects_list"].toObject();
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        const QJsonObject functions = element.value()["function_map"].toObject();
        for (auto function = functions.begin(); function != functions.end(); ++function)
            links.insert(function.value().toString(), element.key() + "." + function.key());
    }
    return links;
}

// The project as the core holds it now: a device of its own, with nothing
// cached, connects and gets it whole.
QJsonObject reloadFromCore(DemoCoreClient& client)
{
    ConfigRoot root;
    if (!root.writeBrokerConfig("1", brokerGlobal(client.broker)))
        return QJsonObject();
    NetManThread reader;
    QJsonObject project;
    QObject guard;
    QObject::connect(
        reader.netman, &NetMan::reloadDb, &guard, [&project](const QJsonObject& json) { project = json; });
    reader.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), false, client.broker.host(), true);
    if (!QTest::qWaitFor([&project] { return !project.isEmpty(); }, WAIT_MS))
        qWarning("the core sent no project to a new device");
    return project;
}

} // namespace

class TestEtsImportCore : public QObject
{
    Q_OBJECT

private slots:
    void deleteExistingIntoTheDemo()
    {
        DemoCoreClient client;
        QVERIFY(client.start());
        const QJsonObject before = client.loaded;
        const QJsonObject oldItems = itemsOf(before);
        const QMultiMap<QString, QString> links = linksOf(before);
        QVERIFY(!links.isEmpty());

        {
            DemoDbMan manager;
            QVERIFY(manager.wire(client.thread->netman));
            DbMan& db = manager.db;
            db.connectNetMan();
            db.createDatabase(before);

            PrefModel rows;
            EtsImport ets(&db, [&rows] { return &rows; });
            connect(&db, &DbMan::etsImportDone, &ets, &EtsImport::onDbManDone);
            // The wizard's road: each step from the previous one's signal.
            connect(&ets, &EtsImport::etsImportItemsGenerated, &ets, &EtsImport::applyUpdates);
            connect(&ets, &EtsImport::etsImportDptSelectionRequired, &ets, &EtsImport::applyRules);
            connect(&ets, &EtsImport::etsImportDptSelectionSkip, &ets, &EtsImport::applyRules);
            connect(&ets, &EtsImport::etsImportRulesApplied, &ets, &EtsImport::finalize);
            QSignalSpy done(&ets, &EtsImport::etsImportDone);
            QSignalSpy aborted(&ets, &EtsImport::etsImportAborted);
            QSignalSpy timeout(&ets, &EtsImport::etsImportFinalzeTimeout);
            QSignalSpy errors(&ets, &EtsImport::errorDialog);

            ets.start({ { "file", QStringLiteral(ETS_TEST_DATA "/demo_subset.esf") }, { "driver_key", "1" },
                { "opt_delete_ex", true }, { "opt_update_ex", false }, { "opt_append_new", false },
                { "opt_remove_miss", false } });
            QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, WAIT_MS);
            QCOMPARE(aborted.count(), 0);
            QCOMPARE(timeout.count(), 0);
            QCOMPARE(errors.count(), 0);
            QVERIFY(!ets.isActive());
            db.disconnectNetMan();
        }
        flushDeletes();

        const QJsonObject after = itemsOf(reloadFromCore(client));
        QVERIFY(!after.isEmpty());

        // The export's addresses that the demo had keep their keys; the
        // other driver's items stay as they were; the rest of the driver's
        // old items are gone.
        QMap<QString, QString> keyOfAddress;
        QSet<QString> expected;
        for (auto it = oldItems.begin(); it != oldItems.end(); ++it) {
            const QJsonObject old = it.value().toObject();
            if (old["id_driver"].toString() != KNX) {
                expected.insert(it.key());
                QCOMPARE(after[it.key()].toObject(), old);
            } else if (!keyOfAddress.contains(old["command"].toString())) {
                keyOfAddress.insert(old["command"].toString(), it.key());
            }
        }
        const QStringList kept { "1/1/1", "1/1/3", "2/1/3", "3/1/3" };
        for (const QString& address : kept) {
            const QString key = keyOfAddress.value(address);
            QVERIFY2(links.contains(key), qPrintable(address + " should be an address some element uses"));
            expected.insert(key);
            QCOMPARE(after[key]["command"].toString(), address);
        }
        // The new addresses take keys that nothing names and nothing had.
        QStringList fresh;
        for (auto it = after.begin(); it != after.end(); ++it) {
            if (!oldItems.contains(it.key())) {
                fresh << it.value()["command"].toString();
                QVERIFY2(!links.contains(it.key()), qPrintable(it.key()));
                expected.insert(it.key());
            }
        }
        fresh.sort();
        QCOMPARE(fresh, QStringList({ "7/0/0", "7/0/1" }));
        QCOMPARE(keysOf(after), expected);

        // Every link that still finds an item finds the address it had.
        for (auto link = links.cbegin(); link != links.cend(); ++link) {
            if (!after.contains(link.key()))
                continue;
            QVERIFY2(after[link.key()]["command"] == oldItems[link.key()]["command"], qPrintable(link.value()));
        }
        // Sizes became types: no item the core holds is left with a size word.
        for (const QJsonValue& item : after)
            QVERIFY2(!item["type"].toString().endsWith(" BYTE"), qPrintable(item["name"].toString()));
    }
};

QTEST_MAIN(TestEtsImportCore)
#include "tst_etsimport_core.moc"
