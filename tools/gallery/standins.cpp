#include "standins.h"

#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <notifystore/notifystore.h>
#include <rulesstore/rulesstore.h>
#include <scenarystore/scenarystore.h>

#include <database/persistent/objects/elements/psoe_dimmer.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <database/persistent/objects/elements/psoe_room.h>
#include <database/persistent/objects/elements/psoe_scenario.h>
#include <database/persistent/objects/elements/psoe_shutter.h>
#include <database/persistent/objects/elements/psoe_thermostat.h>
#include <database/persistent/objects/ps_object_notify.h>
#include <database/persistent/objects/ps_object_rules.h>
#include <database/persistent/objects/ps_object_scenary.h>

using namespace database::persistent::objects;

namespace {

// Makes an element owned by the given parent. An empty function or room skips its setter, which is
// how the rooms and the scenario are made without either. The function map gets one entry, for
// example "onoff" to item "1".
template <class T>
T* element(const QString& name, const QString& function, const QString& item, const QString& room, QObject* parent)
{
    auto* made = new T(parent);
    made->setName(name);
    if (!function.isEmpty())
        made->setFunction_map({ { function, item } });
    if (!room.isEmpty())
        made->setRooms({ room });
    return made;
}

// For objects that need no more than a name; T must take its parent in the constructor.
template <class T>
T* named(const QString& name, QObject* parent)
{
    auto* made = new T(parent);
    made->setName(name);
    return made;
}

} // namespace

QString ElementStoreStandIn::getLocalizedOnOffStatus(bool on, int kind) const
{
    // Kinds that share a pair of words share a branch: kind 15 gives "Open" or "Closed", like kind
    // 3. A kind not listed here falls back to "On" and "Off".
    switch (kind) {
    case 2:
        return on ? QStringLiteral("Present") : QStringLiteral("Away");
    case 3:
    case 6:
    case 8:
    case 15:
        return on ? QStringLiteral("Open") : QStringLiteral("Closed");
    case 4:
    case 7:
        return on ? QStringLiteral("Locked") : QStringLiteral("Unlocked");
    case 5:
        return on ? QStringLiteral("Alarm") : QStringLiteral("Normal");
    case 16:
        return on ? QStringLiteral("Day") : QStringLiteral("Night");
    case 17:
        return on ? QStringLiteral("Down") : QStringLiteral("Up");
    case 200:
        return on ? QStringLiteral("Colour") : QStringLiteral("White");
    default:
        return on ? QStringLiteral("On") : QStringLiteral("Off");
    }
}

DbManStandIn::DbManStandIn(QObject* parent) : QObject(parent), m_elementStore(new ElementStoreStandIn(this))
{ }

GalleryProject::GalleryProject(QObject* parent)
    : QObject(parent)
    , m_elements(new ElementStore(this))
    , m_scenes(new ScenaryStore(this))
    , m_rules(new RulesStore(this))
    , m_notifications(new NotifyStore(this))
    , m_items(new ItemStore(this))
{
    // Built ahead of the list because it also needs its scenario id. That id is the key of the
    // "Good night" scene below.
    auto* goodNight = element<psoe_scenario>("Good night", {}, {}, "2", m_elements);
    goodNight->setScenario_id("1");
    // The last text of an element is the key of its room in this same list: "3" is in the kitchen,
    // "5" in the living room, and "7" has no room.
    m_elements->setObjects_list({
        { "1", element<psoe_room>("Kitchen", {}, {}, {}, m_elements) },
        { "2", element<psoe_room>("Living room", {}, {}, {}, m_elements) },
        { "3", element<psoe_onoff>("Ceiling light", "onoff", "1", "1", m_elements) },
        { "4", element<psoe_dimmer>("Reading lamp by the window seat", "dimming", "2", "2", m_elements) },
        { "5", element<psoe_shutter>("Blinds", "updown", "3", "2", m_elements) },
        { "6", element<psoe_thermostat>("Heating", "setpoint", "4", "2", m_elements) },
        { "7", element<psoe_onoff>("Garden socket", "onoff", "5", {}, m_elements) },
        { "8", goodNight },
    });
    m_scenes->setObjects_list({ { "1", named<ps_object_scenary_t>("Good night", m_scenes) },
        { "2", named<ps_object_scenary_t>("Leaving home", m_scenes) } });
    m_rules->setObjects_list({ { "1", named<ps_object_rules_t>("Night cooling", m_rules) } });
    // The name contains markup, so a view that takes names as rich text shows it in bold, and one
    // that takes them as plain text shows the tags.
    m_notifications->setObjects_list({ { "1", named<ps_object_notify_t>("Window open <b>alarm</b>", m_notifications) } });
    // Comes last, so whoever reaches the project through instance() finds the stores filled.
    setInstance(this);
}

GalleryProject::~GalleryProject()
{
    // Withdraws the pointer before the stores are deleted with this object. A host installed in
    // the meantime stays in place.
    if (instance() == this)
        setInstance(nullptr);
}
