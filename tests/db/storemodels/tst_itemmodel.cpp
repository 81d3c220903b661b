/*
 * Checks the item model through a store: what its rows show, which keys it still waits for, and
 * which BAOS object indexes it gives out. The helpers build items from short specs or index lists,
 * put them in a map and hand that map to an ItemStore, which binds its model to it. Tests then
 * edit through the store and compare the model's counter (the next unused index) and its pool
 * (free indexes below the counter). Shortages reach a recording host that has to be installed
 * before the request is made. A seeded random run closes the file by checking the same index rules
 * after each edit.
 */
#include <itemstore/itemstore.h>
#include <storecore/storehost.h>
#include <storecore/storeregistration.h>
#include <storemodels/itemmodel.h>

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_item_t;

namespace {

// Tests count on ItemModel::isBaosDriver accepting the first id and refusing the second; only
// items of the first kind hold indexes.
const QString kBaosBus = QStringLiteral("drivers/driver_baos/bus/1");
const QString kKnxBus = QStringLiteral("drivers/driver_knx/bus/1");

// The database manager as the item model sees it: it records what it is told.
class RecordingHost : public stores::StoreHost
{
public:
    // The host is installed for the object's lifetime. Tests declare it before the store, so the
    // store is destroyed first and still finds a host while it goes.
    RecordingHost() { setInstance(this); }
    ~RecordingHost() override { setInstance(nullptr); }
    void reportError(const QString& message, int code) override { errors.append({ message, code }); }

    // Message and code of each report, oldest first, so last() is the report of the latest failed
    // request.
    QList<QPair<QString, int>> errors;
};

// A parent deletes the item along with itself. Items placed in a map get the store as parent;
// items passed to setInstance are created with nullptr.
ps_object_item_t* newItem(const QString& driver, const QString& command, const QString& status, QObject* parent)
{
    auto* item = new ps_object_item_t(parent);
    item->setId_driver(driver);
    item->setCommand(command);
    item->setStatus(status);
    return item;
}

// "b:<command>:<status>" a BAOS item, "k:..." a KNX item; keys "1", "2", ...
std::unique_ptr<ItemStore> storeOf(const QStringList& specs)
{
    auto store = std::make_unique<ItemStore>();
    ps_items_map map;
    for (const QString& spec : specs) {
        // An empty field keeps its place in the split: "b::3" gives an empty command and status
        // "3", and "b:1:" gives command "1" with an empty status.
        const QStringList parts = spec.split(QLatin1Char(':'));
        // The size is read before the insertion, so the first spec gets key "1". A first part
        // other than "b" makes a KNX item, and value() yields an empty text where a spec has too
        // few parts.
        map.insert(QString::number(map.size() + 1),
            newItem(parts.at(0) == "b" ? kBaosBus : kKnxBus, parts.value(1), parts.value(2), store.get()));
    }
    // Handing over the map is what binds the model, so the counter and pool are built here from
    // the finished map.
    store->setObjects_list(map);
    return store;
}

// One BAOS item per index, each under its index as key.
std::unique_ptr<ItemStore> storeHolding(const QList<int>& indexes)
{
    auto store = std::make_unique<ItemStore>();
    ps_items_map map;
    // Key and index are the same number here, which lets a test free index 17 with
    // removeInstance("17"). A repeated index would replace its earlier entry.
    for (int index : indexes)
        map.insert(QString::number(index), newItem(kBaosBus, QString::number(index), QString(), store.get()));
    store->setObjects_list(map);
    return store;
}

// Both ends are included. range(1, 11, { 9, 10 }) gives 1 to 8 and 11, so a store holding it has
// pool 9, 10 and counter 12.
QList<int> range(int first, int last, const QList<int>& except = {})
{
    QList<int> values;
    for (int i = first; i <= last; ++i) {
        if (!except.contains(i))
            values.append(i);
    }
    return values;
}

// Lets the tests compare the pool without relying on its order. Compared as text, "10" would come
// before "2"; a text that is no number counts as 0.
QStringList sortedNumerically(QStringList texts)
{
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return texts;
}

// Every index the BAOS items of the map name, once per naming.
QList<int> namedIndexes(const ps_items_map& map)
{
    QList<int> named;
    for (const ps_object_item_t* item : map) {
        // KNX items are skipped because their texts are group addresses, so "4000" there is no
        // index.
        if (!item || !ItemModel::isBaosDriver(item->getId_driver()))
            continue;
        for (const QString& text : { item->getCommand(), item->getStatus() }) {
            // A text that is no number becomes 0, which the random run then reports as outside 1
            // to 1000.
            if (!text.isEmpty())
                named.append(text.toInt());
        }
    }
    // Repeats stay in the list on purpose: the random run finds an index held twice by comparing
    // this list's size with that of a set made from it.
    return named;
}

// Keeps the shortage and removal lines of a long run out of the test's output.
class QuietShortage
{
public:
    // The replaced handler is kept to forward to and to restore. Only one object may live at a
    // time: a second would save handle() as the previous handler, which would then call itself.
    QuietShortage() { s_previous = qInstallMessageHandler(&QuietShortage::handle); }
    ~QuietShortage() { qInstallMessageHandler(s_previous); }

private:
    // Drops lines by their opening words and forwards the rest. Dropped lines do not reach QtTest,
    // so QTest::ignoreMessage cannot be met by them while such an object lives.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (!message.startsWith(QLatin1String("Maximal BAOS index overflow"))
            && !message.startsWith(QLatin1String("REMOVE AT")))
            s_previous(type, context, message);
    }
    // Static because a Qt message handler is a plain function without an object to look in.
    static QtMessageHandler s_previous;
};
QtMessageHandler QuietShortage::s_previous = nullptr;

// QTest::ignoreMessage compares the whole text, so this has to match the model's message to the
// letter, with %1 as the requested count. QuietShortage relies on its opening words too.
const QString kOverflow = QStringLiteral("Maximal BAOS index overflow: required index count requires higher index "
                                         "than max. limit of 1000; cannot provide indexes for the requested amount %1");

} // namespace

Q_DECLARE_METATYPE(QList<int>)

// The item model's own rows and the BAOS object indexes it hands out.
class TstItemModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test, so the types are registered before a store
    // exists. The other slots are tests, and one ending in _data supplies the rows for its
    // namesake.
    void initTestCase() { stores::registerStoreTypes(); }
    void rolesReadTheItem();
    void pendingKeysLeaveWithTheAnswer();

    void bindingBuildsThePool_data();
    void bindingBuildsThePool();
    void bindingAgainStartsFromTheNewMap();
    void nextBaosIndexes_data();
    void nextBaosIndexes();
    void shortageIsReportedOnce();
    void indexesOfLaterItemsAreNeverHandedOut();
    void givenUpIndexesReturnWhenNoItemNamesThem();
    void clearEmptiesThePoolOfAFilledModel();
    void handedOutIndexesOutliveABinding();
    void randomEditsKeepIndexesUnique_data();
    void randomEditsKeepIndexesUnique();
};

// The item is filled after the model was bound, so the expected values show that data() reads the
// live item and not a copy taken at binding.
void TstItemModel::rolesReadTheItem()
{
    auto store = storeOf({ "b:12:13" });
    ItemModel* model = store->getModel();
    // Checks the model's signals and answers for as long as it lives and turns a violation into a
    // test failure. Declared after the store, it is gone before the model is.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ps_object_item_t* item = store->getInstanceByKey("1");
    item->setName("Hall");
    item->setType("dtp_1");
    item->setTypeformat("001");
    const QModelIndex row = model->index(0);

    // The number of roles is pinned: adding or dropping one in the model means changing this line
    // as well.
    QCOMPARE(model->roleNames().size(), 11);
    QCOMPARE(model->roleNames().value(ItemModel::ROLE_ID_ELEMENT), QByteArray("id_element"));
    QCOMPARE(model->roleNames().value(ItemModel::ROLE_LINKED), QByteArray("linked"));
    QCOMPARE(model->data(row, ItemModel::ROLE_NAME).toString(), QString("Hall"));
    QCOMPARE(model->data(row, ItemModel::ROLE_DRIVER_ID).toString(), kBaosBus);
    QCOMPARE(model->data(row, ItemModel::ROLE_COMMAND).toString(), QString("12"));
    QCOMPARE(model->data(row, ItemModel::ROLE_STATUS).toString(), QString("13"));
    QCOMPARE(model->data(row, ItemModel::ROLE_TYPEFORMAT).toString(), QString("001"));
    QCOMPARE(model->data(row, ItemModel::ROLE_KEY).toString(), QString("1"));
    QCOMPARE(model->data(row, ItemModel::ROLE_INSTANCE).value<ps_object_item_t*>(), item);
    QCOMPARE(model->data(row, ItemModel::ROLE_ID_ELEMENT).toMap(), QVariantMap());
    // An item counts as linked once its id_element map has entries; with the map still empty the
    // role is false.
    QCOMPARE(model->data(row, ItemModel::ROLE_LINKED).toBool(), false);

    const QVariantMap users { { "4", "onoff" }, { "9", "status" } };
    item->setId_element(users);
    QCOMPARE(model->data(row, ItemModel::ROLE_ID_ELEMENT).toMap(), users);
    QCOMPARE(model->data(row, ItemModel::ROLE_LINKED).toBool(), true);

    // Created after the setters above, so the spy counts only what the two set() calls emit.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // The expected message has to be announced before the call that logs it, and the test fails if
    // it does not come. An unknown role is logged and changes no row.
    QTest::ignoreMessage(QtCriticalMsg, "No role available for index 9999");
    model->set(0, "x", 9999);
    QCOMPARE(changed.count(), 0);
    model->set(0, "Porch", ItemModel::ROLE_NAME);
    QCOMPARE(item->getName(), QString("Porch"));
    QCOMPARE(changed.count(), 1);
}

// A key leaves the pending lists when the store gets an answer for it, even if that answer changes
// no row.
void TstItemModel::pendingKeysLeaveWithTheAnswer()
{
    auto store = storeOf({ "b:1:" });
    ItemModel* model = store->getModel();
    QPointer<ps_object_item_t> held = store->getInstanceByKey("1");

    // "1" is listed twice to show that one answer takes out each occurrence, while "7" goes on
    // waiting.
    model->pendingSetKeys = QStringList { "1", "7", "1" };
    store->setInstance("1", nullptr); // refused: the held item stays
    QCOMPARE(model->pendingSetKeys, QStringList { "7" });
    QCOMPARE(store->getInstanceByKey("1"), held.data());
    store->setInstance("9", nullptr); // refused: no row either
    QCOMPARE(model->count(), 1);
    // A real item under the awaited key both adds the row and ends the wait.
    store->setInstance("7", newItem(kKnxBus, "1/1/1", "", nullptr));
    QVERIFY(model->pendingSetKeys.isEmpty());
    QCOMPARE(model->count(), 2);

    model->pendingRemoveKeys = QStringList { "1", "7" };
    store->removeInstance("1");
    QCOMPARE(model->pendingRemoveKeys, QStringList { "7" });
    store->removeInstance("42"); // confirmed for a key with no row: still not pending
    // Put in by hand, since no row has this key: the next removal has to clear it from the list
    // all the same.
    model->pendingRemoveKeys.append("42");
    store->removeInstance("42");
    QCOMPARE(model->pendingRemoveKeys, QStringList { "7" });
}

void TstItemModel::bindingBuildsThePool_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("nextIndex");
    QTest::addColumn<QStringList>("pool");
    // With nothing held, numbering starts at 1 and there is no gap to offer.
    QTest::newRow("empty map") << QStringList() << 1 << QStringList();
    // The counter is the highest held index plus one, here 5 + 1 = 6; the unheld numbers below it,
    // 3 and 4, form the pool.
    QTest::newRow("gaps below the highest index are free")
        << QStringList { "b:1:", "b:2:", "b:5:" } << 6 << QStringList { "3", "4" };
    // The status 4 is the highest index here and sets the counter to 5, although the command is
    // only 2.
    QTest::newRow("status and command both hold") << QStringList { "b:2:4" } << 5 << QStringList { "1", "3" };
    QTest::newRow("one index named twice") << QStringList { "b:2:3", "b::3" } << 4 << QStringList { "1" };
    QTest::newRow("KNX addresses hold no index")
        << QStringList { "b:1:", "k:4000:", "k:1/2/3:7" } << 2 << QStringList();
    // 4000 is above the limit of 1000, "abc" is no number, and 0 and -3 are below 1. Only the 1
    // counts, so the counter is 2 and no gaps up to 4000 appear.
    QTest::newRow("BAOS texts that are no index of the bus")
        << QStringList { "b:1:", "b:4000:", "b:abc:0", "b:-3:" } << 2 << QStringList();
    QTest::newRow("a leading zero names the same index") << QStringList { "b:03:", "b:1:" } << 4 << QStringList { "2" };
}

void TstItemModel::bindingBuildsThePool()
{
    QFETCH(QStringList, items);
    QFETCH(int, nextIndex);
    QFETCH(QStringList, pool);
    auto store = storeOf(items);
    QCOMPARE(store->getModel()->nextBaosIndex(), nextIndex);
    QCOMPARE(sortedNumerically(store->getModel()->baosIndexPool()), pool);
}

void TstItemModel::bindingAgainStartsFromTheNewMap()
{
    QObject owner;
    // Key "4" carries index 5, so the two numberings differ: the free key is "3", while the free
    // indexes are 3 and 4.
    ps_items_map same { { "1", newItem(kBaosBus, "1", "", &owner) }, { "2", newItem(kBaosBus, "2", "", &owner) },
        { "4", newItem(kBaosBus, "5", "", &owner) } };
    ItemModel alone;
    alone.setObjectsList(&same);
    // Binding the same map a second time must replace the rows and pool, not add to them: three
    // rows stay three and no free number is listed twice.
    alone.setObjectsList(&same);
    QCOMPARE(alone.count(), 3);
    QCOMPARE(alone.getIndexByKey("4").row(), 2);
    QCOMPARE(alone.freeIds(), QStringList { "3" });
    QCOMPARE(sortedNumerically(alone.baosIndexPool()), (QStringList { "3", "4" }));

    auto store = storeOf({ "b:1:", "b:2:", "b:5:" });
    ItemModel* model = store->getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The store replaces its map: item 5 is gone, item 2 now names index 4.
    ps_items_map next = store->getObjects_list();
    next.remove("3");
    next.insert("2", newItem(kBaosBus, "4", "", store.get()));
    // Now 1 and 4 are held. With the counter still at 6, the pool becomes the unheld numbers below
    // it: 2, 3 and 5.
    store->setObjects_list(next);
    QCOMPARE(model->count(), 2);
    QCOMPARE(model->nextBaosIndex(), 6); // the counter never goes back
    QCOMPARE(sortedNumerically(model->baosIndexPool()), (QStringList { "2", "3", "5" }));
    QCOMPARE(model->freeIds(), QStringList { "3" });
}

// The rows cover the choice between pool and counter. A run of consecutive numbers close to the
// last indexes is preferred, and each row also states what has to be left in the pool.
void TstItemModel::nextBaosIndexes_data()
{
    QTest::addColumn<QList<int>>("held"); // one BAOS item per index, under the index as key
    QTest::addColumn<QStringList>("removed"); // keys removed after binding
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("usePool");
    QTest::addColumn<QStringList>("last");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("poolAfter");

    const QStringList none;
    QTest::newRow("the gaps first") << QList<int> { 1, 2, 5 } << none << 2 << true << none
                                    << QStringList { "3", "4" } << none;
    // Pool 9, 10 and counter 12: the run starts right after 8, the highest of the last indexes.
    QTest::newRow("run above the last indexes")
        << range(1, 11, { 9, 10 }) << none << 2 << true << QStringList { "7", "8" } << QStringList { "9", "10" }
        << none;
    // Run 3, 4 ends three below 7, while 20, 21 starts twelve above 8, so the lower one wins. The
    // last indexes are given as 8, 7 to show that their order does not matter.
    QTest::newRow("closest run below before a farther one above")
        << range(1, 22, { 3, 4, 20, 21 }) << none << 2 << true << QStringList { "8", "7" }
        << QStringList { "3", "4" } << QStringList { "20", "21" };
    // The counter stands at 9, directly after 8, and so goes before the pool's run 3, 4, which
    // stays free.
    QTest::newRow("the counter follows the last indexes")
        << range(1, 8, { 3, 4 }) << none << 2 << true << QStringList { "7", "8" } << QStringList { "9", "10" }
        << QStringList { "3", "4" };
    // Same pool and last indexes as the row above, but the counter is at 30, far from 8, so the
    // pool is used up instead.
    QTest::newRow("whole pool when the counter is elsewhere")
        << range(1, 29, { 3, 4 }) << none << 2 << true << QStringList { "7", "8" } << QStringList { "3", "4" }
        << none;
    // From the free run 2 to 5 the upper end is taken, because 4, 5 touches the 6.
    QTest::newRow("run below the last indexes")
        << range(1, 10, { 2, 3, 4, 5 }) << none << 2 << true << QStringList { "6", "7" }
        << QStringList { "4", "5" } << QStringList { "2", "3" };
    // The free runs are 1, 2 and 10 to 13. The one lying between 5 and 18 is chosen, and it is
    // used from its lower end.
    QTest::newRow("gap between the last indexes")
        << range(3, 20, { 10, 11, 12, 13 }) << none << 2 << true << QStringList { "5", "18" }
        << QStringList { "10", "11" } << QStringList { "1", "2", "12", "13" };
    // An empty text and a group address are passed over, so the result is the same as with no last
    // indexes.
    QTest::newRow("last indexes that are no numbers")
        << QList<int> { 1, 2, 5 } << none << 2 << true << QStringList { "", "1/2/3" } << QStringList { "3", "4" }
        << none;
    // The counter is at 1001 and can give nothing. Only then are pool entries that do not follow
    // each other accepted, lowest first.
    QTest::newRow("lowest pool entries when the counter would pass 1000")
        << range(1, 1000, { 3, 5, 7 }) << none << 2 << true << none << QStringList { "3", "5" }
        << QStringList { "7" };
    // Removing the three items leaves pool 1, 3, 4 and counter 5. The pool's end 3, 4 joins the
    // counter's 5 into one run of three; 1 is not part of it.
    QTest::newRow("a run the counter continues")
        << range(1, 4) << QStringList { "1", "3", "4" } << 3 << true << none << QStringList { "3", "4", "5" }
        << QStringList { "1" };
    QTest::newRow("a pool too small leaves it to the counter")
        << QList<int> { 1, 2, 5 } << none << 3 << true << none << QStringList { "6", "7", "8" }
        << QStringList { "3", "4" };
    // The pool has three entries, 3, 4 and 7, but they are not consecutive, so the counter
    // supplies 9 to 11 and the pool stays whole.
    QTest::newRow("a broken run leaves the pool to the counter")
        << QList<int> { 1, 2, 5, 6, 8 } << none << 3 << true << none << QStringList { "9", "10", "11" }
        << QStringList { "3", "4", "7" };
    QTest::newRow("counter only") << QList<int> { 1, 2, 5 } << none << 2 << false << none
                                  << QStringList { "6", "7" } << QStringList { "3", "4" };
    QTest::newRow("nothing asked") << QList<int> { 1, 2, 5 } << none << 0 << true << none << none
                                   << QStringList { "3", "4" };
}

void TstItemModel::nextBaosIndexes()
{
    QFETCH(QList<int>, held);
    QFETCH(QStringList, removed);
    QFETCH(int, count);
    QFETCH(bool, usePool);
    QFETCH(QStringList, last);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, poolAfter);
    RecordingHost host;
    auto store = storeHolding(held);
    // Removal has to come after binding: it moves the indexes into the pool while the counter
    // keeps its place.
    for (const QString& key : removed)
        store->removeInstance(key);

    QCOMPARE(store->getModel()->getNextBaosIndexes(count, usePool, last), expected);
    QCOMPARE(sortedNumerically(store->getModel()->baosIndexPool()), poolAfter);
    // A request that can be met, or one for nothing, must not be reported to the host.
    QVERIFY(host.errors.isEmpty());
}

// A request is met in full or not at all. A failed one logs one line, reports once to the host,
// returns an empty list and leaves counter and pool as they were.
void TstItemModel::shortageIsReportedOnce()
{
    RecordingHost host;
    auto store = storeHolding(range(1, 998));
    ItemModel* model = store->getModel();
    QCOMPARE(model->nextBaosIndex(), 999);

    QTest::ignoreMessage(QtCriticalMsg, qPrintable(kOverflow.arg(3)));
    // Only 999 and 1000 are left, so three cannot be had.
    QVERIFY(model->getNextBaosIndexes(3, true, {}).isEmpty());
    QCOMPARE(host.errors.size(), 1);
    QCOMPARE(host.errors.at(0).second, 1010);
    QCOMPARE(host.errors.at(0).first,
        QString("Not enough free object indexes available: only 2 available of requested 3, pool: "));
    QCOMPARE(model->nextBaosIndex(), 999); // the failure took nothing

    // The same two indexes that were too few a moment ago are still there. Taking them moves the
    // counter to 1001, past the end of the bus.
    QCOMPARE(model->getNextBaosIndexes(2, true, {}), (QStringList { "999", "1000" }));
    QCOMPARE(host.errors.size(), 1);

    // A freed index is offered, the pool named in the report.
    store->removeInstance("17");
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(kOverflow.arg(2)));
    QVERIFY(model->getNextBaosIndexes(2, true, {}).isEmpty());
    QCOMPARE(host.errors.last().first,
        QString("Not enough free object indexes available: only 1 available of requested 2, pool: 17"));
    // The failed request left 17 in the pool, so a request for one index still gets it.
    QCOMPARE(model->getNextBaosIndexes(1, true, {}), QStringList { "17" });
}

void TstItemModel::indexesOfLaterItemsAreNeverHandedOut()
{
    // Starts with pool 3, 4 and counter 6.
    auto store = storeHolding({ 1, 2, 5 });
    ItemModel* model = store->getModel();

    store->setInstance("20", newItem(kBaosBus, "3", "", nullptr)); // a pool index, taken by the core
    // Status 9 moves the counter from 6 to 10, and the numbers passed over, 6, 7 and 8, join the
    // pool.
    store->setInstance("21", newItem(kBaosBus, "", "9", nullptr)); // above the counter
    store->setInstance("22", newItem(kKnxBus, "6", "", nullptr)); // a KNX address, no index
    QCOMPARE(model->nextBaosIndex(), 10);
    QCOMPARE(sortedNumerically(model->baosIndexPool()), (QStringList { "4", "6", "7", "8" }));

    // An item edited in place holds its new index as well.
    store->getInstanceByKey("1")->setCommand("6");
    QCOMPARE(model->getNextBaosIndexes(2, true, {}), (QStringList { "7", "8" }));
    // Only 4 is left in the pool, too few for two, so the counter at 10 supplies both.
    QCOMPARE(model->getNextBaosIndexes(2, true, {}), (QStringList { "10", "11" }));
    QCOMPARE(sortedNumerically(model->baosIndexPool()), (QStringList { "4" }));
}

void TstItemModel::givenUpIndexesReturnWhenNoItemNamesThem()
{
    // Index 2 is the status of both BAOS items, so it may return to the pool only when the second
    // of them lets go of it.
    auto store = storeOf({ "b:1:2", "b:3:2", "k:4:" });
    ItemModel* model = store->getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->nextBaosIndex(), 4);
    QVERIFY(model->baosIndexPool().isEmpty());

    store->removeInstance("1"); // 2 is still item 2's status
    QCOMPARE(model->baosIndexPool(), QStringList { "1" });
    store->removeInstance("3"); // a KNX address gives nothing back
    QCOMPARE(model->baosIndexPool(), QStringList { "1" });

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // Indexes are released by comparing what is named before and after, not field by field: 3 and
    // 2 change places and neither becomes free.
    store->setInstance("2", newItem(kBaosBus, "2", "3", nullptr)); // swapped: both still held
    QCOMPARE(model->baosIndexPool(), QStringList { "1" });
    QCOMPARE(changed.count(), 1);
    store->setInstance("2", newItem(kBaosBus, "3", "", nullptr));
    QCOMPARE(sortedNumerically(model->baosIndexPool()), (QStringList { "1", "2" }));
    // The text is still "3", but on the KNX bus it is no index, so BAOS index 3 is given back.
    store->setInstance("2", newItem(kKnxBus, "3", "", nullptr)); // moved to another bus
    QCOMPARE(sortedNumerically(model->baosIndexPool()), (QStringList { "1", "2", "3" }));
}

void TstItemModel::clearEmptiesThePoolOfAFilledModel()
{
    auto store = storeHolding({ 1, 2, 5 });
    ItemModel* model = store->getModel();
    model->pendingSetKeys = QStringList { "8" };
    model->pendingRemoveKeys = QStringList { "9" };
    // Resets rows, pool and counter but leaves the pending keys, since those still wait for an
    // answer from the core.
    model->clear();
    QCOMPARE(model->count(), 0);
    QVERIFY(model->baosIndexPool().isEmpty());
    QCOMPARE(model->nextBaosIndex(), 1);
    QCOMPARE(model->pendingSetKeys, QStringList { "8" });
    QCOMPARE(model->pendingRemoveKeys, QStringList { "9" });

    // An empty model keeps what its removals gave back.
    auto emptied = storeHolding({ 1, 2 });
    emptied->removeInstance("1");
    emptied->removeInstance("2");
    // With no rows left, clear() changes nothing: the counter stays at 3 and is not set back to 1.
    emptied->getModel()->clear();
    QCOMPARE(sortedNumerically(emptied->getModel()->baosIndexPool()), (QStringList { "1", "2" }));
    QCOMPARE(emptied->getModel()->nextBaosIndex(), 3);
}

// An element's creation takes indexes, then waits for the core to send its
// items; a whole-items update meanwhile binds a map without them.
void TstItemModel::handedOutIndexesOutliveABinding()
{
    // Pool 2 and counter 4, so the two requests below take one index from each source.
    auto store = storeHolding({ 1, 3 });
    ItemModel* model = store->getModel();
    QCOMPARE(model->getNextBaosIndexes(1, true, {}), QStringList { "2" }); // from the pool
    QCOMPARE(model->getNextBaosIndexes(2, false, {}), (QStringList { "4", "5" })); // from the counter

    ps_items_map update = store->getObjects_list();
    update.insert("7", newItem(kKnxBus, "9", "", store.get()));
    store->setObjects_list(update);
    // 2, 4 and 5 are named by no item, yet the rebinding may not offer them again, or two elements
    // could end up with the same index.
    QVERIFY(model->baosIndexPool().isEmpty());
    QCOMPARE(model->getNextBaosIndexes(2, true, {}), (QStringList { "6", "7" }));

    // Named by an item that then goes, an index is free again.
    store->setInstance("2", newItem(kBaosBus, "2", "", nullptr));
    // The item's arrival ends the reservation of 2, so its removal frees it. 4 to 7 are still out
    // and do not appear in the pool.
    store->removeInstance("2");
    QCOMPARE(model->baosIndexPool(), QStringList { "2" });
    update = store->getObjects_list();
    update.remove("7");
    store->setObjects_list(update);
    QCOMPARE(model->baosIndexPool(), QStringList { "2" });

    // Clearing forgets what was handed out: numbering starts again.
    model->clear();
    QCOMPARE(model->getNextBaosIndexes(1, true, {}), QStringList { "1" });
}

// Fixed seeds make a run repeatable: a failing step can be reached again with the same row.
void TstItemModel::randomEditsKeepIndexesUnique_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << quint32(1);
    QTest::newRow("seed 7") << quint32(7);
    QTest::newRow("seed 2024") << quint32(2024);
}

// Each step makes one random edit through the store, then recounts the indexes named by the items
// and compares them with the pool. The rules: an index is held once, lies within 1 to 1000, and is
// not free while held.
void TstItemModel::randomEditsKeepIndexesUnique()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    RecordingHost host;
    QuietShortage quiet;
    ItemStore store; // keeps the items a rebinding leaves behind
    ItemModel* model = store.getModel();
    // Fatal: the QtTest mode formats a text for every check it passes, too slow for a long run.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto baosIndexesOf = [](const ps_object_item_t* item) {
        return QStringList { item->getCommand(), item->getStatus() };
    };

    for (int step = 0; step < 2500; ++step) {
        const int roll = int(random.bounded(100));
        const QStringList keys = store.getObjects_list().keys();
        const QString anyKey = keys.isEmpty() ? QString() : keys.at(int(random.bounded(keys.size())));
        QString what;
        // Out of 100 rolls, 60 add, 12 remove, 20 update and 8 rebind. An empty store has no key
        // for the other edits, so it adds regardless of the roll.
        if (roll < 60 || keys.isEmpty()) {
            // A new element's items, next to those of an item it already uses.
            const int count = 1 + int(random.bounded(4));
            const QStringList last = anyKey.isEmpty() ? QStringList()
                                                      : baosIndexesOf(store.getInstanceByKey(anyKey));
            const QStringList indexes = model->getNextBaosIndexes(count, true, last);
            what = QString("add %1 -> %2").arg(count).arg(indexes.join(','));
            // The list has the full count or is empty; an empty one means a shortage, and the loop
            // below then adds nothing.
            QVERIFY2(indexes.isEmpty() || indexes.size() == count, qPrintable(what));
            // Two indexes go into each item as command and status. With three, the second item
            // gets the last one as command and an empty status.
            for (int i = 0; i < indexes.size(); i += 2)
                store.setInstance(store.getNextId(), newItem(kBaosBus, indexes.at(i), indexes.value(i + 1), nullptr));
            // KNX items with index-like text are mixed in to show that they take nothing from the
            // bus.
            if (random.bounded(4) == 0)
                store.setInstance(store.getNextId(), newItem(kKnxBus, "4000", "1/2/3", nullptr));
        } else if (roll < 72) {
            what = "remove " + anyKey;
            store.removeInstance(anyKey);
        } else if (roll < 92) {
            // The core answers with a changed item: indexes swapped, one dropped, or the same again.
            const ps_object_item_t* old = store.getInstanceByKey(anyKey);
            // 0 swaps command and status, 1 drops the status and so should free it, 2 sends the
            // same texts in a new object.
            const int change = int(random.bounded(3));
            const QString command = change == 0 ? old->getStatus() : old->getCommand();
            const QString status = change == 0 ? old->getCommand() : change == 1 ? QString() : old->getStatus();
            what = QString("update %1 (%2)").arg(anyKey).arg(change);
            store.setInstance(anyKey, newItem(old->getId_driver(), command, status, nullptr));
        } else {
            // The store receives a new map: some items dropped, the rest as they were.
            ps_items_map map = store.getObjects_list();
            for (const QString& key : keys) {
                if (random.bounded(100) == 0)
                    map.remove(key);
            }
            what = "rebind";
            // Dropped items go without removeInstance, so the binding itself has to find that
            // their indexes are free.
            store.setObjects_list(map);
        }

        const QList<int> named = namedIndexes(store.getObjects_list());
        const QStringList pool = model->baosIndexPool();
        const QSet<int> held(named.begin(), named.end());
        QString fault;
        if (held.size() != named.size())
            fault = "an index held twice";
        else if (QSet<QString>(pool.begin(), pool.end()).size() != pool.size())
            fault = "an index twice in the pool";
        for (int index : named) {
            if (index < 1 || index > 1000)
                fault = QString("%1 held").arg(index);
            else if (pool.contains(QString::number(index)))
                fault = QString("held %1 in the pool").arg(index);
        }
        // Names the step and the edit made in it, which together with the seed leads back to the
        // failure.
        if (!fault.isEmpty())
            QFAIL(qPrintable(QString("step %1, %2: %3").arg(step).arg(what, fault)));
        // 1001 is the counter's resting place once index 1000 has been given out.
        QVERIFY(model->nextBaosIndex() <= 1001);
        QCOMPARE(model->count(), store.getObjects_list().size());
    }
    // The run has to meet at least one shortage, otherwise the behaviour at the limit would go
    // unchecked.
    QVERIFY2(!host.errors.isEmpty(), "the run never reached the end of the bus");
}

// Runs with a QCoreApplication only, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstItemModel)

#include "tst_itemmodel.moc"
