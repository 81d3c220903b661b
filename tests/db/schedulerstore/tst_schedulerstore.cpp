/*
 * Checks the store that keeps schedules by key. One test fills it from the "schedulers" section of
 * the demo database and expects the same JSON back. The others start with an empty store, change
 * it by key and watch the keys, the parents and the list signal. Since removed objects are
 * released with a delay, the tests concerned hold them in QPointers and send the pending deletes
 * themselves.
 */
#include "storetestsupport.h"

#include <schedulerstore/schedulerstore.h>
#include <storecore/storeregistration.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_scheduler_t;

// The schedule store: filled from the project, changed one schedule at a
// time by the core's reports.
class TstSchedulerStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void demoSectionReadsAndWritesBack();
    void replacedScheduleStaysWithTheStore();
    void removeReleasesLater();
    void lookupNeverInserts();
};

void TstSchedulerStore::demoSectionReadsAndWritesBack()
{
    const QJsonObject section = demoDatabase().value("schedulers").toObject();
    std::unique_ptr<SchedulerStore> store(storeFromSection<SchedulerStore>(section));
    QVERIFY(store);
    QVERIFY(store->getEnabled());
    const ps_schedulers_map schedules = store->getObjects_list();
    QCOMPARE(schedules.size(), 6);
    // Reading the section must leave the store as owner of the schedules, otherwise nothing would
    // delete them.
    for (ps_object_scheduler_t* schedule : schedules)
        QCOMPARE(schedule->parent(), store.get());
    QCOMPARE(schedules.value("1")->getName(), QString("Bedroom shutter"));
    QCOMPARE(schedules.value("1")->getCrons().size(), 2);

    const QJsonObject written
        = database::utility::serializer().serializeObject(QVariant::fromValue(store.get()));
    // JSON objects are compared by content, so a field lost, added or changed on the way through
    // the store makes this fail.
    QCOMPARE(written, section);

    QSignalSpy changed(store.get(), &SchedulerStore::objects_listChanged);
    // Setting a map equal to the held one is no change and stays silent.
    store->setObjects_list(schedules);
    QCOMPARE(changed.count(), 0);
}

void TstSchedulerStore::replacedScheduleStaysWithTheStore()
{
    SchedulerStore store;
    QSignalSpy changed(&store, &SchedulerStore::objects_listChanged);
    QObject elsewhere;
    // The first schedule starts with a foreign parent, to show that the store takes ownership even
    // then.
    QPointer<ps_object_scheduler_t> first = new ps_object_scheduler_t(&elsewhere);
    QPointer<ps_object_scheduler_t> second = new ps_object_scheduler_t;

    store.setScheduler("5", first);
    QCOMPARE(first->parent(), &store);
    store.setScheduler("5", second);
    QCOMPARE(store.getInstanceByKey("5"), second.data());
    QCOMPARE(second->parent(), &store);
    // Replacing drops the old schedule from the map but does not schedule its deletion. It stays a
    // child of the store and is freed with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    QCOMPARE(first->parent(), &store);
    QCOMPARE(changed.count(), 0);

    // The warning is required: if it does not appear, the test fails. The null is refused, and the
    // schedule held under the key stays.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no schedule given for key \"5\""));
    store.setScheduler("5", nullptr);
    QCOMPARE(store.getInstanceByKey("5"), second.data());
    QCOMPARE(store.getObjects_list().size(), 1);
}

void TstSchedulerStore::removeReleasesLater()
{
    SchedulerStore store;
    QPointer<ps_object_scheduler_t> schedule = new ps_object_scheduler_t;
    store.setScheduler("5", schedule);
    store.setScheduler("6", new ps_object_scheduler_t);
    QSignalSpy changed(&store, &SchedulerStore::objects_listChanged);

    // An unknown key is ignored, so both schedules remain.
    store.removeScheduler("7");
    QCOMPARE(store.getObjects_list().size(), 2);
    store.removeScheduler("5");
    QCOMPARE(store.getObjects_list().keys(), QStringList({ "6" }));
    QVERIFY(schedule); // a view may still hold it until the event loop runs
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!schedule);
    QCOMPARE(changed.count(), 0);
}

void TstSchedulerStore::lookupNeverInserts()
{
    SchedulerStore store;
    store.setScheduler("1", new ps_object_scheduler_t);
    // Looking up a missing key with QMap's operator[] would add a null entry. The key list at the
    // end would then show "10" and the empty key.
    QCOMPARE(store.getInstanceByKey("10"), nullptr);
    QCOMPARE(store.getInstanceByKey(""), nullptr);
    QCOMPARE(store.getObjects_list().keys(), QStringList({ "1" }));
}

QTEST_GUILESS_MAIN(TstSchedulerStore)

#include "tst_schedulerstore.moc"
