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
    // How a user comes to be logged in; the login accepts a key only in the
    // way that fits it.
    enum class LoginKind
    {
        ReloadLocalAdmin, // the local project's reload logs the administrator in
        ReloadAnonymous, // a core's project starts anonymous
        PinFull, // a code entered on the root window's PIN lock
        PinTemporary, // a code entered for one protected action
        Logout,
    };

    explicit AppDialogs(AppCore& app);
    ~AppDialogs();

    // The one login of the program: sets the current user and permission
    // (C++ only). False when the key is not accepted for that kind.
    bool login(const QString& userKey, LoginKind kind);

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
