#pragma once

// What the item and element tests share: small projects written as the
// engine reads them, and a session of the project database manager with the
// real network manager in offline mode on a thread of its own, whose engine
// answers every request as a core would.

#include "../../net/netmanfixture.h"

#include <dbman/dbman.h>

#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>

#include <jsonserializer/qjsonserializer.h>

#include <QJsonArray>
#include <QtTest>

#include <memory>

namespace itemstest {

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;

inline QJsonObject element(const QString& cls, const QString& name, const QStringList& rooms = {}, int flags = 3,
    const QJsonObject& functionMap = {}, const QJsonObject& extra = {})
{
    QJsonObject json { { "@class", cls }, { "name", name }, { "rooms", QJsonArray::fromStringList(rooms) },
        { "flags", flags }, { "function_map", functionMap } };
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

inline QJsonObject room(const QString& name, const QStringList& elements = {})
{
    return element("psoe_room", name, {}, 3, {}, { { "element_list", QJsonArray::fromStringList(elements) } });
}

inline QJsonObject baosItem(const QString& name, const QString& command, const QString& status,
    const QString& type = "dtp_1", const QString& typeformat = "001")
{
    return QJsonObject { { "name", name }, { "id_driver", "drivers/driver_baos/bus/1" }, { "enabled", true },
        { "command", command }, { "status", status }, { "feedback", status.isEmpty() ? command : status },
        { "type", type }, { "typeformat", typeformat } };
}

inline QJsonObject project(const QJsonObject& elements, const QJsonObject& items)
{
    const QJsonObject baos { { "enabled", true },
        { "bus", QJsonObject { { "1", QJsonObject { { "enabled", true }, { "type", "USB" } } } } } };
    return QJsonObject { { "versions", QJsonObject { { "database", "1.0.2" } } },
        { "drivers", QJsonObject { { "driver_baos", baos } } },
        { "elements",
            QJsonObject { { "objects_list", elements },
                { "page_stack", QJsonObject { { "0", QJsonArray() }, { "sys", QJsonArray() } } } } },
        { "items", QJsonObject { { "objects_list", items } } } };
}

// The project database manager on the stores of a project, wired to the real
// network manager that holds the same project offline.
class Session
{
public:
    bool start(const QJsonObject& persistent)
    {
        if (!root.install("1", persistent, QJsonObject()))
            return false;
        thread = std::make_unique<netmantest::NetManThread>();
        statuses = std::make_unique<netmantest::StatusTrail>(thread->netman);
        thread->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", root.path());
        const bool ready
            = QTest::qWaitFor([this] { return statuses->trail.contains("n2"); }, netmantest::WAIT_MS);
        if (!ready)
            return false;
        db = std::make_unique<DbMan>();
        db->setNetworkManager(thread->netman);
        db->createElementStore(persistent.value("elements").toObject());
        db->createItemStore(persistent.value("items").toObject());
        db->createDriverStore(persistent.value("drivers").toObject());
        db->connectNetMan();
        return db->netman_connected();
    }

    ~Session()
    {
        db.reset();
        statuses.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        thread.reset();
    }

    // An element as a view hands it over: a new object of its kind.
    ps_object_element_t* make(const QJsonObject& json) const
    {
        return db->serializer()->deserialize<ps_object_element_t*>(json);
    }
    ps_object_element_t* stored(const QString& key) const { return db->element_store()->getElementByKey(key); }
    ps_object_item_t* item(const QString& key) const { return db->item_store()->getInstanceByKey(key); }
    QString itemOf(const QString& elementKey, const QString& function) const
    {
        ps_object_element_t* e = stored(elementKey);
        return e ? e->getFunction_map().value(function).toString() : QString();
    }
    // A working copy of the stored element, as the editors make it.
    ps_object_element_t* copyOf(const QString& key) const
    {
        return db->element_store()->createElementFrom(stored(key));
    }

    netmantest::ConfigRoot root;
    std::unique_ptr<netmantest::NetManThread> thread;
    std::unique_ptr<netmantest::StatusTrail> statuses;
    std::unique_ptr<DbMan> db;
};

} // namespace itemstest
