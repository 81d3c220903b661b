#include "stripediting.h"

#include "appcore.h"
#include "pagestrip.h"

#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <scenarystore/scenarystore.h>

#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/ps_object_scenary.h>
#include <logs/classlogs.h>

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTimer>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::psoe_room;
using database::persistent::objects::psoe_scenario;

namespace {

constexpr int pageWaitMs = 1;
const QString pageGridName = QStringLiteral("Control_Page_grid");
const QString homeLevel = QStringLiteral("0");
const QString systemLevel = QStringLiteral("sys");
const QString pluginsRoomKey = QStringLiteral("sys_plugin");
constexpr int fixedPages = AppCore::PAGE_OFFSET_ROOMS;

void logAt(utility::logs::LogLevel level, const char* function, const QString& text)
{
    utility::logs::classlogs::getInstance()->log(text, level, QString::fromLatin1(function), __FILE__, __LINE__);
}

QQuickItem* gridOf(QObject* page)
{
    return page ? page->findChild<QQuickItem*>(pageGridName) : nullptr;
}

ps_object_element_t* elementOf(QObject* tile)
{
    return tile ? qobject_cast<ps_object_element_t*>(qvariant_cast<QObject*>(tile->property("element"))) : nullptr;
}

QString keyOf(QObject* tile)
{
    ps_object_element_t* element = elementOf(tile);
    return element ? element->getId() : QString();
}

// Out of the grid at once, so that the grid's children read right in the
// same turn; the object itself goes later, since QML may still hold it.
void releaseTile(QQuickItem* tile)
{
    if (!tile)
        return;
    tile->setParentItem(nullptr);
    tile->setVisible(false);
    tile->deleteLater();
}

int indexOfKey(const QList<QQuickItem*>& tiles, const QString& key, int from = 0)
{
    for (int i = from; i < tiles.size(); ++i) {
        if (keyOf(tiles.at(i)) == key)
            return i;
    }
    return -1;
}

// Removes dragged and inserts it at target's former position.
bool moveKey(QStringList& list, const QString& dragged, const QString& target)
{
    const int from = list.indexOf(dragged);
    const int to = list.indexOf(target);
    if (from < 0 || to < 0)
        return false;
    list.removeAt(from);
    list.insert(to, dragged);
    return true;
}

bool isVisibleElement(const ps_object_element_t* element)
{
    return element->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE);
}

// The rooms of the home level that have pages on the strip, in order. A room
// with a page keeps it; a room without one gets one only while the room pages
// hold fewer elements than the display limit, the rule of the first build, so
// the rooms that build left out stay out when the page stack changes.
QStringList shownRooms(const QStringList& rooms, ElementStore* store)
{
    int placed = 0;
    for (const QString& key : rooms) {
        const auto* room = store->getElementByKey<psoe_room>(key);
        if (room && room->getPagePtr())
            placed += room->getElement_list().size();
    }
    QStringList shown;
    for (const QString& key : rooms) {
        const auto* room = store->getElementByKey<psoe_room>(key);
        if (room && !room->getPagePtr()) {
            if (placed >= PageStrip::displayLimit)
                continue;
            placed += room->getElement_list().size();
        }
        shown << key;
    }
    return shown;
}

} // namespace

StripEditing::StripEditing(AppCore& app)
    : m_app(app)
{
    m_app.m_roomDeletionTimer->setSingleShot(true);
}

StripEditing::~StripEditing() = default;

QTimer* StripEditing::roomDeletionTimer() const
{
    return m_app.m_roomDeletionTimer;
}

ElementStore* StripEditing::elementStore() const
{
    return m_app.m_dbman ? m_app.m_dbman->element_store() : nullptr;
}

void StripEditing::updateSwipeContent()
{
    if (m_app.m_mainSwipeView)
        QMetaObject::invokeMethod(m_app.m_mainSwipeView, "updateContent");
}

QObject* StripEditing::makeRoomPage(psoe_room* room, const QString& key)
{
    PageStrip* strip = m_app.pageStrip();
    QQmlComponent* component = strip->readyComponent(QStringLiteral("Control_Page.qml"), pageWaitMs);
    QObject* page = component ? strip->createFrom(component) : nullptr;
    if (!page)
        return nullptr;
    page->setProperty("pageTitle", room->getName());
    page->setProperty("room_id", key);
    page->setProperty("pageVisibility", isVisibleElement(room));
    room->setPagePtr(page);
    return page;
}

void StripEditing::insertPage(int position, QObject* page)
{
    QList<QObject*> pages = m_app.m_swipepages;
    pages.insert(qBound(0, position, pages.size()), page);
    m_app.setSwipepages(pages);
}

// --- Drops ----------------------------------------------------------------------------------

void StripEditing::dropElement(QObject* drop, double dropX, double dropY, QObject* grid)
{
    m_app.pageStrip()->finishTiles();
    const char* function = "dropElement";
    auto* dragged = qobject_cast<QQuickItem*>(drop);
    auto* gridItem = qobject_cast<QQuickItem*>(grid);
    ps_object_element_t* element = elementOf(dragged);
    ElementStore* store = elementStore();
    if (!element || !gridItem || !store) {
        logAt(utility::logs::LOG_WARNING, function,
            QStringLiteral("Cannot move a tile without element, grid or element store"));
        return;
    }
    const QString key = element->getId();

    QQuickItem* target = gridItem->childAt(dropX, dropY);
    ps_object_element_t* targetElement = target == dragged ? nullptr : elementOf(target);
    if (!targetElement) {
        logAt(utility::logs::LOG_WARNING, function,
            QStringLiteral("Cannot move element with id %1. No element found on position x:%2 y:%3")
                .arg(key)
                .arg(dropX)
                .arg(dropY));
        return;
    }
    const QString targetKey = targetElement->getId();
    if (targetElement->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM && !m_app.isCurrentHomepage()) {
        logAt(utility::logs::LOG_WARNING, function,
            QStringLiteral("Not allowed to drop on room element (%1) outside of homepage")
                .arg(targetElement->getName()));
        return;
    }

    QQmlProperty::write(dragged, QStringLiteral("parent"), QVariant::fromValue<QObject*>(gridItem));

    if (m_app.isCurrentFavoritepage()) {
        reorderFavorites(gridItem, key, targetKey);
        return;
    }
    if (m_app.isCurrentHomepage()) {
        if (element->getTypeIndex() != ps_object_element_t::ELEMENT_TYPE_ROOM) {
            logAt(utility::logs::LOG_ERROR, function,
                QStringLiteral("Drag and drop a non room element in home page is not permitted, aborting"));
            return;
        }
        map_stringlist stack = store->getPage_stack();
        QStringList rooms = stack.value(homeLevel);
        if (rooms.isEmpty() || !moveKey(rooms, key, targetKey))
            return;
        stack.insert(homeLevel, rooms);
        m_app.m_dbman->updatePageStack(stack);
        return;
    }
    if (m_app.isCurrentPluginspage()) {
        auto* plugins = store->getElementByKey<psoe_room>(pluginsRoomKey);
        if (!plugins) {
            logAt(utility::logs::LOG_ERROR, function,
                QStringLiteral("Cannot find plugin presence simulation with id %1, abort drag & drop operation")
                    .arg(pluginsRoomKey));
            return;
        }
        reorderRoom(plugins, pluginsRoomKey, key, targetKey);
        return;
    }

    // A room page: its room is the page-stack entry at the page's place
    // among the room pages. An index that names no entry moves nothing.
    const QStringList rooms = store->getPage_stack().value(homeLevel);
    const int position = m_app.m_pageStrip->currentIndex() - m_app.getPageOffset(AppCore::PAGE_OFFSET_ROOMS);
    if (position < 0 || position >= rooms.size()) {
        logAt(utility::logs::LOG_ERROR, function,
            QStringLiteral("No room of the page stack at strip position %1, abort drag & drop operation")
                .arg(position));
        return;
    }
    const QString roomKey = rooms.at(position);
    auto* room = store->getElementByKey<psoe_room>(roomKey);
    if (!room) {
        logAt(utility::logs::LOG_ERROR, function,
            QStringLiteral("Cannot find room element with id %1, abort drag & drop operation").arg(roomKey));
        return;
    }
    reorderRoom(room, roomKey, key, targetKey);
}

void StripEditing::reorderRoom(psoe_room* room, const QString& roomKey, const QString& dragged, const QString& target)
{
    m_app.pageStrip()->finishTiles();
    QStringList list = room->getElement_list();
    if (!moveKey(list, dragged, target))
        return;
    ps_object_element_t* copy = elementStore()->createElementFrom(room);
    if (!copy)
        return;
    copy->setProperty("element_list", list);
    // The manager takes the copy and releases it.
    m_app.m_dbman->updateElement(roomKey, copy->getTypeIndex(), copy);
}

void StripEditing::reorderFavorites(QQuickItem* grid, const QString& dragged, const QString& target)
{
    m_app.pageStrip()->finishTiles();
    Favorites* favorites = m_app.m_dbman->favorites();
    if (!favorites)
        return;
    QStringList list = favorites->getElement_list();
    if (!moveKey(list, dragged, target))
        return;
    favorites->setElement_list(list);

    // The tiles follow the list at once; a key without a tile is passed over.
    int place = 0;
    for (const QString& key : qAsConst(list)) {
        const QList<QQuickItem*> tiles = grid->childItems();
        const int found = indexOfKey(tiles, key, place);
        if (found < 0)
            continue;
        if (found != place)
            tiles.at(found)->stackBefore(tiles.at(place));
        ++place;
    }
    m_app.m_dbman->writeFavorites();
}

// --- Copies -------------------------------------------------------------------------------

QString StripEditing::copyElement(const QString& key, const QString& roomKey)
{
    m_app.pageStrip()->finishTiles();
    const char* function = "copyElement";
    ElementStore* store = elementStore();
    ps_object_element_t* element = store ? store->getElementByKey(key) : nullptr;
    if (!element) {
        logAt(utility::logs::LOG_ERROR, function,
            QStringLiteral("Failed to copy element, due to missing origin element with ley %1").arg(key));
        return QString();
    }
    ps_object_element_t* copy = store->createElementFrom(element);
    if (!copy) {
        logAt(utility::logs::LOG_ERROR, function,
            QStringLiteral("Failed to copy element clone element with id %1! Not possible to create copy.").arg(key));
        return QString();
    }
    const QString name = QStringLiteral("%1-%2").arg(tr("copy", "Copy string for copying elements"), element->getName());
    // A copy is bound to no items.
    copy->setProperty("function_map", QVariantMap());
    copy->setProperty("name", name);
    copy->setProperty("id", QString());
    if (copy->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM)
        copy->setProperty("element_list", QStringList());
    else if (!roomKey.isEmpty())
        copy->setProperty("rooms", QStringList { roomKey });

    auto* scene = qobject_cast<psoe_scenario*>(copy);
    if (scene && !scene->getFlag(int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO))) {
        // An internal sequence gets a sequence of its own; two scene tiles
        // running one sequence would edit each other's steps.
        ScenaryStore* scenes = m_app.m_dbman->scenary_store();
        if (!scenes) {
            logAt(utility::logs::LOG_ERROR, function,
                QStringLiteral("Failed to copy element with id %1: no scene store for its sequence").arg(key));
            copy->deleteLater();
            return QString();
        }
        ps_object_scenary_t* origin = scenes->getScenaryByKey(scene->getScenario_id());
        const QString sequenceKey = scenes->nextScenarioId();
        if (!origin) {
            scenes->createEmptyScenario(m_app.m_dbman, sequenceKey, name, QString());
        } else {
            ps_object_scenary_t* sequence = scenes->createScenaryFrom(origin);
            sequence->setProperty("name", name);
            m_app.m_dbman->addScenary(sequence, sequenceKey);
            sequence->deleteLater();
        }
        copy->setProperty("scenario_id", sequenceKey);
    }
    // The manager takes the copy and releases it.
    return m_app.m_dbman->addElement(copy->getTypeIndex(), copy);
}

void StripEditing::copyRoom(const QString& key)
{
    m_app.pageStrip()->finishTiles();
    const char* function = "copyRoom";
    m_app.showLoadingScreen(AppCore::LSLID_NOLOCK);
    ElementStore* store = elementStore();
    auto* room = store ? store->getElementByKey<psoe_room>(key) : nullptr;
    if (!room) {
        logAt(utility::logs::LOG_ERROR, function, QStringLiteral("Cannot copy room %1: no such room").arg(key));
        m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
        return;
    }
    // Read before the copy: the room object may be replaced while the
    // manager waits for the core.
    const QStringList elements = room->getElement_list();
    const QString copyKey = copyElement(key, QString());
    if (copyKey.isEmpty()) {
        // Copied without their room, the elements would land in the rooms
        // they were copied from.
        logAt(utility::logs::LOG_ERROR, function,
            QStringLiteral("Copy of room %1 failed; none of its elements copied").arg(key));
        m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
        return;
    }

    const int wanted = elements.size();
    const int free = copyLimit - store->getElementsCount();
    const bool limited = free < wanted;
    const int toCopy = limited ? qMax(free, 0) : wanted;
    int copied = 0;
    for (int i = 0; i < toCopy; ++i) {
        if (copyElement(elements.at(i), copyKey).isEmpty())
            break;
        ++copied;
    }
    if (limited) {
        m_app.dlgBox(tr("Max. amount (%1) of allowed elements reached!", "Copy room: max. element count limit reached")
                         .arg(copyLimit),
            tr("Only first %1 elements copied", "Copy room: max. element count limit reached description").arg(copied),
            NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
    }
    m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
}

ps_object_element_t* StripEditing::getElementById(const QString& elementId)
{
    ElementStore* store = elementStore();
    ps_object_element_t* element = store ? store->getElementByKey(elementId) : nullptr;
    if (element)
        QQmlEngine::setObjectOwnership(element, QQmlEngine::CppOwnership);
    return element;
}

// --- Deletions ----------------------------------------------------------------------------

void StripEditing::startRoomDeletion(const QString& key)
{
    m_app.pageStrip()->finishTiles();
    ElementStore* store = elementStore();
    auto* room = store ? store->getElementByKey<psoe_room>(key) : nullptr;
    const int count = room ? room->getElement_list().size() : 0;
    if (count <= 0)
        return;
    m_app.showLoadingScreen(AppCore::LSLID_NOLOCK);
    m_app.m_roomDeletionTimer->start(count * 1000);
}

void StripEditing::roomDeletionTimedOut()
{
    logAt(utility::logs::LOG_WARNING, "timeout_room_deletion",
        QStringLiteral("Timeout room deletion reached, resetting loading screen"));
    m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
}

void StripEditing::onUiDeleteElement(const QString& key)
{
    m_app.pageStrip()->finishTiles();
    ElementStore* store = elementStore();
    ps_object_element_t* element = store ? store->getElementByKey(key) : nullptr;
    if (!element) {
        qWarning() << "Delete element with id" << key << "not possible, element not found";
        return;
    }
    // A room leaves with the page-stack update.
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM)
        return;
    const QList<QObject*> pages = m_app.m_swipepages;
    for (QObject* page : pages) {
        QQuickItem* grid = gridOf(page);
        if (!grid)
            continue;
        const QList<QQuickItem*> tiles = grid->childItems();
        for (QQuickItem* tile : tiles) {
            if (elementOf(tile) == element)
                QMetaObject::invokeMethod(tile, "startDeleteAnimation");
        }
    }
    QPointer<DbMan> dbman = m_app.m_dbman;
    QTimer::singleShot(deleteAnimationMs, &m_app, [this, dbman, key] {
        if (dbman)
            dbman->onProcessElementDeletion(key);
        m_app.checkMainAdminAddButton();
    });
}

// --- The core's changes -------------------------------------------------------------------

void StripEditing::onUiUpdatePageStack()
{
    m_app.pageStrip()->finishTiles();
    const char* function = "onUiUpdatePageStack";
    bool hideLoading = false;
    if (m_app.m_roomDeletionTimer->isActive()) {
        m_app.m_roomDeletionTimer->stop();
        hideLoading = true;
    }
    auto finish = [this, &hideLoading] {
        if (hideLoading)
            m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
        m_app.checkMainAdminAddButton();
    };
    ElementStore* store = elementStore();
    if (m_app.m_swipepages.size() < fixedPages || !store) {
        finish();
        return;
    }
    const map_stringlist stack = store->getPage_stack();
    if (!stack.contains(homeLevel)) {
        logAt(utility::logs::LOG_ERROR, function,
            QStringLiteral("No level in page stack to process, aborting processing page stack"));
        if (hideLoading)
            m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
        return;
    }
    const QStringList rooms = shownRooms(stack.value(homeLevel), store);
    QObject* home = m_app.m_swipepages.at(AppCore::PAGE_OFFSET_HOME);
    QQuickItem* grid = gridOf(home);
    if (!grid) {
        logAt(utility::logs::LOG_ERROR, function, QStringLiteral("Home page without grid, aborting"));
        finish();
        return;
    }

    m_inPageStackUpdate = true;
    for (int i = 0; i < rooms.size(); ++i) {
        const QString& key = rooms.at(i);
        const QList<QQuickItem*> tiles = grid->childItems();
        if (i >= tiles.size()) {
            // A room was added at the end.
            auto* room = store->getElementByKey<psoe_room>(key);
            if (!room)
                continue;
            m_app.addElementToPage(room, home, nullptr, true);
            if (QObject* page = makeRoomPage(room, key)) {
                insertPage(m_app.m_swipepages.size(), page);
                updateSwipeContent();
                onUiUpdateRoom(key);
            }
            continue;
        }
        QQuickItem* tile = tiles.at(i);
        ps_object_element_t* shown = elementOf(tile);
        if (!shown || shown->getId() == key)
            continue;
        const int found = indexOfKey(tiles, key);
        if (found >= 0) {
            tiles.at(found)->stackBefore(tile);
            QList<QObject*> pages = m_app.m_swipepages;
            if (found + fixedPages < pages.size() && i + fixedPages < pages.size()) {
                pages.move(found + fixedPages, i + fixedPages);
                m_app.setSwipepages(pages);
            }
            updateSwipeContent();
        } else if (auto* room = store->getElementByKey<psoe_room>(key)) {
            // A room was added here.
            if (QObject* added = m_app.addElementToPage(room, home, nullptr, true))
                qobject_cast<QQuickItem*>(added)->stackBefore(tile);
            if (QObject* page = makeRoomPage(room, key)) {
                insertPage(i + fixedPages, page);
                updateSwipeContent();
                onUiUpdateRoom(key);
            }
        }
        if (!rooms.contains(shown->getId()))
            releaseTile(tile);
    }
    m_inPageStackUpdate = false;

    const QList<QQuickItem*> tiles = grid->childItems();
    for (int i = rooms.size(); i < tiles.size(); ++i)
        releaseTile(tiles.at(i));

    // The pages of deleted rooms have been moved to the end by now.
    QStringList deleted;
    while (m_app.m_swipepages.size() > fixedPages + rooms.size()) {
        QList<QObject*> pages = m_app.m_swipepages;
        QObject* page = pages.takeLast();
        if (QQuickItem* pageGrid = gridOf(page)) {
            const QList<QQuickItem*> pageTiles = pageGrid->childItems();
            for (QQuickItem* pageTile : pageTiles) {
                const QString tileKey = keyOf(pageTile);
                if (!tileKey.isEmpty())
                    deleted.append(tileKey);
                releaseTile(pageTile);
            }
        }
        m_app.setSwipepages(pages);
        if (page)
            page->deleteLater();
    }
    if (!deleted.isEmpty())
        updateSwipeContent();
    // The element deletions may report the same keys; the manager's second
    // notice for a key finds nothing left to do.
    for (const QString& key : qAsConst(deleted))
        m_app.m_dbman->onProcessElementDeletion(key);
    finish();
}

void StripEditing::onUiUpdateRoom(const QString& key)
{
    m_app.pageStrip()->finishTiles();
    const char* function = "onUiUpdateRoom";
    ElementStore* store = elementStore();
    // Before the strip is built there is no page to update: its build shows the room.
    if (!store || m_app.m_swipepages.size() < fixedPages)
        return;
    const map_stringlist stack = store->getPage_stack();
    QString level;
    int position = -1;
    for (auto it = stack.cbegin(); it != stack.cend(); ++it) {
        position = it.value().lastIndexOf(key);
        if (position >= 0) {
            level = it.key();
            break;
        }
    }
    if (position < 0) {
        qWarning() << "Update UI room: Update room with id" << key << "failed, element not found in page stack";
        return;
    }
    auto* room = store->getElementByKey<psoe_room>(key);
    if (!room) {
        qWarning() << "Update room with id" << key << "not possible, element not found in element store";
        return;
    }

    bool roomPage = true;
    if (level == homeLevel) {
        position = shownRooms(stack.value(homeLevel), store).indexOf(key);
        if (position < 0)
            return; // left without a page by the element limit
    }
    int index = position + fixedPages;
    if (level == systemLevel) {
        if (key != pluginsRoomKey)
            return;
        roomPage = false;
        index = AppCore::PAGE_OFFSET_PLUGINS;
    } else {
        const QList<QObject*> pages = m_app.m_swipepages;
        const bool matches = index < pages.size() && pages.at(index)
            && pages.at(index)->property("room_id").toString() == key;
        if (!matches && !m_inPageStackUpdate)
            onUiUpdatePageStack();
    }

    const QList<QObject*> pages = m_app.m_swipepages;
    QObject* page = index < pages.size() ? pages.at(index) : nullptr;
    if (!page) {
        qCritical() << "Update UI room: Not possible to get page of swipe view at index" << index << ", aborting";
        return;
    }
    QQuickItem* grid = gridOf(page);
    if (!grid) {
        qCritical() << "Update UI room: Not possible to get grid of page" << page << "of swipe view at index" << index
                    << ", aborting";
        return;
    }

    QStringList wanted = room->getElement_list();
    if (roomPage)
        wanted.prepend(key);

    // The tile of a wanted element, or null when it gets none here.
    auto addTile = [&](ps_object_element_t* element) -> QQuickItem* {
        if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
            if (!roomPage)
                return nullptr;
            QObject* tile = m_app.addElementToPage(element, page, nullptr, true);
            if (tile)
                tile->setProperty("pageClone", true);
            return qobject_cast<QQuickItem*>(tile);
        }
        return qobject_cast<QQuickItem*>(m_app.addElementToPage(element, page, room, true));
    };

    for (int i = 0; i < wanted.size(); ++i) {
        const QString& wantedKey = wanted.at(i);
        const QList<QQuickItem*> tiles = grid->childItems();
        if (i >= tiles.size()) {
            ps_object_element_t* element = store->getElementByKey(wantedKey);
            if (!element) {
                qCritical() << "Update UI room: Cannot add missing element because element with id" << wantedKey
                            << "it does not exist; skipping";
                continue;
            }
            addTile(element);
            continue;
        }
        QQuickItem* tile = tiles.at(i);
        ps_object_element_t* shown = elementOf(tile);
        if (!shown) {
            qCritical() << "Update UI room: Not possible to get element pointer from component" << tile << "of page"
                        << page << "of swipe view at index" << index << ", skipping at container index" << i;
            continue;
        }
        if (shown->getId() != wantedKey) {
            const int found = indexOfKey(tiles, wantedKey);
            if (found >= 0) {
                tiles.at(found)->stackBefore(tile);
            } else if (ps_object_element_t* element = store->getElementByKey(wantedKey)) {
                if (QQuickItem* added = addTile(element))
                    added->stackBefore(tile);
            } else {
                qWarning() << "Update UI room: Element with id" << wantedKey
                           << "not existing, skipping append missing element";
            }
            if (!wanted.contains(shown->getId())) {
                // The element left the room (to another one, or for good): the room's
                // commands no longer reach it.
                m_app.pageStrip()->disconnectRoomCommands(shown, room);
                releaseTile(tile);
                continue;
            }
        }
        m_app.connectRoomCommands(shown, room);
    }
    // An element that left the end of the room's list leaves its tile.
    const QList<QQuickItem*> tiles = grid->childItems();
    for (int i = wanted.size(); i < tiles.size(); ++i) {
        if (!wanted.contains(keyOf(tiles.at(i)))) {
            m_app.pageStrip()->disconnectRoomCommands(elementOf(tiles.at(i)), room);
            releaseTile(tiles.at(i));
        }
    }

    if (roomPage) {
        room->checkIconVisibility();
        if (QObject* roomPageObject = room->getPagePtr()) {
            roomPageObject->setProperty("pageVisibility", isVisibleElement(room));
        } else {
            logAt(utility::logs::LOG_ERROR, function,
                QStringLiteral("Invalid page component pointer, canno set component visibility property (room id %1).")
                    .arg(key));
        }
    }
    m_app.checkMainAdminAddButton();
}

void StripEditing::onUiUpdateElement(const QString& key)
{
    m_app.pageStrip()->finishTiles();
    ElementStore* store = elementStore();
    ps_object_element_t* element = store ? store->getElementByKey(key) : nullptr;
    if (!element) {
        qWarning() << "Update UI element: element with id" << key << "not existing, aborting";
        return;
    }
    // A room's "rooms" name the pages it stands on, not rooms; its own page
    // is brought in line by the room update that follows its change.
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM)
        return;
    const QStringList rooms = element->getRooms();
    for (const QString& roomKey : rooms) {
        if (store->getElementByKey(roomKey))
            onUiUpdateRoom(roomKey);
        else
            qWarning() << "Update UI element: element with id" << key << "not existing,in cross-referenced room with id"
                       << roomKey << "skip this cross reference";
    }
}

void StripEditing::onUiReplaceElement(ps_object_element_t* existing, ps_object_element_t* replace)
{
    m_app.pageStrip()->finishTiles();
    ElementStore* store = elementStore();
    if (!replace || !store)
        return;
    const map_stringlist stack = store->getPage_stack();
    if (!stack.contains(homeLevel)) {
        logAt(utility::logs::LOG_ERROR, "onUiReplaceElement",
            QStringLiteral("Cannot replace element in GUI, because no page stack, aborting"));
        return;
    }
    const QStringList rooms = stack.value(homeLevel);
    const QString key = replace->getId();
    const QList<QObject*> pages = m_app.m_swipepages;
    for (int i = 0; i < pages.size(); ++i) {
        QQuickItem* grid = gridOf(pages.at(i));
        if (!grid)
            continue;
        psoe_room* room = nullptr;
        if (i >= fixedPages && i - fixedPages < rooms.size())
            room = store->getElementByKey<psoe_room>(rooms.at(i - fixedPages));
        const QList<QQuickItem*> tiles = grid->childItems();
        for (QQuickItem* tile : tiles) {
            ps_object_element_t* shown = elementOf(tile);
            if (!shown || shown == replace || shown->getId() != key)
                continue;
            tile->setVisible(false);
            if (auto* added = qobject_cast<QQuickItem*>(m_app.addElementToPage(replace, pages.at(i), room, false))) {
                added->stackBefore(tile);
                added->setVisible(true);
            }
            releaseTile(tile);
            if (room)
                room->checkIconVisibility();
        }
    }
    if (existing && existing != replace)
        existing->deleteLater();
}

// --- Favourites -----------------------------------------------------------------------------

void StripEditing::favoritesAdd(QObject* obj)
{
    m_app.pageStrip()->finishTiles();
    auto* element = qobject_cast<ps_object_element_t*>(obj);
    Favorites* favorites = m_app.m_dbman ? m_app.m_dbman->favorites() : nullptr;
    if (!element || !favorites) {
        qWarning("favoritesAdd: no element or no favourites store; nothing added");
        return;
    }
    QStringList list = favorites->getElement_list();
    const QString key = element->property("id").toString();
    // A second entry would give the element two tiles, and a removal would
    // take only one of them.
    if (list.contains(key)) {
        logAt(utility::logs::LOG_WARNING, "favoritesAdd",
            QStringLiteral("Element %1 is a favourite already; nothing added").arg(key));
        return;
    }
    if (list.size() >= m_app.m_limitFavorites) {
        m_app.dlgBox(tr("Max. amount of %1 favorites already reached!", "Add favorites: count limit reached")
                         .arg(m_app.m_limitFavorites),
            tr("New favorites can't be added until existing favorites are removed from favorites page",
                "Add favorites: count limit reached description"),
            NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
        return;
    }
    list.append(key);
    favorites->setElement_list(list);
    QObject* page = favorites->getPage();
    if (page)
        m_app.addElementToPage(element, page, nullptr, true);
    if (!m_app.m_favoritesVisible) {
        m_app.setFavoritesVisible(true);
        if (page)
            page->setProperty("pageVisibility", true);
        updateSwipeContent();
    }
    m_app.m_dbman->writeFavorites();
}

void StripEditing::favoritesRemove(QObject* obj)
{
    m_app.pageStrip()->finishTiles();
    auto* element = qobject_cast<ps_object_element_t*>(obj);
    Favorites* favorites = m_app.m_dbman ? m_app.m_dbman->favorites() : nullptr;
    if (!element || !favorites) {
        qWarning("favoritesRemove: no element or no favourites store; nothing removed");
        return;
    }
    const QString key = element->property("id").toString();
    QStringList list = favorites->getElement_list();
    list.removeAll(key);
    favorites->setElement_list(list);

    QObject* page = favorites->getPage();
    if (QQuickItem* grid = gridOf(page)) {
        // Every tile of the key: a list read from an older file may hold it twice.
        const QList<QQuickItem*> tiles = grid->childItems();
        for (QQuickItem* tile : tiles) {
            if (keyOf(tile) != key)
                continue;
            tile->disconnect();
            releaseTile(tile);
        }
    }
    if (list.isEmpty() && m_app.m_favoritesVisible) {
        if (m_app.isCurrentFavoritepage())
            m_app.gotoPage(m_app.m_pageStrip->currentIndex() + 1);
        m_app.setFavoritesVisible(false);
        if (page)
            page->setProperty("pageVisibility", false);
        updateSwipeContent();
    }
    m_app.m_dbman->writeFavorites();
}

void StripEditing::onRemoveFavorite(const QString& key)
{
    m_app.pageStrip()->finishTiles();
    ElementStore* store = elementStore();
    if (ps_object_element_t* element = store ? store->getElementByKey(key) : nullptr) {
        favoritesRemove(element);
        return;
    }
    Favorites* favorites = m_app.m_dbman ? m_app.m_dbman->favorites() : nullptr;
    if (!favorites || !favorites->getElement_list().contains(key))
        return;
    QStringList list = favorites->getElement_list();
    list.removeAll(key);
    favorites->setElement_list(list);
    m_app.m_dbman->writeFavorites();
}

// --- The application object's members ---------------------------------------------------------

ps_object_element_t* AppCore::getElementById(QString elementId) { return m_stripEditing->getElementById(elementId); }
QString AppCore::copyElement(QString key, QString room_key) { return m_stripEditing->copyElement(key, room_key); }
void AppCore::copyRoom(QString key) { m_stripEditing->copyRoom(key); }
void AppCore::dropElement(QObject* drop, double dropX, double dropY, QObject* grid)
{
    m_stripEditing->dropElement(drop, dropX, dropY, grid);
}
void AppCore::deleteUiObject(QObject* obj)
{
    if (obj)
        obj->deleteLater();
}
void AppCore::start_timer_room_deletion(QString key) { m_stripEditing->startRoomDeletion(key); }
void AppCore::timeout_room_deletion() { m_stripEditing->roomDeletionTimedOut(); }
void AppCore::onUiDeleteElement(QString key) { m_stripEditing->onUiDeleteElement(key); }
void AppCore::onUiUpdatePageStack() { m_stripEditing->onUiUpdatePageStack(); }
void AppCore::onUiUpdateRoom(QString key) { m_stripEditing->onUiUpdateRoom(key); }
void AppCore::onUiUpdateElement(QString key) { m_stripEditing->onUiUpdateElement(key); }
void AppCore::onUiReplaceElement(ps_object_element_t* existing, ps_object_element_t* replace)
{
    m_stripEditing->onUiReplaceElement(existing, replace);
}
void AppCore::favoritesAdd(QObject* obj) { m_stripEditing->favoritesAdd(obj); }
void AppCore::favoritesRemove(QObject* obj) { m_stripEditing->favoritesRemove(obj); }
void AppCore::onRemoveFavorite(QString key) { m_stripEditing->onRemoveFavorite(key); }
