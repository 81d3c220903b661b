// Items linked by hand to the presence simulation's element and settings, to
// the clock synchronisation, the sequence button and the header temperatures:
// the program's own BAOS items follow the function, while an item that
// belongs to the project (a KNX group address, or an item something else
// names) is never rewritten or deleted by it.

#include "../dbmanchecks/offlinecore.h"

#include <elementstore/elementstore.h>
#include <guifuncstore/guifunc.h>
#include <guifuncstore/guifuncstore.h>
#include <itemstore/itemstore.h>

#include <database/persistent/dbs/ps_presencesimulation.h>
#include <database/persistent/dbs/ps_smartbutton.h>
#include <database/persistent/objects/drivers/ps_drivers_clock.h>

#include <QtTest>

using namespace checks;
using database::persistent::dbs::ps_presencesimulation_t;
using database::persistent::dbs::ps_smartbutton_t;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::drivers::ps_drivers_clock_t;

namespace {

const QString KNX_DRIVER = QStringLiteral("drivers/driver_knx/bus/1");

Project temperatures(Project project, const QString& outdoor, const QString& indoor);

// Light "10" with its item "5"; "6" a KNX group address that only the
// presence simulation's element names; "7" the simulation's own item; "8"
// an item a rule names; "12" and "13" the clock's own time and date items;
// "14" a KNX group address the clock names as its date/time datapoint; "15"
// and "16" the sequence button's own listener and LED; "17" the outdoor
// temperature's own item; "18" a KNX group address picked as the indoor
// temperature.
Project house()
{
    Project project;
    project.room("1", "Kitchen", { "10" });
    project.element("10", "psoe_onoff", "Light", { "1" }, { { "onoff", "5" } });
    project.element("plugin_psi", "psoe_pres_sim", "", { "sys_plugin" }, { { "synch_state", "6" } });
    project.item("5", "Kitchen.Light - On/Off");
    project.item("6", "Hall.Clock - Status", "1/2/3", "1/2/4", KNX_DRIVER);
    project.item("7", "SYSTEM.Presence simulation - Synch_ state", "7", "8");
    project.item("8", "Garden.Pump - On/Off", "9", "10");
    project.item("12", "SYSTEM.Time", "12", "");
    project.item("13", "SYSTEM.Date", "13", "");
    project.item("14", "Hall.Clock - Date/time", "1/2/5", "", KNX_DRIVER);
    project.item("15", "SYSTEM.Sequence button", "", "15");
    project.item("16", "SYSTEM.Sequence button LED", "16", "");
    project.item("17", "STATUSBAR.Outdoor temperature - Temperature", "", "17");
    project.item("18", "Hall.Thermometer - Temperature", "", "1/2/6", KNX_DRIVER);
    project.set({ "rules", "objects_list", "1" }, QJsonObject { { "when_", "@item[8] > 1" } });
    project.set({ "presencesimulation" }, QJsonObject { { "idItem", "7" }, { "state", "play" } });
    project.set({ "drivers", "driver_clock" },
        QJsonObject { { "enabled", true }, { "id_item_time", "12" }, { "id_item_date", "13" },
            { "id_item_datetime", "14" } });
    project.set({ "smartbutton" },
        QJsonObject { { "enabled", true }, { "id_item_listen_index", "15" }, { "id_item_rgb", "16" },
            { "value_item_rgb", "FF;FF;FF" } });
    return temperatures(project, "17", "18");
}

Project temperatures(Project project, const QString& outdoor, const QString& indoor)
{
    auto function = [](const QString& id, const char* name) {
        return QJsonObject { { "enabled", true }, { "id", id }, { "name", name }, { "type", "@item" } };
    };
    return project.set({ "storage", "objects_list", "guifunction" },
        QJsonObject {
            { "1", function(outdoor, "visu_temp_out") }, { "2", function(indoor, "visu_temp_in") } });
}

QJsonObject lastJson(const QSignalSpy& spy, int argument = 0)
{
    return spy.isEmpty() ? QJsonObject() : spy.last().at(argument).toJsonObject();
}

// What an item request could change, to see that nothing did.
QStringList itemState(DbMan* db, const QString& key)
{
    const ps_object_item_t* item = db->item_store()->getInstanceByKey(key);
    if (!item)
        return {};
    return { item->getName(), item->getId_driver(), item->getType(), item->getCommand(), item->getStatus() };
}

} // namespace

class TestDbManLinkedItems : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OfflineCore> core;
    DbMan* db = nullptr;

    bool start(const Project& project = house())
    {
        core = std::make_unique<OfflineCore>();
        if (!core->start(project.json()))
            return false;
        db = core->db.get();
        core->build();
        core->settle(100);
        // The build's checks may rename items; what follows is measured from here.
        return db->item_store()->getInstanceByKey("6") && db->item_store()->getInstanceByKey("14");
    }

private slots:
    void cleanup()
    {
        core.reset();
        db = nullptr;
    }

    // The functions page saves the presence simulation's element with the
    // items linked to it; none of them is made, renamed or deleted for it.
    void presenceSimulationElementKeepsItsLinks_data()
    {
        QTest::addColumn<QVariantMap>("functions");
        QTest::newRow("another item linked") << QVariantMap { { "synch_state", "5" } };
        QTest::newRow("link removed") << QVariantMap();
        QTest::newRow("lock linked as well") << QVariantMap { { "synch_state", "6" }, { "lock_ui", "8" } };
    }

    void presenceSimulationElementKeepsItsLinks()
    {
        QFETCH(QVariantMap, functions);
        QVERIFY(start());
        ps_object_element_t* stored = db->element_store()->getElementByKey("plugin_psi");
        QVERIFY(stored);
        const QStringList before = itemState(db, "6");
        Sent sent(db);

        ps_object_element_t* copy = db->element_store()->createElementFrom(stored);
        copy->setProperty("name", "Away");
        copy->setProperty("function_map", functions);
        db->updateElement("plugin_psi", ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION, copy);

        QCOMPARE(sent.element.count(), 1);
        QCOMPARE(lastJson(sent.element, 1).value("function_map").toObject().toVariantMap(), functions);
        QCOMPARE(db->element_store()->getElementByKey("plugin_psi")->getFunction_map(), functions);
        core->settle();
        QCOMPARE(sent.item.count(), 0);
        QCOMPARE(itemState(db, "6"), before);
    }

    void presenceSimulationSynchronisationItem_data()
    {
        QTest::addColumn<QString>("linked");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("sentItem");

        QTest::newRow("own item, stopped") << "7" << "stop" << true << "";
        QTest::newRow("own item, playing") << "7" << "play" << true << "7";
        QTest::newRow("only its element names it, stopped") << "9" << "stop" << true << "";
        QTest::newRow("KNX item, stopped") << "6" << "stop" << false << "";
        QTest::newRow("KNX item, recording") << "6" << "rec" << false << "6";
        QTest::newRow("an element's item, stopped") << "5" << "stop" << false << "";
        QTest::newRow("an element's item, playing") << "5" << "play" << false << "5";
        QTest::newRow("a rule's item, stopped") << "8" << "stop" << false << "";
        QTest::newRow("the clock's item, playing") << "12" << "play" << false << "12";
    }

    void presenceSimulationSynchronisationItem()
    {
        QFETCH(QString, linked);
        QFETCH(QString, state);
        QFETCH(bool, own);
        QFETCH(QString, sentItem);
        QVERIFY(start());
        if (linked == "9") {
            // Made for the simulation and linked on its element alone.
            const QString made = db->autoCreateItemDetail(QString(), "Made", "drivers/driver_baos/bus/1", "dtp_1",
                "001", true, true, QString(), QString());
            QTRY_VERIFY(db->item_store()->getInstanceByKey(made));
            ps_object_element_t* copy
                = db->element_store()->createElementFrom(db->element_store()->getElementByKey("plugin_psi"));
            copy->setProperty("function_map", QVariantMap { { "synch_state", made } });
            db->updateElement("plugin_psi", ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION, copy);
            linked = made;
        }
        const QStringList before = itemState(db, linked);
        QVERIFY(!before.isEmpty());
        Sent sent(db);
        QSignalSpy settings(db, &DbMan::dbRequestSetPresenceSimulation);

        auto* psi = new ps_presencesimulation_t();
        psi->setProperty("state", state);
        psi->setProperty("idItem", linked);
        db->updatePresenceSimulation(psi);

        QCOMPARE(settings.count(), 1);
        QCOMPARE(lastJson(settings).value("idItem").toString(), sentItem);
        core->settle();
        if (!own) {
            QCOMPARE(sent.item.count(), 0);
            QCOMPARE(itemState(db, linked), before);
        } else if (state == "stop") {
            QCOMPARE(sent.itemKeys(true), QStringList({ linked }));
            QVERIFY(!db->item_store()->getInstanceByKey(linked));
        } else {
            QCOMPARE(sent.itemKeys(false), QStringList({ linked }));
            QCOMPARE(itemState(db, linked).at(2), QString("dtp_1"));
        }
    }

    // The clock synchronisation and the sequence button send their items
    // in their settings; the keys are listed in the order of keyNames.
    void settingsItems_data()
    {
        QTest::addColumn<QStringList>("keyNames");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("linked");
        QTest::addColumn<QStringList>("rewritten");
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("sentKeys");

        const QStringList clock { "id_item_time", "id_item_date", "id_item_datetime" };
        QTest::newRow("clock: own items, on")
            << clock << true << QStringList { "12", "13", "14" } << QStringList { "12", "13" }
            << QStringList() << QStringList { "12", "13", "" };
        QTest::newRow("clock: KNX time, on")
            << clock << true << QStringList { "14", "13", "" } << QStringList { "13" } << QStringList()
            << QStringList { "14", "13", "" };
        QTest::newRow("clock: an element's item as date, on")
            << clock << true << QStringList { "12", "5", "" } << QStringList { "12" } << QStringList()
            << QStringList { "12", "5", "" };
        QTest::newRow("clock: own items, off")
            << clock << false << QStringList { "12", "13", "14" } << QStringList()
            << QStringList { "12", "13" } << QStringList { "", "", "" };
        QTest::newRow("clock: project items, off")
            << clock << false << QStringList { "5", "8", "6" } << QStringList() << QStringList()
            << QStringList { "", "", "" };
        QTest::newRow("clock: the simulation's item, off")
            << clock << false << QStringList { "7", "13", "" } << QStringList() << QStringList { "13" }
            << QStringList { "", "", "" };

        const QStringList button { "id_item_listen_index", "id_item_rgb" };
        QTest::newRow("button: own items, on")
            << button << true << QStringList { "15", "16" } << QStringList { "15", "16" } << QStringList()
            << QStringList { "15", "16" };
        QTest::newRow("button: own items, off")
            << button << false << QStringList { "15", "16" } << QStringList() << QStringList { "15", "16" }
            << QStringList { "", "" };
        QTest::newRow("button: KNX listener, on")
            << button << true << QStringList { "6", "16" } << QStringList { "16" } << QStringList()
            << QStringList { "6", "16" };
        QTest::newRow("button: KNX listener, off")
            << button << false << QStringList { "6", "16" } << QStringList() << QStringList { "16" }
            << QStringList { "", "" };
        QTest::newRow("button: an element's item as LED, on")
            << button << true << QStringList { "15", "5" } << QStringList { "15" } << QStringList()
            << QStringList { "15", "5" };
        QTest::newRow("button: a rule's and the clock's items, off")
            << button << false << QStringList { "8", "12" } << QStringList() << QStringList()
            << QStringList { "", "" };
        QTest::newRow("button: the temperature's item as LED, off")
            << button << false << QStringList { "15", "17" } << QStringList() << QStringList { "15" }
            << QStringList { "", "" };
    }

    void settingsItems()
    {
        QFETCH(QStringList, keyNames);
        QFETCH(bool, enabled);
        QFETCH(QStringList, linked);
        QFETCH(QStringList, rewritten);
        QFETCH(QStringList, deleted);
        QFETCH(QStringList, sentKeys);
        QVERIFY(start());
        const QMap<QString, QStringList> before = itemStates(linked);
        Sent sent(db);
        const bool clock = keyNames.size() == 3;
        QSignalSpy settings(db,
            clock ? SIGNAL(dbRequestSetDriverClock(QJsonObject))
                  : SIGNAL(dbRequestSetSmartbuttons(QJsonObject)));

        QObject* object = clock ? static_cast<QObject*>(new ps_drivers_clock_t())
                                : db->createSmartbuttonsFrom(db->smartbuttons());
        QVERIFY(object);
        object->setProperty("enabled", enabled);
        for (int i = 0; i < keyNames.size(); ++i)
            object->setProperty(keyNames.at(i).toLatin1(), linked.at(i));
        if (clock)
            db->updateDriverClock(static_cast<ps_drivers_clock_t*>(object));
        else
            db->updateSmartbuttons(static_cast<ps_smartbutton_t*>(object));

        QCOMPARE(settings.count(), 1);
        const QJsonObject json = lastJson(settings);
        QStringList keys;
        for (const QString& name : keyNames)
            keys.append(json.value(name).toString());
        QCOMPARE(keys, sentKeys);
        core->settle();
        verifyItemRequests(sent, before, rewritten, deleted);
    }

    // The design page sends both temperatures with the item each shows; the
    // stored entry's item is the one made, renamed or deleted.
    void temperatureItems_data()
    {
        QTest::addColumn<QStringList>("stored"); // outdoor, indoor
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QStringList>("rewritten");
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("sentKeys");

        const QStringList stored { "17", "18" };
        QTest::newRow("own item, on") << stored << QList<bool> { true, true } << stored
                                      << QStringList { "17" } << QStringList() << stored;
        QTest::newRow("own item, off") << stored << QList<bool> { false, true } << stored << QStringList()
                                       << QStringList { "17" } << QStringList { "", "18" };
        QTest::newRow("KNX item, off") << stored << QList<bool> { true, false } << stored
                                       << QStringList { "17" } << QStringList() << QStringList { "17", "" };
        QTest::newRow("KNX item, another picked")
            << stored << QList<bool> { true, true } << QStringList { "17", "6" } << QStringList { "17" }
            << QStringList() << QStringList { "17", "6" };
        QTest::newRow("an element's item, on")
            << QStringList { "17", "5" } << QList<bool> { true, true } << QStringList { "17", "5" }
            << QStringList { "17" } << QStringList() << QStringList { "17", "5" };
        QTest::newRow("a rule's item, off")
            << QStringList { "8", "18" } << QList<bool> { false, true } << QStringList { "8", "18" }
            << QStringList() << QStringList() << QStringList { "", "18" };
        QTest::newRow("one item for both, outdoor off")
            << QStringList { "17", "17" } << QList<bool> { false, true } << QStringList { "17", "17" }
            << QStringList() << QStringList() << QStringList { "", "17" };
    }

    void temperatureItems()
    {
        QFETCH(QStringList, stored);
        QFETCH(QList<bool>, enabled);
        QFETCH(QStringList, picked);
        QFETCH(QStringList, rewritten);
        QFETCH(QStringList, deleted);
        QFETCH(QStringList, sentKeys);
        QVERIFY(start(temperatures(house(), stored.at(0), stored.at(1))));
        QCOMPARE(db->guifunc_store()->getGuifunction().value("1")->getId(), stored.at(0));
        const QMap<QString, QStringList> before = itemStates(stored + picked);
        Sent sent(db);
        QSignalSpy storage(db, &DbMan::dbRequestSetStorage);

        QVariantMap map;
        const char* names[] = { "visu_temp_out", "visu_temp_in" };
        for (int i = 0; i < 2; ++i) {
            auto* function = new GuiFunc(this);
            function->setProperty("name", names[i]);
            function->setProperty("id", picked.at(i));
            function->setProperty("enabled", enabled.at(i));
            function->setProperty("type", "@item");
            map.insert(QString::number(i + 1), QVariant::fromValue<QObject*>(function));
        }
        db->updateGuiFunction(map);

        QCOMPARE(storage.count(), 1);
        QCOMPARE(storage.last().at(0).toString(), QString("guifunction"));
        const QJsonObject json = lastJson(storage, 1);
        QCOMPARE(QStringList({ json.value("1").toObject().value("id").toString(),
                     json.value("2").toObject().value("id").toString() }),
            sentKeys);
        core->settle();
        verifyItemRequests(sent, before, rewritten, deleted);
    }

private:
    QMap<QString, QStringList> itemStates(const QStringList& keys) const
    {
        QMap<QString, QStringList> states;
        for (const QString& key : keys)
            states.insert(key, itemState(db, key));
        return states;
    }

    // Exactly rewritten were set and deleted deleted; every other linked
    // item is as it was.
    void verifyItemRequests(const Sent& sent, const QMap<QString, QStringList>& before,
        const QStringList& rewritten, const QStringList& deleted) const
    {
        QCOMPARE(sent.itemKeys(false), rewritten);
        QCOMPARE(sent.itemKeys(true), deleted);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!it.key().isEmpty() && !rewritten.contains(it.key()) && !deleted.contains(it.key()))
                QCOMPARE(itemState(db, it.key()), it.value());
        }
    }
};

QTEST_MAIN(TestDbManLinkedItems)
#include "tst_dbman_linkeditems.moc"
