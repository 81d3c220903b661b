// The page strip built from a real project database manager: pages, tiles,
// the display limit, moving between pages and the room-command links.

#include <appcore/appcore.h>
#include <appcore/appstatus.h>
#include <appcore/pagestrip.h>

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/psoe_room.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_room;

namespace {

// A runtime view as far as the strip needs one: the layout the strip goes
// into, the add-button flag, and the root window's calls, recorded.
const char* const fakeScene = R"(
import QtQuick 2.15
import QtQuick.Layouts 1.15
Item {
    width: 1280; height: 800
    property var dialogs: []
    function modalBox(text, description, level, buttons, tag, nativeDlg, callback) {
        var list = dialogs; list.push(description); dialogs = list
    }
    Item {
        objectName: "appFrame"
        anchors.fill: parent
        property bool mainAdminBtnAddDisabled: false
        property int homeCalls: 0
        function gotoHome() { homeCalls++ }
        function showLoadingScreen(value, lockId) {}
        RowLayout { objectName: "_mainSwipeViewLayout"; anchors.fill: parent }
    }
}
)";

// Short names for the two flags the test projects are built from, so that project() and the lights
// test set and clear the same bits as the program.
constexpr int lightsFlag = psoe_room::ROOM_FLAG_LIGHT_ENABLED;
constexpr int visibleFlag = ps_object_element_t::ELEMENT_FLAG_VISIBLE;

// Makes one element as it stands in the project's objects_list. The extra fields are copied first,
// so the class, name, flags and rooms given as arguments win over fields of the same name in
// extra.
QJsonObject element(const QString& cls, const QString& name, int flags, const QStringList& rooms,
    const QJsonObject& extra = {})
{
    QJsonObject object = extra;
    object["@class"] = cls;
    object["name"] = name;
    object["flags"] = flags;
    object["rooms"] = QJsonArray::fromStringList(rooms);
    return object;
}

// rooms rooms of perRoom on/off lights each, the plug-ins room with a
// visible presence simulation.
QJsonObject project(int rooms, int perRoom)
{
    // Rooms get the keys 1 to rooms and lights count up from 1000 across all rooms. With two rooms
    // of two lights, room 1 holds 1000 and 1001 and room 2 holds 1002 and 1003. Tests rely on
    // this, for example when they name "1000" as a favourite. The two ranges stay apart as long as
    // there are fewer than 1000 rooms.
    QJsonObject list;
    QStringList home;
    int next = 1000;
    for (int r = 1; r <= rooms; ++r) {
        const QString roomKey = QString::number(r);
        QStringList members;
        for (int e = 0; e < perRoom; ++e) {
            const QString key = QString::number(next++);
            list[key] = element("psoe_onoff", QStringLiteral("Light %1").arg(key), visibleFlag, { roomKey },
                { { "element_type", 1 } });
            members << key;
        }
        // Membership is written on both sides: the room lists its lights in element_list, and each
        // light names the room in rooms. A test that adds lights by hand has to keep both.
        list[roomKey]
            = element("psoe_room", QStringLiteral("Room %1").arg(r), visibleFlag | lightsFlag, { "0" },
                { { "element_list", QJsonArray::fromStringList(members) }, { "room_picture", "#5B9BD5" } });
        home << roomKey;
    }
    // This element is the only one in the plug-ins room, so its visible flag decides whether the
    // plug-ins page is shown. pageOffsets() clears it for that reason.
    list["plugin_psi"] = element("psoe_pres_sim", "", visibleFlag, { "sys_plugin" });
    list["sys_plugin"]
        = element("psoe_room", "", 0, { "sys" }, { { "element_list", QJsonArray { "plugin_psi" } } });
    // In page_stack, level "0" lists the rooms of the home page in order and "sys" holds the
    // plug-ins room. With no rooms, "0" is present but empty, which is a different case from a
    // missing level.
    QJsonObject elements { { "enabled", true }, { "objects_list", list },
        { "options", QJsonObject { { "flags", 0 } } },
        { "page_stack",
            QJsonObject {
                { "0", QJsonArray::fromStringList(home) }, { "sys", QJsonArray { "sys_plugin" } } } } };
    return QJsonObject { { "elements", elements } };
}

// Looks for the grid by its object name at any depth. A null page gives null, so callers can pass
// a page they have not checked.
QObject* gridOf(QObject* page)
{
    return page ? page->findChild<QObject*>(QStringLiteral("Control_Page_grid")) : nullptr;
}

// Returns -1 when the page has no grid and 0 when the grid is empty, so a comparison with 0 cannot
// pass by mistake on a page without a grid. It counts all child items; on a filled room page that
// is one more than the number of its lights.
int tilesOn(QObject* page)
{
    auto* grid = qobject_cast<QQuickItem*>(gridOf(page));
    return grid ? grid->childItems().size() : -1;
}

} // namespace

// Each test runs against its own application object, database manager and QML engine, made in
// init() and taken down in cleanup(). Most tests call build() with a project made by project() and
// then check the pages; those that need the state before the tiles are complete, or no pages at
// all, use load() instead. The scene's QML functions record calls in properties that the tests
// read back.
class TestPageStrip : public QObject
{
    Q_OBJECT

private:
    AppCore* app = nullptr;
    DbMan* dbman = nullptr;
    QQmlApplicationEngine* engine = nullptr;
    // The root item and the two items found below it belong to the engine and are valid only until
    // cleanup() deletes it.
    QObject* root = nullptr;
    QObject* frame = nullptr;
    QObject* layout = nullptr;

    ElementStore* store() const { return dbman->element_store(); }

    // The element store alone: the whole build would also run the project's
    // repairs, which wait for a core that is not there.
    void load(const QJsonObject& json) { dbman->createElementStore(json.value("elements").toObject()); }

    // Loads a project, sets the favourites and returns once all tiles are there. Favourites are
    // set before the pages are built, because they decide whether the favourites page is shown and
    // which tiles it gets.
    void build(const QJsonObject& json, const QStringList& favourites = {})
    {
        load(json);
        auto* favorites = new Favorites(dbman);
        favorites->setElement_list(favourites);
        dbman->setFavorites(favorites);
        app->buildPages();
        // The room pages' tiles follow in slices once the strip is shown.
        QTRY_VERIFY_WITH_TIMEOUT(!app->pageStrip()->tilesPending(), 20000);
    }

    QObject* view() const { return app->mainSwipeView(); }
    // Reads the index from the swipe view, so it may be called only while a strip exists. The
    // index counts shown pages, not positions in swipepages().
    int currentIndex() const { return view()->property("currentIndex").toInt(); }
    // The descriptions passed to modalBox() in the scene, oldest first.
    QVariantList dialogs() const { return root->property("dialogs").toList(); }

private slots:
    // The order matters: the context names are set before the scene is loaded, the scene must
    // exist before the strip is given its frame, and components are created only after useScene().
    // QtTest runs this before each test function and each data row.
    void init()
    {
        app = new AppCore;
        dbman = new DbMan(app);
        engine = new QQmlApplicationEngine;
        engine->rootContext()->setContextProperty(QStringLiteral("appcore"), app);
        engine->rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
        engine->loadData(fakeScene);
        // A mistake in the QML text leaves the list empty. Stopping here keeps constFirst() from
        // being called on an empty list.
        QCOMPARE(engine->rootObjects().size(), 1);
        root = engine->rootObjects().constFirst();
        frame = root->findChild<QObject*>(QStringLiteral("appFrame"));
        layout = root->findChild<QObject*>(QStringLiteral("_mainSwipeViewLayout"));
        auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
        QVERIFY(theme && frame && layout);
        theme->setTheme(0);
        app->pageStrip()->useScene(engine, dbman, theme, frame);
        app->createComponents();
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
    }

    // The pages go first and their deferred deletions are sent while the engine is still alive.
    // The application object is deleted before the engine, and the last call sends deletions
    // posted by the two destructors. QtTest calls this after a failed test as well.
    void cleanup()
    {
        app->clearPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete app;
        delete engine;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void emptyStackGivesTheThreeFixedPagesAtHome()
    {
        // The spy is made before the build, because the index changes while the pages are being
        // built.
        QSignalSpy index(app, &AppCore::mainSwipeViewCurrentIndexChanged);
        build(project(0, 0));

        QCOMPARE(app->swipepages().size(), 3);
        QVERIFY(view());
        QCOMPARE(qvariant_cast<QObject*>(view()->property("parent")), layout);
        QVERIFY(app->pluginspageVisible());
        QVERIFY(!app->favoritesVisible());
        // The fixed pages stand in the order plug-ins, favourites, home. Without favourites the
        // page at position 1 still exists and is only marked as not visible.
        QCOMPARE(app->swipepages().at(1)->property("pageVisibility").toBool(), false);
        // Plug-ins and home are shown: home is the second shown page.
        QCOMPARE(currentIndex(), 1);
        QVERIFY(app->isCurrentHomepage());
        QVERIFY(!index.isEmpty());
        QCOMPARE(index.last().first().toInt(), 1);
        // The single tile is the presence simulation from project().
        QCOMPARE(tilesOn(app->swipepages().at(0)), 1);
        QCOMPARE(app->getRoomCount(), 0);
        QCOMPARE(app->getCurrentRoom(), nullptr);
        QVERIFY(dialogs().isEmpty());
    }

    // A room page comes with the strip and its tiles right after, a few at a
    // time; going to a room makes the rest at once.
    void roomTilesFollowTheStrip()
    {
        // The helper build() would wait until the tiles are complete, so this test goes through
        // the steps itself to see the strip before that.
        load(project(3, 40));
        dbman->setFavorites(new Favorites(dbman));
        app->buildPages();
        const QList<QObject*> pages = app->swipepages();
        // Three fixed pages and three rooms, so position 5 is the last room.
        QCOMPARE(pages.size(), 3 + 3);
        QVERIFY(app->pageStrip()->tilesPending());
        QCOMPARE(tilesOn(pages.at(5)), 0);

        app->gotoRoom("3");
        QVERIFY(!app->pageStrip()->tilesPending());
        // All three rooms are checked, not only the one moved to: going to one room completes the
        // tiles of the others too.
        for (int p = 3; p < pages.size(); ++p)
            QCOMPARE(tilesOn(pages.at(p)), 1 + 40);
    }

    // Eleven rooms of 30: the first 300 elements are shown; nothing is sent
    // to the core, and the user is told once.
    void displayLimitShowsTheFirst300AndDeletesNothing()
    {
        // Watches the requests that change elements at the core. A limit applied by deleting the
        // surplus would show up here.
        QSignalSpy deletions(dbman, &DbMan::dbRequestSetElement);
        build(project(11, 30));

        const QList<QObject*> pages = app->swipepages();
        // Eleven rooms of 30 make 330 elements. The tenth room reaches 300 exactly, so the
        // eleventh gets no page and the home page no tile for it.
        QCOMPARE(pages.size(), 3 + 10);
        QCOMPARE(tilesOn(pages.at(2)), 10);
        int roomTiles = 0;
        for (int p = 3; p < pages.size(); ++p) {
            QCOMPARE(tilesOn(pages.at(p)), 1 + 30);
            // Rooms start at position 3, so position 3 holds room 1 and position 12 holds room 10.
            QCOMPARE(pages.at(p)->property("room_id").toString(), QString::number(p - 2));
            roomTiles += tilesOn(pages.at(p)) - 1;
        }
        QCOMPARE(roomTiles, 300);
        // Room 11 has no page but stays in the store: the limit affects the display only.
        QVERIFY(!store()->getElementByKey<psoe_room>("11")->getPagePtr());
        QVERIFY(store()->getElementByKey("11"));

        QCOMPARE(deletions.count(), 0);
        QCOMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().first().toString(), QStringLiteral("Only first 300 elements will be considered"));
    }

    // Hidden fixed pages move the ones behind them forward.
    void pageOffsets_data()
    {
        // An offset is the number of shown pages in front of a page. With plug-ins shown and no
        // favourites, plug-ins is at 0, home at 1 and the first room at 2. The hidden favourites
        // page then reports 1, the same place as home.
        QTest::addColumn<QStringList>("favourites");
        QTest::addColumn<bool>("plugins");
        QTest::addColumn<int>("favoritesOffset");
        QTest::addColumn<int>("homeOffset");
        QTest::addColumn<int>("roomsOffset");
        QTest::newRow("no favourites, plug-ins shown") << QStringList() << true << 1 << 1 << 2;
        QTest::newRow("no favourites, no plug-ins") << QStringList() << false << 0 << 0 << 1;
        QTest::newRow("favourites and plug-ins") << QStringList { "1000" } << true << 1 << 2 << 3;
    }
    void pageOffsets()
    {
        QFETCH(QStringList, favourites);
        QFETCH(bool, plugins);
        QJsonObject json = project(2, 2);
        if (!plugins) {
            // Qt's JSON objects are values, so each level is changed as a copy and has to be
            // written back into the one above it. Without these assignments the project would stay
            // as it was.
            QJsonObject elements = json["elements"].toObject();
            QJsonObject list = elements["objects_list"].toObject();
            QJsonObject psi = list["plugin_psi"].toObject();
            psi["flags"] = 0;
            list["plugin_psi"] = psi;
            elements["objects_list"] = list;
            json["elements"] = elements;
        }
        build(json, favourites);
        QCOMPARE(app->pluginspageVisible(), plugins);
        QCOMPARE(app->favoritesVisible(), !favourites.isEmpty());
        QCOMPARE(app->getPageOffset(AppCore::PAGE_OFFSET_PLUGINS), 0);
        // QTEST compares with the column of that name in the current data row.
        QTEST(app->getPageOffset(AppCore::PAGE_OFFSET_FAVORITES), "favoritesOffset");
        QTEST(app->getPageOffset(AppCore::PAGE_OFFSET_HOME), "homeOffset");
        QTEST(app->getPageOffset(AppCore::PAGE_OFFSET_ROOMS), "roomsOffset");
        QTEST(currentIndex(), "homeOffset");
        QVERIFY(app->isCurrentHomepage());
        QCOMPARE(tilesOn(app->swipepages().at(1)), favourites.size());
    }

    void movingBetweenRooms()
    {
        build(project(3, 2));
        QCOMPARE(app->getRooms(), QStringList({ "1", "2", "3" }));
        QCOMPARE(app->getRoomCount(), 3);

        app->gotoRoom("2");
        // Plug-ins, home, rooms 1 and 2: the second room is the fourth shown page.
        QCOMPARE(currentIndex(), 3);
        auto* room = qobject_cast<psoe_room*>(app->getCurrentRoom());
        QVERIFY(room);
        QCOMPARE(room->getId(), QStringLiteral("2"));
        QCOMPARE(app->getCurrentRoomId(), QStringLiteral("2"));
        QCOMPARE(app->getRoomElementsCount(), 2);
        // QML may delete an object without a parent that a method hands to it. C++ ownership keeps
        // the room from being collected while the store still uses it.
        QCOMPARE(QQmlEngine::objectOwnership(room), QQmlEngine::CppOwnership);

        // Requests that lead nowhere leave the view where it is: an unknown room, the index just
        // past the end, and a negative one. Valid indexes run from 0 to count - 1.
        app->gotoRoom("nope");
        QCOMPARE(currentIndex(), 3);
        const int count = view()->property("count").toInt();
        app->gotoPage(count);
        QCOMPARE(currentIndex(), 3);
        app->gotoPage(-1);
        QCOMPARE(currentIndex(), 3);
        app->gotoPage(1);
        QVERIFY(app->isCurrentHomepage());
        QCOMPARE(app->getCurrentRoom(), nullptr);
        QCOMPARE(app->getCurrentRoomId(), QString());
        // Outside a room the element count is one above the limit, so a check against the limit
        // treats such a page as full.
        QCOMPARE(app->getRoomElementsCount(), app->limitRoomElements() + 1);

        // Single-room mode hides the home page and calls the frame's gotoHome() once.
        app->setSingleRoomMode(true);
        QVERIFY(!app->homepageVisible());
        QCOMPARE(frame->property("homeCalls").toInt(), 1);
    }

    void roomCountWithoutAHomeLevelRefusesAnotherRoom()
    {
        QJsonObject json = project(1, 1);
        QJsonObject elements = json["elements"].toObject();
        // Replaces the page stack with one that has no "0" level at all. The room count is then
        // 13, whereas an empty level gives 0. Loading the store is enough here, as neither call
        // needs pages.
        elements["page_stack"] = QJsonObject { { "sys", QJsonArray { "sys_plugin" } } };
        json["elements"] = elements;
        load(json);
        QCOMPARE(app->getRoomCount(), 13);
        QCOMPARE(app->getRooms(), QStringList());
    }

    // A cleared lights flag breaks what the build linked: the room no longer
    // hears its lights nor commands them.
    void clearedLightsFlagBreaksTheLightLinks()
    {
        // Starts from a room without lights and adds four elements by hand: two switches that
        // differ in element_type, a dimmer and a colour light.
        QJsonObject json = project(1, 0);
        QJsonObject elements = json["elements"].toObject();
        QJsonObject list = elements["objects_list"].toObject();
        list["10"] = element("psoe_onoff", "Light", visibleFlag, { "1" }, { { "element_type", 1 } });
        list["11"] = element("psoe_onoff", "Blind switch", visibleFlag, { "1" }, { { "element_type", 17 } });
        list["12"] = element("psoe_dimmer", "Dimmer", visibleFlag, { "1" });
        list["13"] = element("psoe_rgb", "Strip", visibleFlag, { "1" });
        QJsonObject room = list["1"].toObject();
        room["element_list"] = QJsonArray { "10", "11", "12", "13" };
        list["1"] = room;
        elements["objects_list"] = list;
        json["elements"] = elements;
        build(json);

        auto* roomObject = store()->getElementByKey<psoe_room>("1");
        // The second switch is left out, since its element_type keeps it from counting as a light.
        const QList<ps_object_element_t*> lights { store()->getElementByKey("10"),
            store()->getElementByKey("12"), store()->getElementByKey("13") };
        ps_object_element_t* blindSwitch = store()->getElementByKey("11");
        // disconnect() returns true only if there was a link to remove. Each call therefore proves
        // that the build made the link, and also clears it, so the calls below start from none.
        for (ps_object_element_t* light : lights)
            QVERIFY(QObject::disconnect(
                light, SIGNAL(status_onoffChanged(bool)), roomObject, SLOT(checkLights(bool))));
        // Linked once only, however often the room is updated.
        app->connectRoomCommands(lights.first(), roomObject);
        // A second link would run the room's slot twice for one change of the light, and the count
        // below would pass 1.
        app->connectRoomCommands(lights.first(), roomObject);
        QSignalSpy roomReports(roomObject, SIGNAL(checkLightsExternal()));
        lights.first()->setProperty("status_onoff", true);
        QTRY_COMPARE(roomReports.count(), 1);

        // Only the lights bit is cleared; the room stays visible. The flag change is followed by a
        // new call for each element, which has to remove the links made earlier.
        roomObject->setFlags(roomObject->getFlags() & ~lightsFlag);
        for (ps_object_element_t* element : { lights.at(0), blindSwitch, lights.at(1), lights.at(2) })
            app->connectRoomCommands(element, roomObject);
        // Here a false result is the expected one: no link is left to remove. The same holds for
        // the checks below.
        QVERIFY(!QObject::disconnect(
            lights.first(), SIGNAL(status_onoffChanged(bool)), roomObject, SLOT(checkLights(bool))));
        for (ps_object_element_t* light : lights)
            QVERIFY(!QObject::disconnect(
                roomObject, SIGNAL(roomCmdLightAll(bool)), light, SLOT(cmd_onoff(bool))));
        QVERIFY(
            !QObject::disconnect(roomObject, SIGNAL(roomCmdShutterDownAll()), blindSwitch, SLOT(cmd_on())));
        QVERIFY(
            !QObject::disconnect(roomObject, SIGNAL(roomCmdShutterUpAll()), blindSwitch, SLOT(cmd_off())));
    }

    // A reload that arrives while the strip is built stops the build at its
    // next step; nothing after it runs.
    void reloadMidBuildAbortsIt()
    {
        QJsonObject json = project(4, 5);
        load(json);
        dbman->setFavorites(new Favorites(dbman));
        // Starts at -1 for "not raised yet", so the handler acts only once. It also shows at the
        // end that the abort really happened.
        int pagesWhenRaised = -1;
        // Ties the connection's life to this function. It is declared after pagesWhenRaised and so
        // destroyed first, which means the handler cannot run on a variable that is gone.
        QObject context;
        connect(app, &AppCore::swipepagesChanged, &context,
            [this, &pagesWhenRaised](const QList<QObject*>& pages) {
                // Four pages are the three fixed ones and the first room. The handler runs
                // directly inside buildPages(), so the flag is already set when the build goes on
                // to its next step.
                if (pages.size() == 4 && pagesWhenRaised < 0) {
                    pagesWhenRaised = pages.size();
                    app->status()->reloadAbort = true;
                }
            });
        QSignalSpy options(store(), &ElementStore::optionsChanged);
        app->buildPages();
        app->status()->reloadAbort = false;

        QCOMPARE(pagesWhenRaised, 4);
        QCOMPARE(app->swipepages().size(), 4);
        // The first room's page exists but has no tiles, and none are pending, so nothing would be
        // added later.
        QCOMPARE(tilesOn(app->swipepages().at(3)), 0);
        QVERIFY(!app->pageStrip()->tilesPending());
        QCOMPARE(options.count(), 0);
        // The swipe view was made but never put into the layout. In a complete build its parent is
        // the layout, as the first test checks.
        QCOMPARE(qvariant_cast<QObject*>(view()->property("parent")), nullptr);
    }

    void clearPagesReleasesTheStrip()
    {
        build(project(2, 3));
        // A QPointer turns null when its object is destroyed, which lets the test tell released
        // objects from deleted ones.
        QPointer<QObject> swipeView = view();
        QPointer<QObject> page = app->swipepages().at(3);
        auto* grid = qobject_cast<QQuickItem*>(gridOf(page));
        QPointer<QQuickItem> tile = grid->childItems().first();
        app->clearPages();
        QVERIFY(!app->mainSwipeView());
        QVERIFY(app->swipepages().isEmpty());
        // Released later: QML may still hold them this turn.
        QVERIFY(swipeView && page && tile);
        // Deferred deletions wait for an event loop, and the test function does not return to one,
        // so they are sent here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!swipeView && !page && !tile);
        // The room outlives its page, so its page pointer has to be cleared; otherwise it would
        // point to a deleted object.
        QVERIFY(!store()->getElementByKey<psoe_room>("1")->getPagePtr());
    }

    void addButtonFollowsThePage()
    {
        // One favourite is needed for the favourites page to be shown, since moving by offset
        // reaches shown pages only.
        build(project(2, 3), { "1000" });
        app->gotoPage(app->getPageOffset(AppCore::PAGE_OFFSET_FAVORITES));
        QCOMPARE(frame->property("mainAdminBtnAddDisabled").toBool(), true);
        app->gotoPage(app->getPageOffset(AppCore::PAGE_OFFSET_HOME));
        QCOMPARE(frame->property("mainAdminBtnAddDisabled").toBool(), false);
        app->gotoPage(app->getPageOffset(AppCore::PAGE_OFFSET_ROOMS));
        QCOMPARE(frame->property("mainAdminBtnAddDisabled").toBool(), false);
    }

    void tilesOfUnknownObjectsAreRefused()
    {
        build(project(1, 1));
        QObject notAnElement;
        // ignoreMessage() also demands the message: the test fails if the warning does not appear.
        // Changing the wording in the program means changing it here.
        QTest::ignoreMessage(QtWarningMsg, "Warning: Nullpointer object for element to add on page");
        QCOMPARE(app->addElementToPage(nullptr, app->swipepages().at(2), nullptr, true), nullptr);
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("Unknown object .* detected, cannot add to room"));
        QCOMPARE(app->addElementToPage(&notAnElement, app->swipepages().at(2), nullptr, true), nullptr);
    }
};

// Makes the GUI application object that Qt Quick items need before any test runs.
QTEST_MAIN(TestPageStrip)
#include "tst_pagestrip.moc"
