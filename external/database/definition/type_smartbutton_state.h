#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// What the scene smart button is doing: idle, or recording the scene whose
// index it holds.
class DATABASE_EXPORT type_smartbutton_state_t : public typed_constant_t<type_smartbutton_state_t>
{
public:
    type_smartbutton_state_t() = default;
    explicit type_smartbutton_state_t(const QString& text) : type_smartbutton_state_t(fromString(text)) { }

    static const type_smartbutton_state_t stop;
    static const type_smartbutton_state_t recindex;

    static QVector<type_smartbutton_state_t> values();

private:
    constexpr type_smartbutton_state_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_smartbutton_state_t)
