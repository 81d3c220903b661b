#include "pagestrip.h"

#include "appcore.h"

PageStrip::PageStrip(AppCore& app)
    : m_app(app)
{
}

PageStrip::~PageStrip() = default;

void PageStrip::gotoPage(int) { }
void PageStrip::gotoRoom(const QString&) { }
bool PageStrip::isCurrentHomepage() { return true; }
bool PageStrip::isCurrentFavoritepage() { return false; }
bool PageStrip::isCurrentPluginspage() { return false; }
bool PageStrip::isCurrentSingleRoomPage() { return false; }
bool PageStrip::isCurrentPageVisible() { return true; }
QStringList PageStrip::getRooms() { return {}; }
int PageStrip::getRoomCount() { return 0; }
QObject* PageStrip::getCurrentRoom() { return nullptr; }
QString PageStrip::getCurrentRoomId() { return {}; }
int PageStrip::getRoomElementsCount() { return 0; }
void PageStrip::setSingleRoomMode(bool) { }
void PageStrip::buildPages() { }
void PageStrip::clearPages() { }
void PageStrip::clearPage(QObject*) { }
int PageStrip::getPageOffset(int kind) { return kind; }
QObject* PageStrip::addElementToPage(QObject*, QObject*, QObject*, bool) { return nullptr; }
void PageStrip::connectRoomCommands(QObject*, QObject*) { }
void PageStrip::swipeDisable(bool) { }
void PageStrip::checkMainAdminAddButton() { }
void PageStrip::checkPluginsPageVisibility() { }
