/*
 * Turns requests arriving as JSON or plain values into requestSet..., requestReset... and
 * requestDelete... calls on the database's project, realtime, presence simulation and command
 * objects, and answers the get requests by emitting signals on the NetMan. A keyed setter runs
 * through keyedRequest, which builds the object, checks its class and passes it to a lambda
 * holding the database call. In that path an empty JSON travels on as a null object and means
 * deletion, while JSON that makes no object stops the request. Several setters first ask online()
 * and silently drop the request when it is false.
 */
#include "netrequests.h"

#include "netjson.h"
#include "netman.h"

#include <database/database.h>
#include <database/migration/migration.h>
#include <logs/classlogs.h>

#include <QDebug>
#include <QMetaType>
#include <QStringList>
#include <QTimer>

using database::definition::cmd_type_database_reset_t;
using database::definition::type_smartbutton_state_t;
using database::persistent::objects::ps_object_element_t;
using utility::logs::LOG_ERROR;
using utility::logs::LOG_INFO;
using utility::logs::LOG_WARNING;

namespace {

// The object of a keyed request as its class T; false when a non-empty JSON
// makes none (logged, nothing to send).
template <typename T>
bool typedObject(const QObject* made, T*& object, const char* type, const QString& function)
{
    // The parameter is const and qobject_cast cannot drop that, hence the const_cast. Casting null
    // gives null, so a null input reaches the final return with object null and counts as success;
    // callers that must not send null test the object themselves.
    object = qobject_cast<T*>(const_cast<QObject*>(made));
    if (made && !object) {
        // After a failed cast the caller gets no pointer it could release, so the object is
        // deleted here. On success it stays alive and passes to the caller through object.
        delete made;
        TLOGF(LOG_ERROR, function,
            QStringLiteral("The request's JSON makes no %1; not sent").arg(QLatin1String(type)));
        return false;
    }
    return true;
}

database::persistent::ps_data_t* projectOf(NetMan& m);

// The object a keyed request names: null for an empty JSON (a deletion);
// false when a non-empty JSON makes no object (logged, nothing to send).
bool keyedObject(const QJsonObject& json, const char* type, const QString& function, QObject*& object)
{
    // Null with a true result is the deletion case, null with a false result the failure, so
    // callers must look at the return value and not at the pointer alone.
    object = nullptr;
    if (json.isEmpty())
        return true;
    object = netjson::deserializeObject(json, type, function);
    return object != nullptr;
}

} // namespace

bool NetRequests::online() const
{
    // Only client mode depends on a server: there the result follows m_serverOnline, while in any
    // other mode it is true whatever that flag holds.
    return m.m_mode != NetMan::NET_MAN_MODE_CLIENT || m.m_serverOnline;
}

bool NetRequests::refusedInDemo(const QString& request, const QString& function) const
{
    // A true result means the request is refused and already logged, so the caller only has to
    // return. Outside the demo nothing is logged.
    if (!m.m_demo)
        return false;
    TLOGF(LOG_WARNING, function,
        QStringLiteral("Not possible to request ") + request + QStringLiteral(" in demo mode, skipping"));
    return true;
}

namespace {

database::persistent::ps_data_t* projectOf(NetMan& m)
{
    return m.database()->getPersistent()->getData();
}

// A keyed request of section: the object made from json as T (null deletes).
template <typename T, typename Send>
void keyedRequest(const QJsonObject& json, const char* type, const QString& function, Send send)
{
    QObject* made = nullptr;
    if (!keyedObject(json, type, function, made))
        return;
    T* object = nullptr;
    if (typedObject(made, object, type, function))
        send(object);
}

} // namespace

void NetRequests::setElement(const QString& key, const QJsonObject& json)
{
    const QString function = QStringLiteral("onGuiRequestSetElement");
    if (!online())
        return;
    auto* elements = projectOf(m)->getElements();
    // Deletion is settled before the class lookup, since an empty JSON carries no "@class" to look
    // up.
    if (json.isEmpty()) {
        elements->requestSetElement(key, nullptr);
        return;
    }
    const QString className = json.value(QStringLiteral("@class")).toString();
    // The elements are handled as pointers, and Qt registers a pointer type under a name ending in
    // an asterisk: a "@class" of "ns::lamp" is looked up as "ns::lamp*". The name has to be
    // registered with QMetaType beforehand, or the request is refused.
    const QByteArray typeName = className.toUtf8() + '*';
    const int typeId = QMetaType::type(typeName.constData());
    const QMetaObject* meta
        = typeId == QMetaType::UnknownType ? nullptr : QMetaType::metaObjectForType(typeId);
    // Only the engine's element kinds: a registered class of another kind,
    // or the generic element, is no element the panel can show.
    const bool elementKind = meta && meta != &ps_object_element_t::staticMetaObject
        && meta->inherits(&ps_object_element_t::staticMetaObject);
    const QString refused
        = QStringLiteral("Cannot deserialize for unregistered metatype class %1; aborting.");
    if (!elementKind) {
        TLOGF(LOG_ERROR, function, refused.arg(className));
        return;
    }
    QObject* made = netjson::deserializeObject(json, typeName.constData(), function);
    // The class check covers only the type named in the JSON; building the object can still fail
    // and give null. Deleting null does nothing, so one branch serves both a missing object and
    // one of the wrong class.
    auto* element = qobject_cast<ps_object_element_t*>(made);
    if (!element) {
        delete made;
        TLOGF(LOG_ERROR, function, refused.arg(className));
        return;
    }
    elements->requestSetElement(key, element);
}

void NetRequests::setItem(const QString& key, const QJsonObject& json)
{
    // This check comes before any parsing, so while a client's server is offline even malformed
    // JSON is dropped without a log entry.
    if (!online())
        return;
    keyedRequest<database::persistent::objects::ps_object_item_t>(json,
        "database::persistent::objects::ps_object_item_t*", QStringLiteral("onGuiRequestSetItem"),
        [&](auto* item) { projectOf(m)->getItems()->requestSetItem(key, item); });
}

void NetRequests::setUser(const QString& key, const QJsonObject& json)
{
    if (!online())
        return;
    keyedRequest<database::persistent::objects::ps_object_user_t>(json,
        "database::persistent::objects::ps_object_user_t*", QStringLiteral("onGuiRequestSetUser"),
        [&](auto* user) { projectOf(m)->getUsers()->requestSetUser(key, user); });
}

// Does not ask online(), and neither do setScenary, setRule and setNotification: their requests
// reach the project object in client mode whatever the server's state.
void NetRequests::setScheduler(const QString& key, const QJsonObject& json)
{
    keyedRequest<database::persistent::objects::ps_object_scheduler_t>(json,
        "database::persistent::objects::ps_object_scheduler_t*", QStringLiteral("onGuiRequestSetScheduler"),
        [&](auto* scheduler) { projectOf(m)->getSchedulers()->requestSetSchedulers(key, scheduler); });
}

void NetRequests::setScenary(const QString& key, const QJsonObject& json)
{
    keyedRequest<database::persistent::objects::ps_object_scenary_t>(json,
        "database::persistent::objects::ps_object_scenary_t*", QStringLiteral("onGuiRequestSetScenary"),
        [&](auto* scenary) { projectOf(m)->getScenary()->requestSetScenary(key, scenary); });
}

void NetRequests::setRule(const QString& key, const QJsonObject& json)
{
    keyedRequest<database::persistent::objects::ps_object_rules_t>(json,
        "database::persistent::objects::ps_object_rules_t*", QStringLiteral("onGuiRequestSetRule"),
        [&](auto* rule) { projectOf(m)->getRules()->requestSetRules(key, rule); });
}

void NetRequests::setNotification(const QString& key, const QJsonObject& json)
{
    keyedRequest<database::persistent::objects::ps_object_notify_t>(json,
        "database::persistent::objects::ps_object_notify_t*", QStringLiteral("onGuiRequestSetNotification"),
        [&](auto* notification) { projectOf(m)->getNotify()->requestSetNotification(key, notification); });
}

void NetRequests::setDriverKnx(const QString& key, const QJsonObject& json)
{
    if (!online())
        return;
    keyedRequest<database::persistent::objects::drivers::ps_object_drivers_knx_bus_t>(json,
        "database::persistent::objects::drivers::ps_object_drivers_knx_bus_t*",
        QStringLiteral("onGuiRequestSetDriverKnx"),
        [&](auto* bus) { projectOf(m)->getDrivers()->getKnx()->requestSetBus(key, bus); });
}

void NetRequests::setDriverBaos(const QString& key, const QJsonObject& json)
{
    if (!online())
        return;
    keyedRequest<database::persistent::objects::drivers::ps_object_drivers_baos_bus_t>(json,
        "database::persistent::objects::drivers::ps_object_drivers_baos_bus_t*",
        QStringLiteral("onGuiRequestSetDriverBaos"), [&](auto* bus) {
            // The driver is switched on before its bus is set, and only if it is off. As this sits
            // in the lambda, JSON that makes no bus leaves the enabled state as it was.
            auto* baos = projectOf(m)->getDrivers()->getBaos();
            if (!baos->getEnabled())
                baos->requestSetEnabled(true);
            baos->requestSetBus(key, bus);
        });
}

void NetRequests::setItems(const QJsonObject& json)
{
    if (!online())
        return;
    // Builds the whole map in one value instead of item by item. The registered name must stand
    // for the same type as the value<> call below, because QVariant returns a default-made, empty
    // map when it cannot convert. An invalid variant means that nothing is sent.
    const QVariant items = netjson::deserializeValue(
        json, QMetaType::type("ps_items_map"), QStringLiteral("onGuiRequestSetItems"));
    if (items.isValid())
        projectOf(m)->getItems()->requestSetItems(items.value<ps_items_map>());
}

void NetRequests::setUsers(const QJsonObject& json)
{
    if (!online())
        return;
    const QVariant users = netjson::deserializeValue(
        json, QMetaType::type("ps_users_map"), QStringLiteral("onGuiRequestSetUsers"));
    if (users.isValid())
        projectOf(m)->getUsers()->requestSetUsers(users.value<ps_users_map>());
}

// Sends the page stack whole or not at all: the pages are gathered in a local map, and the first
// bad page returns before the request. {"0": ["a", "b"], "1": []} gives two pages, the second
// without rooms, while {"0": ["a", 5]} sends nothing.
void NetRequests::setPageStack(const QJsonObject& json)
{
    if (!online())
        return;
    map_stringlist pages;
    if (json.isEmpty()) {
        // The panel always has a first page.
        pages.insert(QStringLiteral("0"), QStringList());
    }
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const bool list = it.value().isArray();
        QStringList rooms;
        // Starts from the array test because toArray() gives an empty array for any other value.
        // The loop would then not run, and {"0": "a"} would pass as a page without rooms.
        bool texts = list;
        for (const QJsonValue& room : it.value().toArray()) {
            texts = texts && room.isString();
            rooms.append(room.toString());
        }
        if (!texts) {
            TLOGF(LOG_ERROR, QStringLiteral("onGuiRequestSetPageStack"),
                QStringLiteral("Page %1 of the page stack is no list of room keys; not sent").arg(it.key()));
            return;
        }
        pages.insert(it.key(), rooms);
    }
    projectOf(m)->getElements()->requestSetPageStack(pages);
}

// An empty JSON is no special case here: it becomes an empty map and is sent like any other.
void NetRequests::setOptions(const QJsonObject& json)
{
    if (!online())
        return;
    projectOf(m)->getElements()->requestSetOptions(json.toVariantMap());
}

void NetRequests::setStorage(const QString& prefix, const QJsonObject& json)
{
    if (!online())
        return;
    projectOf(m)->getStorage()->requestSetObjectList(prefix, json);
}

void NetRequests::setGeneral(const QJsonObject& json)
{
    // A section is replaced, never deleted, so unlike in the keyed setters an empty JSON must not
    // go on as null. It ends in the same warning as JSON that makes no object of this class.
    QObject* made = json.isEmpty()
        ? nullptr
        : netjson::deserializeObject(
            json, "database::persistent::dbs::ps_general_t*", QStringLiteral("onGuiRequestSetGeneral"));
    auto* general = qobject_cast<database::persistent::dbs::ps_general_t*>(made);
    if (!general) {
        delete made;
        qWarning() << "Invalid set general section request due empty content; skipping!";
        return;
    }
    projectOf(m)->requestSetGeneral(general);
}

void NetRequests::setSmartbuttons(const QJsonObject& json)
{
    // Follows the same path as setGeneral: empty JSON, a failed build and a wrong class all leave
    // a null pointer and stop before the project is asked.
    QObject* made = json.isEmpty()
        ? nullptr
        : netjson::deserializeObject(json, "database::persistent::dbs::ps_smartbutton_t*",
            QStringLiteral("onGuiRequestSetSmartbuttons"));
    auto* smartbutton = qobject_cast<database::persistent::dbs::ps_smartbutton_t*>(made);
    if (!smartbutton) {
        delete made;
        qWarning() << "Invalid set smartbuttons section request due empty content; skipping!";
        return;
    }
    projectOf(m)->requestSetSmartButton(smartbutton);
}

void NetRequests::setPresenceSimulation(const QJsonObject& json)
{
    const char* type = "database::persistent::dbs::ps_presencesimulation_t*";
    database::persistent::dbs::ps_presencesimulation_t* settings = nullptr;
    // typedObject accepts a null object as success, so the extra test of settings is what keeps
    // null from being sent when deserialization makes nothing. setDriverClock and setDb rely on
    // the same pair of tests.
    if (typedObject(
            netjson::deserializeObject(json, type, QStringLiteral("onGuiRequestSetPresenceSimulation")),
            settings, type, QStringLiteral("onGuiRequestSetPresenceSimulation"))
        && settings) {
        projectOf(m)->requestSetPresenceSimulation(settings);
    }
}

void NetRequests::setDriverClock(const QJsonObject& json)
{
    const char* type = "database::persistent::objects::drivers::ps_drivers_clock_t*";
    database::persistent::objects::drivers::ps_drivers_clock_t* clock = nullptr;
    if (typedObject(netjson::deserializeObject(json, type, QStringLiteral("onGuiRequestSetDriverClock")),
            clock, type, QStringLiteral("onGuiRequestSetDriverClock"))
        && clock) {
        projectOf(m)->getDrivers()->requestSetClock(clock);
    }
}

// Takes the JSON by value, so whatever the migration does to it stays out of the caller's object.
// Migration has to come before deserialization, which reads the same JSON afterwards.
void NetRequests::setDb(QJsonObject json)
{
    const QString function = QStringLiteral("onGuiRequestSetDb");
    if (!online())
        return;
    database::command::cmd_data_t* command = m.m_database->getCommand();
    // An empty JSON is a command here, not a missing argument: it asks for a database reset of
    // kind all.
    if (json.isEmpty()) {
        command->requestResetDatabase(cmd_type_database_reset_t::all);
        return;
    }
    int error = 0;
    database::migration::migration_t::getInstance()->migrate_persistent(json, error);
    // Only a negative error stops the load. Zero, which is also the starting value, and positive
    // values go on to deserialization.
    if (error < 0) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral("The project cannot be brought to database version %1 (error %2); not sent")
                .arg(database::database_t::getVersion())
                .arg(error));
        return;
    }
    const char* type = "database::persistent::ps_data_t*";
    database::persistent::ps_data_t* data = nullptr;
    if (typedObject(netjson::deserializeObject(json, type, function), data, type, function) && data)
        command->requestPersistentLoadDatabase(data);
}

void NetRequests::datapointCmd(const QString& key, const QString& value)
{
    const QString function = QStringLiteral("datapointCmd");
    TLOGF(LOG_INFO, function,
        QStringLiteral("Try to exec item ") + key + QStringLiteral(" with value = ") + value);
    auto* items = projectOf(m)->getItems();
    // The key is tested before list(key) is called, so an unknown item is logged and list() is
    // asked only for keys the project holds.
    if (!items->getObjects().contains(key)) {
        TLOGF(LOG_ERROR, function,
            QStringLiteral("Item ") + key + QStringLiteral(" not found in persistent database"));
        return;
    }
    items->list(key)->requestSetValue(value);
}

void NetRequests::scenaryTrigger(const QString& key, bool run)
{
    if (m.m_demo) {
        // The demo has no core to run the scene: it shows as running for a while.
        NetMan* netman = &m;
        emit netman->processRtScenaryStatusChanged(key, run);
        if (run) {
            // The timer fires after this method has returned, so the key is captured by value.
            // With netman as the context object, Qt drops the call if netman is destroyed first. A
            // start thus emits true now and false after demoScenaryRunMs, while a stop emits false
            // once and sets no timer.
            QTimer::singleShot(m.m_timings.demoScenaryRunMs, Qt::CoarseTimer, netman,
                [netman, key] { emit netman->processRtScenaryStatusChanged(key, false); });
        }
        return;
    }
    auto* scenary = projectOf(m)->getScenary();
    if (!scenary->getObjects().contains(key)) {
        qCritical() << "Scenary execution failed, since id " << key << " not present in map";
        return;
    }
    scenary->list(key)->requestSetExecution(run);
}

void NetRequests::smartbuttonScenario(const QString& state, const QString& id)
{
    type_smartbutton_state_t chosen;
    if (state == QLatin1String("rec"))
        chosen = type_smartbutton_state_t::recindex;
    else if (state == QLatin1String("stop"))
        chosen = type_smartbutton_state_t::stop;
    m.m_database->getRealtime()->getData()->getSmartbutton()->requestSetRecIndexScena(chosen, id);
}

// Goes to the presence simulation's own data, not to the project section that
// setPresenceSimulation replaces. Day, hour, minute and item are passed on without a range check
// here.
void NetRequests::presenceAction(uint day, uint hour, uint minute, const QString& item, const QString& value)
{
    m.m_database->getPresenceSimulation()->getData()->requestSetAction(day, hour, minute, item, value);
}

// Names the action by the same day, hour, minute and item as presenceAction. The deletions that
// follow take ever fewer of these values and so cover a wider span, down to presenceDelete, which
// takes none.
void NetRequests::presenceDeleteAction(uint day, uint hour, uint minute, const QString& item)
{
    m.m_database->getPresenceSimulation()->getData()->requestDeleteAction(day, hour, minute, item);
}

void NetRequests::presenceDeleteHour(uint day, uint hour)
{
    m.m_database->getPresenceSimulation()->getData()->requestDeleteHour(day, hour);
}

void NetRequests::presenceDeleteDay(uint day)
{
    m.m_database->getPresenceSimulation()->getData()->requestDeleteDay(day);
}

void NetRequests::presenceDelete()
{
    m.m_database->getPresenceSimulation()->getData()->requestDelete();
}

void NetRequests::notificationsEnabled(bool enabled)
{
    // In the demo only the change signal is emitted, so listeners see the new state while the
    // project is not asked to store it.
    if (m.m_demo) {
        emit m.processNotificationEnabledChanged(enabled);
        return;
    }
    projectOf(m)->getNotify()->requestSetEnabled(enabled);
}

// The two flags are independent: both may be set, in which case the system list is reset first,
// and with neither set nothing is requested.
void NetRequests::clearNotifications(bool user, bool system)
{
    auto* notify = m.m_database->getRealtime()->getData()->getNotify();
    if (system)
        notify->requestResetSysNotification();
    if (user)
        notify->requestResetUserNotification();
}

void NetRequests::notificationRead(const QString& key, bool read, bool system)
{
    auto* notify = m.m_database->getRealtime()->getData()->getNotify();
    // System and user notifications are looked up in separate lists, so the key is searched only
    // in the one the flag picks. A key found in neither way gives null, which is logged and ends
    // the request.
    auto* notification = system ? notify->syslist(key) : notify->userlist(key);
    if (!notification) {
        TLOGF(LOG_WARNING,
            system ? QStringLiteral("onRealtimeSystemNotificationSetRead")
                   : QStringLiteral("onRealtimeUserNotificationSetRead"),
            QStringLiteral("No realtime notification %1; nothing to mark").arg(key));
        return;
    }
    notification->requestSetRead(read);
}

void NetRequests::getItem(const QString& key)
{
    auto* items = projectOf(m)->getItems();
    // Emits a reply in either case: an unknown key is answered with an empty object, so the
    // receiver can tell that the item does not exist instead of waiting.
    emit m.processItemChanged(key,
        items->getObjects().contains(key) ? netjson::serializeObject(items->list(key),
            "database::persistent::objects::ps_object_item_t*", QStringLiteral("onGuiRequestGetItem"))
                                          : QJsonObject());
}

void NetRequests::getRtPresenceSimulation()
{
    emit m.processRtPresenceSimulationChanged(
        netjson::serializeObject(m.m_database->getRealtime()->getData()->getPresencesimulation(),
            "database::realtime::dbs::rt_presencesimulation_t*",
            QStringLiteral("onGuiRequestRtGetPresenceSimulation")));
}

void NetRequests::getPresenceSimulationData()
{
    // Sends what getJdata() returns as it is, whereas getRtPresenceSimulation has to serialize a
    // realtime object through netjson first.
    emit m.processPresenceSimulationDataChanged(m.m_database->getPresenceSimulation()->getJdata());
}

void NetRequests::getRtSystemDateTime()
{
    const QDateTime dateTime = m.m_database->getRealtime()->getData()->getSystem()->getDatetime();
    // An invalid date and time is not reported: no signal is emitted, so a requester must not
    // count on an answer, unlike with getItem.
    if (dateTime.isValid())
        emit m.processRtSystemDateTime(dateTime);
}
