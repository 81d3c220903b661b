/*
 * Tests a panel's mode bits and names its type; with flags 1, getFlag(3) is false, as 1 & 3 is 1.
 */
#include "device.h"

Device::Device(QObject* parent) : QObject(parent) { }

bool Device::getFlag(int flagEnum) const
{
    return (m_flags & flagEnum) == flagEnum;
}

QString Device::getLocalizedDeviceTypeName(int typeEnum) const
{
    if (typeEnum == DEVICE_TYPE_PAVONIS)
        return tr("Pavonis", "Device type localized name: Pavonis");
    return tr("Unknown", "Device type localized name: unknown");
}
