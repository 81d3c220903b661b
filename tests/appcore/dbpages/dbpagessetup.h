#pragma once

// What the project-database settings page suites and their picture tool share: the real database
// manager on a temporary data root (the administrator logged in through the theme), the QML
// stand-ins of the application object and the preference window, and fixtures QML cannot make
// itself: stores from JSON, a project too large for the BAOS memory, a folder that refuses writes.

#include "../../db/dbmanfiles/filetestsupport.h"
#include "benchproject.h"

#include <appcore/appcore.h>
#include <dbman/dbman.h>
#include <cloudstore/userpref.h>
#include <devicestore/devicestore.h>
#include <theme/theme.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

class DbPageFixtures : public QObject
{
    Q_OBJECT

public:
    DbPageFixtures(DbMan* dbman, Theme* theme, const QString& root, QObject* parent)
        : QObject(parent), m_dbman(dbman), m_theme(theme), m_root(root)
    {
    }

    // Logs a user in as the PIN check would; QML itself cannot set the user.
    Q_INVOKABLE void setUserPermission(int permission)
    {
        m_theme->setCurrentUserPermission(permission & 0x8000 ? QStringLiteral("99") : QStringLiteral("5"), permission);
    }

    // The small project the pages show: a position, the core's astronomical values, two items a
    // sequence button can use and its settings.
    Q_INVOKABLE void resetProject()
    {
        m_dbman->createDatabase(readJson(QStringLiteral(":/conf/demo/0/database_persistent.json")));
        m_dbman->createGeneral(QJsonObject { { "latitude", 47.5 }, { "longitude", 7.85 }, { "enable_astro", true },
            { "identify", "panel-1" }, { "description", "Family house" } });
        m_dbman->createRtAstro(QJsonObject { { "sunrice", "2024-05-01T06:09:23" }, { "sunset", "2024-05-01T20:41:53" },
            { "daylen", "14:32" }, { "azimuth", "270.3177845" }, { "altitude", "20.6099467" },
            { "declination", "15.3697570" }, { "timezone", "2" } });
        m_dbman->createSmartbuttons(QJsonObject { { "enabled", true }, { "timeout", 60 }, { "id_item_listen_index", "901" },
            { "id_item_rgb", "902" }, { "value_item_rgb", "FF;FF;FF" } });
        auto item = [](const char* name, const char* type) {
            return QJsonObject { { "name", name }, { "type", type }, { "enabled", true } };
        };
        m_dbman->createItemStore(QJsonObject { { "objects_list",
            QJsonObject { { "901", item("Sequence button", "dtp_18") }, { "902", item("Button LED", "dtp_232") },
                { "903", item("Hall button", "dtp_18") } } } });
        m_dbman->setInstallationdescription(QStringLiteral("Family house"));
        if (UserPref* pref = m_dbman->user_pref())
            pref->setProperty("discl_update_export", false);
        m_readOnly.reset();
    }

    // The demo project with item descriptions that do not compress: its database section is
    // larger than the BAOS memory takes.
    Q_INVOKABLE void useLargeProject()
    {
        QJsonObject project = bench::generatedProject(QStringLiteral("1.0.2"));
        QJsonObject items = project.value("items").toObject().value("objects_list").toObject();
        QRandomGenerator random(24);
        for (auto it = items.begin(); it != items.end(); ++it) {
            QJsonObject item = it->toObject();
            item["description"] = QString::number(random.generate64(), 36) + QString::number(random.generate64(), 36);
            *it = item;
        }
        project["items"] = QJsonObject { { "objects_list", items } };
        m_dbman->createDatabase(project);
    }

    // A fresh folder for the files of one test.
    Q_INVOKABLE QString newFolder(const QString& name)
    {
        const QString path = m_root + QStringLiteral("/files/") + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }
    Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE qint64 fileSize(const QString& path) const { return QFileInfo(path).size(); }
    Q_INVOKABLE bool writeFile(const QString& path, const QString& text) const
    {
        return filetest::writeBytes(path, text.toUtf8());
    }
    // Makes a folder refuse new files until the next resetProject(); false when this file
    // system lets the test write there all the same.
    Q_INVOKABLE bool makeReadOnly(const QString& path)
    {
        m_readOnly = std::make_unique<filetest::ReadOnlyFolder>(path);
        return m_readOnly->holds();
    }
    Q_INVOKABLE QString userPrefFile() const
    {
        return QString::fromUtf8(filetest::readBytes(m_dbman->conf_root() + QStringLiteral("user_pref.json")));
    }

private:
    static QJsonObject readJson(const QString& path)
    {
        return QJsonDocument::fromJson(filetest::readBytes(path)).object();
    }

    DbMan* m_dbman;
    Theme* m_theme;
    QString m_root;
    std::unique_ptr<filetest::ReadOnlyFolder> m_readOnly;
};

// Points the program's folders at a temporary one before anything reads them.
inline void useTemporaryHome(const QTemporaryDir& home)
{
    for (const char* name : { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
        qputenv(name, (home.path() + QLatin1Char('/') + QString::fromLatin1(name).toLower()).toUtf8());
    qputenv("HOME", home.path().toUtf8());
}

// The real manager with the selected device "1" and its files read, the stand-ins of the
// application object and the preference window, each set as the context property the pages use.
inline QObject* installDbPages(QQmlEngine* engine, const QString& root)
{
    // Its constructor registers the QML types the pages import.
    auto* dbman = new DbMan(engine);
    dbman->setData_root(root + QLatin1Char('/'));
    dbman->setConf_root(root + QStringLiteral("/conf/"));
    QDir().mkpath(root + QStringLiteral("/conf/1"));
    dbman->setDevice_key(QStringLiteral("1"));
    dbman->readUserPref();
    dbman->readVersion();
    dbman->readEtsInfo();
    dbman->readDevices();
    if (DeviceStore* devices = dbman->device_store())
        devices->setCurrentKey(QStringLiteral("1"));
    dbman->setResponseTimeout(300);
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");

    auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    theme->setTheme(0);
    dbman->setTheme_manager(theme);
    auto* fixtures = new DbPageFixtures(dbman, theme, root, engine);
    fixtures->setUserPermission(0x8000 | 0x20);
    fixtures->resetProject();

    QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(DBPAGES_STANDINS)));
    QObject* standIns = component.create();
    if (!standIns)
        qFatal("%s", qPrintable(component.errorString()));
    standIns->setParent(engine);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("dbman"), dbman);
    for (const char* name : { "appcore", "prefWindow" })
        context->setContextProperty(QString::fromLatin1(name), standIns->property(name).value<QObject*>());
    context->setContextProperty(QStringLiteral("programStandIns"), standIns);
    context->setContextProperty(QStringLiteral("pageFixtures"), fixtures);
    return standIns;
}
