/*
 * Stores a row's status map and signals only when the new map differs.
 */
#include "drivermodelelement.h"

DriverModelElement::DriverModelElement(QObject* parent) : QObject(parent) { }

void DriverModelElement::setDriver_info(const QVariantMap& map)
{
    if (m_driver_info == map)
        return;
    m_driver_info = map;
    emit driver_infoChanged(m_driver_info);
}
