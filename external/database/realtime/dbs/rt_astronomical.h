#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QString>

namespace database {
namespace realtime {
namespace dbs {

// The sun's course at the installation's place today, for the astronomical
// clock. Every value is kept as text. When no core is connected the program
// computes the values itself and sets them by name as date-times, a time,
// texts and an integer; they are stored in their ISO 8601 or decimal form.
class DATABASE_EXPORT rt_astronomical_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, sunset, Sunset)
    // The sunrise; the key is spelled so by the core.
    DB_PROPERTY(QString, sunrice, Sunrice)
    // The day's length, hours and minutes first ("13:45").
    DB_PROPERTY(QString, daylen, Daylen)
    // Degrees.
    DB_PROPERTY(QString, azimuth, Azimuth)
    DB_PROPERTY(QString, altitude, Altitude)
    DB_PROPERTY(QString, declination, Declination)
    // Whole hours from UTC.
    DB_PROPERTY(QString, timezone, Timezone)
    DB_PROPERTY(QString, updated, Updated)

public:
    Q_INVOKABLE explicit rt_astronomical_t(QObject* parent = nullptr);
};

} // namespace dbs
} // namespace realtime
} // namespace database
