#pragma once

#include "../../../base/properties.h"
#include "../../../base/topicbase.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// The clock driver: keeps the date and time of the panel and of the bus in
// step through three items, one for the date, one for the time and one for
// both.
class DATABASE_EXPORT ps_drivers_clock_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(bool, enabled, Enabled)
    // 0 writes the panel's clock to the bus, 1 reads the bus clock.
    DB_PROPERTY(int, mode, Mode)
    // Whether the clock is read from the bus when the driver starts.
    DB_PROPERTY(int, init_read, Init_read)
    DB_PROPERTY(QString, id_item_date, Id_item_date)
    DB_PROPERTY(QString, id_item_datetime, Id_item_datetime)
    DB_PROPERTY(QString, id_item_time, Id_item_time)
    // Seconds between two writes of each item; 0 or less for never.
    DB_PROPERTY(int, date_to_write, Date_to_write)
    DB_PROPERTY(int, datetime_to_write, Datetime_to_write)
    DB_PROPERTY(int, time_to_write, Time_to_write)

public:
    Q_INVOKABLE explicit ps_drivers_clock_t(QObject* parent = nullptr);
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
