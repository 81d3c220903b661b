#pragma once

// Dialogs, the loading screen, the PIN lock, logging users in and the
// system messages of the managers.
//
// Every dialog of the program goes through dlgBox to the root window's
// modalBox; the answer comes back to the caller's dlgCallback with the tag it
// gave. The application object's own questions carry the tags of
// AppCore::DlgBoxMessageTag and are answered here in dlgCallback.

#include "appcore_global.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class AppCore;
class AppLogin;
class QJSValue;
class QObject;
class QQmlApplicationEngine;
class Theme;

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
    // The PIN check behind every PIN pad (applogin.h says what it answers).
    // auth: an element's auth map; null, undefined or anything but a map
    // means no element.
    QVariantMap pinCheck(const QString& code, int permission, const QVariant& auth);
    int pinLockSeconds() const;
    AppLogin* loginState() const { return m_login.get(); }

    void dlgBox(const QString& text, const QString& description, int levelEnum, int buttons, int tag,
        bool native_dlg, QObject* callback);
    void showPinLock(const QString& title, const QString& tag, QObject* callback, int permission);
    void showLoadingScreen(bool show, int lockId);
    void setLoadingScreenDescription(const QString& text);
    void afterNextFrame(const QJSValue& callback);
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

    // Fills "%1", "%2", ... of a notification's message with its arguments in
    // one pass, so that an argument that itself holds "%2" stays as it is.
    static QString fillArguments(const QString& message, const QStringList& args);

    // A scene for the dialogs without the start-up and the GUI build (tools
    // and tests): the engine whose first root object stands for the root
    // window (its descendant "appFrame" for the runtime view), the theme that
    // records the logged-in user and the configuration location.
    void useScene(QQmlApplicationEngine* engine, Theme* theme, const QString& configRoot);
    // The GUI state as the dialogs see it, without the status machine's
    // reactions to a change (tests).
    void useGuiStatus(int status);

    // Notification levels by index: "info", "warning", "alarm".
    const QStringList notificationLevelNames { QStringLiteral("info"), QStringLiteral("warning"),
        QStringLiteral("alarm") };

private:
    // Invokes a function of the root window by name; false when there is no
    // root window yet or it lacks the function.
    bool invokeRoot(const char* function, const QVariantList& args);
    bool invokeAppFrame(const char* function, const QVariantList& args);
    void clearPendingOfflineChanges(const char* function);
    void resetLocalProject();

    AppCore& m_app;
    std::unique_ptr<AppLogin> m_login;
};
