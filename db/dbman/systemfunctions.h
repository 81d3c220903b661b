#pragma once

#include "consistency.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

class DbMan;

namespace database::persistent::dbs {
class ps_presencesimulation_t;
class ps_smartbutton_t;
} // namespace database::persistent::dbs
namespace database::persistent::objects::drivers {
class ps_drivers_clock_t;
}
namespace database::realtime::dbs {
class rt_presencesimulation_t;
}

// The plug-in functions kept as settings rather than elements: presence
// simulation, the sequence smart button and the clock synchronisation. Each
// has BAOS items while it is on and none while it is off; an item the user
// linked in their place belongs to the project and is left alone. The presence
// simulation is also shown by the system element "plugin_psi" in the system
// room "sys_plugin", which lives in the program's copy only.
class DbManSystemFunctions
{
public:
    explicit DbManSystemFunctions(DbMan* owner);

    void checkPresenceSimulationElement();
    void updatePresenceSimulation(database::persistent::dbs::ps_presencesimulation_t* psi);
    void updateSmartbuttons(database::persistent::dbs::ps_smartbutton_t* sm);
    void updateDriverClock(database::persistent::objects::drivers::ps_drivers_clock_t* clock);
    void onProcessRtPresenceSimulationChanged(const QJsonObject& json);

    // "SYSTEM.<name>" as the items of these functions are named.
    static QString systemItemName(const QString& name);

private:
    QString baosDriverId() const;
    bool isForeignItem(const QString& key, DbManConsistency::ItemHolder holder) const;
    QStringList actionLines(const database::realtime::dbs::rt_presencesimulation_t* rt, bool last) const;

    DbMan* m_owner;
};
