/*
 * Turns a yearly validity range into its "dd/mm" texts, compares ranges field by field and
 * registers the type with Qt's meta-type system when the library loads.
 */
#include "validityrange.h"

namespace {

// Pads to two digits, so day 5 and month 3 give "05/03".
QString dayAndMonth(char day, char month)
{
    return QString::asprintf("%02i/%02i", int(day), int(month));
}

void registerTypes()
{
    qRegisterMetaType<ValidityRange>("ValidityRange");
}

} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

bool ValidityRange::isFullYear() const
{
    // A default-built range runs from 01/01 to 31/12.
    return *this == ValidityRange();
}

QString ValidityRange::fromText() const
{
    return dayAndMonth(fromDay, fromMonth);
}

QString ValidityRange::untilText() const
{
    return dayAndMonth(untilDay, untilMonth);
}

QString ValidityRange::rangeText() const
{
    return QStringLiteral("%1 %2").arg(fromText(), untilText());
}

bool ValidityRange::operator==(const ValidityRange& other) const
{
    return fromMonth == other.fromMonth && fromDay == other.fromDay && untilMonth == other.untilMonth
        && untilDay == other.untilDay;
}
