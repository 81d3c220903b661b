/*
 * Turns messages from the network manager, the database and notifications into dialogs in the QML
 * scene, and acts on the answers. Each message becomes a title, description, level, button set and
 * tag that pass through dlgBox to the root object; the tag comes back to dlgCallback, which picks
 * the follow-up step. The scene pointers, GUI status and configuration location are kept in the
 * AppCore object, so useScene and useGuiStatus have to run before dialogs and app frame calls take
 * effect. Login and PIN checks are handed on to AppLogin.
 */
#include "appdialogs.h"

#include "appcore.h"
#include "applogin.h"
#include "framewait.h"

#include <dbman/dbman.h>
#include <dbman/localfiles.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>

#include <database/realtime/objects/rt_object_notify.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QJSValue>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

using database::realtime::objects::rt_object_notify_t;

namespace {

// Invokes a QML function (or slot) by name with QVariant arguments, directly.
bool invokeByName(QObject* target, const char* function, const QVariantList& args)
{
    // A missing scene object is an ordinary case that yields false. Ten is the most arguments
    // QMetaObject::invokeMethod accepts here, and the array below has exactly that many slots.
    if (!target || args.size() > 10)
        return false;
    QGenericArgument a[10];
    // Q_ARG keeps a pointer to the list's element, not a copy, so args must stay alive and
    // unchanged until the call returns. Slots beyond args.size() stay empty, and Qt ignores them.
    for (int i = 0; i < args.size(); ++i)
        a[i] = Q_ARG(QVariant, args.at(i));
    // The direct connection runs the function in the calling thread before this returns, which
    // also keeps the pointers above valid. The result is false when the target has no function of
    // that name taking this many QVariant arguments.
    return QMetaObject::invokeMethod(
        target, function, Qt::DirectConnection, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
}

// The caller supplies the function name, so a helper can log under the entry point that led to it:
// resetLocalProject logs as dlgCallback.
void logLine(utility::logs::LogLevel level, const char* function, const QString& text)
{
    utility::logs::classlogs::getInstance()->log(
        text, level, QString::fromLatin1(function), __FILE__, __LINE__);
}

} // namespace

// The AppCore is held by reference and must outlive this object.
AppDialogs::AppDialogs(AppCore& app) : m_app(app), m_login(std::make_unique<AppLogin>(app)) { }

// Defined here because unique_ptr needs the complete AppLogin type to delete it, and applogin.h is
// included in this file.
AppDialogs::~AppDialogs() = default;

// --- Login ------------------------------------------------------------------------------

bool AppDialogs::login(const QString& userKey, LoginKind kind)
{
    return m_login->login(userKey, kind);
}

QVariantMap AppDialogs::pinCheck(const QString& code, int permission, const QVariant& auth)
{
    // An object passed from QML to a QVariant parameter can arrive wrapped in a QJSValue;
    // unwrapping it gives the plain map. Anything that is not a map after this step reaches
    // AppLogin as an empty map.
    const QVariant map
        = auth.userType() == qMetaTypeId<QJSValue>() ? auth.value<QJSValue>().toVariant() : auth;
    return m_login->check(code, permission, map.type() == QVariant::Map ? map.toMap() : QVariantMap());
}

int AppDialogs::pinLockSeconds() const
{
    return m_login->lockSeconds();
}

// --- The scene ----------------------------------------------------------------------------

bool AppDialogs::invokeRoot(const char* function, const QVariantList& args)
{
    return invokeByName(m_app.getRoot(), function, args);
}

bool AppDialogs::invokeAppFrame(const char* function, const QVariantList& args)
{
    // The frame object was looked up by useScene; until then, or when the scene has none, the call
    // returns false and does nothing.
    return invokeByName(m_app.m_appFrame, function, args);
}

// Takes over a loaded scene. The two objects are searched for once, so this has to be called again
// when the root object is replaced.
void AppDialogs::useScene(QQmlApplicationEngine* engine, Theme* theme, const QString& configRoot)
{
    m_app.m_engine = engine;
    m_app.m_theme = theme;
    m_app.m_configRoot = configRoot;
    // Asked for after the new engine has been stored in m_app.
    QObject* root = m_app.getRoot();
    // findChild matches the objectName at any depth, so renaming the object in QML leaves this
    // pointer null and silences every invokeAppFrame call.
    m_app.m_appFrame = root ? root->findChild<QObject*>(QStringLiteral("appFrame")) : nullptr;
    m_app.m_mainStackView = root ? root->findChild<QObject*>(QStringLiteral("_mainStackView")) : nullptr;
}

void AppDialogs::useGuiStatus(int status)
{
    // dlgBox drops messages, without queuing them, until this value is above
    // APP_GUI_STATUS_INITIALIZING.
    m_app.m_appGuiStatus = status;
}

// --- Dialogs ------------------------------------------------------------------------------

void AppDialogs::dlgBox(const QString& text, const QString& description, int levelEnum, int buttons, int tag,
    bool native_dlg, QObject* callback)
{
    // Before the GUI is initialised there is nobody to answer a dialog.
    if (m_app.m_appGuiStatus <= NetMan::APP_GUI_STATUS_INITIALIZING)
        return;
    // Arguments are matched by position, so this order must stay the same as the parameter order
    // of modalBox in QML. The callback may be null for dialogs whose answer does not matter.
    invokeRoot("modalBox",
        { text, description, levelEnum, buttons, tag, native_dlg, QVariant::fromValue<QObject*>(callback) });
}

void AppDialogs::dlgCallback(int tag, bool result)
{
    // The tag is the one given to dlgBox when the question was asked. A new question needs its own
    // case here, otherwise its answer is just logged.
    switch (tag) {
    case AppCore::MSG_TAG_OFFLINE_DOWNLOAD: {
        if (result) {
            emit m_app.requestDownloadOfflineProg();
            return;
        }
        // Emitted before switchDevice, so discarding the offline changes is requested before the
        // project is loaded again.
        emit m_app.requestWaitForDischargeOfflineProgData();
        // Without a database manager or device store the key stays empty and no switch takes
        // place.
        DeviceStore* devices = m_app.m_dbman ? m_app.m_dbman->device_store() : nullptr;
        const QString key = devices ? devices->getCurrentKey() : QString();
        // Reconnecting loads the device's own project over the discarded one.
        if (devices && devices->getInstanceByKey(key))
            m_app.switchDevice(key);
        return;
    }
    case AppCore::MSG_TAG_INCOMPATIBLE_DB_RESET:
        if (result)
            resetLocalProject();
        else
            invokeRoot("close", {});
        return;
    default:
        logLine(utility::logs::LOG_WARNING, "dlgCallback",
            QStringLiteral("Nothing defined for handling message tag %1, with result %2")
                .arg(QString::number(tag), QString::number(result ? 1 : 0)));
    }
}

// Deletes the files of the project in use and then has the network manager restarted. Each failure
// returns before the restart is requested.
void AppDialogs::resetLocalProject()
{
    // Without a configuration location the folder would be relative to
    // wherever the program was started: never delete there.
    if (m_app.m_configRoot.isEmpty()) {
        logLine(utility::logs::LOG_ERROR, "dlgCallback",
            QStringLiteral("Local project not reset: the configuration location is not known"));
        return;
    }
    // The project in use: the local project, or a paired or offline device's own folder.
    DbManLocalFiles files(m_app.m_dbman);
    // Read before the reset because the failure message below names the folder.
    const QString folder = files.projectInUseFolder();
    // The empty check comes first and short-circuits, so nothing is deleted when no folder is
    // known; the user still gets the failure dialog.
    if (folder.isEmpty() || !files.resetProjectInUse()) {
        // Restarting on the same files would only ask the same question again.
        logLine(utility::logs::LOG_ERROR, "dlgCallback",
            QStringLiteral("Local project not reset: not every file in %1 could be deleted").arg(folder));
        dlgBox(QCoreApplication::translate(
                   "AppCore", "The database could not be reset!", "Incompatible database reset failed title"),
            QCoreApplication::translate("AppCore", "Not every file of the local project could be deleted.",
                "Incompatible database reset failed description"),
            NetMan::MSG_LEVEL_ERROR, AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
        return;
    }
    logLine(utility::logs::LOG_INFO, "dlgCallback",
        QStringLiteral("Local project reset, restarting the network manager"));
    // The sync state is set before the signal, because directly connected slots run inside the
    // emit and must already find the reload request.
    m_app.setNetManSync(AppCore::NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN);
    emit m_app.net_uninitialize();
}

void AppDialogs::onDbError(const QString& error_description, int)
{
    // The error text takes the title's place and the description stays empty; the numeric code is
    // not shown.
    dlgBox(error_description, QString(), NetMan::MSG_LEVEL_ERROR, AppCore::MSG_BUTTONS_OK,
        AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
}

void AppDialogs::onProcessPairingError(const QString& description, int err)
{
    // The code is appended to the description: "Timeout" with 7 reads "Timeout-7".
    dlgBox(QString(), QStringLiteral("%1-%2").arg(description, QString::number(err)), NetMan::MSG_LEVEL_ERROR,
        AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
}

void AppDialogs::onNetManSystemMsg(int level, int error_code, const QString& error_description)
{
    QString text;
    QString description;
    // These defaults describe a plain message with an OK button and no follow-up; a case changes
    // them only if its answer matters.
    int buttons = AppCore::MSG_BUTTONS_OK;
    int tag = AppCore::MSG_TAG_NO_VALIDATION;
    QObject* callback = nullptr;
    switch (error_code) {
    case 0:
        // Translations are found by context, source text and the third argument together, so
        // changing any of them loses the existing translation.
        text = QCoreApplication::translate("AppCore", "Request timed out!", "Driver knx scan timeout title");
        description = QCoreApplication::translate(
            "AppCore", "The scan request timed out, please retry.", "Driver knx scan timeout description");
        break;
    case 1:
        text = QCoreApplication::translate(
            "AppCore", "Request timed out!", "Set driver knx address timeout title");
        description = QCoreApplication::translate("AppCore",
            "Setting interface address failed, please retry.", "Set driver knx address timeout description");
        break;
    case 2:
        text = QCoreApplication::translate("AppCore", "Update required!",
            "Incompatible version detected, product (server) update required title");
        // The name is filled in after translating, so a translation is free to move %1 within the
        // sentence.
        description
            = QCoreApplication::translate("AppCore", "This version of %1 is not compatible, please update!",
                "Incompatible version detected, product (server) update required description")
                  .arg(m_app.getAppInfoProduct());
        break;
    case 3:
        text = QCoreApplication::translate("AppCore", "Update required!",
            "Incompatible version detected, App (client) update required title");
        description = QCoreApplication::translate("AppCore",
            "This version of %1 App is not compatible, please update!",
            "Incompatible version detected, App (client) update required description")
                          .arg(m_app.getAppInfoAppname());
        break;
    case 4:
        text
            = QCoreApplication::translate("AppCore", "Intenral error!", "Version check internal error title");
        description = QCoreApplication::translate(
            "AppCore", "Please contact the %1 support", "Version check internal error description")
                          .arg(m_app.getAppInfoCompany());
        break;
    case 5:
    case 6:
        text = QCoreApplication::translate("AppCore", "Database incompatible!",
            "Database version newer than application database version title");
        description = QCoreApplication::translate("AppCore",
            "Database version higher than supported by the application; reset database or update "
            "application. "
            "Reset database now?",
            "Database version newer than application database version BAOS mode description");
        // This is the one message here that asks a question, so it also needs a tag and a callback
        // object. In dlgCallback, yes leads to resetLocalProject and no closes the root object.
        buttons = AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO;
        tag = AppCore::MSG_TAG_INCOMPATIBLE_DB_RESET;
        callback = &m_app;
        break;
    default:
        // The two-argument arg() replaces both markers in one pass, so a "%1" inside
        // error_description is left as it is.
        text = QCoreApplication::translate("AppCore", "Unknown error: %1 (%2)", "Unknown net manager error")
                   .arg(QString::number(error_code), error_description);
        break;
    }
    dlgBox(text, description, level, buttons, tag, false, callback);
}

// Fills %1 to %99 in a single pass. Inserted text is not scanned again, so an argument containing
// "%2" appears literally, which chained QString::arg calls would not guarantee. For example, "%2
// at %1" with "noon" and "Door" gives "Door at noon".
QString AppDialogs::fillArguments(const QString& message, const QStringList& args)
{
    QString out;
    out.reserve(message.size());
    for (int i = 0; i < message.size(); ++i) {
        const QChar c = message.at(i);
        // A percent sign at the end or before a non-digit is ordinary text. The length test must
        // precede at(i + 1), which must not be called past the end.
        if (c != QLatin1Char('%') || i + 1 >= message.size() || !message.at(i + 1).isDigit()) {
            out += c;
            continue;
        }
        // "%12" is the twelfth argument when there are that many, else "%1"
        // followed by "2".
        int digits = 1;
        int number = message.at(i + 1).digitValue();
        if (i + 2 < message.size() && message.at(i + 2).isDigit()) {
            // With three arguments "%12" gives 12, which is out of range, so the single digit 1
            // stands and the "2" is copied as text. With twelve arguments the same marker takes
            // the last one.
            const int two = number * 10 + message.at(i + 2).digitValue();
            if (two >= 1 && two <= args.size()) {
                number = two;
                digits = 2;
            }
        }
        // "%0" or a number without an argument stays visible: the percent sign is copied here and
        // its digits follow in the next rounds.
        if (number < 1 || number > args.size()) {
            out += c;
            continue;
        }
        out += args.at(number - 1);
        // Skips the digits while the loop's own increment skips the percent sign: for "%12" at
        // index 4, i becomes 6 and then 7.
        i += digits;
    }
    return out;
}

void AppDialogs::onProcessNetManSystemNotification(const QJsonObject& json)
{
    QJsonSerializer serializer;
    std::unique_ptr<rt_object_notify_t> notification;
    try {
        // The deserializer returns a raw pointer, which the unique_ptr takes over. If it throws,
        // the pointer stays null and the fallback below shows the JSON instead.
        notification.reset(serializer.deserialize<rt_object_notify_t*>(json));
    } catch (const QJsonSerializerException& error) {
        logLine(utility::logs::LOG_WARNING, "onProcessNetManSystemNotification",
            QStringLiteral("System notification not readable: %1").arg(QString::fromUtf8(error.what())));
    }
    if (!notification) {
        qCritical("Not possible to deserialize system notification, showing plain json!");
        dlgBox(QCoreApplication::translate(
                   "AppCore", "Unknown system error", "Unknown system error, showing plain json"),
            QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)), NetMan::MSG_LEVEL_ERROR,
            AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
        return;
    }
    // A notification already marked as read opens no dialog.
    if (notification->getRead())
        return;
    // Verbosity "info", "warning", "alarm" (an unknown one reads as "info")
    // shows with the dialog level of the same name: the verbosity's index
    // itself would show an alarm as a warning and info without a title.
    const int level = NetMan::MSG_LEVEL_INFO + qMax(0, notificationLevelNames.indexOf(notification->getVerbosity()));
    dlgBox(fillArguments(notification->getMessage(), notification->getArgs()), QString(), level,
        AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
}

// --- Offline programming ------------------------------------------------------------------

void AppDialogs::onProcessOfflineProgPrompt()
{
    // The answer returns to dlgCallback under MSG_TAG_OFFLINE_DOWNLOAD: yes requests the download,
    // no discards the changes and reloads the device.
    dlgBox(QCoreApplication::translate("AppCore", "Offline programming changes available",
               "Offline programming changes available message"),
        QCoreApplication::translate("AppCore",
            "Download offline changes now?\nYES=Download and overwrite device\nNO=Dischard offline changes "
            "and load "
            "content from device",
            "Offline programming changes available description"),
        NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_YES | AppCore::MSG_BUTTONS_NO,
        AppCore::MSG_TAG_OFFLINE_DOWNLOAD, false, &m_app);
}

void AppDialogs::onProcessDownloadOfflineProgSuccess()
{
    clearPendingOfflineChanges("onProcessDownloadOfflineProgSuccess");
}

void AppDialogs::onProcessOfflineProgDischargeSuccess()
{
    clearPendingOfflineChanges("onProcessOfflineProgDischargeSuccess");
}

// Shared end of both outcomes: once the changes are downloaded or discarded, nothing is pending
// for the current device. The function argument is the name to log under.
void AppDialogs::clearPendingOfflineChanges(const char* function)
{
    DeviceStore* devices = m_app.m_dbman ? m_app.m_dbman->device_store() : nullptr;
    Device* device = devices ? devices->getInstanceByKey(devices->getCurrentKey()) : nullptr;
    if (!device)
        return;
    // Clears this one bit and keeps the device's other flags.
    device->setFlags(device->getFlags() & ~Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES);
    // Written after the flag has changed, so the stored devices include it. m_dbman cannot be null
    // here, as the device was found through it.
    m_app.m_dbman->writeDevices();
    logLine(utility::logs::LOG_INFO, function,
        QStringLiteral("Offline changes of device %1 settled").arg(devices->getCurrentKey()));
}

// --- PIN lock, loading screen and runtime lock ------------------------------------------------

void AppDialogs::showPinLock(const QString& title, const QString& tag, QObject* callback, int permission)
{
    invokeRoot("showPinLock", { title, tag, QVariant::fromValue<QObject*>(callback), permission });
}

void AppDialogs::tempLoginWithUser(const QString& user_key)
{
    invokeRoot("tempLoginWithUser", { user_key });
}

void AppDialogs::showLoadingScreen(bool show, int lockId)
{
    invokeAppFrame("showLoadingScreen", { show, lockId });
}

// Runs a QML function once the next frame is done, so that something just shown, such as the
// loading screen, can appear before long work blocks the GUI thread.
void AppDialogs::afterNextFrame(const QJSValue& callback)
{
    if (!callback.isCallable()) {
        logLine(utility::logs::LOG_ERROR, "afterNextFrame", QStringLiteral("No function to call after the next frame"));
        return;
    }
    // A window that draws nothing (minimised) still gets the work done after this.
    constexpr int limitMs = 2000;
    // The cast gives null when the root is not a window. The lambda keeps its own QJSValue, since
    // the caller's reference may be gone by then, and is mutable so the function can be called on
    // it.
    framewait::afterNextFrame(qobject_cast<QQuickWindow*>(m_app.getRoot()), &m_app,
        [callback = QJSValue(callback)]() mutable {
            const QJSValue result = callback.call();
            // A script exception comes back as an error value rather than a C++ exception, so it
            // would go unnoticed without this check.
            if (result.isError())
                qWarning().noquote() << "afterNextFrame:" << result.toString();
        },
        limitMs);
}

void AppDialogs::setLoadingScreenDescription(const QString& text)
{
    invokeAppFrame("setLoadingScreenDescription", { text });
}

void AppDialogs::lockRuntime(bool lock)
{
    // The frame receives true to lock and false to release; the result is ignored, so a call
    // without a frame has no effect.
    invokeAppFrame("setLock", { lock });
}

void AppDialogs::showNotificationsPopup()
{
    invokeAppFrame("showNotificationsPopup", {});
}
