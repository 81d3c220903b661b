#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../../definition/type_rules.h"

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {

// A logic rule the core evaluates: if `when_` holds, it applies `then_`,
// otherwise `else_`. The texts name objects as a kind tag and a key
// ("@item[12]").
class DATABASE_EXPORT ps_object_rules_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, name, Name)
    DB_PROPERTY_D(bool, enabled, Enabled, true)
    // A text of definition::type_rules_t; views write it as text.
    DB_PROPERTY_D(QString, type, Type, QStringLiteral("ontrigger"))
    DB_PROPERTY(QString, when_, When_)
    DB_PROPERTY(QString, then_, Then_)
    DB_PROPERTY(QString, else_, Else_)
    DB_PROPERTY(int, permission, Permission)

public:
    Q_INVOKABLE explicit ps_object_rules_t(QObject* parent = nullptr);
    ps_object_rules_t(bool enabled, const definition::type_rules_t& type, const QString& name,
        const QString& when_, const QString& then_, const QString& else_, int permission,
        QObject* parent = nullptr);
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_rules_map = QMap<QString, database::persistent::objects::ps_object_rules_t*>;
