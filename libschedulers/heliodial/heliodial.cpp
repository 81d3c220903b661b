#include "heliodial.h"

#include <logs/classlogs.h>

#include <cmath>
#include <utility>

namespace schedulers {

using utility::logs::LOG_INFO;

namespace {

qint64 systemClock()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Sunrise or sunset in hours as a time of day. The equation of time below
// carries an extra day on about half of the year, and a sunset after local
// midnight (or a sunrise before it) is a day off the other way, so the one
// reduction by 24 that panels make leaves such days with no valid time.
// That reduction is kept wherever its time is valid, so that no time a panel
// shows correctly changes (the last seconds before midnight truncate to
// 00:00 there); everything else is brought into the day by whole days.
QTime timeOfDay(const heliodial_t& sun, double hours)
{
    const double reduced = hours > 24 ? hours - 24 : hours;
    const QTime asPanelsShowIt = QTime::fromString(sun.showhrmn(reduced), Qt::TextDate);
    if (asPanelsShowIt.isValid() || !std::isfinite(hours))
        return asPanelsShowIt;
    double wrapped = hours - 24.0 * std::floor(hours / 24.0);
    if (wrapped >= 24.0)
        wrapped -= 24.0;
    if (wrapped < 0.0)
        wrapped += 24.0;
    return QTime::fromString(sun.showhrmn(wrapped), Qt::TextDate);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar('0'));
}

} // namespace

heliodial_t::heliodial_t() : QObject(nullptr), clock_(systemClock) { }

heliodial_t::heliodial_t(double latitude, double longitude, double timezone)
    : heliodial_t(latitude, longitude, timezone, systemClock)
{ }

heliodial_t::heliodial_t(double latitude, double longitude, double timezone, Clock clock)
    : QObject(nullptr), clock_(clock ? std::move(clock) : Clock(systemClock))
{
    TLOGF(LOG_INFO, QStringLiteral("heliodial_t"), QStringLiteral("Starting astronomical watch engine ..."));
    init_ = true;
    latitude_ = latitude;
    longitude_ = longitude;
    tzone_ = timezone;
    Calculate();
}

heliodial_t::heliodial_t(const heliodial_t& other)
    : QObject(nullptr)
    , init_(other.init_)
    , latitude_(other.latitude_)
    , longitude_(other.longitude_)
    , tzone_(other.tzone_)
    , updated_(other.updated_)
    , sunset_(other.sunset_)
    , sunrise_(other.sunrise_)
    , daylen_(other.daylen_)
    , heliodial_(other.heliodial_)
    , declination_(other.declination_)
    , clock_(other.clock_)
{ }

heliodial_t::~heliodial_t() = default;

QDateTime heliodial_t::getSunrise(bool recalc)
{
    if (recalc)
        Calculate();
    return sunrise_;
}

QDateTime heliodial_t::getSunset(bool recalc)
{
    if (recalc)
        Calculate();
    return sunset_;
}

QTime heliodial_t::getDaylen(bool recalc)
{
    if (recalc)
        Calculate();
    return daylen_;
}

QPointF heliodial_t::getHeliodial(bool recalc)
{
    if (recalc)
        Calculate();
    return heliodial_;
}

double heliodial_t::getDeclination() const
{
    return declination_;
}

int heliodial_t::getTzone() const
{
    return static_cast<int>(tzone_);
}

QDateTime heliodial_t::getUpdated() const
{
    return updated_;
}

bool heliodial_t::getInit() const
{
    return init_;
}

double heliodial_t::FNday(int y, int m, int d, float h) const
{
    const int a = (m + 9) / 12;
    const int b = (-7 * (y + a)) / 4;
    const int c = (275 * m) / 9;
    const int n = 367 * y + b + c + d;
    return double(n) - 730530.0 + double(h) / 24.0;
}

double heliodial_t::FNrange(double x) const
{
    // std::trunc equals the 32-bit truncation wherever that is defined and
    // keeps absurd inputs from overflowing the conversion.
    const double b = x / twoPi_;
    double a = twoPi_ * (b - std::trunc(b));
    if (a < 0)
        a = a + twoPi_;
    return a;
}

double heliodial_t::FNsun(double d)
{
    const double R = radiansPerDegree_;
    const double D = degreesPerRadian_;

    const double perihelion = 282.9404 + 4.70935e-5 * d;
    const double anomaly = 356.047 + 0.9856002585 * d;
    meanLongitude_ = FNrange(perihelion * R + anomaly * R);
    meanAnomaly_ = FNrange(anomaly * R);
    const double G = meanAnomaly_;

    const double e = 0.016709 - 1.151e-9 * d;
    const double obliquity = 23.4393 * R - 3.563e-7 * R * d;

    double eccentric = anomaly + D * e * std::sin(G) * (1 + e * std::cos(G));
    eccentric = D * FNrange(eccentric * R);

    x_ = std::cos(eccentric * R) - e;
    y_ = std::sin(eccentric * R) * std::sqrt(1 - e * e);
    const double distance = std::sqrt(x_ * x_ + y_ * y_);
    const double trueAnomaly = std::atan2(y_, x_) * D;

    double longitude = trueAnomaly + perihelion;
    if (longitude > 360.0)
        longitude = longitude - 360.0;

    x_ = distance * std::cos(longitude * R);
    y_ = distance * std::sin(longitude * R);
    const double ye = y_ * std::cos(obliquity);
    const double ze = y_ * std::sin(obliquity);

    rightAscension_ = std::atan2(ye, x_);
    declinationRad_ = std::atan2(ze, std::sqrt(x_ * x_ + ye * ye));
    rightAscension_ = rightAscension_ * D;

    return FNrange(meanLongitude_ + 1.915 * R * std::sin(G) + 0.02 * R * std::sin(2 * G));
}

double heliodial_t::f0(double lat, double declin) const
{
    // South of the equator the disc and refraction correction works the
    // other way round.
    double correction = radiansPerDegree_ * (0.5 * sunDiameter_ + refraction_);
    if (lat < 0)
        correction = -correction;
    double product = std::tan(declin + correction) * std::tan(lat * radiansPerDegree_);
    if (product > 0.99999)
        product = 1.0;
    return std::asin(product) + pi_ / 2;
}

QString heliodial_t::showhrmn(double hours) const
{
    // Nothing sensible can be written for these; an empty text reads back
    // as an invalid time.
    if (!std::isfinite(hours) || std::fabs(hours) >= 2147483647.0)
        return QString();
    const int hh = static_cast<int>(hours);
    const int mm = static_cast<int>((hours - hh) * 60);
    return twoDigits(hh) + QLatin1Char(':') + twoDigits(mm) + QStringLiteral(":00");
}

void heliodial_t::Calculate()
{
    TLOGF(LOG_INFO, QStringLiteral("Calculate"),
        QStringLiteral("Calculate Sun position for latitudine: ") + QString::number(latitude_, 'g', 6)
            + QStringLiteral(" longitudine: ") + QString::number(longitude_, 'g', 6)
            + QStringLiteral(" timezone: ") + QString::number(tzone_, 'g', 6));

    const double P = pi_;
    const double D = degreesPerRadian_;
    const double R = radiansPerDegree_;

    const qint64 now = clock_();
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now, Qt::LocalTime);
    const QDate today = local.date();
    // Universal time in decimal hours; may fall outside 0 to 24.
    const double h = local.time().hour() + local.time().minute() / 60.0 - tzone_;

    const double d = FNday(today.year(), today.month(), today.day(), float(h));
    const double lambda = FNsun(d);
    const double obliquity = 23.4393 * R - d * (3.563e-7 * R);

    const double hourAngle
        = FNrange(R * (15 * (meanLongitude_ * D / 15 + 12 + h + longitude_ / 15) - rightAscension_));
    x_ = std::cos(hourAngle) * std::cos(declinationRad_);
    y_ = std::sin(hourAngle) * std::cos(declinationRad_);
    z_ = std::sin(declinationRad_);

    const double phi = latitude_ * R;
    const double xh = x_ * std::sin(phi) - z_ * std::cos(phi);
    const double zh = x_ * std::cos(phi) + z_ * std::sin(phi);
    const double azimuth = FNrange(std::atan2(y_, xh) + P);
    const double altitude = std::asin(zh);

    // Equation of time in minutes, plus a whole day on about half of the
    // year; the day goes away when rise and set are brought into one day.
    const double alpha = std::atan2(std::sin(lambda) * std::cos(obliquity), std::cos(lambda));
    const double q = 1440 - 4 * D * (meanLongitude_ - alpha);

    // No real hour angle: the sun stays below the horizon all day.
    const double h0 = f0(latitude_, declinationRad_);
    const bool polarNight = std::isnan(h0);

    dayLengthHours_ = polarNight ? 0.0 : D * h0 / 7.5;
    if (dayLengthHours_ < 0.0001)
        dayLengthHours_ = 0;

    const double rise = 12 - 12 * h0 / P + tzone_ - longitude_ / 15 + q / 60;
    const double set = 12 + 12 * h0 / P + tzone_ - longitude_ / 15 + q / 60;

    updated_ = QDateTime::fromSecsSinceEpoch(qint64(quint32(now)));
    declination_ = declinationRad_ * D;
    daylen_ = QTime::fromString(showhrmn(dayLengthHours_), Qt::TextDate);
    heliodial_ = QPointF(azimuth * D, altitude * D);
    if (polarNight) {
        sunrise_ = QDateTime();
        sunset_ = QDateTime();
    } else {
        sunrise_ = QDateTime(today, timeOfDay(*this, rise), Qt::LocalTime);
        sunset_ = QDateTime(today, timeOfDay(*this, set), Qt::LocalTime);
    }

    print();
}

void heliodial_t::print()
{
    const QString function = QStringLiteral("print");
    TLOGF(LOG_INFO, function, QStringLiteral("Sunset : ") + sunset_.toString(Qt::TextDate));
    TLOGF(LOG_INFO, function, QStringLiteral("Sunrice: ") + sunrise_.toString(Qt::TextDate));
    TLOGF(LOG_INFO, function,
        QStringLiteral("Daylen : ") + daylen_.toString(Qt::TextDate) + QStringLiteral(" Hour"));
    TLOGF(LOG_INFO, function,
        QStringLiteral("Sun position azimuth   : ") + QString::number(heliodial_.x(), 'g', 6)
            + QStringLiteral(" degr"));
    TLOGF(LOG_INFO, function,
        QStringLiteral("Sun position altitudine: ") + QString::number(heliodial_.y(), 'g', 6)
            + QStringLiteral(" degr"));
}

bool heliodial_t::operator==(const heliodial_t& other) const
{
    // The sun position goes through QPointF's comparison on purpose: a
    // relative compare alone would never call an azimuth of 0 equal to one
    // of 1e-13.
    return qFuzzyCompare(latitude_, other.latitude_) && qFuzzyCompare(longitude_, other.longitude_)
        && qFuzzyCompare(tzone_, other.tzone_) && heliodial_ == other.heliodial_ && daylen_ == other.daylen_
        && sunrise_ == other.sunrise_ && sunset_ == other.sunset_
        && qFuzzyCompare(declination_, other.declination_);
}

bool heliodial_t::operator!=(const heliodial_t& other) const
{
    return !(*this == other);
}

} // namespace schedulers
