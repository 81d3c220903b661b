/*
 * Builds a project as JSON, lets a network manager load it and gives the loaded result to a DbMan.
 * Project assembles the JSON, OfflineCore::start() installs it and waits for reloadDb to bring it
 * back, and build() creates the database from that copy. A Sent attached to the manager then
 * records the requests it emits. start() must have returned true before db is used, because db is
 * null until then.
 */
#pragma once

// The network manager offline on a thread of its own with a project of the
// test's making, and the project database manager wired to it as the
// program wires them: every request the manager sends is answered by the
// engine as a core would, and comes back as a change.

#include "../../net/netmanfixture.h"

#include <dbman/dbman.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace checks {

// Objects given to deleteLater() otherwise wait for an event loop to delete them.
inline void flushDeletes()
{
    // A null receiver covers every object of the calling thread; objects living in another thread
    // are not touched.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A project as the core stores it, built up by the test.
class Project
{
public:
    // Starts with the least the helpers below rely on: bus 1 of driver_baos, which item() names by
    // default, the home page "0" that room() appends to, and two users.
    Project()
    {
        m_json = QJsonObject {
            { "versions", QJsonObject { { "database", "1.0.2" } } },
            { "drivers",
                QJsonObject { { "driver_baos",
                    QJsonObject { { "enabled", true },
                        { "bus",
                            QJsonObject { { "1",
                                QJsonObject { { "enabled", true }, { "init_loop_interval", 100 },
                                    { "params", QJsonObject { { "address", "0" }, { "port", "" } } },
                                    { "type", "USB" } } } } } } } } },
            { "presencesimulation", QJsonObject { { "idItem", "" }, { "state", "stop" } } },
        };
        // The links run both ways: page sys lists sys_plugin and sys_plugin lists plugin_psi,
        // while each element names its parent in rooms. Changing a key here means changing both
        // sides.
        setPages({ { "0", QStringList() }, { "sys", QStringList { "sys_plugin" } } });
        element("sys_plugin", "psoe_room", "", { "sys" }, {}, 0,
            { { "element_list", QJsonArray { "plugin_psi" } } });
        element("plugin_psi", "psoe_pres_sim", "", { "sys_plugin" }, {});
        user("0", "user", 63, "");
        user("99", "admin", -1, "adminhash");
    }

    QJsonObject json() const { return m_json; }

    // Replaces the whole page stack, so a page left out of the map is gone, including the
    // constructor's sys page.
    Project& setPages(const QMap<QString, QStringList>& pages)
    {
        QJsonObject stack;
        for (auto it = pages.cbegin(); it != pages.cend(); ++it)
            stack.insert(it.key(), QJsonArray::fromStringList(it.value()));
        return set({ "elements", "page_stack" }, stack);
    }
    // Puts the room on the home page and stores its element. The keys in elements are only listed;
    // the test adds those elements itself with element().
    Project& room(const QString& key, const QString& name, const QStringList& elements)
    {
        // JSON objects are values, so this is a copy and the changed stack has to be written back
        // with set().
        QJsonObject stack = at({ "elements", "page_stack" }).toObject();
        QJsonArray home = stack.value("0").toArray();
        home.append(key);
        stack.insert("0", home);
        set({ "elements", "page_stack" }, stack);
        return element(key, "psoe_room", name, { "0" }, {}, 0,
            { { "element_list", QJsonArray::fromStringList(elements) } });
    }
    Project& element(const QString& key, const QString& kind, const QString& name, const QStringList& rooms,
        const QVariantMap& functions, int flags = 15, const QJsonObject& extra = {})
    {
        QJsonObject element { { "@class", kind }, { "name", name },
            { "rooms", QJsonArray::fromStringList(rooms) },
            { "function_map", QJsonObject::fromVariantMap(functions) }, { "flags", flags } };
        // Inserted last, so a key in extra overrides the standard field of the same name.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            element.insert(it.key(), it.value());
        return set({ "elements", "objects_list", key }, element);
    }
    // Without a status address the feedback falls back to the command: the defaults give feedback
    // "2", while command "1" with an empty status gives "1".
    Project& item(const QString& key, const QString& name, const QString& command = "1",
        const QString& status = "2", const QString& driver = "drivers/driver_baos/bus/1")
    {
        return set({ "items", "objects_list", key },
            QJsonObject { { "name", name }, { "command", command }, { "status", status },
                { "feedback", status.isEmpty() ? command : status }, { "id_driver", driver },
                { "type", "dtp_1" }, { "typeformat", "001" }, { "enabled", true } });
    }
    Project& user(const QString& key, const QString& name, int perm, const QString& pin)
    {
        return set({ "users", "objects_list", key },
            QJsonObject { { "name", name }, { "perm", perm }, { "pin", pin } });
    }
    // Drops the constructor's users too, but keeps an empty objects_list in place.
    Project& removeUsers() { return set({ "users" }, QJsonObject { { "objects_list", QJsonObject() } }); }
    // Creates missing objects along the path and overwrites an existing value. The path must hold
    // at least one key.
    Project& set(const QStringList& path, const QJsonValue& value)
    {
        m_json = setAt(m_json, path, value);
        return *this;
    }
    // A missing key gives an undefined value instead of failing, since toObject() turns anything
    // that is not an object into an empty one.
    QJsonValue at(const QStringList& path) const
    {
        QJsonValue value = m_json;
        for (const QString& key : path)
            value = value.toObject().value(key);
        return value;
    }

private:
    // Nested JSON cannot be edited in place, so each level is copied, changed and put back into
    // its parent. Setting a/b to 1 in {a: {c: 2}} first turns the inner object into {c: 2, b: 1},
    // then stores that under a, so siblings survive.
    static QJsonObject setAt(QJsonObject object, const QStringList& path, const QJsonValue& value)
    {
        if (path.size() == 1) {
            object.insert(path.first(), value);
            return object;
        }
        object.insert(path.first(), setAt(object.value(path.first()).toObject(), path.mid(1), value));
        return object;
    }

    QJsonObject m_json;
};

// What the manager sent to the network manager, by request signal.
struct Sent
{
    // Counting begins here; requests emitted earlier are not seen.
    explicit Sent(DbMan* db)
        : item(db, &DbMan::dbRequestSetItem)
        , items(db, &DbMan::dbRequestSetItems)
        , element(db, &DbMan::dbRequestSetElement)
        , users(db, &DbMan::dbRequestSetUsers)
        , user(db, &DbMan::dbRequestSetUser)
        , pages(db, &DbMan::dbRequestSetPageStack)
    { }
    // Counts signals, so one dbRequestSetItems adds one however many items it carries.
    int total() const
    {
        return item.count() + items.count() + element.count() + users.count() + user.count() + pages.count();
    }
    // The keys of the item requests that deleted (empty JSON) or set an item.
    QStringList itemKeys(bool deletions) const
    {
        QStringList keys;
        for (const QList<QVariant>& request : item) {
            // Argument 0 is the key and argument 1 the JSON. With deletions true only empty JSON
            // matches, with false only filled JSON. Keys keep the order of sending, and a repeated
            // request repeats its key.
            if (request.at(1).toJsonObject().isEmpty() == deletions)
                keys.append(request.at(0).toString());
        }
        return keys;
    }

    QSignalSpy item;
    QSignalSpy items;
    QSignalSpy element;
    QSignalSpy users;
    QSignalSpy user;
    QSignalSpy pages;
};

class OfflineCore
{
public:
    OfflineCore() = default;
    ~OfflineCore()
    {
        // The manager goes first because it was given the thread's network manager. Deletions it
        // deferred are carried out before the thread ends.
        db.reset();
        flushDeletes();
        thread.reset();
    }

    // Starts the network manager on project and builds the manager's copy.
    bool start(const QJsonObject& project)
    {
        if (!root.install("1", project, QJsonObject()))
            return false;
        thread = std::make_unique<netmantest::NetManThread>();
        QJsonObject loaded;
        QObject guard;
        // Connected before initialize() so that no early project is missed. The guard is declared
        // after loaded and so destroyed first, which cuts the connection before the captured
        // reference dies, on the early returns as well.
        QObject::connect(
            thread->netman, &NetMan::reloadDb, &guard, [&loaded](const QJsonObject& json) { loaded = json; });
        netmantest::StatusTrail statuses(thread->netman);
        thread->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", root.path());
        if (!QTest::qWaitFor([&statuses] { return statuses.trail.contains("n2"); }, netmantest::WAIT_MS))
            return false;
        // As the shell does once its views wait for the project.
        thread->invoke("onStatusGuiChanged", Q_ARG(int, NetMan::APP_GUI_STATUS_WAIT_FOR_DATA));
        if (!QTest::qWaitFor([&loaded] { return !loaded.isEmpty(); }, netmantest::WAIT_MS))
            return false;
        db = std::make_unique<DbMan>();
        db->setResponseTimeout(3000);
        db->setNetworkManager(thread->netman);
        // Only kept here; the database is not created until build(), so a test can attach a Sent
        // or change settings on db in between.
        project_ = loaded;
        return true;
    }
    void build() { db->createDatabase(project_); }
    // Lets the answers of requests that nothing waits for arrive.
    void settle(int ms = 300) { QTest::qWait(ms); }

    // Declared before thread and so destroyed after it, since the network manager works on this
    // path.
    netmantest::ConfigRoot root;
    std::unique_ptr<netmantest::NetManThread> thread;
    std::unique_ptr<DbMan> db;
    QJsonObject project_;
};

} // namespace checks
