/*
 * Converts between numbers and item texts, with one clamping and rounding rule per kind of value
 * that commands and live values share.
 */
#include "element_values.h"

#include "../../../utility/values.h"

#include <QtGlobal>

#include <cmath>

namespace database {
namespace persistent {
namespace objects {
namespace elementvalues {

bool readNumber(const QString& text, double& number)
{
    // NaN marks text without a number, and the finite check refuses it together with infinities.
    const double read = utility::textNumber(text, std::nan(""));
    if (!std::isfinite(read))
        return false;
    number = read;
    return true;
}

int percent(double value)
{
    // Clamps before rounding: 130 gives 100, -5 gives 0 and 42.5 gives 43. NaN and both infinities
    // give 0.
    return std::isfinite(value) ? qRound(qBound(0.0, value, 100.0)) : 0;
}

QString percentText(double value)
{
    return QString::number(percent(value));
}

bool readPercent(const QString& text, int& percentValue)
{
    double number = 0.0;
    if (!readNumber(text, number))
        return false;
    percentValue = percent(number);
    return true;
}

int byte(double value)
{
    // Values too large stop at 255 instead of wrapping, so 300 gives 255.
    return std::isfinite(value) ? qRound(qBound(0.0, value, 255.0)) : 0;
}

QString byteText(double value)
{
    return QString::number(byte(value));
}

bool readByte(const QString& text, int& byteValue)
{
    double number = 0.0;
    if (!readNumber(text, number))
        return false;
    byteValue = byte(number);
    return true;
}

QString upDownText(bool down)
{
    return utility::boolText(down);
}

} // namespace elementvalues
} // namespace objects
} // namespace persistent
} // namespace database
