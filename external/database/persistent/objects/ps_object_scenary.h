#pragma once

#include "ps_object.h"

namespace database {
namespace persistent {
namespace objects {

// A scene: steps the core runs in order when the scene is triggered. Every
// key is declared here, on the class itself, because scenes are copied by
// their own properties.
//
// Steps read from a project are children of their scene; steps handed in
// through the constructor or the objects_list setter stay with their owner.
class DATABASE_EXPORT ps_object_scenary_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY_D(bool, enabled, Enabled, true)
    DB_PROPERTY(QString, name, Name)
    DB_PROPERTY(ps_objects_map, objects_list, Objects_list)
    DB_PROPERTY(int, permission, Permission)
    // The index of the sequence button the scene is assigned to, as decimal
    // text; empty when unassigned.
    DB_PROPERTY(QString, smvalue, Smvalue)

public:
    Q_INVOKABLE explicit ps_object_scenary_t(QObject* parent = nullptr);
    ps_object_scenary_t(bool enabled, const ps_objects_map& steps, int permission, const QString& smvalue,
        QObject* parent = nullptr);

    ps_objects_map getObjects() const { return m_objects_list; }
    // The step under key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_t* list(const QString& key) const
    {
        return m_objects_list.value(key);
    }
    QString getSmValue() const { return m_smvalue; }

    // Starts (true) or stops the scene; its state comes back in the realtime database.
    bool requestSetExecution(bool execute);
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_scenary_map = QMap<QString, database::persistent::objects::ps_object_scenary_t*>;
