/*
 * Creates the platform's position source on the first request, keeps it for later ones, and turns
 * each valid fix into texts that are stored and then emitted.
 */
#include "posman.h"

#include <QDebug>
#include <QGeoCoordinate>

PosMan::PosMan(QObject* parent) : QObject(parent) { }

PosMan::~PosMan()
{
    // Null when no request was made or no source could be created.
    if (m_source) {
        m_source->stopUpdates();
        m_source->deleteLater();
    }
}

void PosMan::requestCurrentGeoPosition()
{
    // Creating and connecting happen together, so repeated requests never double the connections;
    // a failed creation leaves the pointer null and the next request tries again.
    if (!m_source) {
        m_source = QGeoPositionInfoSource::createDefaultSource(this);
        if (!m_source) {
            qCritical("Not possible to create position info source object, cannot retrieve geo localization");
            return;
        }
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &PosMan::positionUpdated);
        connect(m_source, QOverload<QGeoPositionInfoSource::Error>::of(&QGeoPositionInfoSource::error), this,
            &PosMan::positionError);
        connect(m_source, &QGeoPositionInfoSource::updateTimeout, this, &PosMan::positionUpdateTimeout);
    }
    m_source->requestUpdate(updateTimeoutMs);
}

void PosMan::positionUpdated(QGeoPositionInfo gpsPos)
{
    const QGeoCoordinate coordinate = gpsPos.coordinate();
    // Returning here keeps the last good position.
    if (!coordinate.isValid()) {
        qWarning("Position update without a valid coordinate, ignored");
        return;
    }
    // Locale-independent, six decimals (about 0.1 m).
    m_longitude = QString::number(coordinate.longitude(), 'f', 6);
    m_latitude = QString::number(coordinate.latitude(), 'f', 6);
    // Both members are set first, so a directly connected slot reads matching values from the
    // getters.
    emit updateCurrentGeoPosition(m_longitude, m_latitude);
    qInfo("Updated geo position received");
}

void PosMan::positionError(QGeoPositionInfoSource::Error e)
{
    Q_UNUSED(e)
    qWarning("Position source error. Falling back to simulation mode.");
}

void PosMan::positionUpdateTimeout()
{
    // Listeners get no signal here.
    qWarning("Not possible to retieve position due to timeout");
}
