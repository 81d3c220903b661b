#include "realtimehandlers.h"

#include "dbman.h"

#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <notifystore/notifystore.h>
#include <scenarystore/scenarystore.h>
#include <storemodels/usersmodel.h>

#include <database/definition/type_smartbutton_state.h>
#include <database/persistent/dbs/ps_smartbutton.h>
#include <database/persistent/objects/drivers/ps_drivers_clock.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/realtime/objects/drivers/rt_drivers_baos.h>
#include <database/realtime/objects/drivers/rt_drivers_knx.h>
#include <database/realtime/objects/rt_object_installation_mqtt_device.h>
#include <database/realtime/objects/rt_object_notify.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QQmlEngine>
#include <QSet>
#include <QTimer>

using database::definition::type_smartbutton_state_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::drivers::ps_drivers_clock_t;

namespace {

// Objects that crossed over from the core's report, kept by the program.
template <typename Container> void adopt(const Container& objects, QObject* parent)
{
    for (QObject* object : objects) {
        if (!object)
            continue;
        object->setParent(parent);
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    }
}

// Views may still hold the objects a report replaced. Lists and maps alike:
// both hand out their objects when walked.
template <typename Container> void release(const Container& objects, const Container& kept)
{
    QSet<const QObject*> keep;
    for (const QObject* object : kept)
        keep.insert(object);
    for (QObject* object : objects) {
        if (object && !keep.contains(object))
            object->deleteLater();
    }
}

} // namespace

DbManRealtime::DbManRealtime(DbMan* owner) : m_owner(owner) { }

template <typename T> bool DbManRealtime::read(const QJsonValue& json, T& value, const char* handler) const
{
    try {
        value = m_owner->serializer()->deserialize<T>(json);
        return true;
    } catch (const QJsonDeserializationException& error) {
        const QString text
            = QStringLiteral("Change refused, nothing applied: %1").arg(QString::fromUtf8(error.what()));
        qWarning("%s: %s", handler, qPrintable(text));
        TLOGF(utility::logs::LOG_ERROR, QString::fromLatin1(handler), text);
        return false;
    }
}

void DbManRealtime::onProcessScenaryChanged(const QString& key, const QJsonObject& json)
{
    ScenaryStore* scenes = m_owner->scenary_store();
    if (!scenes)
        return;
    if (json.isEmpty()) {
        scenes->removeScenary(key);
    } else {
        ps_object_scenary_t* scene = nullptr;
        if (!read(json, scene, "onProcessScenaryChanged") || !scene)
            return;
        scenes->setScenary(key, scene);
    }
    const auto* settings = m_owner->smartbuttons();
    ElementStore* elements = m_owner->element_store();
    if (!settings || !settings->getEnabled() || !elements)
        return;
    for (psoe_scenario* element : elements->getScenarioElements()) {
        if (element && element->getScenario_id() == key) {
            element->synch_smartbutton_status(m_owner->isSmartbuttonRecordingRunning() ? 1 : 0);
            return;
        }
    }
}

void DbManRealtime::onProcessRtScenaryStatusChanged(const QString& key, bool value)
{
    ElementStore* elements = m_owner->element_store();
    if (!elements)
        return;
    for (psoe_scenario* element : elements->getScenarioElements()) {
        if (element && element->getScenario_id() == key) {
            element->synch_playpause(value);
            return;
        }
    }
}

void DbManRealtime::onProcessRtScenarySmartbuttonStatusChanged(const QString& key, const QString& value)
{
    ElementStore* elements = m_owner->element_store();
    if (!elements)
        return;
    const QString recording = type_smartbutton_state_t::recindex.ToString();
    const QString stopped = type_smartbutton_state_t::stop.ToString();
    for (psoe_scenario* element : elements->getScenarioElements()) {
        if (!element)
            continue;
        if (value == recording && element->getScenario_id() == key) {
            element->synch_smartbutton_status(1);
            return;
        }
        if (value == stopped && element->getSmartbutton_status() != 0)
            element->synch_smartbutton_status(0);
    }
}

void DbManRealtime::onProcessDriverClockChanged(const QJsonObject& json)
{
    ps_drivers_clock_t* clock = nullptr;
    if (!read(json, clock, "onProcessDriverClockChanged") || !clock)
        return;
    setDriverClock(clock);
}

void DbManRealtime::setDriverClock(ps_drivers_clock_t* clock)
{
    DriverStore* drivers = m_owner->driver_store();
    if (!drivers || !clock)
        return;
    ps_drivers_clock_t* replaced = drivers->getDriverclock();
    QQmlEngine::setObjectOwnership(clock, QQmlEngine::CppOwnership);
    drivers->setDriverclock(clock);
    if (replaced && replaced != clock)
        replaced->deleteLater();
}

void DbManRealtime::onProcessRtDriverKnxInterfacesChanged(const QJsonArray& json)
{
    emit m_owner->dbHideLoadingScreen();
    DriverStore* drivers = m_owner->driver_store();
    auto* rt = drivers ? drivers->getRtDriverKnx() : nullptr;
    rt_drivers_knx_interfaces_list interfaces;
    if (!rt || !read(QJsonValue(json), interfaces, "onProcessRtDriverKnxInterfacesChanged"))
        return;
    adopt(interfaces, rt);
    const rt_drivers_knx_interfaces_list old = rt->getInterfaces();
    rt->setProperty("interfaces", QVariant::fromValue(interfaces));
    drivers->onProcessRtDriverKnxInterfacesChanged();
    release(old, interfaces);
}

void DbManRealtime::onProcessRtDriverBaosInterfacesChanged(const QJsonArray& json)
{
    emit m_owner->dbHideLoadingScreen();
    DriverStore* drivers = m_owner->driver_store();
    auto* rt = drivers ? drivers->getRtDriverBaos() : nullptr;
    rt_drivers_baos_interfaces_list interfaces;
    if (!rt || !read(QJsonValue(json), interfaces, "onProcessRtDriverBaosInterfacesChanged"))
        return;
    adopt(interfaces, rt);
    const rt_drivers_baos_interfaces_list old = rt->getInterfaces();
    rt->setProperty("interfaces", QVariant::fromValue(interfaces));
    drivers->onProcessRtDriverBaosInterfacesChanged();
    release(old, interfaces);
}

void DbManRealtime::onProcessRtDriverKnxStatusChanged(const QJsonObject& json)
{
    DriverStore* drivers = m_owner->driver_store();
    auto* rt = drivers ? drivers->getRtDriverKnx() : nullptr;
    rt_drivers_knx_status_map status;
    if (!rt || !read(QJsonValue(json), status, "onProcessRtDriverKnxStatusChanged"))
        return;
    adopt(status, rt);
    const rt_drivers_knx_status_map old = rt->getStatus();
    rt->setProperty("status", QVariant::fromValue(status));
    drivers->onProcessRtDriverKnxStatusChanged();
    release(old.values(), status.values());
}

void DbManRealtime::onProcessRtDriverBaosStatusChanged(const QJsonObject& json)
{
    DriverStore* drivers = m_owner->driver_store();
    auto* rt = drivers ? drivers->getRtDriverBaos() : nullptr;
    rt_drivers_baos_status_map status;
    if (!rt || !read(QJsonValue(json), status, "onProcessRtDriverBaosStatusChanged"))
        return;
    adopt(status, rt);
    const rt_drivers_baos_status_map old = rt->getStatus();
    rt->setProperty("status", QVariant::fromValue(status));
    drivers->onProcessRtDriverBaosStatusChanged();
    // Announced every time: the overlay waits for the answer, changed or not.
    if (const auto* bus = status.value(QStringLiteral("1"))) {
        const bool programming = bus->getInfo() && bus->getInfo()->getInProgramming();
        m_owner->m_baosEtsProgMode = programming;
        emit m_owner->baosEtsProgModeChanged(programming);
    } else if (status.isEmpty()) {
        // No bus driver has reported yet (no core, or a project whose core
        // runs none): with no BAOS device there is no programming mode.
        TLOGF(utility::logs::LOG_INFO, QStringLiteral("onProcessRtDriverBaosStatusChanged"),
            QStringLiteral("No BAOS driver status reported; ETS programming mode off"));
        m_owner->m_baosEtsProgMode = false;
        emit m_owner->baosEtsProgModeChanged(false);
    } else {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("onProcessRtDriverBaosStatusChanged"),
            QStringLiteral(
                "Cannot read BAOS ETS Programming mode status for baos driver with key \"1\", due key "
                "not found "));
    }
    release(old.values(), status.values());
}

void DbManRealtime::onProcessRtUsersChanged(const QJsonObject& json)
{
    QJsonObject devices = json;
    const bool installation = json.contains(QLatin1String("mqtt_devices"));
    if (installation)
        devices = json.value(QLatin1String("mqtt_devices")).toObject();
    rt_installation_mqtt_devices_map users;
    if (!read(QJsonValue(devices), users, "onProcessRtUsersChanged"))
        return;
    if (installation) {
        m_owner->m_installationmaster = json.value(QLatin1String("master")).toString();
        m_owner->m_installationdescription = json.value(QLatin1String("description")).toString();
        m_owner->m_installationid = json.value(QLatin1String("installation_id")).toString();
        if (m_owner->delete_rt_user_timer()->isActive()) {
            m_owner->delete_rt_user_timer()->stop();
            emit m_owner->dbHideLoadingScreen();
        }
    }
    // The model keeps copies; the devices read here are the caller's.
    m_owner->modelusers()->setObjectsList(users);
    qDeleteAll(users);
}

void DbManRealtime::onProcessRtUserNotificationsChanged(const QJsonObject& json)
{
    NotifyStore* store = m_owner->notify_store();
    rt_notify_map notifications;
    if (!store || !read(QJsonValue(json), notifications, "onProcessRtUserNotificationsChanged"))
        return;
    adopt(notifications, store);
    const rt_notify_map old = store->getRtUserNotifiations();
    store->setRtUserNotifications(notifications);
    release(old, notifications);
}

void DbManRealtime::onProcessRtSystemNotificationsChanged(const QJsonObject& json)
{
    NotifyStore* store = m_owner->notify_store();
    rt_notify_map notifications;
    if (!store || !read(QJsonValue(json), notifications, "onProcessRtSystemNotificationsChanged"))
        return;
    adopt(notifications, store);
    const rt_notify_map old = store->getRtSystemNotifiations();
    store->setRtSystemNotifications(notifications);
    release(old, notifications);
}
