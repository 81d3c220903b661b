/*
 * Holds the project in memory, loads it from JSON and turns changes to its parts into signals. The
 * constructor creates the data object and fills a table that maps each path to a signal. Loading
 * checks the version, migrates if needed and only then replaces the data, so a refused project
 * leaves the current one in place. A hash check can fire signals from the same table, with a
 * packet shaped like a status message.
 */
#include "persistent.h"

#include "../engine/version.h"
#include "../migration/migration.h"

#include <logs/classlogs.h>

namespace database {
namespace persistent {

namespace {

// Maps of objects whose field hash is kept entry by entry.
QHash<QString, QStringList> keyedMaps()
{
    // The seven sections named here all keep their objects under this one key, so they share the
    // list.
    const QStringList objects { QStringLiteral("objects_list") };
    return { { QStringLiteral("items"), objects }, { QStringLiteral("elements"), objects },
        { QStringLiteral("schedulers"), objects }, { QStringLiteral("scenary"), objects },
        { QStringLiteral("rules"), objects }, { QStringLiteral("notify"), objects },
        { QStringLiteral("users"), objects } };
}

} // namespace

// The data object is created in the call to the base constructor, before m_data exists, and
// fetched back through dataRoot(). The cast holds because that root is the ps_data_t just passed
// in.
persistent_t::persistent_t(definition::service_t service, QObject* parent)
    : engine::db_engine_t(QStringLiteral("DB/persistent"), service, new ps_data_t, keyedMaps(), parent)
    , m_data(static_cast<ps_data_t*>(dataRoot()))
{
    // As a child of this object, the data is deleted together with it.
    m_data->setParent(this);
    m_data->getVersions()->setDatabase(engine::libraryVersion());
    buildSignalTable();
}

// Paths are relative to the database root, and the empty path is the root itself. A "*" stands for
// one key, which is handed to the signal: items/objects_list/12 emits onPersistentChangeItem with
// key "12".
void persistent_t::buildSignalTable()
{
    using signal_t = void (persistent_t::*)(const QJsonObject&);
    using keyed_signal_t = void (persistent_t::*)(const QJsonObject&, const QString&);
    auto plain = [this](signal_t signal) {
        return [this, signal](const QJsonObject& packet, const QStringList&) { (this->*signal)(packet); };
    };
    // value(0) yields an empty key when the list is empty, where at(0) would be out of range.
    auto keyed = [this](keyed_signal_t signal) {
        return [this, signal](const QJsonObject& packet, const QStringList& keys) {
            (this->*signal)(packet, keys.value(0));
        };
    };
    engine::signal_table_t::options_t covers;
    covers.coversBelow = true;
    // A message for the section itself has its map one level down, so the payload path picks it
    // out. A message for items/objects_list already is the map and is registered without that
    // path.
    engine::signal_table_t::options_t wholeMap = covers;
    wholeMap.payloadPath = QStringLiteral("objects_list");

    engine::signal_table_t& t = table();
    t.add(QString(), plain(&persistent_t::onPersistentChangeDatabase), covers);
    t.add("general", plain(&persistent_t::onPersistentChangeGeneral));
    t.add("information", plain(&persistent_t::onPersistentChangeInformation));
    t.add("versions", plain(&persistent_t::onPersistentChangeVersions));
    // The items and users signals carry the whole map of the section.
    t.add("items", plain(&persistent_t::onPersistentChangeItems), wholeMap);
    t.add("items/objects_list", plain(&persistent_t::onPersistentChangeItems), covers);
    t.add("items/objects_list/*", keyed(&persistent_t::onPersistentChangeItem));
    t.add("users", plain(&persistent_t::onPersistentChangeUsers), wholeMap);
    t.add("users/objects_list", plain(&persistent_t::onPersistentChangeUsers), covers);
    t.add("users/objects_list/*", keyed(&persistent_t::onPersistentChangeUser));
    t.add("notify", plain(&persistent_t::onPersistentChangeNotify));
    t.add("notify/enabled", plain(&persistent_t::onPersistentChangeNotifyEnabled));
    t.add("notify/objects_list/*", keyed(&persistent_t::onPersistentChangeNotifyObjects));
    t.add("storage", plain(&persistent_t::onPersistentChangeStorage));
    t.add("scenary", plain(&persistent_t::onPersistentChangeScenary));
    t.add("scenary/enabled", plain(&persistent_t::onPersistentChangeScenaryEnabled));
    t.add("scenary/objects_list/*", keyed(&persistent_t::onPersistentChangeScenaryObjects));
    t.add("rules", plain(&persistent_t::onPersistentChangeRules));
    t.add("rules/enabled", plain(&persistent_t::onPersistentChangeRulesEnabled));
    t.add("rules/objects_list/*", keyed(&persistent_t::onPersistentChangeRulesObjects));
    t.add("schedulers", plain(&persistent_t::onPersistentChangeSchedulers));
    t.add("schedulers/enabled", plain(&persistent_t::onPersistentChangeSchedulersEnabled));
    t.add("schedulers/objects_list/*", keyed(&persistent_t::onPersistentChangeScheduler));
    t.add("drivers", plain(&persistent_t::onPersistentChangeDrivers));
    t.add("drivers/driver_internal", plain(&persistent_t::onPersistentChangeDriversInternal));
    t.add("drivers/driver_internal/sensors", plain(&persistent_t::onPersistentChangeDriversInternalSensors));
    t.add("drivers/driver_knx", plain(&persistent_t::onPersistentChangeDriversKnx));
    t.add("drivers/driver_knx/enabled", plain(&persistent_t::onPersistentChangeDriversKnxEnabled));
    t.add("drivers/driver_knx/bus/*", keyed(&persistent_t::onPersistentChangeDriverKnxBus));
    t.add("drivers/driver_baos", plain(&persistent_t::onPersistentChangeDriversBaos));
    t.add("drivers/driver_baos/enabled", plain(&persistent_t::onPersistentChangeDriversBaosEnabled));
    t.add("drivers/driver_baos/bus/*", keyed(&persistent_t::onPersistentChangeDriverBaosBus));
    t.add("drivers/driver_clock", plain(&persistent_t::onPersistentChangeDriversClock));
    t.add("elements", plain(&persistent_t::onPersistentChangeElements));
    t.add("elements/objects_list/*", keyed(&persistent_t::onPersistentChangeElement));
    t.add("elements/page_stack", plain(&persistent_t::onPersistentChangePageStack));
    t.add("elements/options", plain(&persistent_t::onPersistentChangeOptions));
    t.add("presencesimulation", plain(&persistent_t::onPersistentChangePresenceSimulation));
    t.add("smartbutton", plain(&persistent_t::onPersistentChangeSmartButton));
}

// The steps run in a fixed order: fill in an empty json, check the version, migrate, replace. An
// error in one step keeps replaceAll from running. Since migration works on the caller's json,
// that may have changed even when the load fails.
QJsonObject persistent_t::loadFromJson(QJsonObject& json, int& error)
{
    const QString function = QStringLiteral("loadFromJson");
    error = LOAD_OK;
    // The caller's json becomes the new project, which then passes through the same version check
    // as any other.
    if (json.isEmpty())
        json = newProjectJson();
    migration::migration_t* migration = migration::migration_t::getInstance();
    switch (migration->needMigration(json)) {
    case migration::migration_t::MIGRATION_NONE:
        break;
    case migration::migration_t::MIGRATION_NEEDED: {
        int migrationError = 0;
        migration->migrate_persistent(json, migrationError);
        // Only a negative code counts as a failed migration; zero and positive values go on to the
        // replacement.
        if (migrationError < 0)
            error = LOAD_ERROR_MIGRATION;
        break;
    }
    case migration::migration_t::MIGRATION_VERSION_TOO_NEW:
        error = LOAD_ERROR_VERSION_TOO_NEW;
        break;
    default:
        error = LOAD_ERROR_VERSION_UNREADABLE;
        break;
    }
    QString reason;
    // The error test comes first, so a project that is too new, unreadable or badly migrated never
    // reaches the data. The reason is filled only by replaceAll and stays empty for the earlier
    // errors.
    if (error == LOAD_OK && !replaceAll(json, &reason))
        error = LOAD_ERROR_REFUSED;
    if (error != LOAD_OK) {
        markLoadRefused();
        TLOGF(::utility::logs::LOG_ERROR, function,
            QStringLiteral("Persistent database not loaded (error %1) %2").arg(error).arg(reason));
        // The empty result marks the failure, while a successful load returns the json as
        // migrated.
        return QJsonObject();
    }
    return json;
}

// Returns the base class result unchanged; emitting is an extra step, taken only when that result
// is positive.
int persistent_t::checkHash(const QString& field, const QString& lastHash, bool emitChange)
{
    const int changed = engine::db_engine_t::checkHash(field, lastHash);
    if (changed > 0 && emitChange) {
        QStringList keys;
        int depth = 0;
        const auto* node = table().match({ field }, &keys, &depth);
        // Depth 1 means the match is an entry for the field itself. The root entry covers what
        // lies below it, so without this test a field that has no entry could fire the signal for
        // the whole database.
        if (node && depth == 1) {
            // Built to look like a received status message, so the handlers need no second format.
            // For "general" the topic is status/, the channel, then /general, and the payload is
            // what the database holds now.
            const QJsonObject packet { { QStringLiteral("topic"),
                                           QStringLiteral("status/%1/%2").arg(channel(), field) },
                { QStringLiteral("payload"), readPlace(field) } };
            engine::signal_table_t::fire(node, packet, keys, true);
        }
    }
    return changed;
}

bool persistent_t::requestSetDB(ps_data_t* data)
{
    // Null data is refused here and nothing is sent.
    if (!data)
        return false;
    return base::request(this, QStringLiteral("DB"), base::takeObjectPayload(data));
}

QJsonObject persistent_t::newProjectJson()
{
    // A temporary object supplies the defaults. The JSON made from it stands on its own and
    // remains valid after the object is destroyed on return.
    ps_data_t fresh;
    fresh.getVersions()->setDatabase(engine::libraryVersion());
    return engine::object_tree_t::objectJson(&fresh).toObject();
}

} // namespace persistent
} // namespace database
