#pragma once

// What the client preference and date/time page suites and their picture tool share: the real
// database manager on the demo project with its preferences in a temporary data root, what it
// would send to the core for the clock driver, and the core's clock driver played back into the
// driver store on the test's word.

#include "../../support/fakeappcore.h"
#include "../../support/standinwindow.h"

#include <appcore/appcore.h>
#include <cloudstore/userpref.h>
#include <database/persistent/objects/drivers/ps_drivers_clock.h>
#include <database/utility/serializer.h>
#include <dbman/dbman.h>
#include <driverstore/driverstore.h>
#include <theme/theme.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

// The program's data root under a temporary home: XDG_DATA_HOME, XDG_CONFIG_HOME and HOME point
// into a folder of the process, so that nothing the pages write reaches the real one. Made before
// anything asks QStandardPaths.
class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (!m_dir.isValid())
            qFatal("no temporary folder for the data root");
        for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME" }) {
            const QString path = m_dir.filePath(QString::fromLatin1(name).toLower());
            QDir().mkpath(path);
            qputenv(name, QFile::encodeName(path));
        }
    }

    // Where the program keeps its configuration, as the shell finds it.
    static QString configRoot()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Velko"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavodesk"));
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/conf/");
    }

private:
    QTemporaryDir m_dir;
};

class ClientPrefFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList clocks READ clocks NOTIFY clocksChanged)

public:
    ClientPrefFixture(DbMan* db, Theme* theme, QObject* parent) : QObject(parent), m_db(db), m_theme(theme)
    {
        connect(db, &DbMan::dbRequestSetDriverClock, this, [this](const QJsonObject& json) {
            m_clocks.append(json.toVariantMap());
            emit clocksChanged();
        });
    }

    // The clock drivers the database manager sent, as on the wire.
    QVariantList clocks() const { return m_clocks; }

    // The demo project afresh, the preferences at their defaults and their file gone.
    Q_INVOKABLE void reset()
    {
        m_db->createDatabase(readJson(QStringLiteral(":/conf/demo/0/database_persistent.json")));
        QFile::remove(userPrefPath());
        if (!m_db->user_pref())
            m_db->readUserPref();
        UserPref defaults;
        UserPref* pref = m_db->user_pref();
        const QMetaObject* meta = defaults.metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            property.write(pref, property.read(&defaults));
        }
        m_db->setBaosEtsProgMode(false);
        m_theme->setCurrentUserPermission(QStringLiteral("99"), -1);
        m_clocks.clear();
        emit clocksChanged();
    }

    Q_INVOKABLE QString userPrefPath() const { return m_db->conf_root() + QStringLiteral("user_pref.json"); }

    // The preferences file as it stands; empty when there is none.
    Q_INVOKABLE QVariantMap userPrefFile() const { return readJson(userPrefPath()).toVariantMap(); }

    // The core's clock driver: json as the core stores it.
    Q_INVOKABLE bool answerClock(const QVariantMap& json)
    {
        auto* clock = database::utility::serializer()
                          .deserialize<database::persistent::objects::drivers::ps_drivers_clock_t*>(
                              QJsonObject::fromVariantMap(json), m_db->driver_store());
        if (!clock)
            return false;
        m_db->driver_store()->setDriverclock(clock);
        return true;
    }

    Q_INVOKABLE void setBaosEtsProgMode(bool on) { m_db->setBaosEtsProgMode(on); }
    Q_INVOKABLE void setTheme(int theme) { m_theme->setTheme(theme); }

signals:
    void clocksChanged();

private:
    static QJsonObject readJson(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    DbMan* m_db;
    Theme* m_theme;
    QVariantList m_clocks;
};

// The database manager with its configuration root in the temporary home, the fixture, the
// recording application object and the stand-in preference window with the pages, under the names
// the pages use. DbMan's constructor registers the QML types the pages use, so it is made before
// the engine reads any page.
inline QObject* installClientPrefPages(
    QQmlEngine* engine, DbMan* db, const QString& fakeAppCore, const QString& window)
{
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    if (db->conf_root().isEmpty())
        db->setConf_root(TemporaryHome::configRoot());
    QDir().mkpath(db->conf_root());
    Theme* theme = testsupport::adminTheme(*engine);
    auto* fixture = new ClientPrefFixture(db, theme, engine);
    engine->rootContext()->setContextProperty(QStringLiteral("dbman"), db);
    engine->rootContext()->setContextProperty(QStringLiteral("clientPrefFixture"), fixture);
    testsupport::installFakeAppCore(engine, fakeAppCore);
    return testsupport::installStandInWindow(engine, window);
}
