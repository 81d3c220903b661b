#include "local_core.h"

#include "../persistent/persistent.h"
#include "db_engine.h"
#include "json_path.h"

#include <QJsonArray>

namespace database {
namespace engine {

namespace {

QJsonObject status(const QString& channel, const QString& place, const QJsonValue& payload)
{
    return QJsonObject { { QStringLiteral("topic"),
                             QStringLiteral("status/%1/%2").arg(channel, place.isEmpty() ? "DB" : place) },
        { QStringLiteral("payload"), payload } };
}

bool isEmptyEntry(const QJsonValue& value)
{
    return value.isNull() || (value.isObject() && value.toObject().isEmpty());
}

} // namespace

QString local_core_t::channelOf(const QString& topic)
{
    const QStringList levels = topic.split(QLatin1Char('/'));
    if (levels.size() < 3 || levels.at(1) != QLatin1String("DB"))
        return QString();
    return levels.at(1) + QLatin1Char('/') + levels.at(2);
}

QList<QJsonObject> local_core_t::answer(const QJsonObject& request, QString* error) const
{
    const QString topic = request.value(QStringLiteral("topic")).toString();
    const QJsonValue payload = request.value(QStringLiteral("payload"));
    const QString channel = channelOf(topic);
    if (!topic.startsWith(QLatin1String("request/")) || channel.isEmpty()) {
        *error = QStringLiteral("\"%1\" is no request topic").arg(topic);
        return {};
    }
    if (payload.isUndefined()) {
        *error = QStringLiteral("the request has no payload");
        return {};
    }
    const QString place = topic.mid(QStringLiteral("request/").size() + channel.size() + 1);
    const QString persistent = QStringLiteral("DB/persistent");
    const QString realtime = QStringLiteral("DB/realtime");
    const QString presence = QStringLiteral("DB/presencesimulation");

    if (channel == QLatin1String("DB/command")) {
        if (place == QLatin1String("persistent/load") && payload.isObject())
            return { status(persistent, QString(), payload) };
        if (place == QLatin1String("reset") && payload.toObject().value(QStringLiteral("type")) == "all")
            return { status(persistent, QString(), persistent::persistent_t::newProjectJson()),
                status(realtime, QString(), QJsonObject()), status(presence, QString(), QJsonObject()) };
        *error = QStringLiteral("unknown command \"%1\"").arg(place);
        return {};
    }
    db_engine_t* engine = m_engineFor(channel);
    if (!engine) {
        *error = QStringLiteral("no database %1").arg(channel);
        return {};
    }
    const QString statusPlace = place == QLatin1String("DB") ? QString() : place;
    path_t path;
    if (!statusPlace.isEmpty() && !splitPath(statusPlace, &path)) {
        *error = QStringLiteral("\"%1\" is no place").arg(place);
        return {};
    }

    if (channel == realtime && path.size() == 3 && path.at(0) == QLatin1String("drivers")
        && path.at(2) == QLatin1String("scan"))
        return { status(realtime, QStringLiteral("drivers/%1/interfaces").arg(path.at(1)), QJsonArray()) };
    if (channel == realtime && path.size() == 5 && path.at(2) == QLatin1String("interfaces")
        && (path.at(4) == QLatin1String("write_on_device") || path.at(4) == QLatin1String("reset_user_config")
            || path.at(4) == QLatin1String("programming_mode")))
        return {};
    if (channel == persistent && path.size() == 2 && path.at(1) == QLatin1String("objects_list")
        && (path.at(0) == QLatin1String("items") || path.at(0) == QLatin1String("users"))) {
        if (!payload.isObject()) {
            *error = QStringLiteral("%1 takes a map").arg(place);
            return {};
        }
        const QJsonObject entries = payload.toObject();
        QJsonObject merged;
        if (!entries.isEmpty()) {
            merged = engine->readPlace(place).toObject();
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (isEmptyEntry(*it))
                    merged.remove(it.key());
                else
                    merged.insert(it.key(), *it);
            }
        }
        return { status(persistent, place, merged) };
    }
    return { status(channel, statusPlace, payload) };
}

} // namespace engine
} // namespace database
