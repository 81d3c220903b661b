#include "locallog.h"

#include "appcore.h"
#include "buildconfig.h"

#include <database/database.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <cloudstore/userpref.h>
#include <dbman/dbman.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <iterator>

// The log mail's server and addresses are settings of the build.
#ifndef TAVODESK_LOG_MAIL_HOST
#define TAVODESK_LOG_MAIL_HOST ""
#endif
#ifndef TAVODESK_LOG_MAIL_USER
#define TAVODESK_LOG_MAIL_USER ""
#endif
#ifndef TAVODESK_LOG_MAIL_PASSWORD
#define TAVODESK_LOG_MAIL_PASSWORD ""
#endif
#ifndef TAVODESK_LOG_MAIL_TO
#define TAVODESK_LOG_MAIL_TO ""
#endif
#ifndef TAVODESK_LOG_MAIL_FROM
#define TAVODESK_LOG_MAIL_FROM ""
#endif

using utility::logs::LOG_INFO;
using utility::logs::LOG_WARNING;

namespace {
constexpr unsigned logFileKiB = 5120;
constexpr unsigned logFileCount = 5;
constexpr int logThreadWaitMs = 1000;
constexpr int mailPort = 25;
constexpr int mailTimeoutMs = 30000;

// The broker connection file holds the installation's MQTT credentials.
const QString brokerConfigFile = QStringLiteral("comunication.json");

// Files that may go out only as copies, and the key whose every value the
// copy blanks: user PIN hashes in the project, the cloud API token in the
// realtime database.
struct SecretField
{
    QString file;
    QString key;
};
const SecretField secretFields[] = {
    { QStringLiteral("database_persistent.json"), QStringLiteral("pin") },
    { QStringLiteral("database_realtime.json"), QStringLiteral("cloud_api_token") },
};

QJsonValue blanked(const QJsonValue& value, const QString& key)
{
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            array[i] = blanked(array.at(i), key);
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = it.key() == key ? QJsonValue(QString()) : blanked(it.value(), key);
    return object;
}

void logLine(utility::logs::LogLevel level, const char* function, const QString& text)
{
    utility::logs::classlogs::getInstance()->log(
        text, level, QString::fromLatin1(function), __FILE__, __LINE__);
}

// Writes source with every value of key blanked to target; false (and a
// warning) when the source is not a JSON document or the copy cannot be written.
bool writeBlankedCopy(const QString& source, const QString& target, const QString& key)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        logLine(LOG_WARNING, "sendLocalLog",
            QStringLiteral("%1 left out of the log mail: %2").arg(source, in.errorString()));
        return false;
    }
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !(document.isObject() || document.isArray())) {
        logLine(LOG_WARNING, "sendLocalLog",
            QStringLiteral("%1 left out of the log mail: not a JSON document (%2)")
                .arg(source, error.errorString()));
        return false;
    }
    const QJsonValue root
        = blanked(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()), key);
    const QJsonDocument copy
        = root.isObject() ? QJsonDocument(root.toObject()) : QJsonDocument(root.toArray());
    QSaveFile out(target);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !out.open(QIODevice::WriteOnly)
        || out.write(copy.toJson()) < 0 || !out.commit()) {
        logLine(LOG_WARNING, "sendLocalLog",
            QStringLiteral("%1 left out of the log mail: its copy could not be written (%2)")
                .arg(source, out.errorString()));
        return false;
    }
    return true;
}

QString sendFailedTitle()
{
    return QCoreApplication::translate("AppCore", "Send Logs failed!", "Sending logs per mail failed title");
}

} // namespace

LogMailSettings LogMailSettings::fromBuild()
{
    return { QStringLiteral(TAVODESK_LOG_MAIL_HOST), QStringLiteral(TAVODESK_LOG_MAIL_USER),
        QStringLiteral(TAVODESK_LOG_MAIL_PASSWORD), QStringLiteral(TAVODESK_LOG_MAIL_TO),
        QStringLiteral(TAVODESK_LOG_MAIL_FROM) };
}

AppLocalLog::AppLocalLog(AppCore& app) : m_app(app), m_mail(LogMailSettings::fromBuild()) { }

AppLocalLog::~AppLocalLog() = default;

void AppLocalLog::useLogs(utility::logs::classlogs* logs, QThread* thread)
{
    m_app.m_logs = logs;
    m_app.m_logThread = thread;
}

void AppLocalLog::enableLocalLog(bool enable, int level)
{
    if (!enable) {
        stopLocalLog();
        return;
    }
    utility::logs::classlogs* logs = m_app.m_logs;
    if (!logs)
        return;
    logs->setlogFolderName(QStringLiteral("%1log").arg(m_app.m_dataRoot));
    logs->setLogFileName(QString::fromLatin1(buildconfig::logFileName), logFileKiB, logFileCount);
    const QString first
        = QStringLiteral("%1: %2,liblogs:%3,libjsonserializer:%4,libdatabase:%5")
              .arg(QString::fromLatin1(buildconfig::product), QString::fromLatin1(buildconfig::appVersion),
                  utility::logs::classlogs::getVersion(), QJsonSerializer::getVersion(),
                  database::database_t::getVersion());
    const QString second = QStringLiteral("OS: %1, CPU: %2, hostname: %3, kernel: %4")
                               .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
                                   QSysInfo::machineHostName(), QSysInfo::kernelVersion());
    logs->setLogFileHeader(QStringLiteral("%1\n%2\n").arg(first, second));
    if (!m_mail.host.isEmpty() && !m_mail.user.isEmpty() && !m_mail.password.isEmpty())
        logs->setSmtpConfig(m_mail.host, m_mail.user, m_mail.password, mailPort, mailTimeoutMs);
    if (!logs->initLogFile())
        qWarning("The log file could not be opened in %slog", qPrintable(m_app.m_dataRoot));
    localLogSetLevel(level);
    if (m_app.m_logThread && !m_app.m_logThread->isRunning())
        m_app.m_logThread->start(QThread::InheritPriority);
    qInfo("************* Start logging ***************");
}

void AppLocalLog::localLogSetLevel(int level)
{
    utility::logs::classlogs* logs = m_app.m_logs;
    if (!logs)
        return;
    logs->setVerbosityStdout(m_app.m_consoleAttached ? unsigned(level) : 0u);
    logs->fileOutputEnabled = true;
    logs->setVerbosityFile(unsigned(level));
}

void AppLocalLog::stopLocalLog()
{
    QThread* thread = m_app.m_logThread;
    if (!thread || !thread->isRunning())
        return;
    qInfo("Stop logging");
    emit m_app.stopLogging();
    thread->exit(0);
    // Quit and wait, never terminate: a log thread killed mid-write leaves a
    // torn file behind.
    if (!thread->wait(logThreadWaitMs))
        qWarning("The log thread did not stop within %d ms", logThreadWaitMs);
}

void AppLocalLog::clearLocalLog()
{
    utility::logs::classlogs* logs = m_app.m_logs;
    if (!logs)
        return;
    if (logs->emptyLogFile())
        logLine(LOG_INFO, "clearLocalLog", QStringLiteral("Clearing actual logfile OK"));
    else
        logLine(LOG_WARNING, "clearLocalLog", QStringLiteral("Clearing actual logfile failed"));
    if (logs->deleteRotationFiles())
        logLine(LOG_INFO, "clearLocalLog", QStringLiteral("Delete log rotation files OK"));
    else
        logLine(LOG_WARNING, "clearLocalLog", QStringLiteral("Delete log rotation files failed"));
}

QStringList AppLocalLog::mailAttachments(const QString& copyFolder) const
{
    DbMan* dbman = m_app.m_dbman;
    if (!dbman)
        return {};
    const QString confRoot = dbman->conf_root();
    const UserPref* pref = dbman->user_pref();
    QStringList folders;
    if (!(pref && pref->getDemo_mode()))
        folders.append(QStringLiteral("%1%2").arg(confRoot, dbman->device_key()));
    folders.append(confRoot);

    QStringList files;
    for (int f = 0; f < folders.size(); ++f) {
        const QDir dir(folders.at(f));
        if (folders.at(f).isEmpty() || !dir.exists())
            continue;
        const QStringList entries = dir.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
        for (const QString& entry : entries) {
            const QString path = QStringLiteral("%1/%2").arg(dir.absolutePath(), entry);
            if (!QFileInfo::exists(path))
                continue;
            if (entry.compare(brokerConfigFile, Qt::CaseInsensitive) == 0)
                continue;
            const auto secret = std::find_if(std::begin(secretFields), std::end(secretFields),
                [&entry](const SecretField& s) { return entry.compare(s.file, Qt::CaseInsensitive) == 0; });
            if (secret == std::end(secretFields)) {
                files.append(QFileInfo(path).absoluteFilePath());
                continue;
            }
            if (copyFolder.isEmpty())
                continue;
            // One subfolder per listed folder, so equal names never meet.
            const QString copy = QStringLiteral("%1/%2/%3").arg(copyFolder, QString::number(f), entry);
            if (writeBlankedCopy(path, copy, secret->key))
                files.append(QFileInfo(copy).absoluteFilePath());
        }
    }
    return files;
}

void AppLocalLog::sendLocalLog()
{
    const QString app = QString::fromLatin1(buildconfig::appName);
    const QString system
        = QStringLiteral("Application: %1\nVersion: %2\nHostname: %3\nSystem: %4\nkernel: %5\nCPU: %6")
              .arg(app, QString::fromLatin1(buildconfig::appVersion), QSysInfo::machineHostName(),
                  QSysInfo::prettyProductName(), QSysInfo::kernelVersion(),
                  QSysInfo::currentCpuArchitecture());
    const QString framework = QStringLiteral("Framework: \n- abi: %1\n- kernel: %2")
                                  .arg(QSysInfo::buildAbi(), QSysInfo::kernelType());
    const QString body = QStringLiteral("%1\n%2").arg(system, framework);

    if (m_mail.to.isEmpty() || m_mail.from.isEmpty()) {
        m_app.dlgBox(sendFailedTitle(),
            QCoreApplication::translate("AppCore", "Send logs failed, due to missing destination information",
                "Sending logs per mail failed description"),
            NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false,
            nullptr);
        return;
    }

    auto copies = std::make_unique<QTemporaryDir>();
    if (!copies->isValid())
        logLine(LOG_WARNING, "sendLocalLog",
            QStringLiteral("No folder for the log mail's database copies: %1").arg(copies->errorString()));
    const QStringList files = mailAttachments(copies->isValid() ? copies->path() : QString());
    m_mailCopies.push_back(std::move(copies));
    emit m_app.logSendMail(QStringLiteral("%1 log").arg(app), body, files, m_mail.to, m_mail.from);
    m_app.showLoadingScreen(AppCore::LSLID_NOLOCK);
}

void AppLocalLog::logSendMailStatus(const QString& status)
{
    if (!m_mailCopies.empty())
        m_mailCopies.pop_front();
    QString text;
    QString description;
    if (status == utility::logs::classlogs::mailSentStatus()) {
        qInfo("Log mail sent succesfully");
        text = QCoreApplication::translate(
            "AppCore", "Logs sent successfully!", "Sending logs per mail succeed title");
    } else {
        qCritical("Sending log mail failed: %s", qPrintable(status));
        text = sendFailedTitle();
        description = status;
    }
    m_app.dlgBox(text, description, NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK,
        AppCore::MSG_TAG_NO_VALIDATION, false, nullptr);
    m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
}

void AppLocalLog::shareLocalLog()
{
    m_app.showLoadingScreen(AppCore::LSLID_NOLOCK);
    m_app.hideLoadingScreen(AppCore::LSLID_NOLOCK);
    m_app.shareFile(QStringLiteral("%1log").arg(m_app.m_dataRoot), QString());
}
