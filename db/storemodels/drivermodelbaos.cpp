/*
 * Fits the shared bus driver model to BAOS drivers by guarding or wrapping its row and key lookups
 * for QML and by writing its refusals to the log.
 */
#include "drivermodelbaos.h"

#include <logs/classlogs.h>

using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;

DriverModelBaos::DriverModelBaos(DriverStore*) { }

DriverModelBaos* DriverModelBaos::createObject() const
{
    return stores::keptFromQml(new DriverModelBaos());
}

bool DriverModelBaos::remove(int index)
{
    // removeKeepingDriver reads the row's key before it removes anything, so a row that does not
    // exist is turned away first.
    if (index < 0 || index >= rowCount())
        return false;
    return removeKeepingDriver(index);
}

ps_object_drivers_baos_bus_t* DriverModelBaos::get(int index) const
{
    return stores::keptFromQml(instanceAt(index));
}

ps_object_drivers_baos_bus_t* DriverModelBaos::getInstanceByKey(const QString& key) const
{
    return stores::keptFromQml(instanceByKey(key));
}

// Called from putDriver and updateData in the template; each logged line carries the name of the
// step that refused, not of this method.
void DriverModelBaos::reportFailure(Failure failure, const QString& key) const
{
    switch (failure) {
    case Failure::InvalidDriver:
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("setDriver"),
            QStringLiteral("Invalid driver baos for id %1, cannot set driver baos").arg(key));
        break;
    case Failure::KeyNotListed:
        TLOGF(utility::logs::LOG_ERROR, QStringLiteral("updateData"),
            QStringLiteral("Cannot update driver baos datamodel on driver replacement because driver id %1 "
                           "not found in drivermodelbaos key_map")
                .arg(key));
        break;
    }
}
