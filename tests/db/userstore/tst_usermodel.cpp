#include <storecore/storeregistration.h>
#include <storemodels/usermodel.h>
#include <userstore/userstore.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_user_t;

// UserModel: the administrator and the anonymous user on top, the user
// numbering (first number not in use, free keys first), and the key-map
// operations the user store calls.
class TstUserModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }

    void binding_data();
    void binding();
    void appendKeepsTheOrder_data();
    void appendKeepsTheOrder();
    void explicitKeyLeavesTheCounter();
    void removeFreesTheKey_data();
    void removeFreesTheKey();
    void binaryPermission_data();
    void binaryPermission();
    void roles();
    void setByRole();
    void setObjectReplacesOrAdds();
    void clear();
    void lookups();
};

namespace {

// A model bound to a map of users under keys; the map and users live in the fixture.
struct Bound
{
    explicit Bound(const QStringList& keys)
    {
        for (const QString& key : keys)
            map.insert(key, new ps_object_user_t("u" + key, 1, QString(), &owner));
        model.setObjectsList(&map);
    }
    QObject owner;
    ps_users_map map;
    UserModel model;
};

QStringList rowKeys(const UserModel& model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys << model.data(model.index(row), UserModel::ROLE_KEY).toString();
    return keys;
}

} // namespace

void TstUserModel::binding_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QStringList>("next");
    QTest::newRow("only the special users")
        << QStringList { "0", "99" } << QStringList { "99", "0" } << 1 << QStringList { "1", "2" };
    QTest::newRow("string order behind them")
        << QStringList { "0", "1", "2", "10", "99" } << QStringList { "99", "0", "1", "10", "2" } << 3
        << QStringList { "3", "4" };
    QTest::newRow("a gap, then skip what is taken")
        << QStringList { "0", "1", "3", "99" } << QStringList { "99", "0", "1", "3" } << 2
        << QStringList { "2", "4" };
    QTest::newRow("empty") << QStringList() << QStringList() << 1 << QStringList { "1", "2", "3" };
    QTest::newRow("no anonymous user")
        << QStringList { "1", "99" } << QStringList { "99", "1" } << 2 << QStringList { "2", "3" };
}

void TstUserModel::binding()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, rows);
    QFETCH(int, counter);
    QFETCH(QStringList, next);
    Bound bound(keys);
    QAbstractItemModelTester tester(&bound.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rowKeys(bound.model), rows);
    QCOMPARE(bound.model.nextIdCounter(), counter);
    QVERIFY(bound.model.freeIds().isEmpty()); // binding frees nothing
    QStringList taken;
    for (int i = 0; i < next.size(); ++i)
        taken << bound.model.getNextId();
    QCOMPARE(taken, next);

    // Binding the map again gives the same rows, not twice as many.
    bound.model.setObjectsList(&bound.map);
    QCOMPARE(rowKeys(bound.model), rows);
}

void TstUserModel::appendKeepsTheOrder_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("appended");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("anonymous user behind the administrator")
        << QStringList { "99", "1", "2" } << QStringList { "0" } << QStringList { "99", "0", "1", "2" };
    QTest::newRow("administrator to the front")
        << QStringList { "0", "1" } << QStringList { "99" } << QStringList { "99", "0", "1" };
    QTest::newRow("members at the end")
        << QStringList { "0", "99" } << QStringList { "5", "4" } << QStringList { "99", "0", "5", "4" };
    QTest::newRow("1 then 0 without 99: nothing moves")
        << QStringList { "1" } << QStringList { "0" } << QStringList { "1", "0" };
    QTest::newRow("then 99 puts both in front")
        << QStringList { "1" } << QStringList { "0", "99" } << QStringList { "99", "0", "1" };
    QTest::newRow("0 from row 2 moves")
        << QStringList { "1", "2" } << QStringList { "0" } << QStringList { "0", "1", "2" };
}

void TstUserModel::appendKeepsTheOrder()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, appended);
    QFETCH(QStringList, rows);
    Bound bound(keys);
    QAbstractItemModelTester tester(&bound.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString& key : appended)
        bound.model.setObject(key, new ps_object_user_t("u" + key, 1, QString(), &bound.owner));
    QCOMPARE(rowKeys(bound.model), rows);
    QCOMPARE(bound.map.size(), rows.size());
}

void TstUserModel::explicitKeyLeavesTheCounter()
{
    Bound bound({ "0", "1", "99" });
    QCOMPARE(bound.model.nextIdCounter(), 2);
    bound.model.append(new ps_object_user_t(&bound.owner), "7");
    QCOMPARE(bound.model.nextIdCounter(), 2);
    QStringList taken;
    for (int i = 0; i < 6; ++i)
        taken << bound.model.getNextId();
    QCOMPARE(taken, (QStringList { "2", "3", "4", "5", "6", "8" })); // "7" skipped when reached
    // The QML form appends under the next key.
    bound.model.append(new ps_object_user_t(&bound.owner));
    QVERIFY(bound.map.contains("9"));
}

void TstUserModel::removeFreesTheKey_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("next");
    QTest::newRow("member 1") << "1"
                              << "1";
    QTest::newRow("anonymous user: 0 is the smallest") << "0"
                                                       << "0";
    QTest::newRow("administrator: free keys come first") << "99"
                                                         << "99";
}

void TstUserModel::removeFreesTheKey()
{
    QFETCH(QString, removed);
    QFETCH(QString, next);
    Bound bound({ "0", "1", "2", "99" });
    QAbstractItemModelTester tester(&bound.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QPointer<ps_object_user_t> gone = bound.map.value(removed);
    bound.model.remove(bound.model.getIndexByKey(removed).row());
    QVERIFY(!bound.map.contains(removed));
    QVERIFY(!rowKeys(bound.model).contains(removed));
    QVERIFY(gone); // released later
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gone);
    QCOMPARE(bound.model.getNextId(), next);
    bound.model.remove(17); // no such row
    QCOMPARE(bound.model.count(), 3);
}

void TstUserModel::binaryPermission_data()
{
    QTest::addColumn<int>("perm");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("32") << 32 << "100000";
    QTest::newRow("31") << 31 << "11111";
    QTest::newRow("administrator") << -1 << "-1";
    QTest::newRow("-6") << -6 << "-110";
    QTest::newRow("0x803F") << 0x803F << "1000000000111111";
}

void TstUserModel::binaryPermission()
{
    QFETCH(int, perm);
    QFETCH(QString, text);
    Bound bound({ "1" });
    bound.map.value("1")->setPerm(perm);
    QCOMPARE(
        bound.model.data(bound.model.index(0), UserModel::ROLE_PERMISSION_BINARY_STRING).toString(), text);
    QCOMPARE(bound.model.data(bound.model.index(0), UserModel::ROLE_PERMISSION).toInt(), perm);
}

void TstUserModel::roles()
{
    Bound bound({ "1" });
    ps_object_user_t* user = bound.map.value("1");
    user->setPin("hash");
    const QModelIndex row = bound.model.index(0);
    QCOMPARE(bound.model.data(row, UserModel::ROLE_NAME).toString(), QString("u1"));
    QCOMPARE(bound.model.data(row, UserModel::ROLE_PIN).toString(), QString("hash"));
    QCOMPARE(bound.model.data(row, UserModel::ROLE_INSTANCE).value<ps_object_user_t*>(), user);
    QCOMPARE(bound.model.data(row, 400), QVariant(QString()));
    QCOMPARE(bound.model.data(row, Qt::DisplayRole), QVariant());
    const QHash<int, QByteArray> names = bound.model.roleNames();
    QCOMPARE(names.size(), 6);
    QCOMPARE(names.value(261), QByteArray("key"));
    QCOMPARE(names.value(259), QByteArray("bin_perm"));
}

void TstUserModel::setByRole()
{
    Bound bound({ "0", "1", "99" });
    QSignalSpy changed(&bound.model, &QAbstractItemModel::dataChanged);
    const int row = bound.model.getIndexByKey("1").row();
    bound.model.set(row, 7, UserModel::ROLE_PERMISSION); // the role name is "permission", not "perm"
    QCOMPARE(bound.map.value("1")->getPerm(), 1);
    QCOMPARE(bound.map.value("1")->property("permission").toInt(), 7);
    bound.model.set(row, "Jonas", UserModel::ROLE_NAME);
    QCOMPARE(bound.map.value("1")->getName(), QString("Jonas"));
    QCOMPARE(changed.count(), 2);
    QTest::ignoreMessage(QtCriticalMsg, "No role available for index  999");
    bound.model.set(row, "x", 999);
    QCOMPARE(changed.count(), 2);
}

void TstUserModel::setObjectReplacesOrAdds()
{
    Bound bound({ "0", "99" });
    QAbstractItemModelTester tester(&bound.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&bound.model, &QAbstractItemModel::dataChanged);
    QPointer<ps_object_user_t> anonymous = bound.map.value("0");
    bound.model.setObject("0", anonymous.data());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>());
    auto* repaired = new ps_object_user_t("user", 63, QString(), &bound.owner);
    bound.model.setObject("0", repaired);
    QCOMPARE(bound.map.value("0"), repaired);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!anonymous);
    bound.model.setObject("5", nullptr); // refused, logged
    bound.model.setObject("0", nullptr); // refused too: no row without a user
    QCOMPARE(rowKeys(bound.model), (QStringList { "99", "0" }));
    QCOMPARE(bound.map.value("0"), repaired);
}

void TstUserModel::clear()
{
    Bound bound({ "0", "1", "5", "99" });
    QAbstractItemModelTester tester(&bound.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    bound.model.remove(bound.model.getIndexByKey("1").row());
    bound.model.clear();
    QCOMPARE(bound.model.count(), 0);
    QVERIFY(bound.map.isEmpty());
    QVERIFY(bound.model.freeIds().isEmpty());
    QCOMPARE(bound.model.getNextId(), QString("1"));
    bound.model.clear(); // empty: nothing at all
    QCOMPARE(bound.model.getNextId(), QString("2"));
}

void TstUserModel::lookups()
{
    Bound bound({ "0", "99" });
    QVERIFY(!bound.model.getIndexByKey("3").isValid());
    QCOMPARE(bound.model.getIndexByKey("0").row(), 1);
    QVERIFY(!bound.model.getInstanceByKey("3"));
    QCOMPARE(bound.model.get(0), bound.map.value("99"));
    QVERIFY(!bound.model.get(5));
    QCOMPARE(bound.map.keys(), (QStringList { "0", "99" }));
    std::unique_ptr<UserModel> made(bound.model.createObject());
    QCOMPARE(made->count(), 0);
    QVERIFY(!made->parent());
}

QTEST_GUILESS_MAIN(TstUserModel)

#include "tst_usermodel.moc"
