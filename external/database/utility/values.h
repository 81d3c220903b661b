#pragma once

#include "../database_global.h"

#include <QString>

namespace database {
namespace utility {

// Live values travel as text. A switch is "1" or "0"; numbers are written
// in the C locale.
inline QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Anything but a number that reads as zero counts as on.
DATABASE_EXPORT bool textBool(const QString& value);
// The number in value, or fallback when it holds none.
DATABASE_EXPORT double textNumber(const QString& value, double fallback = 0.0);
DATABASE_EXPORT QString numberText(double value);

} // namespace utility
} // namespace database
