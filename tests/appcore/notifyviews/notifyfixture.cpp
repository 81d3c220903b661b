/*
 * Builds the data the views are shown against and lets QML or C++ replace parts of it later. JSON
 * builders in the unnamed namespace supply items, elements and users that refer to each other by
 * string keys, and install() loads them into a new database manager before it publishes that
 * manager and the fixture to QML. The setters then work on the same manager and theme:
 * notifications become store objects, a recorded week is wrapped into the nested form the manager
 * takes, and a state change creates the presence simulation anew. install() therefore has to run
 * before a view that uses the two context names is loaded.
 */
#include "notifyfixture.h"

#include <appcore/appcore.h>
#include <dbman/dbman.h>
#include <notifystore/notifystore.h>
#include <theme/theme.h>

#include <database/realtime/objects/rt_object_notify.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>

using database::realtime::objects::rt_object_notify_t;

namespace {

// The function_map values are item keys and must exist in items(): the living room light switches
// through item 20 and dims through item 21. Renumbering an item means changing both functions.
QJsonObject elements()
{
    auto light = [](const char* name, const char* onoff, const char* dimming) {
        return QJsonObject { { "@class", "psoe_dimmer" }, { "name", name }, { "flags", 3 },
            { "element_type", 1 }, { "function_map", QJsonObject { { "onoff", onoff }, { "dimming", dimming } } } };
    };
    return QJsonObject { { "enabled", true },
        { "objects_list",
            QJsonObject { { "10", light("Living room light", "20", "21") }, { "11", light("Kitchen light", "22", "23") },
                { "12",
                    QJsonObject { { "@class", "psoe_onoff" }, { "name", "Garden pump" }, { "flags", 3 },
                        { "function_map", QJsonObject { { "onoff", "24" } } } } },
                { "plugin_pressim",
                    QJsonObject { { "@class", "psoe_pres_sim" }, { "name", "Presence simulation" }, { "flags", 3 } } } } },
        { "page_stack", QJsonObject {} } };
}

// Keyed by the numbers that elements() uses in its function maps. setRecording() callers use the
// same keys for their actions, so the action {"20": "1"} belongs to the living room's switch.
QJsonObject items()
{
    // Item flag 1 plays in the simulation, 2 records: the switches of both
    // lights are recorded and the living room's also plays back.
    auto item = [](const char* name, int flags, const char* type) {
        return QJsonObject { { "name", name }, { "flags", flags }, { "type", type } };
    };
    return QJsonObject { { "objects_list",
        QJsonObject { { "20", item("Living room on/off", 3, "dtp_1") }, { "21", item("Living room dim", 2, "dtp_5") },
            { "22", item("Kitchen on/off", 1 | 2, "dtp_1") }, { "23", item("Kitchen dim", 0, "dtp_5") },
            { "24", item("Pump", 0, "dtp_1") } } } };
}

// Permissions are bit masks: Lena's 3 | 0x10 sets three bits and gives 19, while the admin's -1
// has all bits set. None of these users is logged in here; that takes a call to setUser().
QJsonObject users()
{
    return QJsonObject { { "objects_list",
        QJsonObject { { "0", QJsonObject { { "name", "user" }, { "perm", 0 }, { "pin", "" } } },
            { "5", QJsonObject { { "name", "Lena" }, { "perm", 3 | 0x10 }, { "pin", "" } } },
            { "6", QJsonObject { { "name", "Guest" }, { "perm", 1 }, { "pin", "" } } },
            { "99", QJsonObject { { "name", "admin" }, { "perm", -1 }, { "pin", "" } } } } } };
}

} // namespace

NotifyFixture::NotifyFixture(DbMan* dbman, Theme* theme, QObject* parent)
    : QObject(parent)
    , m_dbman(dbman)
    , m_theme(theme)
{
}

NotifyFixture* NotifyFixture::install(QQmlEngine* engine)
{
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    // Its constructor registers the types the views bind.
    auto* dbman = new DbMan(engine);
    // The stores are filled before the context properties are set, so a view that finds "dbman"
    // also finds its data.
    dbman->createItemStore(items());
    dbman->createElementStore(elements());
    dbman->createUserStore(users());
    dbman->createNotificationsStore(QJsonObject { { "enabled", true }, { "objects_list", QJsonObject {} } });
    dbman->createPresenceSimulation(QJsonObject { { "state", "stop" }, { "idItem", "" } });
    // The engine's own singleton is used, because QML bindings on ThemeMan read that instance; a
    // separately made Theme would change nothing on screen.
    auto* theme = engine->singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    theme->setTheme(0);
    dbman->setTheme_manager(theme);
    // The engine is the fixture's parent and deletes it, so callers must not.
    auto* fixture = new NotifyFixture(dbman, theme, engine);
    engine->rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
    engine->rootContext()->setContextProperty(QStringLiteral("notifyFixture"), fixture);
    return fixture;
}

void NotifyFixture::setUser(const QString& key, int permission)
{
    m_theme->setCurrentUserPermission(key, permission);
}

// Replaces both lists, so passing an empty list clears that side. Without a store the call does
// nothing.
void NotifyFixture::setNotifications(const QVariantList& system, const QVariantList& user)
{
    NotifyStore* store = m_dbman->notify_store();
    if (!store)
        return;
    auto build = [store](const QVariantList& entries) {
        rt_notify_map map;
        for (const QVariant& entry : entries) {
            const QVariantMap fields = entry.toMap();
            auto* notification = new rt_object_notify_t(store);
            notification->setName(fields.value("name").toString());
            // Only verbosity has a default: an entry without it becomes "info", while other
            // missing fields turn into empty strings, false or an empty list.
            notification->setVerbosity(fields.value("verbosity", "info").toString());
            notification->setMessage(fields.value("message").toString());
            notification->setDatetime(fields.value("datetime").toString());
            notification->setRead(fields.value("read").toBool());
            notification->setArgs(fields.value("args").toStringList());
            map.insert(fields.value("key").toString(), notification);
        }
        return map;
    };
    store->setRtSystemNotifications(build(system));
    store->setRtUserNotifications(build(user));
}

// Adds the wrapper objects around each level of the short form. For example {"3": {"7": {"15":
// {"20": "1"}}}} ends up as week, days, 3, hours, 7, minutes, 15, actions, {"20": "1"}. An empty
// week still sends an empty days object.
void NotifyFixture::setRecording(const QVariantMap& week)
{
    QJsonObject days;
    for (auto day = week.cbegin(); day != week.cend(); ++day) {
        QJsonObject hours;
        const QVariantMap hourMap = day.value().toMap();
        for (auto hour = hourMap.cbegin(); hour != hourMap.cend(); ++hour) {
            QJsonObject minutes;
            const QVariantMap minuteMap = hour.value().toMap();
            for (auto minute = minuteMap.cbegin(); minute != minuteMap.cend(); ++minute)
                minutes.insert(minute.key(),
                    QJsonObject { { "actions", QJsonObject::fromVariantMap(minute.value().toMap()) } });
            hours.insert(hour.key(), QJsonObject { { "minutes", minutes } });
        }
        days.insert(day.key(), QJsonObject { { "hours", hours } });
    }
    m_dbman->onProcessPresenceSimulationDataChanged(QJsonObject { { "week", QJsonObject { { "days", days } } } });
}

void NotifyFixture::setPresSimState(const QString& state)
{
    m_dbman->createPresenceSimulation(QJsonObject { { "state", state }, { "idItem", "" } });
}
