#pragma once

#include "drivermodelbus.h"

#include <database/persistent/objects/drivers/ps_object_drivers_knx_bus.h>

class DriverStore;

// The rows of the driver store's KNX bus drivers (its "bus" map), in the
// shape of the key-map models. Role 259 is the interface keyword ("USB",
// "TUNNELING"), not a driver type number.
class STORES_EXPORT DriverModelKnx
    : public DriverBusModel<database::persistent::objects::drivers::ps_object_drivers_knx_bus_t>
{
    Q_OBJECT

public:
    enum Roles
    {
        ROLE_ENABLED = BUS_ROLE_ENABLED, // 257
        ROLE_LOOP = BUS_ROLE_LOOP,
        ROLE_TYPE = BUS_ROLE_TYPE,
        ROLE_ADDRESS = BUS_ROLE_ADDRESS,
        ROLE_KEY = BUS_ROLE_KEY, // 261
        ROLE_INSTANCE = BUS_ROLE_INSTANCE,
    };
    Q_ENUM(Roles)

    // The store is not kept; the model stays unbound until the store binds it.
    explicit DriverModelKnx(DriverStore* store = nullptr);

    Q_INVOKABLE DriverModelKnx* createObject() const;
    Q_INVOKABLE void append(database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* driver)
    {
        append(driver, QString());
    }
    // False, and nothing removed, for a row that does not exist.
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count() const { return rowCount(); }
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* get(int index) const;
    Q_INVOKABLE void set(int index, const QVariant& value, int role) { setByDriverRole(index, value, role); }
    Q_INVOKABLE void clear() { clearAll(); }
    Q_INVOKABLE void updateDriver(int index) { refreshRow(index); }
    Q_INVOKABLE void setDriver(
        const QString& key, database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* driver)
    {
        putDriver(key, driver);
    }
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* getInstanceByKey(
        const QString& key) const;

    using DriverBusModel::append;

protected:
    const char* kindName() const override { return "knx"; }
    void reportFailure(Failure failure, const QString& key) const override;
};
