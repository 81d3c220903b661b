/*
 * Turns calls about moments of the recorded week into change requests on slash-separated paths
 * below this object. Moments and item keys are checked before a path is built, and deleting means
 * requesting JSON null at the level to remove.
 */
#include "psi_data.h"

#include "../base/registration.h"
#include "../base/request.h"

namespace database {
namespace presencesimulation {

namespace {

// Day counts from 1, while hour and minute count from 0. The arguments are unsigned, so a negative
// number passed in becomes a huge one and fails the upper limit.
bool validMoment(const QObject* origin, uint day, uint hour, uint min)
{
    if (day >= 1 && day <= 7 && hour <= 23 && min <= 59)
        return true;
    return base::refuseRequest(origin, QStringLiteral("no moment day %1 %2:%3").arg(day).arg(hour).arg(min));
}

// Numbers are written without padding, so day 3 at 7:05 gives
// week/days/3/hours/7/minutes/5/actions/, ready for the item key to be appended.
QString actionsPlace(uint day, uint hour, uint min)
{
    return QStringLiteral("week/days/%1/hours/%2/minutes/%3/actions/").arg(day).arg(hour).arg(min);
}

} // namespace

psi_data_t::psi_data_t(QObject* parent) : base::topicbase_t(parent) { }

namespace {
void registerTypes()
{
    base::registerObjectType<psi_data_t>("psi_data_t");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool psi_data_t::requestSetAction(
    uint day, uint hour, uint min, const QString& key_item, const QString& value_item)
{
    if (!validMoment(this, day, hour, min) || !base::isKey(key_item))
        return base::refuseRequest(this, QStringLiteral("action for item \"%1\"").arg(key_item));
    return base::request(this, actionsPlace(day, hour, min) + key_item, value_item);
}

bool psi_data_t::requestDeleteAction(uint day, uint hour, uint min, const QString& key_item)
{
    if (!validMoment(this, day, hour, min) || !base::isKey(key_item))
        return base::refuseRequest(this, QStringLiteral("action for item \"%1\"").arg(key_item));
    return base::request(this, actionsPlace(day, hour, min) + key_item, QJsonValue::Null);
}

bool psi_data_t::requestDeleteHour(uint day, uint hour)
{
    // An hour has no minute to check, so 0 stands in as one that passes.
    if (!validMoment(this, day, hour, 0))
        return false;
    return base::request(this, QStringLiteral("week/days/%1/hours/%2").arg(day).arg(hour), QJsonValue::Null);
}

bool psi_data_t::requestDeleteDay(uint day)
{
    if (!validMoment(this, day, 0, 0))
        return false;
    return base::request(this, QStringLiteral("week/days/%1").arg(day), QJsonValue::Null);
}

bool psi_data_t::requestDelete()
{
    return base::request(this, QStringLiteral("week"), QJsonValue::Null);
}

} // namespace presencesimulation
} // namespace database
