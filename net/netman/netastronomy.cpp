/*
 * Emits one JSON object of astronomical data through NetMan's processRtAstronomicalChanged. With
 * demo mode off and a core connected, the object held by the realtime database is serialized as it
 * stands. Otherwise the values are computed from the stored latitude and longitude and this
 * computer's zone offset, then put into a local object of the same type. Both ways serialize under
 * the same type name, and the computed values are not written back to the database.
 */
#include "netastronomy.h"

#include "netjson.h"
#include "netman.h"

#include <database/database.h>
#include <datamodels/connectivitymodel.h>
#include <heliodial/heliodial.h>
#include <logs/classlogs.h>

#include <QDateTime>
#include <QTimeZone>

using utility::logs::LOG_INFO;

namespace {

const QString FUNCTION = QStringLiteral("onGuiRequestRtGetAstronomical");

void info(const QString& message)
{
    TLOGF(LOG_INFO, FUNCTION, message);
}

// Waiting for the server, trying, offline and error are not in this list, so in those states
// astronomical() computes the data itself.
bool coreConnected(int connectStatus)
{
    return connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL
        || connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_CLOUD
        || connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED
        || connectStatus == ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED;
}

// QTimeZone gives the daylight part on top of standard time, in seconds, so callers add the two. A
// zone without daylight saving contributes 0.
int daylightOffset(const QTimeZone& zone, const QDateTime& now)
{
    return zone.hasDaylightTime() ? zone.daylightTimeOffset(now) : 0;
}

} // namespace

double NetAstronomy::currentTimezoneHours()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QTimeZone zone = now.timeZone();
    // Both offsets are seconds: 3600 standard plus 3600 daylight is 7200, hence 2.0 hours. The
    // double keeps the half and quarter hours that an integer division would drop.
    return double(zone.standardTimeOffset(now) + daylightOffset(zone, now)) / 3600.0;
}

void NetAstronomy::astronomical()
{
    database::realtime::rt_data_t* realtime = m.m_database->getRealtime()->getData();
    // Demo mode takes the computed path even when the status says connected.
    if (!m.m_demo && coreConnected(m.m_connectStatus)) {
        emit m.processRtAstronomicalChanged(netjson::serializeObject(
            realtime->getAstronomical(), "database::realtime::dbs::rt_astronomical_t*", FUNCTION));
        return;
    }

    info(QStringLiteral("Calculating astro clock data in Demo mode..."));
    const auto* general = m.m_database->getPersistent()->getData()->getGeneral();
    const double longitude = general->getLongitude();
    info(QStringLiteral("Get longitude: %1").arg(longitude));
    const double latitude = general->getLatitude();
    info(QStringLiteral("Get latitude: %1").arg(latitude));
    // One moment serves both offset lookups, so a daylight change between two clock readings
    // cannot mix them.
    const QDateTime now = QDateTime::currentDateTime();
    info(QStringLiteral("Get current date/time: %1").arg(now.toString()));
    info(QStringLiteral("Get current date/time zone"));
    const QTimeZone zone = now.timeZone();
    const int standard = zone.standardTimeOffset(now);
    info(QStringLiteral("Get current time offset: %1").arg(standard));
    const int daylight = daylightOffset(zone, now);
    info(QStringLiteral("Get current daylight offset: %1").arg(daylight));
    // With its fraction: India is +5:30, Nepal +5:45, the Marquesas -9:30.
    const double timezone = double(standard + daylight) / 3600.0;
    info(QStringLiteral("Get current timezone corrected: %1").arg(timezone));

    schedulers::heliodial_t sun(latitude, longitude, timezone);
    info(QStringLiteral("Create sun position object"));
    database::realtime::dbs::rt_astronomical_t astronomical;
    // The point carries the azimuth in x and the altitude in y.
    const QPointF position = sun.getHeliodial(false);
    info(QStringLiteral("Set sunset property"));
    // setProperty looks the name up at run time, so a misspelt one still compiles and leaves the
    // real property unset. The names must match the type's own, "sunrice" included.
    astronomical.setProperty("sunset", sun.getSunset(false));
    info(QStringLiteral("Set sunrice property"));
    astronomical.setProperty("sunrice", sun.getSunrise(false));
    info(QStringLiteral("Set daylen property"));
    astronomical.setProperty("daylen", sun.getDaylen(false));
    info(QStringLiteral("Set azimuth property"));
    // Fixed notation with seven decimals: 12.5 is sent as "12.5000000".
    astronomical.setProperty("azimuth", QString::number(position.x(), 'f', 7));
    info(QStringLiteral("Set altitude property"));
    astronomical.setProperty("altitude", QString::number(position.y(), 'f', 7));
    info(QStringLiteral("Set declination property"));
    astronomical.setProperty("declination", QString::number(sun.getDeclination(), 'f', 7));
    info(QStringLiteral("Set timezone property"));
    // The default format drops trailing zeros, unlike the angles above: 19800 seconds give "5.5".
    astronomical.setProperty("timezone", QString::number(timezone));

    info(QStringLiteral("Serialize to json"));
    const QJsonObject json
        = netjson::serializeObject(&astronomical, "database::realtime::dbs::rt_astronomical_t*", FUNCTION);
    info(QStringLiteral("Calculating astro clock data in Demo mode data:")
        + QStringLiteral("\n sunset: %1").arg(astronomical.getSunset())
        + QStringLiteral("\n sunrice: %1").arg(astronomical.getSunrice())
        + QStringLiteral("\n daylen: %1").arg(astronomical.getDaylen())
        + QStringLiteral("\n azimuth: %1").arg(astronomical.getAzimuth())
        + QStringLiteral("\n altitude: %1").arg(astronomical.getAltitude())
        + QStringLiteral("\n declination: %1").arg(astronomical.getDeclination())
        + QStringLiteral("\n timezone: %1").arg(astronomical.getTimezone()));
    emit m.processRtAstronomicalChanged(json);
}
