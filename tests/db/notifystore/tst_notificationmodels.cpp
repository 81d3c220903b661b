/*
 * Covers two list models: NotificationsModel, which shows notification definitions by key, and
 * RtNotificationsModel, which joins the raised system and user notifications into one list. The
 * first tests cover row order, roles and changes by key, the next ones how a message text is
 * chosen, filled and translated. The last covers read requests, which leave the model as signals
 * and change no row themselves. The notifications belong to an owner object declared before the
 * model in each test, so they outlive it.
 */
#include "rtnotifyfixture.h"

#include <storecore/storeregistration.h>
#include <storemodels/notificationsmodel.h>
#include <storemodels/rtnotificationsmodel.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using database::persistent::objects::ps_object_notify_t;
using database::realtime::objects::rt_object_notify_t;

class TstNotificationModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void definitionRowsFollowTheMap();
    void definitionSetAndRemoveByKey();
    void rtRowsAndRoles();
    void localizedMessage_data();
    void localizedMessage();
    void localizedMessageTranslated();
    void readRequests();
};

namespace {

// Complements rtList(), which sets a date and read flag but neither message nor arguments.
rt_object_notify_t* raised(
    const QString& name, const QString& message, const QStringList& args, QObject* parent)
{
    auto* notification = new rt_object_notify_t(parent);
    notification->setName(name);
    notification->setMessage(message);
    notification->setArgs(args);
    return notification;
}

} // namespace

void TstNotificationModels::definitionRowsFollowTheMap()
{
    QObject owner;
    NotificationsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ps_notify_map map;
    // The map sorts its keys as text, so the rows come out as "1", "10", "2" and not in the order
    // written here. Row 1 is therefore "10", and the disabled "2" is in row 2.
    for (const QString key : { "1", "2", "10" }) {
        auto* notification = new ps_object_notify_t(&owner);
        notification->setName("N" + key);
        notification->setEnabled(key != "2");
        map.insert(key, notification);
    }
    model.setNotifications(map);

    QCOMPARE(model.rowCount(), 3);
    const QModelIndex second = model.index(1);
    QCOMPARE(second.data(NotificationsModel::ROLE_KEY).toString(), QString("10"));
    QCOMPARE(second.data(NotificationsModel::ROLE_NAME).toString(), QString("N10"));
    QCOMPARE(model.index(2).data(NotificationsModel::ROLE_ENABLED).toBool(), false);
    // Roles the model does not serve, the display role among them, give an invalid variant and not
    // an empty text.
    QVERIFY(!second.data(Qt::DisplayRole).isValid());
    QVERIFY(!second.data(NotificationsModel::ROLE_ENABLED + 1).isValid());
    QCOMPARE(model.roleNames().value(NotificationsModel::ROLE_NAME), QByteArray("name"));
    QCOMPARE(model.getNotificationByKey("2"), map.value("2"));
    // "20" merely starts with a key that exists; a lookup has to match the whole key and gives
    // null otherwise.
    QVERIFY(!model.getNotificationByKey("20"));

    // An entry read from a null JSON value keeps its row and shows only its key.
    map.insert("3", nullptr);
    model.setNotifications(map);
    QCOMPARE(model.index(3).data(NotificationsModel::ROLE_KEY).toString(), QString("3"));
    QVERIFY(!model.index(3).data(NotificationsModel::ROLE_NAME).isValid());
}

void TstNotificationModels::definitionSetAndRemoveByKey()
{
    QObject owner;
    NotificationsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    model.removeNotification("1"); // empty model
    // Views would react to a removal signal, so a key that is not there must not cause one.
    QCOMPARE(removing.count(), 0);

    model.setNotifications(
        { { "1", new ps_object_notify_t(&owner) }, { "11", new ps_object_notify_t(&owner) } });
    // Created after the list is filled, so the count covers the replacement alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    auto* replacement = new ps_object_notify_t(&owner);
    // The key exists, so its row stays in place and reports a data change; no row is added.
    model.setNotification("11", replacement);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toModelIndex().row(), 1);
    QCOMPARE(model.getNotificationByKey("11"), replacement);

    // A new key goes to the end, whatever its order.
    model.setNotification("0", new ps_object_notify_t(&owner));
    QCOMPARE(model.index(2).data(NotificationsModel::ROLE_KEY).toString(), QString("0"));

    // Only the whole key removes a row.
    model.removeNotification("11");
    model.removeNotification("0");
    model.removeNotification("01");
    // "11" and "0" are gone, which makes two removals. "01" equals no key, although it is the same
    // number as "1", and removes nothing.
    QCOMPARE(removing.count(), 2);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0).data(NotificationsModel::ROLE_KEY).toString(), QString("1"));
}

void TstNotificationModels::rtRowsAndRoles()
{
    QObject owner;
    // Written newest first on purpose: the rows must follow the order of the map keys, not that of
    // the text.
    rt_notify_map system = rtList("1714543230:u,1714543200:r", &owner);
    rt_notify_map user = rtList("20:u", &owner);
    auto* odd = raised("Odd", "", {}, &owner);
    odd->setDatetime("2024-05-01 08:00:00");
    user.insert("x", odd);

    RtNotificationsModel model(system, user);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 4);
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        rows << index.data(RtNotificationsModel::TYPE).toString() + " "
                + QString::number(index.data(RtNotificationsModel::UNIXTIMESTAMP).toULongLong());
    }
    // System rows come before user rows, each group in key order. "x" is no number, so its time
    // stamp is 0.
    QCOMPARE(rows, (QStringList { "system 1714543200", "system 1714543230", "user 20", "user 0" }));

    const QModelIndex first = model.index(0);
    QCOMPARE(first.data(RtNotificationsModel::NAME).toString(), QString("Notification 1714543200"));
    QCOMPARE(first.data(RtNotificationsModel::READ).toBool(), true);
    QCOMPARE(first.data(RtNotificationsModel::DATETIME).toDateTime(), fixtureDate("1714543200"));
    // The comparison above would also hold for two invalid moments, so validity is checked on its
    // own.
    QVERIFY(first.data(RtNotificationsModel::DATETIME).toDateTime().isValid());
    QVERIFY(!first.data(RtNotificationsModel::PARAMS).isValid());
    QVERIFY(!first.data(RtNotificationsModel::READ + 1).isValid());
    // rtList() does not set this property; the model writes the map key onto the notification when
    // it takes the lists.
    QCOMPARE(system.value("1714543200")->property("key").toString(), QString("1714543200"));

    // A blank in place of the "T": no moment, but the text as it came.
    const QModelIndex last = model.index(3);
    QVERIFY(!last.data(RtNotificationsModel::DATETIME).toDateTime().isValid());
    QCOMPARE(last.data(RtNotificationsModel::DATETIMESTRING).toString(), QString("2024-05-01 08:00:00"));
    QCOMPARE(model.roleNames().size(), 9);
    QCOMPARE(model.roleNames().value(RtNotificationsModel::UNIXTIMESTAMP), QByteArray("unixtimestamp"));
}

void TstNotificationModels::localizedMessage_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");

    // In the system list the name is looked up as a code. 1003 has a text of its own, which
    // replaces "bus down", and the argument is filled into it.
    QTest::newRow("system code") << "system"
                                 << "1003"
                                 << "bus down" << QStringList { "1.1.1" } << "KNX bus not connected: 1.1.1";
    // Code 1 has no text, so the message is used as it came. Its markers are still filled.
    QTest::newRow("no such code") << "system"
                                  << "1"
                                  << "Driver %1 stopped" << QStringList { "2" } << "Driver 2 stopped";
    QTest::newRow("name of no number") << "system"
                                       << "KNX"
                                       << "As raised" << QStringList() << "As raised";
    // The same 1003 in the user list is an ordinary name and must not be looked up.
    QTest::newRow("user keeps its message")
        << "user"
        << "1003"
        << "The %1 window is open" << QStringList { "kitchen" } << "The kitchen window is open";
    QTest::newRow("migration notice") << "system"
                                      << "6001"
                                      << "" << QStringList { "1.0.1", "1.0.2" }
                                      << "With this version \"1.0.22\" the data structure has changed "
                                         "(1.0.1->1.0.2).\n The data has been converted. Please update your "
                                         "KNX Quillon configuration tool";
    // The text for this code has no marker, so both arguments are dropped without a trace.
    QTest::newRow("surplus args") << "system"
                                  << "1007"
                                  << "" << QStringList { "a", "b" } << "No KNX interface found";
    // Only %1 has an argument; %2 stays visible in the text.
    QTest::newRow("too few args")
        << "system"
        << "1001"
        << "" << QStringList { "1.1.250" }
        << "KNX Interface with address 1.1.250 of type %2 not available. Please check "
           "your driver configuration.";
    // Inserted text must not be searched for markers again. Filling one argument after the other
    // would give "50%2 of %2" first and then "50x of x".
    QTest::newRow("markers inside an arg stay") << "user"
                                                << "Level"
                                                << "%1 of %2" << QStringList { "50%2", "x" } << "50%2 of x";
    // Arguments go to the markers by rank, not by number: "a" fills both %1, and "b" fills %3
    // because that is the next marker in use.
    QTest::newRow("same marker twice") << "user"
                                       << "Echo"
                                       << "%1 and %1, %3" << QStringList { "a", "b" } << "a and a, b";
}

void TstNotificationModels::localizedMessage()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);

    QObject owner;
    rt_notify_map map { { "1", raised(name, message, args, &owner) } };
    RtNotificationsModel model;
    // The other list stays empty, so row 0 is the notification under test in either case.
    if (type == "system")
        model.setNotifications(map, {});
    else
        model.setNotifications({}, map);
    QCOMPARE(model.index(0).data(RtNotificationsModel::MESSAGE).toString(), expected);
}

void TstNotificationModels::localizedMessageTranslated()
{
    QTranslator german;
    // Stops here if the translation is missing; otherwise the checks below would fail with
    // untranslated texts and hide the cause.
    QVERIFY(german.load(QStringLiteral(":/localization/translations/app_de_DE.qm")));
    QVERIFY(QCoreApplication::installTranslator(&german));
    QObject owner;
    RtNotificationsModel model;
    model.setNotifications(
        { { "1", raised("1003", "bus down", { "1.1.1" }, &owner) }, { "2", raised("4002", "", {}, &owner) },
            { "3", raised("6001", "", { "1.0.1", "1.0.2" }, &owner) } },
        {});
    const QString bus = model.index(0).data(RtNotificationsModel::MESSAGE).toString();
    const QString load = model.index(1).data(RtNotificationsModel::MESSAGE).toString();
    const QString migration = model.index(2).data(RtNotificationsModel::MESSAGE).toString();
    // The texts are held as strings by now. Removing the translator before the checks matters
    // because a failing one returns at once and would skip this line.
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(bus, QString("KNX-Bus nicht verbunden: 1.1.1"));
    QCOMPARE(load, QString("Konfiguration kann nicht geladen werden"));
    // Checks the filled-in arguments and one translated word instead of the whole text, and prints
    // the actual text on failure.
    QVERIFY2(migration.contains("1.0.22") && migration.contains("(1.0.1->1.0.2)")
            && migration.contains("KNX Quillon-Konfigurationswerkzeug"),
        qPrintable(migration));
}

void TstNotificationModels::readRequests()
{
    QObject owner;
    // System keys 1, 2, 3 take rows 0 to 2 and user keys 4, 5 take rows 3 and 4, so index(3) below
    // is user notification "4".
    RtNotificationsModel model(rtList("1:u,2:r,3:u", &owner), rtList("4:u,5:r", &owner));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy system(&model, &RtNotificationsModel::rtSystemNotificationSetRead);
    QSignalSpy user(&model, &RtNotificationsModel::rtUserNotificationSetRead);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // A request only: the flag comes back with the core's next list.
    QVERIFY(model.setData(model.index(3), true, RtNotificationsModel::READ));
    QCOMPARE(user.count(), 1);
    QCOMPARE(user.first(), (QList<QVariant> { "4", true }));
    QCOMPARE(model.index(3).data(RtNotificationsModel::READ).toBool(), false);
    // setData() returns true for an accepted request, but as the row itself is unchanged, no
    // dataChanged may follow.
    QCOMPARE(changed.count(), 0);

    // A role other than READ and an invalid index are refused, and neither sends a request.
    QVERIFY(!model.setData(model.index(0), true, RtNotificationsModel::NAME));
    QVERIFY(!model.setData(QModelIndex(), true, RtNotificationsModel::READ));
    QCOMPARE(system.count() + user.count(), 1);

    user.clear();
    model.markAllRead();
    // Requests go out for the rows already read as well: "2" and "5" are included, giving three
    // system and two user signals.
    QCOMPARE(system.count(), 3);
    QCOMPARE(user.count(), 2);
    for (const QList<QVariant>& signal : qAsConst(system) + qAsConst(user))
        QCOMPARE(signal.at(1).toBool(), true);
    QCOMPARE(system.at(1).at(0).toString(), QString("2"));

    // A view may still hold an index of the list before the core's answer
    // shortened it: that row is gone, and nothing is asked for it.
    const QModelIndex stale = model.index(4);
    model.setNotifications(rtList("1:u", &owner), {});
    system.clear();
    user.clear();
    QVERIFY(!model.setData(stale, true, RtNotificationsModel::READ));
    QCOMPARE(system.count() + user.count(), 0);
}

QTEST_GUILESS_MAIN(TstNotificationModels)

#include "tst_notificationmodels.moc"
