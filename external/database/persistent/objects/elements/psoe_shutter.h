#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A shutter driven up and down only: "updown" moves it all the way,
// "updown_step" by one step. It reports no position.
class DATABASE_EXPORT psoe_shutter : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_shutter")

public:
    Q_INVOKABLE explicit psoe_shutter(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_SHUTTER_UPDOWN; }

public slots:
    void cmd_up();
    void cmd_down();
    void cmd_step_up();
    void cmd_step_down();
};

} // namespace objects
} // namespace persistent
} // namespace database
