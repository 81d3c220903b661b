#pragma once

// The local log: switching the log file on and off and its verbosity,
// emptying it, mailing it with the local configuration files, and showing its
// folder.

#include "appcore_global.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>

class AppCore;
class QTemporaryDir;
class QThread;

namespace utility::logs {
class classlogs;
}

// Where log mail goes and through which server; settings of the build, empty
// unless the build gives them.
struct APPCORE_EXPORT LogMailSettings
{
    QString host;
    QString user;
    QString password;
    QString to;
    QString from;

    static LogMailSettings fromBuild();
};

class APPCORE_EXPORT AppLocalLog
{
public:
    explicit AppLocalLog(AppCore& app);
    ~AppLocalLog();

    void enableLocalLog(bool enable, int level);
    void localLogSetLevel(int level);
    void stopLocalLog();
    void clearLocalLog();
    void sendLocalLog();
    void shareLocalLog();
    void logSendMailStatus(const QString& status);

    // The files a log mail carries, in mail order. Secrets stay home: the
    // broker connection file is left out, and the databases go as copies with
    // their secrets blanked, written below copyFolder; a file that cannot be
    // copied that way is left out.
    QStringList mailAttachments(const QString& copyFolder) const;

    // Hands in the logging object and its thread, as the start-up makes them;
    // for tests, which run without the start-up.
    void useLogs(utility::logs::classlogs* logs, QThread* thread);
    void useMailSettings(const LogMailSettings& settings) { m_mail = settings; }

private:
    AppCore& m_app;
    LogMailSettings m_mail;
    // The blanked copies of each mail in flight, oldest first; the logging
    // object answers every mail once and in order, after it has read them.
    std::deque<std::unique_ptr<QTemporaryDir>> m_mailCopies;
};
