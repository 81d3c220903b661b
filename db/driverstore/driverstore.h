#pragma once

#include "driverstore/drivervocabulary.h"
#include "storecore/stores_global.h"

#include <database/base/properties.h>
#include <database/persistent/objects/drivers/ps_drivers_clock.h>
#include <database/persistent/objects/drivers/ps_object_drivers_baos_bus.h>
#include <database/persistent/objects/drivers/ps_object_drivers_knx_bus.h>
#include <database/realtime/objects/drivers/rt_drivers_baos.h>
#include <database/realtime/objects/drivers/rt_drivers_knx.h>

#include <QPointer>

class DriverModel;
class DriverModelBaos;
class DriverModelElement;
class DriverModelKnx;

// The project's bus drivers for the views: the KNX drivers ("bus"), the
// panel's BAOS drivers ("baosbus"), the clock driver, the two section flags,
// and the realtime state the core reports for them (scanned interfaces and
// driver status), shown as the overview rows of `model` and `modelscan`. The
// database manager fills it from the "drivers" section and applies the core's
// changes; it also ties items to drivers through the driver id
// ("drivers/driver_knx/bus/<key>") an item keeps in its id_driver.
class STORES_EXPORT DriverStore : public DriverVocabulary
{
    Q_OBJECT

    DB_PROPERTY(ps_drivers_knx_bus_map, bus, Bus)
    DB_PROPERTY(ps_drivers_baos_bus_map, baosbus, Baosbus)
    Q_PROPERTY(database::persistent::objects::drivers::ps_drivers_clock_t* driverclock READ getDriverclock
            WRITE setDriverclock NOTIFY driverclockChanged)
    // Section flags, set by the database manager after it built the store;
    // they start apart: KNX off, the panel's own BAOS connection on.
    DB_STATUS(bool, driver_knx_enabled, Driver_knx_enabled)
    DB_STATUS_D(bool, driver_baos_enabled, Driver_baos_enabled, true)
    Q_PROPERTY(DriverModel* model READ getModel NOTIFY modelChanged STORED false)
    Q_PROPERTY(DriverModelKnx* modelknx READ getModelknx NOTIFY modelknxChanged STORED false)
    Q_PROPERTY(DriverModelBaos* modelbaos READ getModelbaos NOTIFY modelbaosChanged STORED false)
    Q_PROPERTY(database::realtime::objects::drivers::rt_drivers_knx_t* rtDriverKnx READ getRtDriverKnx WRITE
            setRtDriverKnx NOTIFY rtDriverKnxChanged STORED false)
    Q_PROPERTY(database::realtime::objects::drivers::rt_drivers_baos_t* rtDriverBaos READ getRtDriverBaos
            WRITE setRtDriverBaos NOTIFY rtDriverBaosChanged STORED false)
    Q_PROPERTY(DriverModel* modelscan READ getModelscan NOTIFY modelscanChanged STORED false)

public:
    Q_INVOKABLE explicit DriverStore(QObject* parent = nullptr);
    ~DriverStore() override;

    database::persistent::objects::drivers::ps_drivers_clock_t* getDriverclock() const
    {
        return m_driverclock;
    }
    // The store becomes the clock's parent; the caller releases the clock it replaced.
    void setDriverclock(database::persistent::objects::drivers::ps_drivers_clock_t* clock);
    database::realtime::objects::drivers::rt_drivers_knx_t* getRtDriverKnx() const { return m_rtDriverKnx; }
    void setRtDriverKnx(database::realtime::objects::drivers::rt_drivers_knx_t* driver);
    database::realtime::objects::drivers::rt_drivers_baos_t* getRtDriverBaos() const
    {
        return m_rtDriverBaos;
    }
    void setRtDriverBaos(database::realtime::objects::drivers::rt_drivers_baos_t* driver);

    DriverModel* getModel() const { return m_model; }
    DriverModelKnx* getModelknx() const { return m_modelknx; }
    DriverModelBaos* getModelbaos() const { return m_modelbaos; }
    DriverModel* getModelscan() const { return m_modelscan; }

    // Driver ids and interface keywords. Only DRIVER_TYPE_KNX and
    // DRIVER_TYPE_BAOS name bus drivers; any other type is refused with a
    // logged warning.

    Q_INVOKABLE QString getDriverId(int driverTypeEnum, const QString& key) const;
    static QString staticGetDriverId(int driverTypeEnum, const QString& key);
    Q_INVOKABLE int resolveDriverType(const QString& id_driver) const;
    Q_INVOKABLE QString resolveDriverKey(const QString& id_driver) const;
    // "IP tunneling - 192.168.1.10": the interface and address of the driver
    // the id names; empty when the project has no such driver.
    Q_INVOKABLE QString resolveDriverName(const QString& id_driver) const;
    // Exact, case-sensitive; "IP" is an old spelling of "TUNNELING".
    Q_INVOKABLE int getInterfaceType(int driverTypeEnum, const QString& keyword) const;
    Q_INVOKABLE QString getInterfaceKeyword(int driverTypeEnum, int interfaceTypeEnum) const;

    // Drivers.

    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* getDriverKnxByKey(
        const QString& key) const;
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_baos_bus_t* getDriverBaosByKey(
        const QString& key) const;
    Q_INVOKABLE DriverModelElement* getDriverModelElementByKey(const QString& driver_key) const;
    Q_INVOKABLE int getEnabledDriverCount(int driverTypeEnum, const QString& excludeKey) const;
    Q_INVOKABLE int getEnabledDriverCount(int driverTypeEnum) const;
    // The id of the project's only enabled bus driver, for preselecting the
    // driver of a new item; empty when there are none or several.
    Q_INVOKABLE QString checkForSingleDriver() const;
    Q_INVOKABLE QString getNextDriverKnxId();
    Q_INVOKABLE QString getNextDriverBaosId();
    // New objects with default values, children of the store, in no map.
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* createDriverKnx();
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_baos_bus_t* createDriverBaos();
    Q_INVOKABLE database::persistent::objects::drivers::ps_drivers_clock_t* createDriverClock();
    // A copy of origin's stored properties with parameters of its own; null
    // for no origin.
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* createDriverKnxFrom(
        database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* origin);
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_baos_bus_t* createDriverBaosFrom(
        database::persistent::objects::drivers::ps_object_drivers_baos_bus_t* origin);
    // Refill the overview rows: every KNX driver, then every BAOS driver, each
    // in key order with its realtime status; or the interfaces of the last
    // KNX scan.
    Q_INVOKABLE void updateModel();
    Q_INVOKABLE void updateModelScan();

    // Requests to the core; the database manager relays them, and the answers
    // come back through the realtime slots.
    Q_INVOKABLE void requestGetRtDriverKnx();
    Q_INVOKABLE void requestGetRtDriverKnxInterfaces();
    Q_INVOKABLE void requestGetRtDriverKnxStatus();
    Q_INVOKABLE void requestGetRtDriverBaos();
    Q_INVOKABLE void requestGetRtDriverBaosInterfaces();
    Q_INVOKABLE void requestGetRtDriverBaosStatus();
    // index is the row key of modelscan.
    Q_INVOKABLE void requestDriverKnxInterfaceSetPhysicalAddress(int index, const QString& address);

    // For the database manager: a bus driver the core reported under key, and
    // one it deleted. Removal matches the whole key: "1" never takes "10".
    void setDriverKnx(
        const QString& key, database::persistent::objects::drivers::ps_object_drivers_knx_bus_t* driver);
    void setDriverBaos(
        const QString& key, database::persistent::objects::drivers::ps_object_drivers_baos_bus_t* driver);
    void removeDriverKnx(const QString& key);
    void removeDriverBaos(const QString& key);

signals:
    // Declared for the views; the models are never replaced.
    void modelknxChanged(DriverModelKnx* model);
    void modelbaosChanged(DriverModelBaos* model);
    void rtDriverKnxChanged(database::realtime::objects::drivers::rt_drivers_knx_t* driver);
    void rtDriverBaosChanged(database::realtime::objects::drivers::rt_drivers_baos_t* driver);
    void dbRequestGetRtDriverKnx();
    void dbRequestGetRtDriverKnxInterfaces();
    void dbRequestGetRtDriverKnxStatus();
    void dbRequestGetRtDriverBaos();
    void dbRequestGetRtDriverBaosInterfaces();
    void dbRequestGetRtDriverBaosStatus();
    void driverKnxStatusChanged();
    void driverBaosStatusChanged();
    void dbRequestDriverKnxInterfaceSetPhysicalAddress(int index, const QString& address);
    void modelChanged(DriverModel* model);
    void modelscanChanged(DriverModel* model);
    void driverclockChanged(database::persistent::objects::drivers::ps_drivers_clock_t* clock);

public slots:
    void onBusChanged(const ps_drivers_knx_bus_map& map);
    void onBaosbusChanged(const ps_drivers_baos_bus_map& map);
    void onRtDriverKnxChanged(database::realtime::objects::drivers::rt_drivers_knx_t* driver);
    void onRtDriverBaosChanged(database::realtime::objects::drivers::rt_drivers_baos_t* driver);
    void onProcessRtDriverKnxChanged();
    void onProcessRtDriverBaosChanged();
    void onProcessRtDriverKnxInterfacesChanged();
    // The scan list holds KNX interfaces only: a BAOS change refreshes `model`.
    void onProcessRtDriverBaosInterfacesChanged();
    void onProcessRtDriverKnxStatusChanged();
    void onProcessRtDriverBaosStatusChanged();

private:
    QPointer<database::persistent::objects::drivers::ps_drivers_clock_t> m_driverclock;
    QPointer<database::realtime::objects::drivers::rt_drivers_knx_t> m_rtDriverKnx;
    QPointer<database::realtime::objects::drivers::rt_drivers_baos_t> m_rtDriverBaos;
    DriverModelKnx* m_modelknx = nullptr;
    DriverModelBaos* m_modelbaos = nullptr;
    DriverModel* m_model = nullptr;
    DriverModel* m_modelscan = nullptr;
};
