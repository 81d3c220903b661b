#pragma once

#include "ps_object_astro.h"
#include "ps_object_cron.h"

namespace database {
namespace persistent {
namespace objects {

// The time schedule of one element: its cron and astronomical tasks by task
// key. Tasks read from a project are children of their schedule; tasks handed
// in through the constructor or the list setters stay with their owner.
class DATABASE_EXPORT ps_object_scheduler_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PROPERTY(QString, name, Name)
    DB_PROPERTY_D(bool, enabled, Enabled, true)
    DB_PROPERTY(ps_crons_map, cron_list, Cron_list)
    DB_PROPERTY(ps_astro_map, astro_list, Astro_list)
    DB_PROPERTY(int, permission, Permission)
    // The key of the element the schedule belongs to.
    DB_PROPERTY(QString, id_element, Id_element)

public:
    Q_INVOKABLE explicit ps_object_scheduler_t(QObject* parent = nullptr);
    ps_object_scheduler_t(const QString& name, bool enabled, const ps_crons_map* crons,
        const ps_astro_map* astro, int permission, const QString& elementId, QObject* parent = nullptr);

    ps_crons_map getCrons() const { return m_cron_list; }
    ps_astro_map getAstro() const { return m_astro_list; }
    QString getElementId() const { return m_id_element; }
};

} // namespace objects
} // namespace persistent
} // namespace database

using ps_schedulers_map = QMap<QString, database::persistent::objects::ps_object_scheduler_t*>;
