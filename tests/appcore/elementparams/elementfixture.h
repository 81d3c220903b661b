#pragma once

// What the element parameter and functions suite and its picture tool share:
// the real database manager on the demo project, the element, item and
// presence-simulation requests it would send to the core (elements and items
// answered at once, as a core would), and a look-up of
// the project's elements by key for the pages to edit.

#include "../../support/sentrecorder.h"
#include "../../support/fakeappcore.h"
#include "../../support/standinwindow.h"

#include <appcore/appcore.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <theme/theme.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QVariant>

class ElementFixture : public SentRecorder
{
    Q_OBJECT

public:
    ElementFixture(DbMan* db, Theme* theme, QObject* parent) : SentRecorder(parent), m_db(db), m_theme(theme)
    {
        // Answered from the event loop, as the core's status comes in, so that no save waits out
        // its time limit.
        db->setResponseTimeout(2000);
        connect(db, &DbMan::dbRequestSetElement, this, [this](const QString& key, const QJsonObject& json) {
            record("setElement", key, json.toVariantMap());
            QTimer::singleShot(0, m_db, [this, key, json] { m_db->onProcessElementChanged(key, json); });
        });
        connect(db, &DbMan::dbRequestSetItem, this, [this](const QString& key, const QJsonObject& json) {
            record("setItem", key, json.toVariantMap());
            QTimer::singleShot(0, m_db, [this, key, json] { m_db->onProcessItemChanged(key, json); });
        });
        connect(db, &DbMan::dbRequestSetPresenceSimulation, this,
            [this](const QJsonObject& json) { record("setPresenceSimulation", QString(), json.toVariantMap()); });
    }

    // The demo project afresh, the administrator logged in.
    Q_INVOKABLE void reset()
    {
        QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the demo project is not in the resources");
        m_db->createDatabase(QJsonDocument::fromJson(file.readAll()).object());
        m_theme->setCurrentUserPermission(QStringLiteral("99"), -1);
        clearSent();
    }

    Q_INVOKABLE QObject* element(const QString& key) const { return m_db->element_store()->getElementByKey(key); }

    Q_INVOKABLE void setTheme(int theme) { m_theme->setTheme(theme); }

private:
    DbMan* m_db;
    Theme* m_theme;
};

// The database manager, the fixture, the recording application object and the
// stand-in preference window with the pages, under the names the pages use.
// The window also answers as the root window ("appWindow") for the wizards it
// opens. DbMan's constructor registers the QML types the pages use, so it is
// made before the engine reads any page.
inline QObject* installElementPages(QQmlEngine* engine, DbMan* db, const QString& fakeAppCore, const QString& window)
{
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    theme->setTheme(0);
    auto* fixture = new ElementFixture(db, theme, engine);
    fixture->reset();
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("dbman"), db);
    context->setContextProperty(QStringLiteral("elementFixture"), fixture);
    // Known before the window is made, so that the pages' look-up finds the name.
    context->setContextProperty(QStringLiteral("appWindow"), static_cast<QObject*>(nullptr));
    testsupport::installFakeAppCore(engine, fakeAppCore);
    QObject* prefWindow = testsupport::installStandInWindow(engine, window);
    context->setContextProperty(QStringLiteral("appWindow"), prefWindow);
    return prefWindow;
}
