#pragma once

#include "../../base/properties.h"
#include "../../base/topicbase.h"
#include "../../definition/type_object.h"

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {

// One step of a scene, or one action of a schedule task: the value to send to
// an object of the project (an item, a scene, a rule, a notification), after
// a delay, in its place among the steps. Every key is declared here, on the
// class itself, because steps are copied by their own properties.
class DATABASE_EXPORT ps_object_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    // The key of the addressed object.
    DB_PROPERTY(QString, id, Id)
    // Milliseconds to wait before the step runs.
    DB_PROPERTY(int, delay, Delay)
    // Counted from 1 by the editors.
    DB_PROPERTY(int, order, Order)
    // The kind of the addressed object: a text of definition::type_object_t.
    DB_PROPERTY(QString, type, Type)
    // The text sent to the addressed object.
    DB_PROPERTY(QString, value, Value)

public:
    Q_INVOKABLE explicit ps_object_t(QObject* parent = nullptr);
    ps_object_t(bool enabled, int order, int delay, const definition::type_object_t& type, const QString& id,
        const QString& value, QObject* parent = nullptr);
};

} // namespace objects
} // namespace persistent
} // namespace database

// The steps of a scene or the actions of a schedule task, by step key.
using ps_objects_map = QMap<QString, database::persistent::objects::ps_object_t*>;
