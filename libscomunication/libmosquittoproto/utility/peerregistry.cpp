/*
 * Checks the JSON a peer presents itself with and keeps the latest presentation of each peer under
 * its client id. The registry owns the stored objects and lends out plain pointers, which end with
 * the entry they came from. checkPresentation and store are independent: store tests only for null
 * and an empty id, so checking the JSON first is up to the caller.
 */
#include "peerregistry.h"

#include "presentation.h"

namespace comunication {
namespace utility {

namespace {

const QString KEY_CLIENTID = QStringLiteral("clientid");
const QString KEY_CONNECTED = QStringLiteral("connected");
const QString KEY_TYPE = QStringLiteral("type");

} // namespace

presentation_fault_t checkPresentation(const QString& sender, const QJsonObject& json)
{
    // Presence comes first, since an absent key also fails the kind tests and would be reported as
    // wrong_kind.
    if (!json.contains(KEY_CLIENTID) || !json.contains(KEY_CONNECTED) || !json.contains(KEY_TYPE))
        return presentation_fault_t::missing_key;
    if (!json.value(KEY_CLIENTID).isString() || !json.value(KEY_CONNECTED).isBool()
        || !json.value(KEY_TYPE).isString())
        return presentation_fault_t::wrong_kind;
    const QString clientid = json.value(KEY_CLIENTID).toString();
    // A peer may speak only for itself: clientid "a" from sender "b" gives sender_mismatch.
    if (clientid.isEmpty() || clientid != sender)
        return presentation_fault_t::sender_mismatch;
    return presentation_fault_t::none;
}

QString presentationFaultText(presentation_fault_t fault)
{
    switch (fault) {
    case presentation_fault_t::none:
        return QString();
    case presentation_fault_t::missing_key:
        return QStringLiteral("a key is missing");
    case presentation_fault_t::wrong_kind:
        return QStringLiteral("a key has the wrong kind");
    case presentation_fault_t::sender_mismatch:
        return QStringLiteral("the client id is not the sender");
    }
    // Reached only by a value outside the enumerators; having no default lets compilers warn about
    // a fault without a text.
    return QString();
}

peerregistry_t::peerregistry_t() = default;
peerregistry_t::~peerregistry_t() = default;

bool peerregistry_t::store(std::unique_ptr<system_t> peer)
{
    if (!peer || peer->getClientid().isEmpty())
        return false;
    // Copied before the move, which leaves peer null.
    const QString id = peer->getClientid();
    // A second presentation under the same id replaces the first, and pointers to the old object
    // become invalid.
    peers[id] = std::move(peer);
    return true;
}

bool peerregistry_t::remove(const QString& id)
{
    return peers.erase(id) > 0;
}

void peerregistry_t::clear()
{
    peers.clear();
}

bool peerregistry_t::holdsSame(const system_t& peer) const
{
    const system_t* known = find(peer.getClientid());
    // Only these three values count: a peer differing in anything else is still the same, and an
    // unknown one never is.
    return known && known->getClientid() == peer.getClientid() && known->getConnected() == peer.getConnected()
        && known->getMasterId() == peer.getMasterId();
}

const system_t* peerregistry_t::find(const QString& id) const
{
    const auto entry = peers.find(id);
    return entry == peers.end() ? nullptr : entry->second.get();
}

bool peerregistry_t::contains(const QString& id) const
{
    return peers.count(id) > 0;
}

int peerregistry_t::size() const
{
    return static_cast<int>(peers.size());
}

bool peerregistry_t::isEmpty() const
{
    return peers.empty();
}

QStringList peerregistry_t::ids() const
{
    QStringList result;
    for (const auto& entry : peers)
        result << entry.first;
    return result;
}

QMap<QString, system_t*> peerregistry_t::snapshot() const
{
    // The map is a copy but the objects are not: its pointers last only until their entries are
    // replaced, removed or cleared.
    QMap<QString, system_t*> result;
    for (const auto& entry : peers)
        result.insert(entry.first, entry.second.get());
    return result;
}

} // namespace utility
} // namespace comunication
