// Element edits through the manager: add, update with its item renames,
// retypes and deletions, the core's element changes and deletion notices,
// the page stack; against the network manager's engine as the core, and
// against a stand-in that never answers for the time limits.

#include "itemsfixture.h"

#include "../dbman/netmandouble.h"

#include <QElapsedTimer>

using namespace itemstest;

namespace {

// A room "Ground.Floor" ("1"), a room "Upstairs" ("2") and a light in the
// first ("10") with its on/off item ("1") and a dimmer ("11") with two.
QJsonObject house()
{
    // The function map ties a function of the element to the key of its item: here "onoff" is
    // served by item "1".
    const QJsonObject light = element("psoe_onoff", "light", { "1" }, 3, { { "onoff", "1" } });
    const QJsonObject lamp = element("psoe_dimmer", "Lamp", { "1" }, 3, { { "onoff", "2" }, { "dimming", "3" } });
    // Item names follow the pattern room.element - function. A dot inside a name is written as an
    // underscore there, hence "Ground_Floor" for the room "Ground.Floor". "Upstairs" stays empty
    // as a target for moves.
    return project({ { "1", room("Ground.Floor", { "10", "11" }) }, { "2", room("Upstairs") }, { "10", light },
                       { "11", lamp } },
        { { "1", baosItem("Ground_Floor.light - On/Off", "1", "2") },
            { "2", baosItem("Ground_Floor.Lamp - On/Off", "3", "4") },
            { "3", baosItem("Ground_Floor.Lamp - Dimming", "5", "6", "dtp_5", "001") } });
}

// Gives the item names in the order of the function map's keys, so "dimming" comes before "onoff".
// The element and its items have to be in the stores, as the pointers are used directly.
QStringList names(const Session& s, const QString& elementKey)
{
    QStringList list;
    for (const QVariant& key : s.stored(elementKey)->getFunction_map())
        list << s.item(key.toString())->getName();
    return list;
}

// The order in which the manager sent element and item requests.
class RequestTrail : public QObject
{
public:
    // A request with an empty object asks for a deletion and is noted with a trailing " -", so
    // "item 4 -" means that item 4 is to go. Both signals write into one list, which keeps the
    // order between elements and items.
    explicit RequestTrail(DbMan* db)
    {
        connect(db, &DbMan::dbRequestSetElement, this,
            [this](const QString& key, const QJsonObject& json) { trail << "element " + key + (json.isEmpty() ? " -" : ""); });
        connect(db, &DbMan::dbRequestSetItem, this, [this](const QString& key, const QJsonObject& json) {
            // The content is kept for items only, so that a test can look at the type settings
            // that were sent.
            trail << "item " + key + (json.isEmpty() ? " -" : "");
            items << json;
        });
    }
    QStringList trail;
    QList<QJsonObject> items;
};

} // namespace

// All tests but limits run a Session, whose engine answers from another thread. Results that a
// call waits for itself are checked directly after it; those that arrive later, such as item
// renames, are checked with the QTRY macros.
class TestDbManElements : public QObject
{
    Q_OBJECT

private slots:
    void addedRoomReturnsAfterTheAnswer()
    {
        Session s;
        QVERIFY(s.start(house()));
        // No waiting macro follows, because addElement returns only once the core has answered:
        // the element has to be in the store as soon as the key is known.
        const QString key = s.db->addElement(ps_object_element_t::ELEMENT_TYPE_ROOM, s.make(room("Cellar")));
        QVERIFY(!key.isEmpty());
        QVERIFY(s.stored(key));
        QCOMPARE(s.stored(key)->getName(), QStringLiteral("Cellar"));
        // A key left here would still count as waiting for an answer.
        QVERIFY(s.db->element_store()->getModel()->pendingSetKeys.isEmpty());
    }

    void itemNamesFollowTheElement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("onoffKind");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("expected");

        // -1 leaves the on/off kind as stored (a light).
        QTest::newRow("renamed with dots") << "Kitchen.Light" << -1 << "1" << "Ground_Floor.Kitchen_Light - ";
        // Only the first letter changes, so a comparison that ignores case would see nothing to
        // rename.
        QTest::newRow("case only") << "Light" << -1 << "1" << "Ground_Floor.Light - ";
        // Name and room stay, so the expected beginning is the old one. It is the part after the
        // dash that has to differ from the name before.
        QTest::newRow("element_type") << "light" << 3 << "1" << "Ground_Floor.light - ";
        QTest::newRow("moved to another room") << "light" << -1 << "2" << "Upstairs.light - ";
    }

    void itemNamesFollowTheElement()
    {
        QFETCH(QString, name);
        QFETCH(int, onoffKind);
        QFETCH(QString, room);
        QFETCH(QString, expected);

        Session s;
        QVERIFY(s.start(house()));
        const QString before = s.item("1")->getName();
        // The edit goes to a copy. Changed in place, the stored element would leave no difference
        // for updateElement to find.
        ps_object_element_t* copy = s.copyOf("10");
        copy->setProperty("name", name);
        if (onoffKind >= 0)
            copy->setProperty("element_type", onoffKind);
        copy->setProperty("rooms", QStringList { room });
        // The 0 is the type number of an on/off element; the dimmer tests pass 1.
        s.db->updateElement("10", 0, copy);
        QCOMPARE(s.stored("10")->getName(), name);
        // The element is already updated when the call returns, but the item's new name comes with
        // an answer of its own and has to be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(s.item("1")->getName() != before, netmantest::WAIT_MS);
        QVERIFY2(s.item("1")->getName().startsWith(expected), qPrintable(s.item("1")->getName()));
    }

    void runOptionsRetypeOneItemAndANoOpSendsOnlyTheElement()
    {
        Session s;
        QVERIFY(s.start(house()));
        RequestTrail requests(s.db.get());
        // The copy equals the stored element, so the element itself is sent and no item.
        s.db->updateElement("11", 1, s.copyOf("11"));
        QCOMPARE(requests.trail, QStringList { "element 11" });

        ps_object_element_t* copy = s.copyOf("11");
        // The option names begin with the function, "dimming", which leads to item "3". Its type
        // stays "dtp_5", and only the format changes, from "001" to "010".
        copy->setProperty("runoptions", QVariantMap { { "dimming_item_type", "dtp_5" }, { "dimming_item_typeformat", "010" } });
        requests.trail.clear();
        s.db->updateElement("11", 1, copy);
        // The item goes out before its element, and item "2", which no option names, is not sent.
        QCOMPARE(requests.trail, (QStringList { "item 3", "element 11" }));
        QCOMPARE(requests.items.last().value("typeformat").toString(), QStringLiteral("010"));
        QCOMPARE(requests.items.last().value("interpreter").toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(s.item("3")->getTypeformat(), QStringLiteral("010"), netmantest::WAIT_MS);
    }

    // Thermostats with their offset off keep an offset range (as the demo's
    // 33 and 53 do); the editor then sends the range empty.
    void thermostatOffsetRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("offsetOn");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("kept"); // empty: the stored range

        // An empty range with the offset off means that the editor had nothing to show, not that
        // the range is to be cleared, so the stored one stays.
        QTest::newRow("33 saved unchanged") << "33" << false << QStringList() << QStringList();
        QTest::newRow("53 saved unchanged") << "53" << false << QStringList() << QStringList();
        // A range that is filled in replaces the stored one whether the offset is on or off.
        QTest::newRow("off with a range typed") << "33" << false << QStringList { "1", "-4", "4" }
                                                << QStringList { "1", "-4", "4" };
        QTest::newRow("switched on with a new range") << "53" << true << QStringList { "1", "-4", "4" }
                                                      << QStringList { "1", "-4", "4" };
    }

    void thermostatOffsetRange()
    {
        QFETCH(QString, key);
        QFETCH(bool, offsetOn);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, kept);
        // The flags 0x100001f given to both thermostats below do not contain this bit, so each row
        // starts with the offset off.
        const int offsetFlag = 0x20000000;

        const auto thermostat = [](const QString& name, const QStringList& range) {
            return element("psoe_thermostat", name, { "1" }, 0x100001f, {},
                { { "offset_par", QJsonArray::fromStringList(range) } });
        };
        Session s;
        QVERIFY(s.start(project({ { "1", room("Living", { "33", "53" }) },
                                    { "33", thermostat("Heating", { "0.5", "-2", "2" }) },
                                    { "53", thermostat("Floor", { "0.5", "-3", "3" }) } },
            {})));
        // Taken before the update, because it is the expected value for the rows that leave "kept"
        // empty.
        const QStringList stored = s.stored(key)->property("offset_par").toStringList();
        QCOMPARE(stored.size(), 3);
        QVERIFY(!s.stored(key)->getFlag(offsetFlag));
        ps_object_element_t* copy = s.copyOf(key);
        copy->setProperty("offset_par", sent);
        if (offsetOn)
            copy->setProperty("flags", copy->getFlags() | offsetFlag);
        s.db->updateElement(key, copy->getTypeEnum(), copy);
        QCOMPARE(s.stored(key)->getFlag(offsetFlag), offsetOn);
        QCOMPARE(s.stored(key)->property("offset_par").toStringList(), kept.isEmpty() ? stored : kept);
    }

    void typeChangeDeletesTheOldItemsItNoLongerNames()
    {
        Session s;
        QJsonObject withLock = house();
        // Nested JSON objects are returned as copies. Each level therefore has to be taken out,
        // changed and written back, or the change would be lost.
        QJsonObject elements = withLock["elements"].toObject();
        QJsonObject list = elements["objects_list"].toObject();
        list["10"] = element("psoe_onoff", "light", { "1" }, 3 | ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI,
            { { "onoff", "1" }, { "lock_ui", "4" } });
        elements["objects_list"] = list;
        withLock["elements"] = elements;
        QJsonObject items = withLock["items"].toObject();
        QJsonObject itemList = items["objects_list"].toObject();
        itemList["4"] = baosItem("lock", "", "7", "dtp_1", "003");
        items["objects_list"] = itemList;
        withLock["items"] = items;
        QVERIFY(s.start(withLock));

        RequestTrail requests(s.db.get());
        // The new dimmer keeps the on/off item and drops the lock.
        ps_object_element_t* dimmer
            = s.make(element("psoe_dimmer", "light", { "1" }, 3, { { "onoff", "1" } }));
        s.db->updateElement("10", 1, dimmer);
        QCOMPARE(s.stored("10")->getTypeEnum(), int(ps_object_element_t::ELEMENT_TYPE_DIMMER));
        // The new dimmer named no item for "dimming", so the manager creates one and its key has
        // to be looked up.
        const QString dimming = s.itemOf("10", "dimming");
        QVERIFY(s.item(dimming));
        QVERIFY(s.item("1"));
        QVERIFY(!s.item("4"));
        // The order matters: first the new item, then the element that names it, and the old item
        // last. This way the element never names an item that is not there yet or already gone.
        // Item "1" is kept and not sent.
        QCOMPARE(requests.trail, (QStringList { "item " + dimming, "element 10", "item 4 -" }));
    }

    void roomRenameRenamesItsElementsItems()
    {
        Session s;
        QVERIFY(s.start(house()));
        ps_object_element_t* copy = s.copyOf("1");
        // The new name has no dot, so it appears in the item names without an underscore.
        copy->setProperty("name", "Ground floor");
        s.db->updateElement("1", ps_object_element_t::ELEMENT_TYPE_ROOM, copy);
        // The dimmer has two items, and the wait ends only when both carry the new room name. The
        // light, checked next, shows that the rename reaches the other element of the room too.
        QTRY_VERIFY_WITH_TIMEOUT(names(s, "11").join('|').count("Ground floor.Lamp - ") == 2, netmantest::WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(names(s, "10").value(0).startsWith("Ground floor.light - "), netmantest::WAIT_MS);
    }

    void twoAddsEachReturnAfterTheirOwnElement()
    {
        Session s;
        QVERIFY(s.start(house()));
        QString second;
        bool secondDone = false;
        // The timer fires from the event loop that runs while the outer addElement waits for its
        // answer, so the second add starts inside the first. Each call has to recognise its own
        // answer among the two.
        QTimer::singleShot(0, s.db.get(), [&] {
            second = s.db->addElement(0, s.make(element("psoe_onoff", "Inner", { "2" })));
            secondDone = true;
        });
        const QString first = s.db->addElement(1, s.make(element("psoe_dimmer", "Outer", { "1" })));
        // The lambda writes to local variables by reference, so the test must not go on before it
        // has finished.
        QTRY_VERIFY_WITH_TIMEOUT(secondDone, netmantest::WAIT_MS);
        QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
        QCOMPARE(s.stored(first)->getName(), QStringLiteral("Outer"));
        QCOMPARE(s.stored(second)->getName(), QStringLiteral("Inner"));
        // The dimmer was handed over without a function map; its two entries, on/off and dimming,
        // come from the items created for it.
        QCOMPARE(s.stored(first)->getFunction_map().size(), 2);
        QVERIFY(s.item(s.itemOf(first, "dimming")));
        QVERIFY(s.item(s.itemOf(second, "onoff"))->getName().startsWith("Upstairs.Inner - "));
    }

    void coreChangesReachTheShell()
    {
        Session s;
        QVERIFY(s.start(house()));
        QSignalSpy replaced(s.db.get(), &DbMan::uiReplaceElement);
        QSignalSpy updated(s.db.get(), &DbMan::uiUpdateElement);
        QSignalSpy rooms(s.db.get(), &DbMan::uiUpdateRoom);
        QSignalSpy deleted(s.db.get(), &DbMan::uiDeleteElement);
        QSignalSpy plugins(s.db.get(), &DbMan::requestCheckPluginsPageVisibility);

        // Kept only to compare the address later. A light that becomes a dimmer needs a new
        // object, and the signal has to name the old one so that views can let go of it.
        ps_object_element_t* held = s.stored("10");
        s.db->onProcessElementChanged("10", element("psoe_dimmer", "light", { "1" }, 3, { { "onoff", "1" } }));
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(replaced.at(0).at(0).value<ps_object_element_t*>(), held);
        // The kind stays the same here, so the shell is told of an update and not of a
        // replacement.
        s.db->onProcessElementChanged("11", element("psoe_dimmer", "Lamp 2", { "1" }));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(s.stored("11")->getName(), QStringLiteral("Lamp 2"));
        s.db->onProcessElementChanged("2", room("Attic"));
        QCOMPARE(rooms.count(), 1);
        // An empty object announces a deletion: the views are told, but the element stays in the
        // store. It is removed by onProcessElementDeletion, which the next test covers.
        s.db->onProcessElementChanged("11", QJsonObject());
        QCOMPARE(deleted.count(), 1);
        QVERIFY(s.stored("11"));
        // An answer that does not read deletes nothing.
        s.db->onProcessElementChanged("11", QJsonObject { { "@class", "no_such_kind" }, { "name", 5 } });
        QCOMPARE(deleted.count(), 1);
        QVERIFY(s.stored("11"));
        // The changes to ordinary elements above must not have asked for the plugins page. With
        // the key "plugin_psi" both the deletion and the change do, which makes two.
        QCOMPARE(plugins.count(), 0);
        s.db->onProcessElementChanged("plugin_psi", QJsonObject());
        s.db->onProcessElementChanged("plugin_psi", element("psoe_pres_sim", "Presence"));
        QCOMPARE(plugins.count(), 2);
    }

    void deletionNoticeTwice()
    {
        Session s;
        QVERIFY(s.start(house()));
        RequestTrail requests(s.db.get());
        QSignalSpy removed(s.db->element_store(), &ElementStore::element_removed);
        s.db->onProcessElementDeletion("11");
        s.db->onProcessElementDeletion("11");
        // The items are deleted in the order of the function map's keys, "dimming" before "onoff".
        // The second notice finds no element any more and sends nothing.
        QCOMPARE(requests.trail, (QStringList { "item 3 -", "item 2 -" }));
        QCOMPARE(removed.count(), 1);
        QVERIFY(!s.stored("11"));
    }

    void pageStack()
    {
        Session s;
        QVERIFY(s.start(house()));
        QSignalSpy rebuilt(s.db.get(), &DbMan::uiUpdatePageStack);
        s.db->updatePageStack(map_stringlist { { "0", { "2", "1" } }, { "sys", {} } });
        // The new order is not taken over on sending. It is in force only after the core has
        // answered, which is also when the views rebuild.
        QCOMPARE(s.db->element_store()->getPage_stack().value("0"), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(rebuilt.count(), 1, netmantest::WAIT_MS);
        QCOMPARE(s.db->element_store()->getPage_stack().value("0"), (QStringList { "2", "1" }));
        // The value for "0" is a text where a list is expected, so the whole notice is ignored: no
        // rebuild, and the order stays.
        s.db->onProcessPageStackChanged(QJsonObject { { "0", "1" } });
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(s.db->element_store()->getPage_stack().value("0"), (QStringList { "2", "1" }));
    }

    // --- The time limits, against a stand-in that never answers elements ---

    void limits_data()
    {
        QTest::addColumn<bool>("itemsAnswered");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("sent");

        // Items answered, the element not: nothing is deleted, a late
        // element must not name deleted items.
        QTest::newRow("element unanswered") << true << "psoe_onoff" << QStringList { "item 1", "element 1" };
        // The item unanswered: the element is never sent, the item goes.
        QTest::newRow("item unanswered") << false << "psoe_onoff" << QStringList { "item 1", "item 1 -" };
    }

    void limits()
    {
        QFETCH(bool, itemsAnswered);
        QFETCH(QString, kind);
        QFETCH(QStringList, sent);

        NetManDouble netman;
        QThread thread;
        netman.moveToThread(&thread);
        thread.start();
        netman.setAnswering(itemsAnswered);
        {
            // The inner block destroys the manager before the thread of the network manager it
            // uses is stopped.
            DbMan db;
            db.setNetworkManager(&netman);
            db.createElementStore(QJsonObject());
            db.createItemStore(QJsonObject());
            db.createDriverStore(QJsonObject());
            db.connectNetMan();
            // A short limit keeps the test quick, as every call here has to run into it.
            db.setResponseTimeout(400);
            RequestTrail requests(&db);
            // The ticks show that the event loop keeps running during the wait. At 20 ms each
            // about twenty fit into the 400 ms; more than five are asked for, which leaves room
            // for a busy machine.
            int ticks = 0;
            QTimer ticker;
            QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
            ticker.start(20);
            QElapsedTimer clock;
            clock.start();
            ps_object_element_t* e = db.serializer()->deserialize<ps_object_element_t*>(element(kind, "Light"));
            // An empty key is how addElement reports that no answer came in time.
            QCOMPARE(db.addElement(0, e), QString());
            // The lower bound shows that the whole limit was waited for. The upper one is wide, so
            // that a slow machine does not fail it.
            QVERIFY(clock.elapsed() >= 400 && clock.elapsed() < 5000);
            QTRY_COMPARE(requests.trail, sent);
            QVERIFY(ticks > 5);
            QVERIFY(db.element_store()->getModel()->pendingSetKeys.isEmpty());

            if (itemsAnswered) {
                // An update at the limit deletes nothing either.
                db.onProcessElementChanged(
                    "7", element("psoe_onoff", "Light", {}, 3 | ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI,
                             { { "onoff", "1" }, { "lock_ui", "2" } }));
                requests.trail.clear();
                ps_object_element_t* copy = db.element_store()->createElementFrom(db.element_store()->getElementByKey("7"));
                // Flags of 3 drop the lock, so an answered update would delete item "2".
                copy->setProperty("flags", 3);
                clock.restart();
                db.updateElement("7", 0, copy);
                QVERIFY(clock.elapsed() >= 400);
                // There is no "item 2 -" here: without an answer the core may still hold the old
                // element, which names that item.
                QCOMPARE(requests.trail, QStringList { "element 7" });
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The thread has to have ended before its object is destroyed, since Qt aborts the program
        // when a running QThread is deleted.
        thread.quit();
        thread.wait();
    }
};

QTEST_MAIN(TestDbManElements)
#include "tst_dbman_elements.moc"
