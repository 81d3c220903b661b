#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../../definition/psi_type_state_presence_simulation.h"
#include "../objects/rt_object_presencesimulation.h"

#include <QString>

namespace database {
namespace realtime {
namespace dbs {

// The presence simulation as it runs on the core: its state, when it last
// processed its recorded data, and the commands it has just sent and will
// send next.
class DATABASE_EXPORT rt_presencesimulation_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(rt_presencesimulation_commands_list, last_commands, Last_commands)
    DB_PROPERTY(rt_presencesimulation_commands_list, next_commands, Next_commands)
    // ISO 8601 date and time.
    DB_PROPERTY(QString, processing_datetime, Processing_datetime)
    // The state's text, kept as sent so that it is written back unchanged.
    Q_PROPERTY(QString state READ getStateText WRITE setStateText NOTIFY stateChanged)
    DB_PROPERTY(QString, updated, Updated)

public:
    Q_INVOKABLE explicit rt_presencesimulation_t(QObject* parent = nullptr);

    // An invalid state when the text names none.
    definition::psi_type_state_presence_simulation_t getState() const;
    void setState(const definition::psi_type_state_presence_simulation_t& state)
    {
        setStateText(state.ToString());
    }
    QString getStateText() const { return m_state; }
    void setStateText(const QString& text);

signals:
    void stateChanged(const QString& text);

private:
    QString m_state { definition::psi_type_state_presence_simulation_t::stop.ToString() };
};

} // namespace dbs
} // namespace realtime
} // namespace database
