/*
 * Tests the scene store on its own, without a user interface. Writing a whole map makes the store
 * work out its id counter and the pool of unused ids below it; nextScenarioId() then empties the
 * pool from the smallest number up before it moves the counter. removeScenary() and setScenary()
 * keep that pool in step with the map. New scenes are sent through the installed StoreHost and do
 * not enter the map locally. Removed and sent scenes are deleted later by the event loop, so the
 * tests deliver those deletions by hand before they check what is left.
 */
#include "storetestsupport.h"

#include <scenarystore/scenarystore.h>
#include <storecore/storeregistration.h>

#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_object_t;

// The scene store: its ids (counter and pool of freed ids), the scenes it
// makes and copies, and the core's changes.
class TstScenaryStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so the store types are registered before the first section is
    // read.
    void initTestCase() { stores::registerStoreTypes(); }
    void demoSectionReadsAndWritesBack();
    void nextIds_data();
    void nextIds();
    void removeAndSetKeepThePool();
    void replacedSceneStaysWithTheStore();
    void addScenaryLeavesTheMapAlone();
    void createEmptyScenarioGoesThroughTheManager();
    void copyIsDeep();
    void lookups();
};

namespace {

// The database manager as the scene store sees it: records what it was asked
// to send.
class RecordingHost : public stores::StoreHost
{
public:
    // The host is the current instance for exactly as long as this object lives, so the scope of a
    // local variable decides whether the store finds a manager.
    RecordingHost() { setInstance(this); }
    ~RecordingHost() override { setInstance(nullptr); }
    QString addScenary(ps_object_scenary_t* scenary, const QString& key) override
    {
        // The scene is turned into JSON during the call, because the store deletes the object
        // later.
        sent.append(
            qMakePair(key, database::utility::serializer().serializeObject(QVariant::fromValue(scenary))));
        // Null and empty differ here: a null answer returns the key as a success, while
        // QString("") is not null and is returned as it is, which the store takes for a refusal.
        return answer.isNull() ? key : answer;
    }

    QList<QPair<QString, QJsonObject>> sent;
    QString answer; // null: answer with the key
};

// Written as its own class, as the database manager writes it (no "@class").
template <class T> QJsonObject toJson(T* object)
{
    return database::utility::serializer().serializeObject(QVariant::fromValue(object));
}

// A store whose map was written as a whole, as the serializer writes it.
std::unique_ptr<ScenaryStore> storeWithKeys(const QStringList& keys)
{
    auto store = std::make_unique<ScenaryStore>();
    ps_scenary_map map;
    for (const QString& key : keys)
        map.insert(key, new ps_object_scenary_t(store.get()));
    // Setting the whole map is what fills the id counter and the pool; the id tests rely on this.
    // The scenes are children of the store and are freed with it.
    store->setObjects_list(map);
    return store;
}

// The scene has no parent, so the caller must release it, and its steps go with it. Permission 6
// and enabled false differ from what a new scene has, so a copy that missed them would not match.
ps_object_scenary_t* sceneWithTwoSteps()
{
    auto* scene = new ps_object_scenary_t;
    scene->setName("Evening");
    scene->setPermission(6);
    scene->setSmvalue("3");
    scene->setEnabled(false);
    ps_objects_map steps;
    steps.insert(
        "1", new ps_object_t(true, 1, 0, database::definition::type_object_t::item, "24", "1", scene));
    steps.insert(
        "10", new ps_object_t(false, 2, 1500, database::definition::type_object_t::item, "49", "50", scene));
    scene->setObjects_list(steps);
    return scene;
}

} // namespace

void TstScenaryStore::demoSectionReadsAndWritesBack()
{
    const QJsonObject section = demoDatabase().value("scenary").toObject();
    std::unique_ptr<ScenaryStore> store(storeFromSection<ScenaryStore>(section));
    QVERIFY(store);
    QVERIFY(store->getEnabled());
    QCOMPARE(store->getObjects_list().keys(), QStringList({ "1", "2", "3", "4" }));
    // Each scene read from the section is a child of the store, which frees it.
    for (ps_object_scenary_t* scene : store->getObjects_list())
        QCOMPARE(scene->parent(), store.get());
    QCOMPARE(store->getScenaryNameByKey("1"), QString("Good morning"));
    // Writing the store back must give the very section it was read from, so a lost or added field
    // shows up here.
    QCOMPARE(toJson(store.get()), section);

    // The highest key is 4, so the counter stands at 5; keys 1 to 4 have no gap, so the pool is
    // empty.
    QCOMPARE(store->idCounter(), 5);
    QVERIFY(store->idPool().isEmpty());
    QCOMPARE(store->nextScenarioId(), QString("5"));
}

// The expected ids are fetched one after another without adding a scene in between, so an id
// counts as used once it has been handed out.
void TstScenaryStore::nextIds_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("removed"); // removed from the store in this order
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty store") << QStringList() << QStringList() << QStringList({ "1", "2" });
    // 3 and 4 are missing below 5 and come first; then the counter goes on with 6.
    QTest::newRow("gaps first, then the counter")
        << QStringList({ "1", "2", "5" }) << QStringList() << QStringList({ "3", "4", "6", "7" });
    // Ids count from 1, so "1" is a gap as well. "10" is the highest key although "2" sorts behind
    // it, so "11" follows the gaps.
    QTest::newRow("gaps below the first key") << QStringList(
        { "2", "10" }) << QStringList() << QStringList({ "1", "3", "4", "5", "6", "7", "8", "9", "11" });
    // "10" is freed first and also sorts first as text, yet "9" is handed out before it.
    QTest::newRow("numeric order, not text order")
        << QStringList({ "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" }) << QStringList({ "10", "9" })
        << QStringList({ "9", "10", "11" });
    // The freed 5 and 2 join the gaps 3 and 4. The counter does not go back when the highest key
    // is removed, so 6 follows.
    QTest::newRow("freed ids in numeric order") << QStringList({ "1", "2", "5" }) << QStringList({ "5", "2" })
                                                << QStringList({ "2", "3", "4", "5", "6" });
    // "abc" has no influence on the counter, and removing it does not put it into the pool.
    QTest::newRow("keys that are no ids")
        << QStringList({ "abc", "3" }) << QStringList({ "abc" }) << QStringList({ "1", "2", "4" });
}

void TstScenaryStore::nextIds()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, expected);
    auto store = storeWithKeys(keys);
    for (const QString& key : removed)
        store->removeScenary(key);
    QStringList ids;
    for (int i = 0; i < expected.size(); ++i)
        ids << store->nextScenarioId();
    QCOMPARE(ids, expected);
    QVERIFY(!ids.contains("newid"));
    // An id that is already a key would let a new scene overwrite an existing one.
    for (const QString& id : ids)
        QVERIFY2(!store->getObjects_list().contains(id), qPrintable(id));
}

void TstScenaryStore::removeAndSetKeepThePool()
{
    auto store = storeWithKeys({ "1", "2", "3", "5" });
    QCOMPARE(store->idPool(), QStringList({ "4" }));

    store->removeScenary("3");
    // The second removal finds nothing and must not add "3" again, or the id would be handed out
    // twice.
    store->removeScenary("3");
    // Freed ids are appended, so the pool itself is not sorted; the numeric order comes about when
    // an id is taken.
    QCOMPARE(store->idPool(), QStringList({ "4", "3" }));
    store->removeScenary("8"); // not there: neither map nor pool change
    QCOMPARE(store->idPool(), QStringList({ "4", "3" }));
    QCOMPARE(store->getObjects_list().keys(), QStringList({ "1", "2", "5" }));

    // Putting a scene under a pooled id takes that id out of the pool.
    store->setScenary("3", new ps_object_scenary_t);
    QCOMPARE(store->idPool(), QStringList({ "4" }));

    // A new map with a pooled id as a key: that id is skipped, not handed out.
    ps_scenary_map map = store->getObjects_list();
    map.insert("4", new ps_object_scenary_t(store.get()));
    store->setObjects_list(map);
    // "4" is now a key and "5" was one before, so the counter's 6 is next.
    QCOMPARE(store->nextScenarioId(), QString("6"));
    QCOMPARE(store->nextScenarioId(), QString("7"));

    // A project with one huge id reuses the small gaps and lists no more.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Initialize scenary model id pool: 2, 3, "));
    auto huge = storeWithKeys({ "1", "2000000000" });
    QCOMPARE(huge->idCounter(), 2000000001);
    // There are almost two billion unused numbers below the huge key; listing them all would
    // exhaust memory, so the pool stops early.
    QVERIFY(huge->idPool().size() < 10000);
    QCOMPARE(huge->nextScenarioId(), QString("2"));
}

// Follows the lifetime of a scene through replacing, a refused null and removal. Replaced and
// removed scenes are treated differently.
void TstScenaryStore::replacedSceneStaysWithTheStore()
{
    auto store = storeWithKeys({ "1" });
    QSignalSpy changed(store.get(), &ScenaryStore::objects_listChanged);
    QPointer<ps_object_scenary_t> old = store->getScenaryByKey("1");
    QObject elsewhere;
    auto* replacement = new ps_object_scenary_t(&elsewhere);

    store->setScenary("1", replacement);
    QCOMPARE(store->getScenaryByKey("1"), replacement);
    // The store takes the new scene over from its former parent, which would otherwise delete it
    // on its own destruction.
    QCOMPARE(replacement->parent(), store.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Even after deferred deletions have run, the replaced scene is alive and still a child of the
    // store, so pointers to it stay valid until the store goes.
    QVERIFY(old);
    QCOMPARE(old->parent(), store.get());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no scene given for key \"1\""));
    // A null scene is refused with a warning and the entry stays as it was.
    store->setScenary("1", nullptr);
    QCOMPARE(store->getScenaryByKey("1"), replacement);

    QPointer<ps_object_scenary_t> removed = replacement;
    store->removeScenary("1");
    // Removal, unlike replacement, deletes the scene, but only once the event loop delivers the
    // deletion.
    QVERIFY(removed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!removed);
    // Neither setScenary() nor removeScenary() emits this signal, so listeners cannot learn of
    // single changes from it.
    QCOMPARE(changed.count(), 0);
}

// addScenary() returns a new scene that the store owns but does not list; it has no key until
// someone enters it.
void TstScenaryStore::addScenaryLeavesTheMapAlone()
{
    auto store = storeWithKeys({ "1" });
    QSignalSpy changed(store.get(), &ScenaryStore::objects_listChanged);
    ps_object_scenary_t* scene = store->addScenary();
    ps_object_scenary_t* another = store->addScenary();
    QVERIFY(scene && another && scene != another);
    QCOMPARE(scene->parent(), store.get());
    QCOMPARE(QQmlEngine::objectOwnership(scene), QQmlEngine::CppOwnership);
    QCOMPARE(store->getObjects_list().keys(), QStringList({ "1" }));
    QVERIFY(store->getScenaryKey(scene).isEmpty());
    QCOMPARE(changed.count(), 0);
}

void TstScenaryStore::createEmptyScenarioGoesThroughTheManager()
{
    // Declared outside the block so that it outlives the host; the last call then runs with no
    // manager installed.
    ScenaryStore store;
    {
        RecordingHost host;
        store.createEmptyScenario(nullptr, "7", "Leaving home", "2");
        QCOMPARE(host.sent.size(), 1);
        QCOMPARE(host.sent.first().first, QString("7"));
        const QJsonObject expected = QJsonDocument::fromJson(R"({"enabled": true, "name": "Leaving home",
            "objects_list": {}, "permission": 0, "smvalue": "2"})")
                                         .object();
        QCOMPARE(host.sent.first().second, expected);
        QVERIFY(store.getObjects_list().isEmpty()); // it enters when the core answers

        // Empty but not null, so the host returns it in place of the key and the store reports a
        // failure.
        host.answer = QString("");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be sent under key \"8\""));
        store.createEmptyScenario(nullptr, "8", "Refused", "");
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be sent under key \"9\""));
    store.createEmptyScenario(nullptr, "9", "No manager", "");

    // The local objects are released once the event loop runs.
    QCOMPARE(store.children().size(), 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(store.children().isEmpty());
    QVERIFY(store.getObjects_list().isEmpty());
}

void TstScenaryStore::copyIsDeep()
{
    std::unique_ptr<ps_object_scenary_t> origin(sceneWithTwoSteps());
    std::unique_ptr<ps_object_scenary_t> copy;
    {
        ScenaryStore store;
        // The store that made the copy is destroyed at the end of this block; the copy must not
        // depend on it.
        copy.reset(store.createScenaryFrom(origin.get()));
    }
    QVERIFY(copy);
    // No parent means that the caller owns the copy and has to release it.
    QCOMPARE(copy->parent(), nullptr);
    QCOMPARE(QQmlEngine::objectOwnership(copy.get()), QQmlEngine::CppOwnership);
    QCOMPARE(toJson(copy.get()), toJson(origin.get()));

    const ps_objects_map steps = copy->getObjects_list();
    QCOMPARE(steps.keys(), QStringList({ "1", "10" }));
    for (const QString& key : steps.keys()) {
        // The steps must be new objects below the copy; shared pointers would let an edit reach
        // the original, as the value check below would show.
        QVERIFY(steps.value(key) != origin->list(key));
        QCOMPARE(steps.value(key)->parent(), copy.get());
    }
    steps.value("10")->setValue("80");
    QCOMPARE(origin->list("10")->getValue(), QString("50"));

    // The steps go with the copy the caller releases.
    QPointer<ps_object_t> step = steps.value("1");
    copy.reset();
    QVERIFY(!step);

    ScenaryStore store;
    QCOMPARE(store.createScenaryFrom(nullptr), nullptr);
}

void TstScenaryStore::lookups()
{
    ScenaryStore empty;
    // An unknown key gives an empty name and a null scene, and the map stays empty: looking up a
    // key must not insert it.
    QVERIFY(empty.getScenaryNameByKey("99").isEmpty());
    QCOMPARE(empty.getScenaryByKey("99"), nullptr);
    QVERIFY(empty.getObjects_list().isEmpty());

    auto store = storeWithKeys({ "1", "2" });
    ps_object_scenary_t* second = store->getScenaryByKey("2");
    second->setName("Party");
    QCOMPARE(store->getScenaryNameByKey("2"), QString("Party"));
    QCOMPARE(store->getScenaryKey(second), QString("2"));
    ps_object_scenary_t stranger;
    // The reverse lookup goes by the object itself; a scene outside the store and a null pointer
    // both give an empty key.
    QVERIFY(store->getScenaryKey(&stranger).isEmpty());
    QVERIFY(store->getScenaryKey(nullptr).isEmpty());
    QCOMPARE(store->getObjects_list().keys(), QStringList({ "1", "2" }));
}

// A core application without a GUI is enough, since the store needs only objects and the event
// queue.
QTEST_GUILESS_MAIN(TstScenaryStore)

#include "tst_scenarystore.moc"
