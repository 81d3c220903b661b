#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A slider over any number the installation offers on its "value" item,
// with its own range, steps, unit and number of decimals.
class DATABASE_EXPORT psoe_customslider : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_customslider")

    DB_PROPERTY(int, controls, Controls)
    DB_PROPERTY(int, decimals, Decimals)
    DB_PROPERTY(int, icon_id, Icon_id)
    DB_PROPERTY(QString, label_max, Label_max)
    DB_PROPERTY(QString, label_min, Label_min)
    DB_PROPERTY(QString, measure_unit, Measure_unit)
    DB_PROPERTY(bool, slider_hide, Slider_hide)
    DB_PROPERTY_D(double, slider_maxvalue, Slider_maxvalue, 100.0)
    DB_PROPERTY_D(double, slider_minvalue, Slider_minvalue, 0.0)
    DB_PROPERTY_D(double, slider_tickstep, Slider_tickstep, 5.0)
    DB_PROPERTY_D(double, slider_valuestep, Slider_valuestep, 1.0)
    DB_STATUS(qreal, status_value, Status_value)

public:
    // What the views show of the slider (values of `controls`).
    enum CUSTOM_SLIDER_CONTROLS
    {
        CUSTOM_SLIDER_CONTROLS_ALL = 0,
        CUSTOM_SLIDER_CONTROLS_SLIDERONLY = 1,
        CUSTOM_SLIDER_CONTROLS_VALUEONLY = 2,
    };
    Q_ENUM(CUSTOM_SLIDER_CONTROLS)

    Q_INVOKABLE explicit psoe_customslider(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_CUSTOM_SLIDER; }

    // The range runs from the smaller to the larger of the two limits,
    // whichever order they were entered in.
    Q_INVOKABLE QString getMeasureUnit() const { return getMeasure_unit(); }
    Q_INVOKABLE double getMinValue() const;
    Q_INVOKABLE double getMaxValue() const;
    // The value step, or 1 when none above 0 is set: callers step through
    // the range with it.
    Q_INVOKABLE double getSliderValueStep() const;

public slots:
    // Sent rounded to the element's decimals.
    void cmd_value(qreal value);

protected:
    void applyFunctionValue(const QString& function, const QString& value) override;
};

} // namespace objects
} // namespace persistent
} // namespace database
