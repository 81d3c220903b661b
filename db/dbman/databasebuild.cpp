/*
 * Builds the manager's working copy of a project from JSON, empties it, and turns it back into
 * JSON to send out. A load runs through createDatabase: the network link is closed, the sections
 * become store objects, the link is reopened, and the checks run on the result. Most stores are
 * swapped through an empty standby, so the manager still has an object to hand out while the new
 * one is read; the driver store is null during that time. A section that cannot be read falls back
 * to a default object without stopping the others. Replaced objects go through deleteLater, so
 * freeing them needs a running event loop.
 */
#include "databasebuild.h"

#include "dbman.h"
#include "netmanlink.h"

#include <cloudstore/cloudstore.h>
#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/favorites.h>
#include <guifuncstore/guifuncstore.h>
#include <itemstore/itemstore.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>
#include <scenarystore/scenarystore.h>
#include <schedulerstore/schedulerstore.h>
#include <storemodels/pressimmodel.h>
#include <userstore/userstore.h>

#include <database/definition/type_interfaces_baos.h>
#include <database/persistent/objects/drivers/ps_drivers_clock.h>
#include <database/persistent/objects/drivers/ps_object_driver_baos_bus_detail.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSignalBlocker>

using database::persistent::dbs::ps_general_t;
using database::persistent::dbs::ps_presencesimulation_t;
using database::persistent::dbs::ps_smartbutton_t;
using database::persistent::objects::drivers::ps_drivers_clock_t;
using database::persistent::objects::drivers::ps_object_driver_baos_bus_detail_t;
using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;
using database::realtime::dbs::rt_astronomical_t;

namespace {

// A missing key or a value that is not an object gives an empty object, so calls can be nested:
// section(section(json, "storage"), "objects_list") works even when "storage" is absent.
QJsonObject section(const QJsonObject& json, const char* key)
{
    return json.value(QLatin1String(key)).toObject();
}

// Without explicit C++ ownership the QML engine may garbage-collect an object that a script
// received from an invokable call. Null is accepted and ignored.
void keepForProgram(QObject* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

// The driver store's request signals and the manager's slots of the same
// names with onRequest in place of dbRequest.
const char* const driverRequests[] = {
    "GetRtDriverKnxInterfaces()",
    "GetRtDriverKnxStatus()",
    "DriverKnxInterfaceSetPhysicalAddress(int,QString)",
    "GetRtDriverBaosInterfaces()",
    "GetRtDriverBaosStatus()",
};

// Joins the two halves of a signature: "dbRequest" and "GetRtDriverBaosStatus()" give
// "dbRequestGetRtDriverBaosStatus()", the same rest with "onRequest" gives the matching slot. The
// result owns its bytes, so it lives through the call it is passed to.
QByteArray prefixed(const char* prefix, const char* rest)
{
    return QByteArray(prefix) + rest;
}

} // namespace

// The owner is only borrowed and is used without a null test throughout, so it must be valid and
// outlive this object.
DbManBuild::DbManBuild(DbMan* owner)
    : m_owner(owner)
{
}

// Turns one section into a new T and returns null when the deserializer throws or yields nothing;
// callers then create a default object. Only a thrown error is logged, and name serves just to
// label it. The caller takes over the result and has to give it a parent.
template <typename T>
T* DbManBuild::read(const QJsonObject& conf, const char* name) const
{
    try {
        T* object = m_owner->serializer()->deserialize<T*>(conf);
        if (object)
            return object;
    } catch (const QJsonDeserializationException& error) {
        const QString text = QStringLiteral("Section \"%1\" refused, its defaults are kept: %2")
                                 .arg(QLatin1String(name), QString::fromUtf8(error.what()));
        qWarning().noquote() << text;
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("createDatabase"), text);
        return nullptr;
    }
    return nullptr;
}

// Swaps the current store for an empty one instead of null, so code that reads the getter
// afterwards still finds an object. With no store set nothing happens, and none is created.
template <typename T>
void DbManBuild::destroyStore(T* (DbMan::*get)() const, void (DbMan::*set)(T*))
{
    T* old = (m_owner->*get)();
    if (!old)
        return;
    auto* empty = new T(m_owner);
    keepForProgram(empty);
    (m_owner->*set)(empty);
    // Deletion waits for the event loop, so code still running on the old store, such as a handler
    // of the change just announced, does not lose it underneath.
    old->deleteLater();
}

// Puts a store read from conf in place of the current one. The old store is retired through the
// destroy function of its own kind rather than destroyStore directly, because some of those also
// undo signal connections. Where a store existed, the setter runs twice: once for the empty
// standby, once for the fresh store.
template <typename T>
void DbManBuild::replace(T* (DbMan::*get)() const, void (DbMan::*set)(T*), void (DbManBuild::*destroy)(),
    const QJsonObject& conf, const char* name)
{
    T* standby = nullptr;
    if ((m_owner->*get)()) {
        (this->*destroy)();
        // This is the empty store that destroy just installed, not the old one, which is already
        // queued for deletion. It is kept only to be released once the fresh store has taken over.
        standby = (m_owner->*get)();
    }
    T* fresh = read<T>(conf, name);
    // A refused section still ends with a usable store, so the create functions can use the getter
    // right after replace without a null test.
    if (!fresh)
        fresh = new T();
    fresh->setParent(m_owner);
    keepForProgram(fresh);
    (m_owner->*set)(fresh);
    if (standby)
        standby->deleteLater();
}

// Rebuilds the whole copy from one project JSON. Sections missing from json arrive as empty
// objects, so their stores are replaced as well and nothing of the previous project stays in them.
void DbManBuild::createDatabase(const QJsonObject& json)
{
    if (m_owner->netman_connected())
        m_owner->disconnectNetMan();
    m_owner->readVersion();
    m_owner->readEtsInfo();

    createDriverStore(section(json, "drivers"));
    createItemStore(section(json, "items"));
    createElementStore(section(json, "elements"));
    createSchedulerStore(section(json, "schedulers"));
    createScenaryStore(section(json, "scenary"));
    createGuiFuncStore(section(section(json, "storage"), "objects_list"));
    createRulesStore(section(json, "rules"));
    createNotificationsStore(section(json, "notify"));
    createVersions(section(json, "versions"));
    createCloudStore();
    createGeneral(section(json, "general"));
    createPresenceSimulation(section(json, "presencesimulation"));
    createSmartbuttons(section(json, "smartbutton"));
    createUserStore(section(json, "users"));

    // The link has to be back before the checks, because some of their repairs go to the core and
    // wait for its answer.
    m_owner->reconnectNetMan();
    // Comes before checkBaosDb, whose item rules rely on a driver being there.
    checkBaosDriver();
    m_owner->checkPageStack();
    m_owner->checkUsers();
    m_owner->checkPresenceSimulationElement();
    m_owner->checkFavorites();
    m_owner->checkBaosDb();
    // Travels over the connection createDriverStore made to the manager's
    // onRequestGetRtDriverBaosStatus slot, so it has to follow both the store's creation and the
    // reconnect.
    if (DriverStore* drivers = m_owner->driver_store())
        emit drivers->dbRequestGetRtDriverBaosStatus();
}

void DbManBuild::createElementStore(const QJsonObject& conf)
{
    replace<ElementStore>(&DbMan::element_store, &DbMan::setElement_store, &DbManBuild::destroyElementStore, conf,
        "elements");
    // The connection belongs to the store object, not to the manager's property, so it must be
    // made again for the store replace has just installed.
    QObject::connect(m_owner->element_store(), &ElementStore::optionsChanged, m_owner,
        &DbMan::onElementStoreOptionsChanged, Qt::UniqueConnection);
}

void DbManBuild::destroyElementStore()
{
    // The old store lives on until the event loop deletes it; disconnecting now keeps a late
    // optionsChanged from it from reaching the manager. The empty successor is not connected.
    if (ElementStore* old = m_owner->element_store())
        QObject::disconnect(old, &ElementStore::optionsChanged, m_owner, &DbMan::onElementStoreOptionsChanged);
    destroyStore<ElementStore>(&DbMan::element_store, &DbMan::setElement_store);
}

void DbManBuild::createItemStore(const QJsonObject& conf)
{
    replace<ItemStore>(&DbMan::item_store, &DbMan::setItem_store, &DbManBuild::destroyItemStore, conf, "items");
}

void DbManBuild::destroyItemStore()
{
    destroyStore<ItemStore>(&DbMan::item_store, &DbMan::setItem_store);
}

void DbManBuild::createSchedulerStore(const QJsonObject& conf)
{
    replace<SchedulerStore>(&DbMan::scheduler_store, &DbMan::setScheduler_store, &DbManBuild::destroySchedulerStore,
        conf, "schedulers");
}

void DbManBuild::destroySchedulerStore()
{
    destroyStore<SchedulerStore>(&DbMan::scheduler_store, &DbMan::setScheduler_store);
}

void DbManBuild::createScenaryStore(const QJsonObject& conf)
{
    replace<ScenaryStore>(&DbMan::scenary_store, &DbMan::setScenary_store, &DbManBuild::destroyScenaryStore, conf,
        "scenary");
}

void DbManBuild::destroyScenaryStore()
{
    destroyStore<ScenaryStore>(&DbMan::scenary_store, &DbMan::setScenary_store);
}

void DbManBuild::createRulesStore(const QJsonObject& conf)
{
    replace<RulesStore>(&DbMan::rules_store, &DbMan::setRules_store, &DbManBuild::destroyRulesStore, conf, "rules");
}

void DbManBuild::destroyRulesStore()
{
    destroyStore<RulesStore>(&DbMan::rules_store, &DbMan::setRules_store);
}

void DbManBuild::createUserStore(const QJsonObject& conf)
{
    replace<UserStore>(&DbMan::user_store, &DbMan::setUser_store, &DbManBuild::destroyUserStore, conf, "users");
}

void DbManBuild::destroyUserStore()
{
    destroyStore<UserStore>(&DbMan::user_store, &DbMan::setUser_store);
}

void DbManBuild::createGuiFuncStore(const QJsonObject& conf)
{
    replace<GuiFuncStore>(&DbMan::guifunc_store, &DbMan::setGuifunc_store, &DbManBuild::destroyGuiFuncStore, conf,
        "storage");
    // Works on the store just installed, so it must follow replace; it also runs when the section
    // was refused and the store holds defaults.
    m_owner->applyGuiFunctions();
}

void DbManBuild::destroyGuiFuncStore()
{
    destroyStore<GuiFuncStore>(&DbMan::guifunc_store, &DbMan::setGuifunc_store);
}

// Loads the stored notifications, connects the read marks to the network manager, and then fills
// in the realtime lists it holds at the moment. Without a network manager or an answer from it,
// the function ends early and the store keeps what the section gave it.
void DbManBuild::createNotificationsStore(const QJsonObject& conf)
{
    replace<NotifyStore>(&DbMan::notify_store, &DbMan::setNotify_store, &DbManBuild::destroyNotificationsStore, conf,
        "notify");
    QObject* netman = m_owner->networkManager();
    NotifyStore* store = m_owner->notify_store();
    DbManNetLink::connectQueued(store, "rtSystemNotificationSetRead(QString,bool)", netman,
        "onRealtimeSystemNotificationSetRead(QString,bool)");
    DbManNetLink::connectQueued(store, "rtUserNotificationSetRead(QString,bool)", netman,
        "onRealtimeUserNotificationSetRead(QString,bool)");

    // The realtime lists the network manager holds now, system first.
    QPair<QJsonObject, QJsonObject> lists;
    if (!netman || !m_owner->m_netlink->rtNotifications(lists))
        return;
    // Each list is read on its own: if the system list is refused it becomes empty, and the user
    // list is still filled.
    auto readList = [this](const QJsonObject& json) {
        try {
            return m_owner->serializer()->deserialize<rt_notify_map>(json);
        } catch (const QJsonDeserializationException& error) {
            TLOGF(utility::logs::LOG_ERROR, QStringLiteral("createNotificationsStore"),
                QStringLiteral("Realtime notifications refused: %1").arg(QString::fromUtf8(error.what())));
            return rt_notify_map();
        }
    };
    store->setRtSystemNotifications(readList(lists.first));
    store->setRtUserNotifications(readList(lists.second));
}

// The connections are undone while the getter still returns the old store; after destroyStore it
// would return the empty one, which has none.
void DbManBuild::destroyNotificationsStore()
{
    QObject* netman = m_owner->networkManager();
    NotifyStore* old = m_owner->notify_store();
    DbManNetLink::disconnectQueued(old, "rtSystemNotificationSetRead(QString,bool)", netman,
        "onRealtimeSystemNotificationSetRead(QString,bool)");
    DbManNetLink::disconnectQueued(old, "rtUserNotificationSetRead(QString,bool)", netman,
        "onRealtimeUserNotificationSetRead(QString,bool)");
    destroyStore<NotifyStore>(&DbMan::notify_store, &DbMan::setNotify_store);
}

// Reads the drivers without using replace, because the project nests them differently from the
// store. The buses and the clock go through the deserializer in flattened form, and the two
// enabled flags are set by hand afterwards.
void DbManBuild::createDriverStore(const QJsonObject& conf)
{
    if (m_owner->driver_store())
        destroyDriverStore();

    const QJsonValue knx = conf.value(QLatin1String("driver_knx"));
    const QJsonValue baos = conf.value(QLatin1String("driver_baos"));
    const QJsonValue knxBus = knx.toObject().value(QLatin1String("bus"));
    const QJsonValue knxEnabled = knx.toObject().value(QLatin1String("enabled"));
    const QJsonValue baosBus = baos.toObject().value(QLatin1String("bus"));
    const QJsonValue baosEnabled = baos.toObject().value(QLatin1String("enabled"));
    const QJsonValue clock = conf.value(QLatin1String("driver_clock"));

    QJsonObject stored;
    // Copies a value under the store's own key and leaves out missing or null ones. For example,
    // {"driver_knx": {"bus": B, "enabled": true}} puts B under "bus", while "enabled" stays out
    // and is applied below.
    auto keep = [&stored](const char* key, const QJsonValue& value) {
        if (!value.isNull() && !value.isUndefined())
            stored.insert(QLatin1String(key), value);
    };
    keep("bus", knxBus);
    keep("baosbus", baosBus);
    keep("driverclock", clock);

    DriverStore* store = stored.isEmpty() ? nullptr : read<DriverStore>(stored, "drivers");
    if (store) {
        // Set apart from the stored maps, and quietly: nothing is bound to
        // a store that is not announced yet.
        const QSignalBlocker quiet(store);
        // A missing or null flag leaves the store's own default. A value present but not a JSON
        // boolean, such as 1 or "true", counts as false.
        if (!knxEnabled.isNull() && !knxEnabled.isUndefined())
            store->setDriver_knx_enabled(knxEnabled.toBool(false));
        if (!baosEnabled.isNull() && !baosEnabled.isUndefined())
            store->setDriver_baos_enabled(baosEnabled.toBool(false));
    } else {
        store = new DriverStore();
    }
    store->setParent(m_owner);
    keepForProgram(store);
    for (const char* request : driverRequests)
        DbManNetLink::connectQueued(store, prefixed("dbRequest", request), m_owner, prefixed("onRequest", request));
    // Announced last, so that whoever reacts to the new store finds its flags set and its requests
    // already connected.
    m_owner->setDriver_store(store);
}

void DbManBuild::destroyDriverStore()
{
    DriverStore* old = m_owner->driver_store();
    if (!old)
        return;
    for (const char* request : driverRequests)
        DbManNetLink::disconnectQueued(old, prefixed("dbRequest", request), m_owner, prefixed("onRequest", request));
    // Unlike the other stores this one becomes null, so code running before the next
    // createDriverStore has to test driver_store() first.
    m_owner->setDriver_store(nullptr);
    old->deleteLater();
}

// Takes no section of the project: the enabled state and the token come from the network manager,
// first by one direct query and later through its change signals.
void DbManBuild::createCloudStore()
{
    CloudStore* standby = nullptr;
    if (m_owner->cloud_store()) {
        destroyCloudStore();
        standby = m_owner->cloud_store();
    }
    auto* store = new CloudStore(m_owner);
    keepForProgram(store);
    m_owner->setCloud_store(store);

    // Read on the network manager's thread, where its database lives; with
    // no answer the store keeps its defaults (cloud off, no token).
    QPair<bool, QString> cloud(false, QString());
    if (m_owner->m_netlink->rtInstallationCloud(cloud)) {
        store->setEnabled(cloud.first);
        store->setToken(cloud.second);
    }
    QObject* netman = m_owner->networkManager();
    // The two signals are tied to this particular store, which is why destroyCloudStore must undo
    // them on the old object before it is replaced.
    DbManNetLink::connectQueued(netman, "processRtInstallationCloudEnabledChanged(bool)", store, "setEnabled(bool)");
    DbManNetLink::connectQueued(netman, "processRtInstallationCloudTokenChanged(QString)", store, "setToken(QString)");
    if (standby)
        standby->deleteLater();
}

// Does the same swap as destroyStore after cutting the old store off from the network manager, so
// later cloud changes no longer reach it. The empty store receives none either until
// createCloudStore connects a new one.
void DbManBuild::destroyCloudStore()
{
    CloudStore* old = m_owner->cloud_store();
    if (!old)
        return;
    QObject* netman = m_owner->networkManager();
    DbManNetLink::disconnectQueued(netman, "processRtInstallationCloudEnabledChanged(bool)", old, "setEnabled(bool)");
    DbManNetLink::disconnectQueued(netman, "processRtInstallationCloudTokenChanged(QString)", old, "setToken(QString)");
    auto* empty = new CloudStore(m_owner);
    keepForProgram(empty);
    m_owner->setCloud_store(empty);
    old->deleteLater();
}

// The versions are a plain map rather than an object, so there is no standby to handle; a missing
// section leaves an empty map.
void DbManBuild::createVersions(const QJsonObject& conf)
{
    m_owner->setVersions(conf.toVariantMap());
}

void DbManBuild::createGeneral(const QJsonObject& conf)
{
    QJsonObject json = conf;
    // A time zone written as text ("2") still counts; one that names no
    // number becomes 0 rather than costing the rest of the section.
    const QJsonValue zone = json.value(QLatin1String("timezone"));
    if (!zone.isUndefined() && !zone.isNull()) {
        const QVariant asVariant = zone.toVariant();
        bool ok = false;
        const int number = asVariant.toInt(&ok);
        // A JSON number must be whole and fit an int, while text must parse as an integer. So 2
        // and "2" both give 2, whereas 2.5, "2.5" and "east" give 0.
        const bool whole = zone.isDouble() ? zone.toDouble() == number : ok;
        json.insert(QLatin1String("timezone"), whole ? number : 0);
    }
    ps_general_t* general = read<ps_general_t>(json, "general");
    setGeneral(general ? general : new ps_general_t());
}

// Takes over general and makes it current. When settings already exist, destroyGeneral first
// installs an empty standby, so generalChanged is emitted twice: for the standby and then for
// general. Null is accepted and leaves the manager without general settings.
void DbManBuild::setGeneral(ps_general_t* general)
{
    ps_general_t* standby = nullptr;
    if (m_owner->general()) {
        destroyGeneral();
        standby = m_owner->general();
    }
    if (general) {
        general->setParent(m_owner);
        keepForProgram(general);
    }
    if (general != m_owner->m_general) {
        m_owner->m_general = general;
        emit m_owner->generalChanged(general);
    }
    // The standby goes only after the signal, so listeners have been handed the new object before
    // the one they held is queued for deletion.
    if (standby && standby != general)
        standby->deleteLater();
}

void DbManBuild::destroyGeneral()
{
    ps_general_t* old = m_owner->m_general;
    if (!old)
        return;
    // The manager's member is written directly here, so the signal has to be emitted by hand; it
    // goes out after the assignment, and a listener that asks general() gets the same object it
    // was passed.
    auto* empty = new ps_general_t(m_owner);
    keepForProgram(empty);
    m_owner->m_general = empty;
    emit m_owner->generalChanged(empty);
    old->deleteLater();
}

void DbManBuild::createRtAstro(const QJsonObject& conf)
{
    replace<rt_astronomical_t>(&DbMan::rt_astro, &DbMan::setRt_astro, &DbManBuild::destroyRtAstro, conf, "astronomical");
}

void DbManBuild::destroyRtAstro()
{
    destroyStore<rt_astronomical_t>(&DbMan::rt_astro, &DbMan::setRt_astro);
}

void DbManBuild::createPresenceSimulation(const QJsonObject& conf)
{
    ps_presencesimulation_t* pref = read<ps_presencesimulation_t>(conf, "presencesimulation");
    setPresenceSimulationPref(pref ? pref : new ps_presencesimulation_t());
}

void DbManBuild::setPresenceSimulationPref(ps_presencesimulation_t* pref)
{
    PresSimModel* model = m_owner->presence_simulation();
    if (pref && model) {
        pref->setParent(m_owner);
        // The model takes the object over and releases the one it held.
        model->setPref(pref);
    }
    // Sent although the model itself stays the same, because its contents changed and users of the
    // property need to read them again.
    emit m_owner->presence_simulationChanged(model);
}

// Replaces the whole model, not just the settings in it. A model is created even when there was
// none, which setPresenceSimulationPref depends on to have a place for its settings.
void DbManBuild::destroyPresenceSimulation()
{
    PresSimModel* old = m_owner->presence_simulation();
    auto* fresh = new PresSimModel(m_owner);
    keepForProgram(fresh);
    m_owner->setPresence_simulation(fresh);
    if (old)
        old->deleteLater();
}

void DbManBuild::createSmartbuttons(const QJsonObject& conf)
{
    ps_smartbutton_t* smartbuttons = read<ps_smartbutton_t>(conf, "smartbutton");
    setSmartbuttons(smartbuttons ? smartbuttons : new ps_smartbutton_t());
}

// Takes over smartbuttons and releases the previous object after the change is announced. Passing
// the current object again is harmless: it returns before the signal and the deletion. Null clears
// the member.
void DbManBuild::setSmartbuttons(ps_smartbutton_t* smartbuttons)
{
    ps_smartbutton_t* replaced = m_owner->m_smartbuttons;
    if (smartbuttons) {
        smartbuttons->setParent(m_owner);
        keepForProgram(smartbuttons);
    }
    if (replaced == smartbuttons)
        return;
    m_owner->m_smartbuttons = smartbuttons;
    emit m_owner->smartbuttonsChanged(smartbuttons);
    if (replaced)
        replaced->deleteLater();
}

void DbManBuild::destroySmartbuttons()
{
    if (!m_owner->m_smartbuttons)
        return;
    auto* empty = new ps_smartbutton_t(m_owner);
    keepForProgram(empty);
    // The old object is released inside setSmartbuttons, so it must not be deleted here a second
    // time.
    setSmartbuttons(empty);
}

// Empties the local copy only; no request to change the stored project is sent from here, which is
// what resetDb does. The link stays closed afterwards, until something such as createDatabase
// reconnects it.
void DbManBuild::resetDatabase()
{
    if (m_owner->netman_connected())
        m_owner->disconnectNetMan();
    destroyElementStore();
    destroyItemStore();
    destroyDriverStore();
    destroySchedulerStore();
    destroyScenaryStore();
    destroyRulesStore();
    destroyNotificationsStore();
    destroyCloudStore();
    destroyGuiFuncStore();
    m_owner->setVersions(QVariantMap());
    destroyGeneral();
    destroyPresenceSimulation();
    destroyRtAstro();
    destroySmartbuttons();
}

// Asks for the project to be replaced by an empty one and clears the favourites, which are written
// separately. Without administrator permission neither happens. The local stores are not touched
// here.
void DbManBuild::resetDb()
{
    if (!m_owner->hasAdminPermission()) {
        m_owner->refuseWithoutAdmin();
        return;
    }
    emit m_owner->dbRequestSetDb(QJsonObject());
    // Without favourites read there is nothing to empty, and writing a file
    // for an object that is not there could only fail.
    if (Favorites* favorites = m_owner->favorites()) {
        {
            // Emptying the list must not set off its change handlers, since the write follows
            // explicitly. The inner block ends the silence before writeFavorites, so signals
            // raised during the write are delivered again.
            const QSignalBlocker quiet(favorites);
            favorites->setElement_list(QStringList());
        }
        m_owner->writeFavorites();
    }
}

void DbManBuild::updateDb()
{
    const QJsonObject json = createPersistentDbJson();
    // An empty object means the serializer failed. Sending it on would be the same request resetDb
    // makes, replacing the project with nothing.
    if (json.isEmpty()) {
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateDb"),
            QStringLiteral("Failed to create database, aborting update now"));
        return;
    }
    emit m_owner->dbRequestSetDb(json);
}

// Sends the given settings without storing them in the manager. It consumes general, which is
// queued for deletion whether or not the sending worked, so pass a separate object and not the one
// general() returns.
void DbManBuild::updateGeneral(ps_general_t* general)
{
    if (!general)
        return;
    try {
        const QJsonObject json = m_owner->serializer()->serialize(QVariant::fromValue(general)).toObject();
        emit m_owner->dbRequestSetGeneral(json);
    } catch (const QJsonSerializerException& error) {
        qWarning("General settings not sent: %s", error.what());
    }
    general->deleteLater();
}

// Makes sure a BAOS driver exists under the id "1", adding a USB one with address "0" when it is
// missing. An existing driver with that id is left as it is, whatever its settings.
void DbManBuild::checkBaosDriver()
{
    DriverStore* drivers = m_owner->driver_store();
    if (!drivers)
        return;
    if (drivers->getBaosbus().contains(QStringLiteral("1"))) {
        qInfo("Found Baos Driver for id \"1\"");
        return;
    }
    qInfo("Baos Driver for id \"1\" not found, adding now");
    auto* detail = new ps_object_driver_baos_bus_detail_t();
    detail->setAddress(QStringLiteral("0"));
    auto* bus = new ps_object_drivers_baos_bus_t(
        true, 0, database::definition::type_interfaces_baos_t::USB, detail);
    drivers->setDriverBaos(QStringLiteral("1"), bus);
    // The store's own bus object stays in the store; the update is given a copy, which is released
    // here afterwards. The comparison guards against deleting the store's object should both
    // pointers be the same.
    ps_object_drivers_baos_bus_t* copy = drivers->createDriverBaosFrom(bus);
    m_owner->updateDriverBaos(QStringLiteral("1"), copy);
    if (copy && copy != bus)
        copy->deleteLater();
}

// Serialises the current stores into one project object, or returns an empty one if a single
// section fails, so a partly written project cannot get out.
QJsonObject DbManBuild::createPersistentDbJson() const
{
    const QJsonSerializer* serializer = m_owner->serializer();
    auto write = [serializer](const auto& value) { return serializer->serialize(QVariant::fromValue(value)); };
    try {
        QJsonObject json;
        json.insert(QStringLiteral("elements"), write(m_owner->element_store()));
        json.insert(QStringLiteral("items"), write(m_owner->item_store()));
        QJsonObject drivers;
        // Nests the flat store again in the form createDriverStore reads: the store's bus and its
        // enabled flag return to "driver_knx", for instance. With no driver store, "drivers" is
        // written as an empty object.
        if (DriverStore* store = m_owner->driver_store()) {
            drivers.insert(QStringLiteral("driver_knx"),
                QJsonObject { { QStringLiteral("bus"), write(store->getBus()) },
                    { QStringLiteral("enabled"), store->getDriver_knx_enabled() } });
            drivers.insert(QStringLiteral("driver_baos"),
                QJsonObject { { QStringLiteral("bus"), write(store->getBaosbus()) },
                    { QStringLiteral("enabled"), store->getDriver_baos_enabled() } });
            drivers.insert(QStringLiteral("driver_clock"), write(store->getDriverclock()));
        }
        json.insert(QStringLiteral("drivers"), drivers);
        PresSimModel* presence = m_owner->presence_simulation();
        // Only the settings inside the model belong to the project; without them an empty object
        // is written so that the key is still present.
        json.insert(QStringLiteral("presencesimulation"),
            presence && presence->getPref() ? write(presence->getPref()) : QJsonValue(QJsonObject()));
        json.insert(QStringLiteral("rules"), write(m_owner->rules_store()));
        json.insert(QStringLiteral("notify"), write(m_owner->notify_store()));
        json.insert(QStringLiteral("general"), write(m_owner->general()));
        json.insert(QStringLiteral("smartbutton"), write(m_owner->smartbuttons()));
        json.insert(QStringLiteral("versions"), QJsonObject::fromVariantMap(m_owner->versions()));
        json.insert(QStringLiteral("users"), write(m_owner->user_store()));
        json.insert(QStringLiteral("storage"),
            QJsonObject { { QStringLiteral("objects_list"), write(m_owner->guifunc_store()) } });
        return json;
    } catch (const QJsonSerializerException& error) {
        qWarning("Project not written: %s", error.what());
        return QJsonObject();
    }
}

// Creates another object of the same runtime class and copies the properties that class declares
// itself. Inherited ones, such as objectName, are skipped by starting at propertyOffset. Values
// pass through QVariant, so a pointer property hands the same pointer to the copy's setter rather
// than a duplicate of what it points to.
QObject* DbManBuild::copyOwnProperties(QObject* origin) const
{
    if (!origin)
        return nullptr;
    const QMetaObject* meta = origin->metaObject();
    // Works only for classes with an invokable constructor taking a QObject parent; for others
    // newInstance returns null, and so does this function.
    QObject* copy = meta->newInstance(Q_ARG(QObject*, m_owner));
    if (!copy)
        return nullptr;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(origin);
        // Read-only properties are passed over, so what they report in the copy comes from its own
        // state.
        if (value.isValid() && property.isWritable())
            property.write(copy, value);
    }
    keepForProgram(copy);
    return copy;
}
