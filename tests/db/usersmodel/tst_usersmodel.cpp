/*
 * Checks a list model of client devices that is filled from keyed maps and edited by key or by
 * row. A Status supplies the input devices and keeps ownership of them, since the model copies
 * what a full binding gives it; devices passed one at a time through setUser() are adopted
 * instead. Devices that leave the model are deleted later, so tests hold a QPointer and call
 * runDeferredDeletes() before expecting it to be null. In most tests a QAbstractItemModelTester
 * watches the same model for inconsistent row signals.
 */
#include <storecore/storeregistration.h>
#include <storemodels/usersmodel.h>

#include <QAbstractItemModelTester>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Device = UsersModel::Device;

// UsersModel: the client devices the database manager hands over from the
// core's realtime status. The model owns its devices, takes every key from
// the core and announces each change row by row.
class TstUsersModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once ahead of the tests, so the device and model types are registered before
    // properties, signals and scripts refer to them.
    void initTestCase() { stores::registerStoreTypes(); }

    void bindingReplacesEverything_data();
    void bindingReplacesEverything();
    void bindingCopiesWhatItIsGiven();
    void appendWithoutKeyIsRefused();
    void setUserReplacesOrAdds();
    void setUserWithoutDeviceRemovesTheRow();
    void removeReleasesTheDevice();
    void roles();
    void setByRole_data();
    void setByRole();
    void clear();
    void lookups();
    void devicesGoWithTheModel();
    void viewsHandDevicesIn();
};

namespace {

// Every text carries the name, so key "3" gives "user-3", "serial-3" and "Client 3" and a mix-up
// between fields or devices is visible. Enabled is set to true so that tests can tell a false that
// they wrote themselves.
Device* device(const QString& name, QObject* parent = nullptr)
{
    auto* user = new Device(parent);
    user->setUsername("user-" + name);
    user->setSerial("serial-" + name);
    user->setDescription("Client " + name);
    user->setEnabled(true);
    return user;
}

// A status as the database manager makes it: fresh devices under the keys.
struct Status
{
    // The devices are children of the owner below and die with the Status. The map holds plain
    // pointers, so it must not be used after that.
    explicit Status(const QStringList& keys)
    {
        for (const QString& key : keys)
            map.insert(key, device(key, &owner));
    }
    QObject owner;
    UsersModel::UserMap map;
};

// Lists the keys in row order as a view would read them through the key role, so it shows sorting
// as well as content.
QStringList rowKeys(const UsersModel& model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys << model.data(model.index(row), UsersModel::ROLE_KEY).toString();
    return keys;
}

// The row signals of a model, in the order they came.
struct RowEvents
{
    // The lambdas capture this, so an instance must stay where it was made. Using the context
    // member as receiver cuts the connections when the recorder is destroyed, which matters when
    // the model lives longer.
    explicit RowEvents(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context,
            [this](const QModelIndex&, int first, int last) {
                // Both ends are inclusive, as in the Qt signal: "remove 0-1" means two rows.
                events << QString("remove %1-%2").arg(first).arg(last);
            });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context,
            [this](const QModelIndex&, int first, int last) {
                events << QString("insert %1-%2").arg(first).arg(last);
            });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context, [this] { events << "reset"; });
    }
    QObject context;
    QStringList events;
};

// No event loop runs inside a test function, so deleteLater() alone would not take effect. Sending
// the deferred deletes by hand marks the exact point where released devices go away.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void TstUsersModel::bindingReplacesEverything_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("events");
    // A binding shows up as one removal of all old rows and one insertion of all new ones, with no
    // reset. The new keys arrive as "2", "1" and are listed in order.
    QTest::newRow("two devices after one other")
        << QStringList { "5" } << QStringList { "2", "1" } << QStringList { "1", "2" }
        << QStringList { "remove 0-0", "insert 0-1" };
    // Keys are texts, so "10" sorts before "2".
    QTest::newRow("text order, not numbers")
        << QStringList() << QStringList { "2", "10", "1" } << QStringList { "1", "10", "2" }
        << QStringList { "insert 0-2" };
    QTest::newRow("no devices on a filled model")
        << QStringList { "1", "2" } << QStringList() << QStringList() << QStringList { "remove 0-1" };
    // With nothing to remove and nothing to insert there is no signal, since an empty range cannot
    // be announced.
    QTest::newRow("no devices on an empty model")
        << QStringList() << QStringList() << QStringList() << QStringList();
    // An unchanged key does not keep its device: the row is removed and inserted again with a
    // fresh copy.
    QTest::newRow("the same keys again") << QStringList { "1" } << QStringList { "1" } << QStringList { "1" }
                                         << QStringList { "remove 0-0", "insert 0-0" };
}

void TstUsersModel::bindingReplacesEverything()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, events);

    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Status first(before);
    model.setObjectsList(first.map);
    // Collects the model's own copies and not the devices in the Status, which stay alive with
    // their owner and would say nothing about release.
    QList<QPointer<Device>> held;
    for (const QString& key : before)
        held << model.getInstanceByKey(key);

    // Attached after the first binding, so the recorded events belong to the second one alone.
    RowEvents recorded(&model);
    Status second(after);
    model.setObjectsList(second.map);
    QCOMPARE(recorded.events, events);
    QCOMPARE(rowKeys(model), rows);
    QCOMPARE(model.count(), rows.size());

    // The devices of the first status are released, after the views had a
    // chance to let go of them.
    for (const auto& user : held)
        QVERIFY(user);
    runDeferredDeletes();
    for (const auto& user : held)
        QVERIFY(user.isNull());
}

void TstUsersModel::bindingCopiesWhatItIsGiven()
{
    UsersModel model;
    UsersModel::UserMap status;
    status.insert("3", device("3"));
    // An entry without a device gets no row, so the model ends up with key "3" and nothing else.
    status.insert("4", nullptr);
    model.setObjectsList(status);
    // The manager deletes its own devices once the model has them.
    qDeleteAll(status);

    QCOMPARE(rowKeys(model), QStringList { "3" });
    Device* held = model.getInstanceByKey("3");
    // This compares addresses and does not touch the deleted device. The copy was made while the
    // original still existed, so the two cannot share an address.
    QVERIFY(held && held != status.value("3"));
    QCOMPARE(held->parent(), &model);
    QCOMPARE(QQmlEngine::objectOwnership(held), QQmlEngine::CppOwnership);
    // The originals are gone by now, so these texts must come from the model's own copy.
    QCOMPARE(model.data(model.index(0), UsersModel::ROLE_USERNAME).toString(), QString("user-3"));
    QCOMPARE(model.data(model.index(0), UsersModel::ROLE_SERIAL).toString(), QString("serial-3"));
}

void TstUsersModel::appendWithoutKeyIsRefused()
{
    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Status status({ "1" });
    model.setObjectsList(status.map);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // The view's append has no key to give: refused, and the device stays
    // the caller's.
    std::unique_ptr<Device> fromView(device("v"));
    QTest::ignoreMessage(QtCriticalMsg, "Cannot add user in users map without key, aborting");
    // Calls by name as a view does, which reaches the overload with the device as its sole
    // argument. Q_ARG matches by type name, so the full name is spelled out in place of the local
    // alias.
    QVERIFY(QMetaObject::invokeMethod(&model, "append", Q_ARG(database::realtime::objects::rt_object_installation_mqtt_device_t*, fromView.get())));
    QTest::ignoreMessage(QtCriticalMsg, "Cannot add user in users map without key, aborting");
    QVERIFY(!model.append(fromView.get(), QString()));
    QCOMPARE(fromView->parent(), nullptr);

    // Nor may a device stand empty, or in two rows.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot add an empty user"));
    QVERIFY(!model.append(nullptr, "2"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("it is listed under key \"1\""));
    // The device already stands under "1". A second row for it would point at a deleted object as
    // soon as one of the two was removed.
    QVERIFY(!model.append(model.getInstanceByKey("1"), "2"));

    QCOMPARE(inserted.count(), 0);
    QCOMPARE(rowKeys(model), QStringList { "1" });
}

void TstUsersModel::setUserReplacesOrAdds()
{
    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Status status({ "5", "7" });
    model.setObjectsList(status.map);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // A new key goes to the end, even where it sorts first.
    Device* added = device("0");
    model.setUser("0", added);
    QCOMPARE(rowKeys(model), (QStringList { "5", "7", "0" }));
    QCOMPARE(added->parent(), &model);
    QCOMPARE(QQmlEngine::objectOwnership(added), QQmlEngine::CppOwnership);

    // The same device again: the row reports a change, nothing is released.
    QPointer<Device> same = model.getInstanceByKey("7");
    // Must not count as a replacement: releasing the old device would delete the very one the row
    // keeps. This serves a caller that edited the device in place and wants views to refresh.
    model.setUser("7", same);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    // An empty role list tells views that any role of the row may have changed.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>());
    runDeferredDeletes();
    QVERIFY(same);

    // Another device: it takes the row, the old one is released later.
    Device* replacement = device("7b");
    model.setUser("7", replacement);
    // The replacement is announced as a change to the row, so the row keeps its position and views
    // keep their selection.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.getInstanceByKey("7"), replacement);
    QCOMPARE(model.data(model.index(1), UsersModel::ROLE_NAME).toString(), QString("Client 7b"));
    runDeferredDeletes();
    QVERIFY(same.isNull());

    // A device the model shows under one key cannot take another's row.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("it is listed under key \"5\""));
    // Refused because the device would stand in two rows. Row "7" keeps the device it got just
    // above.
    model.setUser("7", model.getInstanceByKey("5"));
    QCOMPARE(model.getInstanceByKey("7"), replacement);

    // The next full status restores key order.
    Status next({ "5", "7", "0" });
    // setUser() appended "0" behind "7", but a full binding builds the rows anew in key order, so
    // "0" comes first again.
    model.setObjectsList(next.map);
    QCOMPARE(rowKeys(model), (QStringList { "0", "5", "7" }));
}

void TstUsersModel::setUserWithoutDeviceRemovesTheRow()
{
    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Status status({ "1", "2" });
    model.setObjectsList(status.map);
    QPointer<Device> gone = model.getInstanceByKey("1");

    // The core says a device is gone with an empty one.
    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 0");
    // A null device means removal here, and the log line shows that the key was turned into row 0
    // first.
    model.setUser("1", nullptr);
    QCOMPARE(rowKeys(model), QStringList { "2" });
    runDeferredDeletes();
    QVERIFY(gone.isNull());

    // Nothing to remove under an unknown key: logged, nothing changes.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // The key is looked up before a row is announced, so an unknown one leaves both rows and
    // signals alone.
    model.setUser("9", nullptr);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(rowKeys(model), QStringList { "2" });
}

void TstUsersModel::removeReleasesTheDevice()
{
    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Status status({ "1", "2", "3" });
    model.setObjectsList(status.map);
    QPointer<Device> removedDevice = model.getInstanceByKey("2");
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 1");
    // The argument is a row and not a key: row 1 holds key "2", so keys "1" and "3" remain.
    QVERIFY(model.remove(1));
    QCOMPARE(rowKeys(model), (QStringList { "1", "3" }));
    QCOMPARE(removed.count(), 1);
    runDeferredDeletes();
    QVERIFY(removedDevice.isNull());

    // A row that is not there: true all the same, nothing changes.
    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 5");
    // The result is true for rows past the end and for -1 as well, so a caller cannot learn from
    // it whether a device was removed.
    QVERIFY(model.remove(5));
    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: -1");
    QVERIFY(model.remove(-1));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.count(), 2);
}

void TstUsersModel::roles()
{
    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Status status({ "4" });
    // Has to happen before the binding, because the model copies the device and would not see a
    // later change to the original.
    status.map.value("4")->setEnabled(false);
    model.setObjectsList(status.map);

    // Literal numbers starting at Qt::UserRole + 1 pin down the role values, so reordering the
    // enum fails here.
    const QHash<int, QByteArray> expected { { 257, "username" }, { 258, "key" }, { 259, "name" },
        { 260, "userenabled" }, { 261, "serial" } };
    QCOMPARE(model.roleNames(), expected);

    const QModelIndex row = model.index(0);
    QCOMPARE(model.data(row, UsersModel::ROLE_USERNAME), QVariant(QString("user-4")));
    QCOMPARE(model.data(row, UsersModel::ROLE_KEY), QVariant(QString("4")));
    QCOMPARE(model.data(row, UsersModel::ROLE_NAME), QVariant(QString("Client 4")));
    QCOMPARE(model.data(row, UsersModel::ROLE_ENABLED), QVariant(false));
    QCOMPARE(model.data(row, UsersModel::ROLE_SERIAL), QVariant(QString("serial-4")));
    QCOMPARE(model.data(row, 300), QVariant(QString()));
    // The display role answers with an empty string like an unknown role, while the decoration
    // role gives an invalid variant, which Qt views take as no decoration.
    QCOMPARE(model.data(row, Qt::DisplayRole), QVariant(QString()));
    QVERIFY(!model.data(row, Qt::DecorationRole).isValid());
    // A row that is not there reads nothing (and checkIndex says so).
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not valid"));
    QVERIFY(!model.data(model.index(1), UsersModel::ROLE_KEY).isValid());
}

void TstUsersModel::setByRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    // What the role reads after the write. It equals the written value except for the key, which
    // belongs to the row and cannot be changed through a device.
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("name is the description")
        << int(UsersModel::ROLE_NAME) << QVariant("Kitchen tablet") << QVariant("Kitchen tablet");
    QTest::newRow("userenabled is the enabled flag")
        << int(UsersModel::ROLE_ENABLED) << QVariant(false) << QVariant(false);
    QTest::newRow("username") << int(UsersModel::ROLE_USERNAME) << QVariant("u9") << QVariant("u9");
    // Writing "77" still reads as "1". The write is announced nevertheless, since the test expects
    // one dataChanged for this case as for the others.
    QTest::newRow("the key stays the row's") << int(UsersModel::ROLE_KEY) << QVariant("77") << QVariant("1");
}

void TstUsersModel::setByRole()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QVariant, shown);

    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Status status({ "1" });
    model.setObjectsList(status.map);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.set(0, value, role);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { role });
    // Compared as text because the column mixes strings and a flag; false becomes "false" on both
    // sides.
    QCOMPARE(model.data(model.index(0), role).toString(), shown.toString());

    QTest::ignoreMessage(QtCriticalMsg, "No role available for index 300");
    model.set(0, value, 300);
    QTest::ignoreMessage(QtCriticalMsg, "Cannot set property, since no user available for key ");
    // Row 3 does not exist, so no key can be found for it, and the expected message ends right
    // after "key ".
    model.set(3, value, role);
    QCOMPARE(changed.count(), 1);
}

void TstUsersModel::clear()
{
    UsersModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.clear();
    QCOMPARE(removed.count(), 0);

    Status status({ "1", "2" });
    model.setObjectsList(status.map);
    QPointer<Device> held = model.getInstanceByKey("2");
    model.clear();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.count(), 0);
    // The lookup by key is empty at once, even though the device itself waits for the deferred
    // delete that follows.
    QVERIFY(!model.getInstanceByKey("2"));
    runDeferredDeletes();
    QVERIFY(held.isNull());
}

void TstUsersModel::lookups()
{
    UsersModel model;
    Status status({ "1", "10", "2" });
    model.setObjectsList(status.map);

    // The rows are "1", "10", "2" in text order, so key "2" is found in row 2 and get(1) below
    // returns the device of key "10".
    QCOMPARE(model.getIndexByKey("2").row(), 2);
    QVERIFY(!model.getIndexByKey("3").isValid());
    QVERIFY(!model.getInstanceByKey("3"));
    QCOMPARE(model.get(1), model.getInstanceByKey("10"));
    QVERIFY(!model.get(3));
    QVERIFY(!model.get(-1));

    // Here createObject() returns a whole new, empty model and not a device. It has no parent and
    // is under C++ ownership, so the caller must delete it, which the unique_ptr does.
    std::unique_ptr<UsersModel> made(model.createObject());
    QVERIFY(made);
    QCOMPARE(made->count(), 0);
    QCOMPARE(made->parent(), nullptr);
    QCOMPARE(QQmlEngine::objectOwnership(made.get()), QQmlEngine::CppOwnership);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.updateUser(1);
    QCOMPARE(changed.count(), 1);
    // Reports the five roles of the model for that row without changing the device. A row that
    // does not exist is passed over without a signal.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>().size(), 5);
    model.updateUser(7);
    QCOMPARE(changed.count(), 1);
}

void TstUsersModel::devicesGoWithTheModel()
{
    // Declared outside the block so that the pointers outlive the model and can be checked after
    // it is gone.
    QPointer<Device> bound;
    QPointer<Device> added;
    {
        UsersModel model;
        Status status({ "1" });
        model.setObjectsList(status.map);
        bound = model.getInstanceByKey("1");
        added = device("2");
        model.setUser("2", added);
    }
    // No deferred deletes are run here: the model is the parent of both the copied and the adopted
    // device, and destroying a parent deletes its children at once.
    QVERIFY(bound.isNull());
    QVERIFY(added.isNull());
}

// The client views make a device, fill it and hand it to the model; the
// devices they get back are the model's own.
void TstUsersModel::viewsHandDevicesIn()
{
    UsersModel model;
    // newQObject() gives the script engine ownership of an object without a parent. The model
    // lives on the stack, so the engine must be kept from deleting it. The engine is declared
    // later and therefore goes first.
    QQmlEngine::setObjectOwnership(&model, QQmlEngine::CppOwnership);
    QQmlEngine engine;
    engine.globalObject().setProperty("model", engine.newQObject(&model));

    // The value of the script is its last expression, so it is true if both lookups return the
    // very object the script made and not a copy.
    const QJSValue made = engine.evaluate(R"(
        var device = model.createUser()
        device.username = "user-7"
        model.setUser("7", device)
        model.getInstanceByKey("7") === device && model.get(0) === device
    )");
    QVERIFY2(!made.isError(), qPrintable(made.toString()));
    QVERIFY(made.toBool());
    QCOMPARE(rowKeys(model), QStringList({ "7" }));
    Device* held = model.getInstanceByKey("7");
    QCOMPARE(held->getUsername(), QStringLiteral("user-7"));
    QCOMPARE(held->parent(), &model);
    QCOMPARE(QQmlEngine::objectOwnership(held), QQmlEngine::CppOwnership);

    // A made device gets no row; handed in without a key it is refused.
    QTest::ignoreMessage(QtCriticalMsg, "Cannot add user in users map without key, aborting");
    // The device made here is left without a row, and the count stays at 1 from the device added
    // before. The refusal is a log message and not a script error.
    const QJSValue appended = engine.evaluate("model.append(model.createUser()); model.count()");
    QVERIFY2(!appended.isError(), qPrintable(appended.toString()));
    QCOMPARE(appended.toInt(), 1);
}

// A QCoreApplication is enough, since neither the model nor the script engine needs a window
// system.
QTEST_GUILESS_MAIN(TstUsersModel)
#include "tst_usersmodel.moc"
