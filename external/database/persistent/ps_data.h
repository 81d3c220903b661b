#pragma once

#include "../base/properties.h"

#include "../base/topicbase.h"
#include "dbs/ps_drivers.h"
#include "dbs/ps_elements.h"
#include "dbs/ps_general.h"
#include "dbs/ps_information.h"
#include "dbs/ps_items.h"
#include "dbs/ps_notify.h"
#include "dbs/ps_presencesimulation.h"
#include "dbs/ps_rules.h"
#include "dbs/ps_scenary.h"
#include "dbs/ps_scheduler.h"
#include "dbs/ps_smartbutton.h"
#include "dbs/ps_storage.h"
#include "dbs/ps_users.h"
#include "dbs/ps_versions.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace persistent {

// The whole project database: one section per key of its JSON. Every
// section is always there; a project that lacks one reads as its defaults.
class DATABASE_EXPORT ps_data_t : public base::topicbase_t
{
    Q_OBJECT

    DB_PART(database::persistent::dbs::ps_drivers_t, drivers, Drivers)
    DB_PART(database::persistent::dbs::ps_items_t, items, Items)
    DB_PART(database::persistent::dbs::ps_elements_t, elements, Elements)
    DB_PART(database::persistent::dbs::ps_scheduler_t, schedulers, Schedulers)
    DB_PART(database::persistent::dbs::ps_scenary_t, scenary, Scenary)
    DB_PART(database::persistent::dbs::ps_storage_t, storage, Storage)
    DB_PART(database::persistent::dbs::ps_rules_t, rules, Rules)
    DB_PART(database::persistent::dbs::ps_notify_t, notify, Notify)
    DB_PART(database::persistent::dbs::ps_versions_t, versions, Versions)
    DB_PART(database::persistent::dbs::ps_general_t, general, General)
    DB_PART(database::persistent::dbs::ps_presencesimulation_t, presencesimulation, Presencesimulation)
    DB_PART(database::persistent::dbs::ps_smartbutton_t, smartbutton, Smartbutton)
    DB_PART(database::persistent::dbs::ps_users_t, users, Users)
    DB_PART(database::persistent::dbs::ps_information_t, information, Information)

public:
    Q_INVOKABLE explicit ps_data_t(QObject* parent = nullptr);

    // Replaces every section with the one json holds (its default where json
    // has none) and emits each section's change signal; the sections it had
    // are released. Nothing changes when json does not read: false, with
    // the reason in error.
    bool readJson(const QJsonObject& json, QString* error = nullptr);
    // The project database as JSON; empty, with the reason in error, when a
    // section cannot be written.
    QJsonObject toJson(QString* error = nullptr) const;

    bool requestSetGeneral(database::persistent::dbs::ps_general_t* general);
    bool requestSetSmartButton(database::persistent::dbs::ps_smartbutton_t* smartbutton);
    bool requestSetPresenceSimulation(database::persistent::dbs::ps_presencesimulation_t* settings);
};

} // namespace persistent
} // namespace database
