/*
 * Declares the engine for the recorded week, with one signal for each level at which it can
 * change. The protected overrides receive the engine's general notifications and re-emit them as
 * this class's own signals, while the change signals come from the table built in the constructor.
 * A listener therefore connects to this object, and reads the current content through getData.
 */
#pragma once

#include "../engine/db_engine.h"
#include "psi_data.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace presencesimulation {

// The presence-simulation database: the recorded week. Its signals carry the
// weekday (1 to 7), hour and minute of the place that changed.
class DATABASE_EXPORT presencesimulation_t : public engine::db_engine_t
{
    Q_OBJECT

public:
    // Outcomes that loadFromJson writes to its error argument.
    enum load_error_t
    {
        LOAD_OK = 0,
        // Set when replaceAll returns false; the reason text goes to the log, not to the caller.
        LOAD_ERROR_REFUSED = -1,
    };

    explicit presencesimulation_t(definition::service_t service, QObject* parent = nullptr);

    // The object belongs to this engine and is deleted with it, so callers must not delete it.
    psi_data_t* getData() const { return m_data; }

    // Replaces the recorded week with json; on failure error is set and the
    // database is left as it was.
    QJsonObject loadFromJson(const QJsonObject& json, int& error);

signals:
    void onPresencesimulationRequest(const QJsonObject& packet);
    void onPresencesimulationObjectNotExist(const QJsonObject& packet);
    void onPresencesimulationObjectError(const QJsonObject& packet, const QString& message);
    void onPresencesimulationErrorUpdateChangeDatabase(const QString& topic, const QString& message);
    void onPresencesimulationUpdatedDatabase(const QJsonObject& packet);
    // The only change signal with an item key, as it reports a single action; the next one covers
    // all actions of a minute.
    void onPresencesimulationChangeAction(
        const QJsonObject& packet, int day, int hour, int minute, const QString& key_item);
    void onPresencesimulationChangeActions(const QJsonObject& packet, int day, int hour, int minute);
    void onPresencesimulationChangeMinute(const QJsonObject& packet, int day, int hour, int minute);
    // Reports the map of minutes under one hour, hence no minute argument; the hours and days
    // signals follow the same pattern.
    void onPresencesimulationChangeMinutes(const QJsonObject& packet, int day, int hour);
    void onPresencesimulationChangeHour(const QJsonObject& packet, int day, int hour);
    void onPresencesimulationChangeHours(const QJsonObject& packet, int day);
    void onPresencesimulationChangeDay(const QJsonObject& packet, int day);
    void onPresencesimulationChangeDays(const QJsonObject& packet);
    void onPresencesimulationChangeWeek(const QJsonObject& packet);

protected:
    void emitRequest(const QJsonObject& packet) override { emit onPresencesimulationRequest(packet); }
    void emitObjectNotExist(const QJsonObject& packet) override
    {
        emit onPresencesimulationObjectNotExist(packet);
    }
    void emitObjectError(const QJsonObject& packet, const QString& message) override
    {
        emit onPresencesimulationObjectError(packet, message);
    }
    void emitErrorUpdate(const QString& topic, const QString& message) override
    {
        emit onPresencesimulationErrorUpdateChangeDatabase(topic, message);
    }
    void emitUpdated(const QJsonObject& packet) override { emit onPresencesimulationUpdatedDatabase(packet); }

private:
    void buildSignalTable();

    // The engine's data root under its real type, set once in the constructor.
    psi_data_t* m_data;
};

} // namespace presencesimulation
} // namespace database
