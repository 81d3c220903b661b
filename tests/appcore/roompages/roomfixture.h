#pragma once

// What the room and design page suites share: the real database manager wired
// to a network manager whose core answers every request, a record of what the
// pages sent, and the stand-in preference window with the pages.

#include "../../support/sentrecorder.h"
#include "../../support/fakeappcore.h"
#include "../../support/standinwindow.h"

#include <appcore/appcore.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <storemodels/elementsmodel.h>
#include <theme/theme.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>
#include <QVariant>

class RoomFixture : public SentRecorder
{
    Q_OBJECT

public:
    RoomFixture(DbMan* db, QObject* netman, Theme* theme, QObject* parent)
        : SentRecorder(parent)
        , m_db(db)
        , m_theme(theme)
    {
        // The store must not hold an element before the core has answered its request.
        connect(db, &DbMan::dbRequestSetElement, this, [this](const QString& key, const QJsonObject& json) {
            const bool held = m_db->element_store()->getModel()->getInstanceByKey(key) != nullptr;
            record("element", key, json.toVariantMap(), held);
        });
        connect(db, &DbMan::dbRequestSetOptions, this,
            [this](const QJsonObject& json) { record("options", QString(), json.toVariantMap(), false); });
        connect(db, &DbMan::dbRequestSetStorage, this, [this](const QString& prefix, const QJsonObject& json) {
            record("storage", prefix, json.toVariantMap(), false);
        });
        connect(netman, SIGNAL(reloadDb(QJsonObject)), this, SLOT(onReloaded(QJsonObject)));
    }

    // The demo project as the core stores it; the tests shape it before loading it.
    Q_INVOKABLE QVariantMap demoProject() const
    {
        QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the demo project is not in the resources");
        return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    }

    // Has the core load project and builds the manager's copy from the core's answer, so the
    // pages and the core start each test from the same project. The core answers only a project
    // that differs from its own: when nothing was sent since the same project was loaded, the
    // core holds it already.
    Q_INVOKABLE bool loadProject(const QVariantMap& project)
    {
        const QJsonObject json = QJsonObject::fromVariantMap(project);
        if (json == m_loaded && sent().isEmpty()) {
            m_db->createDatabase(json);
            return true;
        }
        m_reloaded = QJsonObject();
        emit m_db->dbRequestSetDb(json);
        QTest::qWaitFor([this] { return !m_reloaded.isEmpty(); }, 3000);
        m_loaded = json;
        m_db->createDatabase(m_reloaded.isEmpty() ? json : m_reloaded);
        m_theme->setCurrentUserPermission(QStringLiteral("99"), -1);
        clearSent();
        return true;
    }

    Q_INVOKABLE void setResponseTimeout(int milliseconds) { m_db->setResponseTimeout(milliseconds); }

    // Requests go nowhere until attachCore, as with a core that stopped answering; the manager
    // gives up on them after milliseconds.
    Q_INVOKABLE void detachCore(int milliseconds)
    {
        m_timeout = m_db->responseTimeout();
        m_db->setResponseTimeout(milliseconds);
        m_db->disconnectNetMan();
    }
    Q_INVOKABLE void attachCore()
    {
        m_db->connectNetMan();
        m_db->setResponseTimeout(m_timeout);
    }
    Q_INVOKABLE void setTheme(int theme) { m_theme->setTheme(theme); }

    // Writes a picture into the current project's "bkg" folder, under a configuration root of the
    // suite's own.
    Q_INVOKABLE bool addProjectPicture(const QString& name)
    {
        if (!m_pictures.isValid())
            return false;
        m_db->setConf_root(m_pictures.path() + QStringLiteral("/conf/"));
        const QString folder = m_db->conf_root() + m_db->device_key() + QStringLiteral("/bkg/");
        QDir().mkpath(folder);
        QFile file(folder + name);
        return file.open(QIODevice::WriteOnly) && file.write("picture") > 0;
    }

private slots:
    void onReloaded(const QJsonObject& json) { m_reloaded = json; }

private:
    QTemporaryDir m_pictures;
    void record(const QString& request, const QString& key, const QVariantMap& json, bool held)
    {
        SentRecorder::record(QVariantMap { { "request", request }, { "key", key }, { "json", json }, { "held", held } });
    }

    DbMan* m_db;
    Theme* m_theme;
    QJsonObject m_reloaded;
    QJsonObject m_loaded;
    int m_timeout = 3000;
};

// The manager, the fixture, the recording application object and the stand-in
// window under the names the pages use. DbMan registers the QML types the
// pages use, so it exists before the engine reads a page.
inline QObject* installRoomPages(
    QQmlEngine* engine, DbMan* db, QObject* netman, const QString& fakeAppCore, const QString& window)
{
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    Theme* theme = testsupport::adminTheme(*engine);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("dbman"), db);
    context->setContextProperty(QStringLiteral("roomFixture"), new RoomFixture(db, netman, theme, engine));
    testsupport::installFakeAppCore(engine, fakeAppCore);
    return testsupport::installStandInWindow(engine, window);
}
