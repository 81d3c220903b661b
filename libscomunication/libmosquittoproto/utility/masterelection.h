#pragma once

// How a server's view of the master changes. Several servers can serve one
// installation; each keeps the id of the master in its presentation object,
// and the clients send their requests to that master. There is no ranking and
// no tie-break: a server becomes the master only when it claims the role
// itself or when a peer names it, and the message processed last wins.
//
// The decisions are pure: they take the ids involved and answer what the
// server role has to do (masterstep_t), so that every case can be checked
// without a broker. The server carries the steps out in the order of the
// members of masterstep_t.

#include "../topiclink_global.h"

#include <QString>

namespace comunication {
namespace utility {

// Why the master state did or did not change.
enum class masterchange_t
{
    none, // nothing to do with the master
    unassigned, // no master known, and this server does not claim the role
    kept, // the message names the master already known
    claimed, // this server takes the role itself
    adopted, // a peer names a new master
    resigned, // the master in force gave the role up
    foreignResignation, // a server that is not the master in force gave the role up
};

struct TOPICLINK_EXPORT masterstep_t
{
    masterchange_t change = masterchange_t::none;
    // The master id after the step; equal to the one before unless changes().
    QString master;
    // This server leads no longer: tell the clients before anything else.
    bool resign = false;
    bool subscribeBridges = false;
    bool unsubscribeBridges = false;
    // Publish the own presentation to "all": the clients follow the server
    // that presents itself as master.
    bool announce = false;
    // A peer has just made this server the master: the host learns it.
    bool notifyHost = false;
    // Reply to the other servers with the own presentation.
    bool answerServers = false;

    bool changes(const QString& before) const { return master != before; }
};

class TOPICLINK_EXPORT masterelection_t
{
public:
    // A connection was accepted. With defaultMaster the server claims the
    // role; the bridges are subscribed whenever it leads after the step.
    static masterstep_t onConnection(const QString& ownId, const QString& master, bool defaultMaster);

    // The host makes this server the master while it is connected.
    static masterstep_t claim(const QString& ownId, const QString& master);

    // {"masterid": proposed} arrived on the master topic from sender. A
    // message that names its own sender is that server giving the role up
    // (a server never claims the role on this topic, it presents itself): the
    // master in force is cleared when it is the sender, and nobody is adopted.
    static masterstep_t electionMessage(
        const QString& ownId, const QString& master, const QString& sender, const QString& proposed);

    // Another server presented itself online over the remote bridge, naming
    // presentedMaster as its master.
    static masterstep_t remoteServerOnline(
        const QString& ownId, const QString& master, const QString& presentedMaster);
};

} // namespace utility
} // namespace comunication
