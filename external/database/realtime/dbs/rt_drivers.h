#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../objects/drivers/rt_drivers_baos.h"
#include "../objects/drivers/rt_drivers_knx.h"

#include <QJsonObject>

namespace database {
namespace realtime {
namespace dbs {

// The run-time state of the core's bus drivers.
class DATABASE_EXPORT rt_drivers_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PART(database::realtime::objects::drivers::rt_drivers_knx_t, driver_knx, Driver_knx)
    DB_PART(database::realtime::objects::drivers::rt_drivers_baos_t, driver_baos, Driver_baos)
    // The panel's own sensors; held as the core sends them.
    DB_PROPERTY(QJsonObject, driver_internal, Driver_internal)

public:
    Q_INVOKABLE explicit rt_drivers_t(QObject* parent = nullptr);

    objects::drivers::rt_drivers_knx_t* getKnx() const { return m_driver_knx; }
    objects::drivers::rt_drivers_baos_t* getBaos() const { return m_driver_baos; }
};

} // namespace dbs
} // namespace realtime
} // namespace database
