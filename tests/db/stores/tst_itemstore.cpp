/*
 * Checks how ItemStore and its ItemModel keep the key map, the rows and the numbering of new keys
 * in step. Most tests bind a map of given keys through storeWithKeys, change it through the store
 * or the model, and compare map, rows and signals. New keys come first from the freed ones and
 * then from a counter, and asking for a key uses it up. Replaced and removed items are released
 * through deferred deletion, so tests push those events before expecting an item to be gone.
 */
#include "storetestsupport.h"

#include <storecore/storeregistration.h>
#include <storemodels/itemmodel.h>

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_item_t;

// The item store, and through its model the key-map shape every bound store model shares.
class TstItemStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void addNewIsInTheMapAtOnce();
    void createAndCopyLeaveTheMapAlone();
    void setInstanceReplacesOrAdds();
    void removeInstanceMatchesTheWholeKey();
    void lookupsNeverInsert();

    void nextIds_data();
    void nextIds();
    void appendUnderAnExplicitKey();
    void freeIdInUseIsSkipped();
    void clearRestartsNumbering();
    void rowsFollowTheKeyList();
    void setByRole();
};

namespace {

std::unique_ptr<ItemStore> storeWithKeys(const QStringList& keys)
{
    // The items are children of the store, which deletes them; the map only points to them. The
    // map sorts its keys, so the order of the list passed in is lost.
    auto store = std::make_unique<ItemStore>();
    ps_items_map map;
    for (const QString& key : keys)
        map.insert(key, new ps_object_item_t(store.get()));
    store->setObjects_list(map);
    return store;
}

QStringList rowKeys(const ItemModel* model)
{
    // Reads the keys through data(), as a view would, so the result shows the order of the rows
    // and not that of the map.
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->data(model->index(row), ItemModel::ROLE_KEY).toString();
    return keys;
}

} // namespace

void TstItemStore::addNewIsInTheMapAtOnce()
{
    ItemStore store;
    QAbstractItemModelTester rows(store.getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy added(&store, &ItemStore::item_add);
    // The item is stored under the next key in the same call, but item_add stays silent, unlike
    // with setInstance on a new key. Key "1" is used up, so "2" is next.
    ps_object_item_t* item = store.addNew();
    QCOMPARE(item->getName(), QString("New datapoint"));
    QCOMPARE(store.getObjects_list().value("1"), item);
    QCOMPARE(item->parent(), &store);
    QCOMPARE(added.count(), 0);
    QCOMPARE(store.getNextId(), QString("2"));
}

void TstItemStore::createAndCopyLeaveTheMapAlone()
{
    auto store = storeWithKeys({ "1" });
    QObject elsewhere;
    // Declared after its parent, so it is destroyed first and leaves the parent's child list. The
    // other way round the parent would delete an object on the stack.
    ps_object_item_t origin(&elsewhere);
    origin.setObjectName("origin");
    const QVariantMap values { { "name", "Kitchen light" }, { "command", "1/2/3" }, { "status", "1/2/4" },
        { "feedback", "1/2/5" }, { "type", "dtp_1" }, { "typeformat", "001" }, { "interpreter", "0.5" },
        { "tracking", true }, { "flags", 3 }, { "id_driver", "drivers/driver_knx/bus/1" }, { "enabled", false },
        { "description", "north wall" } };
    // setProperty returns false for a name the class doesn't declare, so a property that was
    // renamed or dropped fails here and not in the comparison below.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QVERIFY(origin.setProperty(qPrintable(it.key()), it.value()));

    ps_object_item_t* copy = store->createItemFrom(&origin);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(copy->property(qPrintable(it.key())), it.value());
    QCOMPARE(copy->parent(), store.get());
    // objectName is QObject's own property and is not copied; the copy also belongs to the store
    // and not to the source's parent.
    QVERIFY(copy->objectName().isEmpty());
    QVERIFY(store->createItem());
    QCOMPARE(store->getObjects_list().size(), 1);
    QCOMPARE(store->getModel()->count(), 1);
}

void TstItemStore::setInstanceReplacesOrAdds()
{
    auto store = storeWithKeys({ "1" });
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy added(store.get(), &ItemStore::item_add);
    QSignalSpy changed(store->getModel(), &QAbstractItemModel::dataChanged);
    QPointer<ps_object_item_t> held = store->getInstanceByKey("1");

    // Setting the held object again must not release it, since it would then be deleted while
    // still in the map.
    store->setInstance("1", held); // the same object: only the row's change report
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store->getInstanceByKey("1"), held.data());

    auto* replacement = new ps_object_item_t;
    // The key keeps its row: one more dataChanged, no item_add, and the old item is only scheduled
    // for deletion.
    store->setInstance("1", replacement);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(store->getInstanceByKey("1"), replacement);
    QCOMPARE(replacement->parent(), store.get());
    QVERIFY(held); // released later
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!held);

    store->setInstance("7", new ps_object_item_t);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toString(), QString("7"));
    QCOMPARE(store->getModel()->count(), 2);

    store->setInstance("8", nullptr); // refused, logged
    QCOMPARE(store->getModel()->count(), 2);
    QCOMPARE(added.count(), 1);
}

void TstItemStore::removeInstanceMatchesTheWholeKey()
{
    auto store = storeWithKeys({});
    // "1" begins two of the other keys and comes last, so a match on part of the key would hit
    // "10" first. Keys added one by one are appended, so the rows keep this order and are not
    // sorted.
    for (const QString key : { "10", "11", "1" })
        store->setInstance(key, new ps_object_item_t);
    QCOMPARE(rowKeys(store->getModel()), (QStringList { "10", "11", "1" }));
    QSignalSpy removed(store.get(), &ItemStore::item_removed);

    store->removeInstance("1");
    QCOMPARE(rowKeys(store->getModel()), (QStringList { "10", "11" }));
    QCOMPARE(removed.count(), 1);
    // The signal goes out for an unknown key too, while the rows stay as they are.
    store->removeInstance("99");
    QCOMPARE(removed.count(), 2);
    QCOMPARE(store->getModel()->count(), 2);
    QCOMPARE(store->getNextId(), QString("1")); // the freed key comes back first
}

void TstItemStore::lookupsNeverInsert()
{
    auto store = storeWithKeys({ "1" });
    QVERIFY(!store->getInstanceByKey("2"));
    QVERIFY(!store->getModel()->getInstanceByKey("2"));
    QVERIFY(!store->getModel()->getIndexByKey("2").isValid());
    // A lookup through QMap's operator[] would have added "2" with a null pointer; the map must
    // still hold "1" alone.
    QCOMPARE(store->getObjects_list().keys(), QStringList { "1" });
}

void TstItemStore::nextIds_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("removed"); // keys removed before asking
    QTest::addColumn<QStringList>("next");
    QTest::newRow("empty") << QStringList() << QStringList() << QStringList { "1", "2", "3" };
    // Binding a map works out the gaps below its highest key: 3 and 4 are free, and the counter
    // goes on after 5 with 6.
    QTest::newRow("gaps first") << QStringList { "1", "2", "5" } << QStringList() << QStringList { "3", "4", "6" };
    // Free keys are sorted as numbers. As text "10" would come before "9". Once both are used the
    // counter gives 12.
    QTest::newRow("numeric order of free keys")
        << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" } << QStringList { "10", "9" }
        << QStringList { "9", "10", "12" };
    QTest::newRow("removed key reused") << QStringList { "1", "2", "3" } << QStringList { "2" }
                                        << QStringList { "2", "4" };
}

void TstItemStore::nextIds()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, next);
    auto store = storeWithKeys(keys);
    for (const QString& key : removed)
        store->removeInstance(key);
    // Nothing is stored between the calls, so the expected lists hold only if each call uses up
    // the key it returns.
    QStringList taken;
    for (int i = 0; i < next.size(); ++i)
        taken << store->getNextId();
    QCOMPARE(taken, next);
}

void TstItemStore::appendUnderAnExplicitKey()
{
    auto store = storeWithKeys({ "1", "2", "3", "4", "5" });
    store->getModel()->append(new ps_object_item_t(store.get()), "12");
    // An explicit key above the counter moves it to one past that key: 12 + 1 is 13.
    QCOMPARE(store->getModel()->nextIdCounter(), 13);
    QVERIFY(store->getModel()->freeIds().isEmpty()); // 6 to 11 are skipped, not freed
    QCOMPARE(store->getNextId(), QString("13"));
}

void TstItemStore::freeIdInUseIsSkipped()
{
    QObject owner;
    // The model works on this map through a pointer, so the map is declared first and outlives the
    // model. The items belong to owner.
    ps_items_map map { { "1", new ps_object_item_t(&owner) }, { "3", new ps_object_item_t(&owner) } };
    ItemModel model;
    model.setObjectsList(&map);
    QCOMPARE(model.freeIds(), QStringList { "2" });
    map.insert("2", new ps_object_item_t(&owner)); // taken behind the model's back
    // "2" was free when the map was bound but is taken by now. The model checks the map, drops the
    // stale key and goes on to the counter, which stands at 4 after the highest bound key, 3.
    QCOMPARE(model.getNextId(), QString("4"));
    QVERIFY(model.freeIds().isEmpty());
}

void TstItemStore::clearRestartsNumbering()
{
    auto store = storeWithKeys({ "1", "2", "3" });
    store->removeInstance("2");
    QPointer<ps_object_item_t> one = store->getInstanceByKey("1");
    // Clearing a filled model empties the store's map, schedules the items for deletion and
    // restarts the numbering. The freed "2" is forgotten too: the next key is "1".
    store->getModel()->clear();
    QVERIFY(store->getObjects_list().isEmpty());
    QCOMPARE(store->getModel()->count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!one);
    QCOMPARE(store->getNextId(), QString("1"));

    // An empty model keeps what removals freed.
    auto other = storeWithKeys({ "1", "2" });
    other->removeInstance("1");
    other->removeInstance("2");
    other->getModel()->clear();
    QCOMPARE(other->getNextId(), QString("1"));
    QCOMPARE(other->getNextId(), QString("2"));
}

void TstItemStore::rowsFollowTheKeyList()
{
    // Binding gives the rows in the map's text order, "1", "10", "2", so "2" is found in row 2.
    auto store = storeWithKeys({ "2", "1", "10" });
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rowKeys(store->getModel()), (QStringList { "1", "10", "2" }));
    QCOMPARE(store->getModel()->getIndexByKey("2").row(), 2);
    QCOMPARE(store->getModel()->get(1), store->getInstanceByKey("10"));
    // Removes by row: row 0 holds "1", and the rows behind it move up.
    QVERIFY(store->getModel()->remove(0));
    QCOMPARE(rowKeys(store->getModel()), (QStringList { "10", "2" }));
}

void TstItemStore::setByRole()
{
    auto store = storeWithKeys({ "1" });
    QSignalSpy changed(store->getModel(), &QAbstractItemModel::dataChanged);
    store->getModel()->set(0, "Hall", ItemModel::ROLE_NAME);
    QCOMPARE(store->getInstanceByKey("1")->getName(), QString("Hall"));
    QCOMPARE(changed.count(), 1);
    // An unknown role changes nothing and sends no dataChanged, so the count stays at the one from
    // the name.
    store->getModel()->set(0, "x", 9999); // no such role: refused
    QCOMPARE(changed.count(), 1);
}

QTEST_GUILESS_MAIN(TstItemStore)

#include "tst_itemstore.moc"
