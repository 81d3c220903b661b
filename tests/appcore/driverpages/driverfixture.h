#pragma once

// What the driver page suite and its picture tool share: the real database
// manager on the demo project, what it would send to the core, and the core's
// answers played back into the driver store on the test's word.

#include "../../support/sentrecorder.h"
#include "../../support/fakeappcore.h"
#include "../../support/standinwindow.h"

#include <appcore/appcore.h>
#include <database/utility/serializer.h>
#include <datamodels/connectivitymodel.h>
#include <dbman/dbman.h>
#include <driverstore/driverstore.h>
#include <theme/theme.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

class DriverFixture : public SentRecorder
{
    Q_OBJECT

public:
    DriverFixture(DbMan* db, Theme* theme, QObject* parent) : SentRecorder(parent), m_db(db), m_theme(theme)
    {
        connect(db, &DbMan::dbRequestSetDriverKnx, this, [this](const QString& key, const QJsonObject& json) {
            record("setDriverKnx", key, json.toVariantMap());
        });
    }


    // The demo project afresh, with the driver status of its realtime database.
    Q_INVOKABLE void reset()
    {
        m_db->createDatabase(readJson(QStringLiteral(":/conf/demo/0/database_persistent.json")));
        DriverStore* store = m_db->driver_store();
        const QJsonObject realtime
            = readJson(QStringLiteral(":/conf/demo/0/database_realtime.json")).value("drivers").toObject();
        store->setRtDriverKnx(database::utility::serializer()
                                  .deserialize<database::realtime::objects::drivers::rt_drivers_knx_t*>(
                                      realtime.value("driver_knx"), store));
        store->setRtDriverBaos(database::utility::serializer()
                                   .deserialize<database::realtime::objects::drivers::rt_drivers_baos_t*>(
                                       realtime.value("driver_baos"), store));
        store->onProcessRtDriverKnxStatusChanged();
        store->onProcessRtDriverBaosStatusChanged();
        m_db->connectivity()->setStatus(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
        for (const char* request : { "dbRequestGetRtDriverKnxInterfaces", "dbRequestGetRtDriverKnxStatus",
                 "dbRequestGetRtDriverBaosStatus", "dbRequestGetRtDriverBaos" })
            connect(store, QByteArray("2") + request + "()", this, SLOT(recordSender()));
        connect(store, &DriverStore::dbRequestDriverKnxInterfaceSetPhysicalAddress, this,
            [this](int index, const QString& address) {
                record("setPhysicalAddress", QString::number(index), QVariantMap { { "address", address } });
            });
        m_theme->setCurrentUserPermission(QStringLiteral("99"), -1);
        clearSent();
    }

    // The core's status for a KNX driver: json is the driver as the core
    // stores it, or empty for a deleted one.
    Q_INVOKABLE bool answerDriverKnx(const QString& key, const QVariantMap& json)
    {
        DriverStore* store = m_db->driver_store();
        if (json.isEmpty()) {
            store->removeDriverKnx(key);
            return true;
        }
        auto* driver = database::utility::serializer()
                           .deserialize<database::persistent::objects::drivers::ps_object_drivers_knx_bus_t*>(
                               QJsonObject::fromVariantMap(json), store);
        if (!driver)
            return false;
        store->setDriverKnx(key, driver);
        return true;
    }

    // The interfaces the core reports after a scan.
    Q_INVOKABLE bool answerScan(const QVariantList& interfaces)
    {
        DriverStore* store = m_db->driver_store();
        auto* driver = database::utility::serializer()
                           .deserialize<database::realtime::objects::drivers::rt_drivers_knx_t*>(
                               QJsonObject { { "interfaces", QJsonArray::fromVariantList(interfaces) } }, store);
        if (!driver)
            return false;
        store->setRtDriverKnx(driver);
        store->onProcessRtDriverKnxInterfacesChanged();
        return true;
    }

    Q_INVOKABLE void setConnectivity(int status) { m_db->connectivity()->setStatus(status); }
    Q_INVOKABLE void setTheme(int theme) { m_theme->setTheme(theme); }
    // Logs a user in as the PIN check would; QML itself cannot set the user.
    Q_INVOKABLE void setUser(const QString& key, int permission) { m_theme->setCurrentUserPermission(key, permission); }

private slots:
    void recordSender()
    {
        const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
        record(QString::fromLatin1(signal.name()).mid(int(qstrlen("dbRequest"))), QString(), QVariantMap());
    }

private:
    static QJsonObject readJson(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("%s is not in the resources", qPrintable(path));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    DbMan* m_db;
    Theme* m_theme;
};

// The database manager, the fixture, the recording application object and the
// stand-in preference window with the pages, under the names the pages use.
// DbMan's constructor registers the QML types the pages use, so it is made
// before the engine reads any page.
inline QObject* installDriverPages(QQmlEngine* engine, DbMan* db, const QString& fakeAppCore, const QString& window)
{
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    Theme* theme = testsupport::adminTheme(*engine);
    auto* fixture = new DriverFixture(db, theme, engine);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("dbman"), db);
    context->setContextProperty(QStringLiteral("driverFixture"), fixture);
    testsupport::installFakeAppCore(engine, fakeAppCore);
    return testsupport::installStandInWindow(engine, window);
}
