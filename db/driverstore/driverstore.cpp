/*
 * Holds a project's KNX and BAOS bus drivers in two maps and turns them, with the status and scan
 * results the core reports, into rows for the views. Single drivers are set and removed through a
 * bus model that points into its map, while the overview and scan lists are rebuilt from the maps
 * and the realtime objects. Requests leave as signals, and the interface and status slots rebuild
 * the lists afterwards. Driver ids join a kind and a key into one text that the resolve methods
 * take apart again.
 */
#include "driverstore.h"

#include "storecore/storepattern.h"
#include "storecore/storeregistration.h"
#include "storemodels/drivermodel.h"
#include "storemodels/drivermodelbaos.h"
#include "storemodels/drivermodelelement.h"
#include "storemodels/drivermodelknx.h"

#include <logs/classlogs.h>

#include <QDebug>
#include <QQmlEngine>

using database::persistent::objects::drivers::ps_drivers_clock_t;
using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;
using database::realtime::objects::drivers::rt_drivers_baos_t;
using database::realtime::objects::drivers::rt_drivers_knx_t;

namespace {

// The first level of every driver id, the name of the drivers section.
const QString kDriversTopic = QStringLiteral("drivers");

// The level of a driver id that tells the kinds apart. driverTypeOfId looks for the same two names
// when it reads an id back, so both places must change together. An empty result marks a type that
// is no bus driver, and driverId refuses it.
QString driverKind(int driverTypeEnum)
{
    switch (driverTypeEnum) {
    case DriverVocabulary::DRIVER_TYPE_KNX:
        return QStringLiteral("driver_knx");
    case DriverVocabulary::DRIVER_TYPE_BAOS:
        return QStringLiteral("driver_baos");
    default:
        return QString();
    }
}

// One driver id, or an empty text and a warning naming the caller.
QString driverId(int driverTypeEnum, const QString& key, const QString& function)
{
    const QString kind = driverKind(driverTypeEnum);
    if (kind.isEmpty()) {
        TLOGF(utility::logs::LOG_WARNING, function,
            QStringLiteral("Not possible to get driver id for unknown driver type %1").arg(driverTypeEnum));
        return QString();
    }
    // One arg call: a key holding "%1" stays as it is.
    return QStringLiteral("%1/%2/%3/%4").arg(kDriversTopic, kind, QStringLiteral("bus"), key);
}

// Counts the enabled drivers except the one under excludeKey; a null object counts as not enabled.
// With "0" and "1" enabled, "2" disabled and excludeKey "1", the result is 1.
template <class Map> int enabledCount(const Map& map, const QString& excludeKey)
{
    int count = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() && it.value()->getEnabled() && it.key() != excludeKey)
            ++count;
    }
    return count;
}

template <class Map> QString firstEnabledKey(const Map& map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() && it.value()->getEnabled())
            return it.key();
    }
    return QString();
}

// A driver without a parameter object gives an empty address. The driver itself is not tested, so
// callers rule out null first.
template <class Driver> QString addressOf(const Driver* driver)
{
    return driver->getParams() ? driver->getParams()->getAddress() : QString();
}

// The status values a driver row shows, read by name from the core's report.
template <class Status> QVariantMap statusInfo(const Status* status)
{
    QVariantMap info { { QStringLiteral("loop_execution"), status->getLoop_execution() } };
    if (const QObject* detail = status->getInfo()) {
        // Each name is both the property to look up and the key the views read, so a changed
        // spelling changes both. For a name the object does not have, QObject::property gives an
        // invalid QVariant, which is inserted all the same.
        for (const char* name : { "interfaceId", "accessPortClose", "accessPortError", "accessPortTeminate",
                 "busDisconnected", "deviceNotFound" })
            info.insert(QLatin1String(name), detail->property(name));
    }
    return info;
}

} // namespace

DriverStore::DriverStore(QObject* parent) : DriverVocabulary(parent)
{
    connect(this, &DriverStore::busChanged, this, &DriverStore::onBusChanged);
    connect(this, &DriverStore::baosbusChanged, this, &DriverStore::onBaosbusChanged);
    connect(this, &DriverStore::rtDriverKnxChanged, this, &DriverStore::onRtDriverKnxChanged);
    connect(this, &DriverStore::rtDriverBaosChanged, this, &DriverStore::onRtDriverBaosChanged);

    m_modelknx = new DriverModelKnx(this);
    m_modelbaos = new DriverModelBaos(this);
    m_model = new DriverModel(this);
    m_modelscan = new DriverModel(this);
    for (QObject* model : { static_cast<QObject*>(m_modelknx), static_cast<QObject*>(m_modelbaos),
             static_cast<QObject*>(m_model), static_cast<QObject*>(m_modelscan) })
        model->setParent(this);
    // The models get the address of the member maps, not copies, so they work on the data the
    // lookups and counts read.
    m_modelknx->setObjectsList(&m_bus);
    m_modelbaos->setObjectsList(&m_baosbus);

    m_rtDriverKnx = new rt_drivers_knx_t(this);
    m_rtDriverBaos = new rt_drivers_baos_t(this);
}

DriverStore::~DriverStore()
{
    // The bus models point into this store's maps, which are gone by the time
    // QObject deletes the children: take the models down while the maps stand.
    delete m_modelknx;
    delete m_modelbaos;
    delete m_model;
    delete m_modelscan;
}

// Setting the same clock again emits nothing. The member is a QPointer that reads null once the
// clock is deleted elsewhere, so setting null after that emits nothing either.
void DriverStore::setDriverclock(ps_drivers_clock_t* clock)
{
    if (m_driverclock == clock)
        return;
    if (clock && clock->parent() != this)
        clock->setParent(this);
    m_driverclock = clock;
    emit driverclockChanged(m_driverclock);
}

// The store becomes the parent before the signal goes out. Null is accepted: updateModel then
// shows the KNX rows without status, and updateModelScan leaves its list empty.
void DriverStore::setRtDriverKnx(rt_drivers_knx_t* driver)
{
    if (m_rtDriverKnx == driver)
        return;
    if (driver && driver->parent() != this)
        driver->setParent(this);
    m_rtDriverKnx = driver;
    emit rtDriverKnxChanged(m_rtDriverKnx);
}

void DriverStore::setRtDriverBaos(rt_drivers_baos_t* driver)
{
    if (m_rtDriverBaos == driver)
        return;
    if (driver && driver->parent() != this)
        driver->setParent(this);
    m_rtDriverBaos = driver;
    emit rtDriverBaosChanged(m_rtDriverBaos);
}

QString DriverStore::getDriverId(int driverTypeEnum, const QString& key) const
{
    return driverId(driverTypeEnum, key, QStringLiteral("getDriverId"));
}

QString DriverStore::staticGetDriverId(int driverTypeEnum, const QString& key)
{
    return driverId(driverTypeEnum, key, QStringLiteral("staticGetDriverId"));
}

int DriverStore::resolveDriverType(const QString& id_driver) const
{
    return driverTypeOfId(id_driver);
}

QString DriverStore::resolveDriverKey(const QString& id_driver) const
{
    // Splitting yields at least one part, so constLast has something to return even for an empty
    // id. "drivers/driver_knx/bus/3" gives "3", and a text without a slash comes back whole. A key
    // must hold no slash itself, since only the part after the last one is returned.
    return id_driver.split(QLatin1Char('/')).constLast();
}

QString DriverStore::resolveDriverName(const QString& id_driver) const
{
    const int driverType = resolveDriverType(id_driver);
    const QString key = resolveDriverKey(id_driver);
    QString type;
    QString address;
    if (driverType == DRIVER_TYPE_KNX) {
        // value() gives null for a key the map does not hold, so a missing driver and a null entry
        // both end in an empty name.
        const ps_object_drivers_knx_bus_t* driver = m_bus.value(key);
        if (!driver)
            return QString();
        type = driver->getType();
        address = addressOf(driver);
    } else if (driverType == DRIVER_TYPE_BAOS) {
        const ps_object_drivers_baos_bus_t* driver = m_baosbus.value(key);
        if (!driver)
            return QString();
        type = driver->getType();
        address = addressOf(driver);
    } else {
        return QString();
    }
    // One arg call for both values: a "%2" inside the interface name is not replaced by the
    // address.
    return QStringLiteral("%1 - %2").arg(
        getLocalizedInterfaceName(driverType, getInterfaceType(driverType, type)), address);
}

// Only an unknown driver type is logged; an unknown keyword quietly gives INTERFACE_TYPE_UNKNOWN.
// BAOS drivers know "USB" alone, so "ROUTER" is unknown there.
int DriverStore::getInterfaceType(int driverTypeEnum, const QString& keyword) const
{
    switch (driverTypeEnum) {
    case DRIVER_TYPE_KNX:
        if (keyword == QLatin1String("USB"))
            return INTERFACE_TYPE_USB;
        if (keyword == QLatin1String("TUNNELING") || keyword == QLatin1String("IP"))
            return INTERFACE_TYPE_IP_TUNNEL;
        if (keyword == QLatin1String("ROUTER"))
            return INTERFACE_TYPE_IP_ROUTER;
        return INTERFACE_TYPE_UNKNOWN;
    case DRIVER_TYPE_BAOS:
        return keyword == QLatin1String("USB") ? INTERFACE_TYPE_USB : INTERFACE_TYPE_UNKNOWN;
    default:
        TLOGF(utility::logs::LOG_WARNING, QStringLiteral("getInterfaceType"),
            QStringLiteral("No interface %1 available for unknown driver tpye %2")
                .arg(keyword, QString::number(driverTypeEnum)));
        return INTERFACE_TYPE_UNKNOWN;
    }
}

// The way back from getInterfaceType, though not an exact mirror: "IP" reads as
// INTERFACE_TYPE_IP_TUNNEL, which comes back as "TUNNELING". A type the driver kind does not have
// gives an empty text.
QString DriverStore::getInterfaceKeyword(int driverTypeEnum, int interfaceTypeEnum) const
{
    switch (driverTypeEnum) {
    case DRIVER_TYPE_KNX:
        switch (interfaceTypeEnum) {
        case INTERFACE_TYPE_USB:
            return QStringLiteral("USB");
        case INTERFACE_TYPE_IP_TUNNEL:
            return QStringLiteral("TUNNELING");
        case INTERFACE_TYPE_IP_ROUTER:
            return QStringLiteral("ROUTER");
        default:
            return QString();
        }
    case DRIVER_TYPE_BAOS:
        return interfaceTypeEnum == INTERFACE_TYPE_USB ? QStringLiteral("USB") : QString();
    default:
        TLOGF(utility::logs::LOG_WARNING, QStringLiteral("getInterfaceKeyword"),
            QStringLiteral("No interface keyword available for unknown driver tpye %1").arg(driverTypeEnum));
        return QString();
    }
}

ps_object_drivers_knx_bus_t* DriverStore::getDriverKnxByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_bus, key));
}

ps_object_drivers_baos_bus_t* DriverStore::getDriverBaosByKey(const QString& key) const
{
    return stores::keptFromQml(stores::lookup(m_baosbus, key));
}

// Searches the overview rows as updateModel last left them, not the maps, so a later change to a
// map does not show here. The first match is returned; KNX rows come first, so a key used by both
// kinds gives the KNX row.
DriverModelElement* DriverStore::getDriverModelElementByKey(const QString& driver_key) const
{
    for (int row = 0; row < m_model->count(); ++row) {
        DriverModelElement* entry = m_model->get(row);
        if (entry && entry->getDriver_key() == driver_key)
            return entry;
    }
    return nullptr;
}

int DriverStore::getEnabledDriverCount(int driverTypeEnum, const QString& excludeKey) const
{
    switch (driverTypeEnum) {
    case DRIVER_TYPE_KNX:
        return enabledCount(m_bus, excludeKey);
    case DRIVER_TYPE_BAOS:
        return enabledCount(m_baosbus, excludeKey);
    default:
        qWarning().noquote() << QStringLiteral("Unknown driver type %1 return \"0\" for driver enabled count")
                                    .arg(driverTypeEnum);
        return 0;
    }
}

int DriverStore::getEnabledDriverCount(int driverTypeEnum) const
{
    return getEnabledDriverCount(driverTypeEnum, QString());
}

QString DriverStore::checkForSingleDriver() const
{
    // One enabled KNX driver under "2" and no enabled BAOS driver give "drivers/driver_knx/bus/2".
    // With one of each, neither condition below holds and the result is empty.
    const int knx = getEnabledDriverCount(DRIVER_TYPE_KNX);
    const int baos = getEnabledDriverCount(DRIVER_TYPE_BAOS);
    if (knx == 1 && baos == 0)
        return getDriverId(DRIVER_TYPE_KNX, firstEnabledKey(m_bus));
    if (baos == 1 && knx == 0)
        return getDriverId(DRIVER_TYPE_BAOS, firstEnabledKey(m_baosbus));
    return QString();
}

QString DriverStore::getNextDriverKnxId()
{
    return m_modelknx->getNextId();
}

QString DriverStore::getNextDriverBaosId()
{
    return m_modelbaos->getNextId();
}

ps_object_drivers_knx_bus_t* DriverStore::createDriverKnx()
{
    return stores::keptFromQml(new ps_object_drivers_knx_bus_t(this));
}

ps_object_drivers_baos_bus_t* DriverStore::createDriverBaos()
{
    return stores::keptFromQml(new ps_object_drivers_baos_bus_t(this));
}

ps_drivers_clock_t* DriverStore::createDriverClock()
{
    return stores::keptFromQml(new ps_drivers_clock_t(this));
}

// Copying "params" by name would hand the origin's parameter object to the
// copy, which takes it as its child: the origin would then read parameters
// that die with the copy (the database manager releases the copy once sent).
// The copy keeps parameters of its own and takes over their values instead.
ps_object_drivers_knx_bus_t* DriverStore::createDriverKnxFrom(ps_object_drivers_knx_bus_t* origin)
{
    if (!origin)
        return nullptr;
    ps_object_drivers_knx_bus_t* copy = createDriverKnx();
    stores::copyStoredProperties(origin, copy, { QStringLiteral("params") });
    stores::copyStoredProperties(origin->getParams(), copy->getParams());
    return copy;
}

ps_object_drivers_baos_bus_t* DriverStore::createDriverBaosFrom(ps_object_drivers_baos_bus_t* origin)
{
    if (!origin)
        return nullptr;
    ps_object_drivers_baos_bus_t* copy = createDriverBaos();
    stores::copyStoredProperties(origin, copy, { QStringLiteral("params") });
    stores::copyStoredProperties(origin->getParams(), copy->getParams());
    return copy;
}

namespace {

// Appends one row per driver that is not null. It serves both kinds, which need only share
// getEnabled, getType and getParams and have a status map with the same keys as the driver map.
template <class Map, class StatusMap>
void appendDriverRows(
    DriverStore* store, DriverModel* model, int driverType, const Map& drivers, const StatusMap& statuses)
{
    for (auto it = drivers.cbegin(); it != drivers.cend(); ++it) {
        const auto* driver = it.value();
        if (!driver)
            continue;
        auto* row = new DriverModelElement(store);
        row->setDriver_type(driverType);
        row->setDriver_enabled(driver->getEnabled());
        row->setDriver_key(it.key());
        row->setDriver_interface(store->getInterfaceType(driverType, driver->getType()));
        row->setDriver_description(addressOf(driver));
        // A driver with no status under its key still gets its row, only without driver_info.
        if (const auto* status = statuses.value(it.key()))
            row->setDriver_info(statusInfo(status));
        model->append(row);
    }
}

} // namespace

void DriverStore::updateModel()
{
    m_model->clear();
    // A null realtime object is replaced by an empty status map, so the drivers are listed either
    // way.
    appendDriverRows(this, m_model, DRIVER_TYPE_KNX, m_bus,
        m_rtDriverKnx ? m_rtDriverKnx->getStatus() : rt_drivers_knx_status_map());
    appendDriverRows(this, m_model, DRIVER_TYPE_BAOS, m_baosbus,
        m_rtDriverBaos ? m_rtDriverBaos->getStatus() : rt_drivers_baos_status_map());
}

void DriverStore::updateModelScan()
{
    // Cleared before the null test, so a missing realtime object leaves an empty list and not the
    // results of an earlier scan.
    m_modelscan->clear();
    if (!m_rtDriverKnx)
        return;
    const rt_drivers_knx_interfaces_list interfaces = m_rtDriverKnx->getInterfaces();
    // A null entry gets no row but still uses up its number: three entries with a null in the
    // middle give the keys "0" and "2".
    for (int i = 0; i < interfaces.size(); ++i) {
        const auto* scanned = interfaces.at(i);
        if (!scanned)
            continue;
        auto* row = new DriverModelElement(this);
        row->setDriver_type(DRIVER_TYPE_KNX);
        row->setDriver_enabled(true);
        // The core addresses a scanned interface by its place in the list.
        row->setDriver_key(QString::number(i));
        const int interfaceType = getInterfaceType(DRIVER_TYPE_KNX, scanned->getType());
        row->setDriver_interface(interfaceType);
        if (interfaceType == INTERFACE_TYPE_USB)
            row->setDriver_description(scanned->getAddress());
        else if (interfaceType == INTERFACE_TYPE_IP_TUNNEL)
            row->setDriver_description(scanned->getIp());
        row->setDriver_info({ { QStringLiteral("interfaceId"), scanned->getId() } });
        m_modelscan->append(row);
    }
}

// Like the other request methods, this only emits and returns. The rows stay as they are until
// updateModel or updateModelScan runs.
void DriverStore::requestGetRtDriverKnx()
{
    emit dbRequestGetRtDriverKnx();
}

void DriverStore::requestGetRtDriverKnxInterfaces()
{
    emit dbRequestGetRtDriverKnxInterfaces();
}

void DriverStore::requestGetRtDriverKnxStatus()
{
    emit dbRequestGetRtDriverKnxStatus();
}

void DriverStore::requestGetRtDriverBaos()
{
    emit dbRequestGetRtDriverBaos();
}

void DriverStore::requestGetRtDriverBaosInterfaces()
{
    emit dbRequestGetRtDriverBaosInterfaces();
}

void DriverStore::requestGetRtDriverBaosStatus()
{
    emit dbRequestGetRtDriverBaosStatus();
}

// index is a place in the scanned list, where null entries count too. It must be the row's key and
// not its row number: with the keys "0" and "2", the second row is 1 but its index is 2.
void DriverStore::requestDriverKnxInterfaceSetPhysicalAddress(int index, const QString& address)
{
    emit dbRequestDriverKnxInterfaceSetPhysicalAddress(index, address);
}

// The store becomes the parent before the model gets the driver. Null is not refused here but
// passed on to the model with its key.
void DriverStore::setDriverKnx(const QString& key, ps_object_drivers_knx_bus_t* driver)
{
    if (driver)
        driver->setParent(this);
    m_modelknx->setDriver(key, driver);
}

void DriverStore::setDriverBaos(const QString& key, ps_object_drivers_baos_bus_t* driver)
{
    if (driver)
        driver->setParent(this);
    m_modelbaos->setDriver(key, driver);
}

void DriverStore::removeDriverKnx(const QString& key)
{
    // A negative row means the key was not found, so removing an unknown key does nothing.
    const int row = stores::rowOfKey(m_modelknx, DriverModelKnx::ROLE_KEY, key);
    if (row >= 0)
        m_modelknx->remove(row);
}

void DriverStore::removeDriverBaos(const QString& key)
{
    const int row = stores::rowOfKey(m_modelbaos, DriverModelBaos::ROLE_KEY, key);
    if (row >= 0)
        m_modelbaos->remove(row);
}

void DriverStore::onBusChanged(const ps_drivers_knx_bus_map&)
{
    // The signal's argument stays unused: the model must point at the member, which lives as long
    // as the store, and not at a map that may end with the call.
    m_modelknx->setObjectsList(&m_bus);
}

void DriverStore::onBaosbusChanged(const ps_drivers_baos_bus_map&)
{
    m_modelbaos->setObjectsList(&m_baosbus);
}

void DriverStore::onRtDriverKnxChanged(rt_drivers_knx_t*) { }

void DriverStore::onRtDriverBaosChanged(rt_drivers_baos_t*) { }

void DriverStore::onProcessRtDriverKnxChanged() { }

void DriverStore::onProcessRtDriverBaosChanged() { }

void DriverStore::onProcessRtDriverKnxInterfacesChanged()
{
    updateModelScan();
}

void DriverStore::onProcessRtDriverBaosInterfacesChanged()
{
    updateModel();
}

void DriverStore::onProcessRtDriverKnxStatusChanged()
{
    // Rows first, then the signal, so that whoever reacts to driverKnxStatusChanged reads the new
    // status. The rows of both kinds are rebuilt, as updateModel does not refresh one kind alone.
    updateModel();
    emit driverKnxStatusChanged();
}

void DriverStore::onProcessRtDriverBaosStatusChanged()
{
    updateModel();
    emit driverBaosStatusChanged();
}

namespace {
const stores::StoreTypes registrar([] {
    qRegisterMetaType<DriverStore*>("DriverStore*");
    qRegisterMetaType<DriverModel*>("DriverModel*");
    qRegisterMetaType<DriverModelElement*>("DriverModelElement*");
    // The two bus models are registered here as pointer types only, not as creatable QML types;
    // views get the store's own ones from modelknx and modelbaos.
    qRegisterMetaType<DriverModelKnx*>("DriverModelKnx*");
    qRegisterMetaType<DriverModelBaos*>("DriverModelBaos*");
    // qmlRegisterType lets QML create the type itself, which needs a constructor callable without
    // arguments; DriverStore has one because its parent defaults to null.
    qmlRegisterType<DriverStore>("Core.CoreDatabase", 1, 0, "DriverStore");
    qmlRegisterType<ps_object_drivers_knx_bus_t>("Core.CoreDatabase", 1, 0, "DriverKnx");
    qmlRegisterType<ps_object_drivers_baos_bus_t>("Core.CoreDatabase", 1, 0, "DriverBaos");
    qmlRegisterType<ps_drivers_clock_t>("Core.CoreDatabase", 1, 0, "DriverClock");
    qmlRegisterType<DriverModel>("Core.Models", 1, 0, "DriverModel");
    qmlRegisterType<DriverModelElement>("Core.Models", 1, 0, "DriverModelElement");
});
} // namespace
