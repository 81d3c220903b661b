/*
 * Serves a project database held in memory: it loads a pair of JSON files, hands a new client the
 * full data and answers requests with the statuses they cause. load() connects the database's
 * status signal to the list `published`; onRequest() empties that list, runs the request and turns
 * what has gathered into packets. A started scene can also raise user notifications, which go
 * through the database as requests of their own and so end up in the same answer. Until a load has
 * succeeded, clients get no data and requests are refused.
 */
#include "databasehook.h"

#include <database/database.h>

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace testcore {

using database::database_t;
using database::definition::service_t;
using database::definition::type_brand_t;
using database::persistent::persistent_t;
using database::realtime::realtime_t;

namespace {

const QString PERSISTENT_FILE = QStringLiteral("database_persistent.json");
const QString REALTIME_FILE = QStringLiteral("database_realtime.json");
const QString DEMO_FOLDER = QStringLiteral(":/conf/demo/0");

// Statuses of the core go to every client: they all keep a copy of the data.
const QString EVERYONE = QStringLiteral("all");

// The text continues a sentence that begins with the file's path, so it starts with a verb.
QString persistentProblem(int error)
{
    switch (error) {
    case persistent_t::LOAD_ERROR_VERSION_TOO_NEW:
        return QStringLiteral("was written for a newer major version of the database than %1")
            .arg(database_t::getVersion());
    case persistent_t::LOAD_ERROR_VERSION_UNREADABLE:
        return QStringLiteral("holds a database version that cannot be read");
    case persistent_t::LOAD_ERROR_MIGRATION:
        return QStringLiteral("could not be brought to database version %1").arg(database_t::getVersion());
    default:
        return QStringLiteral("does not read as a project");
    }
}

QString realtimeProblem(int error)
{
    if (error == realtime_t::LOAD_ERROR_VERSION_TOO_NEW)
        return QStringLiteral("goes with a newer major version of the project");
    return QStringLiteral("does not read as a realtime database");
}

// The major number of the project's database version, which the realtime
// database is checked against; 0 (no check) when the project names none.
int projectMajor(const QJsonObject& project)
{
    const QString version
        = project.value(QStringLiteral("versions")).toObject().value(QStringLiteral("database")).toString();
    // "2.10.3" gives 2. A missing version is an empty string and, like text that is not a number,
    // gives 0.
    return version.section(QLatin1Char('.'), 0, 0).toInt();
}

// The JSON object of a file that must be there; the engine's reader takes a
// missing file for an empty database, which for a project folder is a typo.
bool readObject(const QString& path, QJsonObject* json, QString* error)
{
    // A folder with this name is not a file either and is reported as missing.
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("%1 is missing").arg(path);
        return false;
    }
    QString reason;
    *json = database::engine::db_engine_t::readFromFile(path, &reason);
    // The reader reports a failure through the reason text; an empty reason means the object was
    // read.
    if (!reason.isEmpty()) {
        *error = reason;
        return false;
    }
    return true;
}

} // namespace

databasehook_t::databasehook_t() = default;

databasehook_t::~databasehook_t() = default;

// The folder must hold both files under their fixed names; one without the other is an error.
bool databasehook_t::loadProject(const QString& folder, QString* error)
{
    const QDir dir(folder);
    return load(dir.filePath(PERSISTENT_FILE), dir.filePath(REALTIME_FILE), error);
}

bool databasehook_t::loadDemo(QString* error)
{
    return load(DEMO_FOLDER + QLatin1Char('/') + PERSISTENT_FILE,
        DEMO_FOLDER + QLatin1Char('/') + REALTIME_FILE, error);
}

// Replaces the current project completely or not at all: the new database is built on the side and
// takes over at the end, so after a failure the former one goes on serving. `error` is written
// without a check and must point to a string.
bool databasehook_t::load(const QString& persistentPath, const QString& realtimePath, QString* error)
{
    QJsonObject persistent;
    QJsonObject realtime;
    if (!readObject(persistentPath, &persistent, error) || !readObject(realtimePath, &realtime, error))
        return false;

    auto loaded = std::make_unique<database_t>(service_t::server, type_brand_t::Velko);
    int code = 0;
    // The project goes first, because the realtime data is checked against its major version.
    loaded->getPersistent()->loadFromJson(persistent, code);
    if (code != persistent_t::LOAD_OK) {
        *error = QStringLiteral("%1 %2").arg(persistentPath, persistentProblem(code));
        return false;
    }
    loaded->getRealtime()->loadFromJson(realtime, projectMajor(persistent), code);
    if (code != realtime_t::LOAD_OK) {
        *error = QStringLiteral("%1 %2").arg(realtimePath, realtimeProblem(code));
        return false;
    }
    // Connected after both loads, so signals sent while loading are not collected as statuses of a
    // request. The database is sender and context at once, so the connection ends with it when
    // another project takes its place.
    QObject::connect(loaded.get(), &database_t::onStatusPublish, loaded.get(),
        [this](const QJsonObject& status) { published << status; });
    db = std::move(loaded);
    return true;
}

// Gives a new client its starting copy: three packets with the whole persistent, realtime and
// presence simulation data, under topics such as "status/DB/persistent/DB". They are addressed to
// this client, while the statuses of requests go to everyone.
QList<QJsonObject> databasehook_t::onReady(const QString& client, const QString&)
{
    if (!db)
        return {};
    auto whole = [&client](const QString& channel, const QJsonObject& data) {
        return QJsonObject { { QStringLiteral("topic"), QStringLiteral("status/DB/%1/DB").arg(channel) },
            { QStringLiteral("payload"), data }, { QStringLiteral("destination"), client } };
    };
    return { whole(QStringLiteral("persistent"), db->getPersistent()->getJdata()),
        whole(QStringLiteral("realtime"), db->getRealtime()->getJdata()),
        whole(QStringLiteral("presencesimulation"), db->getPresenceSimulation()->getJdata()) };
}

answer_t databasehook_t::onRequest(const QString&, const QJsonObject& packet)
{
    answer_t answer;
    if (!db) {
        // With no project loaded the answer is a refusal without packets.
        answer.refused = true;
        return answer;
    }
    // The engine tells the statuses of a request through onStatusPublish,
    // while processRequest runs; a refused request may still have changed
    // part of the data (a reset), and those statuses go out too.
    published.clear();
    answer.refused = !db->processRequest(packet);
    // Runs after the request has been accepted and before the packets are gathered, so the
    // statuses of raised notifications follow those of the scene in one answer.
    if (!answer.refused)
        runNotificationSteps(packet);
    // Taken by value, since the destination is added to the copy.
    for (QJsonObject status : qAsConst(published)) {
        status.insert(QStringLiteral("destination"), EVERYONE);
        answer.packets << status;
    }
    published.clear();
    return answer;
}

// Raises the notifications among the steps of a scene that this request has started. Other
// requests leave at the first checks, and so does a scene request whose payload does not have
// "execution" set to true.
void databasehook_t::runNotificationSteps(const QJsonObject& request)
{
    static const QString sceneStart = QStringLiteral("request/DB/realtime/scenary/objects_list/");
    const QString topic = request.value(QStringLiteral("topic")).toString();
    if (!topic.startsWith(sceneStart)
        || !request.value(QStringLiteral("payload")).toObject().value(QStringLiteral("execution")).toBool())
        return;
    // A topic ending in "objects_list/4" gives the key "4". One ending in "objects_list/4/name"
    // leaves "4/name", which addresses something inside the scene and is ignored.
    const QString sceneKey = topic.mid(sceneStart.size());
    if (sceneKey.isEmpty() || sceneKey.contains(QLatin1Char('/')))
        return;
    const persistent_t* project = db->getPersistent();
    // A missing value reads as false here, so notifications are off unless the project turns them
    // on. The "enabled" of a step or a definition works the other way round and counts as true
    // when missing.
    if (!project->readPlace(QStringLiteral("notify/enabled")).toBool())
        return;
    const QJsonObject definitions = project->readPlace(QStringLiteral("notify/objects_list")).toObject();
    const QJsonObject steps
        = project->readPlace(QStringLiteral("scenary/objects_list/%1/objects_list").arg(sceneKey)).toObject();
    // In the order the scene runs its steps; equal orders keep key order.
    QList<QJsonObject> ordered;
    for (const QJsonValue& value : steps)
        ordered << value.toObject();
    // A step without an order counts as 0. Keys are sorted as text, so with equal orders step "10"
    // comes before step "2".
    std::stable_sort(ordered.begin(), ordered.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QStringLiteral("order")).toInt() < b.value(QStringLiteral("order")).toInt();
    });
    for (const QJsonObject& step : qAsConst(ordered)) {
        // The value has to be the string "1": toString() gives an empty string for the JSON number
        // 1, and the step is passed over.
        if (step.value(QStringLiteral("type")).toString() != QLatin1String("@notify")
            || !step.value(QStringLiteral("enabled")).toBool(true)
            || step.value(QStringLiteral("value")).toString() != QLatin1String("1"))
            continue;
        // An id without a definition gives an empty object, and the step is skipped.
        const QJsonObject definition
            = definitions.value(step.value(QStringLiteral("id")).toString()).toObject();
        if (!definition.isEmpty() && definition.value(QStringLiteral("enabled")).toBool(true))
            raiseUserNotification(definition);
    }
}

// Writes the notification by a request to the database instead of changing the data directly, so
// that its status is published and collected like that of a client's request.
void databasehook_t::raiseUserNotification(const QJsonObject& definition)
{
    // Read anew for each notification, so that one raised just before by the same scene is seen
    // and its key is not taken twice.
    const QJsonObject raised = db->getRealtime()->readPlace(QStringLiteral("notify/user_notify")).toObject();
    // Keyed by the second it was raised in, like the core's; two in one
    // second take the next free one.
    qint64 stamp = QDateTime::currentSecsSinceEpoch();
    // If 1000 and 1001 are taken, a notification raised at 1000 gets 1002.
    while (raised.contains(QString::number(stamp)))
        ++stamp;
    // The time is made from the final stamp, so it agrees with the key even when that was moved
    // on. Missing args become an empty array; another field missing from the definition is left
    // out.
    const QJsonObject notification { { QStringLiteral("name"), definition.value(QStringLiteral("name")) },
        { QStringLiteral("message"), definition.value(QStringLiteral("message")) },
        { QStringLiteral("args"), definition.value(QStringLiteral("args")).toArray() },
        { QStringLiteral("verbosity"), definition.value(QStringLiteral("verbosity")) },
        { QStringLiteral("datetime"),
            QDateTime::fromSecsSinceEpoch(stamp).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) },
        { QStringLiteral("read"), false } };
    // Goes to the database and not through onRequest(), which would clear the statuses gathered so
    // far. The result is not looked at: the scene's own request has already been accepted.
    db->processRequest(QJsonObject {
        { QStringLiteral("topic"), QStringLiteral("request/DB/realtime/notify/user_notify/%1").arg(stamp) },
        { QStringLiteral("payload"), notification } });
}

} // namespace testcore
