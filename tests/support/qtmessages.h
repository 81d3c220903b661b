#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects every Qt log message of the process, with its level, from
// install() on, so a test can check what a class logged and what it never
// did. Install it in initTestCase: QtTest sets its own handler when it starts.
class QtMessages
{
public:
    ~QtMessages()
    {
        if (installed_) {
            qInstallMessageHandler(previous_);
            forward() = nullptr;
        }
    }
    void install()
    {
        previous_ = qInstallMessageHandler(&QtMessages::handle);
        forward() = previous_;
        installed_ = true;
    }

    QStringList all() const
    {
        QMutexLocker lock(&mutex());
        return lines();
    }
    void clear()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
    }
    bool contains(const QString& text) const
    {
        const QStringList copy = all();
        return copy.filter(text).size() > 0;
    }
    static QString prefix(QtMsgType type)
    {
        switch (type) {
        case QtDebugMsg:
            return QStringLiteral("debug: ");
        case QtInfoMsg:
            return QStringLiteral("info: ");
        case QtWarningMsg:
            return QStringLiteral("warning: ");
        case QtCriticalMsg:
            return QStringLiteral("critical: ");
        case QtFatalMsg:
            break;
        }
        return QStringLiteral("fatal: ");
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        {
            QMutexLocker lock(&mutex());
            lines().append(prefix(type) + message);
        }
        if (forward())
            forward()(type, context, message);
    }
    static QtMessageHandler& forward()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QMutex& mutex()
    {
        static QMutex instance;
        return instance;
    }
    static QStringList& lines()
    {
        static QStringList instance;
        return instance;
    }

    QtMessageHandler previous_ = nullptr;
    bool installed_ = false;
};
