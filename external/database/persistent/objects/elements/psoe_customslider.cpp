/*
 * Sends slider values rounded to the configured decimals and takes live values into the status.
 * The range and step getters make any configured numbers usable for the views.
 */
#include "psoe_customslider.h"

#include "../../../base/registration.h"
#include "../../../utility/values.h"
#include "element_values.h"

#include <QtGlobal>

#include <cmath>

namespace database {
namespace persistent {
namespace objects {

psoe_customslider::psoe_customslider(QObject* parent) : ps_object_element_t(parent) { }

double psoe_customslider::getMinValue() const
{
    // Limits entered as 100 and 20 still give a minimum of 20.
    return qMin(getSlider_minvalue(), getSlider_maxvalue());
}

double psoe_customslider::getMaxValue() const
{
    return qMax(getSlider_minvalue(), getSlider_maxvalue());
}

double psoe_customslider::getSliderValueStep() const
{
    // A step of 0 or less would keep a caller's loop from ever reaching the end.
    return getSlider_valuestep() > 0.0 ? getSlider_valuestep() : 1.0;
}

void psoe_customslider::cmd_value(qreal value)
{
    if (!std::isfinite(value))
        return;
    // Limits the power of ten to 0 to 9 decimals. With 2 decimals, 2.346 becomes 234.6, then 235,
    // and is sent as 2.35.
    const int decimals = qBound(0, getDecimals(), 9);
    const double scale = std::pow(10.0, decimals);
    sendFunction(QStringLiteral("value"), utility::numberText(std::round(value * scale) / scale));
}

void psoe_customslider::applyFunctionValue(const QString& function, const QString& value)
{
    double number = 0.0;
    if (function == QLatin1String("value")) {
        // Text without a number leaves the last status standing.
        if (elementvalues::readNumber(value, number))
            setStatus_value(number);
    } else {
        ps_object_element_t::applyFunctionValue(function, value);
    }
}

namespace {
void registerTypes()
{
    base::registerObjectType<psoe_customslider>("psoe_customslider");
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

} // namespace objects
} // namespace persistent
} // namespace database
