#include "appstatus.h"

#include "appcore.h"
#include "appdialogs.h"
#include "guibuild.h"
#include "startup.h"
#include "startuptrace.h"

#include <cloudstore/userpref.h>
#include <datamodels/connectivitymodel.h>
#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <theme/theme.h>

#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QTranslator>

namespace {

const QString catalogueDir = QStringLiteral(":/localization/translations");
const QString sourceCatalogue = QStringLiteral("en_EN");
const QString localProject = QStringLiteral("0");

template <typename Enum> QString keyOf(int value)
{
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

void logLine(const QString& text, utility::logs::LogLevel level, const char* function)
{
    utility::logs::classlogs::getInstance()->log(
        text, level, QString::fromLatin1(function), __FILE__, __LINE__);
}

// Language codes come from the user's file and from the core: only letters,
// digits and "_" may become part of a resource path.
bool isCatalogueCode(const QString& code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return pattern.match(code).hasMatch();
}

bool catalogueExists(const QString& code)
{
    return isCatalogueCode(code) && QFile::exists(QStringLiteral("%1/app_%2.qm").arg(catalogueDir, code));
}

// "de", "de_AT" and "DE" all name the catalogue "de_DE".
QString normalised(const QString& lang)
{
    const QString first = lang.split(QLatin1Char('_')).constFirst();
    return QStringLiteral("%1_%2").arg(first.toLower(), first.toUpper());
}

} // namespace

AppStatus::AppStatus(AppCore& app) : m_app(app), m_translator(new QTranslator(&app)) { }

AppStatus::~AppStatus() = default;

void AppStatus::useScene(QQmlApplicationEngine* engine, Theme* theme)
{
    m_app.m_engine = engine;
    m_app.m_theme = theme;
}

// --- GUI status and synchroniser

void AppStatus::setAppGuiStatus(int status)
{
    qInfo().noquote() << QStringLiteral("app UI status changed: ") + keyOf<NetMan::AppGuiStatus>(status);
    if (lcStartup().isDebugEnabled())
        startuptrace::mark(qPrintable(QStringLiteral("GUI status ") + keyOf<NetMan::AppGuiStatus>(status)));
    switch (status) {
    case NetMan::APP_GUI_STATUS_UNINITIALIZED:
    case NetMan::APP_GUI_STATUS_INITIALIZING:
    case NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN:
    case NetMan::APP_GUI_STATUS_WAIT_FOR_DATA:
    case NetMan::APP_GUI_STATUS_LOADING:
        m_app.m_appGuiStatus = status;
        break;
    case NetMan::APP_GUI_STATUS_READY:
        m_app.m_appGuiStatus = status;
        m_app.m_guiBuild->enterRunning();
        break;
    case NetMan::APP_GUI_STATUS_INITIALIZED:
        // The views are there; what they wait for next depends on whether the
        // network manager is up already.
        if (m_netManStatus == NetMan::NET_MAN_STATUS_INITIALIZED) {
            m_app.m_appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_DATA;
        } else if (switchUnderWay()) {
            // Started while the views were built: a second switch would only
            // take the manager down again halfway.
            m_app.m_appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN;
        } else {
            m_app.m_appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN;
            DeviceStore* devices = m_app.m_dbman ? m_app.m_dbman->device_store() : nullptr;
            switchDevice(devices ? devices->getCurrentKey() : QString());
        }
        qInfo().noquote() << QStringLiteral("app UI status changed to: ")
                + keyOf<NetMan::AppGuiStatus>(m_app.m_appGuiStatus);
        break;
    default:
        break;
    }
    // Also unchanged: the network manager treats every report as a prompt.
    emit m_app.appGuiStatusChanged(m_app.m_appGuiStatus);
}

void AppStatus::setNetManSync(int state)
{
    m_netManSync = state;
    qInfo().noquote() << QStringLiteral("app UI netMan synchronizer changed: ")
            + keyOf<AppCore::NetManSync>(state);
}

// --- Devices

void AppStatus::switchDevice(const QString& key)
{
    if (DeviceStore* devices = m_app.m_dbman ? m_app.m_dbman->device_store() : nullptr)
        devices->setCurrentKey(key);
    m_switchKey = key;
    m_app.showLoadingScreen(AppCore::LSLID_NOLOCK);
    setNetManSync(AppCore::NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN);
    emit m_app.net_uninitialize();
}

void AppStatus::switchBeforeGui()
{
    DeviceStore* devices = m_app.m_dbman ? m_app.m_dbman->device_store() : nullptr;
    switchDevice(devices ? devices->getCurrentKey() : QString());
}

bool AppStatus::switchUnderWay() const
{
    const bool switching = m_netManSync == AppCore::NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN
        || m_netManSync == AppCore::NETMAN_SYNC_WAIT_NETMAN_INIT;
    return switching && m_netManStatus != NetMan::NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB;
}

void AppStatus::demo_modeChanged(bool value)
{
    m_app.showLoadingScreen(AppCore::LSLID_NOLOCK);
    QString key;
    DeviceStore* devices = m_app.m_dbman ? m_app.m_dbman->device_store() : nullptr;
    if (!value && devices) {
        key = devices->getCurrentKey();
        if (key.isEmpty())
            key = devices->getDefault_device();
    }
    switchDevice(key);
}

AppStatus::Target AppStatus::switchTarget(const QString& key) const
{
    DbMan* dbman = m_app.m_dbman;
    UserPref* pref = dbman ? dbman->user_pref() : nullptr;
    Target local;
    local.demo = pref && pref->getDemo_mode();
    if (local.demo || key.isEmpty() || key == localProject)
        return local;

    DeviceStore* devices = dbman ? dbman->device_store() : nullptr;
    Device* device = devices ? devices->getInstanceByKey(key) : nullptr;
    QString refused;
    if (!device)
        refused = QStringLiteral("it is not known");
    else if (!DeviceStore::isValidIndex(device->getIndex()))
        refused = QStringLiteral("its folder name is not valid");
    if (refused.isEmpty()) {
        Target target;
        target.key = key;
        target.folder = device->getIndex();
        if (device->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG))
            return target;
        if (device->getPaired()) {
            // The stored address until the address resolution replaces it.
            target.host = device->getIpaddress().isEmpty() ? device->getHostname() : device->getIpaddress();
            if (!target.host.isEmpty()) {
                target.mode = NetMan::NET_MAN_MODE_CLIENT;
                target.pendingOfflineChanges = device->getFlag(Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES);
                target.localMode = true;
                return target;
            }
            refused = QStringLiteral("it has no IP address and no host name");
        } else {
            refused = QStringLiteral("it is neither paired nor in offline programming");
        }
    }
    qWarning().noquote() << QStringLiteral("Cannot switch to device %1 because %2; opening the local project")
                                .arg(key, refused);
    return local;
}

// --- Network manager

void AppStatus::onNetManagerStatusChanged(int status)
{
    m_netManStatus = status;
    qInfo().noquote() << QStringLiteral("net manager status changed: ") + keyOf<NetMan::NetManStatus>(status);
    if (lcStartup().isDebugEnabled())
        startuptrace::mark(qPrintable(QStringLiteral("network manager ") + keyOf<NetMan::NetManStatus>(status)));
    DbMan* dbman = m_app.m_dbman;

    if (status == NetMan::NET_MAN_STATUS_UNINITIALIZED) {
        if (m_netManSync != AppCore::NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN) {
            setNetManSync(AppCore::NETMAN_SYNC_IDLE);
            return;
        }
        // The manager is down for a switch: drop the old project, bring up the new one.
        const Target target = switchTarget(m_switchKey);
        m_app.setFavoritesVisible(false);
        if (m_app.m_mainSwipeView)
            m_app.clearPages();
        if (dbman)
            dbman->resetDatabase();
        m_app.setNetManMode(target.mode);
        DeviceStore* devices = dbman ? dbman->device_store() : nullptr;
        // The demo project is no device: none is in use while it runs, so
        // leaving demo mode goes to the default device, else the local project.
        if (devices)
            devices->setCurrentKey(target.demo ? QString() : target.key);
        // A switch started before the views exist leaves the GUI state to the
        // GUI build: waiting for data now would have the project delivered
        // into views that are not there yet.
        if (m_app.m_appGuiStatus > NetMan::APP_GUI_STATUS_INITIALIZING)
            setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN);
        setNetManSync(AppCore::NETMAN_SYNC_WAIT_NETMAN_INIT);
        emit m_app.net_initialize(target.mode, target.demo, target.folder,
            QStringLiteral("%1conf").arg(m_app.m_configRoot), target.pendingOfflineChanges, target.host,
            target.localMode);
        if (dbman)
            dbman->setDevice_key(target.folder);
        return;
    }

    if (status == NetMan::NET_MAN_STATUS_INITIALIZED) {
        setNetManSync(AppCore::NETMAN_SYNC_IDLE);
        const int gui = m_app.m_appGuiStatus;
        if (gui == NetMan::APP_GUI_STATUS_INITIALIZED || gui == NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN)
            setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        if (m_app.m_isBrandDevice && dbman) {
            qInfo("initializing rt client list on netman initialized status");
            dbman->requestRtUsers();
        }
    }
}

void AppStatus::onNetConnectStatusChanged(int status)
{
    ConnectivityModel* connectivity = m_app.m_dbman ? m_app.m_dbman->connectivity() : nullptr;
    if (connectivity)
        connectivity->setStatus(status); // announces also an unchanged state
}

// --- Reload

void AppStatus::reloadDb(const QJsonObject& json)
{
    if (reloadInProgress) {
        reloadAbort = true;
        return;
    }
    // A delivery that comes after the end was asked for is dropped: the end wins.
    if (m_app.m_startup->endRequested())
        return;
    reloadAbort = false;
    reloadInProgress = true;

    if (m_app.m_appGuiStatus <= NetMan::APP_GUI_STATUS_INITIALIZING) {
        m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
        logLine(QStringLiteral(
                    "Skipping received reload of main database due application GUI still not initialized"),
            utility::logs::LOG_WARNING, "reloadDb");
        reloadInProgress = false;
        return;
    }

    setAppGuiStatus(NetMan::APP_GUI_STATUS_LOADING);
    logLine(
        QStringLiteral("Received new database, recreating data now."), utility::logs::LOG_INFO, "reloadDb");
    m_app.showLoadingScreen(AppCore::LSLID_NOLOCK);
    if (m_app.m_mainSwipeView)
        m_app.clearPages();

    // Building the stores and the strip processes events, so a further
    // delivery can arrive in between; it only raises reloadAbort.
    DbMan* dbman = m_app.m_dbman;
    if (dbman) {
        dbman->readFavorites();
        dbman->createDatabase(json);
    }
    startuptrace::mark("stores built");
    // Asked to end meanwhile: the end wins, no views are built for a closed window.
    if (m_app.m_startup->endRequested()) {
        reloadInProgress = false;
        return;
    }
    UserPref* pref = dbman ? dbman->user_pref() : nullptr;
    logLine(pref && pref->getDemo_mode() ? QStringLiteral("Mode: Demo mode")
                                         : QStringLiteral("Mode: normal mode"),
        utility::logs::LOG_INFO, "reloadDb");

    if (!reloadAbort) {
        m_app.buildPages();
        startuptrace::mark("page strip built");
        if (!reloadAbort) {
            setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
            if (m_app.m_guiBuild->preferenceLoaded)
                loginAfterReload();
            reloadInProgress = false;
            return;
        }
    }
    // The newer delivery wins: ask the network manager for it again.
    reloadInProgress = false;
    setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
}

void AppStatus::loginAfterReload()
{
    // The local project is the designer's own: its administrator is logged in.
    // A core's project (also edited offline) has its own users and PINs, so
    // the program starts anonymous there and the administrator needs the PIN.
    const bool local = m_app.m_netManMode == NetMan::NET_MAN_MODE_OFFLINE && m_app.m_dbman
        && m_app.m_dbman->device_key() == localProject;
    if (QObject* root = m_app.getRoot()) {
        QMetaObject::invokeMethod(root, "hidePrefs");
        QMetaObject::invokeMethod(root, "logout");
    }
    m_app.setProperty("adminOnSmartDevice", false);
    m_app.setProperty("adminOnPanel", false);
    m_app.setProperty("ideConfigMode", local);
    if (local)
        m_app.m_dialogs->login(QStringLiteral("99"), AppDialogs::LoginKind::ReloadLocalAdmin);
    else
        m_app.m_dialogs->login(QStringLiteral("0"), AppDialogs::LoginKind::ReloadAnonymous);
}

// --- Language

void AppStatus::setLanguage()
{
    QString lang = QStringLiteral("auto");
    // The maker's devices always follow the system.
    if (!m_app.m_isBrandDevice && !m_app.m_isBrandClient) {
        if (UserPref* pref = m_app.m_dbman ? m_app.m_dbman->user_pref() : nullptr)
            lang = pref->getLanguage();
    }
    if (lang == QLatin1String("auto") || lang.isEmpty()) {
        lang = QLocale::system().name();
        qInfo().noquote() << QStringLiteral("Language auto: detected language ") + lang;
    }
    loadTranlsations(lang);
}

QString AppStatus::catalogueFor(const QString& lang)
{
    if (catalogueExists(lang))
        return lang;
    const QString code = normalised(lang);
    return catalogueExists(code) ? code : sourceCatalogue;
}

void AppStatus::loadTranlsations(const QString& lang)
{
    qInfo().noquote() << QStringLiteral("Check translation for language: ") + lang;
    const QString code = catalogueFor(lang);
    qInfo().noquote() << QStringLiteral("Loading translation for language: ") + code;

    QCoreApplication::removeTranslator(m_translator);
    // The source language's catalogue holds no messages; Qt refuses to
    // install an empty translator, which is no failure here.
    bool loaded = m_translator->load(QStringLiteral("app_") + code, catalogueDir);
    bool installed = loaded && (QCoreApplication::installTranslator(m_translator) || m_translator->isEmpty());
    if (!loaded) {
        logLine(QStringLiteral("Failed to load translation for langauge %1").arg(code),
            utility::logs::LOG_WARNING, "loadTranlsations");
    } else if (!installed) {
        logLine(QStringLiteral("Failed to install translation for langauge %1").arg(code),
            utility::logs::LOG_WARNING, "loadTranlsations");
        QCoreApplication::removeTranslator(m_translator);
    } else {
        logLine(QStringLiteral("Installed translation for langauge %1 OK").arg(code), utility::logs::LOG_INFO,
            "loadTranlsations");
    }
    if (!installed)
        m_translator->load(QString());
    // Untranslated, the program speaks English, whatever was asked for.
    const bool english = !installed || code == sourceCatalogue;
    m_app.m_appLang = english ? QStringLiteral("en") : lang;
    // Before any catalogue the views speak the source language.
    const QString before = m_loadedCatalogue.isEmpty() ? sourceCatalogue : m_loadedCatalogue;
    m_loadedCatalogue = installed ? code : sourceCatalogue;

    QCoreApplication::processEvents();
    // Every binding with a text is evaluated again: only worth it when the
    // texts change.
    if (m_app.m_engine && m_loadedCatalogue != before)
        m_app.m_engine->retranslate();
    emit m_app.languageChanged(code);
    if (m_app.m_theme)
        m_app.m_theme->updateLanguage(code);
    QCoreApplication::processEvents();
}

void AppStatus::checkLanguageChangeReceived(const QString& lang)
{
    // "de" and "de_DE" are one language: only a different catalogue reloads.
    if (lang.isEmpty() || catalogueFor(lang) == m_loadedCatalogue)
        return;
    loadTranlsations(lang);
}
