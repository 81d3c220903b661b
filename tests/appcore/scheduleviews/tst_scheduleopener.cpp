// The schedule editor's opener refuses what it cannot edit: no element, an
// element without functions, a sequence without its scene id. Each refusal is
// one dialog (or a log line) and opens nothing. What it can edit reaches the
// real overview, made by the GUI build, with the element's schedules.

#include <appcore/appcore.h>
#include <appcore/appdialogs.h>
#include <appcore/guibuild.h>
#include <appcore/startup.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <schedulemodels/schedule.h>
#include <schedulemodels/schedulelist.h>
#include <schedulerstore/schedulerstore.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_scenario.h>

#include <QFile>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace database::persistent::objects;

namespace {

// The GUI build's root for the test: it declares itself ready at once, and
// its frame records the pages it is asked to show.
const char* const recordingRoot = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 1000
    height: 800
    property var themeManager: null
    signal readyGui()
    function loadPref() { appcore.onPreferenceLoaded() }
    Item {
        id: frame
        objectName: "appFrame"
        anchors.fill: parent
        property var shown: []
        // Sized like the runtime view's stack would size it.
        function showTimeScheduleView(page) {
            page.parent = frame
            page.anchors.fill = frame
            shown = shown.concat([page])
        }
    }
    Timer { interval: 0; running: true; onTriggered: readyGui() }
}
)";

// Delegates of a list are items of the view, not QObject children of the page.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    // A null item ends the search as null, so callers can pass the result of a failed cast. The
    // item itself is tested before its children, and the first match in depth-first order wins.
    if (!item || item->objectName() == name)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// False when the file cannot be opened or fewer bytes are written than given. An existing file is
// overwritten, and the file is closed on return, before a QML engine reads it.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// Two recorders serve the tests. Dialog requests land in the fake root that init() loads and are
// read with calls(); opened pages land in the "shown" list of the frame that only the last test
// builds.
class TestScheduleOpener : public QObject
{
    Q_OBJECT

private:
    // cleanup() leaves this in place, so the folder outlives the AppCore that was given its path.
    // The next init() or the end of the test object removes it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<Theme> theme;
    // Owned by hand: made in init(), deleted in cleanup(). Use app and dbman only between the two.
    AppCore* app = nullptr;
    DbMan* dbman = nullptr;

    // Null when the QML failed to load, which init() checks for every test.
    QObject* fakeRoot() const { return engine->rootObjects().value(0); }

    // Name and the first five arguments of every call the root window received.
    QVariantList calls() const
    {
        // A QML var holding a JavaScript array can arrive as a QJSValue, so it is turned into a
        // plain variant before it is read as a list. A root without a "calls" property would look
        // like one that received no call.
        QVariant value = fakeRoot()->property("calls");
        if (value.userType() == qMetaTypeId<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return value.toList();
    }

private slots:
    // QtTest runs this before each test function and each data row, so no recorded call or store
    // content carries over from one row to the next.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        app = new AppCore;
        dbman = new DbMan(app);
        // QTemporaryDir::path() has no slash at its end, so one is added for the roots set here
        // and for the path given to the dialogs.
        dbman->setData_root(dir->path() + "/");
        dbman->setConf_root(dir->path() + "/");
        app->startup()->useManagers(dbman, nullptr);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->load(QUrl::fromLocalFile(QStringLiteral(FAKE_ROOT_QML)));
        // When init() fails, QtTest does not run the test function, so the tests use the root
        // without checking it again.
        QVERIFY(fakeRoot());
        theme = std::make_unique<Theme>();
        // The raw pointers stay owned by this fixture, which is why the theme is released only
        // after the application.
        app->dialogs()->useScene(engine.get(), theme.get(), dir->path() + "/");
        // Set by hand, because the fake root is loaded without a GUI build.
        app->dialogs()->useGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
    }

    void cleanup()
    {
        // The engine goes first, so the QML objects are destroyed while the application they may
        // refer to still exists.
        engine.reset();
        delete app;
        app = nullptr;
        theme.reset();
    }

    // An empty text marks a row that must pass the checks; the other rows give the dialog's text
    // and description.
    void overviewChecksTheElement_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withFunctions");
        QTest::addColumn<QString>("sceneId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        const QString invalid = QStringLiteral("Invalid configuration!");
        const QString noFunctions = QStringLiteral("Impossible edit/create time schedulings for element with empty "
                                                   "function map; please correct and retry");
        QTest::newRow("switch without functions") << "onoff" << false << "" << invalid << noFunctions;
        QTest::newRow("KNX scene without functions") << "knxscene" << false << "" << invalid << noFunctions;
        QTest::newRow("sequence without id")
            << "sequence" << true << "" << invalid
            << "Impossible edit/create time schedulings for sequence with missing id; please correct and retry";
        // These pass the checks; only the missing view stops them here.
        QTest::newRow("switch with functions") << "onoff" << true << "" << "" << "";
        // A plain sequence needs its id but no function map: with id "7" and no functions it
        // passes, while the KNX scene above is refused for its empty map.
        QTest::newRow("sequence with id, no functions") << "sequence" << false << "7" << "" << "";
    }

    void overviewChecksTheElement()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withFunctions);
        QFETCH(QString, sceneId);
        QFETCH(QString, text);
        QFETCH(QString, description);

        ps_object_element_t* element = nullptr;
        if (kind == "onoff") {
            element = new psoe_onoff(app);
        } else {
            auto* scene = new psoe_scenario(app);
            // The flag decides which refusal is expected. The KNX row and the "sequence without
            // id" row both have an empty scene id, yet the first must complain about functions and
            // the second about the id.
            if (kind == "knxscene")
                scene->setFlags(int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO));
            scene->setScenario_id(sceneId);
            element = scene;
        }
        if (withFunctions)
            element->setFunction_map({ { "onoff", "20" } });

        // Must be set before the call. QtTest fails the row if the warning never comes, so this
        // also proves that the element got past the checks.
        if (text.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TimeSchedule_Overview.qml is not made"));
        app->showTimeScheduleView(QVariant::fromValue<QObject*>(element), "Overview");

        const QVariantList shown = calls();
        if (text.isEmpty()) {
            QVERIFY(shown.isEmpty());
            return;
        }
        QCOMPARE(shown.size(), 1);
        const QVariantMap call = shown.first().toMap();
        QCOMPARE(call.value("name").toString(), QStringLiteral("modalBox"));
        const QVariantList args = call.value("args").toList();
        QCOMPARE(args.value(0).toString(), text);
        QCOMPARE(args.value(1).toString(), description);
        QCOMPARE(args.value(2).toInt(), 0);
        // The enums come back from QML as plain numbers, so both sides are compared as int.
        QCOMPARE(args.value(3).toInt(), int(AppCore::MSG_BUTTONS_OK));
        QCOMPARE(args.value(4).toInt(), int(AppCore::MSG_TAG_NO_VALIDATION));
        QCOMPARE(args.value(5).toBool(), false);
    }

    // View names are case-sensitive: "overview" is unknown although "Overview" exists. Its empty
    // warning means that no message is demanded.
    void whatIsNoElementOrNoViewOpensNothing_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("warning");
        QTest::newRow("overview") << "Overview" << "Pointer cast to element type invalid";
        QTest::newRow("task list") << "TaskList" << "no schedule given";
        QTest::newRow("task detail") << "TaskList_Detail" << "no task given";
        QTest::newRow("action list") << "ActionList" << "no task given";
        QTest::newRow("unknown view") << "overview" << "";
    }

    void whatIsNoElementOrNoViewOpensNothing()
    {
        QFETCH(QString, view);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        app->showTimeScheduleView(QVariant(), view);
        // An element where a schedule or task belongs is refused alike.
        if (view != "Overview") {
            // One ignoreMessage() covers one message, so the second call needs its own. The
            // overview is left out of this part because an element is just what it accepts.
            if (!warning.isEmpty())
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
            app->showTimeScheduleView(QVariant::fromValue<QObject*>(new psoe_onoff(app)), view);
        }
        QVERIFY(calls().isEmpty());
    }

    // The bedroom shutter of the demo has one schedule: the overview the GUI
    // build made gets a list with it, and the frame is asked to show that
    // page. Opening again hands over a new list and releases the old one.
    void overviewOpensWithTheElementsSchedules()
    {
        QFile demo(QStringLiteral(":/conf/demo/0/database_persistent.json"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        const QJsonObject project = QJsonDocument::fromJson(demo.readAll()).object();
        // The stores are filled from the demo project's own sections, so key "32" and schedule "1"
        // below are that file's and change with it.
        dbman->createElementStore(project.value("elements").toObject());
        dbman->createItemStore(project.value("items").toObject());
        dbman->createSchedulerStore(project.value("schedulers").toObject());
        ps_object_element_t* shutter = dbman->element_store()->getElementByKey("32");
        QVERIFY(shutter);

        // Every view but the overview is a bare item; the overview is the
        // program's own page from the resources.
        QTemporaryDir views;
        QVERIFY(writeText(views.filePath("main_Loading.qml"), recordingRoot));
        // The names come from the GUI build's own list, so a component added there gets its bare
        // item here without a change to the test.
        for (int i = 0; i < GuiBuild::componentCount; ++i) {
            const QString file = QString::fromLatin1(GuiBuild::componentFile(i));
            QVERIFY(writeText(views.filePath(file),
                file == QLatin1String("TimeSchedule_Overview.qml")
                    ? "import QtQuick 2.15\nimport \"qrc:/\" as Program\nProgram.TimeSchedule_Overview {}\n"
                    : "import QtQuick 2.15\nItem {}\n"));
        }
        // The ending slash matters: when a relative name is resolved against a URL, it replaces
        // everything after the last slash, which would drop the folder's name.
        app->guiBuild()->setBase(QUrl::fromLocalFile(views.path() + "/"));
        QVERIFY(app->guiBuild()->loadScene());
        app->guiBuild()->buildGui();
        QCOMPARE(app->guiBuild()->exitCode(), 0);
        QObject* frame = app->appFrame();
        QVERIFY(frame);
        QObject* overview = app->guiBuild()->incubated("TimeSchedule_Overview.qml");
        QVERIFY(overview);
        // The wrapper written above sets no objectName, so this name can only come from the
        // program's page.
        QCOMPARE(overview->objectName(), QStringLiteral("timeScheduleOverview"));

        app->showTimeScheduleView(QVariant::fromValue<QObject*>(shutter), "Overview");
        const QVariantList shown = frame->property("shown").toList();
        QCOMPARE(shown.size(), 1);
        // The opener must show the very page the GUI build made, not another instance.
        QCOMPARE(qvariant_cast<QObject*>(shown.first()), overview);
        QCOMPARE(qvariant_cast<QObject*>(overview->property("element")), shutter);
        // A QPointer turns null when its object is deleted, which the last check of this test
        // relies on.
        QPointer<ScheduleList> list
            = qobject_cast<ScheduleList*>(qvariant_cast<QObject*>(overview->property("schedules")));
        QVERIFY(list);
        // With a parent the list belongs to the C++ side, and the QML engine's garbage collector
        // leaves it alone.
        QCOMPARE(list->parent(), app);
        QCOMPARE(list->rowCount(), 1);
        Schedule* schedule = list->getScheduleAtIndex(0);
        QCOMPARE(schedule->getScheduleID(), QStringLiteral("1"));
        QCOMPARE(schedule->getScheduler(), dbman->scheduler_store()->getObjects_list().value("1"));
        // The page shows the schedule's row.
        auto* page = qobject_cast<QQuickItem*>(overview);
        // The view may create its delegates only after events are processed, so the search is
        // repeated until the label appears or the time runs out.
        QTRY_VERIFY(findItem(page, "scheduleLabel"));
        QCOMPARE(
            findItem(page, "scheduleLabel")->property("text").toString(), QStringLiteral("Bedroom shutter"));
        // This still reads the fake root from init(), not the window of the GUI build: opening a
        // valid element asked for no dialog there.
        QVERIFY(calls().isEmpty());

        app->showTimeScheduleView(QVariant::fromValue<QObject*>(shutter), "Overview");
        // The page is the same object as before, but the frame records each request, so the count
        // goes from 1 to 2.
        QCOMPARE(frame->property("shown").toList().size(), 2);
        auto* again = qobject_cast<ScheduleList*>(qvariant_cast<QObject*>(overview->property("schedules")));
        QVERIFY(again && again != list);
        // An object released with deleteLater() lives until its deferred-delete event is
        // delivered, and sendPostedEvents() delivers that kind here only because it is named. The
        // null receiver means all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!list);
    }
};

// The tests load windows, so they need an application object with GUI support, which the guiless
// variant would not give.
QTEST_MAIN(TestScheduleOpener)
#include "tst_scheduleopener.moc"
