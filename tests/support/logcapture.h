#pragma once

#include <logs/classlogs.h>

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

// Routes the process-wide log into a file of its own while it lives and
// reads back the entries written from the source files whose names start
// with sourcePrefix ("heliodial.cpp", "drivervocabulary").
class LogCapture
{
public:
    struct Entry
    {
        QString level;
        QString function;
        QString message;
    };

    explicit LogCapture(const QString& sourcePrefix)
        : m_sourcePrefix(sourcePrefix)
    {
        utility::logs::classlogs* logs = utility::logs::classlogs::getInstance();
        logs->setlogFolderName(m_dir.path());
        logs->setLogFileName(QStringLiteral("capture"), 4096, 1);
        logs->setVerbosityFile(utility::logs::LOG_FULL);
        logs->emptyLogFile();
        logs->fileOutputEnabled = true;
    }
    ~LogCapture()
    {
        utility::logs::classlogs* logs = utility::logs::classlogs::getInstance();
        logs->fileOutputEnabled = false;
        logs->stopLogging();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Entry> entries() const
    {
        static const QRegularExpression pattern(QStringLiteral(R"(^\S+ \[(\w+)\] (\S+) \((\S+):\d+\) (.*)$)"));
        QFile file(utility::logs::classlogs::getInstance()->currentFilePath());
        QList<Entry> result;
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return result;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (match.hasMatch() && match.captured(3).startsWith(m_sourcePrefix))
                result.append({ match.captured(1), match.captured(2), match.captured(4) });
        }
        return result;
    }

private:
    QString m_sourcePrefix;
    QTemporaryDir m_dir;
};
