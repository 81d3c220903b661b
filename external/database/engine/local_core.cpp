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

bool isRoom(const QJsonObject& element)
{
    return element.value(QStringLiteral("@class")).toString() == QLatin1String("psoe_room");
}

// The page a room sits on, or the room an element sits in: the first entry of its "rooms".
QString placeOf(const QJsonObject& element)
{
    return element.value(QStringLiteral("rooms")).toArray().at(0).toString();
}

QJsonArray without(const QJsonArray& keys, const QString& key)
{
    QJsonArray kept;
    for (const QJsonValue& value : keys) {
        if (value.toString() != key)
            kept.append(value);
    }
    return kept;
}

const QString elementsPlace = QStringLiteral("elements/objects_list/");
const QString pageStackPlace = QStringLiteral("elements/page_stack");
const QString persistentChannel = QStringLiteral("DB/persistent");

// A core keeps the structure of the project with its elements: a room
// stands on the page its "rooms" names, an element in the element list of
// its room. The answer to an element's change is the element, then every
// page stack or room that follows from it, each as a status of its own.
QList<QJsonObject> elementAnswer(const db_engine_t& engine, const QString& key, const QJsonObject& element)
{
    const QJsonObject before = engine.readPlace(elementsPlace + key).toObject();
    const bool deletion = element.isEmpty();
    QList<QJsonObject> answers;

    if (isRoom(before) || isRoom(element)) {
        QJsonObject stack = engine.readPlace(pageStackPlace).toObject();
        bool stackChanged = false;
        if (deletion) {
            // The room's elements go with it, before the room, so that
            // each is still known where its deletion arrives.
            for (const QJsonValue& inner : before.value(QStringLiteral("element_list")).toArray()) {
                const QString innerKey = inner.toString();
                if (!innerKey.isEmpty() && !engine.readPlace(elementsPlace + innerKey).toObject().isEmpty())
                    answers << status(persistentChannel, elementsPlace + innerKey, QJsonValue::Null);
            }
            answers << status(persistentChannel, elementsPlace + key, QJsonValue::Null);
            for (auto level = stack.begin(); level != stack.end(); ++level) {
                const QJsonArray kept = without(level->toArray(), key);
                if (kept.size() != level->toArray().size()) {
                    *level = kept;
                    stackChanged = true;
                }
            }
        } else {
            bool listed = false;
            for (auto level = stack.constBegin(); level != stack.constEnd() && !listed; ++level)
                listed = level->toArray().contains(QJsonValue(key));
            if (!listed) {
                const QString page = placeOf(element).isEmpty() ? QStringLiteral("0") : placeOf(element);
                QJsonArray keys = stack.value(page).toArray();
                keys.append(key);
                stack.insert(page, keys);
                stackChanged = true;
            }
        }
        // A new room's place first: the room's own status then finds it
        // on its page.
        if (stackChanged)
            answers.insert(deletion ? answers.size() : 0, status(persistentChannel, pageStackPlace, stack));
        if (!deletion)
            answers << status(persistentChannel, elementsPlace + key, element);
        return answers;
    }

    answers << status(persistentChannel, elementsPlace + key, deletion ? QJsonValue(QJsonValue::Null) : element);
    const QString from = before.isEmpty() ? QString() : placeOf(before);
    const QString to = deletion ? QString() : placeOf(element);
    if (from == to && !before.isEmpty())
        return answers;
    if (!from.isEmpty()) {
        QJsonObject room = engine.readPlace(elementsPlace + from).toObject();
        const QJsonArray list = room.value(QStringLiteral("element_list")).toArray();
        if (isRoom(room) && list.contains(QJsonValue(key))) {
            room.insert(QStringLiteral("element_list"), without(list, key));
            answers << status(persistentChannel, elementsPlace + from, room);
        }
    }
    if (!to.isEmpty()) {
        QJsonObject room = engine.readPlace(elementsPlace + to).toObject();
        QJsonArray list = room.value(QStringLiteral("element_list")).toArray();
        if (isRoom(room) && !list.contains(QJsonValue(key))) {
            list.append(key);
            room.insert(QStringLiteral("element_list"), list);
            answers << status(persistentChannel, elementsPlace + to, room);
        }
    }
    return answers;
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
    if (channel == persistent && path.size() == 3 && path.at(0) == QLatin1String("elements")
        && path.at(1) == QLatin1String("objects_list")) {
        if (!payload.isObject() && !payload.isNull()) {
            *error = QStringLiteral("%1 takes an element").arg(place);
            return {};
        }
        return elementAnswer(*engine, path.at(2), payload.toObject());
    }
    return { status(channel, statusPlace, payload) };
}

} // namespace engine
} // namespace database
