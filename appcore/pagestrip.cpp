/*
 * Makes and steers the strip of swipeable pages: plugins, favourites, home, then the rooms. The
 * view, the page list and the visibility flags live in AppCore, which useScene supplies with its
 * pointers first. buildPages creates the view and the pages and fills the fixed pages at once,
 * while buildRoomPage only queues the room tiles; m_tileSlices then makes them in short turns
 * through makePendingTiles. Moves such as gotoPage finish that queue first. Waiting for components
 * runs the event loop, so the abort flag is tested repeatedly. clearPages takes the strip down
 * before another build.
 */
#include "pagestrip.h"

#include "appcore.h"
#include "appstatus.h"
#include "guibuild.h"

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <theme/theme.h>

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/ps_object_user.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTimer>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_user_t;
using database::persistent::objects::psoe_onoff;
using database::persistent::objects::psoe_room;

namespace {

// The values up to yieldMs cap a single processEvents call; they are no pauses, as that call
// returns earlier when nothing is pending. hideLoadingScreenAfterMs is a real delay.
constexpr int swipeViewWaitMs = 10;
constexpr int pageWaitMs = 1;
constexpr int tileWaitMs = 10;
constexpr int roomTileWaitMs = 50;
constexpr int yieldMs = 1;
constexpr int hideLoadingScreenAfterMs = 1000;
// Room-page tiles made per turn of the event loop once the strip is shown.
constexpr qint64 tileSliceMs = 8;

const QString pageGridName = QStringLiteral("Control_Page_grid");
// The page stack keeps the room keys under this key, and their order is the order of the room
// pages.
const QString homeLevel = QStringLiteral("0");

void logAt(utility::logs::LogLevel level, const char* function, const QString& text)
{
    utility::logs::classlogs::getInstance()->log(
        text, level, QString::fromLatin1(function), __FILE__, __LINE__);
}

void yieldToEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, yieldMs);
}

// Null stands for a type without a view. addElementToPage then makes no tile and logs nothing, so
// a new element type stays unseen until it has a case here.
const char* tileFile(int typeId)
{
    switch (typeId) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
        return "Rendering_OnOff.qml";
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        return "Rendering_Dimmer.qml";
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return "Rendering_Rgb.qml";
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        return "Rendering_Shutter.qml";
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
        return "Rendering_ShutterPercent.qml";
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        return "Rendering_Thermostat.qml";
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return "Rendering_Music.qml";
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
        return "Rendering_CustomSlider.qml";
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        return "Rendering_Scenario.qml";
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        return "Rendering_Raffstore.qml";
    case ps_object_element_t::ELEMENT_TYPE_ROOM:
        return "Rendering_Room.qml";
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return "Rendering_CommandButton.qml";
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION:
        return "Rendering_PresenceSimulation.qml";
    default:
        return nullptr;
    }
}

// Makes or breaks one room-command link; a link that is not there is no error.
void link(bool on, QObject* sender, const char* signal, QObject* receiver, const char* slot)
{
    // Unique, so linking the same pair again does not make a command arrive twice; queued, so the
    // slot runs from the event loop and not inside the sender's emit.
    if (on)
        QObject::connect(
            sender, signal, receiver, slot, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    else
        QObject::disconnect(sender, signal, receiver, slot);
}

// The number of elements an element stands for on the home page: a room its
// elements, anything else none.
int elementWeight(const ps_object_element_t* element)
{
    const auto* room = qobject_cast<const psoe_room*>(element);
    return room ? room->getElement_list().size() : 0;
}

void setPageVisibility(QObject* page, bool visible)
{
    // Null is let through because checkPluginsPageVisibility may run while there is no plugins
    // page.
    if (page)
        page->setProperty("pageVisibility", visible);
}

} // namespace

PageStrip::PageStrip(AppCore& app)
    : m_app(app)
{
    // An interval of 0 fires once the waiting events have been handled, so input and drawing get
    // their share between two slices.
    m_tileSlices.setInterval(0);
    QObject::connect(&m_tileSlices, &QTimer::timeout, &m_tileSlices, [this] { makePendingTiles(tileSliceMs); });
}

PageStrip::~PageStrip() = default;

// Stores the pointers in AppCore without a signal. They have to come before a build: without dbman
// there is no element store, and without appFrame the finished strip finds no place on screen.
void PageStrip::useScene(QQmlApplicationEngine* engine, DbMan* dbman, Theme* theme, QObject* appFrame)
{
    m_app.m_engine = engine;
    m_app.m_dbman = dbman;
    m_app.m_theme = theme;
    m_app.m_appFrame = appFrame;
}

ElementStore* PageStrip::elementStore() const
{
    return m_app.m_dbman ? m_app.m_dbman->element_store() : nullptr;
}

bool PageStrip::aborted() const
{
    // Asked again after the event loop has run, because an event handled there may have set the
    // flag.
    return m_app.status()->reloadAbort;
}

// Returns one of the components guiBuild keeps, so the caller must not delete it. Null means an
// unknown file or a failed load, which are logged, or an abort, which is not.
QQmlComponent* PageStrip::readyComponent(const QString& file, int stepMs) const
{
    QQmlComponent* component = m_app.guiBuild()->component(file);
    if (!component) {
        qCritical("The view %s is not among the kept components", qPrintable(file));
        return nullptr;
    }
    // Handles events until loading ends. Those events may start a jump to another page or an
    // abort, so callers must not rely on the strip being unchanged afterwards.
    while (component->isLoading()) {
        if (aborted())
            return nullptr;
        QCoreApplication::processEvents(QEventLoop::AllEvents, stepMs);
    }
    if (!component->isReady()) {
        qCritical(
            "The view %s could not be made: %s", qPrintable(file), qPrintable(component->errorString()));
        return nullptr;
    }
    return component;
}

QObject* PageStrip::createFrom(QQmlComponent* component) const
{
    QObject* object = component->create();
    if (!object) {
        qCritical("The view %s could not be made: %s", qPrintable(component->url().toString()),
            qPrintable(component->errorString()));
        return nullptr;
    }
    // The object has no parent, and explicit C++ ownership keeps the QML engine from collecting it
    // once script code has held it. It therefore has to be released by hand, as clearPage and
    // clearPages do.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

void PageStrip::appendPage(QObject* page)
{
    // The setter gets a longer copy; appending to the list in place would go past it.
    QList<QObject*> pages = m_app.m_swipepages;
    pages.append(page);
    m_app.setSwipepages(pages);
}

// --- Building and tearing down ----------------------------------------------------------

void PageStrip::buildPages()
{
    // Tiles queued for pages of a build that was given up never come.
    const auto dropTilesOnAbort = qScopeGuard([this] {
        if (aborted())
            dropPendingTiles();
    });
    ElementStore* store = elementStore();
    if (!store) {
        qCritical("The page strip cannot be built without an element store");
        return;
    }
    if (aborted())
        return;

    // An existing view is used again. clearPages sets the pointer to null, after which a new view
    // is made here.
    if (!m_app.m_mainSwipeView) {
        QQmlComponent* component = readyComponent(QStringLiteral("Control_Swipeview.qml"), swipeViewWaitMs);
        QObject* view = component ? createFrom(component) : nullptr;
        if (!view)
            return;
        m_app.setMainSwipeView(view);
    }

    const QStringList rooms = store->getPage_stack().value(homeLevel);
    QQmlComponent* pageComponent = readyComponent(QStringLiteral("Control_Page.qml"), pageWaitMs);
    if (!pageComponent)
        return;
    // This only empties the list. Pages of an earlier strip must have gone through clearPages
    // before, since this list is what it finds them by.
    m_app.setSwipepages({});

    bool limitReached = false;
    int placedOnRoomPages = 0;
    // Negative numbers stand for the fixed pages, the others index the room list: with two rooms
    // the loop runs -3, -2, -1, 0, 1 for plugins, favourites, home and both rooms. getPageOffset
    // counts on this order.
    for (int i = -3; i < rooms.size(); ++i) {
        if (aborted())
            return;
        // Events handled here may set the abort flag, so it is tested on both sides, the second
        // time before another page is made.
        yieldToEvents();
        if (aborted())
            return;
        QObject* page = createFrom(pageComponent);
        if (!page)
            return;
        page->setProperty("pageTitle", tr("Plugins", "main gui plugins page title"));

        if (i == -3) {
            // Set before checkPluginsPageVisibility, which writes the visibility to this page.
            m_pluginsPage = page;
            appendPage(page);
            checkPluginsPageVisibility();
            auto* pluginsRoom = store->getElementByKey<psoe_room>(QStringLiteral("sys_plugin"));
            const QStringList plugins = pluginsRoom ? pluginsRoom->getElement_list() : QStringList();
            if (plugins.isEmpty()) {
                qCritical("Not possible to find system plugins page content!");
                m_app.m_pluginspageVisible = false;
                emit m_app.pluginspageVisibleChanged(false);
            } else {
                for (int p = 0; p < plugins.size(); ++p) {
                    if (aborted())
                        return;
                    ps_object_element_t* element = store->getElementByKey(plugins.at(p));
                    if (element) {
                        addElementToPage(element, page, nullptr, true);
                        if (!m_app.m_pluginspageVisible
                            && element->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE)) {
                            m_app.m_pluginspageVisible = true;
                            emit m_app.pluginspageVisibleChanged(true);
                        }
                    }
                    if (p == 24)
                        yieldToEvents();
                }
            }
            emit m_app.pluginspageVisibleChanged(m_app.m_pluginspageVisible);
        } else if (i == -2) {
            // Favourites are read with the device's local files; a strip built
            // before them has an empty favourites page.
            Favorites* favorites = m_app.m_dbman->favorites();
            const QStringList keys = favorites ? favorites->getElement_list() : QStringList();
            if (favorites) {
                favorites->setPage(page);
                page->setProperty("pageTitle", favorites->getTitle());
            }
            // Appended even when it ends up hidden, so the home page keeps position 2 in the list
            // and the rooms follow it.
            appendPage(page);
            if (keys.isEmpty()) {
                m_app.setFavoritesVisible(false);
                setPageVisibility(page, false);
            } else {
                m_app.setFavoritesVisible(true);
                for (int f = 0; f < keys.size(); ++f) {
                    if (aborted())
                        return;
                    if (ps_object_element_t* element = store->getElementByKey(keys.at(f)))
                        addElementToPage(element, page, nullptr, true);
                    if (f == 24)
                        yieldToEvents();
                }
            }
        } else if (i == -1) {
            psoe_room* home = store->getDefaultRoom();
            if (home) {
                home->setName(tr("Home", "main gui home page title"));
                home->setPagePtr(page);
                // The home page is a room as well, with the rooms themselves as its elements.
                home->setElement_list(rooms);
                page->setProperty("pageTitle", home->getName());
            }
            appendPage(page);
            int counted = 0;
            for (const QString& key : rooms) {
                if (aborted())
                    return;
                ps_object_element_t* element = store->getElementByKey(key);
                // The limit counts the elements inside the rooms, not the room tiles, and is
                // tested before a tile is added. Were it 100, with 95 counted, a room of 10 would
                // still get its tile and bring the count to 105; the next key is left out and
                // limitReached set.
                if (counted >= displayLimit) {
                    limitReached = true;
                    continue;
                }
                if (!element)
                    continue;
                addElementToPage(element, page, nullptr, true);
                counted += elementWeight(element);
            }
        } else if (!buildRoomPage(page, rooms.at(i), placedOnRoomPages, limitReached)) {
            return;
        }
    }

    if (aborted())
        return;
    QObject* view = m_app.m_mainSwipeView;
    QMetaObject::invokeMethod(view, "updateContent");
    m_swipeViewLayout = m_app.m_appFrame
        ? m_app.m_appFrame->findChild<QObject*>(QStringLiteral("_mainSwipeViewLayout"))
        : nullptr;
    if (!m_swipeViewLayout) {
        logAt(utility::logs::LOG_FATAL, "buildPages",
            QStringLiteral("Main swipeview layout not find, can't add swipeview to UI!"));
    } else {
        // This is the visual parent, which puts the view on screen. It is not the QObject parent
        // and does not delete the view, so clearPages has to.
        QQmlProperty::write(view, QStringLiteral("parent"), QVariant::fromValue<QObject*>(m_swipeViewLayout));
        const int home = getPageOffset(AppCore::PAGE_OFFSET_HOME);
        view->setProperty("currentIndex", home);
        // Writing an index the view already has sends no change signal, so for the home page the
        // signal is sent by hand.
        if (isCurrentHomepage())
            emit m_app.mainSwipeViewCurrentIndexChanged(home);
    }

    // Sends the current options once more, so that receivers connected since the last change get
    // them too.
    emit store->optionsChanged(QVariantMap(store->getOptions()));
    // The timer starts only after the strip has been given its place, so making the room tiles
    // does not delay its first appearance.
    if (!m_pendingTiles.isEmpty())
        m_tileSlices.start();
    QTimer::singleShot(
        hideLoadingScreenAfterMs, &m_app, [this] { m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK); });
    if (limitReached) {
        m_app.dlgBox(
            tr("Max. amount of allowed elements reached!", "Build pages: max. element count limit reached"),
            tr("Only first %1 elements will be considered",
                "Build pages: max. element count limit reached description")
                .arg(displayLimit),
            NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false,
            nullptr);
    }
    m_app.scheduleUpdateDisclaimer();
}

// Queues one room's tiles and returns false only on an abort. placed and limitReached run on from
// room to room: placed counts the elements queued for room pages so far, without the rooms' own
// heading tiles.
bool PageStrip::buildRoomPage(QObject* page, const QString& key, int& placed, bool& limitReached)
{
    ElementStore* store = elementStore();
    auto* room = store->getElementByKey<psoe_room>(key);
    if (!room) {
        // The rest of the strip finds a room's page by its place in the page
        // stack, so a key without a room keeps its place with a hidden page.
        qWarning("The page stack names the room %s, which the project lacks", qPrintable(key));
        page->setProperty("pageTitle", QString());
        page->setProperty("room_id", key);
        setPageVisibility(page, false);
        appendPage(page);
        return true;
    }

    QObject* roomPage = nullptr;
    // A room gets its page if the limit is not used up when its turn comes. Were the limit 100,
    // with rooms of 60, 70 and 5 elements, the second would get its page and 40 tiles, the third
    // no page, and limitReached would be set.
    if (placed < displayLimit) {
        roomPage = page;
        appendPage(page);
        setPageVisibility(page, room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
        page->setProperty("pageTitle", room->getName());
        page->setProperty("room_id", key);
        room->setPagePtr(page);
        // Queued ahead of the elements, so that the room's own tile is made first and heads the
        // page. The true marks it as the heading, for which makePendingTiles sets pageClone.
        m_pendingTiles.append({ room, page, true });
    } else {
        // This page was not put on the list, so clearPages would not find it; it is released here.
        page->deleteLater();
    }

    const QStringList elements = room->getElement_list();
    for (int e = 0; e < elements.size(); ++e) {
        if (aborted())
            return false;
        ps_object_element_t* element = store->getElementByKey(elements.at(e));
        if (placed >= displayLimit || !roomPage) {
            limitReached = true;
            continue;
        }
        // A key without an element takes nothing from the limit.
        if (!element)
            continue;
        // The room's commands reach the element at once; its tile follows
        // once the strip is on screen.
        connectRoomCommands(element, room);
        m_pendingTiles.append({ element, roomPage });
        ++placed;
    }
    room->checkIconVisibility();
    return true;
}

// Works through the queue from m_nextPendingTile until it is empty or the time is spent; a
// negative budget sets no time limit. The clock is read after an entry, so even a slow tile gets
// done: with 8 ms and tiles of 3 ms it reads 3, 6 and 9, and the slice ends after the third tile.
void PageStrip::makePendingTiles(qint64 budgetMs)
{
    QElapsedTimer slice;
    slice.start();
    while (m_nextPendingTile < m_pendingTiles.size()) {
        // The entry is copied and the index moved on before the tile is made. addElementToPage may
        // run the event loop, where finishTiles or dropPendingTiles can empty the list: a
        // reference would then dangle, and without the step the same tile could be made twice.
        const PendingTile pending = m_pendingTiles.at(m_nextPendingTile++);
        if (pending.element && pending.page) {
            QObject* tile = addElementToPage(pending.element, pending.page, nullptr, true);
            if (tile && pending.heading)
                tile->setProperty("pageClone", true);
        }
        if (budgetMs >= 0 && slice.elapsed() >= budgetMs)
            return;
    }
    // List and index are reset together; an index left behind would skip the first tiles of the
    // next build.
    m_pendingTiles.clear();
    m_nextPendingTile = 0;
    m_tileSlices.stop();
}

void PageStrip::finishTiles()
{
    if (m_pendingTiles.isEmpty())
        return;
    // The timer stops first, as a slice could otherwise start in the middle while a component is
    // still loading. Callers use this before a move, so that the page they go to has its tiles.
    m_tileSlices.stop();
    makePendingTiles(-1);
}

void PageStrip::clearPage(QObject* page)
{
    auto* grid = page ? page->findChild<QQuickItem*>(pageGridName) : nullptr;
    if (!grid)
        return;
    // The tiles go, page and grid stay. Deletion is deferred, so a tile whose handler is still
    // running is not destroyed under it.
    const QList<QQuickItem*> tiles = grid->childItems();
    for (QQuickItem* tile : tiles)
        tile->deleteLater();
}

void PageStrip::dropPendingTiles()
{
    // The entries are dropped unmade. A makePendingTiles call that was interrupted by this finds
    // an empty list and index 0, and ends by itself.
    m_tileSlices.stop();
    m_pendingTiles.clear();
    m_nextPendingTile = 0;
}

void PageStrip::clearPages()
{
    // This comes first because the queue still names the pages that are released below.
    dropPendingTiles();
    if (QObject* view = m_app.m_mainSwipeView) {
        // Out of the scene at once, so a strip built before the old one is
        // gone does not share the layout with it; and before its pages go,
        // so that it does not follow them out one by one.
        QQmlProperty::write(view, QStringLiteral("parent"), QVariant::fromValue<QObject*>(nullptr));
        view->setProperty("visible", false);
        view->deleteLater();
    }
    // Null makes the next buildPages create a new view and lets currentIndex answer -1 until then.
    m_app.setMainSwipeView(nullptr);
    const QList<QObject*> pages = m_app.m_swipepages;
    for (QObject* page : pages) {
        clearPage(page);
        // The pages have no QObject parent; released one by one they do not
        // outlive the strip they belonged to.
        if (page)
            page->deleteLater();
    }
    m_app.setSwipepages({});
    m_pluginsPage = nullptr;
}

// --- Tiles --------------------------------------------------------------------------------

QObject* PageStrip::addElementToPage(QObject* element, QObject* page, QObject* room, bool visible)
{
    QObject* grid = page ? page->findChild<QObject*>(pageGridName) : nullptr;
    if (!element) {
        qWarning("Warning: Nullpointer object for element to add on page");
        return nullptr;
    }
    auto* typed = qobject_cast<ps_object_element_t*>(element);
    if (!typed) {
        qCritical() << "Unknown object" << element << " detected, cannot add to room " << room;
        return nullptr;
    }
    const int typeId = typed->getTypeIndex();
    const char* file = tileFile(typeId);
    if (!file)
        return nullptr;
    // Room tiles allow longer turns of event handling than the others while their component loads.
    QQmlComponent* component = readyComponent(QString::fromLatin1(file),
        typeId == ps_object_element_t::ELEMENT_TYPE_ROOM ? roomTileWaitMs : tileWaitMs);
    QObject* tile = component ? createFrom(component) : nullptr;
    if (!tile)
        return nullptr;
    // A command button keeps the visibility its own view gives it.
    if (typeId != ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON)
        tile->setProperty("visible", visible);
    // The page's grid becomes the visual parent of the tile. It decides where the tile appears,
    // and clearPage finds the tiles through it.
    QQmlProperty::write(tile, QStringLiteral("parent"), QVariant::fromValue<QObject*>(grid));
    QQmlProperty::write(tile, QStringLiteral("element"), QVariant::fromValue<QObject*>(typed));
    // The strip's own builds pass no room: buildRoomPage has linked the elements of room pages
    // already, and tiles on the home, favourites and plugins pages bring no room links with them.
    if (room)
        connectRoomCommands(typed, room);
    return tile;
}

void PageStrip::connectRoomCommands(QObject* element, QObject* room)
{
    linkRoomCommands(element, room, true);
}

void PageStrip::disconnectRoomCommands(QObject* element, QObject* room)
{
    linkRoomCommands(element, room, false);
}

// Brings the links in line with the room's flags. With inRoom false the links are removed; with
// inRoom true, a group whose flag is off is removed as well, so the function can be called again
// after a flag has changed. A room with only the music flag is linked to its music elements and
// not to its dimmers.
void PageStrip::linkRoomCommands(QObject* element, QObject* room, bool inRoom)
{
    auto* typed = qobject_cast<ps_object_element_t*>(element);
    auto* typedRoom = qobject_cast<ps_object_element_t*>(room);
    if (!typed || !typedRoom)
        return;
    const bool lights = inRoom && typedRoom->getFlag(psoe_room::ROOM_FLAG_LIGHT_ENABLED);
    const bool shutters = inRoom && typedRoom->getFlag(psoe_room::ROOM_FLAG_SHUTTER_ENABLED);
    const bool music = inRoom && typedRoom->getFlag(psoe_room::ROOM_FLAG_MUSIC_ENABLED);
    const bool temperature = inRoom && typedRoom->getFlag(psoe_room::ROOM_FLAG_TEMPERATURE_ENABLED);

    switch (typed->getTypeIndex()) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF: {
        const int kind = static_cast<psoe_onoff*>(typed)->getElement_type();
        if (kind == psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT) {
            link(lights, typed, SIGNAL(status_onoffChanged(bool)), room, SLOT(checkLights(bool)));
            link(lights, room, SIGNAL(roomCmdLightAll(bool)), typed, SLOT(cmd_onoff(bool)));
        } else if (kind == psoe_onoff::ELEMENT_ONOFF_TYPE_SHUTTER_UPDOWN) {
            link(lights, room, SIGNAL(roomCmdShutterDownAll()), typed, SLOT(cmd_on()));
            link(lights, room, SIGNAL(roomCmdShutterUpAll()), typed, SLOT(cmd_off()));
        }
        break;
    }
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        // The links go both ways: the element reports its status to the room, and the room's
        // command for all lights reaches the element.
        link(lights, typed, SIGNAL(status_onoffChanged(bool)), room, SLOT(checkLights(bool)));
        link(lights, room, SIGNAL(roomCmdLightAll(bool)), typed, SLOT(cmd_onoff(bool)));
        break;
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        link(shutters, room, SIGNAL(roomCmdShutterDownAll()), typed, SLOT(cmd_down()));
        link(shutters, room, SIGNAL(roomCmdShutterUpAll()), typed, SLOT(cmd_up()));
        link(shutters, room, SIGNAL(roomCmdShutterStepDownAll()), typed, SLOT(cmd_step_down()));
        link(shutters, room, SIGNAL(roomCmdShutterStepUpAll()), typed, SLOT(cmd_step_up()));
        break;
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        // A thermostat only reports its temperature to the room; no command goes the other way.
        link(temperature, typed, SIGNAL(status_temperatureChanged(qreal)), room,
            SLOT(checkTemperature(qreal)));
        break;
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        link(music, typed, SIGNAL(status_playpauseChanged(bool)), room, SLOT(checkMusic(bool)));
        link(music, room, SIGNAL(roomCmdMusicAll(bool)), typed, SLOT(cmd_playpause(bool)));
        break;
    default:
        break;
    }
}

// --- Fixed pages ------------------------------------------------------------------------------

int PageStrip::getPageOffset(int kind)
{
    // Counts the shown fixed pages that lie before the kind asked for, which gives the index of
    // its first page. With plugins hidden and favourites and home shown, favourites are at 0, home
    // at 1 and the rooms start at 2. The comparisons need the kinds to be numbered in the order of
    // the strip.
    int offset = 0;
    if (kind >= AppCore::PAGE_OFFSET_FAVORITES && m_app.m_pluginspageVisible)
        ++offset;
    if (kind >= AppCore::PAGE_OFFSET_HOME && m_app.m_favoritesVisible)
        ++offset;
    if (kind >= AppCore::PAGE_OFFSET_ROOMS && m_app.m_homepageVisible)
        ++offset;
    return offset;
}

void PageStrip::checkPluginsPageVisibility()
{
    // A missing store or a missing element counts as hidden.
    ElementStore* store = elementStore();
    ps_object_element_t* plugin = store ? store->getElementByKey(QStringLiteral("plugin_psi")) : nullptr;
    const bool visible = plugin && plugin->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE);
    m_app.m_pluginPresSimEnabled = visible;
    // The flag already agrees, but the page may be new and not have the value yet, as when
    // buildPages has just made it.
    if (visible == m_app.m_pluginspageVisible) {
        setPageVisibility(m_pluginsPage, visible);
        return;
    }
    if (!m_pluginsPage)
        return;
    emit m_app.pluginPresSimEnabledChanged(visible);
    // Flag and page change before pluginspageVisibleChanged is sent, so a receiver that asks for a
    // page offset already gets the new one.
    m_app.m_pluginspageVisible = visible;
    setPageVisibility(m_pluginsPage, visible);
    emit m_app.pluginspageVisibleChanged(visible);
    if (m_app.m_mainSwipeView)
        QMetaObject::invokeMethod(m_app.m_mainSwipeView, "updateContent");
}

// --- Moving -----------------------------------------------------------------------------------

void PageStrip::gotoPage(int index)
{
    finishTiles();
    QObject* view = m_app.m_mainSwipeView;
    if (!view)
        return;
    if (index < 0) {
        logAt(utility::logs::LOG_WARNING, "gotoPage", QStringLiteral("Cannot go to page %1").arg(index));
        return;
    }
    QVariant count;
    if (!QMetaObject::invokeMethod(view, "getPageCount", Q_RETURN_ARG(QVariant, count)))
        return;
    // The index counts pages as the view does: with five pages 4 is the last, and 5 changes
    // nothing and is not logged.
    if (index < count.toInt())
        view->setProperty("currentIndex", index);
}

bool PageStrip::pageShown(int position, QObject* page) const
{
    if (page && page->property("pageVisibility").toBool())
        return true;
    if (position <= AppCore::PAGE_OFFSET_ROOMS)
        return false;
    if (m_app.m_ideConfigMode)
        return true;
    // The result is compared with the whole mask, so each of its bits must be set and not just one
    // of them.
    const bool admin = m_app.m_theme
        && (m_app.m_theme->cur_perm() & ps_object_user_t::USER_PERMISSION_ADMIN_PREF)
            == ps_object_user_t::USER_PERMISSION_ADMIN_PREF;
    return admin && !m_app.m_adminOnPanel && !m_app.m_adminOnSmartDevice;
}

void PageStrip::gotoRoom(const QString& key)
{
    // Done before the store and the pages are read, because making tiles may run the event loop
    // and change them. The same call in gotoPage then normally finds nothing left.
    finishTiles();
    const char* function = "gotoRoom";
    ElementStore* store = elementStore();
    const map_stringlist stack = store ? store->getPage_stack() : map_stringlist();
    if (!stack.contains(homeLevel)) {
        logAt(utility::logs::LOG_WARNING, function,
            QStringLiteral("Cannot go to room with key %1, due to missing page stack 0").arg(key));
        return;
    }
    if (!stack.value(homeLevel).contains(key)) {
        logAt(utility::logs::LOG_WARNING, function,
            QStringLiteral("Cannot go to room with key %1, due to key missing in page stack 0").arg(key));
        return;
    }
    const QString invalid = QStringLiteral("Cannot go to room with key %1, due invalid index %2");
    auto* room = store->getElementByKey<psoe_room>(key);
    if (!room || !room->getPagePtr()) {
        logAt(utility::logs::LOG_WARNING, function,
            room ? QStringLiteral("Cannot go to room with key %1, due to not available page pointer").arg(key)
                 : QStringLiteral("Cannot go to room with key %1, due to not available in element store")
                       .arg(key));
        logAt(utility::logs::LOG_WARNING, function, invalid.arg(key).arg(-1));
        return;
    }
    // The view's index leaves out pages that are not shown, so the position in the list cannot be
    // used directly. With plugins and favourites hidden and home and two rooms shown, the second
    // room has position 4 in the list, but the count runs home 0, first room 1, second room 2.
    int shown = -1;
    const QList<QObject*> pages = m_app.m_swipepages;
    for (int i = 0; i < pages.size(); ++i) {
        if (pageShown(i, pages.at(i)))
            ++shown;
        if (pages.at(i) == room->getPagePtr())
            break;
    }
    if (shown == -1) {
        logAt(utility::logs::LOG_WARNING, function, invalid.arg(key).arg(-1));
        return;
    }
    gotoPage(shown);
}

void PageStrip::swipeDisable(bool value)
{
    if (m_app.m_mainSwipeView)
        m_app.m_mainSwipeView->setProperty("interactive", !value);
}

void PageStrip::setSingleRoomMode(bool mode)
{
    finishTiles();
    m_app.setRoomMode(mode ? AppCore::ROOM_MODE_SINGLEROOM : AppCore::ROOM_MODE_MULTIROOM);
    // Changed before updateContent, so that the view is updated with the new state. While the home
    // page is hidden, the offset for home is also that of the first room, which
    // isCurrentSingleRoomPage relies on.
    m_app.setHomepageVisible(!mode);
    if (m_app.m_mainSwipeView)
        QMetaObject::invokeMethod(m_app.m_mainSwipeView, "updateContent");
    QObject* root = m_app.m_engine && !m_app.m_engine->rootObjects().isEmpty()
        ? m_app.m_engine->rootObjects().constFirst()
        : nullptr;
    if (QObject* frame = root ? root->findChild<QObject*>(QStringLiteral("appFrame")) : nullptr)
        QMetaObject::invokeMethod(frame, "gotoHome");
}

// --- Questions about the current page ---------------------------------------------------------

int PageStrip::currentIndex() const
{
    // Page offsets start at 0, so -1 matches no page.
    return m_app.m_mainSwipeView ? m_app.m_mainSwipeView->property("currentIndex").toInt() : -1;
}

bool PageStrip::isCurrentHomepage()
{
    // The index alone does not settle it: with the home page hidden, its offset is that of the
    // first room.
    return m_app.m_mainSwipeView && m_app.m_homepageVisible
        && currentIndex() == getPageOffset(AppCore::PAGE_OFFSET_HOME);
}

bool PageStrip::isCurrentFavoritepage()
{
    return m_app.m_mainSwipeView && m_app.m_favoritesVisible
        && currentIndex() == getPageOffset(AppCore::PAGE_OFFSET_FAVORITES);
}

bool PageStrip::isCurrentPluginspage()
{
    // Plugins come first in the strip, so their page has index 0 whenever it is shown.
    return m_app.m_mainSwipeView && m_app.m_pluginspageVisible && currentIndex() == 0;
}

bool PageStrip::isCurrentSingleRoomPage()
{
    return m_app.m_mainSwipeView && m_app.m_roomMode == AppCore::ROOM_MODE_SINGLEROOM
        && currentIndex() == getPageOffset(AppCore::PAGE_OFFSET_HOME);
}

bool PageStrip::isCurrentPageVisible()
{
    // A room answers by its own flag. The favourites and plugins pages need no such look, since
    // they count as current only while their visibility flags are set.
    if (psoe_room* room = currentRoom())
        return room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE);
    if (isCurrentFavoritepage())
        return true;
    return isCurrentPluginspage();
}

psoe_room* PageStrip::currentRoom() const
{
    if (!m_app.m_mainSwipeView)
        return nullptr;
    const int current = currentIndex();
    // getPageOffset changes nothing but is not declared const, hence the cast.
    const int first = const_cast<PageStrip*>(this)->getPageOffset(AppCore::PAGE_OFFSET_ROOMS);
    if (current < first)
        return nullptr;
    ElementStore* store = elementStore();
    const map_stringlist stack = store ? store->getPage_stack() : map_stringlist();
    const QString message
        = QStringLiteral("Not possible to find current room for swipeview index: %1").arg(current);
    if (!stack.contains(homeLevel)) {
        logAt(utility::logs::LOG_WARNING, "getCurrentRoom", message);
        return nullptr;
    }
    const QStringList rooms = stack.value(homeLevel);
    // The index less the fixed pages in front gives the place in the room list: with favourites
    // and home shown, first is 2, and index 4 means place 2, the third room. A place past the end
    // is logged and gives null.
    if (current - first >= rooms.size()) {
        logAt(utility::logs::LOG_WARNING, "getCurrentRoom",
            message
                + QStringLiteral(", because pagestack array count %1 minor than pointed index %2")
                      .arg(rooms.size())
                      .arg(current - first));
        return nullptr;
    }
    return store->getElementByKey<psoe_room>(rooms.at(current - first));
}

QObject* PageStrip::getCurrentRoom()
{
    psoe_room* room = currentRoom();
    // A QObject without a parent that a method returns to QML would otherwise pass to the script
    // engine, which may delete it while the store still uses it.
    if (room)
        QQmlEngine::setObjectOwnership(room, QQmlEngine::CppOwnership);
    return room;
}

QStringList PageStrip::getRooms()
{
    ElementStore* store = elementStore();
    return store ? store->getPage_stack().value(homeLevel) : QStringList();
}

int PageStrip::getRoomCount()
{
    ElementStore* store = elementStore();
    // Without a page stack the answer is one above the limit, 6 for a limit of 5, so a comparison
    // with the limit finds no place for another room.
    if (!store || !store->getPage_stack().contains(homeLevel))
        return m_app.m_limitRooms + 1;
    return store->getPage_stack().value(homeLevel).size();
}

int PageStrip::getRoomElementsCount()
{
    psoe_room* room = currentRoom();
    // Without a current room, as on the home page, the answer is again one above the limit.
    return room ? room->getElement_list().size() : m_app.m_limitRoomElements + 1;
}

QString PageStrip::getCurrentRoomId()
{
    psoe_room* room = currentRoom();
    return room ? room->getId() : QString();
}

void PageStrip::checkMainAdminAddButton()
{
    QObject* frame = m_app.m_appFrame;
    if (!frame)
        return;
    ElementStore* store = elementStore();
    const bool roomForMore = store && store->getElementsCount() < displayLimit;
    bool disabled = true;
    // Nothing can be added on the favourites and plugins pages. On the home page only the number
    // of elements in the store counts; elsewhere there must also be a current room.
    if (isCurrentFavoritepage() || isCurrentPluginspage())
        disabled = true;
    else if (isCurrentHomepage())
        disabled = !roomForMore;
    else
        disabled = !(store && store->getPage_stack().contains(homeLevel) && currentRoom() && roomForMore);
    frame->setProperty("mainAdminBtnAddDisabled", disabled);
}
