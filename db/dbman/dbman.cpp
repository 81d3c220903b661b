/*
 * Keeps one manager object that owns the project stores and stands between the views, the helper
 * objects and the core. Calls that change something go out: a data object is turned into JSON by
 * m_requests and leaves as a dbRequest signal, and the methods here do not write the change into a
 * store themselves. Changes from the core come in through the onProcess slots, and helpers such as
 * m_changes, m_build or m_realtime handle them. The stores are created before the helpers, which
 * all work on this same manager. Operations that touch rights or client access first ask the theme
 * object whether the administrator is logged in.
 */
#include "dbman.h"

#include "changes.h"
#include "consistency.h"
#include "databasebuild.h"
#include "elementediting.h"
#include "guifunctions.h"
#include "itemcreation.h"
#include "localfiles.h"
#include "pairingfiles.h"
#include "projectfile.h"
#include "viewutilities.h"
#include "netmanlink.h"
#include "realtimehandlers.h"
#include "registrations.h"
#include "requests.h"
#include "systemfunctions.h"
#include "terminalconverters.h"

#include <cloudstore/cloudstore.h>
#include <datamodels/connectivitymodel.h>
#include <driverstore/driverstore.h>
#include <elementstore/elementstore.h>
#include <guifuncstore/etsinfo.h>
#include <guifuncstore/guifuncstore.h>
#include <itemstore/itemstore.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>
#include <scenarystore/scenarystore.h>
#include <schedulerstore/schedulerstore.h>
#include <storemodels/etsimportrulemodel.h>
#include <storemodels/itemmodel.h>
#include <storemodels/pressimmodel.h>
#include <storemodels/usersmodel.h>
#include <theme/theme.h>
#include <userstore/userstore.h>

#include <jsonserializer/qjsonserializer.h>

#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>

using namespace database::persistent::objects;
using namespace database::persistent::objects::drivers;
using database::persistent::dbs::ps_general_t;
using database::persistent::dbs::ps_presencesimulation_t;
using database::persistent::dbs::ps_smartbutton_t;
using database::realtime::dbs::rt_astronomical_t;

namespace {

// Set by getInstance and cleared by the destructor. A manager built directly through the
// constructor is not entered here.
DbMan* s_instance = nullptr;

// Marks the new object as owned by C++. Without the mark the QML engine may take over an object
// that has no parent once a script receives it, and collect it while the manager still holds the
// pointer. With a null parent Qt deletes nothing either, so the holder must release the object.
template <typename T>
T* owned(QObject* parent)
{
    auto* object = new T(parent);
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

// Builds the manager on the first call and returns the same one afterwards. Because the destructor
// resets the pointer, a call made after the manager was deleted builds a new, empty one instead of
// returning a dangling pointer.
DbMan* DbMan::getInstance()
{
    if (!s_instance)
        s_instance = new DbMan();
    return s_instance;
}

DbMan::DbMan(QObject* parent)
    : QObject(parent)
{
    // The stores come first so that the helpers, which receive this manager in their constructors,
    // find them in place. They start with default content and are filled later from JSON through
    // the create methods.
    m_element_store = owned<ElementStore>(this);
    m_item_store = owned<ItemStore>(this);
    m_driver_store = owned<DriverStore>(this);
    m_scheduler_store = owned<SchedulerStore>(this);
    m_scenary_store = owned<ScenaryStore>(this);
    m_rules_store = owned<RulesStore>(this);
    m_notify_store = owned<NotifyStore>(this);
    m_cloud_store = owned<CloudStore>(this);
    m_general = owned<ps_general_t>(this);
    m_guifunc_store = owned<GuiFuncStore>(this);
    m_rt_astro = owned<rt_astronomical_t>(this);
    m_presence_simulation = new PresSimModel(this);
    // The same two steps as in owned(), written out: parent the object, then keep the QML engine
    // from collecting it.
    QQmlEngine::setObjectOwnership(m_presence_simulation, QQmlEngine::CppOwnership);
    m_smartbuttons = owned<ps_smartbutton_t>(this);
    m_user_store = owned<UserStore>(this);
    // A null parent keeps this model and the connectivity model out of the manager's child tree,
    // so deleting the manager does not delete them at once. The destructor hands them to
    // deleteLater instead.
    m_etsirmodel = owned<EtsImportRuleModel>(nullptr);
    m_connectivity = owned<ConnectivityModel>(nullptr);
    m_serializer = new QJsonSerializer(this);

    m_config_file_names = QStringList { QStringLiteral("user_pref.json"), QStringLiteral("favorites.json"),
        QStringLiteral("devices.json"), QStringLiteral("version.json"), QStringLiteral("device_info.json"),
        QStringLiteral("etsimport.json") };

    // The types are registered before the serializer does any work, since it finds classes by
    // their registered names. With polymorphing enabled it can write and read an object as its
    // real subclass and not just as the declared pointer type.
    dbman::registerAllTypes();
    m_serializer->setPolymorphing(QJsonSerializer::Polymorphing::Enabled);
    m_modelusers = owned<UsersModel>(nullptr);

    // Each helper keeps to one area and gets this manager as its way to the stores, the serializer
    // and the signals. A new helper belongs after the ones it uses.
    m_build = new DbManBuild(this);
    m_requests = new DbManRequests(this);
    m_changes = new DbManChanges(this);
    m_netlink = new DbManNetLink(this);
    m_files = new DbManLocalFiles(this);
    m_pairing = new DbManPairing(this);
    m_utilities = new DbManUtilities(this);
    m_items = new DbManItems(this);
    // Takes the item helper as a second argument, so m_items has to be created first. The
    // destructor respects the same dependency and deletes m_elements before m_items.
    m_elements = new DbManElements(this, m_items);
    m_consistency = new DbManConsistency(this);
    m_systemfunctions = new DbManSystemFunctions(this);
    m_guifunctions = new DbManGuiFunctions(this);
    m_realtime = new DbManRealtime(this);
    m_projectfile = new DbManProjectFile(this);

    // Limits the wait for the deletion of a client. requestDeleteRtUser starts it, and after 5000
    // ms without being stopped it fires once and onTimeoutDeleteRtUser ends the wait. Starting it
    // again while it runs begins the 5 seconds anew.
    m_delete_rt_user_timer = new QTimer(this);
    m_delete_rt_user_timer->setInterval(5000);
    m_delete_rt_user_timer->setSingleShot(true);
    connect(m_delete_rt_user_timer, &QTimer::timeout, this, &DbMan::onTimeoutDeleteRtUser);
    // The connection belongs to this store object. When the element store is exchanged for another
    // one, the new object needs its own connection or option changes no longer reach the views.
    connect(m_element_store, &ElementStore::optionsChanged, this, &DbMan::onElementStoreOptionsChanged);

    // Registered last, so that whoever reaches the manager through the host finds the stores and
    // helpers already built.
    stores::StoreHost::setInstance(this);
}

DbMan::~DbMan()
{
    // Both global pointers are cleared only while they still name this object, so the end of an
    // older manager does not unregister a newer one. This comes before the helpers go, so that
    // nobody can reach a half-destroyed manager through these pointers.
    if (stores::StoreHost::instance() == this)
        stores::StoreHost::setInstance(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
    // The models without a Qt parent go with the manager; QML may still
    // hold them for a moment, so they are released, not deleted.
    for (QObject* model : std::initializer_list<QObject*> { m_presence_simulation, m_etsirmodel, m_modelusers,
             m_connectivity }) {
        if (model)
            model->deleteLater();
    }
    // The helpers listed here go in the reverse order of their creation, so one that uses another
    // is deleted first. Objects parented to the manager are still alive at this point, because the
    // QObject base destructor deletes the children only after this body.
    delete m_projectfile;
    delete m_realtime;
    delete m_guifunctions;
    delete m_systemfunctions;
    delete m_consistency;
    delete m_elements;
    delete m_items;
    delete m_netlink;
    delete m_changes;
    delete m_requests;
    delete m_build;
}

// Null until a theme has been set, so callers must test the result as hasAdminPermission does.
Theme* DbMan::theme_manager() const
{
    return m_theme_manager.data();
}

void DbMan::setTheme_manager(Theme* theme)
{
    m_theme_manager = theme;
}

QObject* DbMan::networkManager() const
{
    return m_netlink->netman();
}

// Tests the administrator bit in the theme's current permissions; other bits that are set make no
// difference. While there is no theme the answer is false, so everything that needs the right is
// refused until one is set.
bool DbMan::hasAdminPermission() const
{
    return m_theme_manager && (m_theme_manager->cur_perm() & PERMISSION_ADMIN);
}

// Tells the log and the user about a refusal. The operation name goes only into the log. The error
// code is the one named for file imports, and it is sent for every operation refused here, so a
// receiver cannot tell from the code which operation it was.
void DbMan::refuseWithoutAdmin(const QString& operation)
{
    TLOGF(utility::logs::LOG_WARNING, operation, QStringLiteral("Refused: the administrator is not logged in"));
    emit dbError(tr("Only the administrator may do this.", "Error: an operation needs the administrator right"),
        DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH);
}

// Waits for one short slice while events go on being processed, and returns false when the
// application is about to exit, so that a waiting loop can stop. Longer waits are made of repeated
// calls. Slots can run during the slice, so a caller must read stores and pointers again
// afterwards.
bool DbMan::waitStep(qint64 milliseconds, QEventLoop::ProcessEventsFlags flags)
{
    QEventLoop step;
    // The time is held between 1 and 1000 ms: 0 becomes 1, 250 stays 250 and 5000 becomes 1000.
    // Clamping before the cast also keeps a large 64-bit value from overflowing int. With the loop
    // as context object, a timer still pending when the loop ends early dies with it.
    QTimer::singleShot(int(qBound<qint64>(1, milliseconds, 1000)), &step, &QEventLoop::quit);
    // Qt refuses to run a loop (-1) after QCoreApplication::exit(); quit() gives 0.
    return step.exec(flags) == 0;
}

// True means the caller must stop; the refusal has then already been logged and reported. Use
// hasAdminPermission for a silent question, for instance to decide what to display.
bool DbMan::refusedWithoutAdmin(const QString& operation)
{
    if (hasAdminPermission())
        return false;
    refuseWithoutAdmin(operation);
    return true;
}

// A store can be exchanged as a whole when the database is rebuilt or emptied. Fetch the pointer
// again after such a call or after waiting in an event loop, and do not keep it.
ItemStore* DbMan::itemStore() const
{
    return m_item_store;
}

ElementStore* DbMan::elementStore() const { return m_element_store; }
ScenaryStore* DbMan::scenaryStore() const { return m_scenary_store; }
RulesStore* DbMan::rulesStore() const { return m_rules_store; }
NotifyStore* DbMan::notifyStore() const { return m_notify_store; }
SchedulerStore* DbMan::schedulerStore() const { return m_scheduler_store; }

void DbMan::reportError(const QString& message, int code)
{
    emit dbError(message, code);
}

// --- Build and reset -------------------------------------------------------

bool DbMan::setNetworkManager(QObject* netman) { return m_netlink->setNetman(netman); }
void DbMan::createDatabase(QJsonObject _json) { m_build->createDatabase(_json); }
void DbMan::createElementStore(QJsonObject conf) { m_build->createElementStore(conf); }
void DbMan::createItemStore(QJsonObject conf) { m_build->createItemStore(conf); }
void DbMan::createDriverStore(QJsonObject conf) { m_build->createDriverStore(conf); }
void DbMan::createSchedulerStore(QJsonObject conf) { m_build->createSchedulerStore(conf); }
void DbMan::createScenaryStore(QJsonObject conf) { m_build->createScenaryStore(conf); }
void DbMan::createRulesStore(QJsonObject conf) { m_build->createRulesStore(conf); }
void DbMan::createNotificationsStore(QJsonObject conf) { m_build->createNotificationsStore(conf); }
void DbMan::createGuiFuncStore(QJsonObject conf) { m_build->createGuiFuncStore(conf); }
void DbMan::createCloudStore() { m_build->createCloudStore(); }
void DbMan::createVersions(QJsonObject conf) { m_build->createVersions(conf); }
void DbMan::createGeneral(QJsonObject conf) { m_build->createGeneral(conf); }
void DbMan::createRtAstro(QJsonObject conf) { m_build->createRtAstro(conf); }
// The element check must follow the build, since it has to see the new settings object. Here and
// in createSmartbuttons it is this wrapper that adds the check, so calling m_build directly would
// leave it out.
void DbMan::createPresenceSimulation(QJsonObject conf) { m_build->createPresenceSimulation(conf); checkPresenceSimulationElement(); }
void DbMan::createSmartbuttons(QJsonObject conf) { m_build->createSmartbuttons(conf); checkPresenceSimulationElement(); }
void DbMan::createUserStore(QJsonObject conf) { m_build->createUserStore(conf); }
void DbMan::destroyElementStore() { m_build->destroyElementStore(); }
void DbMan::destroyItemStore() { m_build->destroyItemStore(); }
void DbMan::destroyDriverStore() { m_build->destroyDriverStore(); }
void DbMan::destroySchedulerStore() { m_build->destroySchedulerStore(); }
void DbMan::destroyScenaryStore() { m_build->destroyScenaryStore(); }
void DbMan::destroyRulesStore() { m_build->destroyRulesStore(); }
void DbMan::destroyNotificationsStore() { m_build->destroyNotificationsStore(); }
void DbMan::destroyCloudStore() { m_build->destroyCloudStore(); }
void DbMan::destroyGuiFuncStore() { m_build->destroyGuiFuncStore(); }
void DbMan::destroyUserStore() { m_build->destroyUserStore(); }
// Has no counterpart in the build helper: the versions are a plain map, so setting an empty one is
// enough and there is no object to release.
void DbMan::destroyVersions() { setVersions(QVariantMap()); }
void DbMan::destroyGeneral() { m_build->destroyGeneral(); }
void DbMan::destroyRtAstro() { m_build->destroyRtAstro(); }
void DbMan::destroyPresenceSimulation() { m_build->destroyPresenceSimulation(); }
void DbMan::destroySmartbuttons() { m_build->destroySmartbuttons(); }
void DbMan::resetDatabase() { m_build->resetDatabase(); }
void DbMan::resetDb() { m_build->resetDb(); }
void DbMan::updateDb() { m_build->updateDb(); }
void DbMan::updateGeneral(ps_general_t* _gen) { m_build->updateGeneral(_gen); }
void DbMan::setGeneral(ps_general_t* general) { m_build->setGeneral(general); }
void DbMan::setPresenceSimulationPref(ps_presencesimulation_t* pref) { m_build->setPresenceSimulationPref(pref); }
void DbMan::setSmartbuttons(ps_smartbutton_t* smartbuttons) { m_build->setSmartbuttons(smartbuttons); }
QJsonObject DbMan::createPersistentDbJson() const { return m_build->createPersistentDbJson(); }
void DbMan::checkBaosDriver() { m_build->checkBaosDriver(); }

// Gives a separate object that can be edited without touching the original. Properties inherited
// from a base class are not carried over. The cast yields null when no copy of this type was made,
// so test the result before using it.
ps_general_t* DbMan::createGeneralFrom(ps_general_t* _gen)
{
    return qobject_cast<ps_general_t*>(m_build->copyOwnProperties(_gen));
}

ps_smartbutton_t* DbMan::createSmartbuttonsFrom(ps_smartbutton_t* sm)
{
    return qobject_cast<ps_smartbutton_t*>(m_build->copyOwnProperties(sm));
}

// --- The link with the network manager --------------------------------------

void DbMan::connectNetMan() { m_netlink->connectNetMan(); }
void DbMan::disconnectNetMan() { m_netlink->disconnectNetMan(); }

// Disconnects first, because Qt allows the same connection to be made twice and would then run the
// slot twice for each signal.
void DbMan::reconnectNetMan()
{
    if (m_netman_connected)
        disconnectNetMan();
    connectNetMan();
}

QPair<QString, QString> DbMan::rtSmartbuttonState() const
{
    // Starts as two empty strings and is filled by reference, so the caller gets empty strings
    // when the link has nothing to report.
    QPair<QString, QString> state;
    m_netlink->rtSmartbuttonState(state);
    return state;
}

// --- Requests ---------------------------------------------------------------

QString DbMan::addItem(ps_object_item_t* item)
{
    // An empty key is the sign of failure for the caller. On this path the item has not been
    // touched or released and still belongs to the caller.
    if (!item || !m_item_store)
        return QString();
    if (item->getName().isEmpty())
        item->setProperty("name", QCoreApplication::translate("ItemStore", "New datapoint", "itemStore default item name"));
    // The key is taken before sending because the request needs it and the caller gets it back.
    // Nothing is inserted into the store here; that is left to the change that comes back from the
    // core.
    const QString key = m_item_store->getModel()->getNextId();
    const bool sent = m_requests->send(&DbMan::dbRequestSetItem, key, item, "addItem");
    // From here the item is consumed, whether or not the request was sent. The caller goes on with
    // the returned key and must not keep the pointer.
    item->deleteLater();
    return sent ? key : QString();
}

// Unlike addItem, this does not release the object, so it stays with the caller.
void DbMan::updateItem(QString key, ps_object_item_t* item) { m_requests->send(&DbMan::dbRequestSetItem, key, item, "updateItem"); }
void DbMan::requestSetItem(const QString& key, ps_object_item_t* item) { m_requests->send(&DbMan::dbRequestSetItem, key, item, "requestSetItem"); }
// A deletion has no signal of its own: it is a set request with an empty JSON object. Users,
// elements, drivers, schedulers, scenes, rules and notifications follow the same convention, so an
// empty object must never be sent by accident.
void DbMan::deleteItem(QString key) { emit dbRequestSetItem(key, QJsonObject()); }

QString DbMan::addUser(ps_object_user_t* object)
{
    // A user record holds a PIN and rights: only the administrator writes one.
    if (refusedWithoutAdmin(QStringLiteral("addUser"))) {
        // The record was handed over with the call, so a refusal has to release it as the normal
        // path does. Otherwise each refused attempt could leave an object behind.
        if (object)
            object->deleteLater();
        return QString();
    }
    if (!object || !m_user_store)
        return QString();
    if (object->getName().isEmpty())
        object->setProperty(
            "name", QCoreApplication::translate("UserStore", "New user", "userStore instance default user name"));
    // The same course as in addItem: choose the key, send the record, release it, and return the
    // key only if the request went out.
    const QString key = m_user_store->getNextId();
    const bool sent = m_requests->send(&DbMan::dbRequestSetUser, key, object, "addUser");
    object->deleteLater();
    return sent ? key : QString();
}

// Takes over the object on both paths, refused or sent, so a caller must not use it afterwards.
// This differs from updateItem, which leaves its object alone.
void DbMan::updateUser(QString key, ps_object_user_t* object)
{
    if (refusedWithoutAdmin(QStringLiteral("updateUser"))) {
        if (object)
            object->deleteLater();
        return;
    }
    m_requests->send(&DbMan::dbRequestSetUser, key, object, "updateUser");
    if (object)
        object->deleteLater();
}

// Unlike updateUser, this neither asks for the administrator right nor releases the record; both
// are left to the caller.
void DbMan::requestSetUser(const QString& key, ps_object_user_t* user) { m_requests->send(&DbMan::dbRequestSetUser, key, user, "requestSetUser"); }

// Reports the refusal without an operation name, so the log entry carries the default one. The
// empty object sent at the end stands for the deletion.
void DbMan::deleteUser(QString key)
{
    if (!hasAdminPermission()) {
        refuseWithoutAdmin();
        return;
    }
    emit dbRequestSetUser(key, QJsonObject());
}

void DbMan::requestSetElement(const QString& key, ps_object_element_t* element)
{
    // Elements are serialized by a routine of their own instead of send(). An empty result must
    // stop here: on this signal an empty object means deletion, so passing it on would remove the
    // element that was meant to be saved.
    const QJsonObject json = m_requests->writeElement(element);
    if (!json.isEmpty())
        emit dbRequestSetElement(key, json);
}

void DbMan::deleteElement(QString key) { emit dbRequestSetElement(key, QJsonObject()); }
void DbMan::updateDriverKnx(QString key, ps_object_drivers_knx_bus_t* driver_knx) { m_requests->send(&DbMan::dbRequestSetDriverKnx, key, driver_knx, "updateDriverKnx"); }
void DbMan::deleteDriverKnx(QString key) { emit dbRequestSetDriverKnx(key, QJsonObject()); }
void DbMan::updateDriverBaos(QString key, ps_object_drivers_baos_bus_t* driver_baos) { m_requests->send(&DbMan::dbRequestSetDriverBaos, key, driver_baos, "updateDriverBaos"); }

// The key is chosen by the caller and not by a store. It comes back unchanged if the request was
// sent, and an empty string reports failure. addScenary, addRule and addNotification work the same
// way, and their update counterparts drop the result.
QString DbMan::addScheduler(ps_object_scheduler_t* scheduler, const QString& key)
{
    return m_requests->send(&DbMan::dbRequestSetScheduler, key, scheduler, "addScheduler") ? key : QString();
}

void DbMan::updateScheduler(ps_object_scheduler_t* scheduler, QString key) { m_requests->send(&DbMan::dbRequestSetScheduler, key, scheduler, "updateScheduler"); }
void DbMan::deleteScheduler(const QString& key) { emit dbRequestSetScheduler(key, QJsonObject()); }

QString DbMan::addScenary(ps_object_scenary_t* scenary, const QString& key)
{
    return m_requests->send(&DbMan::dbRequestSetScenary, key, scenary, "addScenary") ? key : QString();
}

void DbMan::updateScenary(ps_object_scenary_t* scenary, QString key) { m_requests->send(&DbMan::dbRequestSetScenary, key, scenary, "updateScenary"); }
void DbMan::deleteScenary(QString key) { emit dbRequestSetScenary(key, QJsonObject()); }

QString DbMan::addRule(ps_object_rules_t* rules, QString key)
{
    return m_requests->send(&DbMan::dbRequestSetRule, key, rules, "addRule") ? key : QString();
}

void DbMan::updateRule(ps_object_rules_t* rules, QString key) { m_requests->send(&DbMan::dbRequestSetRule, key, rules, "updateRule"); }
void DbMan::deleteRule(QString key) { emit dbRequestSetRule(key, QJsonObject()); }

QString DbMan::addNotification(ps_object_notify_t* notification, QString key)
{
    return m_requests->send(&DbMan::dbRequestSetNotification, key, notification, "addNotification") ? key : QString();
}

void DbMan::updateNotification(ps_object_notify_t* notification, QString key) { m_requests->send(&DbMan::dbRequestSetNotification, key, notification, "updateNotification"); }
void DbMan::deleteNotification(QString key) { emit dbRequestSetNotification(key, QJsonObject()); }
// An empty map becomes an empty object and is still sent. Values that JSON cannot hold are
// converted as Qt does it, to text where possible and otherwise to null.
void DbMan::updateOptions(QVariantMap map) { emit dbRequestSetOptions(QJsonObject::fromVariantMap(map)); }

// Turns each list into a JSON array and keeps its order. A stack with key 4 and the pages 7 and 9
// becomes {"4": ["7", "9"]}. A key with an empty list is kept with an empty array, and an empty
// stack is sent as an empty object.
void DbMan::requestSetPageStack(const map_stringlist& stack)
{
    QJsonObject json;
    for (auto it = stack.cbegin(); it != stack.cend(); ++it)
        json.insert(it.key(), QJsonArray::fromStringList(it.value()));
    emit dbRequestSetPageStack(json);
}

void DbMan::updateNotificationsEnabled(bool enabled) { emit dbRequestSetNotificationsEnabled(enabled); }

void DbMan::clearNotifications(bool user_notifications, bool sys_notifications)
{
    // The test comes before the signal, so a refused call clears neither kind of notification,
    // whichever flags are set.
    if (refusedWithoutAdmin(QStringLiteral("clearNotifications")))
        return;
    emit rtNotificationsClear(user_notifications, sys_notifications);
}

// The plain get requests only emit and return nothing. A view has to wait for the matching change
// to come in from the core and cannot read a result right after the call.
void DbMan::requestGetAstronomical() { emit dbRequestGetRtAstronomical(); }
void DbMan::requestGetRtPresenceSimulation() { emit dbRequestGetRtPresenceSimulation(); }
void DbMan::requestGetPresenceSimulationData() { emit dbRequestGetPresenceSimulationData(); }
void DbMan::requestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item, QString _value_item) { emit dbRequestPresenceSimulationDataSetAction(_day, _hour, _min, _key_item, _value_item); }
// From here on the scope of the deletion widens as arguments fall away: one item at a given
// minute, a whole hour, a whole day, and finally all the data.
void DbMan::requestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item) { emit dbRequestPresenceSimulationDataDeleteAction(_day, _hour, _min, _key_item); }
void DbMan::requestPresenceSimulationDataDeleteHour(uint _day, uint _hour) { emit dbRequestPresenceSimulationDataDeleteHour(_day, _hour); }
void DbMan::requestPresenceSimulationDataDeleteDay(uint _day) { emit dbRequestPresenceSimulationDataDeleteDay(_day); }
void DbMan::requestPresenceSimulationDataDelete() { emit dbRequestPresenceSimulationDataDelete(); }
void DbMan::triggerScenary(QString scenary_id, bool cmd) { emit dbRequestScenaryTrigger(scenary_id, cmd); }
void DbMan::requestRtUsers() { emit dbRequestGetRtUsers(); }
void DbMan::requestSetRtUserEnabled(QString key, bool enabled) { emit dbRequestSetRtUserEnabled(key, enabled); }
void DbMan::requestSetRtUserDescription(QString key, QString description) { emit dbRequestSetRtUserDescription(key, description); }

void DbMan::requestDeleteRtUser(QString key)
{
    // The client page asks before it deletes, but only the administrator may take a client's
    // access away, whatever the view allowed.
    if (refusedWithoutAdmin(QStringLiteral("requestDeleteRtUser")))
        return;
    // The loading screen and the timer start before the request goes out. With a direct connection
    // the receiver runs inside the emit, and an answer that came that early would otherwise be
    // followed by a screen and a timer that nothing ends.
    emit dbShowLoadingScreen();
    m_delete_rt_user_timer->start();
    emit dbRequestDeleteRtUser(key);
}

void DbMan::requestSetInstallationDescription(QString description) { emit dbRequestSetInstallationDescription(description); }
void DbMan::requestGetInstallationId() { emit dbRequestGetInstallationId(); }
void DbMan::requestGetInstallationDescription() { emit dbRequestGetInstallationDescription(); }
void DbMan::requestGetRtSystemDateTime() { emit dbRequestGetRtSystemDateTime(); }
void DbMan::requestSetSmartbuttonScenario(QString state, QString id) { emit dbRequestSetSmartbuttonScenario(state, id); }
void DbMan::onRequestGetRtDriverKnx() { emit dbRequestGetRtDriverKnx(); }

void DbMan::onRequestGetRtDriverKnxInterfaces()
{
    // The screen is shown first for the same reason as in requestDeleteRtUser, but no timer guards
    // this wait.
    emit dbShowLoadingScreen();
    emit dbRequestGetRtDriverKnxInterfaces();
}

void DbMan::onRequestGetRtDriverKnxStatus() { emit dbRequestGetRtDriverKnxStatus(); }

void DbMan::onRequestDriverKnxInterfaceSetPhysicalAddress(int index, QString address)
{
    emit dbShowLoadingScreen();
    emit dbRequestDriverKnxInterfaceSetPhysicalAddress(index, address);
}

void DbMan::onRequestGetRtDriverBaosInterfaces() { emit dbRequestGetRtDriverBaosInterfaces(); }
void DbMan::onRequestGetRtDriverBaosStatus() { emit dbRequestGetRtDriverBaosStatus(); }

bool DbMan::deleteItemsWaitResponse(QStringList keys)
{
    // The second and third arguments belong together: the list says which kind of change counts as
    // the answer, and the member is what gets called to send the request. A deletion waits for a
    // removal, while getItemsWaitResponse asks for items and waits for arrivals.
    return m_changes->sendAndWait(keys, DbManChanges::PendingList::Removal, &DbMan::deleteItem);
}

bool DbMan::getItemsWaitResponse(QStringList keys)
{
    return m_changes->sendAndWait(keys, DbManChanges::PendingList::Arrival, &DbMan::dbRequestGetItem);
}

// --- Relays -----------------------------------------------------------------

void DbMan::onLanguageChangedReceived(QString lang) { emit languageChangeReceived(lang); }
void DbMan::onRtWriteOnDeviceRunning(bool running) { emit processRtWriteOnBaosDeviceRunning(running); }
void DbMan::onElementStoreOptionsChanged(QVariantMap options) { emit uiUpdateElementOptions(options); }

// Ends the waiting in the views but does not take the request back, so the client may still be
// deleted later.
void DbMan::onTimeoutDeleteRtUser()
{
    emit dbHideLoadingScreen();
    emit timeoutDeleteRtUser();
    qWarning("Delete realtime user timeout reached");
}

void DbMan::onPersistentConsistencyInRun(bool _status) { m_consistency_in_run = _status; }

// --- Changes from the core ----------------------------------------------------

void DbMan::onProcessItemChanged(QString key, QJsonObject json) { m_changes->onProcessItemChanged(key, json); m_guifunctions->checkImportDone(); }
void DbMan::onProcessDriverKnxChanged(QString key, QJsonObject json) { m_changes->onProcessDriverKnxChanged(key, json); }
void DbMan::onProcessDriverBaosChanged(QString key, QJsonObject json) { m_changes->onProcessDriverBaosChanged(key, json); }
void DbMan::onProcessDriversKnxChanged(QJsonObject) {}
void DbMan::onProcessDriversBaosChanged(QJsonObject) {}
void DbMan::onProcessRtInstallationChanged(QJsonObject) {}
void DbMan::onProcessUserChanged(QString key, QJsonObject json) { m_changes->onProcessUserChanged(key, json); }
void DbMan::onProcessSchedulerChanged(QString key, QJsonObject json) { m_changes->onProcessSchedulerChanged(key, json); }
void DbMan::onProcessRuleChanged(QString key, QJsonObject json) { m_changes->onProcessRuleChanged(key, json); }
void DbMan::onProcessNotificationChanged(QString key, QJsonObject json) { m_changes->onProcessNotificationChanged(key, json); }
// The core sends the bare map of users, while the store is read from a section that holds them
// under objects_list, hence the wrapper. The map {"3": {...}} becomes {"objects_list": {"3":
// {...}}}. The whole store is rebuilt, whereas onProcessUserChanged handles a single key.
void DbMan::onProcessUsersChanged(QJsonObject json) { createUserStore(QJsonObject { { QStringLiteral("objects_list"), json } }); }
void DbMan::onProcessGeneralChanged(QJsonObject json) { createGeneral(json); }
void DbMan::onProcessRtAstronomicalChanged(QJsonObject json) { createRtAstro(json); }
void DbMan::onProcessOptionsChanged(QJsonObject json) { m_changes->onProcessOptionsChanged(json); }
void DbMan::onProcessPresenceSimulationDataChanged(QJsonObject json) { m_changes->onProcessPresenceSimulationDataChanged(json); }
void DbMan::onProcessRtDriverKnxChanged(QJsonObject json) { m_changes->onProcessRtDriverKnxChanged(json); }
void DbMan::onProcessRtDriverBaosChanged(QJsonObject json) { m_changes->onProcessRtDriverBaosChanged(json); }

void DbMan::onProcessDriverKnxEnabledChanged(bool enabled)
{
    // The change can arrive while the project copy is being emptied, when there is no store to
    // update.
    if (!m_driver_store)
        return;
    {
        // Mutes the store while the value is set, so that a changed value is not announced twice.
        // The inner braces matter: the blocker must be gone before the emit below, because a
        // blocked object drops its signals.
        const QSignalBlocker quiet(m_driver_store);
        m_driver_store->setDriver_knx_enabled(enabled);
    }
    // Sent by hand so that views get exactly one announcement for each message, even when the
    // value was already the same.
    emit m_driver_store->driver_knx_enabledChanged(enabled);
}

void DbMan::onProcessDriverBaosEnabledChanged(bool enabled)
{
    if (!m_driver_store)
        return;
    {
        // The same pattern as for the KNX driver: set quietly, leave the block to unmute the
        // store, then announce once.
        const QSignalBlocker quiet(m_driver_store);
        m_driver_store->setDriver_baos_enabled(enabled);
    }
    emit m_driver_store->driver_baos_enabledChanged(enabled);
}

void DbMan::onProcessNotificationEnabledChanged(bool enabled)
{
    // Here the announcement is left to the store's own setter, unlike the two driver flags above.
    if (m_notify_store)
        m_notify_store->setEnabled(enabled);
}

// These three announce also an unchanged value: the views wait for the answer.
void DbMan::onProcessRtInstallationIdChanged(QString value)
{
    // The member is written before the signal, so a slot that reads the property while handling it
    // already gets the new value.
    m_installationid = value;
    emit installationidChanged(value);
}

void DbMan::onProcessRtInstallationDescriptionChanged(QString value)
{
    m_installationdescription = value;
    emit installationdescriptionChanged(value);
}

void DbMan::onProcessRtInstallationMasterChanged(QString value)
{
    m_installationmaster = value;
    emit installationmasterChanged(value);
}

void DbMan::onProcessRtSystemDateTime(QDateTime datetime) { emit rtSystemDateTimeChanged(datetime); }
// Takes away the loading screen that onRequestDriverKnxInterfaceSetPhysicalAddress put up. No
// error is raised here.
void DbMan::onProcessRtDriverKnxInterfaceSetPhysicalAddressFailed() { emit dbHideLoadingScreen(); }
void DbMan::onProcessRtUserChanged(QString key, QJsonObject json) { m_changes->onProcessRtUserChanged(key, json); }
void DbMan::onProcessPresenceSimulationError(int code, QString msg) { m_changes->onProcessPresenceSimulationError(code, msg); }

// --- Changes whose handling other parts of the manager complete ----------------

namespace {
void notAvailable(const char* member)
{
    qDebug("DbMan::%s: not available", member);
}
} // namespace

// Goes through the manager's own create method and not straight to m_build, so that the check of
// the presence simulation element follows here too. The smart buttons do the same.
void DbMan::onProcessPresenceSimulationChanged(QJsonObject json) { createPresenceSimulation(json); }
void DbMan::onProcessSmartbuttonsChanged(QJsonObject json) { createSmartbuttons(json); }


// --- Small operations for the views ------------------------------------------------

QString DbMan::getPersistentDbToFileName() const
{
    // Missing project information, a missing property and an empty address all end in an empty
    // string, so the fixed name is returned alone. With the address 1.1.5 the result is the fixed
    // name followed by _1.1.5. No file extension is added.
    const QString address = m_ets_info ? m_ets_info->property("address").toString() : QString();
    if (address.isEmpty())
        return QStringLiteral("KNX Quillon");
    return QStringLiteral("%1_%2").arg(QStringLiteral("KNX Quillon"), address);
}

QString DbMan::getPersistentDbToFilePath() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString project = m_ets_info ? m_ets_info->property("project").toString() : QString();
    // A project name adds one more folder level; without it the path ends at the common folder.
    // The arguments are filled in by a single arg call, so a name that contains %1 is not expanded
    // again.
    const QString path = project.isEmpty()
        ? QStringLiteral("%1/%2/%3").arg(documents, QStringLiteral("Velko"), QStringLiteral("Quillon"))
        : QStringLiteral("%1/%2/%3/%4").arg(documents, QStringLiteral("Velko"), QStringLiteral("Quillon"), project);
    // Asking for the path also creates the folder with its missing parents. What counts is the
    // test that follows: if the folder is not there, the plain documents folder is returned, so
    // the caller still gets a place to save.
    QDir().mkpath(path);
    if (!QDir(path).exists()) {
        qWarning() << "Not possible to create standard folder for import/export" << path;
        return documents;
    }
    return path;
}

void DbMan::showEtsProgrammingModeOverlay(bool show) { Q_UNUSED(show) }

// --- Local files, devices, pairing and utilities -------------------------------------

void DbMan::readConfig() { m_files->readConfig(); }
void DbMan::writeConfig() { m_files->writeConfig(); }
void DbMan::readUserPref() { m_files->readUserPref(); }
void DbMan::writeUserPref() { m_files->writeUserPref(); }
void DbMan::readFavorites() { m_files->readFavorites(); }
void DbMan::writeFavorites() { m_files->writeFavorites(); }
void DbMan::readVersion() { m_files->readVersion(); }
void DbMan::writeVersion() { m_files->writeVersion(); }
void DbMan::readEtsInfo() { m_files->readEtsInfo(); }
void DbMan::writeEtsInfo() { m_files->writeEtsInfo(); }
void DbMan::readEtsImport() { m_files->readEtsImport(); }
void DbMan::writeEtsImport() { m_files->writeEtsImport(); }
void DbMan::readDevices() { m_files->readDevices(); }
void DbMan::writeDevices() { m_files->writeDevices(); }
void DbMan::addDevice(QString key, Device* device) { m_files->addDevice(key, device); }
void DbMan::updateDevice(QString key, Device* device) { m_files->updateDevice(key, device); }
void DbMan::removeDevice(QString key) { m_files->removeDevice(key); }
void DbMan::onProcessOfflineProgFlagChanged(bool flag) { m_files->onProcessOfflineProgFlagChanged(flag); }
bool DbMan::fileExists(QString path) { return m_files->fileExists(path); }
bool DbMan::dirExists(QString path) { return m_files->dirExists(path); }
bool DbMan::deleteFile(QString path) { return m_files->deleteFile(path); }
QString DbMan::getFilesDir(QString filepath) { return m_files->getFilesDir(filepath); }
bool DbMan::isUrlPathValid(QUrl url) { return m_files->isUrlPathValid(url); }
QString DbMan::urlToPath(QUrl url) { return m_files->urlToPath(url); }
QUrl DbMan::pathToUrl(QString path) { return m_files->pathToUrl(path); }
void DbMan::createPairingFile(QString index, QString username, QString password, QString installation_id) { m_pairing->createPairingFile(index, username, password, installation_id); }
void DbMan::setPairingPassword(const QString& host, const QString& password) { m_pairing->setBrokerPassword(host, password); }
void DbMan::deletePairingFile(QString index) { m_pairing->deletePairingFile(index); }
void DbMan::checkPairingByKey(QString key) { m_pairing->checkPairingByKey(key); }
void DbMan::checkPairingAll() { m_pairing->checkPairingAll(); }
bool DbMan::isFavorite(QString key) { return m_utilities->isFavorite(key); }
// Calls through the class name are static and depend on their arguments alone, while those through
// m_utilities can look at the manager's data.
QDateTime DbMan::dateTimeAddSeconds(int seconds, QDateTime iso_datetime) { return DbManUtilities::dateTimeAddSeconds(seconds, iso_datetime); }
QString DbMan::getLocalizedEtsImportRuleType(int type) { return DbManUtilities::getLocalizedEtsImportRuleType(type); }
QString DbMan::getLocalizedSystemPrefix() { return DbManUtilities::getLocalizedSystemPrefix(); }
QString DbMan::getLocalizedWeekday(int day) { return DbManUtilities::getLocalizedWeekday(day); }
bool DbMan::isSmartbuttonRecordingRunning() { return m_utilities->isSmartbuttonRecordingRunning(); }
QString DbMan::getSmartbuttonRecordingId() { return m_utilities->getSmartbuttonRecordingId(); }
QString DbMan::rgb_convertTodbformat(QString rgb) { return DbManUtilities::rgb_convertTodbformat(rgb); }
QString DbMan::rgb_convertFromdbformat_to_HexString(QString rgb) { return DbManUtilities::rgb_convertFromdbformat_to_HexString(rgb); }
QStringList DbMan::rgb_convertFromdbformat_to_DecList(QString rgb) { return DbManUtilities::rgb_convertFromdbformat_to_DecList(rgb); }
QString DbMan::permissionToRegExString(int permission) { return DbManUtilities::permissionToRegExString(permission); }
QString DbMan::createStringHash(QString data) { return DbManUtilities::createStringHash(data); }
// The field comes in by value, so nothing changes for the caller until the returned number is
// stored.
int DbMan::setFlag(int field, int flag, bool value) { return DbManUtilities::setFlag(field, flag, value); }
bool DbMan::getFlag(int field, int flag) { return DbManUtilities::getFlag(field, flag); }
void DbMan::deletePointer(QObject* ptr) { m_utilities->deletePointer(ptr); }
ConvTerminal* DbMan::createTerminalConverter(QString file)
{
    // The new converter is made before the old one is given up. If none can be made, the method
    // returns null and the current converter stays in use.
    ConvTerminal* converter = dbman::makeTerminalConverter(this, file);
    if (!converter) {
        notAvailable("createTerminalConverter");
        return nullptr;
    }
    // The settings page may still hold the old one: released, not deleted.
    dbman::releaseTerminalConverter(m_cterminal);
    // Set before returning, so the property and the returned pointer name the same converter.
    setCterminal(converter);
    return converter;
}
void DbMan::destroyTerminalConverter()
{
    // Released before the property is cleared, because afterwards the pointer to release would be
    // lost.
    dbman::releaseTerminalConverter(m_cterminal);
    setCterminal(nullptr);
}

// One signal serves both ends of a migration. The first argument is true at the start, with 0 in
// the error place, and false at the end, where the real error code is passed on.
void DbMan::onMigrationStarted(QString type, QString version_from, QString version_to) { emit processMigration(true, type, version_from, version_to, 0); }
void DbMan::onMigrationFinished(QString type, QString version_from, QString version_to, int error) { emit processMigration(false, type, version_from, version_to, error); }
void DbMan::requestSetBaosEtsProgrammingMode(bool status) { emit dbRequestSetBaosEtsProgrammingMode(status); }
void DbMan::requestRtWriteOnBaosDevice() { emit dbRequestRtWriteOnBaosDevice(QStringLiteral("1")); }
void DbMan::requestRtReloadFromBaosDevice() { emit dbRequestRtReloadFromBaosDevice(QStringLiteral("1")); }

// --- Items ---------------------------------------------------------------------

QStringList DbMan::autoCreateItems(ps_object_element_t* element, bool* ok) { return m_items->autoCreateItems(element, ok); }
QStringList DbMan::removeElementFunction(ps_object_element_t* element, int function) { return m_items->removeElementFunction(element, function); }
QString DbMan::autoCreateItemDetail(QString key, QString name, QString id_driver, QString type, QString typeformat, bool command_flag, bool status_flag, QString command, QString status) { return m_items->autoCreateItemDetail(key, name, id_driver, type, typeformat, command_flag, status_flag, command, status); }
bool DbMan::createFunctionItem(ps_object_element_t* element, int function, QString type, QString typeformat, bool command_flag, bool status_flag, QString command, QString status, QString prefix) { return m_items->createFunctionItem(element, function, type, typeformat, command_flag, status_flag, command, status, prefix); }
void DbMan::loadBaosItemType(QObject* element, int function) { m_items->loadBaosItemType(element, function); }

// --- Elements ------------------------------------------------------------------

QString DbMan::addElement(int typeEnum, ps_object_element_t* element) { return m_elements->addElement(typeEnum, element); }
// The number between key and element is accepted but not used, so passing another type here does
// not change the type of an element.
void DbMan::updateElement(QString key, int, ps_object_element_t* element) { m_elements->updateElement(key, element); }
void DbMan::updatePageStack(map_stringlist stack) { m_elements->updatePageStack(stack); }
void DbMan::applyElement(const QString& key, QObject* element) { m_elements->applyElement(key, element); }
void DbMan::onProcessElementChanged(QString key, QJsonObject json) { m_elements->onProcessElementChanged(key, json); }
void DbMan::onProcessElementDeletion(QString key) { m_elements->onProcessElementDeletion(key); }
void DbMan::onProcessPageStackChanged(QJsonObject json) { m_elements->onProcessPageStackChanged(json); }

// --- Consistency checks ---------------------------------------------------------

void DbMan::checkPageStack() { m_consistency->checkPageStack(); }
void DbMan::checkUsers() { m_consistency->checkUsers(); }
void DbMan::checkFavorites() { m_consistency->checkFavorites(); }
void DbMan::checkBaosDb() { m_consistency->checkBaosDb(); }
void DbMan::checkBaosDbItems() { m_consistency->checkBaosDbItems(); }
void DbMan::checkBaosDbElements() { m_consistency->checkBaosDbElements(); }
bool DbMan::checkBaosDbItemNames(const ps_elements_map& elements) { return m_consistency->checkBaosDbItemNames(elements); }
bool DbMan::checkBaosDbItemOrphans(const ps_items_map& items, const ps_elements_map& elements) { return m_consistency->checkBaosDbItemOrphans(items, elements); }

// --- Presence simulation, smart buttons and clock ---------------------------------

void DbMan::checkPresenceSimulationElement() { m_systemfunctions->checkPresenceSimulationElement(); }
void DbMan::updatePresenceSimulation(ps_presencesimulation_t* psi) { m_systemfunctions->updatePresenceSimulation(psi); }
void DbMan::updateSmartbuttons(ps_smartbutton_t* sm) { m_systemfunctions->updateSmartbuttons(sm); }
// Work on the clock is split: this call goes to m_systemfunctions, while
// onProcessDriverClockChanged and setDriverClock go to m_realtime. A change to the clock data has
// to consider both helpers.
void DbMan::updateDriverClock(ps_drivers_clock_t* driver_clock) { m_systemfunctions->updateDriverClock(driver_clock); }
void DbMan::onProcessRtPresenceSimulationChanged(QJsonObject json) { m_systemfunctions->onProcessRtPresenceSimulationChanged(json); }

// --- GUI functions, item and user maps ------------------------------------------

void DbMan::applyGuiFunctions() { m_guifunctions->applyGuiFunctions(); }
void DbMan::onProcessStorageChanged(QString key, QJsonObject json) { m_guifunctions->onProcessStorageChanged(key, json); }
void DbMan::updateGuiFunction(QVariantMap map) { m_guifunctions->updateGuiFunction(map); }
void DbMan::onProcessGuifunctionItemChanged(QString key, QString value) { m_guifunctions->onProcessGuifunctionItemChanged(key, value); }
void DbMan::updateItems(ps_items_map map, bool etsImport) { m_guifunctions->updateItems(map, etsImport); }
void DbMan::replaceItems(const ps_items_map& map) { m_guifunctions->replaceItems(map); }
void DbMan::requestSetItems(const ps_items_map& map) { m_guifunctions->requestSetItems(map); }
void DbMan::onProcessItemsChanged(QJsonObject json) { m_guifunctions->onProcessItemsChanged(json); }
void DbMan::updateUsers(ps_users_map map)
{
    // A refusal is logged and reported by the test itself, and nothing is sent. The whole map goes
    // through one test, so there is no partial update.
    if (!refusedWithoutAdmin(QStringLiteral("updateUsers")))
        m_guifunctions->requestSetUsers(map);
}
// Forwards the map without testing the right, which updateUsers does before it makes the same
// helper call.
void DbMan::requestSetUsers(const ps_users_map& map) { m_guifunctions->requestSetUsers(map); }

// --- Scenes, clock, bus drivers, realtime users and notifications ------------------

void DbMan::onProcessScenaryChanged(QString key, QJsonObject json) { m_realtime->onProcessScenaryChanged(key, json); }
void DbMan::onProcessRtScenaryStatusChanged(QString key, bool status) { m_realtime->onProcessRtScenaryStatusChanged(key, status); }
void DbMan::onProcessRtScenarySmartbuttonStatusChanged(QString state, QString id) { m_realtime->onProcessRtScenarySmartbuttonStatusChanged(state, id); }
void DbMan::onProcessDriverClockChanged(QJsonObject json) { m_realtime->onProcessDriverClockChanged(json); }
void DbMan::setDriverClock(ps_drivers_clock_t* clock) { m_realtime->setDriverClock(clock); }
void DbMan::onProcessRtDriverKnxInterfacesChanged(QJsonArray json) { m_realtime->onProcessRtDriverKnxInterfacesChanged(json); }
void DbMan::onProcessRtDriverBaosInterfacesChanged(QJsonArray json) { m_realtime->onProcessRtDriverBaosInterfacesChanged(json); }
void DbMan::onProcessRtDriverKnxStatusChanged(QJsonObject json) { m_realtime->onProcessRtDriverKnxStatusChanged(json); }
void DbMan::onProcessRtDriverBaosStatusChanged(QJsonObject json) { m_realtime->onProcessRtDriverBaosStatusChanged(json); }
void DbMan::onProcessRtUsersChanged(QJsonObject json) { m_realtime->onProcessRtUsersChanged(json); }
void DbMan::onProcessRtUserNotificationsChanged(QJsonObject json) { m_realtime->onProcessRtUserNotificationsChanged(json); }
void DbMan::onProcessRtSystemNotificationsChanged(QJsonObject json) { m_realtime->onProcessRtSystemNotificationsChanged(json); }

// --- Whole-project export and import file ------------------------------------------

void DbMan::backupPersistentDbToFile(QString path) { m_projectfile->backupPersistentDbToFile(path); }
void DbMan::restorePersistentDbFromFile(QString path) { m_projectfile->restorePersistentDbFromFile(path); }
void DbMan::restorePersistentDbFromObject(QJsonObject json) { m_projectfile->restorePersistentDbFromObject(json); }
bool DbMan::checkExternalFileImport() { return m_projectfile->checkExternalFileImport(); }
QString DbMan::copyExternalFile(const QString& file) { return m_projectfile->copyExternalFile(file); }
// The three import slots differ in the helper method they reach. None of them returns a result, so
// the call itself does not tell a caller whether the import worked.
void DbMan::onImportExternalConf(QString file) { m_projectfile->onImportExternalConf(file); }
void DbMan::onImportExternalEts(QString file) { m_projectfile->onImportExternalEts(file); }
void DbMan::onImportExternalTerminal(QString file) { m_projectfile->onImportExternalTerminal(file); }

