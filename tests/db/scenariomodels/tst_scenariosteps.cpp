/*
 * Qt Test cases for the editable steps of a scene and for the list model that holds them. The
 * first group builds single steps directly on a stored ps_object_t, the second goes through a
 * Scenario and the ScenarioActionsList it returns from getSteps(). A step copies its stored object
 * into a buffer, its setters change that buffer, and save() writes it back, so several tests
 * compare both sides. List changes are watched through modelReset and dataChanged, and expected
 * log messages are announced before the call that causes them. Each test starts on a newly built
 * demo project, which the steps use to look up elements, scenes and notifications.
 */
#include "demoscenes.h"

#include <scenariomodels/scenario.h>
#include <scenariomodels/scenarioactionkinds.h>
#include <scenariomodels/scenarioactionslist.h>
#include <storecore/storeregistration.h>
#include <storemodels/editinginterfaces.h>
#include <theme/theme.h>

#include <database/definition/type_object.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace database::persistent::objects;
using database::definition::type_object_t;
using Roles = ScenarioActionsList::Roles;

namespace {

// Order and delay come last here, unlike in the constructor, so that most calls can leave them
// out. The parent owns the result; with the test object as parent it outlives the local step that
// reads and writes it.
ps_object_t* stepObject(const type_object_t& type, const QString& id, const QString& value, QObject* parent,
    int order = 1, int delay = 0)
{
    return new ps_object_t(true, order, delay, type, id, value, parent);
}

} // namespace

class TstScenarioSteps : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the store types are registered by the time a project
    // is built.
    void initTestCase() { stores::registerStoreTypes(); }
    // Qt Test calls this before each test function and each data row, so a test may change
    // elements or scenes of the project without disturbing the next one.
    void init() { project.reset(new DemoScenes); }
    // Runs after the local steps and scenes of the test function have been destroyed, so none of
    // them is left holding the raw project pointer.
    void cleanup() { project.reset(); }

    void sceneStepActions_data();
    void sceneStepActions();
    void elementStepResolvesItsElement();
    void elementStepFollowsItsId();
    void typeChangeKeepsTheKind();
    void notificationStepAlwaysSendsOne();
    void ruleStepOffersNothing();
    void saveWritesTheBuffer();

    void loadKeepsKeyOrderAndRuleSteps();
    void nextKeys_data();
    void nextKeys();
    void addedSteps();
    void pickerAddsThroughTheInterface();
    void replacementKeepsKeyAndStoredValues();
    void sameTargetOnlyAnnounces();
    void notificationStepCannotChangeTarget();
    void functionAndValueChanges();
    void setDataWritesOnlyTheDelay();

private:
    std::unique_ptr<DemoScenes> project;
};

// The rows vary the scene element "16" and the step's value. They cover the three shapes of the
// action list: 128 numbers, play with stop, and play alone.
void TstScenarioSteps::sceneStepActions_data()
{
    QTest::addColumn<QString>("knxNr");
    QTest::addColumn<bool>("stoppable");
    QTest::addColumn<bool>("shown"); // a scene element shows the scene
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("firstKeys");
    QTest::addColumn<int>("count");
    // Position of the action whose value equals the step's value, counted in text order of the
    // action keys; -1 when no action has that value.
    QTest::addColumn<int>("valueIndex");
    QTest::addColumn<QString>("room");

    // In text order "2" follows "0", "1", "10".."19" and "100".."127".
    QTest::newRow("knx number") << "5" << false << true << "2" << QStringList { "0", "1", "10", "100" } << 128
                                << 40 << "Living room";
    // Among "0" to "127" sorted as text, "99" comes last, so its index is 127 and not 99.
    QTest::newRow("knx last") << "5" << false << true << "99" << QStringList { "0", "1", "10", "100" } << 128
                              << 127 << "Living room";
    // Number "0" does not lead to the number list. The stoppable flag adds "stop", whose value "0"
    // is found at index 1, behind "play".
    QTest::newRow("number 0, stoppable, stop")
        << "0" << true << true << "0" << QStringList { "play", "stop" } << 2 << 1 << "Living room";
    // A text that is no number is treated like "0"; value "1" is play, index 0.
    QTest::newRow("not a number, play")
        << "nan" << true << true << "1" << QStringList { "play", "stop" } << 2 << 0 << "Living room";
    // Without the flag there is no "stop", so the stored value "0" matches no action and the index
    // is -1.
    QTest::newRow("empty, not stoppable")
        << "" << false << true << "0" << QStringList { "play" } << 1 << -1 << "Living room";
    // The element has a number and the flag, but it belongs to another scene, so neither counts:
    // play alone remains and the room is empty.
    QTest::newRow("no scene element")
        << "5" << true << false << "1" << QStringList { "play" } << 1 << 0 << "";
}

// The element is fully prepared before the step is built, so the results do not depend on the step
// noticing later changes.
void TstScenarioSteps::sceneStepActions()
{
    QFETCH(QString, knxNr);
    QFETCH(bool, stoppable);
    QFETCH(bool, shown);
    QFETCH(QString, value);

    auto* movieNight = project->elements->getElementByKey<psoe_scenario>("16");
    QVERIFY(movieNight);
    movieNight->setKnx_nr(knxNr);
    // Both branches share the same base bits, so the rows differ in the stoppable bit alone.
    movieNight->setFlags(stoppable ? int(psoe_scenario::SCENARIO_FLAG_STOPPABLE) | 0x7 : 0x7);
    // The element stays in the store but points at another scene id, which leaves scene "2"
    // without an element that shows it.
    if (!shown)
        movieNight->setScenario_id("elsewhere");

    ScenarioActionByScenario step(
        project.get(), "1", stepObject(type_object_t::scenary, "2", value, this), nullptr);
    const QMap<QString, QString> actions = step.getFunctionActions();
    QCOMPARE(step.getFunctions(), QStringList { "knxscenario" });
    QFETCH(QStringList, firstKeys);
    // QMap keeps its keys sorted, so this checks text order. mid() returns what there is when the
    // map has fewer than four keys, as with play and stop.
    QCOMPARE(actions.keys().mid(0, 4), firstKeys);
    QFETCH(int, count);
    QCOMPARE(actions.size(), count);
    QFETCH(int, valueIndex);
    QCOMPARE(step.getValueIndex(), valueIndex);
    // Name and icon are the same in each row, with or without a scene element; the room is what
    // depends on the element.
    QCOMPARE(step.getParentName(), QString("Movie night"));
    QFETCH(QString, room);
    QCOMPARE(step.getParentRoom(), room);
    QCOMPARE(step.getParentIcon(), QString("_ico_szenario"));
    QCOMPARE(step.getIdIndex(), 0);
}

// An element step stores the id of an item, not of an element, and finds the element through the
// item: item "2" leads to element "10". The second half uses an item that no element has.
void TstScenarioSteps::elementStepResolvesItsElement()
{
    ScenarioActionByElement dimming(
        project.get(), "1", stepObject(type_object_t::item, "2", "40", this), nullptr);
    auto* ceiling = project->elements->getElementByKey("10");
    QCOMPARE(dimming.getElement(), ceiling);
    QCOMPARE(dimming.getParentName(), QString("Ceiling light"));
    QCOMPARE(dimming.getParentRoom(), QString("Living room"));
    QCOMPARE(dimming.getParentIcon(), Theme::iconNameOf(ceiling));
    // The two lookups run in opposite directions over the element's functions: item "2" gives
    // "dimming", while "onoff" gives item "1".
    QCOMPARE(dimming.getFunctionForItemId("2"), QString("dimming"));
    QCOMPARE(dimming.getItemIdForFunction("onoff"), QString("1"));
    QCOMPARE(dimming.getFunctions(), project->elements->getFunctionKeys(ceiling));
    QCOMPARE(dimming.getIdIndex(), project->elements->getFunctionKeys(ceiling).indexOf("dimming"));
    // The comparison above would also hold if both sides were -1; this line rules that out.
    QVERIFY(dimming.getIdIndex() >= 0);

    ScenarioActionByElement nowhere(
        project.get(), "2", stepObject(type_object_t::item, "999", "1", this), nullptr);
    // For an unknown item the step still returns an element, a substitute that is its own child
    // and goes away with it. Callers get no null pointer, but empty texts, the circle icon and
    // indexes of -1.
    QVERIFY(nowhere.getElement());
    QCOMPARE(nowhere.getElement()->parent(), &nowhere);
    QCOMPARE(nowhere.getParentName(), QString());
    QCOMPARE(nowhere.getParentRoom(), QString());
    QCOMPARE(nowhere.getParentIcon(), QString("_ico_circle"));
    QCOMPARE(nowhere.getIdIndex(), -1);
    QCOMPARE(nowhere.getFunctions(), QStringList());
    QCOMPARE(nowhere.getValueIndex(), -1);
}

void TstScenarioSteps::elementStepFollowsItsId()
{
    ScenarioActionByElement step(
        project.get(), "1", stepObject(type_object_t::item, "2", "40", this), nullptr);
    // One shared list records the order across different signals, which separate spies would not
    // show. The name is read inside the handler, so the entry holds what the step reports at that
    // very moment.
    QStringList emitted;
    connect(&step, &ScenarioAction::idChanged, this, [&] { emitted << "id"; });
    connect(
        &step, &ScenarioAction::parentNameChanged, this, [&] { emitted << "name:" + step.getParentName(); });
    connect(&step, &ScenarioAction::parentIconChanged, this, [&] { emitted << "icon"; });

    // Setting the id the step already has emits nothing.
    step.setID("2");
    QCOMPARE(emitted, QStringList());

    // Item "24" is the kitchen's ceiling spots: the first pair of signals
    // comes before the element follows, the second after.
    step.setID("24");
    QCOMPARE(emitted, (QStringList { "id", "name:Ceiling light", "icon", "name:Ceiling spots", "icon" }));
    QCOMPARE(step.getParentRoom(), QString("Kitchen"));
    QCOMPARE(step.getObject()->getId(), QString("2")); // the buffer only
}

// setType() changes the type text and the icon that follows from it. The functions still come from
// the element, because the object keeps its class; a real change of kind needs a new step, as
// updateStepAtIndex() makes one.
void TstScenarioSteps::typeChangeKeepsTheKind()
{
    ScenarioActionByElement step(
        project.get(), "1", stepObject(type_object_t::item, "2", "40", this), nullptr);
    QSignalSpy types(&step, &ScenarioAction::typeChanged);
    QSignalSpy names(&step, &ScenarioAction::parentNameChanged);
    const QStringList functions = step.getFunctions();
    step.setType("@scenary");
    QCOMPARE(types.count(), 1);
    QCOMPARE(names.count(), 1);
    QCOMPARE(step.getFunctions(), functions);
    QCOMPARE(step.getParentIcon(), QString("_ico_szenario"));
}

// A notification step has a single meaningful value, "1". The constructor puts it into the buffer
// whatever is stored, and the stored object follows at save().
void TstScenarioSteps::notificationStepAlwaysSendsOne()
{
    auto* object = stepObject(type_object_t::notify, "4", "0", this);
    ScenarioActionByNotification step(project.get(), "1", object, nullptr);
    QCOMPARE(step.getValue(), QString("1"));
    QCOMPARE(step.getParentName(), project->notifications->getObjects_list().value("4")->getName());
    QCOMPARE(step.getParentIcon(), QString("_ico_notification_user"));
    QCOMPARE(step.getFunctions(), QStringList { "notify_exec" });
    QCOMPARE(step.getValueIndex(), 0);
    // Building the step leaves the stored "0" untouched, so opening a scene does not alter its
    // data.
    QCOMPARE(object->getValue(), QString("0"));
    step.save();
    QCOMPARE(object->getValue(), QString("1"));

    ScenarioActionByNotification missing(
        project.get(), "2", stepObject(type_object_t::notify, "77", "", this), nullptr);
    QCOMPARE(missing.getParentName(), QString());
    // An empty stored value also becomes "1", even when the notification itself does not exist.
    QCOMPARE(missing.getValue(), QString("1"));
}

// A rule step has no functions and no actions, yet the general step calls must still give usable
// answers for it.
void TstScenarioSteps::ruleStepOffersNothing()
{
    ScenarioActionByRule step(project.get(), "6", stepObject(type_object_t::rules, "1", "0", this), nullptr);
    QCOMPARE(step.getFunctions(), QStringList());
    QVERIFY(step.getFunctionActions().isEmpty());
    QCOMPARE(step.getValueIndex(), -1);
    // The id index is 0 although the function list is empty, so it must not be used unchecked to
    // index that list.
    QCOMPARE(step.getIdIndex(), 0);
    QCOMPARE(step.getParentIcon(), QString());
    // No function map is involved here: the first lookup answers with the step's key "6", the
    // second with the rule id "1", even for the made-up name "any".
    QCOMPARE(step.getFunctionForItemId("1"), QString("6"));
    QCOMPARE(step.getItemIdForFunction("any"), QString("1"));
}

void TstScenarioSteps::saveWritesTheBuffer()
{
    // The starting order 3, delay 500 and value "40" all differ from what is set below, so a field
    // that save() left out would show.
    auto* object = stepObject(type_object_t::item, "2", "40", this, 3, 500);
    ScenarioActionByElement step(project.get(), "1", object, nullptr);
    step.setDelay(2000);
    step.setEnabled(false);
    step.setOrder(7);
    step.setValue("60");
    step.setID("24");
    // Setters reach the buffer only; the stored object keeps its old values until save().
    QCOMPARE(object->getDelay(), 500);
    QCOMPARE(object->getValue(), QString("40"));

    step.save();
    QCOMPARE(object->getEnabled(), false);
    QCOMPARE(object->getOrder(), 7);
    QCOMPARE(object->getDelay(), 2000);
    // The type was not touched and is written back in its stored form.
    QCOMPARE(object->getType(), QString("@item"));
    QCOMPARE(object->getId(), QString("24"));
    QCOMPARE(object->getValue(), QString("60"));
}

// The rows follow the text order of the step keys and not the order field, which is just one more
// value of a row.
void TstScenarioSteps::loadKeepsKeyOrderAndRuleSteps()
{
    // Leaving home holds keys "1" to "12", orders equal to the keys.
    Scenario leaving(project.get(), nullptr, "3", project->scenes->getScenaryByKey("3"), nullptr);
    ScenarioActionsList* steps = leaving.getSteps();
    // The tester listens to the model and checks its indexes and signals on each change below; a
    // broken model rule fails the test without a separate check.
    QAbstractItemModelTester tester(steps, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList keys;
    for (ScenarioAction* step : steps->getStepList())
        keys << step->getStepID();
    QCOMPARE(keys, (QStringList { "1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9" }));
    // Row 1 holds key "10" and therefore order 10, because "10" sorts directly after "1".
    QCOMPARE(steps->data(steps->index(1), Roles::ROLE_SCENARIO_STEP_ORDER).toInt(), 10);

    // A rule step is a row like the others (so a save sends it back); a type
    // no kind knows is left out.
    auto* scene = project->scenes->getScenaryByKey("3");
    // This is a copy of the map; the scene sees the two new entries when the map is set again.
    ps_objects_map map = scene->getObjects();
    map.insert("13", stepObject(type_object_t::rules, "1", "0", scene, 13));
    auto* unknown = new ps_object_t(scene);
    unknown->setType("@elsewhere");
    map.insert("14", unknown);
    QSignalSpy resets(steps, &QAbstractItemModel::modelReset);
    // Setting the map makes the list load its steps anew, within a single model reset.
    scene->setObjects_list(map);
    QCOMPARE(resets.count(), 1);
    // The twelve steps from before plus the rule "13"; the step "14" of unknown type gets no row.
    QCOMPARE(steps->rowCount(), 13);
    // "13" sorts after "1", "10", "11" and "12" and before "2", which puts it at row 4.
    ScenarioAction* rule = steps->getStepAtIndex(4);
    QVERIFY(qobject_cast<ScenarioActionByRule*>(rule));
    QCOMPARE(rule->getStepID(), QString("13"));
    QCOMPARE(steps->data(steps->index(4), Roles::ROLE_SCENARIO_STEP_TYPE).toString(), QString("@rules"));
    QCOMPARE(steps->data(steps->index(4), Roles::ROLE_SCENARIO_STEP_PARENT_ICON).toString(), QString());
}

// The next key is the highest key read as a number plus one. The next order is the highest order
// plus one, counted from at least 0.
void TstScenarioSteps::nextKeys_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("orders");
    QTest::addColumn<QString>("nextKey");
    QTest::addColumn<int>("nextOrder");

    // With no steps both counts start from 0, so key and order are 1.
    QTest::newRow("empty") << QStringList() << QList<int>() << "1" << 1;
    // "x" counts 0, so 3 is the highest key and "4" follows; orders 1 and 2 give 3.
    QTest::newRow("not a number counts 0") << QStringList { "3", "x" } << QList<int> { 1, 2 } << "4" << 3;
    // "9" is the last key as text, but 10 is the highest number, so "11" follows and not the "10"
    // that is already taken.
    QTest::newRow("text order is no number order")
        << QStringList { "10", "9" } << QList<int> { 1, 1 } << "11" << 2;
    // The highest order is 5, wherever it stands, so the next is 6.
    QTest::newRow("negative and zero orders")
        << QStringList { "1", "2", "3" } << QList<int> { 5, -2, 0 } << "4" << 6;
    // The highest order is -1, which alone would give 0; counting from at least 0 gives 1.
    QTest::newRow("only negative orders") << QStringList { "1", "2" } << QList<int> { -1, -5 } << "3" << 1;
}

void TstScenarioSteps::nextKeys()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, orders);
    QFETCH(QString, nextKey);
    ps_objects_map map;
    for (int i = 0; i < keys.size(); ++i)
        map.insert(keys.at(i), stepObject(type_object_t::item, "1", "0", this, orders.at(i)));
    // Declared before the scene that points to it, so it is destroyed after that scene.
    ps_object_scenary_t stored(true, map, 0, QString());
    Scenario scene(project.get(), nullptr, "9", &stored, nullptr);
    QCOMPARE(scene.getSteps()->nextStepId(), nextKey);
    QFETCH(int, nextOrder);
    QCOMPARE(scene.getSteps()->nextOrder(), nextOrder);

    // The key an added step takes, with the row at the end.
    ScenarioAction* added = scene.getSteps()->addStepFromScenaryKey("1");
    // Asking for nextStepId() above did not use the key up: the added step takes the same one.
    QCOMPARE(added->getStepID(), nextKey);
    // An added step goes to the end even where its key would sort earlier: "11" comes after "9"
    // here, although it would stand between "10" and "9" after a fresh load.
    QCOMPARE(scene.getSteps()->getStepAtIndex(keys.size()), added);
}

// Adds one step through each of the add calls to an empty scene and checks the defaults that the
// new steps share and those that depend on the kind.
void TstScenarioSteps::addedSteps()
{
    ps_object_scenary_t stored;
    Scenario scene(project.get(), nullptr, "9", &stored, nullptr);
    ScenarioActionsList* steps = scene.getSteps();
    QAbstractItemModelTester tester(steps, QAbstractItemModelTester::FailureReportingMode::QtTest);

    ScenarioAction* dimmer = steps->addStepFromElement(project->elements->getElementByKey("10"));
    // An element whose primary function has no item: the first non-empty item of its map.
    psoe_onoff odd;
    // The primary function of this element is not in the map. "a" is passed over because its item
    // is empty, so "b" supplies item "7".
    odd.setFunction_map({ { "a", "" }, { "b", "7" } });
    ScenarioAction* fallback = steps->addStepFromElement(&odd);
    ScenarioAction* scenePlay = steps->addStepFromScenaryKey("2");
    ScenarioAction* rule = steps->addStepFromRuleKey("1");
    ScenarioAction* notification = steps->addStepFromNotificationKey("4");

    QCOMPARE(steps->rowCount(), 5);
    QVERIFY(qobject_cast<ScenarioActionByElement*>(dimmer));
    QCOMPARE(dimmer->getId(), QString("2")); // the dimmer's primary function is "dimming"
    QCOMPARE(fallback->getId(), QString("7"));
    QVERIFY(qobject_cast<ScenarioActionByScenario*>(scenePlay));
    QVERIFY(qobject_cast<ScenarioActionByRule*>(rule));
    QVERIFY(qobject_cast<ScenarioActionByNotification*>(notification));

    // Starting values by row: "0" for the two element steps and the rule, "1" for the scene, which
    // means play, and "1" for the notification.
    const QStringList values { "0", "0", "1", "0", "1" };
    for (int row = 0; row < 5; ++row) {
        ScenarioAction* step = steps->getStepAtIndex(row);
        // Keys and orders both run on from the highest in the list, so row 0 has "1" and 1, and
        // row 4 has "5" and 5.
        QCOMPARE(step->getStepID(), QString::number(row + 1));
        QCOMPARE(step->getOrder(), row + 1);
        QCOMPARE(step->getDelay(), 100);
        QCOMPARE(step->getEnabled(), true);
        QCOMPARE(step->getValue(), values.at(row));
        // The stored object made for an added step belongs to the list and not to the scene's
        // stored data.
        QCOMPARE(step->getObject()->parent(), steps);
        // With C++ ownership set, the QML engine's garbage collector does not delete a step that
        // was handed to QML.
        QCOMPARE(QQmlEngine::objectOwnership(step), QQmlEngine::CppOwnership);
    }
    // The buffer shows "1" while the new stored object still holds "0"; the two agree after a
    // save().
    QCOMPARE(notification->getObject()->getValue(), QString("0"));
    QTest::ignoreMessage(QtWarningMsg, "ScenarioActionsList::getStepAtIndex: no row 5");
    // Row 5 is one past the last row, 4. The answer is a null pointer and a warning, so callers
    // must check the result.
    QCOMPARE(steps->getStepAtIndex(5), nullptr);

    // Removing row 1 moves the scene step from row 2 up to row 1. The later call for row 7 warns
    // and removes nothing.
    steps->removeStepAtIndex(1);
    QTest::ignoreMessage(QtWarningMsg, "ScenarioActionsList::removeStepAtIndex: no row 7");
    steps->removeStepAtIndex(7);
    QCOMPARE(steps->rowCount(), 4);
    QCOMPARE(steps->getStepAtIndex(1), scenePlay);
}

// Reaches the list as a plain QObject, in the way of code that knows only the interface.
// qobject_cast finds it only if the class declares that interface to Qt's meta-object system;
// otherwise the pointer is null.
void TstScenarioSteps::pickerAddsThroughTheInterface()
{
    ps_object_scenary_t stored;
    Scenario scene(project.get(), nullptr, "9", &stored, nullptr);
    QObject* asObject = scene.getSteps();
    auto* steps = qobject_cast<stores::SceneStepList*>(asObject);
    QVERIFY(steps);
    QObject* added = steps->addStepFromScenaryKey("3");
    QVERIFY(qobject_cast<ScenarioActionByScenario*>(added));
    QCOMPARE(scene.getStepCount(), 1);
}

// updateStepAtIndex() with another kind puts a new step object into the row. It keeps the key,
// takes enabled, order and delay from the stored object, and starts with an empty value.
void TstScenarioSteps::replacementKeepsKeyAndStoredValues()
{
    Scenario movie(project.get(), nullptr, "2", project->scenes->getScenaryByKey("2"), nullptr);
    ScenarioActionsList* steps = movie.getSteps();
    QAbstractItemModelTester tester(steps, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Row 3 is step "4": the RGB colour, order 4, delay 500.
    QPointer<ScenarioAction> old = steps->getStepAtIndex(3);
    QCOMPARE(old->getStepID(), QString("4"));
    // These edits are in the old step's buffer and are not saved; the new step must show the
    // stored 500, true and 4 instead.
    old->setDelay(9000);
    old->setEnabled(false);
    old->setOrder(1);

    steps->updateStepAtIndex(3, "@scenary", "4");
    ScenarioAction* replaced = steps->getStepAtIndex(3);
    QVERIFY(qobject_cast<ScenarioActionByScenario*>(replaced));
    QCOMPARE(replaced->getStepID(), QString("4"));
    QCOMPARE(replaced->getId(), QString("4"));
    // The old value was a colour and means nothing to a scene, so it is not carried over.
    QCOMPARE(replaced->getValue(), QString());
    QCOMPARE(replaced->getEnabled(), true);
    QCOMPARE(replaced->getOrder(), 4);
    QCOMPARE(replaced->getDelay(), 500);
    QCOMPARE(replaced->getParentName(), QString("Good night"));
    // The old step is still alive right after the replacement, so a caller that is still using it
    // does not hold a dangling pointer.
    QVERIFY(old);
    // Deferred deletions wait for the event loop, which does not run inside a test function, so
    // the event is delivered by hand.
    QCoreApplication::sendPostedEvents(old, QEvent::DeferredDelete);
    QVERIFY(!old);

    // And back to an element: "@item" names the element, the step takes its primary item.
    steps->updateStepAtIndex(3, "@item", "20");
    ScenarioAction* back = steps->getStepAtIndex(3);
    QVERIFY(qobject_cast<ScenarioActionByElement*>(back));
    QCOMPARE(back->getStepID(), QString("4"));
    QCOMPARE(back->getId(), QString("24"));
    QCOMPARE(back->getParentName(), QString("Ceiling spots"));

    // Within the kind the step stays and only its target changes.
    steps->updateStepAtIndex(3, "@item", "11");
    // Same kind, so the same object stays. Element "11" resolves to item "3", and the value is
    // cleared because the target is a different one.
    QCOMPARE(steps->getStepAtIndex(3), back);
    QCOMPARE(back->getId(), QString("3"));
    QCOMPARE(back->getValue(), QString());
}

// Choosing the target a step already has keeps its object and value, unlike a change to another
// target, which empties the value.
void TstScenarioSteps::sameTargetOnlyAnnounces()
{
    Scenario movie(project.get(), nullptr, "2", project->scenes->getScenaryByKey("2"), nullptr);
    ScenarioActionsList* steps = movie.getSteps();
    QSignalSpy resets(steps, &QAbstractItemModel::modelReset);
    QSignalSpy changes(steps, &QAbstractItemModel::dataChanged);
    ScenarioAction* step = steps->getStepAtIndex(2); // item "3", the floor lamp "11"
    steps->updateStepAtIndex(2, "@item", "11");
    QCOMPARE(steps->getStepAtIndex(2), step);
    QCOMPARE(step->getValue(), QString("0"));
    QCOMPARE(resets.count(), 0);
    // The row is still announced once, so views read it again although nothing in it differs.
    QCOMPARE(changes.count(), 1);
}

// Notification steps have no way to another target in updateStepAtIndex(). The call logs a
// critical message and leaves object and id as they were.
void TstScenarioSteps::notificationStepCannotChangeTarget()
{
    Scenario night(project.get(), nullptr, "4", project->scenes->getScenaryByKey("4"), nullptr);
    ScenarioActionsList* steps = night.getSteps();
    ScenarioAction* notification = steps->getStepAtIndex(1); // key "10"
    QVERIFY(qobject_cast<ScenarioActionByNotification*>(notification));
    QSignalSpy resets(steps, &QAbstractItemModel::modelReset);
    QSignalSpy changes(steps, &QAbstractItemModel::dataChanged);
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled scenario step type.");
    steps->updateStepAtIndex(1, "@scenary", "1");
    QCOMPARE(resets.count(), 0);
    // The refused change is announced as well, so one dataChanged does not prove that the step
    // changed.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(steps->getStepAtIndex(1), notification);
    QCOMPARE(notification->getId(), QString("4"));
}

void TstScenarioSteps::functionAndValueChanges()
{
    Scenario movie(project.get(), nullptr, "2", project->scenes->getScenaryByKey("2"), nullptr);
    ScenarioActionsList* steps = movie.getSteps();
    QSignalSpy changes(steps, &QAbstractItemModel::dataChanged);
    ScenarioAction* dimming = steps->getStepAtIndex(1); // item "2" of the dimmer, "15"

    // The step's item already belongs to "dimming", so nothing is written and nothing is emitted.
    steps->changeFunctionSelection(1, "dimming");
    QCOMPARE(changes.count(), 0);

    // The function name is turned into the item of the same element, "2" into "1", and the value
    // restarts at "0" because "15" was a dimming value.
    steps->changeFunctionSelection(1, "onoff");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(dimming->getId(), QString("1"));
    QCOMPARE(dimming->getValue(), QString("0"));
    // Argument 2 of dataChanged is the list of roles. The comparison covers their order too, so
    // reordering them in the list class fails here.
    QCOMPARE(changes.first().at(2).value<QVector<int>>(),
        (QVector<int> { Roles::ROLE_SCENARIO_STEP_ID, Roles::ROLE_SCENARIO_STEP_ID_INDEX,
            Roles::ROLE_SCENARIO_STEP_VALUE, Roles::ROLE_SCENARIO_STEP_VALUE_INDEX,
            Roles::ROLE_SCENARIO_STEP_SUB_FUNCTIONS }));

    const QMap<QString, QString> actions = dimming->getFunctionActions();
    QVERIFY(!actions.isEmpty());
    // The map leads from action key to value. Looking the key up by its value "1" keeps the test
    // independent of how the key is worded.
    const QString key = actions.key("1");
    QVERIFY(!key.isEmpty());
    changes.clear();
    steps->setFunctionValue(1, key);
    QCOMPARE(dimming->getValue(), QString("1"));
    QCOMPARE(changes.count(), 1);
    // Three calls that change nothing: the action already chosen, an unknown action, and the value
    // already set. The count stays at 1.
    steps->setFunctionValue(1, key);
    steps->setFunctionValue(1, "no such action");
    steps->setFunctionValueByValue(1, "1");
    QCOMPARE(changes.count(), 1);
    // This call takes the value itself and not an action key, and the text arrives in the step
    // unaltered.
    steps->setFunctionValueByValue(1, "20;10;80");
    QCOMPARE(dimming->getValue(), QString("20;10;80"));
    QCOMPARE(changes.count(), 2);

    steps->setOrderValue(1, 9);
    QCOMPARE(dimming->getOrder(), 9);
    QCOMPARE(changes.last().at(2).value<QVector<int>>(), QVector<int> { Roles::ROLE_SCENARIO_STEP_ORDER });
}

// setData() writes the delay role. For the enabled role it returns true and announces that role,
// but the step keeps its value.
void TstScenarioSteps::setDataWritesOnlyTheDelay()
{
    Scenario movie(project.get(), nullptr, "2", project->scenes->getScenaryByKey("2"), nullptr);
    ScenarioActionsList* steps = movie.getSteps();
    QSignalSpy changes(steps, &QAbstractItemModel::dataChanged);
    ScenarioAction* step = steps->getStepAtIndex(0);

    QVERIFY(steps->setData(steps->index(0), 1500, Roles::ROLE_SCENARIO_STEP_DELAY));
    QCOMPARE(step->getDelay(), 1500);
    QVERIFY(steps->setData(steps->index(0), false, Roles::ROLE_SCENARIO_STEP_ENABLED));
    QCOMPARE(step->getEnabled(), true);
    // One signal per accepted call, including the one that wrote nothing.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(2).value<QVector<int>>(), QVector<int> { Roles::ROLE_SCENARIO_STEP_ENABLED });

    // The scene has no row 42, so index() returns an invalid index, which is refused. The empty
    // variant below is refused too, and neither call emits a signal.
    QVERIFY(!steps->setData(steps->index(42), 100, Roles::ROLE_SCENARIO_STEP_DELAY));
    QVERIFY(!steps->setData(steps->index(0), QVariant(), Roles::ROLE_SCENARIO_STEP_DELAY));
    QCOMPARE(changes.count(), 2);
}

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code has to be included
// below, after the class.
QTEST_MAIN(TstScenarioSteps)
#include "tst_scenariosteps.moc"
