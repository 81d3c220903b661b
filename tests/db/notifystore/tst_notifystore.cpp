/*
 * Drives NotifyStore through its setters, properties, signals and the two models it fills, as its
 * callers would. The store has two halves: the definitions in a ps_notify_map, shown by
 * NotificationsModel, and the raised notifications in two rt_notify_map lists, shown together by
 * RtNotificationsModel. Maps hold bare pointers, so most objects get the store as parent and die
 * with it; tests about a handover start from an object without a parent. Release is deferred, so
 * those tests deliver the pending deletions themselves and watch a QPointer turn null.
 */
#include "../stores/storetestsupport.h"
#include "rtnotifyfixture.h"

#include <notifystore/notifystore.h>
#include <storecore/storeregistration.h>
#include <storemodels/notificationsmodel.h>
#include <storemodels/rtnotificationsmodel.h>

#include <QAbstractItemModelTester>
#include <QMutex>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>

using database::persistent::objects::ps_object_notify_t;
using database::realtime::objects::rt_object_notify_t;

class TstNotifyStore : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test function, so the types are registered before a
    // store is built or a value goes through the serializer.
    void initTestCase() { stores::registerStoreTypes(); }
    void demoLoadsAndWritesBack();
    void announcements_data();
    void announcements();
    void systemAndUserKeptApart();
    void rtPropertyWritesAndNullEntries();
    void setReadReachesTheNetworkManagerByName();
    void setNotificationKeepsOrReleases();
    void removeNotificationMatchesTheWholeKey();
    void createNotificationAndCurrentKey_data();
    void createNotificationAndCurrentKey();
    void releasedCurrentNotificationReadsNull();
    void copyCurrentNotificationLeavesTheStoreAlone();
    void enabledWrites();
    void equalMapNeitherAnnouncesNorRefills();
};

namespace {

// deleteLater only posts an event, and a running test function does not return to the event loop
// to have it handled. A null receiver covers all objects of this thread. Without this call a
// released object would still be alive when the test looks.
void releasePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A store holding definitions under the given keys, named "N<key>".
std::unique_ptr<NotifyStore> storeWith(const QStringList& keys)
{
    auto store = std::make_unique<NotifyStore>();
    ps_notify_map map;
    for (const QString& key : keys) {
        // The store is the parent, so a definition is freed with it even after it has left the
        // map.
        auto* notification = new ps_object_notify_t(store.get());
        notification->setName("N" + key);
        map.insert(key, notification);
    }
    // Handed over once and complete, so the store sees one change instead of one per key.
    store->setObjects_list(map);
    return store;
}

// Reads the keys through data(), row by row, so a comparison checks the order of the rows as well
// as their content.
QStringList modelKeys(const QAbstractItemModel* model, int role)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->index(row, 0).data(role).toString();
    return keys;
}

// The network manager as the database manager wires it: slots called by
// name, on a thread of its own.
class FakeNetMan : public QObject
{
    Q_OBJECT

public:
    // Returns a copy taken under the lock, because the test thread polls this while the slots may
    // still be appending on the other thread.
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    bool allOnOwnThread() const
    {
        QMutexLocker lock(&m_mutex);
        return m_allOnOwnThread;
    }

public slots:
    // The test connects to these two slots by text, so name and parameter types must stay exactly
    // as the SLOT strings have them; a mismatch still compiles and shows up only when connecting.
    void onRealtimeSystemNotificationSetRead(const QString& key, bool read) { record("system", key, read); }
    void onRealtimeUserNotificationSetRead(const QString& key, bool read) { record("user", key, read); }

private:
    // Runs on the thread the signal was delivered to. Writing 20 as unread in the user list leaves
    // the entry "user 20 false".
    void record(const QString& type, const QString& key, bool read)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << QStringLiteral("%1 %2 %3").arg(type, key, read ? "true" : "false");
        // Can only go from true to false, so one call on a wrong thread is remembered. A direct
        // call from the test thread would clear it, since thread() is the thread this object was
        // moved to.
        m_allOnOwnThread = m_allOnOwnThread && QThread::currentThread() == thread();
    }

    mutable QMutex m_mutex;
    QStringList m_calls;
    // Also true when nothing was called, so it proves something only after calls() has been
    // compared.
    bool m_allOnOwnThread = true;
};

} // namespace

void TstNotifyStore::demoLoadsAndWritesBack()
{
    const QJsonObject section = demoDatabase().value("notify").toObject();
    // A missing section would read as an empty object and leave the comparisons below with nothing
    // to compare.
    QVERIFY(!section.isEmpty());
    std::unique_ptr<NotifyStore> store(storeFromSection<NotifyStore>(section));
    QVERIFY(store);
    // Both testers follow their model from here on, so the one on the realtime model also checks
    // its filling further down. They are declared after the store and therefore go before its
    // models do.
    QAbstractItemModelTester definitions(
        store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester raised(
        store->getRtModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    QVERIFY(store->getEnabled());
    QCOMPARE(store->getObjects_list().size(), 4);
    QCOMPARE(
        modelKeys(store->getModel(), NotificationsModel::ROLE_KEY), (QStringList { "1", "2", "3", "4" }));
    // Loaded definitions must belong to the store, or nothing would free them.
    for (ps_object_notify_t* notification : store->getObjects_list())
        QCOMPARE(notification->parent(), store.get());
    QCOMPARE(store->getNotificationNameByKey("2"), QString("Smoke alarm"));

    // Everything goes back as it came, the limits of the core's lists too.
    QVERIFY(section.contains("maxSysNotification") && section.contains("maxUserNotification"));
    // Compares whole JSON objects: a key lost, added or changed on the way through the store fails
    // here.
    QCOMPARE(database::utility::serializer().serializeObject(QVariant::fromValue(store.get())), section);
    QJsonObject limits = section;
    limits.insert("maxSysNotification", 7);
    limits.insert("maxUserNotification", 40);
    std::unique_ptr<NotifyStore> limited(storeFromSection<NotifyStore>(limits));
    QVERIFY(limited);
    QCOMPARE(database::utility::serializer().serializeObject(QVariant::fromValue(limited.get())), limits);
    // A section without them gets none.
    QJsonObject bare = section;
    // Absent is not the same as zero: writing the limits back as 0 or as some default would add
    // keys that this section does not have.
    bare.remove("maxSysNotification");
    bare.remove("maxUserNotification");
    std::unique_ptr<NotifyStore> unlimited(storeFromSection<NotifyStore>(bare));
    QVERIFY(unlimited);
    QCOMPARE(database::utility::serializer().serializeObject(QVariant::fromValue(unlimited.get())), bare);

    // The raised notifications, handed over as the database manager does.
    QFile file(":/conf/demo/0/database_realtime.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject realtime = QJsonDocument::fromJson(file.readAll()).object().value("notify").toObject();
    const auto system = database::utility::serializer().deserialize<rt_notify_map>(
        realtime.value("sys_notify"), store.get());
    const auto user = database::utility::serializer().deserialize<rt_notify_map>(
        realtime.value("user_notify"), store.get());
    QCOMPARE(system.size(), 3);
    QCOMPARE(user.size(), 2);

    // The spies start before the first lists are set. Both lists hold unread entries, as the flags
    // below confirm, yet a first list must stay silent: what was already raised at start is not
    // new.
    QSignalSpy newSystem(store.get(), &NotifyStore::newSystemNotificationTriggered);
    QSignalSpy newUser(store.get(), &NotifyStore::newUserNotificationTriggered);
    store->setRtSystemNotifications(system);
    store->setRtUserNotifications(user);
    QCOMPARE(newSystem.count(), 0);
    QCOMPARE(newUser.count(), 0);
    QVERIFY(store->getHasUnreadSysNotifications());
    QVERIFY(store->getHasUnreadUserNotifications());
    QCOMPARE(store->getRtModel()->rowCount(), 5);
    // Rows 0 to 2 are the three system entries and rows 3 and 4 the two user entries, so row 4 is
    // the last user one.
    QCOMPARE(store->getRtModel()->index(0).data(RtNotificationsModel::TYPE).toString(), QString("system"));
    QCOMPARE(store->getRtModel()->index(4).data(RtNotificationsModel::TYPE).toString(), QString("user"));
    QCOMPARE(
        store->getRtModel()->index(4).data(RtNotificationsModel::UNIXTIMESTAMP).toULongLong(), 1714579200ULL);

    // Every key of a list is a time stamp, each notification's own.
    QJsonObject writtenSystem;
    // The key is kept in the map and not taken from the object, so it is put back by hand here.
    // Equality then shows that no entry and no field was lost.
    for (auto it = system.cbegin(); it != system.cend(); ++it)
        writtenSystem.insert(
            it.key(), database::utility::serializer().serializeObject(QVariant::fromValue(it.value())));
    QCOMPARE(writtenSystem, realtime.value("sys_notify").toObject());
}

// A row feeds its lists to one store, one after the other. In "1:u,2:r" key 1 is unread and key 2
// read; an empty text is an empty list, or no announcement.
void TstNotifyStore::announcements_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("announced"); // per list: the keys announced, in order

    struct Row
    {
        const char* name;
        QStringList lists;
        QStringList announced;
    };
    // A key is announced when it is unread and was not in the list just before. In "reappearing
    // unread" key 2 is missing from the second list and so counts as new in the third; in "known
    // key turning unread" it was there as read and stays silent. Keys compare as text, which puts
    // "20" before "3". An emptied list is still a list, so the refill is not taken for a first
    // one.
    const QList<Row> rows {
        { "first list never announces", { "1:u,2:u" }, { "" } },
        { "a third unread once", { "1:u,2:u", "1:u,2:u,3:u", "1:u,2:u,3:u" }, { "", "3", "" } },
        { "arriving read", { "1:u", "1:u,2:r" }, { "", "" } },
        { "known key turning unread", { "1:u", "1:u,2:r", "1:u,2:u" }, { "", "", "" } },
        { "reappearing unread", { "1:u,2:u", "1:u", "1:u,2:u" }, { "", "", "2" } },
        { "several in key order", { "1:r", "1:r,3:u,20:u" }, { "", "20,3" } },
        { "unreadable date", { "1:r", "1:r,2:u:bad" }, { "", "2" } },
        { "emptied and refilled", { "1:u", "", "1:u" }, { "", "", "1" } },
    };
    // Both kinds follow the same rules, so the eight rows become sixteen cases.
    for (bool user : { false, true }) {
        for (const Row& row : rows)
            QTest::addRow("%s %s", user ? "user" : "system", row.name) << user << row.lists << row.announced;
    }
}

void TstNotifyStore::announcements()
{
    QFETCH(bool, user);
    QFETCH(QStringList, lists);
    QFETCH(QStringList, announced);

    NotifyStore store;
    // The signals for system and user have the same signature, which lets one expression choose
    // between them.
    QSignalSpy triggered(&store,
        user ? &NotifyStore::newUserNotificationTriggered : &NotifyStore::newSystemNotificationTriggered);
    QSignalSpy unreadChanged(&store,
        user ? &NotifyStore::hasUnreadUserNotificationsChanged
             : &NotifyStore::hasUnreadSysNotificationsChanged);
    QSignalSpy otherTriggered(&store,
        user ? &NotifyStore::newSystemNotificationTriggered : &NotifyStore::newUserNotificationTriggered);

    // The announcements are counted afresh for each list, while unreadChanged keeps adding up over
    // the steps.
    for (int step = 0; step < lists.size(); ++step) {
        triggered.clear();
        const rt_notify_map map = rtList(lists.at(step), &store);
        if (user)
            store.setRtUserNotifications(map);
        else
            store.setRtSystemNotifications(map);

        QStringList keys;
        for (const QList<QVariant>& signal : qAsConst(triggered)) {
            auto* notification = signal.at(1).value<rt_object_notify_t*>();
            // Looks the announced pointer up in the list just set. An object from an earlier list
            // would give an empty key, even if its key were the same.
            const QString key = map.key(notification);
            QVERIFY(!key.isEmpty());
            keys << key;
            // An unreadable date does not hold the announcement back; it arrives with an invalid
            // date. Otherwise the expected date follows from the key.
            if (lists.at(step).contains(key + ":u:bad"))
                QVERIFY(!signal.at(0).toDateTime().isValid());
            else
                QCOMPARE(signal.at(0).toDateTime(), fixtureDate(key));
        }
        QCOMPARE(keys.join(','), announced.at(step));
        // Emitted once for each list set here, even when the flag keeps its value: after the third
        // list, step 2, the count is 3.
        QCOMPARE(unreadChanged.count(), step + 1);
        // An empty list has nothing unread and gives false.
        const bool unread = std::any_of(map.cbegin(), map.cend(), [](auto* n) { return !n->getRead(); });
        QCOMPARE(user ? store.getHasUnreadUserNotifications() : store.getHasUnreadSysNotifications(), unread);
    }
    QCOMPARE(otherTriggered.count(), 0);
}

void TstNotifyStore::systemAndUserKeptApart()
{
    NotifyStore store;
    QSignalSpy newSystem(&store, &NotifyStore::newSystemNotificationTriggered);
    QSignalSpy newUser(&store, &NotifyStore::newUserNotificationTriggered);

    // Two system lists use up the silence of the first one. If both kinds shared that state, the
    // user list below would announce keys 1 and 2.
    store.setRtSystemNotifications(rtList("1:u", &store));
    store.setRtSystemNotifications(rtList("1:u", &store));
    // The first user list after system lists is still a first list.
    store.setRtUserNotifications(rtList("1:u,2:u", &store));
    QCOMPARE(newUser.count(), 0);
    // A key the system list knows is new to the user list, and the other way round.
    store.setRtUserNotifications(rtList("1:u,2:u,5:u", &store));
    store.setRtSystemNotifications(rtList("1:u,2:u", &store));
    // Key 5 is new to the user list, and key 2 is new to the system list although the user list
    // has had it since its first list. One announcement each shows that the known keys are kept
    // per kind.
    QCOMPARE(newUser.count(), 1);
    QCOMPARE(newSystem.count(), 1);
    QCOMPARE(newUser.first().at(1).value<rt_object_notify_t*>(), store.getRtUserNotifiations().value("5"));
    QCOMPARE(
        newSystem.first().at(1).value<rt_object_notify_t*>(), store.getRtSystemNotifiations().value("2"));

    // Both lists stay in the realtime model, system first.
    QCOMPARE(store.getRtModel()->rowCount(), 5);
    QCOMPARE(store.getHasUnreadSysNotifications(), true);
    // Replacing the system list with read entries must clear its own flag and leave the user flag,
    // whose three entries are still unread.
    store.setRtSystemNotifications(rtList("1:r,2:r", &store));
    QCOMPARE(store.getHasUnreadSysNotifications(), false);
    QCOMPARE(store.getHasUnreadUserNotifications(), true);
}

void TstNotifyStore::rtPropertyWritesAndNullEntries()
{
    NotifyStore store;
    QVERIFY(!store.getHasUnreadSysNotifications());
    const rt_notify_map list = rtList("1:u", &store);
    QSignalSpy listChanged(&store, &NotifyStore::rtSystemNotificationsChanged);
    QSignalSpy unreadChanged(&store, &NotifyStore::hasUnreadSysNotificationsChanged);

    // setProperty goes by the spelling the store declares and returns false for an undeclared
    // name, so the odd spelling is part of the interface. The second write carries the same
    // pointers under the same keys, compares equal and emits nothing.
    QVERIFY(store.setProperty("rtSystemNotifiations", QVariant::fromValue(list)));
    QVERIFY(store.setProperty("rtSystemNotifiations", QVariant::fromValue(list)));
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(unreadChanged.count(), 1);
    QVERIFY(store.getHasUnreadSysNotifications());

    // A list entry read from a null JSON value: no flag, no announcement, no row, no crash.
    QSignalSpy newSystem(&store, &NotifyStore::newSystemNotificationTriggered);
    store.setRtSystemNotifications(rtList("1:r", &store));
    rt_notify_map holed = rtList("1:r", &store);
    // Key 7 is new to the list, so a real unread entry here would be announced. The null one must
    // be passed over by the announcement, the flag and the model, each of which looks into the
    // entries.
    holed.insert("7", nullptr);
    store.setRtSystemNotifications(holed);
    QCOMPARE(newSystem.count(), 0);
    QVERIFY(!store.getHasUnreadSysNotifications());
    QCOMPARE(store.getRtModel()->rowCount(), 1);
}

void TstNotifyStore::setReadReachesTheNetworkManagerByName()
{
    NotifyStore store;
    store.setRtSystemNotifications(rtList("10:u,11:r", &store));
    store.setRtUserNotifications(rtList("20:u", &store));

    QThread netThread;
    FakeNetMan net;
    // Slots run on the thread the receiver lives on, so the calls below are queued to netThread
    // instead of running inside the emit.
    net.moveToThread(&netThread);
    netThread.start();
    // Connecting by text is checked at run time only, hence the QVERIFY on the returned
    // connection.
    QVERIFY(QObject::connect(&store, SIGNAL(rtSystemNotificationSetRead(const QString&, bool)), &net,
        SLOT(onRealtimeSystemNotificationSetRead(const QString&, bool))));
    QVERIFY(QObject::connect(&store, SIGNAL(rtUserNotificationSetRead(const QString&, bool)), &net,
        SLOT(onRealtimeUserNotificationSetRead(const QString&, bool))));

    RtNotificationsModel* model = store.getRtModel();
    // Rows 0 and 1 are system 10 and 11, so row 2 is user 20. It is already unread, and writing
    // false still sends the signal.
    QVERIFY(model->setData(model->index(2), false, RtNotificationsModel::READ));
    model->markAllRead();
    // The calls arrive later on another thread, so the comparison is retried until it holds or
    // times out. markAllRead goes through the rows in order and reports 11 as well, although it
    // was read before.
    QTRY_COMPARE(
        net.calls(), (QStringList { "user 20 false", "system 10 true", "system 11 true", "user 20 true" }));
    QVERIFY(net.allOnOwnThread());
    // The thread has to end before netThread goes out of scope, because destroying a running
    // QThread aborts the program.
    netThread.quit();
    QVERIFY(netThread.wait(5000));
}

void TstNotifyStore::setNotificationKeepsOrReleases()
{
    auto store = storeWith({ "1", "2" });
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Turns null when the object is destroyed, which makes the release visible without touching
    // freed memory.
    QPointer<ps_object_notify_t> first = store->getNotificationByKey("1");

    // The object already stored: stays, and the row shows its new name.
    first->setName("Renamed");
    // Storing an object over itself must not release it as the old one.
    store->setNotification("1", first);
    releasePending();
    QVERIFY(first);
    QCOMPARE(store->getModel()->index(0).data(NotificationsModel::ROLE_NAME).toString(), QString("Renamed"));

    // Another object under the key: taken over, the old one released.
    auto* replacement = new ps_object_notify_t;
    replacement->setName("Replacement");
    store->setNotification("1", replacement);
    // The replacement came without a parent. The store takes it as a child and marks it as owned
    // by C++, so the QML engine will not collect it while the map still points to it.
    QCOMPARE(replacement->parent(), store.get());
    QCOMPARE(QQmlEngine::objectOwnership(replacement), QQmlEngine::CppOwnership);
    QCOMPARE(store->getNotificationByKey("1"), replacement);
    QVERIFY(first); // a view may still hold it until the event loop runs
    releasePending();
    QVERIFY(!first);

    // A new key: added, and listed in map order.
    store->setNotification("10", new ps_object_notify_t);
    // The keys sort as text, so "10" stands between "1" and "2".
    QCOMPARE(modelKeys(store->getModel(), NotificationsModel::ROLE_KEY), (QStringList { "1", "10", "2" }));

    // Null changes nothing.
    store->setNotification("2", nullptr);
    QVERIFY(store->getNotificationByKey("2"));
    QCOMPARE(store->getObjects_list().size(), 3);
}

void TstNotifyStore::removeNotificationMatchesTheWholeKey()
{
    // "1" is a prefix of the other two keys, so a removal that matched by prefix would take out
    // all three.
    auto store = storeWith({ "1", "10", "11" });
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QPointer<ps_object_notify_t> one = store->getNotificationByKey("1");
    QPointer<ps_object_notify_t> ten = store->getNotificationByKey("10");

    QVERIFY(store->removeNotification("1"));
    releasePending();
    QVERIFY(!one);
    QVERIFY(ten);
    QCOMPARE(store->getObjects_list().keys(), (QStringList { "10", "11" }));
    QCOMPARE(modelKeys(store->getModel(), NotificationsModel::ROLE_KEY), (QStringList { "10", "11" }));

    // An absent key (a prefix of others included) removes nothing and still succeeds.
    QSignalSpy removed(store->getModel(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(store->removeNotification("1"));
    // The empty key is a prefix of every key and must still match none.
    QVERIFY(store->removeNotification(""));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(store->getObjects_list().size(), 2);
}

void TstNotifyStore::createNotificationAndCurrentKey_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expected");
    // The new key is the largest numeric key plus one, and with no keys it is 1.
    QTest::newRow("empty") << QStringList() << "1";
    // The free keys 3 to 6 are not used; 7 plus one gives 8.
    QTest::newRow("gap kept") << QStringList { "1", "2", "7" } << "8";
    // As text "2" is larger than "10" and would lead to 3.
    QTest::newRow("numeric, not text order") << QStringList { "1", "2", "10" } << "11";
    QTest::newRow("key of no number") << QStringList { "abc", "3" } << "4";
    // Counted in 64 bits: never a negative key.
    QTest::newRow("largest 32-bit key") << QStringList { "2147483647" } << "2147483648";
    QTest::newRow("negative key") << QStringList { "-5", "2" } << "3";
    // Adding one to this key would overflow, so the search goes up from 1 instead: 1 is taken, 2
    // is free.
    QTest::newRow("largest 64-bit key: the first free one")
        << QStringList { "1", "9223372036854775807" } << "2";
}

void TstNotifyStore::createNotificationAndCurrentKey()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, expected);
    auto store = storeWith(keys);
    const ps_notify_map before = store->getObjects_list();
    QStringList order;
    // Both handlers write to one list, which shows the order between the two signals; separate
    // spies could not.
    connect(store.get(), &NotifyStore::currentKeyChanged, this,
        [&](const QString& key) { order << "key " + key; });
    connect(store.get(), &NotifyStore::currentNotificationChanged, this,
        [&](ps_object_notify_t* n) { order << (n ? "object" : "null"); });

    store->createNotification();
    // The key is announced first, so whoever handles the object can already read the key that
    // belongs to it.
    QCOMPARE(order, (QStringList { "key " + expected, "object" }));
    QCOMPARE(store->getCurrentKey(), expected);
    // The new definition has no parent and is not in the map, so the test takes it over and frees
    // it.
    std::unique_ptr<ps_object_notify_t> created(store->getCurrentNotification());
    QVERIFY(created);
    QVERIFY(!created->parent());
    QCOMPARE(QQmlEngine::objectOwnership(created.get()), QQmlEngine::CppOwnership);
    QVERIFY(created->getEnabled());
    QCOMPARE(created->getVerbosity(), QString("info"));
    QCOMPARE(created->getParams(), 0);
    // Creating a definition does not store it: neither the map nor the rows change.
    QCOMPARE(store->getObjects_list(), before);
    QCOMPARE(store->getModel()->rowCount(), keys.size());

    // Writing a key looks its definition up; no equality test, so the same key announces again.
    created.reset();
    // Deleting the current object announces a null of its own, so the log is cleared after the
    // reset and not before it.
    order.clear();
    for (const QString& key : keys) {
        store->setCurrentKey(key);
        store->setCurrentKey(key);
        QCOMPARE(store->getCurrentNotification(), before.value(key));
    }
    store->setCurrentKey("99");
    QVERIFY(!store->getCurrentNotification());
    // Two writes per key with two signals each make 4, and key 99 adds 2. For the keys 1, 2 and 7
    // that is 14.
    QCOMPARE(order.size(), 4 * keys.size() + 2);
    QCOMPARE(order.mid(order.size() - 2), (QStringList { "key 99", "null" }));
}

void TstNotifyStore::releasedCurrentNotificationReadsNull()
{
    auto store = storeWith({ "1", "2" });
    store->setCurrentKey("1");
    // Created after the key was set, so it counts only what the release causes.
    QSignalSpy current(store.get(), &NotifyStore::currentNotificationChanged);

    // Removal leaves the current key alone; the released object must not be
    // handed out after it is gone.
    store->removeNotification("1");
    QCOMPARE(store->getCurrentKey(), QString("1"));
    // The removed object still exists until its deferred deletion runs, so it may still be handed
    // out here.
    QVERIFY(store->getCurrentNotification());
    releasePending();
    QVERIFY(!store->getCurrentNotification());
    // Exactly one signal, carrying null, tells a view to let go of the object.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().first().value<ps_object_notify_t*>(), nullptr);

    // The same for a new definition that its page releases.
    store->createNotification();
    // createNotification has just announced its object; clearing leaves only the signal from the
    // delete below.
    current.clear();
    delete store->getCurrentNotification();
    QVERIFY(!store->getCurrentNotification());
    QCOMPARE(current.count(), 1);
}

void TstNotifyStore::copyCurrentNotificationLeavesTheStoreAlone()
{
    const auto json = [](ps_object_notify_t* notification) {
        return database::utility::serializer().serializeObject(QVariant::fromValue(notification));
    };
    auto store = storeWith({ "1", "2" });
    ps_object_notify_t* stored = store->getNotificationByKey("2");
    // These values differ from those of a new definition (enabled, "info", 0), so a blank copy
    // could not pass for a real one.
    stored->setEnabled(false);
    stored->setVerbosity("alarm");
    stored->setMessage("The %1 door is open");
    stored->setParams(6);
    stored->setArgs({ "front" });
    const QJsonObject before = json(stored);
    store->setCurrentKey("2");

    std::unique_ptr<ps_object_notify_t> copy(store->copyCurrentNotification());
    QVERIFY(copy && copy.get() != stored);
    QVERIFY(!copy->parent());
    // Unlike the object from createNotification, the copy is left to the QML engine to collect. No
    // engine runs here, so the unique_ptr frees it.
    QCOMPARE(QQmlEngine::objectOwnership(copy.get()), QQmlEngine::JavaScriptOwnership);
    QCOMPARE(json(copy.get()), before);
    copy->setName("changed");
    copy->setEnabled(true);
    copy->setParams(9);
    // The snapshot is JSON taken before the copy was changed, so a field shared between copy and
    // original would show up as a difference.
    QCOMPARE(json(stored), before);
    QCOMPARE(store->getCurrentNotification(), stored);

    // A new definition, or a key without one: a blank copy, which the store does not list.
    store->createNotification();
    std::unique_ptr<ps_object_notify_t> created(store->getCurrentNotification());
    // The first pass keeps the key that createNotification chose, 3 after 1 and 2. The second
    // moves to 7, which has no definition.
    for (const QString& key : { QString(), QString("7") }) {
        if (!key.isEmpty())
            store->setCurrentKey(key);
        std::unique_ptr<ps_object_notify_t> blank(store->copyCurrentNotification());
        QVERIFY(blank && blank.get() != created.get() && !blank->parent());
        QVERIFY(blank->getEnabled());
        QCOMPARE(blank->getVerbosity(), QString("info"));
        QCOMPARE(blank->getParams(), 0);
        QVERIFY(blank->getName().isEmpty() && blank->getMessage().isEmpty());
    }
    QCOMPARE(store->getObjects_list().size(), 2);
    QCOMPARE(store->getModel()->rowCount(), 2);
}

void TstNotifyStore::enabledWrites()
{
    NotifyStore store;
    QVERIFY(!store.getEnabled());
    QSignalSpy changed(&store, &NotifyStore::enabledChanged);

    // Views and the serializer: announced only on a change.
    QVERIFY(store.setProperty("enabled", false));
    // False over false is silent, the first true is announced and the second is not, which makes
    // one signal in all.
    QVERIFY(store.setProperty("enabled", true));
    QVERIFY(store.setProperty("enabled", true));
    QCOMPARE(changed.count(), 1);
    // The core's report: always announced.
    store.setEnabled(true);
    // The value was already true, so the second signal comes from the direct call alone.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().toBool(), true);
}

void TstNotifyStore::equalMapNeitherAnnouncesNorRefills()
{
    auto store = storeWith({ "1", "2" });
    QSignalSpy changed(store.get(), &NotifyStore::objects_listChanged);
    QSignalSpy reset(store->getModel(), &QAbstractItemModel::modelReset);
    // Maps are equal when keys and pointers are equal; the fields of the definitions are not
    // looked at.
    store->setObjects_list(store->getObjects_list());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 0);

    ps_notify_map other = store->getObjects_list();
    // Same keys, another object under "2": that alone makes the map differ. The copy detaches on
    // insert, so the store's own map stays as it was until the setter runs.
    other.insert("2", new ps_object_notify_t(store.get()));
    store->setObjects_list(other);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 1);

    // Lookups of an absent key answer null or empty and insert nothing.
    QVERIFY(!store->getNotificationByKey("3"));
    QCOMPARE(store->getNotificationNameByKey("3"), QString());
    QCOMPARE(store->getNotificationNameByKey("1"), QString("N1"));
    // A lookup with the map's non-const operator[] would have added key 3 and made this 3.
    QCOMPARE(store->getObjects_list().size(), 2);
}

// Runs with a QCoreApplication, which is enough for posted events and queued calls and needs no
// display.
QTEST_GUILESS_MAIN(TstNotifyStore)

#include "tst_notifystore.moc"
