#pragma once

// What the device page suite and its picture tool share: the real database manager on a
// temporary data root (its device list, device folders and pairing files), the QML stand-ins of
// the application object and the preference window, and fixtures QML cannot make itself.

#include "../../support/fakeappcore.h"
#include "../../support/standinwindow.h"

#include <appcore/appcore.h>
#include <database/persistent/objects/ps_object_user.h>
#include <dbman/dbman.h>
#include <devicestore/device.h>
#include <devicestore/devicestore.h>
#include <pairman/pairman.h>
#include <theme/theme.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

class DeviceFixture : public QObject
{
    Q_OBJECT

public:
    DeviceFixture(DbMan* dbman, Theme* theme, QObject* parent)
        : QObject(parent), m_dbman(dbman), m_theme(theme)
    {
        connect(dbman, &DbMan::dbError, this, [this](const QString& text) { m_errors << text; });
    }

    // No devices, no folders, the administrator logged in.
    Q_INVOKABLE void reset()
    {
        DeviceStore* store = m_dbman->device_store();
        const QStringList keys = store->getDevices().keys();
        for (const QString& key : keys)
            store->removeDevice(key);
        store->setDefault_device(QString());
        store->setCurrentKey(QString());
        QDir(m_dbman->conf_root()).removeRecursively();
        QDir().mkpath(m_dbman->conf_root());
        setAdmin(true);
        m_errors.clear();
    }

    // A known panel, listed and with its folder; a paired one gets its pairing file the way a
    // pairing answer leaves it.
    Q_INVOKABLE bool addDevice(const QString& key, const QVariantMap& values)
    {
        auto* device = m_dbman->device_store()->createDevice();
        device->setIndex(key);
        device->setName(values.value("name").toString());
        device->setSerial(values.value("serial").toString());
        device->setHostname(values.value("hostname").toString());
        device->setIpaddress(values.value("ipaddress").toString());
        device->setFlags(values.value("flags", Device::DEVICE_FLAG_LOCAL_MODE).toInt());
        device->setType(values.value("type", Device::DEVICE_TYPE_UNKNOWN).toInt());
        m_dbman->addDevice(key, device);
        if (values.value("paired").toBool()) {
            const QString host
                = device->getIpaddress().isEmpty() ? device->getHostname() : device->getIpaddress();
            m_dbman->setPairingPassword(host, QStringLiteral("broker-secret"));
            m_dbman->createPairingFile(
                key, QStringLiteral("panel-user"), QString(), QStringLiteral("inst-1"));
        }
        m_dbman->checkPairingByKey(key);
        return m_dbman->device_store()->getInstanceByKey(key) == device;
    }

    Q_INVOKABLE void setDefault(const QString& key) { m_dbman->device_store()->setDefault_device(key); }
    Q_INVOKABLE void setCurrent(const QString& key) { m_dbman->device_store()->setCurrentKey(key); }

    // What the pairing manager hands the database manager from a matching answer (C++ only).
    Q_INVOKABLE void holdPairingPassword(const QString& host, const QString& password)
    {
        m_dbman->setPairingPassword(host, password);
    }

    // Logs the administrator in or a user with the settings right only; QML cannot set the user.
    Q_INVOKABLE void setAdmin(bool admin)
    {
        using User = database::persistent::objects::ps_object_user_t;
        const int perm = User::USER_PERMISSION_USER_PREF | (admin ? User::USER_PERMISSION_ADMIN_PREF : 0);
        m_theme->setCurrentUserPermission(admin ? QStringLiteral("99") : QStringLiteral("5"), perm);
    }

    Q_INVOKABLE bool folderExists(const QString& key) const
    {
        return QFileInfo(m_dbman->conf_root() + key).isDir();
    }

    // The pairing file of a device folder, as JSON; empty when there is none.
    Q_INVOKABLE QVariantMap pairingFile(const QString& key) const
    {
        return readObject(m_dbman->conf_root() + key + QStringLiteral("/comunication.json"));
    }

    // The device list as the database manager wrote it.
    Q_INVOKABLE QVariantMap devicesFile() const
    {
        return readObject(m_dbman->conf_root() + QStringLiteral("devices.json"));
    }

    Q_INVOKABLE QStringList errors() const { return m_errors; }
    Q_INVOKABLE void setTheme(int theme) { m_theme->setTheme(theme); }

private:
    static QVariantMap readObject(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    }

    DbMan* m_dbman;
    Theme* m_theme;
    QStringList m_errors;
};

// Points the program's folders at a temporary one before anything reads them.
inline void useTemporaryDeviceHome(const QTemporaryDir& home)
{
    for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
        qputenv(name, (home.path() + QLatin1Char('/') + QString::fromLatin1(name).toLower()).toUtf8());
    qputenv("HOME", home.path().toUtf8());
}

// The real manager on the data root, the fixture, the recording application object and the
// stand-in preference window with the pages, under the names the pages use. DbMan's constructor
// registers the QML types the pages import, so it is made before the engine reads any page.
inline QObject* installDevicePages(
    QQmlEngine* engine, const QString& root, const QString& fakeAppCore, const QString& window)
{
    auto* dbman = new DbMan(engine);
    dbman->setData_root(root + QLatin1Char('/'));
    dbman->setConf_root(root + QStringLiteral("/conf/"));
    QDir().mkpath(root + QStringLiteral("/conf"));
    dbman->readDevices();
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    qmlRegisterUncreatableType<PairMan>(
        "Core.CoreDatabase", 1, 0, "PairMan", QStringLiteral("the pairing manager is made by the program"));

    auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    theme->setTheme(0);
    dbman->setTheme_manager(theme);
    auto* fixture = new DeviceFixture(dbman, theme, engine);
    fixture->reset();

    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("dbman"), dbman);
    context->setContextProperty(QStringLiteral("deviceFixture"), fixture);
    testsupport::installFakeAppCore(engine, fakeAppCore);
    return testsupport::installStandInWindow(engine, window);
}
