/*
 * Defines a one-member set of reset scopes on top of typed_constant_t, which supplies comparison
 * and text lookup.
 */
#pragma once

#include "typed_constant.h"

#include <QMetaType>

namespace database {
namespace definition {

// What a database reset command empties.
class DATABASE_EXPORT cmd_type_database_reset_t : public typed_constant_t<cmd_type_database_reset_t>
{
public:
    cmd_type_database_reset_t() = default;
    // Text that values() does not list gives an invalid constant, so callers need isValid() to
    // tell.
    explicit cmd_type_database_reset_t(const QString& text) : cmd_type_database_reset_t(fromString(text)) { }

    static const cmd_type_database_reset_t all;

    static QVector<cmd_type_database_reset_t> values();

private:
    constexpr cmd_type_database_reset_t(int value, const char* name) : typed_constant_t(value, name) { }
};

} // namespace definition
} // namespace database

Q_DECLARE_METATYPE(database::definition::cmd_type_database_reset_t)
