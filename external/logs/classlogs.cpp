#include "classlogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <cstdio>

namespace utility {
namespace logs {

namespace {
QMutex instanceMutex;
classlogs* instance = nullptr;

const char* const kVersion = "1.0.0";
} // namespace

QString levelName(LogLevel level)
{
    switch (level) {
    case LOG_FATAL: return QStringLiteral("FATAL");
    case LOG_EXCEPTION: return QStringLiteral("EXCEPTION");
    case LOG_ERROR: return QStringLiteral("ERROR");
    case LOG_WARNING: return QStringLiteral("WARNING");
    case LOG_INFO: return QStringLiteral("INFO");
    case LOG_DEBUG: return QStringLiteral("DEBUG");
    case LOG_FULL: return QStringLiteral("FULL");
    }
    return QStringLiteral("LEVEL%1").arg(unsigned(level));
}

classlogs::classlogs(QObject* parent)
    : QObject(parent)
{
}

classlogs::~classlogs()
{
    QMutexLocker guard(&instanceMutex);
    if (instance == this)
        instance = nullptr;
}

classlogs* classlogs::createInstance(QObject* parent)
{
    QMutexLocker guard(&instanceMutex);
    if (!instance)
        instance = new classlogs(parent);
    return instance;
}

classlogs* classlogs::getInstance()
{
    QMutexLocker guard(&instanceMutex);
    if (!instance)
        instance = new classlogs(nullptr);
    return instance;
}

QString classlogs::getVersion()
{
    return QString::fromLatin1(kVersion);
}

void classlogs::log(const QString& message, LogLevel level, const QString& function, const char* file,
                    unsigned line)
{
    const bool toStdout = unsigned(level) <= verbosityStdout_;
    const bool toFile = fileOutputEnabled && unsigned(level) <= verbosityFile_;
    if (!toStdout && !toFile)
        return;

    const QString source = file ? QFileInfo(QString::fromLocal8Bit(file)).fileName() : QString();
    const QByteArray entry = QStringLiteral("%1 [%2] %3 (%4:%5) %6\n")
                                 .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                      levelName(level), function, source, QString::number(line), message)
                                 .toUtf8();

    QMutexLocker guard(&mutex_);
    if (toStdout) {
        std::fwrite(entry.constData(), 1, size_t(entry.size()), stdout);
        std::fflush(stdout);
    }
    if (toFile)
        writeToFile(entry);
}

void classlogs::setlogFolderName(const QString& folder)
{
    QMutexLocker guard(&mutex_);
    folder_ = folder;
}

void classlogs::setLogFileName(const QString& name, unsigned size, unsigned count)
{
    QMutexLocker guard(&mutex_);
    fileName_ = name.isEmpty() ? QStringLiteral("log") : name;
    sizeLimit_ = qMax<qint64>(1, size) * 1024;
    fileCount_ = qMax(1u, count);
}

void classlogs::setLogFileHeader(const QString& header)
{
    QMutexLocker guard(&mutex_);
    header_ = header;
}

void classlogs::setVerbosityFile(unsigned level)
{
    verbosityFile_ = level;
}

void classlogs::setVerbosityStdout(unsigned level)
{
    verbosityStdout_ = level;
}

QString classlogs::currentFilePath() const
{
    QMutexLocker guard(&mutex_);
    return rotatedFilePath(0);
}

QString classlogs::rotatedFilePath(unsigned index) const
{
    const QString base = index == 0 ? QStringLiteral("%1.log").arg(fileName_)
                                    : QStringLiteral("%1.%2.log").arg(fileName_).arg(index);
    return QDir(folder_).filePath(base);
}

bool classlogs::openCurrentFile()
{
    if (file_.isOpen())
        file_.close();
    QDir().mkpath(folder_);
    file_.setFileName(rotatedFilePath(0));
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    if (file_.size() == 0 && !header_.isEmpty())
        file_.write(header_.toUtf8());
    file_.flush();
    return true;
}

void classlogs::initLogFile()
{
    QMutexLocker guard(&mutex_);
    openCurrentFile();
}

void classlogs::writeToFile(const QByteArray& line)
{
    if (!file_.isOpen() && !openCurrentFile())
        return;
    if (file_.size() > 0 && file_.size() + line.size() > sizeLimit_)
        rotate();
    if (!file_.isOpen())
        return;
    file_.write(line);
    file_.flush();
}

// Shifts name.log to name.1.log, name.1.log to name.2.log and so on; the
// oldest file falls out so that at most fileCount_ files remain.
void classlogs::rotate()
{
    file_.close();
    QFile::remove(rotatedFilePath(fileCount_ - 1));
    for (unsigned i = fileCount_ - 1; i > 0; --i)
        QFile::rename(rotatedFilePath(i - 1), rotatedFilePath(i));
    openCurrentFile();
}

bool classlogs::emptyLogFile()
{
    QMutexLocker guard(&mutex_);
    if (file_.isOpen())
        file_.close();
    QFile current(rotatedFilePath(0));
    if (current.exists() && !current.resize(0))
        return false;
    return openCurrentFile();
}

bool classlogs::deleteRotationFiles()
{
    QMutexLocker guard(&mutex_);
    bool ok = true;
    const QString prefix = fileName_ + QLatin1Char('.');
    const QStringList rotated = QDir(folder_).entryList({ prefix + QStringLiteral("*.log") }, QDir::Files);
    for (const QString& name : rotated) {
        if (name == fileName_ + QStringLiteral(".log"))
            continue;
        ok = QFile::remove(QDir(folder_).filePath(name)) && ok;
    }
    return ok;
}

void classlogs::setSmtpConfig(const QString& host, const QString& user, const QString& password, int port,
                              int timeout)
{
    QMutexLocker guard(&mutex_);
    smtp_ = SmtpConfig { host, user, password, port, timeout };
}

void classlogs::sendMail(const QString& subject, const QString& body, const QStringList& addFiles,
                         const QString& to, const QString& from)
{
    Q_UNUSED(subject)
    Q_UNUSED(body)
    Q_UNUSED(addFiles)
    Q_UNUSED(to)
    Q_UNUSED(from)
    QString host;
    {
        QMutexLocker guard(&mutex_);
        host = smtp_.host;
    }
    if (host.isEmpty()) {
        emit statusMail(tr("No mail server is configured"));
        return;
    }
    emit statusMail(tr("Sending mail is not available"));
}

void classlogs::stopLogging()
{
    QMutexLocker guard(&mutex_);
    if (file_.isOpen())
        file_.close();
}

} // namespace logs
} // namespace utility
