// The items behind element functions: which items an element of a kind and
// options gets, with which types and object indexes, what becomes obsolete,
// and the single BAOS item with its index completion; against the network
// manager's engine as the core.

#include "itemsfixture.h"

#include <database/persistent/objects/elements/psoe_rgb.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>

using namespace itemstest;
using database::persistent::objects::psoe_rgb;
using database::persistent::objects::psoe_thermostat;

namespace {

// Joined by `|` to the rows' other flag bits; the rows without it check that the lock item goes
// away again.
constexpr int kLock = ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI;

// "function:type:typeformat:command:status" of the item the element names.
QString describe(const Session& s, const ps_object_element_t* e, const QString& function)
{
    // Looks the function up in the element's map and takes the item under that key. A function
    // whose key leads to no item reads "onoff:missing", so the comparison shows which one failed.
    const ps_object_item_t* it = s.item(e->getFunction_map().value(function).toString());
    if (!it)
        return function + ":missing";
    // Empty fields keep their place between the colons: "temperature:dtp_9:001::1" has a status
    // index 1 and no command, "updown_step:dtp_1:007:3:" a command 3 and no status.
    return QStringList { function, it->getType(), it->getTypeformat(), it->getCommand(), it->getStatus() }.join(':');
}

// Items "1".. with two indexes each, holding every index up to 1000 but the last two.
QJsonObject nearlyFullBus(int reservedPairs)
{
    QJsonObject items;
    // Each reserved pair leaves two more indexes for the test to fill itself. With 2 reserved, 497
    // pairs hold 1 to 994, and the test places its own items on 995 to 998.
    const int pairs = 499 - reservedPairs;
    // Keys start at "100" so that a test can insert its own items as "1" and "2" without replacing
    // a filler.
    for (int i = 0; i < pairs; ++i)
        items.insert(QString::number(100 + i),
            baosItem(QStringLiteral("Filler %1").arg(i), QString::number(2 * i + 1), QString::number(2 * i + 2)));
    return items;
}

} // namespace

// Each test or data row starts its own Session, so keys and object indexes begin afresh and the
// expected numbers don't depend on the order of the rows.
class TestDbManItems : public QObject
{
    Q_OBJECT

private slots:
    void autoCreateItems_data()
    {
        QTest::addColumn<QJsonObject>("elementJson");
        QTest::addColumn<QJsonObject>("items");
        QTest::addColumn<bool>("ok");
        // Written as describe() returns them and sorted by function name, because the function map
        // is walked in key order, not in the order the indexes were given out.
        QTest::addColumn<QStringList>("made"); // the items named after the call
        // Keys the call returns on success: items the element had before and no longer names, left
        // for the caller to delete.
        QTest::addColumn<QStringList>("obsolete");

        const QJsonObject none;
        QTest::newRow("on/off in a room")
            << element("psoe_onoff", "Light", { "1" }) << none << true << QStringList { "onoff:dtp_1:001:1:2" }
            << QStringList();
        // On/off takes 1 and 2 and dimming 3 and 4, though dimming is listed first by name.
        QTest::newRow("dimmer: one block of 4 in order")
            << element("psoe_dimmer", "Lamp") << none << true
            << QStringList { "dimming:dtp_5:001:3:4", "onoff:dtp_1:001:1:2" } << QStringList();
        // The pair for updown takes 1 and 2, and the step function adds only a command, 3.
        QTest::newRow("shutter: 3, the up/down status without its flag")
            << element("psoe_shutter", "Blind") << none << true
            << QStringList { "updown:dtp_1:008:1:2", "updown_step:dtp_1:007:3:" } << QStringList();
        // Temperature takes the single status index 1, then each function takes a pair: the mode 2
        // and 3, the bits auto, com, pre, eco and off 4 to 13, and the fan 14 and 15.
        QTest::newRow("thermostat: mode type 1, bits, fan on/off")
            << element("psoe_thermostat", "Climate", {}, 3 | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_OPM_BITS, {},
                   { { "opm_type", 1 }, { "fan_type", 1 } })
            << none << true
            << QStringList { "fan_onoff:dtp_1::14:15", "operation_mode:dtp_5::2:3", "opm_auto:dtp_1::4:5",
                   "opm_com:dtp_1::6:7", "opm_eco:dtp_1::10:11", "opm_off:dtp_1::12:13", "opm_pre:dtp_1::8:9",
                   "temperature:dtp_9:001::1" }
            << QStringList();
        // Item "2" is rewritten under its own key and keeps indexes 2 and 3, so the new items
        // start at 4. Mode type 2 yields no opm_auto.
        QTest::newRow("thermostat: an existing opm_com is made anew, temperature kept")
            << element("psoe_thermostat", "Climate", {}, 3 | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_OPM_BITS,
                   { { "temperature", "1" }, { "opm_com", "2" } }, { { "opm_type", 2 } })
            << QJsonObject { { "1", baosItem("Climate - Temperature", "", "1", "dtp_9") },
                   { "2", baosItem("Old name", "2", "3") } }
            << true
            << QStringList { "operation_mode:dtp_5::4:5", "opm_com:dtp_1::2:3", "opm_eco:dtp_1::8:9",
                   "opm_off:dtp_1::10:11", "opm_pre:dtp_1::6:7", "temperature:dtp_9:001::1" }
            << QStringList();
        // The three colour items go before the new one gets its indexes: red's 3 and 4 are free
        // again and color_rgb takes them. Allocating first would give 9 and 10, as 1 to 8 would
        // still be held.
        QTest::newRow("RGB switched to RGB mode")
            << element("psoe_rgb", "Strip", {}, 3 | int(psoe_rgb::RGB_FLAG_RGB_DPT_MODE),
                   { { "onoff", "1" }, { "color_red", "2" }, { "color_green", "3" }, { "color_blue", "4" } })
            << QJsonObject { { "1", baosItem("on", "1", "2") }, { "2", baosItem("r", "3", "4", "dtp_5", "010") },
                   { "3", baosItem("g", "5", "6", "dtp_5", "010") }, { "4", baosItem("b", "7", "8", "dtp_5", "010") } }
            << true << QStringList { "color_rgb:dtp_232:600:3:4", "onoff:dtp_1:001:1:2" }
            << QStringList { "2", "3", "4" };
        QTest::newRow("KNX scene with its item: nothing changes")
            << element("psoe_scenario", "Evening", {}, 3 | int(0x80000000u), { { "knxscenario", "1" } })
            << QJsonObject { { "1", baosItem("scene", "1", "", "dtp_18") } } << true
            << QStringList { "knxscenario:dtp_18:001:1:" } << QStringList();
        // Without the flag the function leaves the map as well, hence the empty list of made
        // items, and its item's key comes back as obsolete.
        QTest::newRow("KNX scene flag cleared")
            << element("psoe_scenario", "Evening", {}, 3, { { "knxscenario", "1" } })
            << QJsonObject { { "1", baosItem("scene", "1", "", "dtp_18") } } << true << QStringList()
            << QStringList { "1" };
        // The on/off item keeps 1 and 2, so the lock item, which has a status but no command, gets
        // 3.
        QTest::newRow("lock UI set: one status index")
            << element("psoe_onoff", "Light", {}, 3 | kLock, { { "onoff", "1" } })
            << QJsonObject { { "1", baosItem("on", "1", "2") } } << true
            << QStringList { "lock_ui:dtp_1:003::3", "onoff:dtp_1:001:1:2" } << QStringList();
        QTest::newRow("lock UI cleared")
            << element("psoe_onoff", "Light", {}, 3, { { "onoff", "1" }, { "lock_ui", "2" } })
            << QJsonObject { { "1", baosItem("on", "1", "2") }, { "2", baosItem("lock", "", "3", "dtp_1", "003") } }
            << true << QStringList { "onoff:dtp_1:001:1:2" } << QStringList { "2" };
        QTest::newRow("room with the lock flag")
            << element("psoe_room", "Hall", {}, 3 | kLock) << none << true << QStringList { "lock_ui:dtp_1:003::1" }
            << QStringList();
        // The lock flag alone would give a room an item; here the call reports failure and creates
        // nothing.
        QTest::newRow("presence simulation is refused")
            << element("psoe_pres_sim", "Presence", {}, 3 | kLock) << none << false << QStringList() << QStringList();
        QTest::newRow("custom slider without run options")
            << element("psoe_customslider", "Level") << none << true << QStringList { "value:dtp_5:001:1:2" }
            << QStringList();
        // The type and format in the run options replace the dtp_5 and 001 that the row above gets
        // without them.
        QTest::newRow("custom slider with run options")
            << element("psoe_customslider", "Level", {}, 3, {},
                   { { "runoptions", QJsonObject { { "value_item_type", "dtp_9" }, { "value_item_typeformat", "001" } } } })
            << none << true << QStringList { "value:dtp_9:001:1:2" } << QStringList();
        QTest::newRow("command button: a block of one, command only")
            << element("psoe_cmdbtn", "Bell") << none << true << QStringList { "value:dtp_1:001:1:" } << QStringList();
    }

    void autoCreateItems()
    {
        QFETCH(QJsonObject, elementJson);
        QFETCH(QJsonObject, items);
        QFETCH(bool, ok);
        QFETCH(QStringList, made);
        QFETCH(QStringList, obsolete);

        Session s;
        QVERIFY(s.start(project({ { "1", room("Ground.Floor") } }, items)));
        ps_object_element_t* e = s.make(elementJson);
        QVERIFY(e);
        // Read before the call, which rewrites the item in place. Most rows have no item "2",
        // hence the null check.
        const QString oldOpmComName = s.item("2") ? s.item("2")->getName() : QString();

        // Starts as the opposite of the expected value, so a call that never sets it fails the
        // comparison.
        bool done = !ok;
        const QStringList result = s.db->autoCreateItems(e, &done);
        QCOMPARE(done, ok);
        QCOMPARE(result, obsolete);
        QStringList got;
        for (const QString& function : e->getFunction_map().keys())
            got << describe(s, e, function);
        QCOMPARE(got, made);
        // No set request may still wait for its answer when the call returns; the checks around
        // this line read the items without waiting.
        QVERIFY(s.db->item_store()->getModel()->pendingSetKeys.isEmpty());

        const QStringList names = [&] {
            QStringList list;
            for (const QVariant& key : e->getFunction_map())
                list << (s.item(key.toString()) ? s.item(key.toString())->getName() : QString());
            return list;
        }();
        // The dot separates the room from the element in an item name, so the dot inside
        // "Ground.Floor" has to become an underscore.
        if (QByteArray(QTest::currentDataTag()) == "on/off in a room")
            QVERIFY2(names.value(0).startsWith("Ground_Floor.Light - "), qPrintable(names.value(0)));
        // The key and indexes stay the same, so the changed name is the proof that the item was
        // written anew.
        if (QByteArray(QTest::currentDataTag()).contains("opm_com"))
            QVERIFY(s.item("2")->getName() != oldOpmComName);
        // Items taken out here are gone locally only until the caller deletes them.
        for (const QString& key : obsolete)
            QVERIFY(!s.item(key));
        delete e;
    }

    void exhaustedPoolUndoesTheCall()
    {
        // The removed "color_rgb" item gives back its two indexes; with the
        // two spare ones that makes red and green, and blue finds none.
        QJsonObject items = nearlyFullBus(2);
        // Fillers hold 1 to 994, and these two items take 995 to 998, which leaves 999 and 1000 as
        // the only spare indexes.
        items.insert("1", baosItem("on", "995", "996"));
        items.insert("2", baosItem("rgb", "997", "998", "dtp_232", "600"));
        Session s;
        QVERIFY(s.start(project({}, items)));
        QSignalSpy errors(s.db.get(), &DbMan::dbError);
        ps_object_element_t* e
            = s.make(element("psoe_rgb", "Strip", {}, 3, { { "onoff", "1" }, { "color_rgb", "2" } }));

        bool ok = true;
        // On failure the returned list has another meaning: the items this call created, which the
        // caller must delete, not the obsolete ones.
        const QStringList created = s.db->autoCreateItems(e, &ok);
        QVERIFY(!ok);
        QCOMPARE(created.size(), 2);
        QVERIFY(!created.contains("1") && !created.contains("2"));
        // Red and green, the two colours that still found a pair of indexes.
        QCOMPARE(QStringList({ s.item(created.at(0))->getType(), s.item(created.at(1))->getType() }),
            QStringList({ "dtp_5", "dtp_5" }));
        // The item taken out at the start of the call is back under its old key, so the failed
        // call loses nothing the element had.
        QCOMPARE(s.item("2")->getName(), QStringLiteral("rgb"));
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().at(1).toInt(), int(DbMan::DBMAN_ERROR_BAOS_INDEX_OUT_OF_RANGE));

        // Waits for the core's answer, so the items can be checked as gone on the next line.
        QVERIFY(s.db->deleteItemsWaitResponse(created));
        QVERIFY(!s.item(created.at(0)) && !s.item(created.at(1)));
        delete e;
    }

    void oneIndexForTwoSendsNothing()
    {
        // 498 pairs hold 1 to 996, and the two items below take 997 to 999. Only index 1000 is
        // left, while command and status together need two.
        QJsonObject items = nearlyFullBus(1);
        items.insert("1", baosItem("a", "997", "998"));
        items.insert("2", baosItem("b", "999", ""));
        Session s;
        QVERIFY(s.start(project({}, items)));
        QSignalSpy sent(s.db.get(), &DbMan::dbRequestSetItem);
        QCOMPARE(s.db->autoCreateItemDetail(
                     QString(), "x", "drivers/driver_baos/bus/1", "dtp_1", "001", true, true, QString(), QString()),
            QString());
        // The shortage is noticed before any request goes out, so no half-indexed item reaches the
        // core and no key stays pending.
        QCOMPARE(sent.count(), 0);
        QVERIFY(s.db->item_store()->getModel()->pendingSetKeys.isEmpty());
    }

    void autoCreateItemDetail_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("commandFlag");
        QTest::addColumn<bool>("statusFlag");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("status");
        // Feedback follows the status, and falls back to the command when there is no status.
        QTest::addColumn<QStringList>("expected"); // command, status, feedback
        QTest::addColumn<bool>("sameKey");

        QTest::newRow("add, both given") << "" << true << true << "20"
                                         << "21" << QStringList { "20", "21", "21" } << false;
        // A given index is kept even when its flag is off; the flags decide only about indexes
        // left empty.
        QTest::newRow("add, status given without its flag")
            << "" << true << false << "20"
            << "21" << QStringList { "20", "21", "21" } << false;
        // The session's two items hold 1, 2 and 3, so 4 is the first free index.
        QTest::newRow("add, status only, from the pool")
            << "" << false << true << ""
            << "" << QStringList { "", "4", "4" } << false;
        // The item's own command 1 is kept, while its status 2 is dropped because the flag is off;
        // feedback then becomes 1.
        QTest::newRow("rewrite without status") << "5" << true << false << ""
                                                << "" << QStringList { "1", "", "1" } << true;
        QTest::newRow("rewrite, missing status from the pool")
            << "7" << true << true << ""
            << "" << QStringList { "3", "4", "4" } << true;
        // A key that is given counts as a rewrite when indexes are filled in, yet there is no item
        // to take them from. The item is added under a new key with all three fields empty.
        QTest::newRow("key without item: added anew, nothing from the pool")
            << "99" << true << true << ""
            << "" << QStringList { "", "", "" } << false;
    }

    void autoCreateItemDetail()
    {
        QFETCH(QString, key);
        QFETCH(bool, commandFlag);
        QFETCH(bool, statusFlag);
        QFETCH(QString, command);
        QFETCH(QString, status);
        QFETCH(QStringList, expected);
        QFETCH(bool, sameKey);

        Session s;
        QVERIFY(s.start(project(
            {}, { { "5", baosItem("five", "1", "2", "dtp_1", "") }, { "7", baosItem("seven", "3", "", "dtp_1", "") } })));
        const QString result = s.db->autoCreateItemDetail(
            key, "Item", "drivers/driver_baos/bus/1", "dtp_5", "001", commandFlag, statusFlag, command, status);
        QVERIFY(!result.isEmpty());
        QCOMPARE(result == key, sameKey);
        // Unlike autoCreateItems(), this call returns while its request is still open. The item
        // may be read only after the key has left the pending set.
        QVERIFY(s.db->item_store()->getModel()->pendingSetKeys.contains(result));
        QTRY_VERIFY_WITH_TIMEOUT(s.db->item_store()->getModel()->pendingSetKeys.isEmpty(), netmantest::WAIT_MS);
        const ps_object_item_t* it = s.item(result);
        QVERIFY(it);
        QCOMPARE(QStringList({ it->getCommand(), it->getStatus(), it->getFeedback() }), expected);
        // Both seeded items start as dtp_1, so in the rewrite rows this value shows that the
        // interpreter is set from the new type.
        QCOMPARE(it->getInterpreter(), QStringLiteral("0.392156863"));
        QCOMPARE(it->getId_driver(), QStringLiteral("drivers/driver_baos/bus/1"));
    }

    void functionItemsAndTheirTypeInRunOptions()
    {
        Session s;
        QVERIFY(s.start(project({ { "1", room("Ground.Floor") } },
            { { "4", baosItem("level", "1", "2", "dtp_9", "007") } })));

        ps_object_element_t* light = s.make(element("psoe_onoff", "Light.1", { "1" }));
        // The prefix is passed ready-made, with its separating dot. Only the element's own name is
        // cleaned, so "Light.1" becomes "Light_1" behind "Ground_Floor.".
        QVERIFY(s.db->createFunctionItem(light, ElementStore::ELEMENT_FUNCTION_ONOFF, "dtp_1", "001", true, true, "", "",
            "Ground_Floor."));
        const QString key = light->getFunction_map().value("onoff").toString();
        // The key is in the function map as soon as the call returns, but the item itself may
        // arrive later.
        QTRY_VERIFY_WITH_TIMEOUT(s.item(key), netmantest::WAIT_MS);
        QVERIFY(s.item(key)->getName().startsWith("Ground_Floor.Light_1 - "));

        // The value item's type reaches the run options of a slider only.
        ps_object_element_t* slider = s.make(element("psoe_customslider", "Level", {}, 3, { { "value", "4" } }));
        ps_object_element_t* dimmer = s.make(element("psoe_dimmer", "Lamp", {}, 3, { { "dimming", "4" } }));
        ps_object_element_t* orphan = s.make(element("psoe_cmdbtn", "Bell"));
        // The slider has a value item, but another function is asked for, so its run options must
        // stay empty.
        s.db->loadBaosItemType(slider, ElementStore::ELEMENT_FUNCTION_ONOFF);
        QVERIFY(slider->getRunoptions().isEmpty());
        s.db->loadBaosItemType(slider, ElementStore::ELEMENT_FUNCTION_CUSTOMVALUE);
        QCOMPARE(slider->getRunoptions(),
            (QVariantMap { { "value_item_type", "dtp_9" }, { "value_item_typeformat", "007" } }));
        // Three calls that must change nothing: a dimmer, which isn't a slider, a button without a
        // value item, and an object that isn't an element at all.
        s.db->loadBaosItemType(dimmer, ElementStore::ELEMENT_FUNCTION_CUSTOMVALUE);
        s.db->loadBaosItemType(orphan, ElementStore::ELEMENT_FUNCTION_CUSTOMVALUE);
        s.db->loadBaosItemType(s.db.get(), ElementStore::ELEMENT_FUNCTION_CUSTOMVALUE);
        QVERIFY(dimmer->getRunoptions().isEmpty() && orphan->getRunoptions().isEmpty());
        // The test owns the elements it made and deletes them while the session still exists.
        qDeleteAll(QList<QObject*> { light, slider, dimmer, orphan });
    }
};

// Supplies main() with an application object, which the waits need for their event loop. The moc
// file is included below because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(TestDbManItems)
#include "tst_dbman_items.moc"
