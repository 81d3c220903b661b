/*
 * Writes log entries to stdout and to a size-limited, rotated file, and mails log files through an
 * SMTP session. log() filters by level, formats one line and hands it to writeToFile(), which
 * opens the file on demand and calls rotate() when the size limit would be passed. Settings, file
 * state and mail configuration share mutex_; the private file helpers expect their caller to hold
 * it already. Mail runs on the object's own thread, one at a time, and its outcome is reported
 * through statusMail. One shared instance is created on first use.
 */
#include "classlogs.h"

#include "smtpsession.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace utility {
namespace logs {

namespace {
// Serializes creation and removal of the shared instance; getInstance() reads the atomic pointer
// without it once an instance exists.
QMutex instanceMutex;
std::atomic<classlogs*> instance { nullptr };

const char* const kVersion = "1.1.0";
const int kDefaultMailTimeoutMs = 30000;

// The first `size` bytes of `text`, cut back to a UTF-8 character boundary.
QByteArray utf8Left(const QByteArray& text, qint64 size)
{
    // Example: the bytes 61 C3 A9 ("aé") cut to size 2. Byte 2 is A9, a continuation byte, so end
    // drops to 1; byte 1 is C3, which starts a character, so only "a" is returned.
    if (size >= text.size())
        return text;
    if (size <= 0)
        return {};
    int end = int(size);
    while (end > 0 && (uchar(text.at(end)) & 0xC0) == 0x80)
        --end;
    return text.left(end);
}

QString sourceFileName(const char* file)
{
    if (!file)
        return QString();
    const QString path = QString::fromLocal8Bit(file);
    // Both separators are looked for, so "C:\src\a.cpp" gives "a.cpp". Without a separator the
    // index is -1 and mid(0) returns the whole name.
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

// One entry is one line: line breaks inside the message are written as the
// two characters "\n" (and "\r").
QString singleLine(QString message)
{
    if (message.contains(QLatin1Char('\n')) || message.contains(QLatin1Char('\r'))) {
        // The pair has to go first: replaced singly, one Windows line break would turn into two
        // escapes.
        message.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        message.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        message.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    }
    return message;
}
} // namespace

QString levelName(LogLevel level)
{
    switch (level) {
    case LOG_FATAL:
        return QStringLiteral("FATAL");
    case LOG_EXCEPTION:
        return QStringLiteral("EXCEPTION");
    case LOG_ERROR:
        return QStringLiteral("ERROR");
    case LOG_WARNING:
        return QStringLiteral("WARNING");
    case LOG_INFO:
        return QStringLiteral("INFO");
    case LOG_DEBUG:
        return QStringLiteral("DEBUG");
    case LOG_FULL:
        return QStringLiteral("FULL");
    }
    // A number without a case of its own still gets a readable name, "LEVEL" followed by the
    // number.
    return QStringLiteral("LEVEL%1").arg(unsigned(level));
}

classlogs::classlogs(QObject* parent) : QObject(parent) { }

classlogs::~classlogs()
{
    {
        QMutexLocker guard(&instanceMutex);
        classlogs* self = this;
        // Clears the pointer only if it refers to this object, so destroying a separately built
        // one leaves the shared instance registered. After the shared one is gone, getInstance()
        // creates a new one.
        instance.compare_exchange_strong(self, nullptr);
    }
    // A mail in progress still ends with its one status.
    abortMail(tr("The log was shut down before the mail was sent"));
    // Taken only after abortMail(), because the handler of a finished mail calls log(), which
    // locks mutex_ itself.
    QMutexLocker guard(&mutex_);
    closeFile();
}

// An instance that already exists is returned as it is, and parent is then ignored. The
// constructor runs with instanceMutex held, so it must not call getInstance() or createInstance().
classlogs* classlogs::createInstance(QObject* parent)
{
    QMutexLocker guard(&instanceMutex);
    classlogs* current = instance.load();
    if (!current) {
        current = new classlogs(parent);
        instance.store(current);
    }
    return current;
}

classlogs* classlogs::getInstance()
{
    if (classlogs* current = instance.load(std::memory_order_acquire))
        return current;
    return createInstance(nullptr);
}

QString classlogs::getVersion()
{
    return QString::fromLatin1(kVersion);
}

// Doubles as the success marker: sendMail() compares the session's final status with this text, so
// it is deliberately left out of translation, unlike the error texts.
QString classlogs::mailSentStatus()
{
    return QStringLiteral("Message sent");
}

void classlogs::log(
    const QString& message, LogLevel level, const QString& function, const char* file, unsigned line)
{
    // Smaller numbers pass more easily: a level is written when it is at most the configured
    // verbosity. An entry wanted by neither output returns before any formatting or locking.
    const bool toStdout = unsigned(level) <= verbosityStdout_;
    const bool toFile = fileOutputEnabled && unsigned(level) <= verbosityFile_;
    if (!toStdout && !toFile)
        return;

    const QString source = sourceFileName(file);
    const QString text = singleLine(message);

    // The time is taken under the lock so that the entries of one file are
    // in time order.
    QMutexLocker guard(&mutex_);
    // All six values go into a single arg() call, so a "%1" inside the message or function name is
    // kept as text and not taken for a placeholder.
    const QByteArray entry
        = QStringLiteral("%1 [%2] %3 (%4:%5) %6\n")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")),
                  levelName(level), function, source, QString::number(line), text)
              .toUtf8();
    if (toStdout) {
        std::fwrite(entry.constData(), 1, size_t(entry.size()), stdout);
        std::fflush(stdout);
    }
    // Checked again under the lock: stopLogging may have switched it off.
    if (toFile && fileOutputEnabled)
        writeToFile(entry);
}

void classlogs::setlogFolderName(const QString& folder)
{
    QMutexLocker guard(&mutex_);
    // Closing is enough to switch folders: the next entry finds no open file and opens one at the
    // new place.
    if (folder != folder_)
        closeFile();
    folder_ = folder;
}

void classlogs::setLogFileName(const QString& name, unsigned size, unsigned count)
{
    QMutexLocker guard(&mutex_);
    const QString newName = name.isEmpty() ? QStringLiteral("log") : name;
    if (newName != fileName_)
        closeFile();
    fileName_ = newName;
    // size counts units of 1024 bytes, with 0 raised to 1: size 500 gives a limit of 512000 bytes.
    // The cast comes before the multiplication so that large sizes do not wrap in 32 bits.
    sizeLimit_ = qint64(std::max(1u, size)) * 1024;
    // At least one file is kept; rotate() relies on this when it computes fileCount_ - 1 in
    // unsigned arithmetic.
    fileCount_ = std::max(1u, count);
}

// Takes effect the next time an empty file is opened; a file that already has content keeps its
// beginning.
void classlogs::setLogFileHeader(const QString& header)
{
    QMutexLocker guard(&mutex_);
    header_ = header.toUtf8();
    if (!header_.isEmpty() && !header_.endsWith('\n'))
        header_ += '\n';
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

// Newest first: the current file, then the rotated ones by rising index. Only files that exist are
// listed.
QStringList classlogs::logFilePaths() const
{
    QMutexLocker guard(&mutex_);
    QStringList paths;
    if (folder_.isEmpty())
        return paths;
    if (QFileInfo::exists(rotatedFilePath(0)))
        paths << rotatedFilePath(0);
    for (unsigned index : rotatedIndexes())
        paths << rotatedFilePath(index);
    return paths;
}

// Index 0 is the current file: for the name "app", 0 gives "app.log" and 2 gives "app.2.log".
QString classlogs::rotatedFilePath(unsigned index) const
{
    const QString base = index == 0 ? QStringLiteral("%1.log").arg(fileName_)
                                    : QStringLiteral("%1.%2.log").arg(fileName_).arg(index);
    return QDir(folder_).filePath(base);
}

// The indexes n >= 1 of the files "<name>.<n>.log" in the folder, ascending.
QList<unsigned> classlogs::rotatedIndexes() const
{
    QList<unsigned> indexes;
    if (folder_.isEmpty())
        return indexes;
    // The name is escaped so that a dot in it matches only a dot. Nine digits at most keep the
    // index below 4294967295, so toUInt() cannot overflow.
    const QRegularExpression pattern(
        QStringLiteral("^%1\\.([0-9]{1,9})\\.log$").arg(QRegularExpression::escape(fileName_)));
    const QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const unsigned index = match.captured(1).toUInt();
        if (index >= 1)
            indexes << index;
    }
    // The directory listing is ordered by name, which puts 10 before 2; callers need numeric
    // order.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

void classlogs::closeFile()
{
    if (file_.isOpen())
        file_.close();
    fileSize_ = 0;
    fileFresh_ = false;
}

// Opens the current file for appending (or truncated); a file that is empty
// then gets the header first. The header takes at most half of the size limit.
bool classlogs::openCurrentFile(bool truncate)
{
    closeFile();
    if (folder_.isEmpty() || !QDir().mkpath(folder_))
        return false;
    file_.setFileName(rotatedFilePath(0));
    if (!file_.open(QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append)))
        return false;
    // An appended file counts with its existing content, so the limit also holds across restarts.
    fileSize_ = file_.size();
    if (fileSize_ == 0) {
        const QByteArray header = utf8Left(header_, sizeLimit_ / 2);
        if (!header.isEmpty()) {
            const qint64 written = file_.write(header);
            file_.flush();
            fileSize_ = std::max<qint64>(0, written);
        }
        // Marks a file without entries yet. writeToFile() does not rotate such a file, since a
        // further new one would offer no more room.
        fileFresh_ = true;
    }
    return true;
}

bool classlogs::initLogFile()
{
    QMutexLocker guard(&mutex_);
    return openCurrentFile();
}

// Called with mutex_ held. An entry that does not fit into the current file
// starts a new one; an entry that does not even fit into a new file is cut.
void classlogs::writeToFile(QByteArray entry)
{
    if (folder_.isEmpty())
        return;
    if (!file_.isOpen() && !openCurrentFile())
        return;
    // Example: with a limit of 1024, 1000 bytes used and an entry of 100, the sum 1100 is too
    // large and the entry goes to a new file.
    if (fileSize_ + entry.size() > sizeLimit_ && !fileFresh_) {
        rotate();
        if (!file_.isOpen())
            return;
    }
    const qint64 room = sizeLimit_ - fileSize_;
    if (entry.size() > room) {
        static const QByteArray marker(" [cut]\n");
        if (room <= marker.size())
            return;
        // Example: with 512 bytes of room and an entry of 600, up to 505 bytes are kept and the
        // 7-byte marker fills the rest. The marker brings the newline that the cut removed.
        entry = utf8Left(entry, room - marker.size()) + marker;
    }
    const qint64 written = file_.write(entry);
    file_.flush();
    if (written < 0) {
        // After a failed write the file is closed, so the next entry tries to open it afresh.
        closeFile();
        return;
    }
    fileSize_ += written;
    fileFresh_ = false;
}

// name.log becomes name.1.log, name.1.log becomes name.2.log and so on; files
// at index count-1 and above go, so that at most fileCount_ files remain
// (the new, empty current file included).
void classlogs::rotate()
{
    closeFile();
    // Removal comes before renaming because QFile::rename() does not overwrite an existing file.
    // With fileCount_ 3, indexes 2 and above go, then 1 becomes 2 and 0 becomes 1.
    for (unsigned index : rotatedIndexes()) {
        if (index >= fileCount_ - 1)
            QFile::remove(rotatedFilePath(index));
    }
    // Runs from the highest index down, so each target name has been vacated before it is needed.
    // With fileCount_ 1 nothing is renamed.
    for (unsigned i = fileCount_ - 1; i > 0; --i) {
        if (QFileInfo::exists(rotatedFilePath(i - 1)))
            QFile::rename(rotatedFilePath(i - 1), rotatedFilePath(i));
    }
    // Truncating matters when name.log is still there, because only one file is kept or its rename
    // failed.
    openCurrentFile(true);
}

bool classlogs::emptyLogFile()
{
    QMutexLocker guard(&mutex_);
    if (folder_.isEmpty())
        return true;
    // Remembered so that the file is left open or closed as it was found. If it was closed and
    // does not exist, there is nothing to empty and no file is created.
    const bool wasOpen = file_.isOpen();
    closeFile();
    QFile current(rotatedFilePath(0));
    if (!current.exists() && !wasOpen)
        return true;
    bool ok = !current.exists() || current.resize(0);
    // Reopened so that the emptied file holds its header again.
    ok = openCurrentFile() && ok;
    if (!wasOpen)
        closeFile();
    return ok;
}

bool classlogs::deleteRotationFiles()
{
    QMutexLocker guard(&mutex_);
    bool ok = true;
    // The removal stands before "&& ok", so one failure does not keep the remaining files from
    // being tried.
    for (unsigned index : rotatedIndexes())
        ok = QFile::remove(rotatedFilePath(index)) && ok;
    return ok;
}

void classlogs::setSmtpConfig(
    const QString& host, const QString& user, const QString& password, int port, int timeout)
{
    QMutexLocker guard(&mutex_);
    smtp_.host = host.trimmed();
    smtp_.user = user;
    smtp_.password = password;
    // A port outside 1 to 65535 falls back to 25, and a timeout of 0 or less to 30000 ms.
    smtp_.port = port > 0 && port <= 65535 ? port : 25;
    smtp_.timeoutMs = timeout > 0 ? timeout : kDefaultMailTimeoutMs;
}

void classlogs::setSmtpCaCertificates(const QList<QSslCertificate>& certificates)
{
    QMutexLocker guard(&mutex_);
    smtp_.caCertificates = certificates;
}

void classlogs::sendMail(const QString& subject, const QString& body, const QStringList& addFiles,
    const QString& to, const QString& from)
{
    // mailSession_ is used without a lock, so a call from another thread is queued to the object's
    // thread with copies of its arguments. It returns at once, and that thread needs a running
    // event loop for the mail to go out.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [=] { sendMail(subject, body, addFiles, to, from); }, Qt::QueuedConnection);
        return;
    }

    detail::SmtpSettings settings;
    {
        // The settings are copied so that later setSmtpConfig() calls do not touch this mail, and
        // so that mutex_ is free again when log() is called below.
        QMutexLocker guard(&mutex_);
        settings.host = smtp_.host;
        settings.user = smtp_.user;
        settings.password = smtp_.password;
        settings.port = smtp_.port;
        settings.timeoutMs = smtp_.timeoutMs;
        settings.caCertificates = smtp_.caCertificates;
    }
    const QString function = QStringLiteral("classlogs::sendMail");

    if (settings.host.isEmpty()) {
        const QString error = tr("No mail server is configured");
        log(error, LOG_ERROR, function, __FILE__, __LINE__);
        emit statusMail(error);
        return;
    }
    if (mailSession_) {
        const QString error = tr("Another mail is being sent");
        log(error, LOG_ERROR, function, __FILE__, __LINE__);
        emit statusMail(error);
        return;
    }
    detail::ComposedMail mail;
    const QString composeError = detail::composeMail(subject, body, addFiles, to, from, &mail);
    if (!composeError.isEmpty()) {
        log(QStringLiteral("Mail not sent: %1").arg(composeError), LOG_ERROR, function, __FILE__, __LINE__);
        emit statusMail(composeError);
        return;
    }

    log(QStringLiteral("Sending mail \"%1\" to %2 through %3:%4 (%5 attachments)")
            .arg(subject, to, settings.host)
            .arg(settings.port)
            .arg(addFiles.size()),
        LOG_DEBUG, function, __FILE__, __LINE__);
    auto* session = new detail::SmtpSession(settings, mail, this);
    mailSession_ = session;
    // Connected before start(), so that a status emitted while starting is not missed.
    connect(session, &detail::SmtpSession::finished, this, [this, session, function](const QString& status) {
        // Cleared before statusMail is emitted, so a slot reacting to that signal can send the
        // next mail directly.
        if (mailSession_ == session)
            mailSession_ = nullptr;
        if (status == mailSentStatus())
            log(QStringLiteral("Mail sent"), LOG_INFO, function, __FILE__, __LINE__);
        else
            log(QStringLiteral("Mail not sent: %1").arg(status), LOG_ERROR, function, __FILE__, __LINE__);
        emit statusMail(status);
    });
    session->start();
}

// Has to run on the object's thread, as stopLogging() arranges; without a mail in progress it does
// nothing.
void classlogs::abortMail(const QString& reason)
{
    if (mailSession_)
        mailSession_->abort(reason);
}

void classlogs::stopLogging()
{
    // Switched off before the lock is taken: a log() call still waiting for mutex_ then sees the
    // flag in its second check and does not reopen the file. Output to stdout goes on.
    fileOutputEnabled = false;
    {
        QMutexLocker guard(&mutex_);
        closeFile();
    }
    const QString reason = tr("Logging was stopped before the mail was sent");
    if (QThread::currentThread() == thread())
        abortMail(reason);
    else
        QMetaObject::invokeMethod(
            this, [this, reason] { abortMail(reason); }, Qt::QueuedConnection);
}

} // namespace logs
} // namespace utility
