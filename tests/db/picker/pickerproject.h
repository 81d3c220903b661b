/*
 * Sets up a small project in memory for code that reads the stores through stores::StoreHost. A
 * Project registers itself as the instance, fills its five stores and withdraws again when
 * destroyed, so one should be alive at a time and outlive its readers. The stores refer to each
 * other by key text alone: an element names its rooms, items and scene by their keys.
 */
#pragma once

#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>
#include <scenarystore/scenarystore.h>
#include <storecore/storehost.h>

#include <database/persistent/objects/elements/psoe_dimmer.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/ps_object_item.h>
#include <database/persistent/objects/ps_object_notify.h>
#include <database/persistent/objects/ps_object_rules.h>
#include <database/persistent/objects/ps_object_scenary.h>

#include <QObject>

namespace picker {

using namespace database::persistent::objects;

constexpr int kScenes = ps_object_element_t::ELEMENT_FLAG_ENABLE_SCENARIO; // 0x8
constexpr int kVisible = ps_object_element_t::ELEMENT_FLAG_VISIBLE; // 0x2
constexpr int kKnxScene = int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);

// Returns the concrete type, so that callers can go on with setters of their own such as
// setScenario_id. The parent owns the result.
template <class T>
T* element(const QString& name, const QVariantMap& functions, const QStringList& rooms, int flags, QObject* parent)
{
    auto* made = new T(parent);
    made->setName(name);
    made->setFunction_map(functions);
    made->setRooms(rooms);
    made->setFlags(flags);
    return made;
}

// A small project, installed as the database manager for the stores' readers:
//
//   elements  "1" room Kitchen; "2" Light in Kitchen (onoff, item "5", 0x8|0x2);
//             "3" NoFunctions (onoff, empty map); "10" Dimmer, no room (item "6", 0x8);
//             "4", "5" sequence elements for scene "7" (no room, 0x8|0x2; in Kitchen, 0x8);
//             "6" KNX scene (item "9", no flags)
//   scenes    "7" Evening, "8" Morning
//   rules     "1" Rule A;  notifications "1" Alarm
//   items     "5" played by the presence simulation, "6" not; "9" missing
class Project : public QObject, public stores::StoreHost
{
public:
    Project()
    {
        // The stores are built by their member initializers before this body runs, so a reader
        // that gets the instance already finds them all, though still empty.
        setInstance(this);
        // The function map leads from a function's name to an item key, here "5", and the rooms
        // are keys of room elements. "1" is added only below, which is fine because keys are plain
        // text.
        auto* kitchenLight = element<psoe_onoff>("Light", { { "onoff", "5" } }, { "1" }, kScenes | kVisible, elements);
        // Both sequence elements point at scene "7" but differ in the rest: A is visible and has
        // no room, B is in the Kitchen and not visible.
        auto* sequenceA = element<psoe_scenario>("Seq A", {}, {}, kScenes | kVisible, elements);
        sequenceA->setScenario_id("7");
        auto* sequenceB = element<psoe_scenario>("Seq B", {}, { "1" }, kScenes, elements);
        sequenceB->setScenario_id("7");
        elements->setObjects_list({
            { "1", element<psoe_room>("Kitchen", {}, {}, 0, elements) },
            { "2", kitchenLight },
            { "3", element<psoe_onoff>("NoFunctions", {}, {}, kScenes, elements) },
            { "10", element<psoe_dimmer>("Dimmer", { { "dimming", "6" } }, {}, kScenes, elements) },
            { "4", sequenceA },
            { "5", sequenceB },
            { "6", element<psoe_scenario>("KNX scene", { { "knxscenario", "9" } }, {}, kKnxScene, elements) },
        });
        auto* evening = new ps_object_scenary_t(scenes);
        evening->setName("Evening");
        auto* morning = new ps_object_scenary_t(scenes);
        morning->setName("Morning");
        scenes->setObjects_list({ { "7", evening }, { "8", morning } });
        auto* rule = new ps_object_rules_t(rules);
        rule->setName("Rule A");
        rules->setObjects_list({ { "1", rule } });
        auto* alarm = new ps_object_notify_t(notifications);
        alarm->setName("Alarm");
        notifications->setObjects_list({ { "1", alarm } });
        // Keys count per store: item "6" belongs to the dimmer under element "10", while element
        // "6" is the KNX scene, whose item "9" is never made.
        auto* played = new ps_object_item_t(items);
        played->setFlags(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION);
        items->setObjects_list({ { "5", played }, { "6", new ps_object_item_t(items) } });
    }
    // Runs before QObject deletes the children, so the instance is gone before the stores are.
    ~Project() override { setInstance(nullptr); }

    ElementStore* elementStore() const override { return elements; }
    ScenaryStore* scenaryStore() const override { return scenes; }
    RulesStore* rulesStore() const override { return rules; }
    NotifyStore* notifyStore() const override { return notifications; }
    ItemStore* itemStore() const override { return items; }

    // The project is the parent of the stores and frees them; the accessors above hand out
    // pointers that callers must not delete.
    ElementStore* elements = new ElementStore(this);
    ScenaryStore* scenes = new ScenaryStore(this);
    RulesStore* rules = new RulesStore(this);
    NotifyStore* notifications = new NotifyStore(this);
    ItemStore* items = new ItemStore(this);
};

} // namespace picker
