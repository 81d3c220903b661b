#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// How a BAOS bus driver reaches its device; the text is the bus driver's
// "type".
class DATABASE_EXPORT type_interfaces_baos_t : public typed_constant_t<type_interfaces_baos_t>
{
public:
    type_interfaces_baos_t() = default;
    explicit type_interfaces_baos_t(const QString& text) : type_interfaces_baos_t(fromString(text)) { }

    static const type_interfaces_baos_t USB;

    static QVector<type_interfaces_baos_t> values();

private:
    constexpr type_interfaces_baos_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_interfaces_baos_t)
