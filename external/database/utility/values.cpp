/*
 * Converts live values between text and switches or numbers, ignoring surrounding blanks when
 * reading.
 */
#include "values.h"

namespace database {
namespace utility {

bool textBool(const QString& value)
{
    const QString text = value.trimmed().toLower();
    // Empty text and these words would fail the number parse below and count as on.
    if (text.isEmpty() || text == QLatin1String("false") || text == QLatin1String("off"))
        return false;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? number != 0.0 : true;
}

double textNumber(const QString& value, double fallback)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    return ok ? number : fallback;
}

QString numberText(double value)
{
    // Twelve significant digits drop rounding noise: 0.1 + 0.2 gives "0.3".
    return QString::number(value, 'g', 12);
}

} // namespace utility
} // namespace database
