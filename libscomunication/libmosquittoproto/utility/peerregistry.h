#pragma once

// The server's registries of the peers that presented themselves: the last
// presentation of each client (or of each other server), by client id.

#include "../topiclink_global.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace comunication {
namespace utility {

class system_t;

// Why a received presentation cannot be taken.
enum class presentation_fault_t
{
    none,
    missing_key, // "clientid", "connected" or "type" is missing
    wrong_kind, // one of them is of the wrong JSON kind
    sender_mismatch, // the sender level of the topic is not the presented client id
};

// A presentation is taken only from the peer it presents: "clientid" (a
// text) must equal the sender level of its topic, "connected" must be a bool
// and "type" a text. Anybody can publish on the presentation topic, and a
// presentation under another peer's id would replace that peer's entry.
TOPICLINK_EXPORT presentation_fault_t checkPresentation(const QString& sender, const QJsonObject& json);
TOPICLINK_EXPORT QString presentationFaultText(presentation_fault_t fault);

// Presentations by client id, walked in id order. The registry owns them:
// an entry that is replaced or removed is deleted at once, so pointers handed
// out by find() and snapshot() are valid until the registry changes.
class TOPICLINK_EXPORT peerregistry_t
{
public:
    peerregistry_t();
    ~peerregistry_t();
    peerregistry_t(const peerregistry_t&) = delete;
    peerregistry_t& operator=(const peerregistry_t&) = delete;

    // Stores peer under its client id, replacing an earlier entry; a null
    // peer or one without a client id is not stored (false).
    bool store(std::unique_ptr<system_t> peer);
    // False when there was no entry.
    bool remove(const QString& id);
    void clear();

    // Whether the entry under peer's client id presents the same peer in the
    // same state: same client id, connected state and master id. A repeated
    // presentation (a second bridge, a newer publish date) changes nothing.
    bool holdsSame(const system_t& peer) const;

    const system_t* find(const QString& id) const;
    bool contains(const QString& id) const;
    int size() const;
    bool isEmpty() const;
    QStringList ids() const;
    QMap<QString, system_t*> snapshot() const;

private:
    std::map<QString, std::unique_ptr<system_t>> peers;
};

} // namespace utility
} // namespace comunication
