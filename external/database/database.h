#pragma once

#include "command/cmd_data.h"
#include "definition/service.h"
#include "definition/type_brand.h"
#include "engine/consistency.h"
#include "engine/local_core.h"
#include "persistent/persistent.h"
#include "presencesimulation/presencesimulation.h"
#include "realtime/realtime.h"

#include <QJsonObject>
#include <QObject>

namespace database {

// The project database of one installation: its persistent, realtime,
// presence-simulation and command databases, run as one of three services.
//
// - client: requests leave through the databases' request signals for a core
//   to publish; only the core's status messages (update) change the data.
// - offline: no core exists, so every request is also answered here, at
//   once, as a core would answer it: the change is applied and its change
//   signals fire before the request operation returns. Offline programming
//   and the demo rely on it.
// - server: a local core. Requests of clients (processRequest) are applied
//   and the status messages a core publishes come out of onStatusPublish.
class DATABASE_EXPORT database_t : public QObject
{
    Q_OBJECT

public:
    database_t(definition::service_t service, definition::type_brand_t brand, QObject* parent = nullptr);
    ~database_t() override;

    persistent::persistent_t* getPersistent() const { return m_persistent; }
    realtime::realtime_t* getRealtime() const { return m_realtime; }
    presencesimulation::presencesimulation_t* getPresenceSimulation() const { return m_presencesimulation; }
    command::cmd_data_t* getCommand() const { return m_command; }
    engine::persistent_consistency_t* getPersistentConsistency() const { return m_persistentConsistency; }
    engine::realtime_consistency_t* getRealtimeConsistency() const { return m_realtimeConsistency; }

    definition::service_t getService() const { return m_service; }
    definition::type_brand_t getBrand() const { return m_brand; }

    // The database version this library reads and writes.
    static QString getVersion();

    // A request that no core took (no master to send it to). A client applies
    // nothing before the core answers, so there is nothing to undo: the
    // request is reported as failed on the database it was meant for.
    void roolbackPacket(const QJsonObject& packet);

    // Server service: applies a client's request and publishes the statuses
    // that answer it. False, reported on the database's error signal, for a
    // request that changes nothing.
    bool processRequest(const QJsonObject& packet);

public slots:
    // Runs both consistency checks; queued after every whole-database change.
    void checkConsistency();

signals:
    void onSaveRequest();
    // Server service: a status message to publish.
    void onStatusPublish(const QJsonObject& packet);

private:
    engine::db_engine_t* engineFor(const QString& channel) const;
    bool answerLocally(const QJsonObject& request);
    void reportRequestError(const QJsonObject& request, const QString& message);

    definition::service_t m_service;
    definition::type_brand_t m_brand;
    persistent::persistent_t* m_persistent;
    realtime::realtime_t* m_realtime;
    presencesimulation::presencesimulation_t* m_presencesimulation;
    command::cmd_data_t* m_command;
    engine::persistent_consistency_t* m_persistentConsistency;
    engine::realtime_consistency_t* m_realtimeConsistency;
    engine::local_core_t m_core;
    bool m_consistencyQueued = false;
};

} // namespace database
