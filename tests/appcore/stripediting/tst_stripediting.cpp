// Editing on the page strip, the favourites and the detail-view opener,
// over the real project database manager whose requests the offline network
// manager answers as a core would. The tiles are tiny views of the test's
// own: an element, a place in the grid and a delete animation they count.

#include <appcore/appcore.h>
#include <appcore/guibuild.h>
#include <appcore/pagestrip.h>
#include <appcore/stripediting.h>

#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <scenarystore/scenarystore.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <support/jsonfiles.h>

#include "../../db/dbmanchecks/offlinecore.h"

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_room;
using database::persistent::objects::psoe_scenario;

namespace {

// Stands in for the main window. modalBox() stores each dialog as "text|description", while the
// appFrame item logs loading screen values and opened detail views in call order. start() finds
// that item by its objectName, so the name must stay as it is.
const char* const fakeRoot = R"(
import QtQuick 2.15
Item {
    property var dialogs: []
    function modalBox(text, description, level, buttons, tag, nativeDlg, callback) {
        var list = dialogs; list.push(text + "|" + description); dialogs = list
    }
    function loadPref() {}
    Item {
        objectName: "appFrame"
        property bool mainAdminBtnAddDisabled: false
        property var loading: []
        property var opened: []
        function showLoadingScreen(value, lockId) { var l = loading; l.push(value); loading = l }
        function showDetailView(view) { var l = opened; l.push(view); opened = l }
        function gotoHome() {}
        Item { objectName: "_mainSwipeViewLayout" }
    }
}
)";

// currentIndex is a plain property that nothing in this view moves by itself, so a changed index
// comes from a test or from the code under test. getPageCount() reads the context property
// appcore, which start() sets before QML is loaded.
const char* const fakeSwipeView = R"(
import QtQuick 2.15
Item {
    property int currentIndex: 0
    property bool interactive: true
    function updateContent() {}
    function getPageCount() { return appcore.swipepages.length }
}
)";

// The Flow's objectName is what gridOf() searches for. At 500 wide it holds five of the 100-wide
// tiles in a row, so the sixth tile starts the second row at y = 100.
const char* const fakePage = R"(
import QtQuick 2.15
Item {
    property string pageTitle
    property bool pageVisibility: true
    property string room_id
    Flow { objectName: "Control_Page_grid"; width: 500; height: 2000 }
}
)";

// The fixed size of 100 by 100 is what drop() counts on when it aims at a tile's centre.
// startDeleteAnimation() only counts its calls: it neither removes the tile nor signals an end.
const char* const fakeTile = R"(
import QtQuick 2.15
Item {
    width: 100; height: 100
    property var element: null
    property bool pageClone: false
    property real dragPosX: 0
    property real dragPosY: 0
    property int deleteAnimations: 0
    function startDeleteAnimation() { deleteAnimations++ }
}
)";

// attachElement() takes a snapshot of parameters at the moment of binding. Parameters set only
// afterwards would leave parametersWhenAttached undefined, and that is how detailViewTable()
// checks the order of the two steps.
const char* const fakeDetail = R"(
import QtQuick 2.15
Item {
    property var parameters
    property var element: null
    property var parametersWhenAttached
    function attachElement(_element) { parametersWhenAttached = parameters; element = _element }
}
)";

constexpr int visibleFlags = 15;

// A house: rooms "1" (three lights), "2" and "3" (one light each), no bus
// driver, so that the manager makes no items for copies.
checks::Project house()
{
    checks::Project project;
    project.set({ "drivers" }, QJsonObject());
    project.room("1", "Kitchen", { "10", "11", "12" })
        .room("2", "Living", { "20" })
        .room("3", "Bath", { "30" });
    // The membership is written on both sides: the room lists its elements and each element names
    // its room. Keep the two in step when adding an element. "12" is the only dimmer here, which
    // twoDimmersShareOneView() builds on.
    project.element("10", "psoe_onoff", "Kitchen light", { "1" }, {}, visibleFlags, { { "element_type", 1 } })
        .element("11", "psoe_onoff", "Kitchen fan", { "1" }, {}, visibleFlags, { { "element_type", 1 } })
        .element("12", "psoe_dimmer", "Kitchen dimmer", { "1" }, {})
        .element("20", "psoe_onoff", "Living light", { "2" }, {}, visibleFlags, { { "element_type", 1 } })
        .element("30", "psoe_onoff", "Bath light", { "3" }, {}, visibleFlags, { { "element_type", 1 } });
    return project;
}

// Searches the page's object tree by name. A null page, or one without such a grid, gives null.
QQuickItem* gridOf(QObject* page)
{
    return page ? page->findChild<QQuickItem*>(QStringLiteral("Control_Page_grid")) : nullptr;
}

// The tile's element property holds a QObject pointer in a variant. A tile whose element is null
// or of another type yields an empty string, so it still shows up in keysOn() as an empty entry
// instead of vanishing from the comparison.
QString keyOf(QObject* tile)
{
    auto* element = qobject_cast<ps_object_element_t*>(qvariant_cast<QObject*>(tile->property("element")));
    return element ? element->getId() : QString();
}

// Reads the keys in the sibling order of the grid's children, which is also the order in which
// Flow places them. Comparing the result therefore checks order, number and duplicates at once. A
// page without a grid reads as an empty list.
QStringList keysOn(QObject* page)
{
    QStringList keys;
    if (QQuickItem* grid = gridOf(page)) {
        for (QQuickItem* tile : grid->childItems())
            keys << keyOf(tile);
    }
    return keys;
}

// Returns the first tile showing this key, or null when there is none. Unlike keysOn() it expects
// the page to have a grid, and callers that use the result directly rely on the key being on that
// page.
QQuickItem* tileOf(QObject* page, const QString& key)
{
    QQuickItem* grid = gridOf(page);
    for (QQuickItem* tile : grid->childItems()) {
        if (keyOf(tile) == key)
            return tile;
    }
    return nullptr;
}

} // namespace

// Runs each case on a project of its own: a test calls start(), acts through AppCore or feeds the
// database manager what the core would report, then compares tiles, pages, stores and requests.
// The fake QML files are written once for the whole run, while core, engine and AppCore are made
// anew by start() and torn down by cleanup().
class TestStripEditing : public QObject
{
    Q_OBJECT

private:
    // The configuration folder outlives the single test, so a favourites file from an earlier test
    // may still lie there. Tests read it only after an action that should have saved it.
    std::unique_ptr<checks::OfflineCore> core;
    QTemporaryDir views;
    QTemporaryDir conf;
    // app and engine are owned here and deleted by cleanup(). root and frame belong to the
    // engine's object tree and are valid only from start() until the engine is deleted.
    AppCore* app = nullptr;
    QQmlApplicationEngine* engine = nullptr;
    QObject* root = nullptr;
    QObject* frame = nullptr;

    DbMan* db() const { return core->db.get(); }
    ElementStore* store() const { return db()->element_store(); }
    // Asks the strip again on every call, so the same index can mean another page after a change.
    // With house(), index 4 is room "2"; once that room is deleted, index 4 is room "3". Room
    // pages start at index 3, behind the fixed pages.
    QList<QObject*> pages() const { return app->swipepages(); }
    QObject* home() const { return pages().at(AppCore::PAGE_OFFSET_HOME); }
    QObject* favouritesPage() const { return pages().at(AppCore::PAGE_OFFSET_FAVORITES); }
    QVariantList dialogs() const { return root->property("dialogs").toList(); }
    QVariantList loading() const { return frame->property("loading").toList(); }
    // The folder "1" corresponds to the device key that start() sets, below the configuration
    // root.
    QString favouritesFile() const { return conf.filePath("1/favorites.json"); }
    QStringList savedFavourites() const
    {
        // A file without an element_list reads as an empty list.
        return testsupport::readJson(favouritesFile()).value("element_list").toVariant().toStringList();
    }

    // Starts the core on project and builds the strip with these favourites.
    bool start(const checks::Project& project, const QStringList& favourites = {})
    {
        // Replacing the core is possible only because cleanup() has already deleted the app and
        // engine that worked on the old one. A false return from here on can leave app and engine
        // null or half set up, which cleanup() has to cope with.
        core = std::make_unique<checks::OfflineCore>();
        if (!core->start(project.json()))
            return false;
        core->build();
        db()->setConf_root(conf.path() + "/");
        db()->setDevice_key("1");
        // The favourites are in place before buildPages() runs, so the first build already sees
        // them. The keys are not checked here, which lets a test start with one that names no
        // element, such as "99".
        auto* favorites = new Favorites(db());
        favorites->setElement_list(favourites);
        db()->setFavorites(favorites);

        app = new AppCore;
        engine = new QQmlApplicationEngine;
        // Set before any QML is loaded, because the fake swipe view refers to appcore by this
        // name.
        engine->rootContext()->setContextProperty(QStringLiteral("appcore"), app);
        engine->loadData(fakeRoot);
        // loadData() reports a QML error by leaving no root object, so a mistake in fakeRoot ends
        // here with false rather than in a null pointer below.
        if (engine->rootObjects().size() != 1)
            return false;
        root = engine->rootObjects().constFirst();
        frame = root->findChild<QObject*>(QStringLiteral("appFrame"));
        auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
        app->pageStrip()->useScene(engine, db(), theme, frame);
        // The trailing slash matters: a relative file name resolved against a URL without it would
        // replace the last folder instead of being looked up inside it.
        app->guiBuild()->setBase(QUrl::fromLocalFile(views.path() + "/"));
        app->createComponents();
        // Set by hand, since the fake root has no code that would report the GUI as ready.
        app->guiBuild()->guiReady = true;
        app->buildGui();
        app->pageStrip()->useScene(engine, db(), theme, frame);
        app->setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
        // As the start-up wires them.
        connect(db(), &DbMan::uiDeleteElement, app, &AppCore::onUiDeleteElement);
        // These connections are made before buildPages(), so that what the manager reports during
        // and after the build reaches the strip.
        connect(db(), &DbMan::uiUpdatePageStack, app, &AppCore::onUiUpdatePageStack);
        connect(db(), &DbMan::uiUpdateRoom, app, &AppCore::onUiUpdateRoom);
        connect(db(), &DbMan::uiUpdateElement, app, &AppCore::onUiUpdateElement);
        connect(db(), &DbMan::uiReplaceElement, app, &AppCore::onUiReplaceElement);
        connect(db(), &DbMan::removeFavorite, app, &AppCore::onRemoveFavorite);
        // The string form is resolved at run time. If the slot is renamed, this still compiles and
        // only prints a warning, and the room deletion timer would then run out without calling
        // it.
        connect(app->stripEditing()->roomDeletionTimer(), SIGNAL(timeout()), app, SLOT(timeout_room_deletion()));
        app->buildPages();
        // The build hides the loading screen a second later; the tests watch
        // it from then on.
        if (!QTest::qWaitFor([this] { return loading().contains(false); }, 3000))
            return false;
        // Drops what the start itself logged. That is why tests can compare loading() with an
        // exact list such as true, false, and dialogs() with an exact number.
        frame->setProperty("loading", QVariantList());
        root->setProperty("dialogs", QVariantList());
        // The fixed pages take the first three places; home() and favouritesPage() index into the
        // list without a range check of their own.
        return app->swipepages().size() >= 3;
    }

    // Writes the index straight into the fake view, with no animation or swipe. Flow positions its
    // children in a deferred step, so forceLayout() is called on every grid to make the tiles' x
    // and y valid at once.
    void showPage(int index)
    {
        app->mainSwipeView()->setProperty("currentIndex", index);
        for (QObject* page : pages()) {
            if (QQuickItem* grid = gridOf(page))
                QMetaObject::invokeMethod(grid, "forceLayout");
        }
    }

    // Drops the tile of dragged onto the centre of target's tile.
    void drop(QObject* page, const QString& dragged, const QString& target)
    {
        // The layout is forced again because tiles may have been added or moved since the page was
        // shown, and the drop point is computed from their current positions.
        QQuickItem* grid = gridOf(page);
        QMetaObject::invokeMethod(grid, "forceLayout");
        QQuickItem* onto = tileOf(page, target);
        // QVERIFY returns from this helper only, not from the calling test. The failure is still
        // recorded, but the caller goes on to its own comparisons.
        QVERIFY(onto);
        // Half of the 100 by 100 tile gives the centre. On the kitchen page the tiles are "1",
        // "10", "11", "12", so "10" sits at x = 100, y = 0 and a drop on it lands at 150, 50.
        app->dropElement(tileOf(page, dragged), onto->x() + 50, onto->y() + 50, grid);
    }

private slots:
    // Writes one QML file for each component GuiBuild knows, under the file name it will ask for.
    // Indexes from firstIncubated on get the detail view, the lower ones the tile, except for the
    // swipe view and the page, which are picked by name. A new component is thus covered without a
    // change here.
    void initTestCase()
    {
        for (int i = 0; i < GuiBuild::componentCount; ++i) {
            const QString file = QString::fromLatin1(GuiBuild::componentFile(i));
            const char* text = i >= GuiBuild::firstIncubated ? fakeDetail : fakeTile;
            if (file == QLatin1String("Control_Swipeview.qml"))
                text = fakeSwipeView;
            else if (file == QLatin1String("Control_Page.qml"))
                text = fakePage;
            QVERIFY(testsupport::writeFile(views.filePath(file), text));
        }
    }

    // Runs after every test, also after one whose start() failed, hence the null check. The order
    // goes from users to used: pages first, while app and core still live, then app, then engine,
    // and the core last because tiles and pages refer to its elements. The pointers are nulled so
    // that a next start() failing early does not lead to a second delete.
    void cleanup()
    {
        if (app)
            app->clearPages();
        // Carries out the deferred deletions queued by clearPages() before the app and engine go.
        checks::flushDeletes();
        delete app;
        app = nullptr;
        delete engine;
        engine = nullptr;
        checks::flushDeletes();
        core.reset();
    }

    // --- Drops -------------------------------------------------------------------------

    void droppingAFavouriteReordersListTilesAndFile()
    {
        QVERIFY(start(house(), { "10", "11", "12" }));
        showPage(app->getPageOffset(AppCore::PAGE_OFFSET_FAVORITES));
        QVERIFY(app->isCurrentFavoritepage());
        // Made after start(), so the requests of the start-up are not counted.
        checks::Sent sent(db());

        // "12" takes the place of "10" and the others move back by one: 10, 11, 12 becomes 12, 10,
        // 11.
        drop(favouritesPage(), "12", "10");

        QCOMPARE(db()->favorites()->getElement_list(), QStringList({ "12", "10", "11" }));
        QCOMPARE(keysOn(favouritesPage()), QStringList({ "12", "10", "11" }));
        QCOMPARE(savedFavourites(), QStringList({ "12", "10", "11" }));
        // The order of favourites is kept in the local file, so no request may go to the core.
        QCOMPARE(sent.total(), 0);
    }

    void droppingARoomOnARoomSendsThePageStackOnly()
    {
        QVERIFY(start(house()));
        showPage(app->getPageOffset(AppCore::PAGE_OFFSET_HOME));
        checks::Sent sent(db());

        drop(home(), "3", "1");

        QCOMPARE(sent.pages.count(), 1);
        // The request's page stack lists the room order under "0". Dropping "3" on "1" turns 1, 2,
        // 3 into 3, 1, 2.
        QCOMPARE(sent.pages.first().first().toJsonObject().value("0").toArray(), QJsonArray({ "3", "1", "2" }));
        // Nothing moves before the core answers ...
        QCOMPARE(keysOn(home()), QStringList({ "1", "2", "3" }));
        // ... and then tiles and room pages follow its page stack.
        QTRY_COMPARE(keysOn(home()), QStringList({ "3", "1", "2" }));
        // The first room page is at index 3, so index 3 now has to be room "3" and index 4 room
        // "1".
        QCOMPARE(pages().at(3)->property("room_id").toString(), QStringLiteral("3"));
        QCOMPARE(pages().at(4)->property("room_id").toString(), QStringLiteral("1"));
        // A room page shows the room's own tile first and its elements after it.
        QCOMPARE(keysOn(pages().at(3)), QStringList({ "3", "30" }));
    }

    void elementDropsOnARoomPage()
    {
        QVERIFY(start(house()));
        showPage(app->getPageOffset(AppCore::PAGE_OFFSET_ROOMS));
        // Makes sure the strip takes the kitchen for the current room, since the request checked
        // below must name room "1".
        QCOMPARE(app->getCurrentRoomId(), QStringLiteral("1"));
        QObject* kitchen = pages().at(3);
        checks::Sent sent(db());

        // The room's own tile heads its page and takes no drop.
        drop(kitchen, "12", "1");
        QCOMPARE(sent.total(), 0);

        // Tile positions and list positions differ by one, because the room's own tile is on the
        // page but not in its element_list. "10" is the second tile yet index 0 of the list, so
        // "12" has to end up at index 0.
        drop(kitchen, "12", "10");
        QCOMPARE(sent.element.count(), 1);
        QCOMPARE(sent.element.first().at(0).toString(), QStringLiteral("1"));
        QCOMPARE(sent.element.first().at(1).toJsonObject().value("element_list").toArray(),
            QJsonArray({ "12", "10", "11" }));
        // The manager waited for the core; its room update placed the tiles.
        QCOMPARE(keysOn(kitchen), QStringList({ "1", "12", "10", "11" }));
    }

    void dropWithoutARoomAtThatPlaceChangesNothing()
    {
        QVERIFY(start(house()));
        showPage(app->getPageOffset(AppCore::PAGE_OFFSET_ROOMS));
        QObject* kitchen = pages().at(3);
        // The strip shows a page beyond the page stack (it is behind the core).
        app->mainSwipeView()->setProperty("currentIndex", 40);
        checks::Sent sent(db());
        // The same drop is accepted in elementDropsOnARoomPage(), so only the index beyond the
        // strip can be what stops it here.
        drop(kitchen, "12", "10");
        QCOMPARE(sent.total(), 0);
    }

    // --- Copies ------------------------------------------------------------------------

    void copiedElementGoesIntoTheRoomUnbound()
    {
        checks::Project project = house();
        project.item("1", "Kitchen light - On/Off");
        // Describes element "10" again, this time with its onoff function bound to item "1", so
        // that there is a binding the copy could wrongly take over.
        project.element("10", "psoe_onoff", "Kitchen light", { "1" }, { { "onoff", "1" } }, visibleFlags,
            { { "element_type", 1 } });
        QVERIFY(start(project));

        const QString key = app->copyElement("10", "2");
        QVERIFY(!key.isEmpty());
        ps_object_element_t* copy = store()->getElementByKey(key);
        QVERIFY(copy);
        QCOMPARE(copy->getName(), QStringLiteral("copy-Kitchen light"));
        // The copy is in the target room only; room "1" of the original is not carried along.
        QCOMPARE(copy->getRooms(), QStringList({ "2" }));
        // Bound to none of the original's items (the manager makes its own).
        QVERIFY(!copy->getFunction_map().values().contains(QVariant(QStringLiteral("1"))));
        QCOMPARE(store()->getElementByKey("10")->getFunction_map().value("onoff").toString(), QStringLiteral("1"));

        // An unknown key makes no copy and is answered with an empty key.
        QVERIFY(app->copyElement("nope", "2").isEmpty());
    }

    void copiedSceneGetsASequenceOfItsOwn()
    {
        checks::Project project = house();
        project.set({ "scenary", "objects_list", "5" },
            QJsonObject { { "name", "Evening" }, { "enabled", true }, { "steps", QJsonArray() } });
        // The element only refers to the sequence through scenario_id; the sequence itself lies
        // under "scenary". Copying the element alone would leave two scenes sharing sequence "5".
        project.element("40", "psoe_scenario", "Evening", { "2" }, {}, visibleFlags, { { "scenario_id", "5" } });
        QVERIFY(start(project));
        QVERIFY(db()->scenary_store()->getScenaryByKey("5"));

        const QString key = app->copyElement("40", "2");
        QVERIFY(!key.isEmpty());
        auto* copy = store()->getElementByKey<psoe_scenario>(key);
        QVERIFY(copy);
        const QString sequence = copy->getScenario_id();
        QVERIFY(!sequence.isEmpty());
        QVERIFY(sequence != QLatin1String("5"));
        // The copy knows its new sequence id at once, but the sequence may reach the store later,
        // so this check lets the event loop run.
        QTRY_VERIFY(db()->scenary_store()->getScenaryByKey(sequence));
        QCOMPARE(db()->scenary_store()->getScenaryNameByKey(sequence), QStringLiteral("copy-Evening"));
    }

    // 295 elements and a room of 10: the room and its first 5 are copied.
    void roomCopyStopsAtTheElementLimit()
    {
        checks::Project project = house();
        QStringList big;
        // 290 lights plus the five elements of house() make 295. The rooms do not count towards
        // this number.
        for (int i = 0; i < 290; ++i) {
            const QString key = QString::number(1000 + i);
            project.element(key, "psoe_onoff", "Light " + key, { "4" }, {}, visibleFlags, { { "element_type", 1 } });
            big << key;
        }
        project.room("4", "Hall", big);
        QStringList ten;
        for (int i = 0; i < 5; ++i)
            ten << big.at(i);
        // Ten elements, of which 300 - 295 = 5 still fit. The last five must therefore be left
        // out.
        project.room("5", "Copied", ten + QStringList({ "10", "11", "12", "20", "30" }));
        QVERIFY(start(project));
        QCOMPARE(store()->getElementsCount(), 295);

        app->copyRoom("5");
        QCOMPARE(store()->getElementsCount(), 300);
        QCOMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().first().toString(),
            QStringLiteral("Max. amount (300) of allowed elements reached!|Only first 5 elements copied"));
        // The loading screen is shown once and hidden once, also when the copy stops at the limit.
        QCOMPARE(loading(), QVariantList({ true, false }));
    }

    void copyOfAMissingRoomChangesNothing()
    {
        QVERIFY(start(house()));
        checks::Sent sent(db());
        app->copyRoom("nope");
        QCOMPARE(sent.total(), 0);
        // The loading screen goes up and comes down even though nothing was copied; a missing
        // second entry would mean a GUI left blocked.
        QCOMPARE(loading(), QVariantList({ true, false }));
        QVERIFY(dialogs().isEmpty());
    }

    // --- Deletions and the core's changes -----------------------------------------------------

    void roomDeletionWithoutAnswerEndsAfterASecondPerElement()
    {
        checks::Project project = house();
        project.room("4", "Hall", { "10", "11", "12", "20" });
        QVERIFY(start(project));
        QTimer* timer = app->stripEditing()->roomDeletionTimer();
        app->start_timer_room_deletion("4");
        QCOMPARE(loading(), QVariantList({ true }));
        QVERIFY(timer->isActive());
        // Four elements at 1000 ms each. The wait below allows 6000 ms, two seconds more than the
        // timer needs.
        QCOMPARE(timer->interval(), 4000);
        QTRY_COMPARE_WITH_TIMEOUT(loading(), QVariantList({ true, false }), 6000);
        QVERIFY(!timer->isActive());
        // A key that names no room waits for nothing.
        app->start_timer_room_deletion("nope");
        QVERIFY(!timer->isActive());
        // The unknown key added no entry, so the loading screen was not even shown for it.
        QCOMPARE(loading().size(), 2);
    }

    void deletedMiddleRoomLeavesTheStrip()
    {
        QVERIFY(start(house()));
        // The QPointer turns null once the page is destroyed. That separates two steps checked
        // below: the page leaves the strip at once, but is deleted only when the deferred
        // deletions are carried out.
        QPointer<QObject> livingPage = pages().at(4);

        // Room "2" is simply absent from the new page stack; that absence is the whole notice of
        // its deletion. Two of three room pages remain, so 3 + 2 = 5 pages.
        db()->onProcessPageStackChanged(
            QJsonObject { { "0", QJsonArray { "1", "3" } }, { "sys", QJsonArray { "sys_plugin" } } });

        QCOMPARE(keysOn(home()), QStringList({ "1", "3" }));
        QCOMPARE(pages().size(), 5);
        QCOMPARE(pages().at(4)->property("room_id").toString(), QStringLiteral("3"));
        QVERIFY(!pages().contains(livingPage));
        checks::flushDeletes();
        QVERIFY(!livingPage);
        // The room and its element left the stores.
        QVERIFY(!store()->getElementByKey("2"));
        QVERIFY(!store()->getElementByKey("20"));
        // A second notice for them finds nothing left to do.
        db()->onProcessElementDeletion("20");
        QVERIFY(store()->getElementByKey("10"));
    }

    void newRoomInFrontGetsTheFirstPage()
    {
        QVERIFY(start(house()));
        // The room is reported before the page stack that names it, so the store already knows "7"
        // when the strip is rebuilt.
        db()->onProcessElementChanged("7",
            QJsonObject { { "@class", "psoe_room" }, { "name", "Garage" }, { "flags", visibleFlags },
                { "rooms", QJsonArray { "0" } }, { "element_list", QJsonArray { "10" } } });
        db()->onProcessPageStackChanged(
            QJsonObject { { "0", QJsonArray { "7", "1", "2", "3" } }, { "sys", QJsonArray { "sys_plugin" } } });

        QCOMPARE(keysOn(home()), QStringList({ "7", "1", "2", "3" }));
        // Three fixed pages and four rooms.
        QCOMPARE(pages().size(), 7);
        QStringList order;
        for (int i = 3; i < pages().size(); ++i)
            order << pages().at(i)->property("room_id").toString();
        QCOMPARE(order, QStringList({ "7", "1", "2", "3" }));
        QCOMPARE(keysOn(pages().at(3)), QStringList({ "7", "10" }));
        // The room's tile at the head of its own page is marked as a clone, beside the tile it has
        // on the home page.
        QCOMPARE(tileOf(pages().at(3), "7")->property("pageClone").toBool(), true);
        QCOMPARE(store()->getElementByKey<psoe_room>("7")->getPagePtr(), pages().at(3));
    }

    // Eleven rooms of 30 elements: the build gives pages to the first ten
    // (300 elements); the eleventh stays without page and tile when the page
    // stack changes later, or when the core reports the room.
    void roomsPastTheLimitStayUnbuilt()
    {
        checks::Project project;
        project.set({ "drivers" }, QJsonObject());
        QJsonArray order;
        for (int r = 1; r <= 11; ++r) {
            const QString room = QString::number(r);
            QStringList elements;
            for (int e = 0; e < 30; ++e) {
                // Keys are spaced by 100 per room: room 1 has 100 to 129, room 11 has 1100 to
                // 1129. They collide neither with each other nor with the room keys 1 to 11.
                const QString key = QString::number(r * 100 + e);
                project.element(key, "psoe_onoff", "Light " + key, { room }, {}, visibleFlags,
                    { { "element_type", 1 } });
                elements << key;
            }
            project.room(room, "Room " + room, elements);
            order.append(room);
        }
        QVERIFY(start(project));
        QCOMPARE(pages().size(), 3 + 10);
        QVERIFY(!store()->getElementByKey<psoe_room>("11")->getPagePtr());

        // Room 1 moves to the end, behind the room without a page.
        order.removeFirst();
        order.append("1");
        // The stack is now 2 to 11, then 1. Room "11" has no page, so room "1" is eleventh in the
        // stack but tenth among the pages, at index 3 + 9 = 12. Placing pages by their stack
        // position would be off by one.
        db()->onProcessPageStackChanged(QJsonObject { { "0", order }, { "sys", QJsonArray { "sys_plugin" } } });
        QCOMPARE(keysOn(home()), QStringList({ "2", "3", "4", "5", "6", "7", "8", "9", "10", "1" }));
        QCOMPARE(pages().size(), 3 + 10);
        QStringList roomPages;
        for (int i = 3; i < pages().size(); ++i)
            roomPages << pages().at(i)->property("room_id").toString();
        QCOMPARE(roomPages, QStringList({ "2", "3", "4", "5", "6", "7", "8", "9", "10", "1" }));
        QVERIFY(!store()->getElementByKey<psoe_room>("11")->getPagePtr());

        // Calls the slot directly, as a report about the unbuilt room would. The 300 elements on
        // the strip leave no space for it, so page count and page pointer must not change.
        app->onUiUpdateRoom("11");
        QCOMPARE(pages().size(), 3 + 10);
        QCOMPARE(keysOn(pages().at(3 + 9)).size(), 31); // room 1 and its elements, untouched
        QVERIFY(!store()->getElementByKey<psoe_room>("11")->getPagePtr());
    }

    void replacedElementKeepsItsPlace()
    {
        QVERIFY(start(house(), { "11" }));
        QObject* kitchen = pages().at(3);
        // Guards for the old tile and the old element. An object cannot change its class, so going
        // from on/off to dimmer needs a new element and new tiles, and the old ones have to be
        // destroyed.
        QPointer<QQuickItem> oldTile = tileOf(kitchen, "11");
        QPointer<ps_object_element_t> oldElement = store()->getElementByKey("11");

        db()->onProcessElementChanged("11",
            QJsonObject { { "@class", "psoe_dimmer" }, { "name", "Kitchen fan" }, { "flags", visibleFlags },
                { "rooms", QJsonArray { "1" } } });

        // The new tile stands between "10" and "12" again, not at the end.
        QCOMPARE(keysOn(kitchen), QStringList({ "1", "10", "11", "12" }));
        ps_object_element_t* shown
            = qobject_cast<ps_object_element_t*>(qvariant_cast<QObject*>(tileOf(kitchen, "11")->property("element")));
        QCOMPARE(shown->getTypeIndex(), int(ps_object_element_t::ELEMENT_TYPE_DIMMER));
        QCOMPARE(keysOn(favouritesPage()), QStringList({ "11" }));
        checks::flushDeletes();
        QVERIFY(!oldTile);
        QVERIFY(!oldElement);
    }

    void deletedElementAnimatesThenLeavesTheStores()
    {
        QVERIFY(start(house(), { "11" }));
        // An empty object for a known key is the core's way of reporting a deletion.
        db()->onProcessElementChanged("11", QJsonObject());
        QCOMPARE(tileOf(pages().at(3), "11")->property("deleteAnimations").toInt(), 1);
        QCOMPARE(tileOf(favouritesPage(), "11")->property("deleteAnimations").toInt(), 1);
        // The element must stay in the store while its tiles animate, as they still refer to it.
        // The fake tile never reports an end, so the later removal comes without any answer from
        // the tile.
        QVERIFY(store()->getElementByKey("11"));
        QTRY_VERIFY(!store()->getElementByKey("11"));
    }

    // --- Favourites ----------------------------------------------------------------------

    void favouritesLimit()
    {
        QStringList many;
        checks::Project project = house();
        // The 51 keys cover both sides of the limit: 49 are favourites from the start, index 49
        // becomes the fiftieth and is accepted, index 50 would be the fifty-first and is refused.
        for (int i = 0; i < 51; ++i) {
            const QString key = QString::number(2000 + i);
            project.element(key, "psoe_onoff", "F" + key, { "3" }, {}, visibleFlags, { { "element_type", 1 } });
            many << key;
        }
        QVERIFY(start(project, many.mid(0, 49)));

        app->favoritesAdd(store()->getElementByKey(many.at(49)));
        QCOMPARE(db()->favorites()->getElement_list().size(), 50);
        QCOMPARE(savedFavourites().size(), 50);
        QCOMPARE(keysOn(favouritesPage()).size(), 50);
        QVERIFY(dialogs().isEmpty());

        app->favoritesAdd(store()->getElementByKey(many.at(50)));
        // The refused key must leave list, file and tiles alike, with one dialog as the only
        // effect.
        QCOMPARE(db()->favorites()->getElement_list(), many.mid(0, 50));
        QCOMPARE(savedFavourites(), many.mid(0, 50));
        QCOMPARE(keysOn(favouritesPage()).size(), 50);
        QCOMPARE(dialogs().size(), 1);
        QVERIFY(dialogs().first().toString().startsWith(QStringLiteral("Max. amount of 50 favorites already reached!|")));

        // A key already in the list is not added twice.
        app->setLimitFavorites(60);
        // With the limit raised to 60 and 50 entries in the list, there is room for more, so only
        // the duplicate check can keep this key out.
        app->favoritesAdd(store()->getElementByKey(many.at(0)));
        QCOMPARE(db()->favorites()->getElement_list().size(), 50);
        QCOMPARE(keysOn(favouritesPage()).size(), 50);
    }

    void firstFavouriteShowsThePageAndTheLastLeavesIt()
    {
        QVERIFY(start(house()));
        QVERIFY(!app->favoritesVisible());
        QCOMPARE(favouritesPage()->property("pageVisibility").toBool(), false);

        app->favoritesAdd(store()->getElementByKey("20"));
        QVERIFY(app->favoritesVisible());
        QCOMPARE(favouritesPage()->property("pageVisibility").toBool(), true);
        QCOMPARE(keysOn(favouritesPage()), QStringList({ "20" }));
        QCOMPARE(savedFavourites(), QStringList({ "20" }));

        const int favouritesIndex = app->getPageOffset(AppCore::PAGE_OFFSET_FAVORITES);
        showPage(favouritesIndex);
        QVERIFY(app->isCurrentFavoritepage());
        // The page to be hidden is the current one, which is the case that needs the view moved
        // first. The fake view does not correct its index by itself, so the step to the next page
        // has to come from the code under test.
        app->favoritesRemove(store()->getElementByKey("20"));
        // Moved on to the following page before the favourites page went.
        QCOMPARE(app->mainSwipeView()->property("currentIndex").toInt(), favouritesIndex + 1);
        QVERIFY(!app->favoritesVisible());
        QCOMPARE(favouritesPage()->property("pageVisibility").toBool(), false);
        QVERIFY(keysOn(favouritesPage()).isEmpty());
        // Removing the last favourite also saves, leaving an empty list in the file rather than
        // the old entry "20".
        QCOMPARE(savedFavourites(), QStringList());
    }

    void staleFavouriteIsDroppedWithoutTouchingTiles()
    {
        QVERIFY(start(house(), { "10", "99" }));
        QCOMPARE(keysOn(favouritesPage()), QStringList({ "10" }));
        // Tells a tile that was left alone from one that was rebuilt with the same key: after
        // flushDeletes() the pointer would be null for a replaced tile, though the keys would look
        // the same.
        QPointer<QQuickItem> tile = tileOf(favouritesPage(), "10");
        app->onRemoveFavorite("99");
        QCOMPARE(db()->favorites()->getElement_list(), QStringList({ "10" }));
        QCOMPARE(savedFavourites(), QStringList({ "10" }));
        checks::flushDeletes();
        QVERIFY(tile);
        QCOMPARE(keysOn(favouritesPage()), QStringList({ "10" }));
    }

    // --- Detail views ------------------------------------------------------------------------

    void detailViewTable_data()
    {
        // An empty view column means that nothing may open. Otherwise the column names the QML
        // file whose instance must be shown.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subview");
        QTest::addColumn<QString>("view");
        QTest::newRow("room opens nothing") << "psoe_room" << "none" << "";
        QTest::newRow("on/off ignores the sub-view") << "psoe_onoff" << "DetailSettings" << "Rendering_OnOff_Detail.qml";
        QTest::newRow("thermostat") << "psoe_thermostat" << "none" << "Rendering_Thermostat_Detail.qml";
        QTest::newRow("thermostat mode selection")
            << "psoe_thermostat" << "DetailModeSelection" << "Rendering_Thermostat_DetailModeSelection.qml";
        // Sub-view names are case-sensitive, and an unknown one opens nothing instead of falling
        // back to the plain detail view.
        QTest::newRow("thermostat, sub-view in lower case") << "psoe_thermostat" << "detailmodeselection" << "";
        QTest::newRow("presence simulation settings")
            << "psoe_pres_sim" << "DetailSettings" << "Rendering_PresenceSimulation_DetailSettings.qml";
        QTest::newRow("command button") << "psoe_cmdbtn" << "none" << "Rendering_CommandButton_Detail.qml";
    }
    void detailViewTable()
    {
        QFETCH(QString, kind);
        QFETCH(QString, subview);
        QFETCH(QString, view);
        checks::Project project = house();
        // The kind under test comes from the table row, so for the first row element "60" is
        // itself a room.
        project.element("60", kind, "Probe", { "2" }, {});
        QVERIFY(start(project));
        ps_object_element_t* element = store()->getElementByKey("60");
        QVERIFY(element);

        app->showDetailView(QVariant::fromValue<QObject*>(element), QVariant(), subview, { "a", "b" });
        const QVariantList opened = frame->property("opened").toList();
        if (view.isEmpty()) {
            QVERIFY(opened.isEmpty());
            return;
        }
        QCOMPARE(opened.size(), 1);
        QObject* shown = qvariant_cast<QObject*>(opened.first());
        // The view shown has to be the very instance that GuiBuild holds for this file, not a
        // second one created for the call.
        QCOMPARE(shown, app->guiBuild()->incubated(view));
        QCOMPARE(qvariant_cast<QObject*>(shown->property("element")), element);
        // The parameters were there when the element was bound.
        QCOMPARE(shown->property("parametersWhenAttached").toStringList(), QStringList({ "a", "b" }));
    }

    void twoDimmersShareOneView()
    {
        QVERIFY(start(house()));
        ps_object_element_t* first = store()->getElementByKey("12");
        QVERIFY(db()->element_store());
        // The second dimmer arrives as a report from the core while the GUI is running, since
        // house() has only one.
        db()->onProcessElementChanged("13",
            QJsonObject { { "@class", "psoe_dimmer" }, { "name", "Second" }, { "flags", visibleFlags },
                { "rooms", QJsonArray { "2" } } });
        ps_object_element_t* second = store()->getElementByKey("13");
        QVERIFY(second);
        app->showDetailView(QVariant::fromValue<QObject*>(first), QVariant());
        app->showDetailView(QVariant::fromValue<QObject*>(second), QVariant());
        const QVariantList opened = frame->property("opened").toList();
        QCOMPARE(opened.size(), 2);
        // Both calls open the same object, so the view holds whichever element was attached last.
        // Anything kept in such a view from the first element would still be there for the second.
        QCOMPARE(qvariant_cast<QObject*>(opened.at(0)), qvariant_cast<QObject*>(opened.at(1)));
        QCOMPARE(qvariant_cast<QObject*>(qvariant_cast<QObject*>(opened.at(1))->property("element")), second);
        // Something that is no element opens nothing.
        app->showDetailView(QVariant(), QVariant());
        QCOMPARE(frame->property("opened").toList().size(), 2);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestStripEditing)
#include "tst_stripediting.moc"
