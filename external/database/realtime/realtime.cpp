/*
 * Binds the generic database engine to the realtime data: it supplies the root object, the names
 * of the keyed maps and a table that links paths to Qt signals. The constructor hands the first
 * two to the engine, then fills the table. Loading a whole database goes through loadFromJson,
 * which checks the version before it lets the engine replace the data.
 */
#include "realtime.h"

#include "../engine/version.h"

#include <logs/classlogs.h>

namespace database {
namespace realtime {

namespace {

// Maps each section to its members that are keyed maps; "notify" has two, one for system and one
// for user notifications.
QHash<QString, QStringList> keyedMaps()
{
    return { { QStringLiteral("items"), { QStringLiteral("objects_list") } },
        { QStringLiteral("scenary"), { QStringLiteral("objects_list") } },
        { QStringLiteral("notify"), { QStringLiteral("sys_notify"), QStringLiteral("user_notify") } } };
}

int libraryMajor()
{
    // Takes the text before the first dot, so "3.12.1" gives 3. Text that is not a number gives 0,
    // and then every major above 0 is refused on load.
    return engine::libraryVersion().section(QLatin1Char('.'), 0, 0).toInt();
}

} // namespace

realtime_t::realtime_t(definition::service_t service, QObject* parent)
    : engine::db_engine_t(QStringLiteral("DB/realtime"), service, new rt_data_t, keyedMaps(), parent)
    , m_data(static_cast<rt_data_t*>(dataRoot()))
{
    // The root is created without a parent because this object is not yet constructed then; from
    // here on it is destroyed with it.
    m_data->setParent(this);
    buildSignalTable();
}

// Fills the engine's table with one row per path. Two adapters give signals of different
// signatures the one handler form the table takes: plain drops the keys, keyed passes the first.
void realtime_t::buildSignalTable()
{
    using signal_t = void (realtime_t::*)(const QJsonObject&);
    using keyed_signal_t = void (realtime_t::*)(const QJsonObject&, const QString&);
    auto plain = [this](signal_t signal) {
        return [this, signal](const QJsonObject& packet, const QStringList&) { (this->*signal)(packet); };
    };
    auto keyed = [this](keyed_signal_t signal) {
        // Every keyed path below has a single "*", so one key is enough. value(0) gives an empty
        // string, not an assertion, if the list is empty.
        return [this, signal](const QJsonObject& packet, const QStringList& keys) {
            (this->*signal)(packet, keys.value(0));
        };
    };
    // The system section has no signal of its own: its parts have.
    auto silent = [](const QJsonObject&, const QStringList&) {};
    engine::signal_table_t::options_t covers;
    covers.coversBelow = true;
    // Copied after coversBelow is set, so wholeMap has that option as well as its payload path.
    engine::signal_table_t::options_t wholeMap = covers;
    wholeMap.payloadPath = QStringLiteral("objects_list");

    // Must stay a reference: rows added to a copy would never reach the engine.
    engine::signal_table_t& t = table();
    t.add(QString(), plain(&realtime_t::onRealtimeChangeDatabase), covers);
    t.add("astronomical", plain(&realtime_t::onRealtimeChangeAstronomical));
    // This row and the next emit the same signal; the payload path here names the objects_list
    // that the next row addresses directly.
    t.add("items", plain(&realtime_t::onRealtimeChangeItems), wholeMap);
    t.add("items/objects_list", plain(&realtime_t::onRealtimeChangeItems), covers);
    t.add("items/objects_list/*", keyed(&realtime_t::onRealtimeChangeItem));
    t.add("notify", plain(&realtime_t::onRealtimeChangeNotify));
    t.add("notify/user_notify", plain(&realtime_t::onRealtimeChangeUserNotify));
    t.add("notify/sys_notify", plain(&realtime_t::onRealtimeChangeSystemNotify));
    t.add("notify/user_notify/*", keyed(&realtime_t::onRealtimeChangeUserNotifyObjects));
    t.add("notify/sys_notify/*", keyed(&realtime_t::onRealtimeChangeSystemNotifyObjects));
    t.add("storage", plain(&realtime_t::onRealtimeChangeStorage));
    t.add("scenary", plain(&realtime_t::onRealtimeChangeScenary));
    t.add("scenary/objects_list/*", keyed(&realtime_t::onRealtimeChangeScenaryObjects));
    t.add("rules", plain(&realtime_t::onRealtimeChangeRules));
    t.add("rules/objects_list/*", keyed(&realtime_t::onRealtimeChangeRulesObjects));
    t.add("schedulers", plain(&realtime_t::onRealtimeChangeSchedulers));
    t.add("schedulers/objects_list/*", keyed(&realtime_t::onRealtimeChangeScheduler));
    t.add("drivers", plain(&realtime_t::onRealtimeChangeDrivers));
    t.add("drivers/driver_internal", plain(&realtime_t::onRealtimeChangeDriversInternal));
    t.add("drivers/driver_internal/sensors", plain(&realtime_t::onRealtimeChangeDriversInternalSensors));
    t.add("drivers/driver_knx", plain(&realtime_t::onRealtimeChangeDriversKnx));
    t.add("drivers/driver_knx/status/*", keyed(&realtime_t::onRealtimeChangeDriverStatusKnx));
    t.add("drivers/driver_knx/interfaces", plain(&realtime_t::onRealtimeChangeDriverInterfacesKnx));
    t.add("drivers/driver_baos", plain(&realtime_t::onRealtimeChangeDriversBaos));
    t.add("drivers/driver_baos/status/*", keyed(&realtime_t::onRealtimeChangeDriverStatusBaos));
    t.add("drivers/driver_baos/interfaces", plain(&realtime_t::onRealtimeChangeDriverInterfacesBaos));
    t.add("installation", plain(&realtime_t::onRealtimeChangeInstallation));
    t.add("installation/mqtt_devices/*", keyed(&realtime_t::onRealtimeChangeInstallationMqttDevice));
    t.add("presencesimulation", plain(&realtime_t::onRealtimeChangePresenceSimulation));
    t.add("system", silent);
    t.add("system/datetime", plain(&realtime_t::onRealtimeChangeSystemDateTime));
    t.add("system/connections", plain(&realtime_t::onRealtimeChangeSystemConnections));
    t.add("smartbutton", plain(&realtime_t::onRealtimeChangeSmartButton));
}

// Returns the given json on success and an empty object on failure. Callers should test error and
// not the result, since an empty json that loads also comes back empty.
QJsonObject realtime_t::loadFromJson(const QJsonObject& json, int major, int& error)
{
    error = LOAD_OK;
    QString reason;
    // Checked first, so that a database that is too new never reaches replaceAll. With library
    // major 3, a major of 4 is refused here, while 3 and 2 go on.
    if (major > libraryMajor()) {
        error = LOAD_ERROR_VERSION_TOO_NEW;
        reason = QStringLiteral("it goes with a persistent database of major %1").arg(major);
    } else if (!replaceAll(json, &reason)) {
        error = LOAD_ERROR_REFUSED;
    }
    // Both failures meet here, each with its own reason for the log; replaceAll fills it in for a
    // refusal.
    if (error != LOAD_OK) {
        markLoadRefused();
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("loadFromJson"),
            QStringLiteral("Realtime database not loaded: %1").arg(reason));
        return QJsonObject();
    }
    return json;
}

} // namespace realtime
} // namespace database
