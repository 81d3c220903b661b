/*
 * Checks ElementStore against the demo project's JSON and against small hand-made maps, through
 * its calls, its model and its signals. A store is either deserialized from a database section or
 * built by storeWith, which parents the elements to the store and then binds the map. Results are
 * read back from the map, the rows and signal spies. Deletion and some signals are deferred, so
 * several tests push posted events or spin the event loop before they compare. The tests share one
 * host object, and the peer test also sets a static peer pointer that it has to clear again.
 */
#include "storetestsupport.h"

#include <elementstore/elementstore.h>
#include <storecore/storeregistration.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>

#include <database/persistent/objects/elements/psoe_dimmer.h>
#include <database/persistent/objects/elements/psoe_music.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>

#include <QAbstractItemModelTester>
#include <QThread>
#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace database::persistent::objects;

class TstElementStore : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once ahead of the first test function, so the tests that deserialize a
    // section start with the store types registered.
    void initTestCase() { stores::registerStoreTypes(); }
    void demoProjectLoads();
    void demoSectionsWriteBack();
    void equalMapNeitherAnnouncesNorRebinds();
    void setElementAddsUpdatesReplaces();
    void removeElementMatchesTheWholeKey();
    void copies();
    void nextIdsAndLookups();
    void functionMaps();
    void scenesByScenaryId();
    void optionsAndPageStack();
    void roomChecksOnDemoRooms();
    void roomMeanTemperature_data();
    void roomMeanTemperature();
    void roomCheckFromNoRoomChangesNothing();
    void winterSummerReachesEveryThermostat();
    void presenceSimulationFunctions();
    void liveValuesCrossToThePeerOnce();
    void createElementOfUnknownType();

private:
    // One host for the whole run. Its item pointer stays null except inside
    // presenceSimulationFunctions, so the other tests run with no item store behind it.
    FakeStoreHost m_host;
};

namespace {

// Element kinds and how many of each the demo project holds, counted from its JSON.
QMap<QString, int> classCounts(const QJsonObject& elements)
{
    // A kind met for the first time starts at zero, as QMap's operator[] inserts a default int.
    // Two objects with "@class" "psoe_room" therefore end as psoe_room: 2.
    QMap<QString, int> counts;
    for (const QJsonValue& element : elements)
        ++counts[element.toObject().value("@class").toString()];
    return counts;
}

QString bareClassName(const QObject* object)
{
    // The meta object gives the name with its namespaces while the JSON has the bare one. Field -1
    // is the last, so "database::persistent::objects::psoe_dimmer" becomes "psoe_dimmer".
    return QString::fromLatin1(object->metaObject()->className()).section("::", -1);
}

// An element store filled with the given elements under keys "1", "2", ...
std::unique_ptr<ElementStore> storeWith(const QList<ps_object_element_t*>& elements)
{
    // The map holds plain pointers, so ownership comes from the parent: the elements die with the
    // store. Callers pass parentless objects from new and must not delete them. Keys follow the
    // list position from "1", which is how tests know that the second element is "2".
    auto store = std::make_unique<ElementStore>();
    ps_elements_map map;
    int key = 0;
    for (ps_object_element_t* element : elements) {
        element->setParent(store.get());
        map.insert(QString::number(++key), element);
    }
    store->setObjects_list(map);
    return store;
}

} // namespace

// Loads both sections and compares the stores with the raw JSON, which is read here a second time
// without the store's help.
void TstElementStore::demoProjectLoads()
{
    const QJsonObject database = demoDatabase();
    const QJsonObject section = database.value("elements").toObject();
    std::unique_ptr<ElementStore> store(storeFromSection<ElementStore>(section));
    QVERIFY(store);
    std::unique_ptr<ItemStore> items(storeFromSection<ItemStore>(database.value("items").toObject()));
    QVERIFY(items);
    // The testers check the model's rules when attached and again on its signals. In QtTest mode a
    // broken rule counts as a test failure.
    QAbstractItemModelTester elementRows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester itemRows(items->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QJsonObject jsonElements = section.value("objects_list").toObject();
    // 43 and 75 are the sizes of the demo project itself, so adding or removing an element or item
    // there means changing them here.
    QCOMPARE(store->getObjects_list().size(), 43);
    QCOMPARE(store->getModel()->count(), 43);
    QCOMPARE(items->getObjects_list().size(), 75);
    QCOMPARE(items->getModel()->count(), 75);
    QVERIFY(store->getEnabled());

    // Every element is of the class its JSON names, a child of the store, and knows its key.
    QMap<QString, int> madeCounts;
    // Both iterators of the loop must come from the same map, hence the local instead of two calls
    // to the getter.
    const ps_elements_map elements = store->getObjects_list();
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        QCOMPARE(bareClassName(it.value()), jsonElements.value(it.key()).toObject().value("@class").toString());
        QCOMPARE(it.value()->parent(), store.get());
        QCOMPARE(it.value()->getId(), it.key());
        ++madeCounts[bareClassName(it.value())];
    }
    // The loop above walks only what the store holds, so it can't notice an element that was never
    // made. Comparing the counts per class does.
    QCOMPARE(madeCounts, classCounts(jsonElements));

    // The main page names rooms only.
    const QStringList rooms = store->getRoomsList();
    QCOMPARE(rooms, (QStringList { "1", "2", "3", "4", "5", "6" }));
    for (const QString& key : rooms)
        QVERIFY2(store->getElementByKey<psoe_room>(key), qPrintable(key));

    // Counted apart from the store: every element but rooms and those of the system rooms.
    int expected = 0;
    // A set, so that an element listed by two system rooms is left out once. If "sys" named one
    // room listing "20" and "21", those two keys would land here, and the room itself drops out
    // below by its class.
    QSet<QString> systemElements;
    for (const QJsonValue& key : section.value("page_stack").toObject().value("sys").toArray()) {
        const QJsonObject room = jsonElements.value(key.toString()).toObject();
        for (const QJsonValue& member : room.value("element_list").toArray())
            systemElements.insert(member.toString());
    }
    for (auto it = jsonElements.constBegin(); it != jsonElements.constEnd(); ++it) {
        if (it.value().toObject().value("@class").toString() != "psoe_room" && !systemElements.contains(it.key()))
            ++expected;
    }
    QCOMPARE(store->getElementsCount(), expected);

    // Every function map names an item of the project.
    for (const ps_object_element_t* element : elements) {
        // A function map goes from function name to item key, so it is the value that must be
        // found in the item store. The failure text names element, function and key.
        const QVariantMap functions = element->getFunction_map();
        for (auto it = functions.cbegin(); it != functions.cend(); ++it)
            QVERIFY2(items->getInstanceByKey(it.value().toString()),
                qPrintable(element->getId() + ": " + it.key() + " -> " + it.value().toString()));
    }
}

// Round trip: what is read from a section must be written back the same. QJsonObject compares by
// key, so the order of properties doesn't matter, but a lost, added or differently typed value
// fails.
void TstElementStore::demoSectionsWriteBack()
{
    const QJsonObject database = demoDatabase();
    QJsonObject elements = database.value("elements").toObject();
    const QJsonObject items = database.value("items").toObject();
    std::unique_ptr<ElementStore> elementStore(storeFromSection<ElementStore>(elements));
    std::unique_ptr<ItemStore> itemStore(storeFromSection<ItemStore>(items));

    elements.remove("desktop"); // the store keeps no desktop
    QCOMPARE(database::utility::serializer().serializeObject(QVariant::fromValue(elementStore.get())), elements);
    QCOMPARE(database::utility::serializer().serializeObject(QVariant::fromValue(itemStore.get())), items);
}

void TstElementStore::equalMapNeitherAnnouncesNorRebinds()
{
    auto store = storeWith({ new psoe_dimmer, new psoe_onoff });
    QSignalSpy changed(store.get(), &ElementStore::objects_listChanged);
    QSignalSpy reset(store->getModel(), &QAbstractItemModel::modelReset);
    // Same keys and same pointers make an equal map, which the store passes over: no change signal
    // and no model reset.
    store->setObjects_list(store->getObjects_list());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 0);

    // Same keys, another object: a different map.
    ps_elements_map other = store->getObjects_list();
    // This replaces the pointer under "2" in the local map. The earlier on/off element leaves the
    // map but stays a child of the store, which still deletes it in the end.
    other.insert("2", new psoe_onoff(store.get()));
    store->setObjects_list(other);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(store->getModel()->count(), 2);
}

// Walks one key through the results of setElement: add for a new key, update for the same kind,
// replace for a different kind, error for null.
void TstElementStore::setElementAddsUpdatesReplaces()
{
    auto store = storeWith({});
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy added(store.get(), &ElementStore::element_add);

    auto* light = new psoe_onoff;
    // The element type is part of the kind: two psoe_onoff objects count as the same only if this
    // value matches too, as the light and the door below show.
    light->setElement_type(psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT);
    QCOMPARE(store->setElement("5", light), int(ElementsModel::RETURN_ELEMENT_ADD));
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toString(), QString("5"));
    // The element was made without parent or id; setElement gives it both.
    QCOMPARE(light->parent(), store.get());
    QCOMPARE(light->getId(), QString("5"));

    // Same kind: the held object takes the values and stays.
    auto* renamed = new psoe_onoff;
    renamed->setElement_type(psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT);
    renamed->setName("Ceiling");
    QCOMPARE(store->setElement("5", renamed), int(ElementsModel::RETURN_ELEMENT_UPDATE));
    // On an update the caller's object is only a source of values. Pointers to the held element
    // stay valid, and the new object doesn't enter the map.
    QCOMPARE(store->getElementByKey("5"), light);
    QCOMPARE(light->getName(), QString("Ceiling"));

    // Another on/off kind, or another type: replaced; nothing released by the store.
    auto* door = new psoe_onoff;
    door->setElement_type(psoe_onoff::ELEMENT_ONOFF_TYPE_DOOR);
    QCOMPARE(store->setElement("5", door), int(ElementsModel::RETURN_ELEMENT_REPLACE));
    QCOMPARE(store->getElementByKey("5"), door);
    QCOMPARE(door->getId(), QString("5"));
    auto* dimmer = new psoe_dimmer;
    QCOMPARE(store->setElement("5", dimmer), int(ElementsModel::RETURN_ELEMENT_REPLACE));
    QCOMPARE(store->getModel()->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QPointer<psoe_onoff>(light));
    QVERIFY(QPointer<psoe_onoff>(door));
    // Still the one signal from the first call: neither an update nor a replacement announces
    // element_add.
    QCOMPARE(added.count(), 1);

    // Null is refused before it can become a row, so the count stays at 1.
    QCOMPARE(store->setElement("6", nullptr), int(ElementsModel::RETURN_ERROR));
    QCOMPARE(store->getModel()->count(), 1);
}

void TstElementStore::removeElementMatchesTheWholeKey()
{
    auto store = storeWith({});
    // "1" is also the beginning of "10" and "11", which are stored ahead of it. A match on part of
    // the key would remove the wrong element.
    for (const QString key : { "10", "11", "2", "1" })
        store->setElement(key, new psoe_dimmer);
    QPointer<ps_object_element_t> one = store->getElementByKey("1");
    QSignalSpy removed(store.get(), &ElementStore::element_removed);

    store->removeElement("1");
    QCOMPARE(removed.count(), 1);
    QVERIFY(store->getElementByKey("10"));
    QVERIFY(!store->getObjects_list().contains("1"));
    QCOMPARE(store->getModel()->count(), 3);
    QVERIFY(one); // released later, not at once
    // No event loop runs here between the calls, so the deferred deletion is carried out by hand
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!one);

    // element_removed is sent even for a key the store doesn't hold, so a receiver can't take the
    // signal as proof that a row went away.
    store->removeElement("99");
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.last().first().toString(), QString("99"));
    QCOMPARE(store->getModel()->count(), 3);
}

void TstElementStore::copies()
{
    auto store = storeWith({});
    auto* dimmer = new psoe_dimmer(store.get());
    dimmer->setName("Reading lamp");
    dimmer->setFlags(0x7);
    dimmer->setFunction_map({ { "onoff", "2" }, { "dimming", "3" } });
    store->setElement("1", dimmer);
    const QString next = store->getModel()->freeIds().isEmpty() ? "2" : QString();

    // The copy has the class of its source, which the cast confirms, and takes over the function
    // map as well. It belongs to the store but is in neither the map nor the rows until someone
    // stores it.
    auto* copy = qobject_cast<psoe_dimmer*>(store->createElementFrom(dimmer));
    QVERIFY(copy);
    QVERIFY(copy != dimmer);
    QCOMPARE(copy->getName(), dimmer->getName());
    QCOMPARE(copy->getFlags(), 0x7);
    QCOMPARE(copy->getFunction_map(), dimmer->getFunction_map());
    QCOMPARE(copy->parent(), store.get());
    QCOMPARE(store->getObjects_list().size(), 1);
    QCOMPARE(store->getNextId(), QString("2")); // the copy took no key

    psoe_scenario scene;
    scene.setName("Evening");
    scene.setFlags(0x20000000);
    scene.setScenario_id("4");
    scene.setFunction_map({ { "scenario", "9" } });
    // Unlike createElementFrom, this copy leaves the function map behind: the source has
    // "scenario" on item "9", the copy has no functions. Name, flags and scenario id do come over.
    psoe_scenario* sceneCopy = store->createInstanceFrom(&scene);
    QVERIFY(sceneCopy);
    QCOMPARE(sceneCopy->getName(), QString("Evening"));
    QCOMPARE(sceneCopy->getFlags(), 0x20000000);
    QCOMPARE(sceneCopy->getScenario_id(), QString("4"));
    QVERIFY(sceneCopy->getFunction_map().isEmpty());
    QVERIFY(!store->getObjects_list().values().contains(sceneCopy));
    QVERIFY(!store->createElementFrom(nullptr));
}

void TstElementStore::nextIdsAndLookups()
{
    auto store = storeWith({ new psoe_dimmer, new psoe_dimmer, new psoe_dimmer, new psoe_dimmer, new psoe_dimmer });
    // Asking uses the key up. The second call gives "7" although nothing was stored under "6", so
    // call it only when the key will be used.
    QCOMPARE(store->getNextId(), QString("6"));
    QCOMPARE(store->getNextId(), QString("7"));

    QVERIFY(!store->getElementByKey("42"));
    QVERIFY(!store->getElementByKey<psoe_room>("1")); // a dimmer is no room
    QVERIFY(!store->getFirstElementWithFunctionId("42"));
    // The failed lookups above must not leave empty entries behind, as QMap's operator[] would on
    // a map that can be changed.
    QCOMPARE(store->getObjects_list().size(), 5);
    QVERIFY(!store->getObjects_list().contains("42"));
}

void TstElementStore::functionMaps()
{
    auto* ten = new psoe_dimmer;
    auto* two = new psoe_dimmer;
    auto store = storeWith({});
    // The elements are stored with empty function maps and get their functions afterwards, so the
    // lookups have to see changes made after insertion.
    store->setElement("2", two);
    store->setElement("10", ten);
    two->setFunction_map({ { "onoff", "7" } });
    ten->setFunction_map({ { "dimming", "3" }, { "onoff", "7" } });

    // Key order is text order: "10" before "2".
    QCOMPARE(store->getElementsWithFunctionId("7"), (QList<ps_object_element_t*> { ten, two }));
    QCOMPARE(store->getFirstElementWithFunctionId("7"), ten);
    // This is the reverse lookup, from item id to function name. It and getFunctionItemId answer a
    // miss with an empty string.
    QCOMPARE(store->mapFunctionIdToKey(ten, "7"), QString("onoff"));
    QCOMPARE(store->mapFunctionIdToKey(ten, "9"), QString());
    QCOMPARE(store->getFunctionItemId(ten, "dimming"), QString("3"));
    QCOMPARE(store->getFunctionItemId(ten, "stop"), QString());

    QSignalSpy mapChanged(ten, &ps_object_element_t::function_mapChanged);
    // Adds a single entry next to the existing ones and announces the element's map once.
    store->setFunctionMapId(ten, "stop", "11");
    QCOMPARE(mapChanged.count(), 1);
    QCOMPARE(store->getElementFunctionMap(ten).value("stop").toString(), QString("11"));
}

void TstElementStore::scenesByScenaryId()
{
    auto* knxScene = new psoe_scenario;
    knxScene->setScenario_id("4");
    // The cast is needed because 0x80000000 doesn't fit a positive int. With this bit set the
    // scene is passed over by getElementByScenaryId, though getScenarioElements still returns it.
    knxScene->setFlags(int(0x80000000u));
    auto store = storeWith({ knxScene });
    QVERIFY(!store->getElementByScenaryId("4"));

    auto* scene = new psoe_scenario;
    scene->setScenario_id("4");
    store->setElement("2", scene);
    // Both scenes carry id "4" and the flagged one has the lower key, so finding the second shows
    // that the flag decides and not the order.
    QCOMPARE(store->getElementByScenaryId("4"), scene);
    QCOMPARE(store->getScenarioElements().size(), 2);
    QVERIFY(!storeWith({})->getElementByScenaryId("4"));
}

void TstElementStore::optionsAndPageStack()
{
    auto store = storeWith({});
    QVERIFY(!store->getOptionFlag(ElementStore::OPTIONS_FLAG_RESPONSIVE_DESIGN)); // no "flags" at all
    QVERIFY(!store->getOption("flags").isValid());
    QSignalSpy optionsChanged(store.get(), &ElementStore::optionsChanged);
    store->setOptions({ { store->getOptionsFlagsKey(),
        int(ElementStore::OPTIONS_FLAG_RESPONSIVE_DESIGN | ElementStore::OPTIONS_FLAG_SINGLE_ROOM_MODE) } });
    QCOMPARE(optionsChanged.count(), 1);
    QVERIFY(store->getOptionFlag(ElementStore::OPTIONS_FLAG_SINGLE_ROOM_MODE));
    // A mask of several bits asks for all of them. Single room mode is set but the header bit is
    // not, so the answer is false.
    QVERIFY(!store->getOptionFlag(
        ElementStore::OPTIONS_FLAG_SINGLE_ROOM_MODE | ElementStore::OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME));
    // A missing option gives an invalid QVariant, and asking for it doesn't add it to the options.
    QVERIFY(!store->getOption("missing").isValid());
    QVERIFY(!store->getOptions().contains("missing"));

    QVERIFY(store->getRoomsList().isEmpty());
    // "sys" is the only entry of the page stack, and its rooms are not part of the rooms list.
    store->setPage_stack({ { "sys", { "9" } } });
    QVERIFY(store->getRoomsList().isEmpty());
    QCOMPARE(store->getElementsCount(), 0); // "sys" naming no room counts nothing

    // The three flags are distinct single bits.
    const QList<int> flags { ElementStore::OPTIONS_FLAG_RESPONSIVE_DESIGN,
        ElementStore::OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME, ElementStore::OPTIONS_FLAG_SINGLE_ROOM_MODE };
    // Collects the bits seen so far. If two flags were both 4, the second would meet a 4 already
    // in here and fail.
    int all = 0;
    for (int flag : flags) {
        QCOMPARE(qPopulationCount(quint32(flag)), 1);
        QVERIFY((all & flag) == 0);
        all |= flag;
    }
}

void TstElementStore::roomChecksOnDemoRooms()
{
    const QJsonObject database = demoDatabase();
    std::unique_ptr<ElementStore> store(storeFromSection<ElementStore>(database.value("elements").toObject()));
    QVERIFY(store);

    // A room of the demo with a light and its lights icon on.
    psoe_room* room = nullptr;
    psoe_onoff* light = nullptr;
    // Takes the first listed room that has an on/off element of the light type. The typed lookup
    // gives null for members of another class, so they are skipped.
    for (const QString& key : store->getRoomsList()) {
        auto* candidate = store->getElementByKey<psoe_room>(key);
        for (const QString& member : candidate->getElement_list()) {
            auto* onoff = store->getElementByKey<psoe_onoff>(member);
            if (onoff && onoff->getElement_type() == psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT) {
                room = candidate;
                light = onoff;
                break;
            }
        }
        // The break above leaves only the member loop; this one ends the search, so that room and
        // light stay a matching pair.
        if (room)
            break;
    }
    QVERIFY(room && light);
    // Or-ing keeps the room's other flags as the demo project set them.
    room->setFlags(room->getFlags() | psoe_room::ROOM_FLAG_LIGHT_ENABLED);
    QVERIFY(room->getRoom_lightIconVisibility());

    // Every other light of the room off, this one on: the room shows light.
    for (const QString& member : room->getElement_list()) {
        // Dimmers are switched off as well as on/off elements, since one left on could keep the
        // room lit and spoil the first check.
        if (auto* onoff = store->getElementByKey<psoe_onoff>(member))
            onoff->setStatus_onoff(false);
        if (auto* dimmer = store->getElementByKey<psoe_dimmer>(member))
            dimmer->setStatus_onoff(false);
    }
    // The check works on the room that sent the signal, so it is asked for by emitting from the
    // room and not by calling the store.
    emit room->checkLightsExternal();
    QVERIFY(!room->getRoom_light_status());
    light->setStatus_onoff(true);
    emit room->checkLightsExternal();
    QVERIFY(room->getRoom_light_status());

    room->setFlags(room->getFlags() & ~psoe_room::ROOM_FLAG_LIGHT_ENABLED);
    emit room->checkIconVisibilityExternal();
    QVERIFY(!room->getRoom_lightIconVisibility());
}

void TstElementStore::roomMeanTemperature_data()
{
    QTest::addColumn<QStringList>("readings"); // "" = never reported
    QTest::addColumn<qreal>("mean");
    QTest::newRow("reported and unreported") << QStringList { "21.26", "" } << 21.3;
    // Each reading is rounded to one decimal before the mean is taken, and the mean is not rounded
    // again: 21.26 becomes 21.3, and (21.3 + 19) / 2 is 20.15, where the raw values would give
    // 20.13.
    QTest::newRow("two reported") << QStringList { "21.26", "19" } << 20.15;
    // A reported 0 is a reading like the others: 21.3 / 2 is 10.65. Only a thermostat that never
    // reported is left out of the divisor.
    QTest::newRow("reported zero counts") << QStringList { "21.26", "0" } << 10.65;
    QTest::newRow("below zero") << QStringList { "-2" } << -2.0;
    // With nothing to divide by, the mean is 0.
    QTest::newRow("none reported") << QStringList { "", "" } << 0.0;
    QTest::newRow("no thermostat") << QStringList {} << 0.0;
}

void TstElementStore::roomMeanTemperature()
{
    QFETCH(QStringList, readings);
    QFETCH(qreal, mean);

    auto* room = new psoe_room;
    room->setFlags(psoe_room::ROOM_FLAG_TEMPERATURE_ENABLED);
    // The room comes first and so gets key "1" from storeWith. The thermostats follow from "2",
    // which is why member keys are i + 2.
    QList<ps_object_element_t*> elements { room };
    QStringList members;
    for (int i = 0; i < readings.size(); ++i) {
        auto* thermostat = new psoe_thermostat;
        // Each thermostat listens to an item id of its own, 100, 101 and so on, so a reading
        // reaches just the one it is meant for.
        thermostat->setFunction_map({ { "temperature", QString::number(100 + i) } });
        elements << thermostat;
        members << QString::number(i + 2);
    }
    room->setElement_list(members);
    auto store = storeWith(elements);
    for (int i = 0; i < readings.size(); ++i) {
        if (!readings.at(i).isEmpty())
            store->getElementByKey(members.at(i))->datapointEvent(QString::number(100 + i), readings.at(i));
    }
    emit room->checkTemperatureExternal();
    QCOMPARE(room->getRoom_temperature_status(), mean);
    // The icon depends on the room having a thermostat, not on a report: two silent ones show it
    // with a mean of 0, an empty room hides it.
    QCOMPARE(room->getRoom_temperatureIconVisibility(), !readings.isEmpty());
}

void TstElementStore::roomCheckFromNoRoomChangesNothing()
{
    auto* room = new psoe_room;
    auto* light = new psoe_onoff;
    light->setStatus_onoff(true);
    room->setElement_list({ "2" });
    auto store = storeWith({ room, light });
    // A light's own signal wired to the check: the sender is no room.
    connect(light, &psoe_onoff::status_onoffChanged, store.get(), &ElementStore::roomCheckLights);
    // The light is already on, so it goes off first to make both steps real changes that set off
    // the wired check.
    light->setStatus_onoff(false);
    light->setStatus_onoff(true);
    // The room does contain a lit light, so its status would be true here if the check had picked
    // this room.
    QVERIFY(!room->getRoom_light_status());
    // Called directly, outside a signal, sender() is null; the slot has to cope with that.
    store->roomCheckLights(); // no sender at all
    QVERIFY(!room->getRoom_light_status());
}

void TstElementStore::winterSummerReachesEveryThermostat()
{
    QList<psoe_thermostat*> thermostats;
    QList<ps_object_element_t*> elements;
    for (int i = 0; i < 3; ++i) {
        auto* thermostat = new psoe_thermostat;
        thermostat->setFunction_map({ { "wintersummer", QString::number(20 + i) } });
        thermostats << thermostat;
        elements << thermostat;
    }
    auto store = storeWith(elements);
    QSignalSpy relayed(store.get(), &ElementStore::broadCastWinterSummer);
    // QSignalSpy is a QObject and can't be copied, so the list holds shared pointers to the spies.
    QList<std::shared_ptr<QSignalSpy>> sent;
    for (psoe_thermostat* thermostat : thermostats)
        sent << std::make_shared<QSignalSpy>(thermostat, &ps_object_element_t::datapointCmd);

    // One thermostat switches to summer: every thermostat, the sender too, sends it to its item.
    emit thermostats.at(1)->broadcast_wintersummer(false);
    QCOMPARE(relayed.count(), 0); // queued into the store
    // The relay arrives through the event loop, which this macro keeps running until the count
    // fits or time runs out.
    QTRY_COMPARE(relayed.count(), 1);
    for (int i = 0; i < 3; ++i) {
        QTRY_COMPARE(sent.at(i)->count(), 1);
        // Each thermostat sends to its own "wintersummer" item, 20 to 22, and false goes out as
        // "0".
        QCOMPARE(sent.at(i)->first(), (QVariantList { QString::number(20 + i), "0" }));
    }

    // Binding the same elements again wires no second connection.
    const ps_elements_map map = store->getObjects_list();
    // The empty map in between is needed: setting the equal map directly would be passed over and
    // nothing would be bound again. The elements live on meanwhile as children of the store.
    store->setObjects_list({});
    store->setObjects_list(map);
    emit thermostats.at(0)->broadcast_wintersummer(true);
    QTRY_COMPARE(relayed.count(), 2);
    QTRY_COMPARE(sent.at(2)->count(), 2);
    // The waits above stop as soon as the count is 2. A second connection would deliver a little
    // later, so the loop runs on before the counts are compared again.
    QTest::qWait(20);
    QCOMPARE(relayed.count(), 2);
    QCOMPARE(sent.at(2)->count(), 2);
}

void TstElementStore::presenceSimulationFunctions()
{
    ItemStore items;
    auto* played = items.createItem();
    played->setFlags(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION);
    items.setInstance("2", played);
    items.setInstance("3", items.createItem());
    m_host.items = &items;

    auto store = storeWith({});
    psoe_dimmer dimmer;
    // One function for each case: item "3" exists without the presence flag, "2" has it, and "99"
    // is no item at all. Only "onoff" is left in the result.
    dimmer.setFunction_map({ { "dimming", "3" }, { "onoff", "2" }, { "value", "99" } });
    QCOMPARE(store->getPresenceSimulationFunctionMap(&dimmer), (QVariantMap { { "onoff", "2" } }));
    QVERIFY(store->getPresenceSimulationFunctionMap(nullptr).isEmpty());
    // Asking about the unknown item must not create it.
    QVERIFY(!items.getObjects_list().contains("99"));

    m_host.items = nullptr; // no project: nothing playable
    QVERIFY(store->getPresenceSimulationFunctionMap(&dimmer).isEmpty());
}

void TstElementStore::createElementOfUnknownType()
{
    auto store = storeWith({});
    // These numbers give no element, so a caller has to expect null. 11 gives a room that belongs
    // to the store but has no key or map entry yet.
    for (int type : { 12, 16, 10, -1 })
        QVERIFY2(!store->createElementOfType(type), qPrintable(QString::number(type)));
    ps_object_element_t* room = store->createElementOfType(11);
    QVERIFY(qobject_cast<psoe_room*>(room));
    QCOMPARE(room->parent(), store.get());
    QVERIFY(store->getObjects_list().isEmpty());
}

// The network manager as the elements meet it: on a thread of its own, it
// takes commands and sends live values.
class PeerDouble : public QObject
{
    Q_OBJECT

public:
    // Counted on the peer's thread and read on the test's thread, hence atomic.
    QAtomicInt commands;
    QThread* commandThread = nullptr;

signals:
    void datapointEvent(const QString& itemKey, const QString& value);

public slots:
    void datapointCmd(const QString&, const QString&)
    {
        // Set before the count goes up; the test reads it only after it has seen the count, so the
        // thread pointer is there by then.
        commandThread = QThread::currentThread();
        commands.ref();
    }
};

void TstElementStore::liveValuesCrossToThePeerOnce()
{
    QThread thread;
    PeerDouble peer;
    // Commands from the elements then have to cross threads and run in this thread's event loop.
    // The peer has no parent, which moveToThread requires.
    peer.moveToThread(&thread);
    thread.start();
    // Set ahead of storeWith, so that the peer is already known when the store binds its elements.
    stores::StoreHost::setLiveValuePeer(&peer);

    auto* light = new psoe_onoff;
    light->setFunction_map({ { "onoff", "7" } });
    auto store = storeWith({ light });
    const ps_elements_map map = store->getObjects_list();
    for (int i = 0; i < 3; ++i) { // the store binds again on every new map
        store->setObjects_list({});
        store->setObjects_list(map);
    }
    light->cmd_on();
    QTRY_COMPARE(int(peer.commands), 1);
    QCOMPARE(peer.commandThread, &thread);
    // Gives surplus deliveries time to arrive. The map was bound four times, so one more
    // connection for each binding would bring the count to 4.
    QTest::qWait(20);
    QCOMPARE(int(peer.commands), 1);

    // The way back: "7" is the item behind the light's "onoff" function, so the value "1" switches
    // it on.
    emit peer.datapointEvent("7", "1");
    QTRY_VERIFY(light->getStatus_onoff());

    // The peer is a local object, so the host's pointer to it is cleared before it goes. The
    // thread must have finished before its QThread is destroyed, hence quit and then wait.
    stores::StoreHost::setLiveValuePeer(nullptr);
    thread.quit();
    thread.wait();
}

// The guiless main still creates a QCoreApplication, which the queued signals and deferred
// deletions above depend on.
QTEST_GUILESS_MAIN(TstElementStore)

#include "tst_elementstore.moc"
