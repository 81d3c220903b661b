/*
 * Carries driver requests from NetMan to the KNX and BAOS objects of the realtime database and
 * turns their state into JSON for NetMan's signals. The class holds nothing but a reference:
 * timers, limits and database belong to NetMan. A scan or an address change arms a timer and then
 * makes the request; a change, arriving as a packet or read from the database, stops the timer and
 * emits the new state. If no change comes first, the matching time-out handler reports the failure
 * instead.
 */
#include "netdrivers.h"

#include "netjson.h"
#include "netman.h"

#include <database/database.h>
#include <logs/classlogs.h>

#include <QDebug>
#include <QJsonArray>
#include <QTimer>

using database::realtime::objects::drivers::rt_object_driver_baos_interface_t;
using utility::logs::LOG_ERROR;

namespace {

// Follows each pointer of the chain without a check, so NetMan's database must exist before any
// request or change is handled here.
database::realtime::dbs::rt_drivers_t* driversOf(NetMan& m)
{
    return m.database()->getRealtime()->getData()->getDrivers();
}

// A serialized value that is no JSON object becomes an empty object, so the signal always carries
// an object.
QJsonObject serializeStatus(const QVariant& status, const QString& function)
{
    return netjson::serializeValue(status, function).toObject();
}

QJsonArray serializeInterfaces(const QVariant& interfaces, const QString& function)
{
    return netjson::serializeValue(interfaces, function).toArray();
}

} // namespace

void NetDrivers::scanKnx()
{
    // The timer runs before the request is made. An answer arriving during the request itself then
    // finds a timer to stop; in the other order it would be started afterwards and later clear a
    // good list.
    m.m_timerKnxInterfacesScan->start(m.m_timings.knxScanMs);
    driversOf(m)->getKnx()->requestSetScanInterfaces();
}

void NetDrivers::scanBaos()
{
    m.m_timerBaosInterfacesScan->start(m.m_timings.baosScanMs);
    driversOf(m)->getBaos()->requestSetScanInterfaces();
}

void NetDrivers::setKnxPhysicalAddress(int index, const QString& address)
{
    auto* interface = driversOf(m)->getKnx()->getInterfaces(index);
    // Leaves before the timer is armed, so an unknown index produces no time-out message later.
    if (!interface) {
        qCritical() << "Request set physical address " << address << " aborted, since index " << index
                    << " not available";
        return;
    }
    // The address change gets a longer limit than a scan: with a scan limit of 5000 ms and an
    // extra of 2000 ms it would be 7000 ms.
    m.m_timerKnxInterfaceSetPhysicalAddr->start(m.m_timings.knxScanMs + m.m_timings.physicalAddressExtraMs);
    interface->requestSetAddressKNX(address);
}

void NetDrivers::setEtsProgrammingMode(bool mode)
{
    auto* interface = driversOf(m)->getBaos()->getInterfaces(0);
    if (!interface) {
        TLOGF(LOG_ERROR, QStringLiteral("onGuiRequestSetEtsProgrammingMode"),
            QStringLiteral("Set BAOS ETS programming mode failed, due interface at index \"0\" not found"));
        return;
    }
    interface->requestSetProgrammingMode(mode ? rt_object_driver_baos_interface_t::BAOS_PROGRAMING_MODE_ON
                                              : rt_object_driver_baos_interface_t::BAOS_PROGRAMING_MODE_OFF);
}

void NetDrivers::writeOnBaosDevice()
{
    // Only the interface at index 0 is addressed; when there is none the request is dropped
    // without a message.
    if (auto* interface = driversOf(m)->getBaos()->getInterfaces(0))
        interface->requestSetWriteOnDevice();
}

void NetDrivers::reloadFromBaosDevice()
{
    if (auto* interface = driversOf(m)->getBaos()->getInterfaces(0))
        interface->requestSetResetUserConfig();
}

void NetDrivers::knxStatus()
{
    emit m.processRtDriverKnxStatusChanged(
        serializeStatus(QVariant::fromValue(driversOf(m)->getKnx()->getStatus()),
            QStringLiteral("onRequestGetRtDriverKnxStatus")));
}

void NetDrivers::baosStatus()
{
    emit m.processRtDriverBaosStatusChanged(
        serializeStatus(QVariant::fromValue(driversOf(m)->getBaos()->getStatus()),
            QStringLiteral("onRequestGetRtDriverBaosStatus")));
}

void NetDrivers::knxDriver()
{
    emit m.processRtDriverKnxChanged(netjson::serializeObject(driversOf(m)->getKnx(),
        "database::realtime::objects::drivers::rt_drivers_knx_t*",
        QStringLiteral("onRequestGetRtDriverKnx")));
}

void NetDrivers::baosDriver()
{
    emit m.processRtDriverBaosChanged(netjson::serializeObject(driversOf(m)->getBaos(),
        "database::realtime::objects::drivers::rt_drivers_baos_t*",
        QStringLiteral("onRequestGetRtDriverBaos")));
}

void NetDrivers::driversKnxChanged(const QJsonObject& packet)
{
    m.m_timerKnxInterfacesScan->stop();
    m.m_timerKnxInterfaceSetPhysicalAddr->stop();
    const QJsonObject payload = packet.value(QStringLiteral("payload")).toObject();
    // Each key is tested before its signal goes out. A missing key would convert to an empty array
    // or object, and listeners would take a status-only packet for an emptied interface list.
    if (payload.contains(QStringLiteral("interfaces")))
        emit m.processRtDriverKnxInterfacesChanged(payload.value(QStringLiteral("interfaces")).toArray());
    if (payload.contains(QStringLiteral("status")))
        emit m.processRtDriverKnxStatusChanged(payload.value(QStringLiteral("status")).toObject());
}

void NetDrivers::driversBaosChanged(const QJsonObject& packet)
{
    m.m_timerBaosInterfacesScan->stop();
    const QJsonObject payload = packet.value(QStringLiteral("payload")).toObject();
    if (payload.contains(QStringLiteral("interfaces")))
        emit m.processRtDriverBaosInterfacesChanged(payload.value(QStringLiteral("interfaces")).toArray());
    if (payload.contains(QStringLiteral("status")))
        emit m.processRtDriverBaosStatusChanged(payload.value(QStringLiteral("status")).toObject());
}

void NetDrivers::knxInterfacesChanged()
{
    m.m_timerKnxInterfacesScan->stop();
    m.m_timerKnxInterfaceSetPhysicalAddr->stop();
    // Sends the complete list read from the database, not just the interface that changed.
    emit m.processRtDriverKnxInterfacesChanged(
        serializeInterfaces(QVariant::fromValue(driversOf(m)->getKnx()->getInterfaces()),
            QStringLiteral("onRealtimeChangeDriverInterfacesKnx")));
}

void NetDrivers::baosInterfacesChanged()
{
    m.m_timerBaosInterfacesScan->stop();
    emit m.processRtDriverBaosInterfacesChanged(
        serializeInterfaces(QVariant::fromValue(driversOf(m)->getBaos()->getInterfaces()),
            QStringLiteral("onRealtimeChangeDriverInterfacesBaos")));
}

void NetDrivers::baosStatusChanged(const QString& key)
{
    // The complete status map goes out whichever bus changed; the key only selects the bus whose
    // write state is reported below.
    auto* baos = driversOf(m)->getBaos();
    emit m.processRtDriverBaosStatusChanged(serializeStatus(
        QVariant::fromValue(baos->getStatus()), QStringLiteral("onRealtimeChangeDriverStatusBaos")));
    // A bus the map does not hold is not being written.
    auto* status = baos->getStatus(key);
    emit m.rtWriteOnBaosDeviceRunning(status && status->getInfo()->getDeviceInWrite());
}

void NetDrivers::knxScanTimedOut()
{
    // The empty array replaces the interface list shown so far, as a scan that found nothing
    // would.
    emit m.processRtDriverKnxInterfacesChanged(QJsonArray());
    emit m.netManSystemMsg(
        NetMan::MSG_LEVEL_WARNING, 0, QStringLiteral("driver KNX interfaces scan timeout"));
}

void NetDrivers::baosScanTimedOut()
{
    emit m.processRtDriverBaosInterfacesChanged(QJsonArray());
    emit m.netManSystemMsg(
        NetMan::MSG_LEVEL_WARNING, 0, QStringLiteral("driver Baos interfaces scan timeout"));
}

void NetDrivers::knxPhysicalAddressTimedOut()
{
    // The interface list is left as it is here; only the address change is reported as failed, and
    // the message carries code 1 where the scans use 0.
    emit m.processRtDriverKnxInterfaceSetAddressFailed();
    emit m.netManSystemMsg(
        NetMan::MSG_LEVEL_WARNING, 1, QStringLiteral("driver KNX interface set address timeout"));
}
