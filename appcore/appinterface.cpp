// The application object's small interface: build configuration, scene
// access, relays to the worker managers and the no-ops of this platform.

#include "appcore.h"
#include "buildconfig.h"

#include <dbman/consistency.h>
#include <dbman/dbman.h>
#include <pairman/pairman.h>

#include <QQmlApplicationEngine>
#include <QDateTime>
#include <QLocale>

namespace {

QString text(const char* value)
{
    return QString::fromLatin1(value);
}

// Looks through all descendants of the first root object by objectName, but not at the root object
// itself. Null comes back before the scene is loaded as well as for an unknown name, so callers
// have to test the result.
QObject* findNamed(QQmlApplicationEngine* engine, const char* name)
{
    if (!engine || engine->rootObjects().isEmpty())
        return nullptr;
    return engine->rootObjects().constFirst()->findChild<QObject*>(QString::fromLatin1(name));
}

} // namespace

// --- Build configuration ----------------------------------------------------------------

QString AppCore::getAppInfoLogFileName() const { return text(buildconfig::logFileName); }
QString AppCore::getAppInfoVersion() const { return text(buildconfig::appVersion); }
QString AppCore::getVersionInfoAt(int index) const
{
    // Empty parts are kept so that the later ones hold their index: in "2..1" the 1 stays at index
    // 2. For "2.4.1" index 1 gives "4", while index 3 or -1 gives an empty string.
    const QStringList parts = getAppInfoVersion().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    return index >= 0 && index < parts.size() ? parts.at(index) : QString();
}
QString AppCore::getAppInfoCompany() const { return text(buildconfig::company); }
QString AppCore::getAppInfoCopyright() const { return text(buildconfig::copyright); }
QString AppCore::getAppInfoWebsite() const { return text(buildconfig::website); }
QString AppCore::getAppInfoPhone() const { return text(buildconfig::phone); }
QString AppCore::getAppInfoMail() const { return text(buildconfig::mail); }
QString AppCore::getAppInfoProduct() const { return text(buildconfig::product); }
QString AppCore::getAppInfoAppname() const { return text(buildconfig::appName); }
// This and the configuration root come from members of the object, not from build constants, so
// the answer depends on whether they have been set yet.
QString AppCore::getDataRootFolder() const { return m_dataRoot; }
QString AppCore::getConfigRootFolder() const { return m_configRoot; }
// The same constant as the product name: renaming the product also changes the proposed name of
// configuration files.
QString AppCore::getAppConfFileDefaultName() const { return text(buildconfig::product); }
QString AppCore::getAppConfFileSuffix() const { return text(buildconfig::confFileSuffix); }
// A fixed answer, like the other literal ones below; a build can vary only those read from
// buildconfig. requestCloudToken does not look at it, so a caller that honours it has to ask
// first.
bool AppCore::getAppCloudEnabled() const { return false; }
bool AppCore::getAppIdeOnlyMode() const { return buildconfig::ideOnlyMode; }
bool AppCore::getAppDemoModeAvailable() const { return true; }
// Shares its constant with getAppInfoCompany, so the two cannot be changed apart in the build
// configuration.
QString AppCore::getAppBrand() const { return text(buildconfig::company); }
bool AppCore::getAppPairingSupported() const { return true; }
int AppCore::getAppPairingMaxClients() const { return 10; }
bool AppCore::getAppEnableLauncherPrefLink() const { return false; }
bool AppCore::getAppEnableScreenCleanerLink() const { return false; }
QString AppCore::getAppBrandDeviceId() const { return text(buildconfig::brandDeviceId); }
bool AppCore::getAppFullscreenMode() const { return false; }
bool AppCore::getAppLogEnable() const { return true; }
bool AppCore::getAppEnableVisuGridSelection() const { return false; }
bool AppCore::getAppIdeWindowKeepRatio() const { return false; }
bool AppCore::getAppDeviceBrowserLinkEnabled() const { return true; }
bool AppCore::getAppDeviceMailLinkEnabled() const { return true; }
QString AppCore::getAppCloudRegisterUrl() const { return QString(); }
bool AppCore::getAppKnxBaosMode() const { return buildconfig::knxBaosMode; }
double AppCore::getAppKnxBaosMemLimitDatabase() const { return 40.0; }
double AppCore::getAppKnxBaosMemLimitSchedulers() const { return 10.0; }
double AppCore::getAppKnxBaosMemLimitScenary() const { return 10.0; }
bool AppCore::getAppKnxBaosSoftwareProgSwitch() const { return true; }
bool AppCore::getFeatureLockUi() const { return true; }
bool AppCore::getPluginAstroclockEnabled() const { return true; }
bool AppCore::getPluginDateTimeSynchEnabled() const { return true; }
bool AppCore::getPluginPresenceSimulationEnabled() const { return true; }
bool AppCore::getPluginScenarioSmartbuttonEnabled() const { return true; }
// Asked from dbman instead of being repeated here, so the views and the database side cannot drift
// apart.
QString AppCore::getAdminDefaultPinCode() const { return dbman::adminDefaultPinCode(); }
int AppCore::getAdminPinMinLength() const { return 5; }
int AppCore::getAdminPinMaxLength() const { return 8; }
int AppCore::getUserPinMinLength() const { return 4; }
int AppCore::getUserPinMaxLength() const { return 8; }
bool AppCore::getAppRoomBkgLayoutChangeEnabled() const { return false; }
bool AppCore::getAppAutostartEnable() const { return true; }
bool AppCore::getFeatureRoomBackgroundPicColored() const { return false; }
QString AppCore::getAppIconType() const { return QStringLiteral("svg"); }
bool AppCore::getAppTerminalSupport() const { return false; }
QString AppCore::getAppTerminalSuffix() const { return QString(); }
// The compiler pads a one-digit day with a second blank, "Jan  5"; simplified() reduces it to one,
// or the format would not match. The C locale is needed because the month names are English on
// every system. The time is that of compiling this source file, so a build that recompiles only
// others keeps the old one.
QStringList AppCore::getAppBuildInfo() const
{
    // __DATE__ is "Mmm dd yyyy"; the About page wants year-month-day.
    const QDateTime built(QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy")),
        QTime::fromString(QString::fromLatin1(__TIME__), QStringLiteral("hh:mm:ss")));
    // Readers tell the entries apart by position: workspace, commit, build time.
    return { text(buildconfig::buildWorkspace), text(buildconfig::buildCommit),
        built.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) };
}
bool AppCore::getAppKnxBaosWriteBack() const { return false; }
bool AppCore::getAppKnxBaosWriteBackEnableDiscard() const { return false; }
QString AppCore::getAppLogShareMode() const { return QString(); }

// --- Scene access ---------------------------------------------------------------------------

QObject* AppCore::getRoot() const
{
    // The list stays empty until the scene has loaded, and also when loading failed; constFirst()
    // on an empty list is not allowed.
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return m_engine->rootObjects().constFirst();
}
// Found by objectName, so renaming it in the scene makes this return null without any compile
// error.
QObject* AppCore::getAppFrame() const { return findNamed(m_engine, "appFrame"); }
QObject* AppCore::getPrefWindow() const { return findNamed(m_engine, "prefWindow"); }
// "0" stands in while there is no database manager.
QString AppCore::getProjectIndex() const { return m_dbman ? m_dbman->device_key() : QStringLiteral("0"); }
QString AppCore::getLocalizedCopyString() const { return tr("copy", "Copy string for copying elements"); }

// --- Relays ------------------------------------------------------------------------------------

void AppCore::generatePairingCode(QString name) { emit pmRequestGeneratePairingCode(name); }
void AppCore::abortPairing() { emit pmAbortPairing(); }
void AppCore::sendPairingCode(QString code, QString host, QString serial)
{
    // Like the other relays, this only emits and has no result to return; a response to a sent
    // code reaches the views later as processUiSendCodeResponse.
    emit pmRequestSendPairingCode(code, host, serial);
}
void AppCore::startDeviceScan() { emit nbRequestScanDevice(); }
void AppCore::requestCloudToken(
    QString username, QString password, QString installationId, QString installationDescription)
{
    emit pmRequestCloudToken(username, password, installationId, installationDescription);
}
void AppCore::onProcessPairingCode(QString code, int expirey, int max_tries)
{
    emit processUiPairingCode(code, expirey, max_tries);
}
void AppCore::onProcessPairingFailed(int error_code) { emit processUiPairingFailed(error_code); }
void AppCore::onProcessPairingSuccess(QString name) { emit processUiPairingSuccess(name); }
// The list is taken by value, so blanking an entry below does not touch the sender's copy.
void AppCore::onProcessSendCodeResponse(bool match, QStringList data)
{
    // The broker password stays in C++: the pairing file takes it from DbMan.
    QString host;
    QString password;
    // On a mismatch takePairingPassword is not called at all. That case and a failed take both go
    // to the else branch, which blanks the password entry.
    if (match && PairMan::takePairingPassword(data, &host, &password)) {
        if (m_dbman)
            m_dbman->setPairingPassword(host, password);
    } else if (data.size() > PairMan::DATA_PASSWORD) {
        // Cleared rather than removed, so the entries after it keep their index. The size test
        // above covers answers too short to have this entry.
        data[PairMan::DATA_PASSWORD].clear();
    }
    // Has to stay last: emitted earlier, the list could still carry the password to the views.
    emit processUiSendCodeResponse(match, data);
}
void AppCore::onProcessCloudTokenSuccess(QString token) { emit processUiRequestCloudTokenSuccess(token); }
void AppCore::onProcessCloudTokenFailed(int error_code) { emit processUiRequestCloudTokenFailed(error_code); }
// The property is addressed by its name as a string. A misspelt name still compiles and merely
// creates a dynamic property that no binding follows.
void AppCore::onProcessVersionCore(QString version) { setProperty("version_core", version); }

// --- No-ops of this platform ---------------------------------------------------------------

void AppCore::showLauncherPref(int, bool) { }
// Callers may use these without asking for the platform first, but must not wait for an effect.
void AppCore::startScreenCleaner() { }
void AppCore::showNavigationBar(bool, int) { }
QString AppCore::getMasterPassword() const { return QString(); }
bool AppCore::appIsDebug() const { return false; }
