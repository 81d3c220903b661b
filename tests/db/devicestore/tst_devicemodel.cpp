/*
 * Exercises DeviceModel mostly through a DeviceStore, and through a bare model bound to a local
 * map where the store's own methods would stand in the way of the case. A test binds a whole map
 * at once, changes it by key or by row, then reads rows, roles and the bound map to see that they
 * agree. Numbering is state inside the model: a counter one past the largest key and a list of
 * free keys below it, both derived at binding and used up by getNextId, so the order of calls in a
 * test matters. Replaced and cleared devices are released by deferred deletion, which the tests
 * trigger by hand before checking that an object is gone.
 */
#include <devicestore/devicestore.h>
#include <storecore/storeregistration.h>
#include <storemodels/devicemodel.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// DeviceModel, the key-map list model in full: numbering and free keys,
// clear, set by role, replace or add, and what each role reads.
class TstDeviceModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, before the first test function, so the types are registered
    // before a store or model is built.
    void initTestCase() { stores::registerStoreTypes(); }

    void numbering_data();
    void numbering();
    void rowsInMapOrder();
    void explicitKeySkipsWithoutFreeing();
    void freeIdInTheMapIsDropped();
    void clear_data();
    void clear();
    void setByRole_data();
    void setByRole();
    void replaceOrAdd_data();
    void replaceOrAdd();
    void roles_data();
    void roles();
    void roleNamesAreExactlyEleven();
    void lookups();
    void removeAlwaysTrue();
    void factoryMakesAnUnboundModel();
};

namespace {

// A store with one device under each key, bound through the map property
// as the serializer binds it.
std::unique_ptr<DeviceStore> storeWithKeys(const QStringList& keys)
{
    auto store = std::make_unique<DeviceStore>();
    device_map map;
    for (const QString& key : keys) {
        // The store is created first because it is the parent of the devices; it deletes those
        // that are no longer in its map.
        auto* device = new Device(store.get());
        // The device's own index gets the same text as its map key here. The two are separate
        // values, as roles() shows with key "3" and index "30".
        device->setIndex(key);
        map.insert(key, device);
    }
    // Handing over the full map in one step lets the model see the gaps: keys 1, 2 and 5 make 3
    // and 4 free. Adding the devices one by one with setDevice would skip such keys without
    // freeing them.
    store->setDevices(map);
    return store;
}

// Reads the keys in row order, which can differ from the order of the map once a key has been
// added after binding.
QStringList rowKeys(const DeviceModel* model)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->getKeyByIndex(row);
    return keys;
}

// A default QModelIndex has row -1, so a key without a row cannot be mistaken for row 0.
int rowOf(const DeviceModel* model, const QString& key)
{
    return model->getIndexByKey(key).row();
}

} // namespace

// A row gives the keys at binding, the keys then removed, and the answers expected from getNextId
// called once per entry of "next".
void TstDeviceModel::numbering_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("removed"); // rows removed by key before asking
    QTest::addColumn<QStringList>("next");
    QTest::newRow("empty store") << QStringList() << QStringList() << QStringList { "1", "2", "3" };
    // The largest key is 5, so the counter stands at 6 and 3 and 4 are free. Free keys are used up
    // before the counter: 3, 4, then 6.
    QTest::newRow("gaps first, then past the largest")
        << QStringList { "1", "2", "5" } << QStringList() << QStringList { "3", "4", "6" };
    // The keys are removed as 10, then 9, and come back as 9, then 10. Free keys are therefore
    // handed out by number, neither in order of removal nor as text, where "10" sorts before "9".
    // The counter past 11 then gives 12.
    QTest::newRow("9 before 10") << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" }
                                 << QStringList { "10", "9" } << QStringList { "9", "10", "12" };
    // Removing 2 does not lower the counter, which stays at 4 after the largest key 3.
    QTest::newRow("removed key comes back")
        << QStringList { "1", "2", "3" } << QStringList { "2" } << QStringList { "2", "4" };
    // "abc" keeps its row but adds 0 to the search for the largest key, so 3 decides: 1 and 2 are
    // free and the counter is 4.
    QTest::newRow("non-numeric key counts as 0")
        << QStringList { "abc", "3" } << QStringList() << QStringList { "1", "2", "4" };
}

void TstDeviceModel::numbering()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, next);
    auto store = storeWithKeys(keys);
    // Attached before the removals so that the row signals they cause are checked against the
    // model's contents. QtTest mode turns a violation into a test failure.
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(store->getModel()->count(), keys.size());
    for (const QString& key : removed)
        store->removeDevice(key);
    // Asking consumes the answer, so the calls are collected in order and compared as one list.
    QStringList taken;
    for (int i = 0; i < next.size(); ++i)
        taken << store->getNextId();
    QCOMPARE(taken, next);
}

void TstDeviceModel::rowsInMapOrder()
{
    auto store = storeWithKeys({ "2", "10", "1", "5" });
    // The map orders its keys as text, which puts "10" between "1" and "2".
    QCOMPARE(rowKeys(store->getModel()), (QStringList { "1", "10", "2", "5" }));
    // The counter is numeric even though the rows are not: the largest key is 10, which gives 11.
    // The free keys are the numbers from 1 to 10 that the map lacks.
    QCOMPARE(store->getModel()->nextIdCounter(), 11);
    QCOMPARE(store->getModel()->freeIds(), (QStringList { "3", "4", "6", "7", "8", "9" }));
}

void TstDeviceModel::explicitKeySkipsWithoutFreeing()
{
    auto store = storeWithKeys({ "1", "2", "3", "4", "5" });
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(store->getModel()->nextIdCounter(), 6);
    store->setDevice("12", new Device);
    // An explicit key beyond the counter moves it to one past that key, 12 + 1.
    QCOMPARE(store->getModel()->nextIdCounter(), 13);
    QVERIFY(store->getModel()->freeIds().isEmpty()); // 6 to 11 are skipped, not freed
    QCOMPARE(store->getNextId(), QString("13"));
    // The map itself sorts "12" between "1" and "2". Appending the row leaves the existing row
    // numbers unchanged.
    QCOMPARE(rowKeys(store->getModel()).last(), QString("12")); // appended at the end
}

void TstDeviceModel::freeIdInTheMapIsDropped()
{
    // Declared first, so it is destroyed last: the model and the map go before the devices they
    // point to.
    QObject owner;
    device_map map { { "1", new Device(&owner) }, { "3", new Device(&owner) } };
    DeviceModel model;
    // The model keeps working on this very map, not on a copy, so the map has to outlive it. The
    // insert below is visible to the model for the same reason.
    model.setObjectsList(&map);
    QCOMPARE(model.freeIds(), QStringList { "2" });
    map.insert("2", new Device(&owner)); // taken behind the model's back
    // Keys 1 and 3 gave the free key 2 and the counter 4. getNextId looks the free key up in the
    // map, finds it taken, drops it and falls back on the counter.
    QCOMPARE(model.getNextId(), QString("4"));
    QVERIFY(model.freeIds().isEmpty()); // "2" left the list for good
    QCOMPARE(model.getNextId(), QString("5"));
}

void TstDeviceModel::clear_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("next"); // after clear
    // Before clear the keys 2 to 6 are free and the counter is 8. Getting "1" and then "2" shows
    // that the free list was dropped along with the counter.
    QTest::newRow("rows: numbering restarts")
        << QStringList { "1", "2", "7" } << QStringList { "2" } << QStringList { "1", "2" };
    // Binding 3 and 4 makes 1 and 2 free, and removing both adds 3 and 4. Clear then finds no
    // rows.
    QTest::newRow("empty: free keys survive")
        << QStringList { "3", "4" } << QStringList { "3", "4" } << QStringList { "1", "2", "3" };
}

void TstDeviceModel::clear()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, next);
    auto store = storeWithKeys(keys);
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString& key : removed)
        store->removeDevice(key);
    // A QPointer turns null when its object is destroyed, so these must be taken while the map
    // still lists the devices.
    QList<QPointer<Device>> devices;
    for (Device* device : store->getDevices())
        devices << device;
    // Has to be read before clear, after which the count is 0 in both cases.
    const bool hadRows = store->getModel()->count() > 0;
    store->getModel()->clear();
    QCOMPARE(store->getModel()->count(), 0);
    QVERIFY(store->getDevices().isEmpty()); // the store's own map
    for (const auto& device : devices)
        QVERIFY(device); // released later
    // No event loop runs inside a test function, so deferred deletions wait until they are sent by
    // hand. The null receiver covers the events of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& device : devices)
        QVERIFY(!device);
    if (hadRows)
        QCOMPARE(store->getModel()->nextIdCounter(), 1);
    QStringList taken;
    for (int i = 0; i < next.size(); ++i)
        taken << store->getNextId();
    QCOMPARE(taken, next);
}

// "value" is what set writes and "property" is the name it must then be found under on the device.
// "shownAs" and "shown" say which role is read afterwards and what it must give.
void TstDeviceModel::setByRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("property"); // read back by name; empty: refused
    QTest::addColumn<int>("shownAs"); // the role read afterwards
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("name") << int(DeviceModel::ROLE_NAME) << QVariant("Hall") << "name"
                          << int(DeviceModel::ROLE_NAME) << QVariant("Hall");
    QTest::newRow("paired") << int(DeviceModel::ROLE_PAIRED) << QVariant(true) << "paired"
                            << int(DeviceModel::ROLE_PAIRED) << QVariant(true);
    // A new device has type -1, which reads "Unknown". Reading "Pavonis" through the string role
    // shows that the number 0 reached the device.
    QTest::newRow("type") << int(DeviceModel::ROLE_TYPE) << QVariant(0) << "type"
                          << int(DeviceModel::ROLE_TYPE_STRING) << QVariant("Pavonis");
    // Names no property of Device: a dynamic property, the role unchanged.
    QTest::newRow("key") << int(DeviceModel::ROLE_KEY) << QVariant("9") << "key" << int(DeviceModel::ROLE_KEY)
                         << QVariant("4");
    // This role and connection_mode follow the device's flags. A new device holds just the
    // local-mode flag, so they go on reading false and true whatever is written under their names.
    QTest::newRow("offline_prog") << int(DeviceModel::ROLE_OFFLINE_PROG) << QVariant(true) << "offline_prog"
                                  << int(DeviceModel::ROLE_OFFLINE_PROG) << QVariant(false);
    QTest::newRow("connection_mode") << int(DeviceModel::ROLE_CONNECTION_MODE) << QVariant(false)
                                     << "connection_mode" << int(DeviceModel::ROLE_CONNECTION_MODE)
                                     << QVariant(true);
    QTest::newRow("connected") << int(DeviceModel::ROLE_CONNECTED) << QVariant(true) << "connected"
                               << int(DeviceModel::ROLE_CONNECTED) << QVariant(false);
    // No role name: refused.
    QTest::newRow("265 unnamed") << int(DeviceModel::ROLE_USERNAME) << QVariant("x") << QString()
                                 << int(DeviceModel::ROLE_USERNAME) << QVariant(QString());
    // Nothing can be read back under an unknown role, so the name is read instead: still empty,
    // the "x" went nowhere.
    QTest::newRow("unknown role") << 9999 << QVariant("x") << QString() << int(DeviceModel::ROLE_NAME)
                                  << QVariant(QString());
}

void TstDeviceModel::setByRole()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QString, property);
    QFETCH(int, shownAs);
    QFETCH(QVariant, shown);
    auto store = storeWithKeys({ "4" });
    DeviceModel* model = store->getModel();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // The message must be announced before set runs, and QtTest fails the test if it does not
    // arrive. The text has to match exactly, including the two blanks before the number.
    if (property.isEmpty())
        QTest::ignoreMessage(
            QtCriticalMsg, qPrintable(QStringLiteral("No role available for index  %1").arg(role)));
    model->set(0, value, role);
    if (property.isEmpty()) {
        QCOMPARE(changed.count(), 0);
    } else {
        QCOMPARE(changed.count(), 1);
        // The third argument of dataChanged is the list of roles; a write by role must name that
        // role alone.
        QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int> { role });
        // QObject::property finds declared and dynamic properties alike, so one check serves both
        // kinds of row.
        QCOMPARE(model->get(0)->property(qPrintable(property)), value);
    }
    QCOMPARE(model->data(model->index(0), shownAs), shown);
}

void TstDeviceModel::replaceOrAdd_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("with"); // "same", "other", "null"
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("changes"); // dataChanged reports
    QTest::addColumn<bool>("oldReleased");
    // Setting the same device again still reports a change, but it must not be released, because
    // the map goes on pointing to it.
    QTest::newRow("same device again") << "2"
                                       << "same" << QStringList { "1", "2" } << 1 << false;
    QTest::newRow("another device") << "2"
                                    << "other" << QStringList { "1", "2" } << 1 << true;
    // A new key brings a row insertion instead of dataChanged, hence 0 changes.
    QTest::newRow("new key") << "7"
                             << "other" << QStringList { "1", "2", "7" } << 0 << false;
    // Null does not mean removal: the listed device stays in place and alive.
    QTest::newRow("null for a listed key") << "2"
                                           << "null" << QStringList { "1", "2" } << 0 << false;
    QTest::newRow("null for a new key") << "7"
                                        << "null" << QStringList { "1", "2" } << 0 << false;
}

void TstDeviceModel::replaceOrAdd()
{
    QFETCH(QString, key);
    QFETCH(QString, with);
    QFETCH(QStringList, rows);
    QFETCH(int, changes);
    QFETCH(bool, oldReleased);
    auto store = storeWithKeys({ "1", "2" });
    DeviceModel* model = store->getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QPointer<Device> old = store->getInstanceByKey(key);
    // Taken before the call, because a null pointer afterwards could mean either "released" or
    // "there was none". For key "7" it is false, so the comparison with oldReleased holds although
    // old is null.
    const bool hadOld = !old.isNull();
    Device* device = with == "same" ? old.data() : with == "other" ? new Device(store.get()) : nullptr;
    model->setDevice(key, device);
    // Sends the deletions first, so that a device released by mistake shows up as gone in the
    // checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(rowKeys(model), rows);
    QCOMPARE(changed.count(), changes);
    if (changes > 0)
        QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>()); // every role
    QCOMPARE(hadOld && old.isNull(), oldReleased);
    if (device)
        QCOMPARE(store->getInstanceByKey(key), device);
    // The model writes through to the store's map, and a refused null must not leave an empty
    // entry there under "7".
    QCOMPARE(store->getDevices().size(), rows.size());
}

void TstDeviceModel::roles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("name") << int(DeviceModel::ROLE_NAME) << QVariant("Attic");
    QTest::newRow("key") << int(DeviceModel::ROLE_KEY) << QVariant("3");
    QTest::newRow("serial") << int(DeviceModel::ROLE_SERIAL) << QVariant("SN-3");
    QTest::newRow("paired") << int(DeviceModel::ROLE_PAIRED) << QVariant(true);
    QTest::newRow("offline_prog") << int(DeviceModel::ROLE_OFFLINE_PROG) << QVariant(true);
    // Differs from the key "3" on purpose, so that a mix-up of the map key and the device's own
    // index would show.
    QTest::newRow("index") << int(DeviceModel::ROLE_INDEX) << QVariant("30");
    QTest::newRow("type") << int(DeviceModel::ROLE_TYPE) << QVariant(0);
    QTest::newRow("type_string") << int(DeviceModel::ROLE_TYPE_STRING) << QVariant("Pavonis");
    QTest::newRow("265") << int(DeviceModel::ROLE_USERNAME) << QVariant(QString());
    QTest::newRow("266") << int(DeviceModel::ROLE_DESCRIPTION) << QVariant(QString());
    QTest::newRow("267") << int(DeviceModel::ROLE_ENABLED) << QVariant(QString());
    QTest::newRow("connected") << int(DeviceModel::ROLE_CONNECTED) << QVariant(true);
    // The device's flags are set to the offline flag alone. Without the local-mode flag the role
    // reads false, which means cloud.
    QTest::newRow("connection_mode: cloud") << int(DeviceModel::ROLE_CONNECTION_MODE) << QVariant(false);
    QTest::newRow("beyond the table") << 300 << QVariant(QString());
    // The display role gives an invalid QVariant, whereas 300, past the last role, gives an empty
    // string.
    QTest::newRow("Qt's display role") << int(Qt::DisplayRole) << QVariant();
}

void TstDeviceModel::roles()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    DeviceStore store;
    auto* device = new Device;
    device->setName("Attic");
    device->setSerial("SN-3");
    device->setPaired(true);
    device->setFlags(Device::DEVICE_FLAG_OFFLINE_PROG);
    device->setIndex("30");
    device->setType(Device::DEVICE_TYPE_PAVONIS);
    device->connected = true;
    // The key comes from this call, not from the device: ROLE_KEY must read "3" although the index
    // is "30".
    store.setDevice("3", device);
    const QModelIndex row = store.getModel()->index(0);
    QCOMPARE(store.getModel()->data(row, role), value);
    QCOMPARE(store.getModel()->data(row, DeviceModel::ROLE_INSTANCE).value<Device*>(), device);
}

void TstDeviceModel::roleNamesAreExactlyEleven()
{
    DeviceModel model;
    const QHash<int, QByteArray> names = model.roleNames();
    QCOMPARE(names.size(), 11);
    QVERIFY(!names.contains(DeviceModel::ROLE_USERNAME));
    QVERIFY(!names.contains(DeviceModel::ROLE_DESCRIPTION));
    QVERIFY(!names.contains(DeviceModel::ROLE_ENABLED));
    QCOMPARE(names.value(DeviceModel::ROLE_KEY), QByteArray("key"));
    // The numbers themselves are pinned. A role inserted in the middle of the enum could shift
    // those after it without changing a single name.
    QCOMPARE(int(DeviceModel::ROLE_KEY), 258);
    QCOMPARE(int(DeviceModel::ROLE_CONNECTION_MODE), 269);
    QCOMPARE(int(DeviceModel::ROLE_INSTANCE), 270);
}

void TstDeviceModel::lookups()
{
    auto store = storeWithKeys({ "1", "2" });
    DeviceModel* model = store->getModel();
    QVERIFY(!model->getIndexByKey("3").isValid());
    QCOMPARE(model->getIndexByKey("2").row(), 1);
    QCOMPARE(model->getKeyByIndex(1), QString("2"));
    QVERIFY(!model->getInstanceByKey("3"));
    QCOMPARE(model->get(0), store->getInstanceByKey("1"));
    // QMap's operator[] inserts an empty entry for a missing key; that the keys are unchanged
    // shows the failed lookups of "3" did not do this.
    QCOMPARE(store->getDevices().keys(), (QStringList { "1", "2" }));

    // A key listed without an object reads invalid and gets no object from get.
    QObject owner;
    // Bound directly, because DeviceStore::setDevice refuses null and could not produce this
    // entry.
    device_map map { { "1", new Device(&owner) }, { "2", nullptr } };
    DeviceModel bare;
    bare.setObjectsList(&map);
    QCOMPARE(rowOf(&bare, "2"), 1);
    QVERIFY(!bare.data(bare.index(1), DeviceModel::ROLE_NAME).isValid());
    QVERIFY(!bare.get(1));
    // QDebug puts quotes around a QString, so they are part of the expected text.
    QTest::ignoreMessage(QtCriticalMsg, "Cannot set property, since no device available for key  \"2\"");
    bare.set(1, "x", DeviceModel::ROLE_NAME);
}

void TstDeviceModel::removeAlwaysTrue()
{
    QObject owner;
    device_map map { { "1", new Device(&owner) }, { "2", nullptr } };
    DeviceModel model;
    model.setObjectsList(&map);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Row 1 is key "2". Removal goes by the row and its key and must not depend on there being a
    // device to release.
    QVERIFY(model.remove(1)); // no object under "2": the row goes all the same
    QCOMPARE(rowKeys(&model), QStringList { "1" });
    QVERIFY(!map.contains("2"));
    // The removed key joins the free list, so it comes before the counter, which stands at 3.
    QCOMPARE(model.getNextId(), QString("2"));
}

void TstDeviceModel::factoryMakesAnUnboundModel()
{
    DeviceModel model;
    // createDevice returns a new model, not a Device. It has no parent, so the caller must delete
    // it.
    std::unique_ptr<DeviceModel> made(model.createDevice());
    QVERIFY(made);
    QCOMPARE(made->count(), 0);
    QVERIFY(!made->parent());
}

// Runs on a QCoreApplication, which is enough for models and deferred deletion. The moc include
// below it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstDeviceModel)

#include "tst_devicemodel.moc"
