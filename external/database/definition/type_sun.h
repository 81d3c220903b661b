#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// The sun event of an astronomical schedule task; the text is the task's
// "type".
class DATABASE_EXPORT type_sun_t : public typed_constant_t<type_sun_t>
{
public:
    type_sun_t() = default;
    explicit type_sun_t(const QString& text) : type_sun_t(fromString(text)) { }

    static const type_sun_t sunrise;
    static const type_sun_t sunset;

    static QVector<type_sun_t> values();

private:
    constexpr type_sun_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_sun_t)
