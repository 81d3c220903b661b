#pragma once

#include "logs_global.h"

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

namespace utility {
namespace logs {

// Severity of a log entry, most severe first. A verbosity setting lets every
// entry through whose level is at or below it.
enum LogLevel : unsigned {
    LOG_FATAL = 0,
    LOG_EXCEPTION = 1,
    LOG_ERROR = 2,
    LOG_WARNING = 3,
    LOG_INFO = 4,
    LOG_DEBUG = 5,
    LOG_FULL = 6,
};

LOGS_EXPORT QString levelName(LogLevel level);

// The process-wide log: levelled entries to a rotating file and to standard
// output, and mailing of log files. `log` may be called from any thread; the
// object itself lives on a thread of its own and takes `sendMail` and
// `stopLogging` through queued connections.
class LOGS_EXPORT classlogs : public QObject
{
    Q_OBJECT

public:
    static classlogs* createInstance(QObject* parent = nullptr);
    // Never null: a program that did not create the log gets a quiet default one.
    static classlogs* getInstance();
    static QString getVersion();

    ~classlogs() override;

    void log(const QString& message, LogLevel level, const QString& function, const char* file, unsigned line);

    void setlogFolderName(const QString& folder);
    // size is the limit of one file in KiB; count is how many files, the
    // current one included, are kept at most.
    void setLogFileName(const QString& name, unsigned size, unsigned count);
    void setLogFileHeader(const QString& header);
    void setVerbosityFile(unsigned level);
    void setVerbosityStdout(unsigned level);
    void initLogFile();
    bool emptyLogFile();
    bool deleteRotationFiles();
    void setSmtpConfig(const QString& host, const QString& user, const QString& password, int port, int timeout);

    QString currentFilePath() const;

    // Switches writing to the log file on and off.
    std::atomic<bool> fileOutputEnabled { false };

public slots:
    void sendMail(const QString& subject, const QString& body, const QStringList& addFiles, const QString& to,
                  const QString& from);
    void stopLogging();

signals:
    void statusMail(const QString& status);

private:
    explicit classlogs(QObject* parent);
    void writeToFile(const QByteArray& line);
    void rotate();
    QString rotatedFilePath(unsigned index) const;
    bool openCurrentFile();

    mutable QMutex mutex_;
    QFile file_;
    QString folder_;
    QString fileName_ { QStringLiteral("log") };
    qint64 sizeLimit_ { 5120 * 1024 };
    unsigned fileCount_ { 5 };
    QString header_;
    std::atomic<unsigned> verbosityFile_ { LOG_INFO };
    std::atomic<unsigned> verbosityStdout_ { LOG_ERROR };

    struct SmtpConfig
    {
        QString host;
        QString user;
        QString password;
        int port = 25;
        int timeoutMs = 30000;
    } smtp_;
};

} // namespace logs
} // namespace utility

// Logs one entry with the calling function, file and line filled in.
#define TLOG(level, message)                                                                                 \
    ::utility::logs::classlogs::getInstance()->log((message), (level), QString::fromLatin1(__func__), __FILE__, \
                                                   __LINE__)
#define TLOGF(level, function, message)                                                                      \
    ::utility::logs::classlogs::getInstance()->log((message), (level), (function), __FILE__, __LINE__)
