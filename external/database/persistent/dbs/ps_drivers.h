#pragma once

#include "../../base/properties.h"

#include "../../base/topicbase.h"
#include "../objects/drivers/ps_drivers_clock.h"
#include "ps_drivers_baos.h"
#include "ps_drivers_internal.h"
#include "ps_drivers_knx.h"

namespace database {
namespace persistent {
namespace dbs {

// The "drivers" section: the KNX and BAOS bus drivers, the clock driver and
// the panel's own sensors. Each part is always there.
class DATABASE_EXPORT ps_drivers_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PART(database::persistent::dbs::ps_drivers_knx_t, driver_knx, Driver_knx)
    DB_PART(database::persistent::dbs::ps_drivers_baos_t, driver_baos, Driver_baos)
    DB_PART(database::persistent::objects::drivers::ps_drivers_clock_t, driver_clock, Driver_clock)
    DB_PART(database::persistent::dbs::ps_drivers_internal_t, driver_internal, Driver_internal)

public:
    Q_INVOKABLE explicit ps_drivers_t(QObject* parent = nullptr);

    ps_drivers_knx_t* getKnx() const { return m_driver_knx; }
    ps_drivers_baos_t* getBaos() const { return m_driver_baos; }
    objects::drivers::ps_drivers_clock_t* getClock() const { return m_driver_clock; }
    ps_drivers_internal_t* getInternal() const { return m_driver_internal; }

    bool requestSetClock(database::persistent::objects::drivers::ps_drivers_clock_t* clock);
};

} // namespace dbs
} // namespace persistent
} // namespace database
