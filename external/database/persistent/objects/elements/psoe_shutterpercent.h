#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A shutter with a position: up/down and steps as the plain shutter, plus
// "position" from 0 (open) to 100 (closed).
class DATABASE_EXPORT psoe_shutterpercent : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_shutterpercent")

    DB_STATUS(int, status_position, Status_position)

public:
    Q_INVOKABLE explicit psoe_shutterpercent(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_SHUTTER_PERCENT; }

public slots:
    void cmd_up();
    void cmd_down();
    void cmd_step_up();
    void cmd_step_down();
    void cmd_position(qreal value);

protected:
    void applyFunctionValue(const QString& function, const QString& value) override;
};

} // namespace objects
} // namespace persistent
} // namespace database
