// The checks the manager runs on every build of its copy of the project:
// pages, users, favourites and the BAOS rules for items, against the
// network manager offline, whose engine answers the repairs as a core would.

#include "offlinecore.h"

#include "../dbman/netmandouble.h"

#include <dbman/consistency.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <itemstore/itemstore.h>
#include <storemodels/itemmodel.h>
#include <userstore/userstore.h>

#include <QElapsedTimer>
#include <QtTest>

#include <functional>

using namespace checks;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;

using Prepare = std::function<void(DbMan*)>;
using Verify = std::function<void(DbMan*, const Sent&)>;
// QtTest keeps each cell of a data row in a QVariant, so both function types must be registered as
// metatypes before addColumn, the row streams and QFETCH can use them. The macro has to stand at
// global scope, which is why it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Verify)

namespace {

// A function map as an element stores it, function name to item key; functionItem reads the same
// shape back after the build.
QVariantMap onoff(const QString& item)
{
    return { { "onoff", item } };
}

// The cases take a null result as "the store has no such item", so check it before dereferencing
// when the item's presence is itself in question.
ps_object_item_t* itemOf(DbMan* db, const QString& key)
{
    return db->item_store()->getInstanceByKey(key);
}

// The marker text keeps a missing element apart from a function without an item, which yields an
// empty string. A check that merely asks for a non-empty key accepts the marker too, so keeper
// also looks the key up in the item store.
QString functionItem(DbMan* db, const QString& element, const QString& function)
{
    ps_object_element_t* found = db->element_store()->getElementByKey(element);
    return found ? found->getFunction_map().value(function).toString() : QStringLiteral("<no element>");
}

// The expected names are built from the store's own localized text, so the comparisons hold in
// whatever language the test runs.
QString onOffName(DbMan* db, const QString& element)
{
    return ElementStore::getLocalizedFunctionName(
        ElementStore::ELEMENT_FUNCTION_ONOFF, db->element_store()->getElementByKey(element));
}

// Light in Kitchen and Lamp in Hall, both switching item 5.
Project sharedItem(const QString& kitchen, const QString& itemName)
{
    // Both elements point at item 5, so the build has to separate them. The item's name decides
    // which one keeps it, and the kitchen's name is a parameter because a dot in a room name
    // changes how it is matched.
    Project project;
    project.room("1", kitchen, { "10" }).room("2", "Hall", { "11" });
    project.element("10", "psoe_onoff", "Light", { "1" }, onoff("5"));
    project.element("11", "psoe_onoff", "Lamp", { "2" }, onoff("5"));
    project.item("5", itemName);
    return project;
}

// Light in Kitchen with its correctly named item 5, and item 9 besides.
Project withItem9(const QString& name9)
{
    // Item 5 already passes the name check, so a request seen in a case comes from what that case
    // changes on top. Cases that need a faulty item 5 call item("5", ...) again on the returned
    // project.
    Project project;
    project.room("1", "Kitchen", { "10" });
    project.element("10", "psoe_onoff", "Light", { "1" }, onoff("5"));
    project.item("5", "Kitchen.Light - On/Off").item("9", name9, "7", "8");
    return project;
}

// Counting requests alone would miss an item dropped from the local store without a word to the
// core, so item 9 is looked up as well. It fits only projects made by withItem9.
Verify nothingSent()
{
    return [](DbMan* db, const Sent& sent) {
        QCOMPARE(sent.total(), 0);
        QVERIFY(itemOf(db, "9"));
    };
}

} // namespace

class TestDbManConsistency : public QObject
{
    Q_OBJECT

private slots:
    // Each row streams its cells in column order: the project's JSON, a step run between loading
    // and building, and the check run on the result. The types must match the columns exactly,
    // hence the explicit Prepare and Verify around the lambdas.
    void checksAtTheBuild_data()
    {
        QTest::addColumn<QJsonObject>("project");
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<Verify>("verify");
        // Declared as Prepare and not auto: a bare lambda has a type of its own that is not a
        // registered metatype and could not be streamed into the row.
        const Prepare none = [](DbMan*) {};

        // --- Pages
        auto pagesAre = [](QMap<QString, QStringList> expected) {
            // The expected map is captured by value because the check runs long after this
            // function has returned.
            return Verify([expected](DbMan* db, const Sent& sent) {
                // QMap compares by key and value, so the order in which a row writes its pages
                // doesn't matter, while the order of the elements inside one page does.
                QCOMPARE(db->element_store()->getPage_stack(), expected);
                // The page stack is completed in the manager's own copy; no page request may go to
                // the core for it.
                QCOMPARE(sent.pages.count(), 0);
            });
        };
        QTest::newRow("home page alone gets an empty system page")
            << Project().setPages({ { "0", {} } }).json() << none << pagesAre({ { "0", {} }, { "sys", {} } });
        QTest::newRow("a third page beside both stays")
            << Project().setPages({ { "0", {} }, { "sys", { "sys_plugin" } }, { "9", { "x" } } }).json()
            << none << pagesAre({ { "0", {} }, { "sys", { "sys_plugin" } }, { "9", { "x" } } });
        // The added system page is empty and doesn't displace page 9. The stack ends with three
        // pages, although two would do for a project without extra ones.
        QTest::newRow("a missing system page is added and the third page kept")
            << Project().setPages({ { "0", { "1" } }, { "9", { "x" } } }).json() << none
            << pagesAre({ { "0", { "1" } }, { "sys", {} }, { "9", { "x" } } });

        // --- Users
        QTest::newRow("no users: anonymous and administrator with the default PIN")
            << Project().removeUsers().json() << none << Verify([](DbMan* db, const Sent& sent) {
                   const auto* anonymous = db->user_store()->getInstanceByKey("0");
                   const auto* admin = db->user_store()->getInstanceByKey("99");
                   // Must come before the comparisons, which dereference both pointers.
                   QVERIFY(anonymous && admin);
                   QCOMPARE(anonymous->getName(), QString("user"));
                   QCOMPARE(anonymous->getPerm(), 63);
                   QCOMPARE(anonymous->getPin(), QString());
                   QCOMPARE(admin->getName(), QString("admin"));
                   QCOMPARE(admin->getPerm(), -1);
                   // The store holds the hash, not the PIN, so the expected value goes through the
                   // same function. This holds while no admin/defaultPin setting exists, which is
                   // why defaultAdministratorPinIsASetting removes its own at the end.
                   QCOMPARE(admin->getPin(), db->createStringHash("58013"));
                   // Both users are made in the local copy alone: neither a whole user map nor a
                   // single user is sent.
                   QCOMPARE(sent.users.count() + sent.user.count(), 0);
               });
        // For the anonymous user -1 is cut down to 63, whereas the administrator made in the row
        // above holds -1 by right.
        QTest::newRow("anonymous with a PIN and every right: PIN cleared, view rights")
            << Project().user("0", "user", -1, "somehash").json() << none
            << Verify([](DbMan* db, const Sent&) {
                   QCOMPARE(db->user_store()->getInstanceByKey("0")->getPin(), QString());
                   QCOMPARE(db->user_store()->getInstanceByKey("0")->getPerm(), 63);
               });
        // Zero is a valid choice and not a missing value: rights of 0 stay 0 and are not raised to
        // the default 63. The administrator's "adminhash" comes with Project itself and must
        // survive the check, so the default PIN goes to a newly made administrator.
        QTest::newRow("anonymous without rights keeps them; administrator keeps the PIN")
            << Project().user("0", "user", 0, "").json() << none << Verify([](DbMan* db, const Sent&) {
                   QCOMPARE(db->user_store()->getInstanceByKey("0")->getPerm(), 0);
                   QCOMPARE(db->user_store()->getInstanceByKey("99")->getPin(), QString("adminhash"));
               });

        // --- Favourites
        QTest::newRow("a favourite whose element is gone is dropped")
            << withItem9("Kitchen.Light - old").item("9", "x").json() << Prepare([](DbMan* db) {
                   // Set before the build, since the build is what tests the list against the
                   // elements. "77" stands in it twice to show that each occurrence goes, while
                   // the order of the remaining keys is kept.
                   auto* favorites = new Favorites(db);
                   favorites->setElement_list({ "10", "77", "plugin_psi", "77" });
                   db->setFavorites(favorites);
               })
            << Verify([](DbMan* db, const Sent&) {
                   QCOMPARE(db->favorites()->getElement_list(), QStringList({ "10", "plugin_psi" }));
               });

        // --- One item, two elements
        auto keeper = [](bool lightKeeps) {
            // Lamp loses item 5 in each row that uses this, as no row's item name mentions
            // Hall.Lamp. What varies is whether Light keeps it.
            return Verify([lightKeeps](DbMan* db, const Sent& sent) {
                const QString light = functionItem(db, "10", "onoff");
                const QString lamp = functionItem(db, "11", "onoff");
                QCOMPARE(light == "5", lightKeeps);
                QVERIFY(lamp != "5" && !lamp.isEmpty());
                // Matters when neither keeps the item: each element must then get a new one of its
                // own, not share a replacement.
                QVERIFY(light != lamp);
                QVERIFY(itemOf(db, lamp));
                // A new item is named room, dot, element, " - " and the localized function, here
                // "Hall.Lamp - " plus the on/off text.
                QCOMPARE(itemOf(db, lamp)->getName(), "Hall.Lamp - " + onOffName(db, "11"));
                QCOMPARE(itemOf(db, lamp)->getId_driver(), QString("drivers/driver_baos/bus/1"));
                // The shared item stays even when neither element keeps it.
                QCOMPARE(sent.itemKeys(true), QStringList());
                QVERIFY(itemOf(db, "5"));
            });
        };
        // "Kitchen.Light" in the item's name matches the room and name of element 10, so Light
        // keeps item 5 and Lamp gets a new item.
        QTest::newRow("shared item: the element its name names keeps it")
            << sharedItem("Kitchen", "Kitchen.Light - On/Off").json() << none << keeper(true);
        // The dot separates room from element, so a room's own dots are replaced before matching:
        // "Ground.Floor" is looked for as "Ground_Floor.Light".
        QTest::newRow("keeper by the room with dots made underscores")
            << sharedItem("Ground.Floor", "Ground_Floor.Light - On/Off").json() << none << keeper(true);
        // The second accepted spelling drops the dots, giving "GroundFloor.Light". The word
        // "Switch" in front shows that the match need not be at the start of the name.
        QTest::newRow("keeper by the room without its dots")
            << sharedItem("Ground.Floor", "Switch GroundFloor.Light").json() << none << keeper(true);
        // "Ground.Floor.Light" contains neither "Ground_Floor.Light" nor "GroundFloor.Light", so
        // no keeper is found. Both elements get new items and item 5 remains, used by neither.
        QTest::newRow("a name with the dotted room keeps nothing")
            << sharedItem("Ground.Floor", "Ground.Floor.Light - On/Off").json() << none << keeper(false);

        // --- Empty function maps
        QTest::newRow("a dimmer without items gets them; room and plain scene stay empty") << [] {
            // Built in a lambda called on the spot, which lets this row assemble a project of its
            // own within the stream expression.
            Project project;
            project.room("1", "Kitchen", { "10", "12" });
            project.element("10", "psoe_dimmer", "Spots", { "1" }, {});
            project.element("12", "psoe_scenario", "Evening", { "1" }, {}, 7);
            return project.json();
        }() << none << Verify([](DbMan* db, const Sent&) {
            // An empty map on a dimmer is filled for both of its functions, switching and dimming,
            // each with an item that the store must hold.
            const QString on = functionItem(db, "10", "onoff");
            const QString dim = functionItem(db, "10", "dimming");
            QVERIFY(itemOf(db, on) && itemOf(db, dim));
            QVERIFY(itemOf(db, on)->getName().startsWith("Kitchen.Spots - "));
            QVERIFY(db->element_store()->getElementByKey("12")->getFunction_map().isEmpty());
            // Rooms are elements as well and are looked up in the same store, so the filling has
            // to pass over them and not take their empty map for a gap.
            QVERIFY(db->element_store()->getElementByKey("1")->getFunction_map().isEmpty());
        });

        // --- Item drivers and names
        QTest::newRow("an item without driver gets the BAOS driver")
            << withItem9("x").item("5", "Kitchen.Light - On/Off", "1", "2", "").json() << none
            << Verify([](DbMan* db, const Sent& sent) {
                   QCOMPARE(itemOf(db, "5")->getId_driver(), QString("drivers/driver_baos/bus/1"));
                   // itemKeys(false) gives the keys of the single items sent to be set,
                   // itemKeys(true) those sent to be deleted. The count of 1 means the driver
                   // repair of item 5 goes out once.
                   QCOMPARE(sent.itemKeys(false).count("5"), 1);
               });
        // "Kitchen light" lacks the "Kitchen.Light" that ties it to its element, so it is
        // rewritten. Name repairs travel together in one item map, unlike the driver repair above,
        // which is sent per item.
        QTest::newRow("a wrong name is rewritten, in one item-map request")
            << withItem9("x")
                   .item("5", "Kitchen light")
                   .set({ "rules", "objects_list", "1", "when_" }, "@item[9] > 1")
                   .json()
            << none << Verify([](DbMan* db, const Sent& sent) {
                   QCOMPARE(sent.items.count(), 1);
                   QCOMPARE(sent.itemKeys(true), QStringList());
                   QCOMPARE(itemOf(db, "5")->getName(), "Kitchen.Light - " + onOffName(db, "10"));
               });

        // --- Orphans
        // Items made on the datapoint page or by the ETS import wait there
        // until the user links them.
        QTest::newRow("an item nothing names is kept and nothing is sent")
            << withItem9("Unused").json() << none << nothingSent();
        // The map sent for the name of item 5 must also carry item 9, which nothing refers to; a
        // map of just the repaired items would not do.
        QTest::newRow("an item nothing names stays in the map sent for a repaired name")
            << withItem9("Unused").item("5", "Kitchen light").json() << none
            << Verify([](DbMan* db, const Sent& sent) {
                   QCOMPARE(sent.items.count(), 1);
                   QVERIFY(sent.items.first().first().toJsonObject().contains("9"));
                   QCOMPARE(sent.itemKeys(true), QStringList());
                   QVERIFY(itemOf(db, "9"));
               });
        // One step serves both the scene row and the schedule row: the reference is the pair of
        // type "@item" and id "9".
        const QJsonObject step { { "id", "9" }, { "type", "@item" }, { "value", "1" }, { "order", 1 } };
        QTest::newRow("named by a scene step")
            << withItem9("x")
                   .set({ "scenary", "objects_list", "1" },
                       QJsonObject {
                           { "name", "Evening" }, { "objects_list", QJsonObject { { "1", step } } } })
                   .json()
            << none << nothingSent();
        // The same step sits one level deeper here: a schedule holds a cron_list, and each entry
        // of that has its own objects_list.
        QTest::newRow("named by a schedule task")
            << withItem9("x")
                   .set({ "schedulers", "objects_list", "1" },
                       QJsonObject { { "name", "Morning" },
                           { "cron_list",
                               QJsonObject { { "1",
                                   QJsonObject { { "objects_list", QJsonObject { { "1", step } } } } } } } })
                   .json()
            << none << nothingSent();
        // Rules refer to an item inside the text of an expression, as "@item[9]", not by a field
        // that holds the key.
        QTest::newRow("named by a rule")
            << withItem9("x")
                   .set({ "rules", "objects_list", "1" }, QJsonObject { { "then_", "@item[9] = 0" } })
                   .json()
            << none << nothingSent();
        // Here the "@item[9]" token is an element of the args array; the message text has just the
        // placeholder.
        QTest::newRow("named by a notification")
            << withItem9("x")
                   .set({ "notify", "objects_list", "1" },
                       QJsonObject { { "message", "Wind %1" }, { "args", QJsonArray { "@item[9]" } } })
                   .json()
            << none << nothingSent();
        // The clock settings name their item by the bare key, without a type or an "@item"
        // wrapper.
        QTest::newRow("named by the clock")
            << withItem9("x")
                   .set({ "drivers", "driver_clock" }, QJsonObject { { "id_item_time", "9" } })
                   .json()
            << none << nothingSent();
        QTest::newRow("named by a GUI function")
            << withItem9("x")
                   .set({ "storage", "objects_list", "guifunction", "1" },
                       QJsonObject { { "enabled", true }, { "id", "9" }, { "name", "visu_temp_out" },
                           { "type", "@item" } })
                   .json()
            << none << nothingSent();
        // "Kitchen.Light - " is what the name check needs; the text after it is the user's own.
        // "Switch (old)" therefore stays as it is, where "Kitchen light" in the rows above is
        // rewritten.
        QTest::newRow("a project that passes every check sends nothing")
            << withItem9("x")
                   .item("5", "Kitchen.Light - Switch (old)")
                   .set({ "smartbutton" }, QJsonObject { { "enabled", true }, { "id_item_rgb", "9" } })
                   .json()
            << none << Verify([](DbMan* db, const Sent& sent) {
                   QCOMPARE(sent.total(), 0);
                   QCOMPARE(itemOf(db, "5")->getName(), QString("Kitchen.Light - Switch (old)"));
               });
    }

    // The order matters: prepare changes the loaded project before the build checks it, and Sent
    // is created after prepare so that it records the build's requests alone. The check waits
    // until after settle, when the answers to the repairs have had time to arrive.
    void checksAtTheBuild()
    {
        QFETCH(QJsonObject, project);
        QFETCH(Prepare, prepare);
        QFETCH(Verify, verify);
        OfflineCore core;
        QVERIFY(core.start(project));
        prepare(core.db.get());
        Sent sent(core.db.get());
        core.build();
        core.settle();
        verify(core.db.get(), sent);
    }

    // A silent core: each repair waits its limit, then the build goes on.
    void repairsWaitAtMostTheLimit()
    {
        // Made without a parent because a QObject with one can't be moved to another thread. The
        // test therefore owns it and deletes it at the end.
        auto* netman = new NetManDouble;
        QThread thread;
        netman->moveToThread(&thread);
        thread.start();
        netman->setAnswering(false);
        {
            // The inner scope destroys the manager while its network manager and that object's
            // thread are still alive.
            DbMan db;
            // With 300 ms per repair, the bound of 3000 ms below leaves room for several waits,
            // yet fails if a repair ignores the limit and hangs.
            db.setResponseTimeout(300);
            db.setNetworkManager(netman);
            Project project = withItem9("x");
            // The last argument is the driver. Leaving it empty makes the build ask for one
            // repair, which then goes unanswered.
            project.item("5", "Kitchen.Light - On/Off", "1", "2", "");
            QElapsedTimer clock;
            clock.start();
            db.createDatabase(project.json());
            QVERIFY(clock.elapsed() < 3000);
            // A request given up after its limit must also take its key off the pending list, or
            // item 5 would stay marked as awaiting an answer that won't come.
            QVERIFY(!db.item_store()->getModel()->pendingSetKeys.contains("5"));
        }
        flushDeletes();
        thread.quit();
        thread.wait();
        // Deleting from this thread is allowed once wait() has returned, as the object's own
        // thread can then no longer run code in it.
        delete netman;
    }

    // The second read of the PIN after setValue shows that the setting is looked up on each call
    // and not kept from the first. Removing the users forces the build to make an administrator,
    // the place where the default is used. No network manager is needed for that.
    void defaultAdministratorPinIsASetting()
    {
        QCOMPARE(dbman::adminDefaultPinCode(), QString("58013"));
        QSettings().setValue("admin/defaultPin", "24680");
        QCOMPARE(dbman::adminDefaultPinCode(), QString("24680"));
        DbMan db;
        Project project;
        db.createDatabase(project.removeUsers().json());
        QCOMPARE(db.user_store()->getInstanceByKey("99")->getPin(), db.createStringHash("24680"));
        // QSettings outlives the test and even the process, so a setting left behind would change
        // the PIN that the "no users" row expects.
        QSettings().remove("admin/defaultPin");
    }
};

QTEST_MAIN(TestDbManConsistency)
#include "tst_dbman_consistency.moc"
