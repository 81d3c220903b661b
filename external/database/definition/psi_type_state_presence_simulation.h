/*
 * Defines the states of the presence simulation as a closed set that converts to and from text
 * through typed_constant_t.
 */
#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// What the presence simulation is doing; the text is its "state".
class DATABASE_EXPORT psi_type_state_presence_simulation_t
    : public typed_constant_t<psi_type_state_presence_simulation_t>
{
public:
    psi_type_state_presence_simulation_t() = default;
    // Copies the result of the lookup; unknown text raises no error but yields a constant with
    // value -1.
    explicit psi_type_state_presence_simulation_t(const QString& text)
        : psi_type_state_presence_simulation_t(fromString(text))
    { }

    static const psi_type_state_presence_simulation_t stop;
    static const psi_type_state_presence_simulation_t play;
    static const psi_type_state_presence_simulation_t rec;

    static QVector<psi_type_state_presence_simulation_t> values();

private:
    // Private, so that new numbered states come only from the class's own definitions.
    constexpr psi_type_state_presence_simulation_t(int value, const char* name)
        : typed_constant_t(value, name)
    { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::psi_type_state_presence_simulation_t)
