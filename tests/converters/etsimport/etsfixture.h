#pragma once

// A project database manager built offline on a small project of the test's
// making, and a stand-in core that answers the manager's item requests: it
// keeps the item map, applies each request and reports the whole map back,
// as the core does, either merging an item map into what it has or
// replacing it.

#include <dbman/dbman.h>
#include <itemstore/itemstore.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

namespace etstest {

const QString KNX = QStringLiteral("drivers/driver_knx/bus/1");
const QString OTHER = QStringLiteral("drivers/driver_knx/bus/2");

inline QString dataFile(const QString& name)
{
    return QStringLiteral(ETS_TEST_DATA "/") + name;
}

inline QJsonObject item(const QString& name, const QString& command, const QString& type,
    const QString& typeformat = QString(), const QString& driver = KNX)
{
    return QJsonObject { { "name", name }, { "command", command }, { "feedback", command }, { "type", type },
        { "typeformat", typeformat }, { "id_driver", driver }, { "enabled", true } };
}

// Keys "1", "2", "5" of the KNX driver (1 BYTE matches "2" as DPT 6, not
// "1"; "5" is not in the export), "7" of another KNX driver with an address
// the export also has.
inline QJsonObject smallStore()
{
    QJsonObject first = item("Old A", "1/0/0", "dtp_1");
    first.insert("status", "1/0/9");
    first.insert("feedback", "1/0/9");
    first.insert("description", "kept");
    first.insert("interpreter", "2.5");
    first.insert("flags", 1);
    first.insert("tracking", true);
    return QJsonObject { { "1", first }, { "2", item("Old Dim", "1/1/0", "dtp_6", "010") },
        { "5", item("Old Missing", "9/0/0", "dtp_1") }, { "7", item("Other", "3/0/0", "dtp_1", "", OTHER) } };
}

inline QJsonObject project(const QJsonObject& items)
{
    const QJsonObject bus { { "enabled", true }, { "type", "USB" } };
    // The build drops items no element uses, so every stored item has one.
    QJsonObject elements;
    QJsonArray lamps;
    for (const QString& key : items.keys()) {
        const QString lamp = QString::number(20 + key.toInt());
        lamps.append(lamp);
        elements.insert(lamp,
            QJsonObject { { "@class", "psoe_onoff" }, { "name", "Lamp " + key }, { "rooms", QJsonArray { "10" } },
                { "function_map", QJsonObject { { "onoff", key } } }, { "flags", 15 } });
    }
    elements.insert("10",
        QJsonObject { { "@class", "psoe_room" }, { "name", "Room" }, { "rooms", QJsonArray { "0" } },
            { "element_list", lamps }, { "flags", 15 } });
    return QJsonObject {
        { "versions", QJsonObject { { "database", "1.0.2" } } },
        { "drivers",
            QJsonObject { { "driver_knx", QJsonObject { { "bus", QJsonObject { { "1", bus }, { "2", bus } } } } } } },
        { "items", QJsonObject { { "objects_list", items } } },
        { "elements",
            QJsonObject { { "objects_list", elements },
                { "page_stack", QJsonObject { { "0", QJsonArray { "10" } } } } } },
    };
}

// The item store as JSON, for before-and-after comparisons.
inline QJsonObject storeJson(DbMan* db)
{
    QJsonObject json;
    const ps_items_map items = db->item_store()->getObjects_list();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const auto* i = it.value();
        json.insert(it.key(),
            QJsonObject { { "name", i->getName() }, { "command", i->getCommand() }, { "status", i->getStatus() },
                { "feedback", i->getFeedback() }, { "type", i->getType() }, { "typeformat", i->getTypeFormat() },
                { "interpreter", i->getInterpreter() }, { "description", i->getDescription() },
                { "flags", i->getFlags() }, { "tracking", i->getTracking() }, { "id_driver", i->getId_driver() },
                { "enabled", i->getEnabled() } });
    }
    return json;
}

class Core : public QObject
{
public:
    enum Mode
    {
        Merging,
        Replacing,
    };

    Core(DbMan* db, const QJsonObject& items, Mode mode)
        : m_db(db)
        , m_items(items)
        , m_mode(mode)
    {
        // Queued: a core answers later, never inside the request.
        connect(db, &DbMan::dbRequestSetItems, this, [this](const QJsonObject& map) {
            answer([this, map] {
                if (m_mode == Replacing)
                    m_items = QJsonObject();
                for (auto it = map.begin(); it != map.end(); ++it)
                    m_items.insert(it.key(), it.value());
            });
        }, Qt::QueuedConnection);
        connect(db, &DbMan::dbRequestSetItem, this, [this](const QString& key, const QJsonObject& json) {
            answer([this, key, json] {
                if (json.isEmpty())
                    m_items.remove(key);
                else
                    m_items.insert(key, json);
            });
        }, Qt::QueuedConnection);
    }
    // While held, requests wait until release(): a core that answers late.
    void hold() { m_holding = true; }
    void release()
    {
        m_holding = false;
        const auto held = m_held;
        m_held.clear();
        for (const auto& apply : held)
            apply();
        report();
    }
    void report() { m_db->onProcessItemsChanged(m_items); }
    QJsonObject items() const { return m_items; }

private:
    void answer(const std::function<void()>& apply)
    {
        if (m_holding) {
            m_held.append(apply);
            return;
        }
        apply();
        report();
    }

    bool m_holding = false;
    QList<std::function<void()>> m_held;

    DbMan* m_db;
    QJsonObject m_items;
    Mode m_mode;
};

} // namespace etstest
