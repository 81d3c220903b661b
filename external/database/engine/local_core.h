#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

namespace database {
namespace engine {

class db_engine_t;

// What a core answers to a request, for the places where no core does: the
// offline service (offline programming and the demo), which applies its own
// requests, and the server service of a local test core. A request names the
// place it changes as a status does, so most answers are the request's
// packet on the status topic; the exceptions are below.
//
//   request                                     status published
//   DB/persistent/items/objects_list (a map)    the whole map after merging the given
//   DB/persistent/users/objects_list (a map)      items (null entries removed); {} empties it
//   DB/realtime/drivers/<driver>/scan           <driver>/interfaces: [] (no bus is reachable)
//   DB/realtime/drivers/<driver>/interfaces/<n>/write_on_device, reset_user_config, programming_mode
//                                               nothing: they act on a device, not on data
//   DB/persistent/elements/objects_list/<key>  the element, and what its place changes: a new
//                                                 room goes on the page its "rooms" names (the
//                                                 page stack first), an element into the
//                                                 element list of its room (and out of the one it
//                                                 left); a deleted room takes its elements with
//                                                 it and leaves the page stack last
//   DB/command/persistent/load                  DB/persistent/DB with the project
//   DB/command/reset {"type": "all"}            every database's DB, new and empty
class local_core_t
{
public:
    using engine_lookup_t = std::function<db_engine_t*(const QString& channel)>;

    explicit local_core_t(engine_lookup_t engineFor) : m_engineFor(std::move(engineFor)) { }

    // The status packets answering request; none, with the reason in error,
    // for a request that no core would take.
    QList<QJsonObject> answer(const QJsonObject& request, QString* error) const;

    // "DB/persistent" of "request/DB/persistent/items"; empty when topic names none.
    static QString channelOf(const QString& topic);

private:
    engine_lookup_t m_engineFor;
};

} // namespace engine
} // namespace database
