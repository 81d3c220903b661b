#pragma once

// What the user page suites and their picture tool share: the database manager
// on the demo project, the user requests it would send to the core, the
// core's answers played back through the manager's own intake, and the pages
// in a stand-in preference window.

#include "../../support/sentrecorder.h"
#include "../../support/fakeappcore.h"
#include "../../support/standinwindow.h"

#include <appcore/appcore.h>
#include <dbman/dbman.h>
#include <theme/theme.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

class UserFixture : public SentRecorder
{
    Q_OBJECT
    Q_PROPERTY(QStringList errors READ errors NOTIFY sentChanged)

public:
    UserFixture(DbMan* db, Theme* theme, QObject* parent) : SentRecorder(parent), m_db(db), m_theme(theme)
    {
        connect(db, &DbMan::dbRequestSetUser, this, [this](const QString& key, const QJsonObject& json) {
            record("setUser", key, json.toVariantMap());
        });
        connect(db, &DbMan::dbRequestSetUsers, this,
            [this](const QJsonObject& json) { record("setUsers", QString(), json.toVariantMap()); });
        connect(db, &DbMan::dbError, this, [this](const QString& message) {
            m_errors.append(message);
            emit sentChanged();
        });
    }

    QStringList errors() const { return m_errors; }

    // The demo project afresh, the administrator logged in.
    Q_INVOKABLE void reset()
    {
        QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the demo project is not in the resources");
        m_db->createDatabase(QJsonDocument::fromJson(file.readAll()).object());
        setUser(QStringLiteral("99"), -1);
        clearSent();
    }

    Q_INVOKABLE void clearSent()
    {
        m_errors.clear();
        SentRecorder::clearSent();
    }

    // The core's status for one user: its JSON, or empty for a deleted one.
    Q_INVOKABLE void answerUser(const QString& key, const QVariantMap& json)
    {
        m_db->onProcessUserChanged(key, QJsonObject::fromVariantMap(json));
    }

    // Logs a user in as the PIN check would; QML itself cannot set the user.
    Q_INVOKABLE void setUser(const QString& key, int permission)
    {
        m_theme->setCurrentUserPermission(key, permission);
    }
    Q_INVOKABLE void setTheme(int theme) { m_theme->setTheme(theme); }

private:
    DbMan* m_db;
    Theme* m_theme;
    QStringList m_errors;
};

// The database manager, the fixture, the recording application object and the
// stand-in preference window, under the names the pages use. The manager's
// constructor registers the QML types the pages use, so it is made before the
// engine reads any page; its administrator check follows the theme's login.
inline QObject* installUserPages(
    QQmlEngine* engine, DbMan* db, const QString& fakeAppCore, const QString& window)
{
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    Theme* theme = testsupport::adminTheme(*engine);
    db->setTheme_manager(theme);
    auto* fixture = new UserFixture(db, theme, engine);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("dbman"), db);
    context->setContextProperty(QStringLiteral("userFixture"), fixture);
    testsupport::installFakeAppCore(engine, fakeAppCore);
    return testsupport::installStandInWindow(engine, window);
}
