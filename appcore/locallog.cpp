#include "locallog.h"

#include "appcore.h"
#include "buildconfig.h"

#include <database/database.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QSysInfo>
#include <QThread>

namespace {
constexpr unsigned logFileKiB = 5120;
constexpr unsigned logFileCount = 5;
constexpr int logThreadWaitMs = 1000;
} // namespace

AppLocalLog::AppLocalLog(AppCore& app)
    : m_app(app)
{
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
    const QString first = QStringLiteral("%1: %2,liblogs:%3,libjsonserializer:%4,libdatabase:%5")
                              .arg(QString::fromLatin1(buildconfig::product), QString::fromLatin1(buildconfig::appVersion),
                                  utility::logs::classlogs::getVersion(), QJsonSerializer::getVersion(),
                                  database::database_t::getVersion());
    const QString second = QStringLiteral("OS: %1, CPU: %2, hostname: %3, kernel: %4")
                               .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
                                   QSysInfo::machineHostName(), QSysInfo::kernelVersion());
    logs->setLogFileHeader(QStringLiteral("%1\n%2\n").arg(first, second));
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
