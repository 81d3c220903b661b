#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A venetian blind: the blind moves as a shutter with a position, and its
// lamellae tilt through "lam_updown", "lam_updown_step" and "lam_position".
// The flags say which of the optional functions the blind has.
class DATABASE_EXPORT psoe_raffstore : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_raffstore")

    DB_STATUS(int, status_position, Status_position)
    DB_STATUS(int, status_position_lamellae, Status_position_lamellae)

public:
    enum RAFFSTORE_FLAG : unsigned
    {
        RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE = 0x20000000u,
        RAFFSTORE_FLAG_ENABLE_POS = 0x40000000u,
        RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE = 0x80000000u,
    };
    Q_ENUM(RAFFSTORE_FLAG)

    Q_INVOKABLE explicit psoe_raffstore(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_RAFFSTORE; }

public slots:
    void cmd_up();
    void cmd_down();
    void cmd_step_up();
    void cmd_step_down();
    void cmd_position(qreal value);
    void cmd_up_lamellae();
    void cmd_down_lamellae();
    void cmd_step_up_lamellae();
    void cmd_step_down_lamellae();
    void cmd_position_lamellae(qreal value);

protected:
    void applyFunctionValue(const QString& function, const QString& value) override;
};

} // namespace objects
} // namespace persistent
} // namespace database
