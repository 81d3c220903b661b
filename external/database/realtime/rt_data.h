#pragma once

#include "../base/properties.h"
#include "../base/topicbase.h"
#include "dbs/rt_astronomical.h"
#include "dbs/rt_drivers.h"
#include "dbs/rt_installation.h"
#include "dbs/rt_items.h"
#include "dbs/rt_notify.h"
#include "dbs/rt_presencesimulation.h"
#include "dbs/rt_scenary.h"
#include "dbs/rt_smartbutton.h"
#include "dbs/rt_system.h"

#include <QJsonObject>

namespace database {
namespace realtime {

// The realtime database: what the core knows of the running installation,
// one section per key. A fresh database holds every section, empty.
class DATABASE_EXPORT rt_data_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PART(database::realtime::dbs::rt_items_t, items, Items)
    DB_PART(database::realtime::dbs::rt_scenary_t, scenary, Scenary)
    DB_PART(database::realtime::dbs::rt_notify_t, notify, Notify)
    DB_PART(database::realtime::dbs::rt_smartbutton_t, smartbutton, Smartbutton)
    DB_PART(database::realtime::dbs::rt_system_t, system, System)
    DB_PART(database::realtime::dbs::rt_drivers_t, drivers, Drivers)
    DB_PART(database::realtime::dbs::rt_installation_t, installation, Installation)
    DB_PART(database::realtime::dbs::rt_presencesimulation_t, presencesimulation, Presencesimulation)
    DB_PART(database::realtime::dbs::rt_astronomical_t, astronomical, Astronomical)
    // Sections the program does not read, held as the core sends them so
    // that a saved database keeps them.
    DB_PROPERTY(QJsonObject, rules, Rules)
    DB_PROPERTY(QJsonObject, schedulers, Schedulers)
    DB_PROPERTY(QJsonObject, storage, Storage)

public:
    Q_INVOKABLE explicit rt_data_t(QObject* parent = nullptr);
};

} // namespace realtime
} // namespace database
