/*
 * Turns calls on the application object into calls on the helper that holds the behaviour, and
 * keeps the properties the scene binds to. The constructor makes the helpers and hands them a
 * reference back, so a call runs from a view or a manager through a short method here into a
 * helper, which can work on the state kept in this object. Most property setters go through
 * writeProperty, which stores a value and raises its signal only on a change. The logic decided
 * here is small: the pointer event filter, the login after the preference window has loaded, and
 * the default lock id of the loading screen.
 */
#include "appcore.h"

#include "appdialogs.h"
#include "appfiles.h"
#include "appstatus.h"
#include "detailviews.h"
#include "guibuild.h"
#include "locallog.h"
#include "pagestrip.h"
#include "startup.h"
#include "startuptrace.h"
#include "stripediting.h"

#include <datamodels/prefmodel.h>

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QtMath>

// Members are initialised in the order the class declares them, and this list follows it. A helper
// gets a reference to an object still under construction: while GuiBuild is being made, m_startup
// exists, but m_status and the helpers after it do not. A helper's constructor may therefore keep
// the reference, but must not reach for a later helper. The timer and the model take this object
// as their QObject parent and are released with it.
AppCore::AppCore(QObject* parent)
    : QObject(parent)
    , m_roomDeletionTimer(new QTimer(this))
    , m_etsImportSetDptModel(new PrefModel(this))
    , m_startup(std::make_unique<AppStartup>(*this))
    , m_guiBuild(std::make_unique<GuiBuild>(*this))
    , m_status(std::make_unique<AppStatus>(*this))
    , m_dialogs(std::make_unique<AppDialogs>(*this))
    , m_pageStrip(std::make_unique<PageStrip>(*this))
    , m_localLog(std::make_unique<AppLocalLog>(*this))
    // --- Editing on the strip and favourites
    , m_stripEditing(std::make_unique<StripEditing>(*this))
    , m_detailViews(std::make_unique<DetailViews>(*this))
    , m_files(std::make_unique<AppFiles>(*this))
{
}

// Defaulted here because deleting through std::unique_ptr needs the complete helper types, which
// the header only forward-declares. The helpers go in reverse order, AppFiles first and AppStartup
// last. The timer is a QObject child, so it outlives them and goes in the QObject destructor.
AppCore::~AppCore() = default;

int AppCore::exec(int& argc, char** argv)
{
    // argc is passed on as a reference because QApplication holds on to it for its whole life; the
    // caller's variable must outlive this call.
    return m_startup->exec(argc, argv);
}

// Reports where a click or touch ended, in coordinates local to the object named appWindow; events
// of other objects are turned away first. The static casts are valid because the event type is
// tested before them. Every path returns false, so the event still reaches its receiver; returning
// true would swallow the click.
bool AppCore::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->objectName() != QLatin1String("appWindow"))
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPointF pos = static_cast<QMouseEvent*>(event)->localPos();
        // The signal fires on release, despite its name. Mouse positions are rounded to the
        // nearest whole number, so 10.6 becomes 11.
        emit globalMouseDown(qRound(pos.x()), qRound(pos.y()));
    } else if (event->type() == QEvent::TouchEnd) {
        // The list must not be empty when first() is called, so a touch end without points reports
        // nothing. With several fingers only the first point counts, and int() drops the fraction:
        // 10.6 becomes 10 here.
        const auto points = static_cast<QTouchEvent*>(event)->touchPoints();
        if (!points.isEmpty())
            emit globalMouseDown(int(points.first().pos().x()), int(points.first().pos().y()));
    }
    return false;
}

// --- Properties --------------------------------------------------------------------

void AppCore::setLimitRooms(int value) { writeProperty(m_limitRooms, value, &AppCore::limitRoomsChanged); }
// The limit setters take the number as given, without a range check; whatever enforces a limit has
// to read the property. With the default of 25, a call with 25 emits nothing and a call with 30
// emits limitRoomElementsChanged(30).
void AppCore::setLimitRoomElements(int value)
{
    writeProperty(m_limitRoomElements, value, &AppCore::limitRoomElementsChanged);
}
void AppCore::setLimitElements(int value) { writeProperty(m_limitElements, value, &AppCore::limitElementsChanged); }
void AppCore::setLimitFavorites(int value)
{
    writeProperty(m_limitFavorites, value, &AppCore::limitFavoritesChanged);
}
void AppCore::setLimitLogics(int value) { writeProperty(m_limitLogics, value, &AppCore::limitLogicsChanged); }
void AppCore::setLimitScheduleCmd(int value)
{
    writeProperty(m_limitScheduleCmd, value, &AppCore::limitScheduleCmdChanged);
}
void AppCore::setLimitSchedules(int value)
{
    writeProperty(m_limitSchedules, value, &AppCore::limitSchedulesChanged);
}
void AppCore::setLimitDriverKnx(int value)
{
    writeProperty(m_limitDriverKnx, value, &AppCore::limitDriverKnxChanged);
}
void AppCore::setLimitEnabledDriverKnx(int value)
{
    writeProperty(m_limitEnabledDriverKnx, value, &AppCore::limitEnabledDriverKnxChanged);
}
void AppCore::setLimitUsers(int value) { writeProperty(m_limitUsers, value, &AppCore::limitUsersChanged); }
void AppCore::setNetManMode(int value) { writeProperty(m_netManMode, value, &AppCore::netManModeChanged); }
void AppCore::setRoomMode(int value) { writeProperty(m_roomMode, value, &AppCore::roomModeChanged); }
// The lists are compared pointer by pointer, so the same pages in another order count as a change,
// while a change inside a page object does not.
void AppCore::setSwipepages(const QList<QObject*>& pages)
{
    writeProperty(m_swipepages, pages, &AppCore::swipepagesChanged);
}
void AppCore::setFavoritesVisible(bool value)
{
    writeProperty(m_favoritesVisible, value, &AppCore::favoritesVisibleChanged);
}
void AppCore::setHomepageVisible(bool value)
{
    writeProperty(m_homepageVisible, value, &AppCore::homepageVisibleChanged);
}
void AppCore::setPluginspageVisible(bool value)
{
    writeProperty(m_pluginspageVisible, value, &AppCore::pluginspageVisibleChanged);
}
void AppCore::setPluginPresSimEnabled(bool value)
{
    writeProperty(m_pluginPresSimEnabled, value, &AppCore::pluginPresSimEnabledChanged);
}
void AppCore::setIsBrandDevice(bool value)
{
    writeProperty(m_isBrandDevice, value, &AppCore::isBrandDeviceChanged);
}
void AppCore::setIsBrandClient(bool value)
{
    writeProperty(m_isBrandClient, value, &AppCore::isBrandClientChanged);
}
void AppCore::setVersion_core(const QString& value)
{
    writeProperty(m_version_core, value, &AppCore::version_coreChanged);
}
void AppCore::setIdeConfigMode(bool value)
{
    writeProperty(m_ideConfigMode, value, &AppCore::ideConfigModeChanged);
}
void AppCore::setAdminOnPanel(bool value) { writeProperty(m_adminOnPanel, value, &AppCore::adminOnPanelChanged); }
void AppCore::setAdminOnSmartDevice(bool value)
{
    writeProperty(m_adminOnSmartDevice, value, &AppCore::adminOnSmartDeviceChanged);
}
// Written out because writeProperty passes the new value to the signal, and
// etsImportSetDptModelChanged takes no argument. The replaced model is not deleted here. The new
// one is not given a parent either, so its owner must keep it alive for as long as it is set.
void AppCore::setEtsImportSetDptModel(PrefModel* model)
{
    if (m_etsImportSetDptModel == model)
        return;
    m_etsImportSetDptModel = model;
    emit etsImportSetDptModelChanged();
}

// --- Start-up and threads ------------------------------------------------------------

void AppCore::exitApp() { m_startup->exitApp(); }
void AppCore::startNetManager() { m_startup->startNetManager(); }
void AppCore::stopNetManager() { m_startup->stopNetManager(); }
// logInfo is static, so these slots do not depend on m_startup. The first argument repeats the
// slot's name as plain text; a rename has to change both.
void AppCore::logThreadStarted() { AppStartup::logInfo("logThreadStarted", QStringLiteral("Log thread started")); }
void AppCore::logThreadStopped() { AppStartup::logInfo("logThreadStopped", QStringLiteral("Log thread stopped")); }
void AppCore::netManagerStarted()
{
    AppStartup::logInfo("netManagerStarted", QStringLiteral("Network manager started"));
}
void AppCore::netManagerStopped()
{
    AppStartup::logInfo("netManagerStopped", QStringLiteral("Network manager stopped"));
}
void AppCore::pairManagerStarted()
{
    AppStartup::logInfo("pairManagerStarted", QStringLiteral("Pairing manager started"));
}
void AppCore::pairManagerStopped()
{
    AppStartup::logInfo("pairManagerStopped", QStringLiteral("Pairing manager stopped"));
}
void AppCore::cloudManagerStarted()
{
    AppStartup::logInfo("cloudManagerStarted", QStringLiteral("Cloud manager started"));
}
void AppCore::cloudManagerStopped()
{
    AppStartup::logInfo("cloudManagerStopped", QStringLiteral("Cloud manager stopped"));
}
void AppCore::netbonStarted() { AppStartup::logInfo("netbonStarted", QStringLiteral("Network bonjour thread started")); }
void AppCore::netbonStopped() { AppStartup::logInfo("netbonStopped", QStringLiteral("Network bonjour thread stopped")); }

// --- GUI build ------------------------------------------------------------------------

void AppCore::createGui() { m_guiBuild->createGui(); }
void AppCore::createComponents() { m_guiBuild->createComponents(); }
void AppCore::scheduleUpdateDisclaimer() { m_guiBuild->scheduleUpdateDisclaimer(); }
void AppCore::buildGui() { m_guiBuild->buildGui(); }
void AppCore::readyGui()
{
    startuptrace::mark("runtime view loaded");
    m_guiBuild->guiReady = true;
}
// The status argument is dropped, as the helper is given the component that sent it. sender() is
// valid only while the slot runs through a signal connection; a direct call would pass a null
// pointer.
void AppCore::componentStatus(QQmlComponent::Status) { m_guiBuild->componentStatus(sender()); }
// The flag is set before the test, so code reached through loginAfterReload already finds the
// window marked as loaded. If the GUI status is not ready, or a reload is in progress, setting the
// flag is all this call does.
void AppCore::onPreferenceLoaded()
{
    m_guiBuild->preferenceLoaded = true;
    // The preference window loads beside the project; when the project came
    // first, the login that follows it waited for the window.
    if (m_appGuiStatus == NetMan::APP_GUI_STATUS_READY && !m_status->reloadInProgress)
        m_status->loginAfterReload();
}

// --- Local log ------------------------------------------------------------------------

void AppCore::enableLocalLog(bool enable, int level) { m_localLog->enableLocalLog(enable, level); }
void AppCore::localLogSetLevel(int level) { m_localLog->localLogSetLevel(level); }
void AppCore::stopLocalLog() { m_localLog->stopLocalLog(); }
void AppCore::clearLocalLog() { m_localLog->clearLocalLog(); }
void AppCore::sendLocalLog() { m_localLog->sendLocalLog(); }
void AppCore::shareLocalLog() { m_localLog->shareLocalLog(); }
void AppCore::logSendMailStatus(QString status) { m_localLog->logSendMailStatus(status); }
void AppCore::handleFinished() { }

// --- Status, device, reload and language ----------------------------------------------------

void AppCore::setAppGuiStatus(int status) { m_status->setAppGuiStatus(status); }
void AppCore::setNetManSync(int state) { m_status->setNetManSync(state); }
void AppCore::switchDevice(QString key) { m_status->switchDevice(key); }
void AppCore::setLanguage() { m_status->setLanguage(); }
void AppCore::loadTranlsations(QString lang) { m_status->loadTranlsations(lang); }
void AppCore::demo_modeChanged(bool value) { m_status->demo_modeChanged(value); }
void AppCore::reloadDb(QJsonObject json) { m_status->reloadDb(json); }
void AppCore::onNetManagerStatusChanged(int status) { m_status->onNetManagerStatusChanged(status); }
void AppCore::onNetConnectStatusChanged(int status) { m_status->onNetConnectStatusChanged(status); }
void AppCore::checkLanguageChangeReceived(QString lang) { m_status->checkLanguageChangeReceived(lang); }

// --- Dialogs, loading screen, PIN lock -------------------------------------------------------

void AppCore::dlgBox(QString text, QString description, int levelEnum, int buttons, int tag, bool native_dlg,
    QObject* callback)
{
    m_dialogs->dlgBox(text, description, levelEnum, buttons, tag, native_dlg, callback);
}
void AppCore::showPinLock(QString title, QString tag, QObject* callback, int permission)
{
    m_dialogs->showPinLock(title, tag, callback, permission);
}
void AppCore::showLoadingScreen(int lockId) { m_dialogs->showLoadingScreen(true, lockId); }
// Showing and hiding share one helper method, told apart by its first argument:
// showLoadingScreen() becomes (true, -1) and hideLoadingScreen(100) becomes (false, 100).
void AppCore::showLoadingScreen() { m_dialogs->showLoadingScreen(true, LSLID_NOLOCK); }
void AppCore::afterNextFrame(QJSValue callback) { m_dialogs->afterNextFrame(callback); }
void AppCore::hideLoadingScreen(int lockId) { m_dialogs->showLoadingScreen(false, lockId); }
void AppCore::hideLoadingScreen() { m_dialogs->showLoadingScreen(false, LSLID_NOLOCK); }
void AppCore::setLoadingScreenDescription(QString text) { m_dialogs->setLoadingScreenDescription(text); }
void AppCore::showNotificationsPopup() { m_dialogs->showNotificationsPopup(); }
void AppCore::tempLoginWithUser(QString user_key) { m_dialogs->tempLoginWithUser(user_key); }
QVariantMap AppCore::pinCheck(QString code, int permission, QVariant auth)
{
    return m_dialogs->pinCheck(code, permission, auth);
}
int AppCore::pinLockSeconds() const { return m_dialogs->pinLockSeconds(); }
// Maps the flag to a kind of PIN login: true gives PinTemporary, false gives PinFull. The helper
// can refuse, so the caller has to look at the returned bool before treating the user as logged
// in.
bool AppCore::loginUser(QString user_key, bool temporary)
{
    using Kind = AppDialogs::LoginKind;
    return m_dialogs->login(user_key, temporary ? Kind::PinTemporary : Kind::PinFull);
}
void AppCore::dlgCallback(int tag, bool result) { m_dialogs->dlgCallback(tag, result); }
void AppCore::onDbError(QString error_description, int error_code)
{
    m_dialogs->onDbError(error_description, error_code);
}
void AppCore::onNetManSystemMsg(int level, int error_code, QString error_description)
{
    m_dialogs->onNetManSystemMsg(level, error_code, error_description);
}
// Uses the overload without an id, so a loading screen shown from this slot carries LSLID_NOLOCK.
void AppCore::onDbShowLoadingscreen() { showLoadingScreen(); }
void AppCore::onDbHideLoadingscreen() { hideLoadingScreen(); }
void AppCore::lockRuntime() { m_dialogs->lockRuntime(true); }
void AppCore::unlockRuntime() { m_dialogs->lockRuntime(false); }
// The helper runs first; views connected directly hear of the error only after it has returned.
void AppCore::onProcessPairingError(QString description, int err)
{
    m_dialogs->onProcessPairingError(description, err);
    emit processUiPairingError(description, err);
}
void AppCore::onProcessNetManSystemNotification(QJsonObject json)
{
    m_dialogs->onProcessNetManSystemNotification(json);
}
void AppCore::onProcessOfflineProgPrompt() { m_dialogs->onProcessOfflineProgPrompt(); }
void AppCore::onProcessDownloadOfflineProgSuccess() { m_dialogs->onProcessDownloadOfflineProgSuccess(); }
void AppCore::onProcessOfflineProgDischargeSuccess() { m_dialogs->onProcessOfflineProgDischargeSuccess(); }

// --- Page strip ------------------------------------------------------------------------------

void AppCore::gotoPage(int index) { m_pageStrip->gotoPage(index); }
void AppCore::gotoRoom(QString key) { m_pageStrip->gotoRoom(key); }
bool AppCore::isCurrentHomepage() { return m_pageStrip->isCurrentHomepage(); }
bool AppCore::isCurrentFavoritepage() { return m_pageStrip->isCurrentFavoritepage(); }
bool AppCore::isCurrentPluginspage() { return m_pageStrip->isCurrentPluginspage(); }
bool AppCore::isCurrentSingleRoomPage() { return m_pageStrip->isCurrentSingleRoomPage(); }
bool AppCore::isCurrentPageVisible() { return m_pageStrip->isCurrentPageVisible(); }
QStringList AppCore::getRooms() { return m_pageStrip->getRooms(); }
int AppCore::getRoomCount() { return m_pageStrip->getRoomCount(); }
QObject* AppCore::getCurrentRoom() { return m_pageStrip->getCurrentRoom(); }
QString AppCore::getCurrentRoomId() { return m_pageStrip->getCurrentRoomId(); }
int AppCore::getRoomElementsCount() { return m_pageStrip->getRoomElementsCount(); }
void AppCore::setSingleRoomMode(bool mode) { m_pageStrip->setSingleRoomMode(mode); }
void AppCore::buildPages() { m_pageStrip->buildPages(); }
void AppCore::clearPages() { m_pageStrip->clearPages(); }
void AppCore::clearPage(QObject* page) { m_pageStrip->clearPage(page); }
int AppCore::getPageOffset(int kind) { return m_pageStrip->getPageOffset(kind); }
QObject* AppCore::addElementToPage(QObject* element, QObject* page, QObject* room, bool visible)
{
    return m_pageStrip->addElementToPage(element, page, room, visible);
}
void AppCore::connectRoomCommands(QObject* element, QObject* room) { m_pageStrip->connectRoomCommands(element, room); }
void AppCore::swipeDisable(bool value) { m_pageStrip->swipeDisable(value); }
// Passed on as a signal without a call to the page strip, so a reaction to a page change has to
// connect to mainSwipeViewCurrentIndexChanged.
void AppCore::onMainSwipeViewCurrentIndexChanged(int index) { emit mainSwipeViewCurrentIndexChanged(index); }
void AppCore::checkMainAdminAddButton() { m_pageStrip->checkMainAdminAddButton(); }
void AppCore::checkPluginsPageVisibility() { m_pageStrip->checkPluginsPageVisibility(); }

// --- Files, drives, the file dialog and showing a file ----------------------------------------

void AppCore::fileDialog(bool mode, QString title, QString suffix, QString default_name, QString folder,
    QStringList filters, QString tag, QString dir)
{
    m_files->fileDialog(mode, title, suffix, default_name, folder, filters, tag, dir);
}
void AppCore::onFileDialogSelected(QString file) { m_files->onFileDialogSelected(file); }
PrefModel* AppCore::getDrives() { return m_files->getDrives(); }
// By Qt's rules a QObject returned from an invokable belongs to the QML engine if it has no parent
// and no ownership set explicitly. The engine may then collect it once no script refers to it.
PrefModel* AppCore::getFolderContent(QString path, QStringList filters)
{
    return m_files->getFolderContent(path, filters);
}
QString AppCore::getStandardLocation(int typeEnum) { return m_files->getStandardLocation(typeEnum); }
QString AppCore::getLocalizedInternalMemoryString() { return m_files->getLocalizedInternalMemoryString(); }
// The type is not needed to show a file in the file manager.
void AppCore::shareFile(QString file, QString) { m_files->shareFile(file); }
