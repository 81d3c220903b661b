#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// The "smartbutton" section: the items through which a bus button records
// scenes (the scene index and an RGB signal) and how many seconds a recording
// may take. Every key is declared
// here, on the class itself, because the settings views copy the section by
// its own properties.
class DATABASE_EXPORT ps_smartbutton_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(bool, enabled, Enabled)
    DB_PROPERTY(QString, id_item_listen_index, Id_item_listen_index)
    DB_PROPERTY(QString, id_item_rgb, Id_item_rgb)
    DB_PROPERTY_D(int, timeout, Timeout, 120)
    DB_PROPERTY_D(QString, value_item_rgb, Value_item_rgb, QStringLiteral("FF;FF;FF"))

public:
    Q_INVOKABLE explicit ps_smartbutton_t(QObject* parent = nullptr);
};

} // namespace dbs
} // namespace persistent
} // namespace database
