#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// How a KNX bus driver reaches the bus; the text is the bus driver's "type".
// Older projects call tunnelling "IP": that name equals TUNNELING.
class DATABASE_EXPORT type_interfaces_knx_t : public typed_constant_t<type_interfaces_knx_t>
{
public:
    type_interfaces_knx_t() = default;
    explicit type_interfaces_knx_t(const QString& text) : type_interfaces_knx_t(fromString(text)) { }

    static const type_interfaces_knx_t USB;
    static const type_interfaces_knx_t TUNNELING;
    static const type_interfaces_knx_t ROUTER;
    static const type_interfaces_knx_t IP;

    static QVector<type_interfaces_knx_t> values();

private:
    constexpr type_interfaces_knx_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::type_interfaces_knx_t)
