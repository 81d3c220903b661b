#pragma once

// The page strip: plug-ins, favourites, home and one page per room, their
// tiles, and moving between them.
//
// The strip's QML objects (swipe view, pages, tiles) are made from the kept
// components of the GUI build and belong to the application object; they
// are released with deleteLater, since QML may still hold them.

#include "appcore_global.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

class AppCore;
class DbMan;
class ElementStore;
class QObject;
class QQmlApplicationEngine;
class QQmlComponent;
class Theme;

namespace database::persistent::objects {
class psoe_room;
}

class APPCORE_EXPORT PageStrip
{
    Q_DECLARE_TR_FUNCTIONS(PageStrip)

public:
    // The most elements the strip shows; the rest of a larger project stays
    // in it untouched and the user is told.
    static constexpr int displayLimit = 300;

    explicit PageStrip(AppCore& app);
    ~PageStrip();

    void gotoPage(int index);
    void gotoRoom(const QString& key);
    bool isCurrentHomepage();
    bool isCurrentFavoritepage();
    bool isCurrentPluginspage();
    bool isCurrentSingleRoomPage();
    bool isCurrentPageVisible();
    QStringList getRooms();
    int getRoomCount();
    QObject* getCurrentRoom();
    QString getCurrentRoomId();
    int getRoomElementsCount();
    void setSingleRoomMode(bool mode);
    void buildPages();
    void clearPages();
    void clearPage(QObject* page);
    int getPageOffset(int kind);
    QObject* addElementToPage(QObject* element, QObject* page, QObject* room, bool visible);
    void connectRoomCommands(QObject* element, QObject* room);
    // Breaks what connectRoomCommands made: the element has left the room.
    void disconnectRoomCommands(QObject* element, QObject* room);
    void swipeDisable(bool value);
    void checkMainAdminAddButton();
    void checkPluginsPageVisibility();

    // Hands the strip a scene and a database manager without the rest of the
    // start-up (tools and tests that build pages on their own).
    void useScene(QQmlApplicationEngine* engine, DbMan* dbman, Theme* theme, QObject* appFrame);

    // Used by the strip's editing too (stripediting.cpp): waits for a kept
    // component, processing events for at most stepMs at a time; null
    // (logged) when it failed to compile or the build was aborted.
    QQmlComponent* readyComponent(const QString& file, int stepMs) const;
    QObject* createFrom(QQmlComponent* component) const;
    int currentIndex() const;

    // The tiles of the room pages are made after the strip is on screen, a
    // few milliseconds at a time. Whatever edits or shows the strip calls this
    // first, so that it always meets every tile.
    void finishTiles();
    bool tilesPending() const { return !m_pendingTiles.isEmpty(); }

private:
    ElementStore* elementStore() const;
    bool aborted() const;
    database::persistent::objects::psoe_room* currentRoom() const;
    bool pageShown(int position, QObject* page) const;
    void appendPage(QObject* page);
    // The room's commands and checks for the element: made as the room's flags say while it
    // is in the room, all broken when it is not.
    void linkRoomCommands(QObject* element, QObject* room, bool inRoom);
    // One room page; counts the room's tiles into placed. False when the
    // build was aborted.
    bool buildRoomPage(QObject* page, const QString& key, int& placed, bool& limitReached);

    void makePendingTiles(qint64 budgetMs);
    void dropPendingTiles();

    struct PendingTile {
        QPointer<QObject> element;
        QPointer<QObject> page;
        bool heading = false;
    };

    AppCore& m_app;
    QPointer<QObject> m_pluginsPage;
    QPointer<QObject> m_swipeViewLayout;
    QVector<PendingTile> m_pendingTiles;
    int m_nextPendingTile = 0;
    QTimer m_tileSlices;
};
