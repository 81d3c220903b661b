#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace database {
namespace realtime {
namespace objects {

// A notification the core has raised. Its key in the notification maps is
// the moment it was raised, as a unix timestamp in decimal text.
//
// The notification views tag each object with the dynamic properties "key",
// "type" and "unixtimestamp"; the class must never declare properties of
// those names, or the tags would be refused or serialised.
class DATABASE_EXPORT rt_object_notify_t : public base::topicbase_t
{
    Q_OBJECT

    // For a system notification its numeric code ("1003"); for a user
    // notification the name of the definition that raised it.
    DB_PROPERTY(QString, name, Name)
    // "info", "warning" or "alarm".
    DB_PROPERTY_D(QString, verbosity, Verbosity, QStringLiteral("info"))
    // The values for the place markers of the message.
    DB_PROPERTY(QStringList, args, Args)
    DB_PROPERTY(QString, message, Message)
    // Local date and time, "yyyy-MM-ddThh:mm:ss".
    DB_PROPERTY(QString, datetime, Datetime)
    DB_PROPERTY(bool, read, Read)

public:
    Q_INVOKABLE explicit rt_object_notify_t(QObject* parent = nullptr);

    bool requestSetRead(bool read);
};

} // namespace objects
} // namespace realtime
} // namespace database

using rt_notify_map = QMap<QString, database::realtime::objects::rt_object_notify_t*>;
