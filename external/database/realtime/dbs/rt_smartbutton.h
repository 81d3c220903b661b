#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../../definition/type_smartbutton_state.h"

#include <QString>

namespace database {
namespace realtime {
namespace dbs {

// The smart button's recording state: idle, or recording into a scene, whose
// key it then holds.
class DATABASE_EXPORT rt_smartbutton_t : public base::topicbase_t
{
    Q_OBJECT

    // The state's text, kept as sent so that it is written back unchanged.
    Q_PROPERTY(QString state READ getStateText WRITE setStateText NOTIFY stateChanged)
    DB_PROPERTY(QString, rec_scena, Rec_scena)

public:
    Q_INVOKABLE explicit rt_smartbutton_t(QObject* parent = nullptr);

    // An invalid state when the text names none.
    definition::type_smartbutton_state_t getState() const;
    void setState(const definition::type_smartbutton_state_t& state) { setStateText(state.ToString()); }
    QString getStateText() const { return m_state; }
    void setStateText(const QString& text);
    QString getRecScena() const { return m_rec_scena; }

signals:
    void stateChanged(const QString& text);

private:
    QString m_state { definition::type_smartbutton_state_t::stop.ToString() };

public:
    // Records into the scene id (recindex) or stops (stop); an invalid state is refused.
    bool requestSetRecIndexScena(const definition::type_smartbutton_state_t& state, const QString& id);
    bool requestSetStop();
};

} // namespace dbs
} // namespace realtime
} // namespace database
