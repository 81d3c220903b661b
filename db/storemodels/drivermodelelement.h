#pragma once

#include "storecore/stores_global.h"

#include <database/base/properties.h>

#include <QObject>
#include <QString>
#include <QVariantMap>

// One row of the driver overview: a configured bus driver with its realtime
// status, or an interface the last scan found. The driver store fills it and
// never edits it afterwards; a refill replaces every row.
class STORES_EXPORT DriverModelElement : public QObject
{
    Q_OBJECT

    DB_PROPERTY(QString, driver_name, Driver_name)
    DB_PROPERTY(QString, driver_key, Driver_key)
    // A DriverStore::DriverTypes value.
    DB_PROPERTY(int, driver_type, Driver_type)
    // A DriverStore::InterfaceTypes value.
    DB_PROPERTY(int, driver_interface, Driver_interface)
    DB_PROPERTY(QString, driver_description, Driver_description)
    DB_PROPERTY(bool, driver_enabled, Driver_enabled)
    // The realtime status values by name; written by hand because views know
    // its change signal's argument as "map".
    Q_PROPERTY(QVariantMap driver_info READ getDriver_info WRITE setDriver_info NOTIFY driver_infoChanged)

public:
    Q_INVOKABLE explicit DriverModelElement(QObject* parent = nullptr);

    Q_INVOKABLE QVariantMap getDriver_info() const { return m_driver_info; }
    void setDriver_info(const QVariantMap& map);

signals:
    void driver_infoChanged(QVariantMap map);

private:
    QVariantMap m_driver_info;
};
