#pragma once

#include "heliodial_global.h"

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTime>

#include <functional>

namespace schedulers {

// Sunrise, sunset, day length, declination and the sun's azimuth and altitude
// for one place, from the low-precision method on the sun's mean orbital
// elements. An object computes once when it is built with a location and
// again only when a getter is asked to recalculate.
//
// The arithmetic is deliberately the historical one (rounded constants, the
// hour of the day number in single precision, truncation to whole minutes):
// panels compute with the same method, and the times shown here must agree
// with theirs to the minute.
class HELIODIAL_EXPORT heliodial_t : public QObject
{
    Q_OBJECT

public:
    // Seconds since the epoch. Lets callers (and tests) fix the moment the
    // calculation is made for; the location constructors read the system
    // clock otherwise.
    using Clock = std::function<qint64()>;

    heliodial_t();
    heliodial_t(double latitude, double longitude, double timezone);
    heliodial_t(double latitude, double longitude, double timezone, Clock clock);
    heliodial_t(const heliodial_t& other);
    ~heliodial_t() override;

    QDateTime getSunrise(bool recalc);
    QDateTime getSunset(bool recalc);
    QTime getDaylen(bool recalc);
    // x is the azimuth, y the altitude, both in degrees.
    QPointF getHeliodial(bool recalc);
    double getDeclination() const;
    int getTzone() const;
    QDateTime getUpdated() const;
    bool getInit() const;

    void Calculate();
    void print();

    bool operator==(const heliodial_t& other) const;
    bool operator!=(const heliodial_t& other) const;

    double FNday(int y, int m, int d, float h) const;
    double FNrange(double x) const;
    double FNsun(double d);
    double f0(double lat, double declin) const;
    QString showhrmn(double hours) const;

private:
    bool init_ { false };
    double latitude_ { 0.0 };
    double longitude_ { 0.0 };
    double tzone_ { 0.0 };
    QDateTime updated_;
    QDateTime sunset_;
    QDateTime sunrise_;
    QTime daylen_;
    QPointF heliodial_ { 0.0, 0.0 };
    double declination_ { 0.0 };

    // Rounded on purpose; see the class comment.
    double pi_ { 3.14159265359 };
    double twoPi_ { 6.28318530718 };
    double degreesPerRadian_ { 57.29577951307855 };
    double radiansPerDegree_ { 0.017453292519944444 };

    // Scratch values of one calculation, written before they are read.
    double meanLongitude_ { 0.0 };
    double rightAscension_ { 0.0 };
    double meanAnomaly_ { 0.0 };
    double dayLengthHours_ { 0.0 };
    double declinationRad_ { 0.0 };
    double x_ { 0.0 };
    double y_ { 0.0 };
    double z_ { 0.0 };

    // Apparent diameter of the sun and refraction at the horizon, degrees.
    double sunDiameter_ { 0.53 };
    double refraction_ { 34.0 / 60.0 };

    Clock clock_;
};

} // namespace schedulers
