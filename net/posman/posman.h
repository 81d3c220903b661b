#pragma once

// The position manager: asks the platform once per request for the
// computer's position and reports longitude and latitude as decimal texts.
// Nothing in the program creates it; a caller constructs it, connects to
// updateCurrentGeoPosition and calls requestCurrentGeoPosition. Coordinates
// are personal data: they are handed on, never logged.

#include "net_global.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>
#include <QString>

class NET_EXPORT PosMan : public QObject
{
    Q_OBJECT

public:
    static constexpr int updateTimeoutMs = 5000;

    explicit PosMan(QObject* parent = nullptr);
    ~PosMan() override;

    QString longitude() const { return m_longitude; }
    QString latitude() const { return m_latitude; }

public slots:
    void requestCurrentGeoPosition();
    void positionUpdated(QGeoPositionInfo gpsPos);
    void positionError(QGeoPositionInfoSource::Error e);
    void positionUpdateTimeout();

signals:
    void updateCurrentGeoPosition(QString longitude, QString latitude);

private:
    QString m_longitude;
    QString m_latitude;
    QGeoPositionInfoSource* m_source = nullptr;
};
