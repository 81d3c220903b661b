#pragma once

// What the preference window's suites share: the QML types the window and its pages import, the
// stand-ins of the program's objects, and what QML cannot do itself (log a user in, read the
// console).

#include <appcore/appcore.h>
#include <dbman/registrations.h>
#include <theme/theme.h>

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

class PrefFixtures : public QObject
{
    Q_OBJECT

public:
    explicit PrefFixtures(QObject* parent = nullptr) : QObject(parent)
    {
        s_self = this;
        s_previous = qInstallMessageHandler(&PrefFixtures::handler);
    }
    ~PrefFixtures() override
    {
        qInstallMessageHandler(s_previous);
        s_self = nullptr;
    }

    // Logs a user in as the PIN check would; QML itself cannot set the user.
    Q_INVOKABLE bool setUser(QObject* themeMan, const QString& key, int permission)
    {
        auto* theme = qobject_cast<Theme*>(themeMan);
        if (!theme)
            return false;
        theme->setCurrentUserPermission(key, permission);
        return true;
    }

    // The console's critical messages since the last call.
    Q_INVOKABLE QStringList takeErrors()
    {
        QMutexLocker lock(&m_mutex);
        const QStringList errors = m_errors;
        m_errors.clear();
        return errors;
    }

    // The console's informational messages since the last call.
    Q_INVOKABLE QStringList takeInfos()
    {
        QMutexLocker lock(&m_mutex);
        const QStringList infos = m_infos;
        m_infos.clear();
        return infos;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_self && (type == QtCriticalMsg || type == QtInfoMsg)) {
            QMutexLocker lock(&s_self->m_mutex);
            (type == QtCriticalMsg ? s_self->m_errors : s_self->m_infos).append(message);
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline PrefFixtures* s_self = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QMutex m_mutex;
    QStringList m_errors;
    QStringList m_infos;
};

inline void registerPrefTypes()
{
    dbman::registerAllTypes();
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
}

// The window and the pages find the program's objects by their context names, as in the program.
inline QObject* installPrefStandIns(QQmlEngine* engine)
{
    QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(PREF_STANDINS)));
    QObject* standIns = component.create();
    if (!standIns) {
        qCritical() << component.errors();
        return nullptr;
    }
    standIns->setParent(engine);
    const QDir stubs(QStringLiteral(PREF_STUBS));
    standIns->setProperty("stubFolder", QUrl::fromLocalFile(stubs.absolutePath() + QLatin1Char('/')).toString());
    standIns->setProperty("stubFiles", stubs.entryList({ QStringLiteral("*.qml") }, QDir::Files));
    QQmlContext* context = engine->rootContext();
    for (const char* name : { "appcore", "dbman", "prefWindow" })
        context->setContextProperty(QString::fromLatin1(name), standIns->property(name).value<QObject*>());
    context->setContextProperty(QStringLiteral("programStandIns"), standIns);
    context->setContextProperty(QStringLiteral("prefFixtures"), new PrefFixtures(engine));
    return standIns;
}
