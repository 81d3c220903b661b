#pragma once

// The page strip: plug-ins, favourites, home and one page per room, their
// tiles, and moving between them.

#include "appcore_global.h"

#include <QString>
#include <QStringList>

class AppCore;
class QObject;

class APPCORE_EXPORT PageStrip
{
public:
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
    void swipeDisable(bool value);
    void checkMainAdminAddButton();
    void checkPluginsPageVisibility();

private:
    AppCore& m_app;
};
