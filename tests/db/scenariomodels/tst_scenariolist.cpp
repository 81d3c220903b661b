/*
 * Checks ScenarioList and the Scenario objects it hands out against the demo project: which scenes
 * become rows for an element, what saving and discarding an edit do, and what removal sends. A
 * fresh DemoScenes is built before each test run; the test acts on a list or a scene and then
 * compares rows and values with the requests DemoScenes wrote down. Those requests keep their
 * order, so the sequence is pinned too: the element goes before the scene when saving, the scene
 * before its elements when deleting. Lists and scenes work on the project's stores, so they are
 * locals of the test and are gone before cleanup() drops the project.
 */
#include "demoscenes.h"

#include <scenariomodels/scenario.h>
#include <scenariomodels/scenarioactionkinds.h>
#include <scenariomodels/scenarioactionslist.h>
#include <scenariomodels/scenariolist.h>
#include <storecore/storeregistration.h>

#include <database/definition/type_object.h>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace database::persistent::objects;
using database::definition::type_object_t;

namespace {

// Reads the ids through data() and the role, as a view would, so a comparison covers row order as
// well as content.
QStringList rowIds(const ScenarioList& list)
{
    QStringList ids;
    for (int row = 0; row < list.rowCount(); ++row)
        ids << list.data(list.index(row), ScenarioList::ROLE_SCENARIO_ID).toString();
    return ids;
}

} // namespace

class TstScenarioList : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so the types are registered before DemoScenes builds
    // any store from JSON.
    void initTestCase() { stores::registerStoreTypes(); }
    // Qt Test calls this before each data row too, so store edits and recorded requests never
    // carry over from one row to the next.
    void init() { project.reset(new DemoScenes); }
    // Must empty the pointer before the next init(): reset(new ...) constructs the new project
    // first, and destroying an old one after that would set the host instance back to null.
    void cleanup() { project.reset(); }

    void rowsOfAnElement_data();
    void rowsOfAnElement();
    void rowsFollowTheStore();
    void newScenesAreNoRowsUntilSaved();
    void savingANewSceneAddsItsElementFirst();
    void savingAnExistingSceneRenamesItsElement();
    void elementLimit_data();
    void elementLimit();
    void unconfirmedElementSendsNoScene();
    void sceneWithoutListSkipsTheLimit();
    void ruleStepsSurviveLoadAndSave();
    void discardRestoresTheStoredScene();
    void removal();

private:
    // The list of the living room's dimmer ("10": items "1" and "2").
    std::unique_ptr<ScenarioList> dimmerList()
    {
        // The null last argument leaves the list without a parent, so the unique_ptr is its only
        // owner.
        return std::make_unique<ScenarioList>(
            project.get(), project->elements->getElementByKey("10"), nullptr);
    }

    std::unique_ptr<DemoScenes> project;
};

void TstScenarioList::rowsOfAnElement_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("addStep"); // "type id" added to Good morning ("1") first, or ""
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("dimmer") << "10"
                            << "" << QStringList { "2", "3", "4" };
    // The step's id "2" equals the key of the dimmer's item "2", but its type is a scene. Good
    // morning must stay out, which shows that type and id are matched together.
    QTest::newRow("scene step on an item key counts not") << "10"
                                                          << "@scenary 2" << QStringList { "2", "3", "4" };
    QTest::newRow("notification step on an item key counts not")
        << "10"
        << "@notify 1" << QStringList { "2", "3", "4" };
    // Here type and id both match item "1", so scene "1" joins the three rows and comes first.
    QTest::newRow("item step counts") << "10"
                                      << "@item 1" << QStringList { "1", "2", "3", "4" };
    QTest::newRow("element without the scenes flag") << "64"
                                                     << "" << QStringList();
    // The step on item "22" gives the element a scene that would otherwise qualify, so the empty
    // result comes from the element being a KNX scene and not from a lack of matches.
    QTest::newRow("KNX scene element with an item") << "17"
                                                    << "@item 22" << QStringList();
}

void TstScenarioList::rowsOfAnElement()
{
    QFETCH(QString, element);
    QFETCH(QString, addStep);
    if (!addStep.isEmpty()) {
        auto* morning = project->scenes->getScenaryByKey("1");
        ps_objects_map steps = morning->getObjects();
        const QStringList parts = addStep.split(' ');
        // Key and order are both 9, and the scene is passed as the step's parent. The map is a
        // local copy, so the step only counts once setObjects_list() hands it back.
        steps.insert("9", new ps_object_t(true, 9, 0, type_object_t(parts.at(0)), parts.at(1), "1", morning));
        morning->setObjects_list(steps);
    }
    ScenarioList list(project.get(), project->elements->getElementByKey(element), nullptr);
    // Checks the model's consistency now and again on its change signals, and reports a violation
    // as a failure of the running test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QFETCH(QStringList, rows);
    QCOMPARE(rowIds(list), rows);
    // Counts the project's four scenes whatever the element shows, so it stays 4 even where the
    // list has no rows.
    QCOMPARE(list.totalCount(), 4);
}

void TstScenarioList::rowsFollowTheStore()
{
    auto list = dimmerList();
    QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex movie = list->index(0);
    QCOMPARE(list->data(movie, ScenarioList::ROLE_SCENARIO_NAME).toString(), QString("Movie night"));
    QCOMPARE(list->data(movie, ScenarioList::ROLE_SCENARIO_ENABLED).toBool(), true);
    QCOMPARE(list->data(movie, ScenarioList::ROLE_SCENARIO_STEP_COUNT).toInt(), 6);
    // Good night: nine item steps and, under key "10" (second in key order), a notification.
    const QStringList icons = list->data(list->index(2), ScenarioList::ROLE_SCENARIO_ICONS).toStringList();
    // Nine item steps plus the notification give ten icons, one per step with no merging of equal
    // ones. Keys sort as strings ("1", "10", "2"), which puts the notification at index 1.
    QCOMPARE(icons.size(), 10);
    QCOMPARE(icons.at(1), QString("_ico_notification_user"));
    QVERIFY(!icons.contains(QString()));
    QCOMPARE(list->data(movie, Qt::DisplayRole), QVariant());
    QCOMPARE(list->roleNames().size(), 5);

    ps_scenary_map map = project->scenes->getObjects_list();
    map.remove("3");
    // The spy is attached just before the store changes, so the count of one belongs to that
    // single setObjects_list() call.
    QSignalSpy resets(list.get(), &QAbstractItemModel::modelReset);
    project->scenes->setObjects_list(map);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(rowIds(*list), (QStringList { "2", "4" }));
}

// Two unsaved scenes must get different ids although neither is in the store yet, so looking for a
// free key in the store alone would not be enough.
void TstScenarioList::newScenesAreNoRowsUntilSaved()
{
    auto list = dimmerList();
    Scenario* first = list->createScenario();
    Scenario* second = list->createScenario();
    QVERIFY(first->getScenarioID() != second->getScenarioID());
    QVERIFY(!project->scenes->getObjects_list().contains(first->getScenarioID()));
    QCOMPARE(first->getName(), QString());
    QCOMPARE(first->getEnabled(), true);
    QCOMPARE(first->getStepCount(), 0);
    QCOMPARE(first->parent(), list.get());
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->totalCount(), 4);
}

void TstScenarioList::savingANewSceneAddsItsElementFirst()
{
    auto list = dimmerList();
    QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Scenario* scene = list->createScenario();
    const QString key = scene->getScenarioID();
    scene->setName("Reading");
    scene->getSteps()->addStepFromElement(project->elements->getElementByKey("10"));

    // The argument is the room for a newly added element: "4" returns as rooms=4 in the request
    // below.
    QVERIFY(scene->save("4"));
    QCOMPARE(project->requests,
        (QStringList {
            "addElement 8 name=Reading scenario_id=" + key + " flags=11 rooms=4", "updateScenary " + key }));
    const QJsonObject sent = project->sentScenes.value(key);
    QCOMPARE(sent.value("name").toString(), QString("Reading"));
    // The default of -1 keeps an absent field from passing as the expected 0.
    QCOMPARE(sent.value("permission").toInt(-1), 0);
    QCOMPARE(sent.value("smvalue").toString(), QString());
    QCOMPARE(sent.value("enabled").toBool(), true);
    const QJsonObject step = sent.value("objects_list").toObject().value("1").toObject();
    // The dimmer has items "1" and "2"; the step made from the element targets its dimming item
    // "2".
    QCOMPARE(step.value("id").toString(), QString("2"));
    QCOMPARE(step.value("delay").toInt(), 100);
    QCOMPARE(rowIds(*list).last(), key);
    QCOMPARE(scene->getScenary()->getName(), QString("Reading"));

    // Saved again, the element it now has is updated, and the scene stays one row.
    project->requests.clear();
    // addElement() stored the element during the first save, so this one finds it and sends an
    // update in place of a second add.
    QVERIFY(scene->save("4"));
    QCOMPARE(project->requests.size(), 2);
    QVERIFY(project->requests.first().startsWith("updateElement "));
    QCOMPARE(list->rowCount(), 4);
}

void TstScenarioList::savingAnExistingSceneRenamesItsElement()
{
    auto list = dimmerList();
    Scenario* movie = list->getScenarioAtIndex(0);
    QCOMPARE(movie->getScenarioID(), QString("2"));
    movie->setName("Cinema");
    // Takes a zero-based step index: index 1 is the step stored under key "2", where the sent
    // value "30" is checked below.
    movie->getSteps()->setFunctionValueByValue(1, "30");

    // Room "4" has no effect here, because the scene already has an element and that keeps its
    // room "1".
    QVERIFY(movie->save("4"));
    // Scene element "16": flags and rooms its own, only the name follows.
    const int flags = project->elements->getElementByKey("16")->getFlags();
    QCOMPARE(project->requests,
        (QStringList {
            QStringLiteral("updateElement 16 8 name=Cinema scenario_id=2 flags=%1 rooms=1").arg(flags),
            "updateScenary 2" }));
    const QJsonObject sent = project->sentScenes.value("2");
    QCOMPARE(sent.value("smvalue").toString(), QString("2"));
    QCOMPARE(sent.value("permission").toInt(-1), 0);
    QCOMPARE(sent.value("objects_list").toObject().size(), 6);
    QCOMPARE(
        sent.value("objects_list").toObject().value("2").toObject().value("value").toString(), QString("30"));
    QCOMPARE(list->rowCount(), 3);
}

// The limit only bars scenes that need a new element: with 299 stored one more fits, with 300 it
// does not, while an existing scene still saves because it adds nothing.
void TstScenarioList::elementLimit_data()
{
    QTest::addColumn<bool>("newScene");
    QTest::addColumn<int>("elements");
    QTest::addColumn<bool>("saved");

    QTest::newRow("new scene below the limit") << true << 299 << true;
    QTest::newRow("new scene at the limit") << true << 300 << false;
    QTest::newRow("existing scene at the limit") << false << 300 << true;
}

void TstScenarioList::elementLimit()
{
    QFETCH(bool, newScene);
    QFETCH(int, elements);
    // Filled before the list is built; the demo's own elements count towards the number.
    project->fillElementsUpTo(elements);
    auto list = dimmerList();
    QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    Scenario* scene = newScene ? list->createScenario() : list->getScenarioAtIndex(0);
    scene->setName("Limited");
    QFETCH(bool, saved);

    // Depends on the element count alone, so it is true for the existing scene at 300 as well,
    // even though that save succeeds.
    QCOMPARE(list->isElementLimitPerRoomExceeded(), elements >= ScenarioList::elementLimit);
    QCOMPARE(scene->save("1"), saved);
    // A successful save sends two requests, one for the element and one for the scene. A refused
    // one sends none, so the limit is checked before anything goes out.
    QCOMPARE(project->requests.size(), saved ? 2 : 0);
    // A refused scene never becomes a row.
    QCOMPARE(list->rowCount(), newScene && saved ? 4 : 3);
}

void TstScenarioList::unconfirmedElementSendsNoScene()
{
    // Makes addElement() record the request but store nothing and return an empty key. save() must
    // then stop, or a scene would be sent that no element shows.
    project->confirmElements = false;
    auto list = dimmerList();
    Scenario* scene = list->createScenario();
    scene->setName("Lost");
    QVERIFY(!scene->save("1"));
    QCOMPARE(project->requests.size(), 1);
    QVERIFY(project->requests.first().startsWith("addElement "));
    QVERIFY(project->sentScenes.isEmpty());
    QCOMPARE(list->rowCount(), 3);
}

void TstScenarioList::sceneWithoutListSkipsTheLimit()
{
    // A sequence tile opened on its own: its scene has no list, so no limit.
    project->fillElementsUpTo(300);
    auto* element = project->elements->getElementByKey("25");
    // The null last argument is the list; element and stored scene are passed in directly instead.
    Scenario morning(project.get(), element, "1", project->scenes->getScenaryByKey("1"), nullptr);
    QVERIFY(morning.save("2"));
    QCOMPARE(project->requests.size(), 2);
    QCOMPARE(project->sentScenes.value("1").value("smvalue").toString(), QString("1"));
}

void TstScenarioList::ruleStepsSurviveLoadAndSave()
{
    auto* night = project->scenes->getScenaryByKey("4");
    ps_objects_map steps = night->getObjects();
    steps.insert("11", new ps_object_t(true, 11, 0, type_object_t::rules, "1", "0", night));
    night->setObjects_list(steps);

    auto list = dimmerList();
    Scenario* scene = list->getScenarioAtIndex(2);
    QCOMPARE(scene->getScenarioID(), QString("4"));
    // Good night's ten steps plus the rule step added above.
    QCOMPARE(scene->getStepCount(), 11);
    QVERIFY(scene->save("3"));
    // Looked up by its key "11", so the step must keep key, type, id and order on the way through
    // the editor.
    const QJsonObject rule
        = project->sentScenes.value("4").value("objects_list").toObject().value("11").toObject();
    QCOMPARE(rule.value("type").toString(), QString("@rules"));
    QCOMPARE(rule.value("id").toString(), QString("1"));
    QCOMPARE(rule.value("order").toInt(), 11);
}

void TstScenarioList::discardRestoresTheStoredScene()
{
    auto list = dimmerList();
    Scenario* movie = list->getScenarioAtIndex(0);
    QSignalSpy names(movie, &Scenario::nameChanged);
    QSignalSpy enables(movie, &Scenario::enabledChanged);
    movie->setName("Cinema");
    movie->setEnabled(false);
    movie->getSteps()->removeStepAtIndex(0);
    // After the removal, index 0 is the step that was at index 1. Once discarding brings the first
    // step back, its stored value "15" is therefore checked at index 1.
    movie->getSteps()->getStepAtIndex(0)->setValue("99");
    QCOMPARE(movie->getStepCount(), 5);
    // Drops the signals caused by the edits, so the counts below belong to discardChanges() alone.
    names.clear();
    enables.clear();

    movie->discardChanges();
    QCOMPARE(movie->getName(), QString("Movie night"));
    QCOMPARE(names.count(), 1);
    QCOMPARE(movie->getEnabled(), true);
    QCOMPARE(enables.count(), 1);
    QCOMPARE(movie->getStepCount(), 6);
    QCOMPARE(movie->getSteps()->getStepAtIndex(1)->getValue(), QString("15"));
    QCOMPARE(movie->getScenarioID(), QString("2"));
    // Discarding is purely local: the stored scene is read back and nothing is sent.
    QVERIFY(project->requests.isEmpty());
}

// Covers both forms of removal: without the flag only the row goes and nothing is sent, with true
// the scene and the elements showing it are deleted as well.
void TstScenarioList::removal()
{
    // A second tile showing Movie night, in the kitchen.
    auto* copy = project->elements->createElementFrom(project->elements->getElementByKey("16"));
    project->elements->setElement("99", copy);

    auto list = dimmerList();
    QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // QPointer turns null when its object is destroyed, which lets the test see that the list
    // released the scene.
    QPointer<Scenario> movie = list->getScenarioAtIndex(0);
    list->removeScenarioAtIndex(0);
    QCOMPARE(rowIds(*list), (QStringList { "3", "4" }));
    QVERIFY(project->requests.isEmpty());
    // Objects passed to deleteLater() wait for the event loop, which does not run inside this
    // function, so their deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!movie);

    // Row 0 is now scene "3", whose element is "19".
    list->removeScenarioAtIndex(0, true);
    QCOMPARE(project->requests, (QStringList { "deleteScenary 3", "deleteElement 19" }));
    project->requests.clear();
    // Scene "2" is no row any more, but a fresh list shows it again; both its tiles go.
    auto again = dimmerList();
    // deleteScenary() only records the request, so the store still holds all four scenes and the
    // fresh list starts with "2" again.
    again->removeScenarioAtIndex(0, true);
    QCOMPARE(project->requests, (QStringList { "deleteScenary 2", "deleteElement 16", "deleteElement 99" }));

    // Has to be announced before the call; the test also fails if this exact warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, "ScenarioList::removeScenarioAtIndex: no row 5");
    list->removeScenarioAtIndex(5, true);
    // Three rows less the two removed leave one, and the out-of-range row changes nothing.
    QCOMPARE(list->rowCount(), 1);
}

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(TstScenarioList)
#include "tst_scenariolist.moc"
