/*
 * Ties the generic database engine to the recorded week: it hands the engine a psi_data_t as root
 * and fills the signal table that turns a changed path into the matching signal. The table has one
 * entry for each level from the whole week down to a single action, and the keys matched along the
 * path become the signal's arguments. Loading replaces the whole content through replaceAll.
 */
#include "presencesimulation.h"

#include <logs/classlogs.h>

namespace database {
namespace presencesimulation {

// The root is created in the base initializer, so dataRoot() can already be read for m_data.
// Parenting it to this object ties its lifetime to the engine's.
presencesimulation_t::presencesimulation_t(definition::service_t service, QObject* parent)
    : engine::db_engine_t(QStringLiteral("DB/presencesimulation"), service, new psi_data_t, {}, parent)
    , m_data(static_cast<psi_data_t*>(dataRoot()))
{
    m_data->setParent(this);
    buildSignalTable();
}

void presencesimulation_t::buildSignalTable()
{
    // A key missing from the list gives 0, as does one that is not a number. The table's handlers
    // outlive this local, so they capture it by copy.
    auto number = [](const QStringList& keys, int i) { return keys.value(i).toInt(); };
    engine::signal_table_t::options_t covers;
    covers.coversBelow = true;
    const QString day = QStringLiteral("week/days/*");
    const QString hour = day + QStringLiteral("/hours/*");
    const QString minute = hour + QStringLiteral("/minutes/*");

    engine::signal_table_t& t = table();
    // A whole database is told by the updated signal that follows every change.
    t.add(
        QString(), [](const QJsonObject&, const QStringList&) {}, covers);
    t.add(
        "week", [this](const QJsonObject& p, const QStringList&) { emit onPresencesimulationChangeWeek(p); });
    t.add("week/days",
        [this](const QJsonObject& p, const QStringList&) { emit onPresencesimulationChangeDays(p); });
    t.add(day, [=](const QJsonObject& p, const QStringList& k) {
        emit onPresencesimulationChangeDay(p, number(k, 0));
    });
    t.add(day + QStringLiteral("/hours"), [=](const QJsonObject& p, const QStringList& k) {
        emit onPresencesimulationChangeHours(p, number(k, 0));
    });
    t.add(hour, [=](const QJsonObject& p, const QStringList& k) {
        emit onPresencesimulationChangeHour(p, number(k, 0), number(k, 1));
    });
    t.add(hour + QStringLiteral("/minutes"), [=](const QJsonObject& p, const QStringList& k) {
        emit onPresencesimulationChangeMinutes(p, number(k, 0), number(k, 1));
    });
    t.add(minute, [=](const QJsonObject& p, const QStringList& k) {
        emit onPresencesimulationChangeMinute(p, number(k, 0), number(k, 1), number(k, 2));
    });
    t.add(minute + QStringLiteral("/actions"), [=](const QJsonObject& p, const QStringList& k) {
        emit onPresencesimulationChangeActions(p, number(k, 0), number(k, 1), number(k, 2));
    });
    // For week/days/3/hours/7/minutes/15/actions/lamp the keys are 3, 7, 15 and lamp: day 3, hour
    // 7, minute 15, with the item key left as text.
    t.add(minute + QStringLiteral("/actions/*"), [=](const QJsonObject& p, const QStringList& k) {
        emit onPresencesimulationChangeAction(p, number(k, 0), number(k, 1), number(k, 2), k.value(3));
    });
}

// Success hands json back, so an accepted empty json also returns an empty object; only error
// tells the two outcomes apart.
QJsonObject presencesimulation_t::loadFromJson(const QJsonObject& json, int& error)
{
    QString reason;
    error = replaceAll(json, &reason) ? LOAD_OK : LOAD_ERROR_REFUSED;
    if (error != LOAD_OK) {
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("loadFromJson"),
            QStringLiteral("Presence-simulation database not loaded: %1").arg(reason));
        return QJsonObject();
    }
    return json;
}

} // namespace presencesimulation
} // namespace database
