/*
 * Turns the ids a server knows, and what a peer told it, into a step for the caller to carry out.
 * No state is kept here: the caller passes the current master in and takes the new one from
 * step.master. Each function fills only the flags its case needs, the others keeping their false
 * defaults.
 */
#include "masterelection.h"

namespace comunication {
namespace utility {

masterstep_t masterelection_t::onConnection(const QString& ownId, const QString& master, bool defaultMaster)
{
    masterstep_t step;
    step.master = defaultMaster ? ownId : master;
    if (defaultMaster)
        step.change = masterchange_t::claimed;
    else if (master.trimmed().isEmpty())
        step.change = masterchange_t::unassigned;
    else
        step.change = masterchange_t::kept;
    // The isEmpty test matters: without a master, an empty own id would equal the empty master and
    // count as leading.
    step.subscribeBridges = !ownId.isEmpty() && step.master == ownId;
    // The presentation to "all" goes out with every connection anyway.
    return step;
}

masterstep_t masterelection_t::claim(const QString& ownId, const QString& master)
{
    Q_UNUSED(master)
    masterstep_t step;
    step.change = masterchange_t::claimed;
    step.master = ownId;
    step.subscribeBridges = true;
    step.announce = true;
    return step;
}

masterstep_t masterelection_t::electionMessage(
    const QString& ownId, const QString& master, const QString& sender, const QString& proposed)
{
    masterstep_t step;
    step.master = master;

    // With master B, sender B naming B clears the master; with master C the same message changes
    // nothing. A server's own message is exempt and falls through to the comparisons below.
    if (!sender.isEmpty() && proposed == sender && sender != ownId) {
        if (master != sender) {
            step.change = masterchange_t::foreignResignation;
            return step;
        }
        step.change = masterchange_t::resigned;
        step.master.clear();
        step.unsubscribeBridges = true;
        return step;
    }

    if (proposed == master) {
        step.change = masterchange_t::kept;
        return step;
    }

    step.change = masterchange_t::adopted;
    // Tested against the old master, before step.master is used: own id A, master A and proposed C
    // give resign and unsubscribeBridges.
    step.resign = !ownId.isEmpty() && master == ownId;
    step.master = proposed;
    if (!ownId.isEmpty() && proposed == ownId) {
        step.subscribeBridges = true;
        step.announce = true;
    } else if (!master.isEmpty()) {
        step.unsubscribeBridges = true;
    }
    return step;
}

masterstep_t masterelection_t::remoteServerOnline(
    const QString& ownId, const QString& master, const QString& presentedMaster)
{
    masterstep_t step;
    step.master = master;
    // A peer that knows no master must not erase the one held here, so an empty id counts as
    // agreement.
    if (presentedMaster.isEmpty() || presentedMaster == master) {
        step.change = masterchange_t::kept;
        step.answerServers = true;
        return step;
    }

    step.change = masterchange_t::adopted;
    step.master = presentedMaster;
    // Following a master behind the remote bridge, this server needs what the
    // bridges bring from the other brokers, whether or not it leads.
    step.subscribeBridges = true;
    if (!ownId.isEmpty() && presentedMaster == ownId) {
        step.announce = true;
        step.notifyHost = true;
    }
    return step;
}

} // namespace utility
} // namespace comunication
