#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// The "general" section: the installation's name and place. Every key is
// declared here, on the class itself, because the settings views copy the
// section by its own properties.
class DATABASE_EXPORT ps_general_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, description, Description)
    DB_PROPERTY(QString, identify, Identify)
    DB_PROPERTY(double, latitude, Latitude)
    DB_PROPERTY(double, longitude, Longitude)
    DB_PROPERTY(int, timezone, Timezone)
    DB_PROPERTY(bool, enable_astro, Enable_astro)
    DB_PROPERTY(QString, updated, Updated)

public:
    Q_INVOKABLE explicit ps_general_t(QObject* parent = nullptr);
};

} // namespace dbs
} // namespace persistent
} // namespace database
