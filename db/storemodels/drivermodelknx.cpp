/*
 * Gives QML the KNX bus driver rows by position or by key and turns the failures reported to it
 * into log lines. Lookups and removal rest on base class helpers, and each object handed out
 * passes through keptFromQml first.
 */
#include "drivermodelknx.h"

#include <logs/classlogs.h>

using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;

DriverModelKnx::DriverModelKnx(DriverStore*) { }

DriverModelKnx* DriverModelKnx::createObject() const
{
    return stores::keptFromQml(new DriverModelKnx());
}

bool DriverModelKnx::remove(int index)
{
    // With three rows, index 3 or -1 is turned down here, before the log line announces a removal.
    if (index < 0 || index >= rowCount())
        return false;
    qInfo().noquote() << QStringLiteral("REMOVE AT: %1").arg(index);
    return removeKeepingDriver(index);
}

ps_object_drivers_knx_bus_t* DriverModelKnx::get(int index) const
{
    return stores::keptFromQml(instanceAt(index));
}

ps_object_drivers_knx_bus_t* DriverModelKnx::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(instanceByKey(key));
}

// The key only fills the message; no row changes here.
void DriverModelKnx::reportFailure(Failure failure, const QString& key) const
{
    switch (failure) {
    case Failure::InvalidDriver:
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setDriver"),
            QStringLiteral("Invalid driver knx for id %1, cannot set driver knx").arg(key));
        break;
    case Failure::KeyNotListed:
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral("Cannot update driver knx datamodel on driver replacement because driver id %1 "
                           "not found in drivermodelknx key_map")
                .arg(key));
        break;
    }
}
