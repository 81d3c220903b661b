#pragma once

// Everything that changes the page strip after it was built: drops, copies
// and deletions the user starts, the core's confirmed changes of the page
// stack, rooms and elements, and the favourites.
//
// Drops and copies become requests to the database manager; the strip
// follows only when the core's answer comes back, except on the favourites
// page, which is local. Tiles that leave the strip go with deleteLater.

#include "appcore_global.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AppCore;
class DbMan;
class ElementStore;
class QObject;
class QQuickItem;
class QTimer;

namespace database::persistent::objects {
class ps_object_element_t;
class psoe_room;
}

class APPCORE_EXPORT StripEditing
{
    Q_DECLARE_TR_FUNCTIONS(StripEditing)

public:
    // The copy of a room never makes the project hold more elements than
    // this; it equals the strip's display limit.
    static constexpr int copyLimit = 300;
    // How long the tiles of a deleted element play their animation before
    // the stores drop it.
    static constexpr int deleteAnimationMs = 200;

    explicit StripEditing(AppCore& app);
    ~StripEditing();

    void dropElement(QObject* drop, double dropX, double dropY, QObject* grid);
    QString copyElement(const QString& key, const QString& roomKey);
    void copyRoom(const QString& key);
    database::persistent::objects::ps_object_element_t* getElementById(const QString& elementId);
    void startRoomDeletion(const QString& key);
    void roomDeletionTimedOut();

    void onUiDeleteElement(const QString& key);
    void onUiUpdatePageStack();
    void onUiUpdateRoom(const QString& key);
    void onUiUpdateElement(const QString& key);
    void onUiReplaceElement(database::persistent::objects::ps_object_element_t* existing,
        database::persistent::objects::ps_object_element_t* replace);

    void favoritesAdd(QObject* obj);
    void favoritesRemove(QObject* obj);
    void onRemoveFavorite(const QString& key);

    // The shell's room-deletion timer (start-up wires its timeout).
    QTimer* roomDeletionTimer() const;

private:
    ElementStore* elementStore() const;
    QObject* makeRoomPage(database::persistent::objects::psoe_room* room, const QString& key);
    void insertPage(int position, QObject* page);
    void updateSwipeContent();
    // Moves dragged to target's place in the room's element list and sends
    // the room; nothing is sent when either key is missing from the list.
    void reorderRoom(database::persistent::objects::psoe_room* room, const QString& roomKey,
        const QString& dragged, const QString& target);
    void reorderFavorites(QQuickItem* grid, const QString& dragged, const QString& target);

    AppCore& m_app;
    // Set while the page-stack update runs: a room update it starts must
    // not start it again.
    bool m_inPageStackUpdate = false;
};
