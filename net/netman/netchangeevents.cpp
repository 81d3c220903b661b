/*
 * Turns changes of the persistent and realtime databases into NetMan's process… signals. Handlers
 * given a key look the object up in the database as it is now, while most section handlers forward
 * the payload of the packet they receive. The two whole-database handlers compare the current
 * field hashes with the lists remembered in NetMan, act on the differences and then replace those
 * lists. The rest log errors, time the consistency checks and resend all item values at once.
 */
#include "netchangeevents.h"

#include "netinstallation.h"
#include "netjson.h"
#include "netman.h"

#include "dbtopics.h"

#include <database/database.h>
#include <database/definition/rt_type_database_field.h>
#include <logs/classlogs.h>

#include <QStringList>

using database::definition::rt_type_database_field_t;
using utility::logs::LOG_ERROR;
using utility::logs::LOG_FULL;
using utility::logs::LOG_INFO;
using utility::logs::LOG_WARNING;

namespace {

// The system notification a panel raises once a database migration is done.
const QString MIGRATION_DONE_NOTICE = QStringLiteral("6001");

void info(const QString& function, const QString& message)
{
    TLOGF(LOG_INFO, function, message);
}

// A keyed object of a section: its JSON when the section still holds it,
// else an empty object (it is gone).
template <typename Map, typename Object>
QJsonObject keyedObject(const Map& map, const QString& key, Object* object, const QString& word,
    const char* type, const QString& function)
{
    // The caller has already looked the object up, whether or not the key exists. The pointer is
    // therefore passed on only after the map confirms the key.
    if (!map.contains(key)) {
        info(function, word + key + QStringLiteral(" deleted"));
        return QJsonObject();
    }
    info(function, word + key + QStringLiteral(" added or modify"));
    return netjson::serializeObject(object, type, function);
}

// A missing payload, or one that is not a JSON object, gives an empty object, which section()
// reports as cleared.
QJsonObject payloadObject(const QJsonObject& packet)
{
    return packet.value(QStringLiteral("payload")).toObject();
}

// A section from the payload, logged with its "cleared" or "changed" line
// (an empty changedLine logs only the cleared case).
QJsonObject section(const QJsonObject& packet, const QString& function, const QString& clearedLine,
    const QString& changedLine)
{
    const QJsonObject payload = payloadObject(packet);
    // Only the log line depends on this test. The payload is returned either way, so a cleared
    // section reaches the GUI as an empty object.
    if (payload.isEmpty())
        info(function, clearedLine);
    else if (!changedLine.isEmpty())
        info(function, changedLine);
    return payload;
}

} // namespace

// The key travels beside the object because an empty object alone would not tell the receiver
// which item is gone. The other keyed handlers below follow the same pattern.
void NetChangeEvents::item(const QString& key)
{
    auto* items = m.m_database->getPersistent()->getData()->getItems();
    emit m.processItemChanged(key,
        keyedObject(items->getObjects(), key, items->list(key), QStringLiteral("Item "),
            "database::persistent::objects::ps_object_item_t*", QStringLiteral("onPersistentChangeItem")));
}

void NetChangeEvents::element(const QString& key)
{
    auto* elements = m.m_database->getPersistent()->getData()->getElements();
    emit m.processElementChanged(key,
        keyedObject(elements->getObjects(), key, elements->list(key), QStringLiteral("Elements "),
            "ps_object_element_t*", QStringLiteral("onPersistentChangeElement")));
}

void NetChangeEvents::notification(const QString& key)
{
    auto* notify = m.m_database->getPersistent()->getData()->getNotify();
    emit m.processNotificationChanged(key,
        keyedObject(notify->getObjects(), key, notify->list(key), QStringLiteral("Notification "),
            "database::persistent::objects::ps_object_notify_t*",
            QStringLiteral("onPersistentChangeNotifyObjects")));
}

void NetChangeEvents::rule(const QString& key)
{
    auto* rules = m.m_database->getPersistent()->getData()->getRules();
    emit m.processRuleChanged(key,
        keyedObject(rules->getObjects(), key, rules->list(key), QStringLiteral("Rules "),
            "database::persistent::objects::ps_object_rules_t*",
            QStringLiteral("onPersistentChangeRulesObjects")));
}

void NetChangeEvents::scheduler(const QString& key)
{
    auto* schedulers = m.m_database->getPersistent()->getData()->getSchedulers();
    emit m.processSchedulerChanged(key,
        keyedObject(schedulers->getObjects(), key, schedulers->list(key), QStringLiteral("Schedulers "),
            "database::persistent::objects::ps_object_scheduler_t*",
            QStringLiteral("onPersistentChangeScheduler")));
}

void NetChangeEvents::scenary(const QString& key)
{
    auto* scenary = m.m_database->getPersistent()->getData()->getScenary();
    emit m.processScenaryChanged(key,
        keyedObject(scenary->getObjects(), key, scenary->list(key), QStringLiteral("Scenary "),
            "database::persistent::objects::ps_object_scenary_t*",
            QStringLiteral("onPersistentChangeScenaryObjects")));
}

// Buses are held by the driver, under getBus() and list_bus(). Map and lookup must come from the
// same driver, since keyedObject() trusts the map's answer for the pointer.
void NetChangeEvents::driverKnxBus(const QString& key)
{
    auto* knx = m.m_database->getPersistent()->getData()->getDrivers()->getKnx();
    emit m.processDriverKnxChanged(key,
        keyedObject(knx->getBus(), key, knx->list_bus(key), QStringLiteral("Driver knx "),
            "database::persistent::objects::drivers::ps_object_drivers_knx_bus_t*",
            QStringLiteral("onPersistentChangeDriverKnxBus")));
}

void NetChangeEvents::driverBaosBus(const QString& key)
{
    auto* baos = m.m_database->getPersistent()->getData()->getDrivers()->getBaos();
    emit m.processDriverBaosChanged(key,
        keyedObject(baos->getBus(), key, baos->list_bus(key), QStringLiteral("Driver baos "),
            "database::persistent::objects::drivers::ps_object_drivers_baos_bus_t*",
            QStringLiteral("onPersistentChangeDriverBaosBus")));
}

void NetChangeEvents::user(const QString& key)
{
    auto* users = m.m_database->getPersistent()->getData()->getUsers();
    emit m.processUserChanged(key,
        keyedObject(users->getObjects(), key, users->list(key), QStringLiteral("User "),
            "database::persistent::objects::ps_object_user_t*", QStringLiteral("onPersistentChangeUser")));
}

// With no text for the changed case, an ordinary change of the map is sent on without a log line.
// Only a cleared map is logged.
void NetChangeEvents::items(const QJsonObject& packet)
{
    emit m.processItemsChanged(section(
        packet, QStringLiteral("onPersistentChangeItems"), QStringLiteral("Items map cleared "), QString()));
}

void NetChangeEvents::users(const QJsonObject& packet)
{
    emit m.processUsersChanged(section(
        packet, QStringLiteral("onPersistentChangeUsers"), QStringLiteral("Users map cleared "), QString()));
}

void NetChangeEvents::pageStack(const QJsonObject& packet)
{
    emit m.processPageStackChanged(section(packet, QStringLiteral("onPersistentChangePageStack"),
        QStringLiteral("Page stack cleared"), QStringLiteral("Page stack added or modify")));
}

void NetChangeEvents::options(const QJsonObject& packet)
{
    emit m.processOptionsChanged(section(packet, QStringLiteral("onPersistentChangeOptions"),
        QStringLiteral("Options cleared"), QStringLiteral("Options added or modify")));
}

void NetChangeEvents::general(const QJsonObject& packet)
{
    emit m.processGeneralChanged(section(packet, QStringLiteral("onPersistentChangeGeneral"),
        QStringLiteral("General cleared"), QStringLiteral("General modified")));
}

void NetChangeEvents::driversKnx(const QJsonObject& packet)
{
    emit m.processDriversKnxChanged(section(packet, QStringLiteral("onPersistentChangeDriversKnx"),
        QStringLiteral("KNX drivers deleted"), QStringLiteral("KNX drivers added or modify")));
}

void NetChangeEvents::driversBaos(const QJsonObject& packet)
{
    emit m.processDriversBaosChanged(section(packet, QStringLiteral("onPersistentChangeDriversBaos"),
        QStringLiteral("Baos drivers deleted"), QStringLiteral("Baos drivers added or modify")));
}

// Goes past section(), so nothing is logged here, and an empty payload is still sent on.
void NetChangeEvents::driversClock(const QJsonObject& packet)
{
    emit m.processDriverClockChanged(payloadObject(packet));
}

// The payload is a bare boolean here. Anything else, such as a missing value, the number 1 or the
// string "true", reads as false.
void NetChangeEvents::notifyEnabled(const QJsonObject& packet)
{
    emit m.processNotificationEnabledChanged(packet.value(QStringLiteral("payload")).toBool(false));
}

// Takes no packet: the flag is read from the database, so the signal carries the value held now.
void NetChangeEvents::driversKnxEnabled()
{
    emit m.processDriverKnxEnabledChanged(
        m.m_database->getPersistent()->getData()->getDrivers()->getKnx()->getEnabled());
}

void NetChangeEvents::driversBaosEnabled()
{
    emit m.processDriverBaosEnabledChanged(
        m.m_database->getPersistent()->getData()->getDrivers()->getBaos()->getEnabled());
}

// Sends the whole section as the database holds it now, not the single change that led here.
void NetChangeEvents::presenceSimulation()
{
    emit m.processPresenceSimulationChanged(
        netjson::serializeObject(m.m_database->getPersistent()->getData()->getPresencesimulation(),
            "database::persistent::dbs::ps_presencesimulation_t*",
            QStringLiteral("onPersistentChangePresenceSimulation")));
}

void NetChangeEvents::smartButton()
{
    emit m.processSmartbuttonsChanged(
        netjson::serializeObject(m.m_database->getPersistent()->getData()->getSmartbutton(),
            "database::persistent::dbs::ps_smartbutton_t*", QStringLiteral("onPersistentChangeSmartButton")));
}

// Finds the storage prefix in the topic and sends it with the payload. The prefix is what follows
// the "storage" level, with the slashes between its parts kept.
void NetChangeEvents::storage(const QJsonObject& packet)
{
    const QStringList levels = packet.value(QStringLiteral("topic")).toString().split(QLatin1Char('/'));
    // indexOf gives -1 when there is no such level, so first is then 0 and the prefix stays empty.
    // For "a/storage/x/y" the level is at 1 and first becomes 2.
    int first = levels.indexOf(QStringLiteral("storage")) + 1;
    // The engine keeps the prefixes in the section's "objects_list": that
    // level names no prefix.
    if (first > 0 && levels.value(first) == QLatin1String("objects_list"))
        ++first;
    // Stays empty as well when the topic ends at "storage" or "objects_list", since the loop then
    // has no level to read.
    QString prefix;
    if (first > 0) {
        // "a/storage/objects_list/x/y" starts at 3: the first pass sets "x", the second makes it
        // "x/y". Taking the first level as it is avoids a leading slash.
        for (int i = first; i < levels.size(); ++i)
            prefix = i == first ? levels.at(i) : QStringLiteral("%1/%2").arg(prefix, levels.at(i));
    }
    emit m.processStorageChanged(prefix, payloadObject(packet));
}

// Compares every current field hash with the one remembered from the last call. However many
// fields differ, the whole database is sent once.
void NetChangeEvents::persistentDatabase()
{
    database::persistent::persistent_t* persistent = m.m_database->getPersistent();
    const QMap<QString, QString> hashes = persistent->getHashList();
    int changed = 0;
    for (auto it = hashes.cbegin(); it != hashes.cend(); ++it) {
        // A field not remembered yet is compared with an empty string, the default of QMap::value.
        // A result above 0 counts as a change.
        if (persistent->checkHash(it.key(), m.m_persistentHashList.value(it.key()), false) > 0)
            ++changed;
    }
    if (changed > 0)
        emit m.reloadDb(persistent->getJdata());
    // Must follow the comparison, which needs the old list. Without this step the same differences
    // would be found again on the next call and the database sent once more.
    m.m_persistentHashList = persistent->getHashList();
}

// Sends one item's new value to the GUI. An unknown key or an empty value is logged and goes no
// further.
void NetChangeEvents::realtimeItem(const QString& key)
{
    const QString function = QStringLiteral("onRealtimeChangeItem");
    auto* items = m.m_database->getRealtime()->getData()->getItems();
    // Has to come before list(key), whose result is dereferenced below without a test of its own.
    if (!items->getObjects().contains(key)) {
        TLOGF(LOG_ERROR, function, QStringLiteral("No item found ") + key);
        return;
    }
    const QString value = items->list(key)->getValue();
    if (value.isEmpty()) {
        TLOGF(LOG_WARNING, function, QStringLiteral("Value item ") + key + QStringLiteral(" is void"));
        return;
    }
    emit m.datapointEvent(key, value);
    // Keys on the GUI function list get a second signal with the same value, after the general
    // one.
    if (m.m_guifunctionKeyList.contains(key))
        emit m.processGuifunctionItemChanged(key, value);
}

// Sends whether the scenary is executing. The key is tested first because the looked-up object is
// dereferenced without a further check.
void NetChangeEvents::realtimeScenary(const QString& key)
{
    auto* scenary = m.m_database->getRealtime()->getData()->getScenary();
    if (!scenary->getObjects().contains(key)) {
        TLOGF(LOG_ERROR, QStringLiteral("onRealtimeChangeScenaryObjects"),
            QStringLiteral("Proccessing realtime scenary event for key ") + key
                + QStringLiteral(" failed, key not found; aborting"));
        return;
    }
    emit m.processRtScenaryStatusChanged(key, scenary->list(key)->getExecution());
}

// The first half holds the system notifications, the second the user's; userNotifications() relies
// on that order. The system half is complete here, with the migration notice still in it.
QPair<QJsonObject, QJsonObject> NetChangeEvents::notifications() const
{
    auto* notify = m.m_database->getRealtime()->getData()->getNotify();
    const QString function = QStringLiteral("getRtNotifications");
    return qMakePair(
        netjson::serializeValue(QVariant::fromValue(notify->getSysNotify()), function).toObject(),
        netjson::serializeValue(QVariant::fromValue(notify->getUserNotify()), function).toObject());
}

QJsonObject NetChangeEvents::filteredSystemNotifications() const
{
    // The map is a local copy, so erasing from it leaves the notice in the database. Only the view
    // sent to the GUI lacks it.
    rt_notify_map notifications = m.m_database->getRealtime()->getData()->getNotify()->getSysNotify();
    for (auto it = notifications.begin(); it != notifications.end();) {
        // erase() returns the entry after the removed one, so the iterator moves on by itself only
        // when nothing was erased. An entry without an object has no name to compare and stays in
        // the map.
        if (it.value() && it.value()->getName() == MIGRATION_DONE_NOTICE)
            it = notifications.erase(it);
        else
            ++it;
    }
    return netjson::serializeValue(
        QVariant::fromValue(notifications), QStringLiteral("onRealtimeChangeSystemNotify"))
        .toObject();
}

void NetChangeEvents::userNotifications()
{
    emit m.processRtUserNotificationsChanged(notifications().second);
}

// Sends the filtered map and not notifications().first, which would still contain the migration
// notice.
void NetChangeEvents::systemNotifications()
{
    emit m.processRtSystemNotificationsChanged(filteredSystemNotifications());
}

// The key serves only the log. The whole map of that kind is sent whether or not the key is still
// in it, and a deletion reaches the GUI by the key's absence from that map.
void NetChangeEvents::notificationKey(const QString& key, bool system, const QString& function)
{
    auto* notify = m.m_database->getRealtime()->getData()->getNotify();
    const bool held = system ? notify->getSysNotify().contains(key) : notify->getUserNotify().contains(key);
    if (!held) {
        TLOGF(LOG_FULL, function,
            QStringLiteral("Notify ") + key + QStringLiteral(" is empty, maby deleting nitification"));
    }
    if (system)
        systemNotifications();
    else
        userNotifications();
}

void NetChangeEvents::smartButtonState()
{
    auto* smartbutton = m.m_database->getRealtime()->getData()->getSmartbutton();
    emit m.processRtScenarySmartbuttonStatusChanged(
        smartbutton->getRecScena(), smartbutton->getState().ToString());
}

void NetChangeEvents::systemDateTime()
{
    const QDateTime dateTime = m.m_database->getRealtime()->getData()->getSystem()->getDatetime();
    // An invalid time is dropped without a log line, so receivers of this signal never see one.
    if (dateTime.isValid())
        emit m.processRtSystemDateTime(dateTime);
}

void NetChangeEvents::realtimePresenceSimulation()
{
    emit m.processRtPresenceSimulationChanged(
        netjson::serializeObject(m.m_database->getRealtime()->getData()->getPresencesimulation(),
            "database::realtime::dbs::rt_presencesimulation_t*",
            QStringLiteral("onRealtimeChangePresenceSimulation")));
}

// Sends the complete presence simulation data, whatever part of it changed.
void NetChangeEvents::presenceSimulationData()
{
    info(QStringLiteral("onPresenceSimulationUpdatedDatabase"),
        QStringLiteral("Presence simulation change database"));
    emit m.processPresenceSimulationDataChanged(m.m_database->getPresenceSimulation()->getJdata());
}

// Goes through the realtime fields and resends those whose hash differs from the remembered one.
// Unlike persistentDatabase(), it does not send the database as a whole: each known field goes out
// through its own signals, and a changed field without a branch here sends nothing.
void NetChangeEvents::realtimeDatabase()
{
    database::realtime::realtime_t* realtime = m.m_database->getRealtime();
    const QMap<QString, QString> hashes = realtime->getHashList();
    for (auto it = hashes.cbegin(); it != hashes.cend(); ++it) {
        // A result of 0 or below means unchanged. The remembered list must stay as it was until
        // the loop ends, because every pass compares against it.
        if (realtime->checkHash(it.key(), m.m_realtimeHashList.value(it.key())) <= 0)
            continue;
        const QString& field = it.key();
        if (field == rt_type_database_field_t::items.ToString()) {
            const auto items = realtime->getData()->getItems()->getObjects();
            // An empty value is sent here, where realtimeItem() would hold it back, and an entry
            // without an object counts as empty. Only datapointEvent goes out, without the extra
            // signal for the GUI function keys.
            for (auto item = items.cbegin(); item != items.cend(); ++item)
                emit m.datapointEvent(item.key(), item.value() ? item.value()->getValue() : QString());
        } else if (field == rt_type_database_field_t::notify.ToString()) {
            // One hash covers both kinds of notification and does not tell which changed, so both
            // maps are sent.
            userNotifications();
            systemNotifications();
        } else if (field == rt_type_database_field_t::smartbutton.ToString()) {
            smartButtonState();
        } else if (field == rt_type_database_field_t::scenary.ToString()) {
            const auto scenary = realtime->getData()->getScenary()->getObjects();
            // A scene without an object is reported as not executing.
            for (auto scene = scenary.cbegin(); scene != scenary.cend(); ++scene)
                emit m.processRtScenaryStatusChanged(
                    scene.key(), scene.value() && scene.value()->getExecution());
        } else if (field == rt_type_database_field_t::installation.ToString()) {
            // As a change of the whole installation object.
            m.m_installation->installationChanged(QJsonObject {
                { QStringLiteral("topic"), DB_TOPIC_REALTIME_STATUS + QStringLiteral("/installation") } });
        }
    }
    // Stored for all fields at once, including those that had no branch above, so that they do not
    // count as changed again next time.
    m.m_realtimeHashList = realtime->getHashList();
}

void NetChangeEvents::error(const QString& slot)
{
    TLOGF(LOG_ERROR, slot, QStringLiteral("Slots:") + slot);
}

// The failure is logged like any other and then also passed on with its code and message, so the
// GUI can show it.
void NetChangeEvents::presenceSimulationError(const QString& slot, int code, const QString& message)
{
    error(slot);
    emit m.processPresenceSimulationError(code, message);
}

// Logs one step of a consistency check with the time since the previous step and the running
// total. The measured time therefore belongs to the work done before this call.
void NetChangeEvents::consistencyStep(
    bool persistent, int step, int numberOfSteps, const QString& field, const QString& message)
{
    // Each check has a clock of its own, so steps of the persistent and the realtime check may
    // arrive interleaved without spoiling each other's times.
    StepClock& clock = persistent ? m_persistentSteps : m_realtimeSteps;
    const QTime now = QTime::currentTime();
    // Step 0 begins a new run. A clock that was never set is started too, so a run first seen at a
    // later step begins at 0 seconds instead of measuring from an invalid time.
    if (step == 0 || !clock.start.isValid()) {
        clock.start = now;
        clock.total = 0;
    }
    // Step 0 at 10:00:00.0 gives 0. Step 1 at 10:00:01.5 gives 1.5 with a total of 1.5, and step 2
    // at 10:00:02.0 gives 0.5 with a total of 2.
    const float seconds = float(clock.start.msecsTo(now)) / 1000.0f;
    // Moving the start to now makes the next step measure only its own span; the sum is kept
    // separately in total.
    clock.start = now;
    clock.total += seconds;
    info(persistent ? QStringLiteral("onPersistentConsistencyStep")
                    : QStringLiteral("onRealtimeConsistencyStep"),
        (persistent ? QStringLiteral("Consistency check step ")
                    : QStringLiteral("Consistency realtime sync step "))
            + QString::number(step) + QLatin1Char('/') + QString::number(numberOfSteps) + QLatin1Char(' ')
            + field + QStringLiteral(": ") + message + QLatin1Char(' ') + QString::number(seconds, 'g', 6)
            + QStringLiteral(" sec tot: ") + QString::number(clock.total, 'g', 6) + QStringLiteral(" sec"));
}

// Sends every item, changed or not. Empty values go out too, unlike in realtimeItem(), so each key
// in the map gets a signal.
void NetChangeEvents::sendAllItemValues()
{
    const auto items = m.m_database->getRealtime()->getData()->getItems()->getObjects();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const QString value = it.value() ? it.value()->getValue() : QString();
        emit m.datapointEvent(it.key(), value);
        // The same second signal as in realtimeItem(), so a full resend also reaches those who
        // listen only for the GUI function keys.
        if (m.m_guifunctionKeyList.contains(it.key()))
            emit m.processGuifunctionItemChanged(it.key(), value);
    }
}
