#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A dimmable light: switched through "onoff", its level (0 to 100) through "dimming".
class DATABASE_EXPORT psoe_dimmer : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_dimmer")

    DB_STATUS(bool, status_onoff, Status_onoff)
    DB_STATUS(int, status_dimming, Status_dimming)

public:
    Q_INVOKABLE explicit psoe_dimmer(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_DIMMER; }

public slots:
    void cmd_onoff(bool on);
    void cmd_dimming(qreal value);

protected:
    void applyFunctionValue(const QString& function, const QString& value) override;
};

} // namespace objects
} // namespace persistent
} // namespace database
