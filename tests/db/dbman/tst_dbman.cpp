// The project database manager: the object, the build of its copy of the
// project, and the request and change protocol with a network manager that
// runs on a thread of its own.

#include "netmandouble.h"

#include "../../external/database/jsondiff.h"

#include <dbman/dbman.h>

#include <cloudstore/cloudstore.h>
#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/guifuncstore.h>
#include <itemstore/itemstore.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>
#include <scenarystore/scenarystore.h>
#include <schedulerstore/schedulerstore.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>
#include <storemodels/pressimmodel.h>
#include <theme/theme.h>
#include <userstore/userstore.h>

#include <database/persistent/objects/ps_object_user.h>

#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using Action = std::function<void(DbMan*)>;
// Lets an Action be stored in a QVariant, which is how QTest keeps the columns of a data table.
Q_DECLARE_METATYPE(Action)

namespace {

// Gives an empty object if the resource cannot be opened or does not hold a JSON object.
QJsonObject demoProject()
{
    QFile file(":/conf/demo/0/database_persistent.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Objects released with deleteLater() live until their DeferredDelete event is handled, and
// processEvents() does not reliably do that outside a running loop. Sending that event type
// explicitly makes the moment of deletion predictable for the tests.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QTest runs init() before and cleanup() after each test function, and for each row of a data
// table, so no test sees the state of another. The manager stays on the test's thread while the
// double works on a second one, so calls between them are queued and their effects have to be
// waited for.
class TestDbMan : public QObject
{
    Q_OBJECT

private:
    DbMan* db = nullptr;
    NetManDouble* netman = nullptr;
    QThread* thread = nullptr;

    // Runs emitter on the double's thread, as the real network manager
    // emits its changes, and lets the queued delivery arrive.
    void fromNetman(std::function<void(NetManDouble*)> emitter)
    {
        // Blocks until emitter has returned, so everything is emitted and queued by the next line.
        // Calling this from the double's own thread would deadlock.
        QMetaObject::invokeMethod(netman, [this, emitter] { emitter(netman); }, Qt::BlockingQueuedConnection);
        QCoreApplication::processEvents();
    }

    // The last request the double received through slot.
    Received lastOf(const QString& slot) const
    {
        // Works on a copy, since the double may append further requests during the search.
        const QList<Received> got = netman->received();
        // Searches from the newest entry back, so an earlier request through the same slot is
        // skipped.
        for (auto it = got.crbegin(); it != got.crend(); ++it) {
            if (it->name == slot)
                return *it;
        }
        // An empty name and no arguments mean that nothing was found, so callers wait for the
        // slot's name to appear before they ask.
        return {};
    }

private slots:
    void init()
    {
        netman = new NetManDouble;
        thread = new QThread;
        // Only an object without a parent can be moved to another thread, which is why the double
        // is created without one.
        netman->moveToThread(thread);
        thread->start();
        db = new DbMan;
        // Hands over the pointer only. A test still has to call connectNetMan() or
        // createDatabase() before requests and changes flow.
        db->setNetworkManager(netman);
    }

    void cleanup()
    {
        // The manager goes first, while the double it points to still exists.
        delete db;
        flushDeletes();
        // The event loop has to end before the double is deleted from this thread; otherwise a
        // queued slot could run on an object that is being destroyed.
        thread->quit();
        // Destroying a QThread that is still running aborts the program, so the wait must finish
        // before the delete below.
        thread->wait();
        delete netman;
        delete thread;
    }

    // --- The object ---------------------------------------------------------

    void startsEmptyAndUnconnected()
    {
        // A new manager already has these stores, so callers can use them before any project is
        // loaded.
        QVERIFY(db->element_store() && db->item_store() && db->driver_store() && db->user_store());
        QVERIFY(db->general() && db->smartbuttons() && db->rt_astro() && db->presence_simulation());
        // These pointers, by contrast, are null on a new manager and must be checked before use.
        QVERIFY(!db->favorites() && !db->user_pref() && !db->device_store());
        QVERIFY(!db->version_store() && !db->ets_info() && !db->cterminal());
        QVERIFY(db->presence_simulation()->parent() == nullptr);
        QCOMPARE(db->device_key(), QString("0"));
        QVERIFY(db->versions().isEmpty());
        // init() has already passed in the network manager, which alone must not count as being
        // connected.
        QVERIFY(!db->netman_connected());
        QCOMPARE(db->getPersistentDbToFileName(), QString("KNX Quillon"));
        QCOMPARE(db->element_store()->getModel()->rowCount(), 0);
    }

    void oneProcessWideInstance()
    {
        // Independent of the fixture's db, which is created with new and does not become the
        // shared instance.
        DbMan* first = DbMan::getInstance();
        QCOMPARE(DbMan::getInstance(), first);
        delete first;
        // After the shared instance is deleted, the next call has to create another. Only non-null
        // is checked, because the new object may land at the old address.
        QVERIFY(DbMan::getInstance() != nullptr);
        // Removes the second instance, so that nothing of it is left for later tests.
        delete DbMan::getInstance();
    }

    void writesAnnounceOnlyChanges()
    {
        QSignalSpy id(db, &DbMan::installationidChanged);
        // The first write changes the value and emits; the second writes the same value and must
        // stay silent, hence one signal for two calls.
        db->setInstallationid("A");
        db->setInstallationid("A");
        QCOMPARE(id.count(), 1);
        // The three properties without a change signal stay so.
        const QMetaObject* meta = db->metaObject();
        // Looked up by name in the meta-object, because that is where QML and other generic code
        // find out whether a property can notify.
        for (const char* name : { "versions", "version_store", "ets_info" })
            QVERIFY(!meta->property(meta->indexOfProperty(name)).hasNotifySignal());
        // Generic code that saves properties goes by the stored flag, so this one is declared as
        // not to be saved.
        QVERIFY(meta->property(meta->indexOfProperty("rt_astro")).isStored() == false);
    }

    // --- Build ----------------------------------------------------------------

    void emptyProjectGetsTheBaosBus()
    {
        db->createDatabase(QJsonObject());
        // The build ends connected without a call to connectNetMan().
        QVERIFY(db->netman_connected());
        QCOMPARE(db->item_store()->getObjects_list().size(), 0);
        // Only what the build's checks add: the system room and its element.
        QCOMPARE(db->element_store()->getObjects_list().keys(), QStringList({ "plugin_psi", "sys_plugin" }));
        QVERIFY(db->versions().isEmpty());
        // The bus is put into the local store by the build itself; the checks below show that it
        // is also sent to the core.
        QVERIFY(db->driver_store()->getBaosbus().contains("1"));

        // The single snapshot below relies on the order of sending: the bus request must have
        // arrived by the time the status request is seen.
        QTRY_VERIFY(netman->receivedNames().contains("onRequestGetRtDriverBaosStatus"));
        const QList<Received> got = netman->received();
        auto baos = std::find_if(got.cbegin(), got.cend(), [](const Received& r) { return r.name == "onGuiRequestSetDriverBaos"; });
        QVERIFY(baos != got.cend());
        // A direct call would have run the slot on the test's thread and left this false.
        QVERIFY(baos->onOwnThread);
        QCOMPARE(baos->args.at(0).toString(), QString("1"));
        // The default bus as the core receives it: type USB, address "0" as text and enabled.
        const QJsonObject bus = baos->args.at(1).toJsonObject();
        QCOMPARE(bus.value("type").toString(), QString("USB"));
        QCOMPARE(bus.value("params").toObject().value("address").toString(), QString("0"));
        QCOMPARE(bus.value("enabled").toBool(), true);

        // Even an empty project is written with these sections, so a reader of the result can
        // count on them.
        const QJsonObject written = db->createPersistentDbJson();
        for (const char* key : { "elements", "items", "drivers", "presencesimulation", "rules", "notify", "general",
                 "smartbutton", "versions", "users", "storage" })
            QVERIFY2(written.contains(key), key);
        // The scheduler section is left out when the project came without one.
        QVERIFY(!written.contains("schedulers"));
    }

    void demoProjectRoundTrips()
    {
        const QJsonObject demo = demoProject();
        // createDatabase() also accepts an empty project, so an unreadable resource has to be
        // caught here and not by the counts further down.
        QVERIFY(!demo.isEmpty());
        db->createDatabase(demo);
        QVERIFY(db->item_store()->getObjects_list().size() > 0);
        QVERIFY(db->element_store()->getObjects_list().size() > 0);
        QVERIFY(db->user_store()->getObjects_list().size() > 0);
        QCOMPARE(db->versions().value("database").toString(), QString("1.0.2"));
        // Compared with the source's own count, so that a scheduler dropped during the build shows
        // up, which a mere check for more than zero would miss.
        QVERIFY(db->scheduler_store()->getObjects_list().size() == demo["schedulers"]["objects_list"].toObject().size());
        QVERIFY(db->scenary_store()->getObjects_list().size() == demo["scenary"]["objects_list"].toObject().size());

        // What was read must come out again: sections are compared whole, apart from the parts
        // named below that the copy leaves out.
        const QJsonObject written = db->createPersistentDbJson();
        for (const char* key : { "items", "rules", "general", "smartbutton", "versions", "users", "storage",
                 "presencesimulation" })
            COMPARE_JSON(written.value(key), demo.value(key));
        // The notification limits are the core's; the store keeps the list.
        for (const char* key : { "objects_list", "enabled" })
            COMPARE_JSON(written["notify"][key], demo["notify"][key]);
        // The desktop layout is the core's; the copy does not keep it.
        QJsonObject elements = demo.value("elements").toObject();
        // Changes a copy of the section; demo itself stays as loaded.
        elements.remove("desktop");
        COMPARE_JSON(written.value("elements"), elements);
        QJsonObject drivers = demo.value("drivers").toObject();
        // The internal driver is not part of what the manager writes, so it is taken out of the
        // expected value.
        drivers.remove("driver_internal");
        COMPARE_JSON(written.value("drivers"), drivers);
    }

    void replacingAStoreAnnouncesTheStandbyFirst()
    {
        QSignalSpy changed(db, &DbMan::item_storeChanged);
        // A QPointer turns null when its object is destroyed, which lets the test tell a released
        // store from one that still exists.
        QPointer<ItemStore> original = db->item_store();
        db->createItemStore(QJsonObject());
        QPointer<ItemStore> first = db->item_store();
        db->createItemStore(QJsonObject());
        // Each replacement emits twice, first with the standby and then with the new store, so two
        // calls give four signals. The one at index 3 carries the store of the second call.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.at(3).at(0).value<ItemStore*>(), db->item_store());
        // A view may still hold the old stores until the event loop runs.
        QVERIFY(original && first);
        flushDeletes();
        QVERIFY(!original && !first);
        QVERIFY(db->item_store());
        // Exactly one direct child may remain; a second one would be a standby or an old store
        // that was never released.
        QCOMPARE(db->findChildren<ItemStore*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    // The rows fix one rule: "enabled" counts only if it is a bool and the driver also has a
    // "bus". Otherwise the default stays, which is false for KNX and true for BAOS.
    void driverSection_data()
    {
        QTest::addColumn<QJsonObject>("drivers");
        QTest::addColumn<bool>("knxEnabled");
        QTest::addColumn<bool>("baosEnabled");
        QTest::newRow("knx enabled") << QJsonObject { { "driver_knx", QJsonObject { { "bus", QJsonObject() }, { "enabled", true } } } } << true << true;
        QTest::newRow("no enabled keeps default") << QJsonObject { { "driver_knx", QJsonObject { { "bus", QJsonObject() } } } } << false << true;
        QTest::newRow("baos disabled") << QJsonObject { { "driver_baos", QJsonObject { { "bus", QJsonObject() }, { "enabled", false } } } } << false << false;
        // With no bus the false is ignored, so BAOS keeps its default of true.
        QTest::newRow("enabled without bus") << QJsonObject { { "driver_baos", QJsonObject { { "enabled", false } } } } << false << true;
        // The text "yes" is not converted to true; KNX keeps its default of false.
        QTest::newRow("enabled not a bool") << QJsonObject { { "driver_knx", QJsonObject { { "bus", QJsonObject() }, { "enabled", "yes" } } } } << false << true;
        QTest::newRow("no driver at all") << QJsonObject { { "driver_internal", QJsonObject() } } << false << true;
    }
    void driverSection()
    {
        QFETCH(QJsonObject, drivers);
        QFETCH(bool, knxEnabled);
        QFETCH(bool, baosEnabled);
        QSignalSpy changed(db, &DbMan::driver_storeChanged);
        db->createDriverStore(drivers);
        // One signal for taking the old store away and one for the new. Unlike the item store
        // there is no standby, so receivers must cope with a null pointer in between.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).value<DriverStore*>(), nullptr);
        // Fetched after the build, since a pointer taken earlier would belong to the replaced
        // store.
        DriverStore* store = db->driver_store();
        QVERIFY(store);
        QCOMPARE(store->getDriver_knx_enabled(), knxEnabled);
        QCOMPARE(store->getDriver_baos_enabled(), baosEnabled);
        // Connected like any other: the store's request reaches the network manager.
        db->connectNetMan();
        // Emitted on the store itself, so it can reach the double only if connecting has also
        // wired up the store that was just created.
        emit store->dbRequestGetRtDriverKnxStatus();
        QTRY_VERIFY(netman->receivedNames().contains("onRequestGetRtDriverKnxStatus"));
    }

    void timezone_data()
    {
        QTest::addColumn<QJsonValue>("zone");
        QTest::addColumn<int>("expected");
        // Whole numbers are taken as a number or as text; anything else becomes 0.
        QTest::newRow("number") << QJsonValue(3) << 3;
        QTest::newRow("number as text") << QJsonValue("2") << 2;
        QTest::newRow("no number") << QJsonValue("CET") << 0;
        // A fraction is neither rounded nor cut: 1.5 gives 0, not 1 or 2.
        QTest::newRow("fraction") << QJsonValue(1.5) << 0;
    }
    void timezone()
    {
        QFETCH(QJsonValue, zone);
        QFETCH(int, expected);
        // None of the rows expects -99, so the test also fails if generalChanged is not emitted.
        int seen = -99;
        // Reads the time zone inside the signal, because a view does the same: the value has to be
        // in place before the object is announced.
        connect(db, &DbMan::generalChanged, this, [&seen](database::persistent::dbs::ps_general_t* general) {
            seen = general->getTimezone();
        });
        db->createGeneral(QJsonObject { { "timezone", zone }, { "description", "Home" } });
        QCOMPARE(seen, expected);
        // An unusable time zone must not cost the rest of the section.
        QCOMPARE(db->general()->getDescription(), QString("Home"));
    }

    void refusedSectionKeepsDefaultsAndTheBuildGoesOn()
    {
        QJsonObject project = demoProject();
        // Both fields have the wrong type: text in place of a bool and text in place of an object.
        project["items"] = QJsonObject { { "enabled", "yes" }, { "objects_list", "none" } };
        project["smartbutton"] = QJsonObject { { "timeout", "long" } };
        db->createDatabase(project);
        QCOMPARE(db->item_store()->getObjects_list().size(), 0);
        // The text "long" is refused and the default of 120 stays.
        QCOMPARE(db->smartbuttons()->getTimeout(), 120);
        // Sections with valid content are still filled, so one bad section does not stop the
        // build.
        QVERIFY(db->user_store()->getObjects_list().size() > 0);
        QVERIFY(db->element_store()->getObjects_list().size() > 0);
        QVERIFY(db->netman_connected());
    }

    void resetDatabaseKeepsTheUsers()
    {
        db->createDatabase(demoProject());
        // Kept as a pointer to prove that the very same store survives, not an equal copy.
        UserStore* users = db->user_store();
        const int count = users->getObjects_list().size();
        // Set up after the build, so that it counts only what the reset emits.
        QSignalSpy drivers(db, &DbMan::driver_storeChanged);
        db->resetDatabase();
        QCOMPARE(db->user_store(), users);
        QCOMPARE(users->getObjects_list().size(), count);
        // The driver store is taken away without a successor, hence the single signal below,
        // whereas the item store is still there but empty.
        QVERIFY(!db->driver_store());
        QCOMPARE(drivers.count(), 1);
        QVERIFY(!db->netman_connected());
        QCOMPARE(db->item_store()->getObjects_list().size(), 0);
        QVERIFY(db->versions().isEmpty());
        // Handlers that write into the driver store wait for the next build.
        db->onProcessDriverBaosEnabledChanged(true);
        // Both handlers run here while driver_store() is null, so they have to test the pointer
        // before they write.
        db->onProcessDriverBaosChanged("1", QJsonObject { { "type", "USB" } });
    }

    void cloudStateComesFromTheNetworkManager()
    {
        // Must come before the store is created, because the store takes its first state from the
        // network manager at that point.
        netman->setCloud(true, "token-1");
        db->createCloudStore();
        QCOMPARE(db->cloud_store()->getEnabled(), true);
        QCOMPARE(db->cloud_store()->getToken(), QString("token-1"));
        // No connectNetMan() was called in this test, yet a later token change has to reach the
        // store.
        fromNetman([](NetManDouble* n) { emit n->processRtInstallationCloudTokenChanged("token-2"); });
        QTRY_COMPARE(db->cloud_store()->getToken(), QString("token-2"));
    }

    void realtimeNotificationsComeFromTheNetworkManager()
    {
        const QJsonObject entry { { "args", QJsonArray() }, { "datetime", "2024-05-01T08:00:00" },
            { "message", "System started" }, { "name", "1001" }, { "read", true }, { "verbosity", "info" } };
        // One system and two user entries: the different numbers would reveal it if the two lists
        // were swapped.
        netman->setNotifications(QJsonObject { { "1714543200", entry } },
            QJsonObject { { "1714543300", entry }, { "1714543400", entry } });
        db->createNotificationsStore(QJsonObject());
        QCOMPARE(db->notify_store()->getRtSystemNotifiations().keys(), QStringList { "1714543200" });
        QCOMPARE(db->notify_store()->getRtUserNotifiations().size(), 2);

        // A list the serializer refuses leaves that list empty; the other still comes.
        netman->setNotifications(QJsonObject { { "1", QJsonObject { { "read", "yes" } } } },
            QJsonObject { { "1714543300", entry } });
        // Building the store again fetches both lists anew, so the earlier entries must not
        // linger.
        db->createNotificationsStore(QJsonObject());
        QVERIFY(db->notify_store()->getRtSystemNotifiations().isEmpty());
        QCOMPARE(db->notify_store()->getRtUserNotifiations().size(), 1);
    }

    // --- Protocol -----------------------------------------------------------------

    void requestSenders_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QVariantList>("args");
        const QJsonObject none;
        // Deletion has no request of its own: the Set request is sent with the key and an empty
        // object. The other delete rows follow the same rule.
        QTest::newRow("deleteItem") << Action([](DbMan* d) { d->deleteItem("5"); }) << "onGuiRequestSetItem" << QVariantList { "5", none };
        QTest::newRow("deleteElement") << Action([](DbMan* d) { d->deleteElement("7"); }) << "onGuiRequestSetElement" << QVariantList { "7", none };
        QTest::newRow("deleteDriverKnx") << Action([](DbMan* d) { d->deleteDriverKnx("1"); }) << "onGuiRequestSetDriverKnx" << QVariantList { "1", none };
        QTest::newRow("deleteScheduler") << Action([](DbMan* d) { d->deleteScheduler("2"); }) << "onGuiRequestSetScheduler" << QVariantList { "2", none };
        QTest::newRow("deleteScenary") << Action([](DbMan* d) { d->deleteScenary("3"); }) << "onGuiRequestSetScenary" << QVariantList { "3", none };
        QTest::newRow("deleteRule") << Action([](DbMan* d) { d->deleteRule("4"); }) << "onGuiRequestSetRule" << QVariantList { "4", none };
        QTest::newRow("deleteNotification") << Action([](DbMan* d) { d->deleteNotification("6"); }) << "onGuiRequestSetNotification" << QVariantList { "6", none };
        QTest::newRow("updateOptions") << Action([](DbMan* d) { d->updateOptions({ { "flags", 3 } }); }) << "onGuiRequestSetOptions" << QVariantList { QJsonObject { { "flags", 3 } } };
        // The map of lists turns into an object of arrays, so page "0" with "1" and "2" is sent as
        // {"0": ["1", "2"]}.
        QTest::newRow("requestSetPageStack") << Action([](DbMan* d) { d->requestSetPageStack({ { "0", { "1", "2" } } }); }) << "onGuiRequestSetPageStack" << QVariantList { QJsonObject { { "0", QJsonArray { "1", "2" } } } };
        QTest::newRow("updateNotificationsEnabled") << Action([](DbMan* d) { d->updateNotificationsEnabled(true); }) << "onGuiRequestSetNotificationsEnabled" << QVariantList { true };
        QTest::newRow("triggerScenary") << Action([](DbMan* d) { d->triggerScenary("9", true); }) << "onRequestScenaryTrigger" << QVariantList { "9", true };
        // No arguments are expected, so the row only checks that the slot is reached and that its
        // argument list is empty.
        QTest::newRow("requestGetAstronomical") << Action([](DbMan* d) { d->requestGetAstronomical(); }) << "onGuiRequestRtGetAstronomical" << QVariantList {};
        // Hour, day and minute are unsigned in the slot, and the order of all five arguments is
        // checked.
        QTest::newRow("setAction") << Action([](DbMan* d) { d->requestPresenceSimulationDataSetAction(1, 2, 3, "8", "1"); }) << "onGuiRequestPresenceSimulationDataSetAction" << QVariantList { 1u, 2u, 3u, "8", "1" };
        QTest::newRow("deleteHour") << Action([](DbMan* d) { d->requestPresenceSimulationDataDeleteHour(4, 5); }) << "onGuiRequestPresenceSimulationDataDeleteHour" << QVariantList { 4u, 5u };
        QTest::newRow("requestRtUsers") << Action([](DbMan* d) { d->requestRtUsers(); }) << "onRequestGetRtUsers" << QVariantList {};
        QTest::newRow("requestSetRtUserEnabled") << Action([](DbMan* d) { d->requestSetRtUserEnabled("u", false); }) << "onRequestSetUserEnabled" << QVariantList { "u", false };
        QTest::newRow("installationDescription") << Action([](DbMan* d) { d->requestSetInstallationDescription("Villa"); }) << "onRequestSetInstallationDescription" << QVariantList { "Villa" };
        QTest::newRow("smartbuttonScenario") << Action([](DbMan* d) { d->requestSetSmartbuttonScenario("rec", "2"); }) << "onGuiRequestSetSmartbuttonScenario" << QVariantList { "rec", "2" };
        QTest::newRow("knxAddress") << Action([](DbMan* d) { d->onRequestDriverKnxInterfaceSetPhysicalAddress(0, "1.1.1"); }) << "onRequestDriverKnxInterfaceSetPhysicalAddress" << QVariantList { 0, "1.1.1" };
        QTest::newRow("etsProgrammingMode") << Action([](DbMan* d) { d->requestSetBaosEtsProgrammingMode(true); }) << "onGuiRequestSetEtsProgrammingMode" << QVariantList { true };
        // The caller passes nothing; the manager adds the key "1" by itself.
        QTest::newRow("writeOnBaosDevice") << Action([](DbMan* d) { d->requestRtWriteOnBaosDevice(); }) << "onGuiRequestRtWriteOnBaosDevice" << QVariantList { "1" };
    }
    void requestSenders()
    {
        QFETCH(Action, action);
        QFETCH(QString, slot);
        QFETCH(QVariantList, args);
        // Connects without building a project, so the requests a build sends do not mix with the
        // one under test.
        db->connectNetMan();
        action(db);
        QTRY_VERIFY_WITH_TIMEOUT(netman->receivedNames().contains(slot), 2000);
        const Received r = lastOf(slot);
        QVERIFY(r.onOwnThread);
        QCOMPARE(r.args.size(), args.size());
        // Joins the text of a plain value and the keys of an object, so one comparison serves both
        // kinds: 4 becomes "4" and {"flags": 3} becomes "flags". Values inside an object are not
        // compared here.
        for (int i = 0; i < args.size(); ++i)
            QCOMPARE(r.args.at(i).toString() + r.args.at(i).toJsonObject().keys().join(','),
                args.at(i).toString() + args.at(i).toJsonObject().keys().join(','));
        // For the page stack the order and the content of the lists matter, so the whole object is
        // compared.
        if (slot == "onGuiRequestSetPageStack")
            QCOMPARE(r.args.at(0).toJsonObject(), args.at(0).toJsonObject());
    }

    void addedItemArrivesOnlyWithTheAnswer()
    {
        db->createDatabase(demoProject());
        netman->clear();
        // Without this the double would answer at once, and the state between request and answer
        // could not be observed.
        netman->setAnswering(false);
        const int before = db->item_store()->getObjects_list().size();
        auto* item = db->item_store()->createItem();
        // Returns the key chosen for the new item, although the item is not in the store yet.
        const QString key = db->addItem(item);
        QVERIFY(!key.isEmpty());
        // The store follows the core: adding only sends a request, and the entry appears when the
        // change comes back.
        QVERIFY(!db->item_store()->getObjects_list().contains(key));
        QTRY_VERIFY(netman->receivedNames().contains("onGuiRequestSetItem"));
        const Received sent = lastOf("onGuiRequestSetItem");
        QCOMPARE(sent.args.size(), 2);
        QCOMPARE(sent.args.at(0).toString(), key);
        // The name that createItem() gives a new item, sent because the test did not change it.
        QCOMPARE(sent.args.at(1).toJsonObject().value("name").toString(), QString("New datapoint"));
        QCOMPARE(db->item_store()->getObjects_list().size(), before);

        // Plays the core's answer by returning exactly what was sent. Key and object are captured
        // by value, since the lambda runs on the other thread.
        fromNetman([key, json = sent.args.at(1).toJsonObject()](NetManDouble* n) { emit n->processItemChanged(key, json); });
        QTRY_VERIFY(db->item_store()->getObjects_list().contains(key));
        // An empty object means removal in this direction too, matching what the delete requests
        // send.
        fromNetman([key](NetManDouble* n) { emit n->processItemChanged(key, QJsonObject()); });
        QTRY_VERIFY(!db->item_store()->getObjects_list().contains(key));
    }

    void changeHandlersUpdateTheirStores()
    {
        db->createDatabase(QJsonObject());
        QSignalSpy installation(db, &DbMan::installationidChanged);
        QSignalSpy errors(db, &DbMan::dbError);
        QSignalSpy options(db, &DbMan::uiUpdateElementOptions);
        // Has to be set up after the build, which replaces the driver store; a spy on the old one
        // would see nothing.
        QSignalSpy baosEnabled(db->driver_store(), &DriverStore::driver_baos_enabledChanged);
        // Sent as one batch from the double's thread, so a refused change must not keep the valid
        // ones from being applied.
        fromNetman([](NetManDouble* n) {
            emit n->processUserChanged("12", QJsonObject { { "name", "Anna" }, { "perm", 3 } });
            emit n->processSchedulerChanged("4", QJsonObject { { "name", "Morning" } });
            emit n->processRuleChanged("5", QJsonObject { { "name", "Night" } });
            emit n->processDriverBaosChanged("2", QJsonObject { { "type", "USB" } });
            emit n->processOptionsChanged(QJsonObject { { "flags", 1 } });
            emit n->processDriverBaosEnabledChanged(true);
            emit n->processRtInstallationIdChanged("inst");
            // Sent twice on purpose: a report from the core is announced each time, even with the
            // same id, whereas setInstallationid() stays silent when nothing changes.
            emit n->processRtInstallationIdChanged("inst");
            emit n->processPresenceSimulationError(-1002, QString());
            emit n->processGeneralChanged(QJsonObject { { "description", "Shop" } });
            emit n->processItemChanged("3", QJsonObject { { "flags", "not a number" } });
        });
        QTRY_COMPARE(installation.count(), 2);
        QVERIFY(db->user_store()->getInstanceByKey("12"));
        QCOMPARE(db->user_store()->getInstanceByKey("12")->getName(), QString("Anna"));
        QVERIFY(db->scheduler_store()->getObjects_list().contains("4"));
        QVERIFY(db->rules_store()->getObjects_list().contains("5"));
        QVERIFY(db->driver_store()->getBaosbus().contains("2"));
        QCOMPARE(db->element_store()->getOptions().value("flags").toInt(), 1);
        QCOMPARE(options.count(), 1);
        QCOMPARE(baosEnabled.count(), 1);
        QCOMPARE(errors.count(), 1);
        // The signal brings only a code and an empty text; the manager supplies the title and
        // passes the code on.
        QCOMPARE(errors.at(0).at(0).toString(), QString("Presence simulation object error"));
        QCOMPARE(errors.at(0).at(1).toInt(), -1002);
        QCOMPARE(db->general()->getDescription(), QString("Shop"));
        // A change the serializer refuses changes nothing.
        QVERIFY(!db->item_store()->getObjects_list().contains("3"));
    }

    void connectingTwiceDeliversOnceAndDisconnectingStops()
    {
        // Called twice to show that the second call adds no second set of connections.
        db->connectNetMan();
        db->connectNetMan();
        QSignalSpy master(db, &DbMan::installationmasterChanged);
        QSignalSpy items(db->item_store(), &ItemStore::item_add);
        fromNetman([](NetManDouble* n) { emit n->processRtInstallationMasterChanged("m"); });
        // With doubled connections this one emission would be counted twice.
        QTRY_COMPARE(master.count(), 1);
        db->requestGetInstallationId();
        db->requestGetInstallationId();
        // Two calls, two requests: repeated requests are not merged, and each is delivered once.
        QTRY_COMPARE(netman->receivedNames().count("onRequestGetInstallationId"), 2);

        db->disconnectNetMan();
        QVERIFY(!db->netman_connected());
        fromNetman([](NetManDouble* n) {
            emit n->processRtInstallationMasterChanged("n");
            emit n->processItemsChanged(QJsonObject());
            emit n->processItemChanged("1", QJsonObject { { "name", "x" } });
        });
        // That nothing arrives cannot be waited for with a condition, so a fixed pause gives stray
        // deliveries time to show up.
        QTest::qWait(50);
        QCOMPARE(master.count(), 1);
        QCOMPARE(items.count(), 0);
        db->requestGetInstallationId();
        QTest::qWait(50);
        // Still two: a request made while disconnected is not sent, and no late duplicate of the
        // earlier ones has come in either.
        QCOMPARE(netman->receivedNames().count("onRequestGetInstallationId"), 2);
    }

    void consistencyRunIsMirrored()
    {
        db->connectNetMan();
        // The consistency object lives on the double's thread, so it is called there and its state
        // reaches the manager through the queue.
        fromNetman([](NetManDouble* n) { emit n->getPersistentConsistency()->onPersistentConsistencyInRun(true); });
        QTRY_VERIFY(db->consistency_in_run());
        fromNetman([](NetManDouble* n) { emit n->getPersistentConsistency()->onPersistentConsistencyInRun(false); });
        // Both directions are checked, since a mirror that only ever switched on would pass the
        // first half.
        QTRY_VERIFY(!db->consistency_in_run());
    }

    void waitsEndWhenAnswered()
    {
        db->createDatabase(QJsonObject());
        // Far longer than an answer takes, so the elapsed time below can tell an answered wait
        // from one that ran out.
        db->setResponseTimeout(5000);
        QElapsedTimer clock;
        clock.start();
        // The empty key among the others must neither fail the wait nor hold it up.
        QVERIFY(db->getItemsWaitResponse({ "1", "", "2" }));
        QVERIFY(db->item_store()->getInstanceByKey("2"));
        // The double echoes the empty object of a deletion, which removes the item and ends the
        // wait.
        QVERIFY(db->deleteItemsWaitResponse({ "1", "2" }));
        QVERIFY(!db->item_store()->getInstanceByKey("2"));
        QVERIFY(clock.elapsed() < 4000);
        // With nothing but empty keys there is nothing to wait for, and the call counts as a
        // success.
        QVERIFY(db->deleteItemsWaitResponse({ "", "" }));
    }

    void silentCoreEndsTheWaitAtTheLimit()
    {
        db->createDatabase(QJsonObject());
        netman->setAnswering(false);
        db->setResponseTimeout(300);
        QSignalSpy errors(db, &DbMan::dbError);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!db->deleteItemsWaitResponse({ "7" }));
        // The lower bound proves that the manager really waited for its limit; the upper one
        // leaves room for a slow machine.
        QVERIFY(clock.elapsed() >= 300 && clock.elapsed() < 3000);
        // A key left pending here would be mistaken for an open removal by the next wait.
        QVERIFY(db->item_store()->getModel()->pendingRemoveKeys.isEmpty());
        // The failed wait is reported once, in addition to the false it returns.
        QCOMPARE(errors.count(), 1);
    }

    // A whole item map rebuilds the store while a wait runs: the new model
    // knows nothing of the keys, and the wait fails at once with its message.
    void waitOnAReplacedModelFails_data()
    {
        QTest::addColumn<bool>("removal");
        QTest::newRow("deletion") << true;
        QTest::newRow("arrival") << false;
    }
    void waitOnAReplacedModelFails()
    {
        QFETCH(bool, removal);
        db->createDatabase(QJsonObject());
        netman->setAnswering(false);
        db->setResponseTimeout(4000);
        QSignalSpy errors(db, &DbMan::dbError);
        // The timer can fire only because the wait below keeps processing events, so the store is
        // replaced in the middle of it.
        QTimer::singleShot(50, this, [this] { db->createItemStore(QJsonObject()); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!(removal ? db->deleteItemsWaitResponse({ "7" }) : db->getItemsWaitResponse({ "7" })));
        // Well under the limit of 4000 set above, so the wait must have ended because the model
        // was replaced and not because time ran out.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(errors.count(), 1);
    }

    void nestedWaitEndsOnItsOwnKeys()
    {
        db->createDatabase(QJsonObject());
        // Only "A" goes unanswered, so of the two waits just the inner one can succeed.
        netman->setSilentKeys({ "A" });
        db->setResponseTimeout(800);
        bool inner = false;
        // Fires inside the outer wait, which puts the wait for "B" on top of the one for "A".
        // Capturing inner by reference works because the outer wait lasts longer than the timer.
        QTimer::singleShot(50, this, [this, &inner] { inner = db->getItemsWaitResponse({ "B" }); });
        QElapsedTimer clock;
        clock.start();
        // The arrival of "B" must not be taken as success by the outer wait, whose own key never
        // comes.
        QVERIFY(!db->getItemsWaitResponse({ "A" }));
        QVERIFY(inner);
        QVERIFY(db->item_store()->getInstanceByKey("B"));
        // Neither the answered key nor the one that timed out may stay behind as pending.
        QVERIFY(db->item_store()->getModel()->pendingSetKeys.isEmpty());
    }

    // Each report of the core replaces the whole list; the objects of the
    // one before are released, once the views have let go of them.
    void replacedRealtimeNotificationsAreReleased_data()
    {
        QTest::addColumn<bool>("user");
        QTest::newRow("user notifications") << true;
        QTest::newRow("system notifications") << false;
    }
    void replacedRealtimeNotificationsAreReleased()
    {
        QFETCH(bool, user);
        db->createDatabase(QJsonObject());
        NotifyStore* store = db->notify_store();
        QVERIFY(store);
        // Calls the handlers directly on the test's thread, so the list is replaced by the time
        // report() returns.
        auto report = [this, user](const QStringList& keys) {
            QJsonObject json;
            for (const QString& key : keys)
                json.insert(key, QJsonObject { { "name", "1003" }, { "message", "Alarm " + key } });
            if (user)
                db->onProcessRtUserNotificationsChanged(json);
            else
                db->onProcessRtSystemNotificationsChanged(json);
        };
        // Tracks the objects through QPointer, since plain pointers could not show whether an
        // object has been deleted.
        auto held = [store, user] {
            QList<QPointer<QObject>> objects;
            for (QObject* object : user ? store->getRtUserNotifiations() : store->getRtSystemNotifiations())
                objects << object;
            return objects;
        };

        report({ "1700000000", "1700000001" });
        const QList<QPointer<QObject>> first = held();
        QCOMPARE(first.size(), 2);
        // Key 1700000001 is in both reports, but it gets a new object the second time, so both
        // objects of the first report must go.
        report({ "1700000001", "1700000002" });
        const QList<QPointer<QObject>> second = held();
        QCOMPARE(second.size(), 2);
        for (const QPointer<QObject>& object : first)
            QVERIFY(object); // released later, not at once
        // Performs the deletions that were only scheduled when the list was replaced.
        flushDeletes();
        for (const QPointer<QObject>& object : first)
            QVERIFY(!object);
        // The current list must not be caught up in the release of the old one.
        for (const QPointer<QObject>& object : second)
            QVERIFY(object);
    }

    // --- Destructive operations ------------------------------------------------------

    void destructiveOperationsNeedTheAdministrator_data()
    {
        // Each row pairs an operation with the slot that would carry it, so the test can check
        // that the slot stays silent until the user is allowed.
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("slot");
        QTest::newRow("resetDb") << Action([](DbMan* d) { d->resetDb(); }) << "onGuiRequestSetDb";
        // Deleting a user goes through the Set request with the user's key, like the item
        // deletions.
        QTest::newRow("deleteUser") << Action([](DbMan* d) { d->deleteUser("3"); }) << "onGuiRequestSetUser";
        QTest::newRow("requestDeleteRtUser") << Action([](DbMan* d) { d->requestDeleteRtUser("u"); }) << "onRequestDeleteUser";
        QTest::newRow("clearNotifications") << Action([](DbMan* d) { d->clearNotifications(true, true); }) << "onGuiRequestClearRtNotifications";
        // A user record holds a PIN and rights: anyone who may write one may
        // make themselves the administrator.
        using database::persistent::objects::ps_object_user_t;
        QTest::newRow("addUser") << Action([](DbMan* d) { d->addUser(new ps_object_user_t("Eve", -1, "pin")); })
                                 << "onGuiRequestSetUser";
        // Tries to give an existing key a new record, which has to be held back just like adding
        // one.
        QTest::newRow("updateUser")
            << Action([](DbMan* d) { d->updateUser("99", new ps_object_user_t("admin", -1, "pin")); })
            << "onGuiRequestSetUser";
        // Covers the bulk route, which uses a slot of its own and therefore needs its own check.
        QTest::newRow("updateUsers")
            << Action([](DbMan* d) { d->updateUsers({ { "3", new ps_object_user_t("Lena", -1, "pin", d) } }); })
            << "onGuiRequestSetUsers";
    }
    void destructiveOperationsNeedTheAdministrator()
    {
        QFETCH(Action, action);
        QFETCH(QString, slot);
        // Connected first, so that a missing request can only be due to the refusal and not to a
        // missing connection.
        db->connectNetMan();
        QSignalSpy errors(db, &DbMan::dbError);
        action(db); // no theme: nobody is logged in
        Theme theme;
        db->setTheme_manager(&theme);
        // Logged in, but without 0x8000 among the permissions, so the operation is still refused.
        theme.setCurrentUserPermission("5", 0x1 | 0x2);
        action(db);
        // One error for each of the two refused calls: a refusal is reported and not silently
        // dropped.
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(0).at(1).toInt(), int(DbMan::DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH));
        // Gives a request that slipped through time to reach the double before its absence is
        // checked.
        QTest::qWait(50);
        QVERIFY(!netman->receivedNames().contains(slot));

        // The same action is repeated under user "99" with 0x8000 and now has to arrive.
        theme.setCurrentUserPermission("99", 0x8000);
        action(db);
        QTRY_VERIFY(netman->receivedNames().contains(slot));
        // Still the two from before: the permitted call reports no error.
        QCOMPARE(errors.count(), 2);
        // theme is a local and is destroyed at the end of this function, while db lives on until
        // cleanup(), so the pointer has to be withdrawn here.
        db->setTheme_manager(nullptr);
    }
};

// Provides main() with an application object, which the queued deliveries and timers in these
// tests depend on.
QTEST_MAIN(TestDbMan)
#include "tst_dbman.moc"
