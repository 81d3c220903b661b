/*
 * Checks how the element model takes in elements and what it computes for a view. Elements reach
 * it through an ElementStore, through its own setElement, or through a map bound by pointer. For a
 * held key the outcome depends on the type: the same type updates the held object, another one
 * takes its place. The computed roles are read through data(), and the presence keys also need an
 * item store, which the model gets from the registered host.
 */
#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <storecore/storehost.h>
#include <storecore/storeregistration.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>

#include <database/persistent/objects/elements/psoe_cmdbtn.h>
#include <database/persistent/objects/elements/psoe_dimmer.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace database::persistent::objects;

namespace {

// The database manager as the element model sees it: whatever item store the test hands it.
class ItemStoreHost : public stores::StoreHost
{
public:
    // Registers itself for as long as it lives. A host on the stack therefore serves just the test
    // that declares it, and the next test starts without one.
    ItemStoreHost() { setInstance(this); }
    ~ItemStoreHost() override { setInstance(nullptr); }
    ItemStore* itemStore() const override { return items; }

    // Null until a test assigns a store, and null again once that store is destroyed, so a host
    // that outlives its items leaves no dangling pointer.
    QPointer<ItemStore> items;
};

// "light" and "door" are on/off kinds; null for "" and "null".
ps_object_element_t* makeElement(const QString& kind)
{
    // The result has no parent. The caller has to hand it to a store or set a parent itself.
    if (kind == "light" || kind == "door") {
        auto* onoff = new psoe_onoff;
        onoff->setElement_type(kind == "light" ? psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT
                                               : psoe_onoff::ELEMENT_ONOFF_TYPE_DOOR);
        return onoff;
    }
    if (kind == "dimmer")
        return new psoe_dimmer;
    if (kind == "thermostat")
        return new psoe_thermostat;
    if (kind == "room")
        return new psoe_room;
    if (kind == "button") {
        auto* button = new psoe_cmdbtn;
        button->setIcon(1);
        return button;
    }
    return nullptr;
}

} // namespace

// What the element model adds to the key-map shape: the add, update and
// replace decision, the rooms' wiring and its computed roles.
class TstElementsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void setElementDecides_data();
    void setElementDecides();
    void roomCheckRunsOnAddAndReplaceOnly();
    void presenceKeysFollowTheItemFlags();
    void icons_data();
    void icons();
    void bindingAgainListsEachKeyOnce();
};

void TstElementsModel::setElementDecides_data()
{
    QTest::addColumn<QString>("held"); // under key "5" before the call; "" for none
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<int>("result");
    QTest::newRow("new key") << "" << "dimmer" << int(ElementsModel::RETURN_ELEMENT_ADD);
    QTest::newRow("same type") << "dimmer" << "dimmer" << int(ElementsModel::RETURN_ELEMENT_UPDATE);
    QTest::newRow("same on/off kind") << "light" << "light" << int(ElementsModel::RETURN_ELEMENT_UPDATE);
    // Light and door are the same C++ class, so comparing classes is not enough: the on/off kind
    // decides as well, and a difference there means replacing.
    QTest::newRow("other on/off kind") << "light" << "door" << int(ElementsModel::RETURN_ELEMENT_REPLACE);
    QTest::newRow("other type") << "light" << "dimmer" << int(ElementsModel::RETURN_ELEMENT_REPLACE);
    QTest::newRow("null for a held key") << "light" << "null" << int(ElementsModel::RETURN_ERROR);
    QTest::newRow("null for a new key") << "" << "null" << int(ElementsModel::RETURN_ERROR);
}

void TstElementsModel::setElementDecides()
{
    QFETCH(QString, held);
    QFETCH(QString, incoming);
    QFETCH(int, result);
    ElementStore store;
    ElementsModel* model = store.getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Key "1" occupies row 0, so that "5" is expected in row 1, whether it is added or replaced.
    store.setElement("1", makeElement("dimmer"));
    QPointer<ps_object_element_t> before = makeElement(held);
    if (before)
        store.setElement("5", before);
    QSignalSpy added(model, &ElementsModel::element_add);
    // "5" is listed twice and has to vanish completely, while "6" stays. This holds for the error
    // rows too: a null still counts as the answer for the key.
    model->pendingSetKeys = QStringList { "5", "6", "5" };

    QPointer<ps_object_element_t> element = makeElement(incoming);
    if (element) {
        // The call goes to the model and not through the store, so ownership is settled here. That
        // also covers the update case, where the model keeps the old object and this one would
        // have no owner.
        element->setParent(&store);
        element->setName("Renamed");
    }
    QCOMPARE(model->setElement("5", element), result);

    QCOMPARE(model->pendingSetKeys, QStringList { "6" });
    QCOMPARE(added.count(), result == ElementsModel::RETURN_ELEMENT_ADD ? 1 : 0);
    QCOMPARE(model->count(), (before || element) ? 2 : 1);
    switch (result) {
    case ElementsModel::RETURN_ELEMENT_ADD:
    case ElementsModel::RETURN_ELEMENT_REPLACE:
        QCOMPARE(model->getInstanceByKey("5"), element.data());
        QCOMPARE(element->getId(), QString("5"));
        QCOMPARE(model->getIndexByKey("5").row(), 1);
        break;
    case ElementsModel::RETURN_ELEMENT_UPDATE:
        // An update copies the values into the object already held. Its address stays the same, so
        // views bound to it see the new name without a new lookup.
        QCOMPARE(model->getInstanceByKey("5"), before.data());
        QCOMPARE(before->getName(), QString("Renamed"));
        break;
    default:
        QCOMPARE(model->getInstanceByKey("5"), before.data());
    }
    // The model releases nothing here: a replaced element goes on to the database manager.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the pending deletes the former element must still exist in every row that had one,
    // including those where it was replaced.
    QCOMPARE(bool(before), !held.isEmpty());
}

void TstElementsModel::roomCheckRunsOnAddAndReplaceOnly()
{
    ElementStore store;
    auto* room = new psoe_room;
    // The spy is set up before the room goes into the store, because the check is triggered during
    // that call.
    QSignalSpy roomChecks(room, &psoe_room::checkIconVisibilityExternal);
    QCOMPARE(store.setElement("3", room), int(ElementsModel::RETURN_ELEMENT_ADD));
    QCOMPARE(roomChecks.count(), 1);

    auto* renamed = new psoe_room;
    renamed->setName("Kitchen");
    // An update keeps the first room object, whose checks are already wired. Its name changes, but
    // the count stays at 1.
    QCOMPARE(store.setElement("3", renamed), int(ElementsModel::RETURN_ELEMENT_UPDATE));
    QCOMPARE(room->getName(), QString("Kitchen"));
    QCOMPARE(roomChecks.count(), 1);

    store.setElement("4", new psoe_dimmer);
    auto* replacing = new psoe_room;
    QSignalSpy replacingChecks(replacing, &psoe_room::checkIconVisibilityExternal);
    // A room that takes the place of a dimmer is new to the model and needs its own check. The
    // first room, under key "3", is not asked again.
    QCOMPARE(store.setElement("4", replacing), int(ElementsModel::RETURN_ELEMENT_REPLACE));
    QCOMPARE(replacingChecks.count(), 1);
    QCOMPARE(roomChecks.count(), 1);

    // Without a store to ask, a room is still taken, its checks not wired.
    std::unique_ptr<ElementsModel> alone(store.getModel()->createObject());
    ps_elements_map map;
    alone->setObjectsList(&map);
    QTest::ignoreMessage(QtCriticalMsg, "Cannot connect room status/functions, because parent store not available");
    psoe_room orphan;
    QCOMPARE(alone->setElement("1", &orphan), int(ElementsModel::RETURN_ELEMENT_ADD));
    QCOMPARE(alone->count(), 1);
    // Takes the stack room out of the map before it is destroyed. Locals go in reverse order, so
    // the room dies before the map and the model, which would otherwise be left with a dangling
    // pointer.
    map.clear();
}

void TstElementsModel::presenceKeysFollowTheItemFlags()
{
    ItemStoreHost host;
    ItemStore items;
    // The flags are bits, and the lowest one decides: 1 and 3 have it set, 2 does not. Items 7 and
    // 9 therefore count and item 8 is left out.
    for (const auto& [key, flags] : { std::pair<QString, int> { "7", 1 }, { "8", 2 }, { "9", 3 } }) {
        auto* item = new ps_object_item_t;
        item->setFlags(flags);
        items.setInstance(key, item);
    }
    ElementStore store;
    auto* dimmer = new psoe_dimmer;
    // "extra" leads to item 42, which does not exist in the store. It must be skipped among the
    // presence keys but still be listed among the function keys.
    dimmer->setFunction_map({ { "onoff", "7" }, { "dimming", "8" }, { "status", "9" }, { "extra", "42" } });
    store.setElement("1", dimmer);
    const QModelIndex row = store.getModel()->index(0);

    // A host is registered but has no item store yet. The role then gives an empty list, and it is
    // worked out anew on the next read, once the store is there.
    QCOMPARE(store.getModel()->data(row, ElementsModel::ROLE_PSI_RECORD_KEYS).toStringList(), QStringList());
    host.items = &items;
    QCOMPARE(store.getModel()->data(row, ElementsModel::ROLE_PSI_RECORD_KEYS).toStringList(),
        (QStringList { "onoff", "status" }));
    // The keys come in text order, not in the order they were written above.
    QCOMPARE(store.getModel()->data(row, ElementsModel::ROLE_FUNCTION_MAP_KEYS).toStringList(),
        (QStringList { "dimming", "extra", "onoff", "status" }));
    QVERIFY(!items.getInstanceByKey("42")); // looked up, never made
}

void TstElementsModel::icons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("icon");
    QTest::newRow("light") << "light" << "_ico_lightOn";
    // Light and door share a class but not an icon, so the choice has to look at the on/off kind.
    QTest::newRow("door: the on/off kind counts") << "door" << "_ico_door_locked";
    QTest::newRow("dimmer") << "dimmer" << "_ico_lightOn";
    QTest::newRow("thermostat") << "thermostat" << "_ico_temperature";
    // The button made by makeElement has icon number 1, and that number leads to the counter icon.
    QTest::newRow("command button: its icon number counts") << "button" << "_ico_counter";
}

void TstElementsModel::icons()
{
    QFETCH(QString, kind);
    QFETCH(QString, icon);
    ElementStore store;
    store.setElement("1", makeElement(kind));
    QCOMPARE(store.getModel()->data(store.getModel()->index(0), ElementsModel::ROLE_ICON).toString(), icon);
}

void TstElementsModel::bindingAgainListsEachKeyOnce()
{
    // Declared before the map and the model, so the elements it owns are deleted after both are
    // gone.
    QObject owner;
    ps_elements_map map;
    for (const QString key : { "1", "2", "10" }) {
        map.insert(key, makeElement("dimmer"));
        map.value(key)->setParent(&owner);
    }
    ElementsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setObjectsList(&map);
    // Binding the same map a second time has to start afresh. If rows or free ids were appended,
    // the model would show 6 rows and list the gaps twice.
    model.setObjectsList(&map);
    QCOMPARE(model.count(), 3);
    // Rows follow the text order of the keys, "1", "10", "2", so "10" is in row 1 and "2" in row
    // 2.
    QCOMPARE(model.getIndexByKey("10").row(), 1);
    QCOMPARE(model.getIndexByKey("2").row(), 2);
    QCOMPARE(model.freeIds().size(), 7); // 3 to 9, each once
    // The next id is the lowest gap, 3, and not the highest key plus one, which would be 11.
    QCOMPARE(model.getNextId(), QString("3"));
}

QTEST_GUILESS_MAIN(TstElementsModel)

#include "tst_elementsmodel.moc"
