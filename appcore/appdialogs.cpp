#include "appdialogs.h"

#include "appcore.h"

AppDialogs::AppDialogs(AppCore& app)
    : m_app(app)
{
}

AppDialogs::~AppDialogs() = default;

bool AppDialogs::login(const QString&, LoginKind) { return false; }
void AppDialogs::dlgBox(const QString&, const QString&, int, int, int, bool, QObject*) { }
void AppDialogs::showPinLock(const QString&, const QString&, QObject*, int) { }
void AppDialogs::showLoadingScreen(bool, int) { }
void AppDialogs::setLoadingScreenDescription(const QString&) { }
void AppDialogs::showNotificationsPopup() { }
void AppDialogs::tempLoginWithUser(const QString&) { }
void AppDialogs::dlgCallback(int, bool) { }
void AppDialogs::onDbError(const QString&, int) { }
void AppDialogs::onNetManSystemMsg(int, int, const QString&) { }
void AppDialogs::lockRuntime(bool) { }
void AppDialogs::onProcessPairingError(const QString&, int) { }
void AppDialogs::onProcessNetManSystemNotification(const QJsonObject&) { }
void AppDialogs::onProcessOfflineProgPrompt() { }
void AppDialogs::onProcessDownloadOfflineProgSuccess() { }
void AppDialogs::onProcessOfflineProgDischargeSuccess() { }
