#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../../definition/type_notification_verbosity.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// A notification the project can raise from a rule or a scene: a message with
// a weight and the ways it is shown.
class DATABASE_EXPORT ps_object_notify_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, name, Name)
    DB_PROPERTY_D(bool, enabled, Enabled, true)
    // A text of definition::type_notification_verbosity_t.
    DB_PROPERTY_D(QString, verbosity, Verbosity, QStringLiteral("info"))
    DB_PROPERTY(QString, message, Message)
    // NOTIFY_PARAM bits.
    DB_PROPERTY(int, params, Params)
    // Values for the placeholders of the message.
    DB_PROPERTY(QStringList, args, Args)
    // The keys of the users it is meant for; empty for everybody.
    DB_PROPERTY(QStringList, recipients, Recipients)
    DB_PROPERTY(int, permission, Permission)

public:
    enum NOTIFY_PARAM
    {
        NOTIFY_PARAM_POPUP = 0x1,
        NOTIFY_PARAM_ALARM = 0x2,
        NOTIFY_PARAM_PUSH = 0x4,
        NOTIFY_PARAM_SOUND = 0x8,
    };
    Q_ENUM(NOTIFY_PARAM)

    Q_INVOKABLE explicit ps_object_notify_t(QObject* parent = nullptr);
    ps_object_notify_t(bool enabled, int params, const QStringList& args, const QStringList& recipients,
        const definition::type_notification_verbosity_t& verbosity, const QString& name,
        const QString& message, int permission, QObject* parent = nullptr);
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_notify_map = QMap<QString, database::persistent::objects::ps_object_notify_t*>;
