// Presence simulation, smart button and clock settings with their BAOS
// items; the status-bar temperatures; whole item maps and the import's
// replacement; and the core's scene, bus and realtime-user reports. Against
// the network manager offline, whose engine answers as a core would.

#include "offlinecore.h"

#include <driverstore/driverstore.h>
#include <support/logcapture.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <guifuncstore/guifunc.h>
#include <guifuncstore/guifuncstore.h>
#include <itemstore/itemstore.h>
#include <storemodels/pressimmodel.h>
#include <storemodels/usersmodel.h>

#include <database/definition/type_smartbutton_state.h>
#include <jsonserializer/qjsonserializer.h>
#include <database/persistent/objects/elements/psoe_pres_sim.h>
#include <database/persistent/objects/elements/psoe_scenario.h>

#include <QtTest>

using namespace checks;
using database::definition::type_smartbutton_state_t;
using database::persistent::dbs::ps_presencesimulation_t;
using database::persistent::dbs::ps_smartbutton_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::psoe_pres_sim;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::drivers::ps_drivers_clock_t;

namespace {

// Light in Kitchen with its item 5.
Project kitchen()
{
    // The item's name fits its room and element, so the build has no name to repair and the tests
    // start from a quiet state.
    Project project;
    project.room("1", "Kitchen", { "10" });
    project.element("10", "psoe_onoff", "Light", { "1" }, { { "onoff", "5" } });
    project.item("5", "Kitchen.Light - On/Off");
    return project;
}

QJsonObject lastJson(const QSignalSpy& spy, int argument = 0)
{
    return spy.isEmpty() ? QJsonObject() : spy.last().at(argument).toJsonObject();
}

} // namespace

// Each test loads its own project into a fresh OfflineCore, calls the manager as the user
// interface or the core's reports would, and reads the requests from signal spies. Requests are
// emitted within the call, so they can be compared at once; what the stores hold after the core's
// answer has to be waited for.
class TestDbManSystemFunctions : public QObject
{
    Q_OBJECT

private:
    // Owns the manager as well: db below is a borrowed pointer into it and is valid until the core
    // is reset.
    std::unique_ptr<OfflineCore> core;
    DbMan* db = nullptr;

    // Returns false and doesn't use QVERIFY, whose bare return can't be used in a function with a
    // result; callers wrap the call in QVERIFY. It builds and settles before returning, so spies
    // made afterwards don't count the requests of the build.
    bool startWith(const QJsonObject& project)
    {
        core = std::make_unique<OfflineCore>();
        if (!core->start(project))
            return false;
        db = core->db.get();
        core->build();
        core->settle(100);
        return true;
    }

private slots:
    // QtTest calls this after each test function, failed ones included. The spies and Sent objects
    // are locals of the test and are gone by then, so nothing still watches the manager when it is
    // destroyed.
    void cleanup()
    {
        core.reset();
        db = nullptr;
    }

    // Follows the item through three saves: playing without an item makes one, playing with its
    // key reuses it, and stopping deletes it and clears the key in the settings.
    void presenceSimulationItemFollowsItsState()
    {
        QVERIFY(startWith(kitchen().json()));
        Sent sent(db);
        QSignalSpy settings(db, &DbMan::dbRequestSetPresenceSimulation);

        auto* running = new ps_presencesimulation_t();
        running->setProperty("state", "play");
        db->updatePresenceSimulation(running);
        // The new key is already in the settings request, although the item enters the store later
        // with the core's answer; hence the QTRY_VERIFY below.
        const QString key = lastJson(settings).value("idItem").toString();
        QVERIFY(!key.isEmpty());
        QCOMPARE(sent.itemKeys(false), QStringList({ key }));
        QTRY_VERIFY(db->item_store()->getInstanceByKey(key));
        const ps_object_item_t* item = db->item_store()->getInstanceByKey(key);
        QCOMPARE(item->getType(), QString("dtp_1"));
        QCOMPARE(item->getTypeformat(), QString("001"));
        // The presence item is both written and read, so it needs an index for each direction. The
        // temperature item in statusBarTemperatures gets a status index alone.
        QVERIFY(!item->getCommand().isEmpty() && !item->getStatus().isEmpty());
        // Copied as a string, to be compared with the second request: saving again must not hand
        // the item a new command index.
        const QString command = item->getCommand();

        // Saved again: the same item keeps its indexes.
        auto* again = new ps_presencesimulation_t();
        again->setProperty("state", "play");
        // Giving the key back is what marks this as the same item; the first save had none and so
        // got a new one.
        again->setProperty("idItem", key);
        db->updatePresenceSimulation(again);
        QCOMPARE(lastJson(settings).value("idItem").toString(), key);
        QCOMPARE(lastJson(sent.item, 1).value("command").toString(), command);

        auto* stopped = new ps_presencesimulation_t();
        stopped->setProperty("state", "stop");
        stopped->setProperty("idItem", key);
        db->updatePresenceSimulation(stopped);
        QCOMPARE(lastJson(settings).value("idItem").toString(), QString());
        // One delete request for the item, which goes together with the emptied idItem, so the
        // settings don't point at a deleted item.
        QCOMPARE(sent.itemKeys(true), QStringList({ key }));
    }

    // The build must recreate the two plugin elements when a project lacks them, and the element's
    // flags must then follow the simulation's state.
    void pluginElementFollowsTheSimulation()
    {
        Project project = kitchen();
        // toObject() gives a copy, so the reduced object has to be written back with set() after
        // the two removals.
        QJsonObject elements = project.at({ "elements", "objects_list" }).toObject();
        elements.remove("sys_plugin");
        elements.remove("plugin_psi");
        project.set({ "elements", "objects_list" }, elements);
        // startWith is not used here because the favourites and the spies must be in place between
        // loading the project and building it.
        core = std::make_unique<OfflineCore>();
        QVERIFY(core->start(project.json()));
        db = core->db.get();
        auto* favorites = new Favorites(db);
        favorites->setElement_list({ "plugin_psi" });
        db->setFavorites(favorites);
        QSignalSpy removed(db, &DbMan::removeFavorite);
        QSignalSpy pluginsPage(db, &DbMan::requestCheckPluginsPageVisibility);
        core->build();

        auto* psi = db->element_store()->getElementByKey<psoe_pres_sim>("plugin_psi");
        QVERIFY(psi && db->element_store()->getElementByKey("sys_plugin"));
        QCOMPARE(psi->getRooms(), QStringList({ "sys_plugin" }));
        // The recreated element has no flags until a simulation is reported, and as a favourite it
        // is taken out with a single removeFavorite for its key.
        QCOMPARE(psi->getFlags(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toString(), QString("plugin_psi"));
        // A lower bound, as the number of times a build asks for this is not part of what is
        // tested; the exact comparison comes later, between two equal reports.
        QVERIFY(pluginsPage.count() >= 1);

        db->createPresenceSimulation(QJsonObject { { "state", "play" } });
        // Looked up again and not reused from above, since the report may have replaced the
        // element object.
        psi = db->element_store()->getElementByKey<psoe_pres_sim>("plugin_psi");
        // 3 is binary 11: both low flag bits must be set, whatever the others hold.
        QCOMPARE(psi->getFlags() & 3, 3);
        // The second report says "play" again. With no change of state the plugins page must not
        // be asked to check itself once more, so the count stays where it was.
        const int calls = pluginsPage.count();
        db->createPresenceSimulation(QJsonObject { { "state", "play" } });
        QCOMPARE(pluginsPage.count(), calls);
        QCOMPARE(db->element_store()->getElementByKey<psoe_pres_sim>("plugin_psi")->getStatus(), 1);
        // Still the one removal from the build: a simulation that starts playing takes no
        // favourite away.
        QCOMPARE(removed.count(), 1);
    }

    // The trailing semicolon would give a fourth, empty part when the text is split: "FF;FF;FF;"
    // is sent as "FF;FF;FF".
    void smartButtonColourIsThreeParts()
    {
        QVERIFY(startWith(kitchen().json()));
        QSignalSpy settings(db, &DbMan::dbRequestSetSmartbuttons);
        auto* sm = new ps_smartbutton_t();
        sm->setProperty("value_item_rgb", "FF;FF;FF;");
        db->updateSmartbuttons(sm);
        QCOMPARE(lastJson(settings).value("value_item_rgb").toString(), QString("FF;FF;FF"));
    }

    // Enabled, the clock gets separate items for time and date while the combined date-time field
    // is emptied. Disabled, it gives up all three.
    void clockItems()
    {
        QVERIFY(startWith(kitchen().json()));
        Sent sent(db);
        QSignalSpy settings(db, &DbMan::dbRequestSetDriverClock);
        auto* on = new ps_drivers_clock_t();
        on->setProperty("enabled", true);
        // The project has no item 77, so the key is stale and must be replaced by that of a new
        // item, not sent on.
        on->setProperty("id_item_time", "77");
        // Item 5 does exist, yet the combined field is sent empty all the same. The two item
        // requests counted below are those for time and date.
        on->setProperty("id_item_datetime", "5");
        db->updateDriverClock(on);
        const QJsonObject sentOn = lastJson(settings);
        QVERIFY(!sentOn.value("id_item_time").toString().isEmpty());
        QVERIFY(sentOn.value("id_item_time").toString() != "77");
        QVERIFY(!sentOn.value("id_item_date").toString().isEmpty());
        QCOMPARE(sentOn.value("id_item_datetime").toString(), QString());
        QCOMPARE(sent.itemKeys(false).size(), 2);

        // "enabled" is not set here, and the keys 71 to 73 are not items of this project. Their
        // delete requests go out all the same, one for each field that held a key.
        auto* off = new ps_drivers_clock_t();
        off->setProperty("id_item_time", "71");
        off->setProperty("id_item_date", "72");
        off->setProperty("id_item_datetime", "73");
        db->updateDriverClock(off);
        for (const char* key : { "id_item_time", "id_item_date", "id_item_datetime" })
            QCOMPARE(lastJson(settings).value(key).toString(), QString());
        QCOMPARE(sent.itemKeys(true), QStringList({ "71", "72", "73" }));
    }

    // The report names items by key, and the manager turns each command into a readable line of
    // weekday, time, element, function and action label.
    void realtimeActionLines()
    {
        QVERIFY(startWith(kitchen().json()));
        // Three commands test the edges: item 5 with a valid time, item 99, which the project
        // doesn't have, and item 5 with a time that can't be parsed.
        db->onProcessRtPresenceSimulationChanged(
            QJsonObject { { "last_commands",
                              QJsonArray { QJsonObject { { "key_item", "5" }, { "value_item", "1" },
                                               { "datetime", "2021-03-01T18:30:00" } },
                                  QJsonObject { { "key_item", "99" }, { "value_item", "1" } } } },
                { "next_commands",
                    QJsonArray { QJsonObject {
                        { "key_item", "5" }, { "value_item", "0" }, { "datetime", "soon" } } } } });
        auto* psi = db->element_store()->getElementByKey<psoe_pres_sim>("plugin_psi");
        auto* light = db->element_store()->getElementByKey("10");
        const QString function
            = ElementStore::getLocalizedFunctionName(ElementStore::ELEMENT_FUNCTION_ONOFF, light);
        const QStringList last = psi->getLastActions();
        // The command for the unknown item 99 gives no line, so one of the two remains.
        QCOMPARE(last.size(), 1);
        // 1 March 2021 was a Monday, day 1 in Qt's numbering, so the line starts with that
        // weekday's name and "18:30".
        QVERIFY2(last.first().startsWith(db->getLocalizedWeekday(1) + " 18:30 Light - " + function + ": "),
            qPrintable(last.first()));
        // The action's label, not the raw value.
        QVERIFY(!last.first().endsWith(": 1"));
        QCOMPARE(psi->getNextActions().size(), 1);
        // "soon" is no date, so the line starts straight with the element; the command itself is
        // still shown.
        QVERIFY(psi->getNextActions().first().startsWith("Light - " + function + ": "));
        QVERIFY(db->presence_simulation()->getRtActions());
    }

    // The functions come in through a storage report and go out again through updateGuiFunction.
    // Switching one on makes its item, switching it off deletes it.
    void statusBarTemperatures()
    {
        QVERIFY(startWith(kitchen().json()));
        QSignalSpy keys(db, &DbMan::dbUpdateGuifunctionKeyList);
        QSignalSpy outdoor(db, &DbMan::mainOutdoorTemperatureChanged);
        QSignalSpy indoor(db, &DbMan::mainIndoorTemperatureChanged);
        db->onProcessStorageChanged("objects_list/guifunction",
            QJsonObject { { "1",
                              QJsonObject { { "enabled", true }, { "id", "72" }, { "name", "visu_temp_out" },
                                  { "type", "@item" } } },
                { "2",
                    QJsonObject { { "enabled", false }, { "id", "" }, { "name", "visu_temp_in" },
                        { "type", "@item" } } } });
        QVERIFY(db->enableTemperatureOutdoor());
        QVERIFY(!db->enableTemperatureIndoor());
        // The key list holds the items of enabled functions: 72 for outdoor, and no empty entry
        // for the disabled indoor one.
        QCOMPARE(keys.last().first().toStringList(), QStringList({ "72" }));

        db->onProcessGuifunctionItemChanged("72", "21.5");
        // Item 5 belongs to neither temperature, so its value must raise no signal. The counts
        // below belong to the report for 72 alone.
        db->onProcessGuifunctionItemChanged("5", "21.5");
        QCOMPARE(outdoor.count(), 1);
        QCOMPARE(outdoor.first().first().toDouble(), 21.5);
        QCOMPARE(indoor.count(), 0);

        // Indoor on: a new status-only temperature item, its key in the map sent.
        Sent sent(db);
        QSignalSpy storage(db, &DbMan::dbRequestSetStorage);
        // No id is set, which is why the manager has to create an item; the new key must differ
        // from both 5 and 72.
        auto* inside = db->guifunc_store()->createGuiFunc();
        inside->setName("visu_temp_in");
        inside->setEnabled(true);
        inside->setType("@item");
        // The key "2" is that of the GUI function in the storage map, not of an item.
        db->updateGuiFunction(QVariantMap { { "2", QVariant::fromValue<QObject*>(inside) } });
        QCOMPARE(storage.count(), 1);
        const QString created = lastJson(storage, 1).value("2").toObject().value("id").toString();
        QVERIFY(!created.isEmpty() && created != "5" && created != "72");
        const QJsonObject item = lastJson(sent.item, 1);
        QCOMPARE(item.value("type").toString(), QString("dtp_9"));
        QCOMPARE(item.value("typeformat").toString(), QString("001"));
        QVERIFY(item.value("command").toString().isEmpty() && !item.value("status").toString().isEmpty());
        // Just function "2" was passed, but the map sent holds function "1" as well with its id
        // intact, so a change to one doesn't lose the other.
        QCOMPARE(lastJson(storage, 1).value("1").toObject().value("id").toString(), QString("72"));

        // Outdoor off: its item deleted, its id sent empty.
        auto* outside = db->guifunc_store()->createGuiFunc();
        outside->setName("visu_temp_out");
        outside->setEnabled(false);
        // The new object carries no id. The 72 to be deleted comes from what the manager already
        // held under key "1".
        db->updateGuiFunction(QVariantMap { { "1", QVariant::fromValue<QObject*>(outside) } });
        QCOMPARE(sent.itemKeys(true), QStringList({ "72" }));
        QCOMPARE(lastJson(storage, 1).value("1").toObject().value("id").toString(), QString());
    }

    // A rule still names item 9, and the import deletes it nevertheless: what the new set lacks
    // goes, whether or not something refers to it.
    void importReplacesEveryItem()
    {
        QVERIFY(
            startWith(kitchen()
                          .item("9", "Old import", "7", "8")
                          .set({ "rules", "objects_list", "1" }, QJsonObject { { "when_", "@item[9] > 1" } })
                          .json()));
        QSignalSpy done(db, &DbMan::etsImportDone);
        Sent sent(db);
        ps_items_map fifty;
        for (int i = 1; i <= 50; ++i) {
            // Given the manager as parent, so the items have an owner even if nothing else takes
            // them over.
            auto* item = new ps_object_item_t(db);
            item->setProperty("name", QString("Imported %1").arg(i));
            // Item 5 stays under its key; 9 is not in the new set.
            fifty.insert(i == 1 ? QStringLiteral("5") : QString::number(i + 100), item);
        }
        db->replaceItems(fifty);
        // The new set goes first, whole; then the old item it lacks.
        QCOMPARE(sent.items.count(), 1);
        QCOMPARE(lastJson(sent.items).size(), 50);
        QCOMPARE(sent.itemKeys(true), QStringList({ "9" }));
        // The end of the import is announced after the core's answer, not on return from
        // replaceItems, so it has to be waited for.
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(db->item_store()->getObjects_list().keys().size(), 50);
        QCOMPARE(db->item_store()->getInstanceByKey("5")->getName(), QString("Imported 1"));
        // More time for late answers, to show that the reports after the first don't announce the
        // end again.
        core->settle();
        QCOMPARE(done.count(), 1);

        // An item map of the check is no import.
        db->updateItems(db->item_store()->getObjects_list());
        core->settle();
        QCOMPARE(done.count(), 1);
    }

    // "Update only" where every address is known already: the store holds the
    // import's keys before it is sent, yet only the core's answer ends it.
    void importUpdatesEndOnItsOwnAnswer()
    {
        QVERIFY(startWith(kitchen()
                              .item("9", "Old import", "7", "8")
                              .set({ "rules", "objects_list", "1" }, QJsonObject { { "when_", "@item[9] > 1" } })
                              .json()));
        QSignalSpy done(db, &DbMan::etsImportDone);
        // Taken before the update, so it has the same keys as the import but the old name of item
        // 9. Sent back later, it plays the answer to some other request.
        const QJsonObject before
            = db->serializer()->serialize(QVariant::fromValue(db->item_store()->getObjects_list())).toObject();
        ps_items_map update;
        for (const QString key : { "5", "9" }) {
            // Work on copies: renaming the store's own item would make the store show the new name
            // before the core had answered.
            ps_object_item_t* copy = db->item_store()->createItemFrom(db->item_store()->getInstanceByKey(key));
            copy->setParent(db);
            update.insert(key, copy);
        }
        update.value("9")->setProperty("name", QString("Renamed import"));
        db->updateItems(update, true);
        QCOMPARE(done.count(), 0);
        // A report that answers another request does not end it.
        db->onProcessItemsChanged(before);
        QCOMPARE(done.count(), 0);
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(db->item_store()->getInstanceByKey("9")->getName(), QString("Renamed import"));
        core->settle();
        QCOMPARE(done.count(), 1);
    }

    // Elements 20 and 21 share scenario_id 2 and element 22 has 3, so a report for one id meets
    // two candidates.
    void sceneRecordingMarks()
    {
        Project project = kitchen();
        for (const QString key : { "20", "21", "22" })
            project.element(key, "psoe_scenario", "Scene " + key, { "1" }, {}, 7,
                { { "scenario_id", key == "22" ? "3" : "2" } });
        QVERIFY(startWith(project.json()));
        // Looks the element up on each call, so it reads the present state and not that of an
        // object a report may have replaced.
        auto status = [this](const QString& key) {
            return db->element_store()->getElementByKey<psoe_scenario>(key)->getSmartbutton_status();
        };
        // The engine's texts of the recording states ("rec", "stop").
        const QString recindex = type_smartbutton_state_t::recindex.ToString();
        const QString stop = type_smartbutton_state_t::stop.ToString();
        db->onProcessRtScenarySmartbuttonStatusChanged("2", recindex);
        // With two elements for scene 2, the first one is marked and its twin is not. The core
        // names the scene, not the element the user pressed.
        QCOMPARE(QList<int>({ status("20"), status("21"), status("22") }), QList<int>({ 1, 0, 0 }));
        db->onProcessRtScenarySmartbuttonStatusChanged("3", recindex);
        db->onProcessRtScenarySmartbuttonStatusChanged("", stop);
        // By now recording had moved from scene 2 to scene 3; the stop must leave no mark behind
        // on either.
        QCOMPARE(QList<int>({ status("20"), status("21"), status("22") }), QList<int>({ 0, 0, 0 }));
    }

    // The signal reports each status and not just a change: two equal reports give two signals.
    void programmingModeIsAnnouncedEveryTime()
    {
        QVERIFY(startWith(kitchen().json()));
        QSignalSpy mode(db, &DbMan::baosEtsProgModeChanged);
        const QJsonObject report { { "1",
            QJsonObject { { "info", QJsonObject { { "inProgramming", true } } } } } };
        db->onProcessRtDriverBaosStatusChanged(report);
        db->onProcessRtDriverBaosStatusChanged(report);
        QCOMPARE(mode.count(), 2);
        QVERIFY(db->baosEtsProgMode());
        // An entry without "info" says nothing about programming, so there is no signal and the
        // mode stays on. A wholly empty report is different: it switches the mode off, as the next
        // test shows.
        db->onProcessRtDriverBaosStatusChanged(QJsonObject { { "2", QJsonObject() } });
        QCOMPARE(mode.count(), 2);
        QVERIFY(db->baosEtsProgMode());
    }

    // A project whose realtime database holds no bus driver status at all (the
    // local project, a fresh import) is ordinary: every build asks, and the
    // answer is "not in programming", without an error in the log.
    void noBusStatusMeansNoProgrammingMode()
    {
        QVERIFY(startWith(kitchen().json()));
        // Turned on first, so that the empty report has something to reset and the false below
        // can't be the starting value.
        db->onProcessRtDriverBaosStatusChanged(QJsonObject { { "1",
            QJsonObject { { "info", QJsonObject { { "inProgramming", true } } } } } });
        QVERIFY(db->baosEtsProgMode());
        // The spy and the log capture are created after the first report, so both record the empty
        // one alone.
        QSignalSpy mode(db, &DbMan::baosEtsProgModeChanged);
        LogCapture log(QStringLiteral("realtimehandlers"));
        db->onProcessRtDriverBaosStatusChanged(QJsonObject());
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.first().first().toBool(), false);
        QVERIFY(!db->baosEtsProgMode());
        QStringList levels;
        for (const LogCapture::Entry& entry : log.entries())
            levels << entry.level;
        // Comparing the whole list also pins the number of entries: one INFO line, and an extra
        // warning or error would fail the test.
        QCOMPARE(levels, QStringList { "INFO" });
    }

    // The report comes in two shapes: a bare map of devices, or an object with the devices under
    // "mqtt_devices" beside the installation's data. The first leaves the installation id empty.
    void realtimeUsers()
    {
        QVERIFY(startWith(kitchen().json()));
        const QJsonObject devices { { "4", QJsonObject { { "username", "tablet" } } } };
        db->onProcessRtUsersChanged(devices);
        QCOMPARE(db->modelusers()->rowCount(), 1);
        QCOMPARE(db->installationid(), QString());
        db->onProcessRtUsersChanged(QJsonObject { { "mqtt_devices", QJsonObject() }, { "master", "m1" },
            { "description", "House" }, { "installation_id", "inst" } });
        // Each report replaces the list of users and doesn't add to it: the tablet is gone once
        // "mqtt_devices" is empty. The field names next to it must not be counted as devices
        // either.
        QCOMPARE(db->modelusers()->rowCount(), 0);
        QCOMPARE(db->installationid(), QString("inst"));
        QCOMPARE(db->installationmaster(), QString("m1"));
        QCOMPARE(db->installationdescription(), QString("House"));
    }
};

QTEST_MAIN(TestDbManSystemFunctions)
#include "tst_dbman_systemfunctions.moc"
