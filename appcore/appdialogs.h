#pragma once

// Dialogs, the loading screen, the PIN lock, logging users in and the
// system messages of the managers.

#include "appcore_global.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

class AppCore;
class QObject;

class APPCORE_EXPORT AppDialogs
{
public:
    explicit AppDialogs(AppCore& app);
    ~AppDialogs();

    void dlgBox(const QString& text, const QString& description, int levelEnum, int buttons, int tag,
        bool native_dlg, QObject* callback);
    void showPinLock(const QString& title, const QString& tag, QObject* callback, int permission);
    void showLoadingScreen(bool show, int lockId);
    void setLoadingScreenDescription(const QString& text);
    void showNotificationsPopup();
    void tempLoginWithUser(const QString& user_key);
    void dlgCallback(int tag, bool result);
    void onDbError(const QString& error_description, int error_code);
    void onNetManSystemMsg(int level, int error_code, const QString& error_description);
    void lockRuntime(bool lock);
    void onProcessPairingError(const QString& description, int err);
    void onProcessNetManSystemNotification(const QJsonObject& json);
    void onProcessOfflineProgPrompt();
    void onProcessDownloadOfflineProgSuccess();
    void onProcessOfflineProgDischargeSuccess();

    // Notification levels by index: "info", "warning", "alarm".
    const QStringList notificationLevelNames { QStringLiteral("info"), QStringLiteral("warning"),
        QStringLiteral("alarm") };

private:
    AppCore& m_app;
};
