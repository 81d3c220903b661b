#pragma once

#include "ps_object_element.h"

#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// The presence-simulation plug-in tile. It has no items of its own: the
// program hands it the simulation's state and its last and next actions.
class DATABASE_EXPORT psoe_pres_sim : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_pres_sim")

    DB_STATUS(int, status, Status)
    DB_STATUS(QStringList, lastActions, LastActions)
    DB_STATUS(QStringList, nextActions, NextActions)

public:
    enum PRESENCE_SIMULATION_STATUS
    {
        PRESENCE_SIMULATION_STOPPED = 0,
        PRESENCE_SIMULATION_PLAYING = 1,
        PRESENCE_SIMULATION_RECORDING = 2,
    };
    Q_ENUM(PRESENCE_SIMULATION_STATUS)

    Q_INVOKABLE explicit psoe_pres_sim(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_PRESENCE_SIMULATION; }

public slots:
    // A status outside the enumeration counts as stopped.
    void synch_status(int status);
    void synch_lastActions(const QStringList& actions) { setLastActions(actions); }
    void synch_nextActions(const QStringList& actions) { setNextActions(actions); }
};

} // namespace objects
} // namespace persistent
} // namespace database
