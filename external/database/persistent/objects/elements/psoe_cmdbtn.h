#pragma once

#include "ps_object_element.h"

namespace database {
namespace persistent {
namespace objects {

// A push button that sends one value on its "value" item when pressed and
// another when released; an empty value sends nothing.
class DATABASE_EXPORT psoe_cmdbtn : public ps_object_element_t
{
    Q_OBJECT
    Q_CLASSINFO("jsonclass", "psoe_cmdbtn")

    // Index into the program's command-button icons; 0 shows none.
    DB_PROPERTY(int, icon, Icon)
    DB_PROPERTY(QString, label, Label)
    DB_PROPERTY(QString, press, Press)
    DB_PROPERTY(QString, release, Release)

public:
    Q_INVOKABLE explicit psoe_cmdbtn(QObject* parent = nullptr);

    int getTypeEnum() const override { return ELEMENT_TYPE_COMMAND_BUTTON; }

public slots:
    void cmd_value(const QString& value);
};

} // namespace objects
} // namespace persistent
} // namespace database
