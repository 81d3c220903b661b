#pragma once

#include "logs_global.h"

#include <QFile>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <atomic>

namespace utility {
namespace logs {

namespace detail {
class SmtpSession;
}

// Severity of a log entry, most severe first. A verbosity setting lets every
// entry through whose level is at or below it.
enum LogLevel : unsigned
{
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
// output, and mailing of log files. `log` and the setters may be called from
// any thread; the object itself lives on a thread of its own and takes
// `sendMail` and `stopLogging` through queued connections (a direct call from
// another thread is forwarded to the object's thread). See README.md for the
// file naming, rotation rule, line format and mail behaviour.
class LOGS_EXPORT classlogs : public QObject
{
    Q_OBJECT

public:
    static classlogs* createInstance(QObject* parent = nullptr);
    // Never null: a program that did not create the log gets a quiet default one.
    static classlogs* getInstance();
    static QString getVersion();
    // The status `statusMail` reports on success: "Message sent".
    static QString mailSentStatus();

    ~classlogs() override;

    // One entry; written when level <= the file or standard-output verbosity.
    void log(
        const QString& message, LogLevel level, const QString& function, const char* file, unsigned line);

    // The folder of the log files; an empty folder means no file output.
    void setlogFolderName(const QString& folder);
    // size is the limit of one file in KiB (1 KiB = 1024 bytes; 0 counts as
    // 1); count is how many files, the current one included, are kept at most
    // (0 counts as 1). The current file is "<name>.log", the rotated ones
    // "<name>.1.log" (newest) to "<name>.<count-1>.log" (oldest).
    void setLogFileName(const QString& name, unsigned size, unsigned count);
    // Written at the head of every new log file; a missing final line break
    // is added.
    void setLogFileHeader(const QString& header);
    void setVerbosityFile(unsigned level);
    void setVerbosityStdout(unsigned level);
    unsigned verbosityFile() const { return verbosityFile_; }
    unsigned verbosityStdout() const { return verbosityStdout_; }
    // Opens (creating the folder and the file with its header if needed) the
    // current file; false when it cannot be opened or no folder is set.
    bool initLogFile();
    // Empties the current file (it starts again with the header); true on
    // success, also when there is no file.
    bool emptyLogFile();
    // Deletes the rotated files "<name>.<n>.log"; true when all are gone.
    bool deleteRotationFiles();
    // A timeout <= 0 means 30000 ms. The password is never logged.
    void setSmtpConfig(
        const QString& host, const QString& user, const QString& password, int port, int timeout);
    // The CA certificates the mail server's certificate is verified against;
    // an empty list (the default) means the system's CA certificates.
    void setSmtpCaCertificates(const QList<QSslCertificate>& certificates);

    QString currentFilePath() const;
    // The log files that exist: the current one first, then the rotated ones
    // from newest to oldest.
    QStringList logFilePaths() const;

    // Switches writing to the log file on and off (off until set;
    // `stopLogging` switches it off again).
    std::atomic<bool> fileOutputEnabled { false };

public slots:
    // Mails `body` with `addFiles` attached from `from` to `to` (one address,
    // or several separated by ',' or ';') through the configured server.
    // Ends with exactly one `statusMail`: "Message sent" or an error text.
    void sendMail(const QString& subject, const QString& body, const QStringList& addFiles, const QString& to,
        const QString& from);
    // Closes the log file, switches file output off and ends a mail in
    // progress (its `statusMail` reports the abort).
    void stopLogging();

signals:
    void statusMail(const QString& status);

private:
    explicit classlogs(QObject* parent);
    void writeToFile(QByteArray entry);
    void rotate();
    QString rotatedFilePath(unsigned index) const;
    QList<unsigned> rotatedIndexes() const;
    bool openCurrentFile(bool truncate = false);
    void closeFile();
    void abortMail(const QString& reason);

    mutable QMutex mutex_;
    QFile file_;
    qint64 fileSize_ { 0 };
    // The open file holds nothing but the header written when it was started.
    bool fileFresh_ { false };
    QString folder_;
    QString fileName_ { QStringLiteral("log") };
    qint64 sizeLimit_ { 5120 * 1024 };
    unsigned fileCount_ { 5 };
    QByteArray header_;
    std::atomic<unsigned> verbosityFile_ { LOG_INFO };
    std::atomic<unsigned> verbosityStdout_ { LOG_ERROR };

    struct SmtpConfig
    {
        QString host;
        QString user;
        QString password;
        int port = 25;
        int timeoutMs = 30000;
        QList<QSslCertificate> caCertificates;
    } smtp_;
    // Touched on the object's thread only.
    QPointer<detail::SmtpSession> mailSession_;
};

} // namespace logs
} // namespace utility

// Logs one entry with the calling function, file and line filled in.
#define TLOG(level, message)                                                                                 \
    ::utility::logs::classlogs::getInstance()->log(                                                          \
        (message), (level), QString::fromLatin1(__func__), __FILE__, __LINE__)
#define TLOGF(level, function, message)                                                                      \
    ::utility::logs::classlogs::getInstance()->log((message), (level), (function), __FILE__, __LINE__)
