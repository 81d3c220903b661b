/*
 * Ties the four databases of an installation to one local core and two consistency checks. The
 * core turns a request into status messages, and each status is applied to the database that its
 * topic's channel names; a request the core refuses is reported on an error path instead. The
 * service given at construction decides the route: offline and server answer requests here, a
 * client does not. A replaced persistent or realtime database queues a check run, which starts
 * once control is back in the event loop.
 */
#include "database.h"

#include "engine/version.h"

#include <logs/classlogs.h>

#include <QMetaObject>

namespace database {

database_t::database_t(definition::service_t service, definition::type_brand_t brand, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_brand(brand)
    , m_persistent(new persistent::persistent_t(service, this))
    , m_realtime(new realtime::realtime_t(service, this))
    , m_presencesimulation(new presencesimulation::presencesimulation_t(service, this))
    , m_command(new command::cmd_data_t(service, this))
    , m_persistentConsistency(new engine::persistent_consistency_t(this))
    , m_realtimeConsistency(new engine::realtime_consistency_t(this))
    , m_core([this](const QString& channel) { return engineFor(channel); })
{
    if (service == definition::service_t::offline || service == definition::service_t::server) {
        auto answer = [this](const QJsonObject& request) { answerLocally(request); };
        m_persistent->setLocalAnswer(answer);
        m_realtime->setLocalAnswer(answer);
        m_presencesimulation->setLocalAnswer(answer);
        m_command->setLocalAnswer(answer);
    }
    // The checks wait until the load or status that replaced a database has
    // been handled in full (both files are loaded one after the other).
    auto queueCheck = [this]() {
        // When a load replaces the persistent and then the realtime database, only one run is
        // queued: the second call finds the flag set and returns.
        if (m_consistencyQueued)
            return;
        m_consistencyQueued = true;
        QMetaObject::invokeMethod(this, &database_t::checkConsistency, Qt::QueuedConnection);
    };
    connect(m_persistent, &engine::db_engine_t::databaseReplaced, this, queueCheck);
    connect(m_realtime, &engine::db_engine_t::databaseReplaced, this, queueCheck);
}

database_t::~database_t() = default;

QString database_t::getVersion()
{
    return engine::libraryVersion();
}

engine::db_engine_t* database_t::engineFor(const QString& channel) const
{
    if (channel == m_persistent->channel())
        return m_persistent;
    if (channel == m_realtime->channel())
        return m_realtime;
    if (channel == m_presencesimulation->channel())
        return m_presencesimulation;
    // The command database is not looked up here, so callers must handle null.
    return nullptr;
}

void database_t::reportRequestError(const QJsonObject& request, const QString& message)
{
    TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("request"),
        QStringLiteral("Request %1 failed: %2")
            .arg(request.value(QStringLiteral("topic")).toString(), message));
    const QString channel
        = engine::local_core_t::channelOf(request.value(QStringLiteral("topic")).toString());
    // A channel that engineFor does not know also gives null, so its error ends up on the command
    // database.
    if (engine::db_engine_t* engine = engineFor(channel))
        engine->reportRequestError(request, message);
    else
        m_command->reportRequestError(request, message);
}

bool database_t::answerLocally(const QJsonObject& request)
{
    QString error;
    const QList<QJsonObject> statuses = m_core.answer(request, &error);
    // An error drops the whole answer: no status is applied or published.
    if (!error.isEmpty()) {
        reportRequestError(request, error);
        return false;
    }
    // A refused status neither stops the rest nor undoes earlier ones: with three statuses and the
    // second refused, the first and third stay applied and the result is false.
    bool applied = true;
    for (const QJsonObject& status : statuses) {
        engine::db_engine_t* engine
            = engineFor(engine::local_core_t::channelOf(status.value(QStringLiteral("topic")).toString()));
        if (!engine || !engine->update(status)) {
            applied = false;
            continue;
        }
        // Reached only after update succeeded, so a status this database refused is not published.
        if (m_service == definition::service_t::server)
            emit onStatusPublish(status);
    }
    // Tests the end of the topic only; the save is asked for if no status was refused.
    const bool resetAll = request.value(QStringLiteral("topic")).toString().endsWith(QLatin1String("/reset"));
    if (applied && resetAll)
        emit onSaveRequest();
    return applied;
}

bool database_t::processRequest(const QJsonObject& packet)
{
    if (m_service != definition::service_t::server) {
        reportRequestError(packet, QStringLiteral("only a server takes requests"));
        return false;
    }
    return answerLocally(packet);
}

void database_t::roolbackPacket(const QJsonObject& packet)
{
    reportRequestError(packet, QStringLiteral("the request reached no core"));
}

void database_t::checkConsistency()
{
    // Cleared before the checks, so that a database replaced while they run can queue another
    // pass.
    m_consistencyQueued = false;
    m_persistentConsistency->run(*m_persistent);
    m_realtimeConsistency->run(*m_persistent, *m_realtime);
}

} // namespace database
