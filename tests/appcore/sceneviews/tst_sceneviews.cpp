// The scene editor's opener over the demo project's stores: which view it
// fills with what, the checks that refuse an element, and what it releases.

#include <appcore/appcore.h>
#include <appcore/appdialogs.h>
#include <appcore/pagestrip.h>
#include <appcore/sceneviews.h>

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <scenariomodels/scenario.h>
#include <scenariomodels/scenarioactionslist.h>
#include <scenariomodels/scenariolist.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_scenario.h>

#include "storetestsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_onoff;
using database::persistent::objects::psoe_scenario;

namespace {

// The root answers the dialogs, the frame records what it is asked to show,
// and the two views are plain holders of the properties the opener fills.
const char* const fakeScene = R"(
import QtQuick 2.15
Item {
    property var dialogs: []
    function modalBox(text, description, level, buttons, tag, nativeDlg, callback) {
        dialogs = dialogs.concat([text + "|" + description])
    }
    Item {
        objectName: "appFrame"
        property var shown: []
        function showScenarioEditorView(view) { shown = shown.concat([view.objectName]) }
    }
    Item {
        objectName: "overview"
        property var scenarios: null
        property var element: null
    }
    Item {
        objectName: "actionList"
        property var scenarioPickerList: null
        property var scenario: null
        property var steps: null
        property var element: null
    }
}
)";

template <class T> T* held(QObject* view, const char* property)
{
    return qobject_cast<T*>(qvariant_cast<QObject*>(view->property(property)));
}

} // namespace

class TestSceneViews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<Theme> theme;
    std::unique_ptr<AppCore> app;
    DbMan* dbman = nullptr;
    QObject* root = nullptr;
    QObject* frame = nullptr;
    QObject* overview = nullptr;
    QObject* actionList = nullptr;

    QStringList dialogs() const { return root->property("dialogs").toStringList(); }
    QStringList shown() const { return frame->property("shown").toStringList(); }
    ps_object_element_t* element(const QString& key) const
    {
        return dbman->element_store()->getElementByKey(key);
    }
    static QVariant pointer(QObject* object) { return QVariant::fromValue(object); }

private slots:
    void init()
    {
        app = std::make_unique<AppCore>();
        dbman = new DbMan(app.get());
        const QJsonObject db = demoDatabase();
        QVERIFY(!db.isEmpty());
        dbman->createElementStore(db.value("elements").toObject());
        dbman->createItemStore(db.value("items").toObject());
        dbman->createScenaryStore(db.value("scenary").toObject());
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData(fakeScene);
        QCOMPARE(engine->rootObjects().size(), 1);
        root = engine->rootObjects().constFirst();
        frame = root->findChild<QObject*>("appFrame");
        overview = root->findChild<QObject*>("overview");
        actionList = root->findChild<QObject*>("actionList");
        theme = std::make_unique<Theme>();
        app->pageStrip()->useScene(engine.get(), dbman, theme.get(), frame);
        app->dialogs()->useScene(engine.get(), theme.get(), QString());
        app->dialogs()->useGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
        app->sceneViews()->useViews(overview, actionList);
    }

    void cleanup()
    {
        app.reset();
        engine.reset();
        theme.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void overviewListsTheElementsScenes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("a dimmer") << "10";
        QTest::newRow("a KNX scene") << "17";
    }
    void overviewListsTheElementsScenes()
    {
        QFETCH(QString, key);
        app->showScenarioEdtiorView(pointer(element(key)), "Overview");
        QCOMPARE(shown(), QStringList({ "overview" }));
        auto* list = held<ScenarioList>(overview, "scenarios");
        QVERIFY(list);
        QCOMPARE(list->parent(), app.get());
        QCOMPARE(held<ps_object_element_t>(overview, "element"), element(key));
        QVERIFY(dialogs().isEmpty());
    }

    // The scene element of an internal sequence goes straight to its steps.
    void internalSequenceOpensItsActionList()
    {
        app->showScenarioEdtiorView(pointer(element("16")), "Overview");
        QCOMPARE(shown(), QStringList({ "actionList" }));
        auto* scene = held<Scenario>(actionList, "scenario");
        QVERIFY(scene);
        QCOMPARE(scene->getScenarioID(), QString("2"));
        QCOMPARE(scene->getName(), QString("Movie night"));
        QCOMPARE(held<ScenarioActionsList>(actionList, "steps"), scene->getSteps());
        QCOMPARE(held<ps_object_element_t>(actionList, "element"), element("16"));
        QVERIFY(actionList->property("scenarioPickerList").value<QObject*>());
        QVERIFY(!held<ScenarioList>(overview, "scenarios"));
    }

    // The buffer made for an internal sequence is released once the action
    // list holds another sequence, never before; a listed sequence is its
    // list's and stays when it is opened again.
    void internalSequenceBuffersAreReleased()
    {
        app->showScenarioEdtiorView(pointer(element("16")), "Overview");
        QPointer<Scenario> first = held<Scenario>(actionList, "scenario");
        QVERIFY(first);
        app->showScenarioEdtiorView(pointer(element("16")), "Overview");
        QPointer<Scenario> second = held<Scenario>(actionList, "scenario");
        QVERIFY(second && second != first);
        QVERIFY(first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(second);

        // Opening the overview leaves the action list as it is.
        app->showScenarioEdtiorView(pointer(element("10")), "Overview");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(second);
        auto* list = held<ScenarioList>(overview, "scenarios");
        QVERIFY(list && list->rowCount() > 0);
        QPointer<Scenario> listed = list->getScenarioAtIndex(0);
        app->showScenarioEdtiorView(pointer(listed.data()), "ActionList");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        QVERIFY(listed);
        app->showScenarioEdtiorView(pointer(listed.data()), "ActionList");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(listed);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("element without functions")
            << "onoff"
            << "Invalid configuration!|Impossible edit/create sequence for element with empty function map; "
               "please correct and retry";
        QTest::newRow("sequence without id")
            << "scene"
            << "Invalid configuration!|Impossible edit sequence with missing id; please correct and retry";
        QTest::newRow("no element") << "none"
                                    << "";
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, dialog);
        // A list held from an earlier opening must survive a refusal.
        app->showScenarioEdtiorView(pointer(element("10")), "Overview");
        QPointer<ScenarioList> before = held<ScenarioList>(overview, "scenarios");
        frame->setProperty("shown", QVariantList());

        std::unique_ptr<ps_object_element_t> probe;
        if (kind == "onoff")
            probe = std::make_unique<psoe_onoff>();
        else if (kind == "scene")
            probe = std::make_unique<psoe_scenario>();
        if (kind == "none")
            QTest::ignoreMessage(QtWarningMsg,
                "Pointer cast to element type invalid, cannot open sequence editor, skipping here");
        app->showScenarioEdtiorView(probe ? pointer(probe.get()) : QVariant(), "Overview");

        QCOMPARE(dialogs(), dialog.isEmpty() ? QStringList() : QStringList({ dialog }));
        QVERIFY(shown().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(before);
        QCOMPARE(held<ScenarioList>(overview, "scenarios"), before.data());
    }

    // Each opening releases what the one before handed out, later; the step
    // list stays with its scene.
    void replacedListsAreReleased()
    {
        app->showScenarioEdtiorView(pointer(element("10")), "Overview");
        QPointer<ScenarioList> firstList = held<ScenarioList>(overview, "scenarios");
        app->showScenarioEdtiorView(pointer(element("10")), "Overview");
        QVERIFY(firstList);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!firstList);
        QPointer<ScenarioList> list = held<ScenarioList>(overview, "scenarios");
        QVERIFY(list && list->rowCount() > 0);

        QPointer<Scenario> scene = list->getScenarioAtIndex(0);
        app->showScenarioEdtiorView(pointer(scene.data()), "ActionList");
        QPointer<QObject> firstPicker = actionList->property("scenarioPickerList").value<QObject*>();
        QPointer<ScenarioActionsList> steps = scene->getSteps();
        app->showScenarioEdtiorView(pointer(scene.data()), "ActionList");
        QCOMPARE(shown(), QStringList({ "overview", "overview", "actionList", "actionList" }));
        QVERIFY(firstPicker);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!firstPicker);
        QVERIFY(actionList->property("scenarioPickerList").value<QObject*>());
        QVERIFY(steps);
        QVERIFY(scene);
        QCOMPARE(held<ScenarioActionsList>(actionList, "steps"), steps.data());
    }

    void otherViewsOpenNothing()
    {
        app->showScenarioEdtiorView(pointer(element("10")), "overview");
        app->showScenarioEdtiorView(pointer(element("10")), "TaskList");
        QVERIFY(shown().isEmpty());
        QVERIFY(!held<ScenarioList>(overview, "scenarios"));
    }
};

QTEST_MAIN(TestSceneViews)
#include "tst_sceneviews.moc"
