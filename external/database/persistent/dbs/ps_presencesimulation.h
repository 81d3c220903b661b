#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../../definition/psi_type_state_presence_simulation.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// The "presencesimulation" section: what the presence simulation is doing and
// the internal item that carries its state. Every key is declared here, on
// the class itself, because the presence-simulation views copy the section by
// its own properties.
class DATABASE_EXPORT ps_presencesimulation_t : public base::topicbase_t
{
    Q_OBJECT

    // The key of the internal item; empty while stopped.
    DB_PROPERTY(QString, idItem, IdItem)
    // A text of definition::psi_type_state_presence_simulation_t. Read by
    // name it is that text; getState() gives the constant.
    Q_PROPERTY(QString state READ getStateText WRITE setStateText NOTIFY stateChanged)

public:
    Q_INVOKABLE explicit ps_presencesimulation_t(QObject* parent = nullptr);

    // The state as a constant; invalid when the text names none.
    definition::psi_type_state_presence_simulation_t getState() const
    {
        return definition::psi_type_state_presence_simulation_t(m_state);
    }
    void setState(const definition::psi_type_state_presence_simulation_t& state)
    {
        setStateText(state.ToString());
    }
    QString getStateText() const { return m_state; }
    void setStateText(const QString& state);

signals:
    void stateChanged(const QString& state);

private:
    QString m_state = definition::psi_type_state_presence_simulation_t::stop.ToString();
};

} // namespace dbs
} // namespace persistent
} // namespace database
