#pragma once

// The server role of the topic protocol: the engine of a core. It presents
// itself to every peer, keeps a registry of the clients (and of the other
// servers) that presented themselves, follows or holds the master role, and
// hands the requests it receives to its host program through signals.
//
// The host creates one, connects it, may call setMaster() and
// init_subscription(ACTION_SUBSCRIBE), and answers requests by publishing
// status packets through eventPublish(). The library never decides by itself
// which server is the master: a server leads when it claims the role
// (defaultMaster, setMaster) or when a peer names it.
//
// Threading: like the engine, the server lives on one thread; every handler,
// signal and registry access runs there. A host on another thread reaches
// eventPublish() through a queued connection.
//
// Safe forms: a presentation is taken only from the peer it presents (the
// sender level of its topic is its "clientid"); requests and ready
// announcements are routed only when addressed to this server ("all",
// "all_servers" or its id); no log line holds a payload, only its topic and
// size.

#include "protobase.h"
#include "utility/peerregistry.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>

namespace comunication {

namespace utility {
struct masterstep_t;
}

class TOPICLINK_EXPORT protoserver_t : public protobase_t
{
    Q_OBJECT

public:
    // The engine with the service "server", configured from a file
    // ("comunication.json") or an object. With defaultMaster the server
    // claims the master role whenever it connects.
    protoserver_t(const QString& versionApp, const QString& configFile, bool defaultMaster,
        const QString& clientid, bool encoding);
    protoserver_t(const QString& versionApp, const QJsonObject& config, bool defaultMaster,
        const QString& clientid, bool encoding);
    ~protoserver_t() override;

    // --- Master role -----------------------------------------------------
    // Whether this server is the master (its master id is its own id).
    bool isMaster() const;
    bool isDefaultMaster() const { return defaultMaster; }
    // Makes this server the master now when connected (bridges subscribed,
    // presentation to "all"), else at its next connection.
    void setMaster();
    // Tells the clients that this server no longer leads: {"masterid": own id}
    // on the master topic to "all_clients".
    void publish_undomaster();

    // --- Registries --------------------------------------------------------
    // The clients that presented themselves online, by id. The objects stay
    // owned by the server and are valid until it handles the next message.
    QMap<QString, utility::system_t*> getClients() const;
    QStringList getClientIds() const { return clients.ids(); }
    // The other servers known over the remote bridge, by id.
    QStringList getServerIds() const { return servers.ids(); }
    // Whether the registry of the presentation's type holds this very
    // presentation (same id, connected state and master id).
    bool knownClient(const QJsonObject& presentation) const;

    // --- Handlers onMessage tries in turn ---------------------------------
    // Each answers false when the topic is not its own, true when it took
    // the message (also when it refused it, with a log line).
    bool processPresentation(const utility::topic_t& topic, const QJsonObject& payload);
    bool processMasterElection(const utility::topic_t& topic, const QJsonObject& payload);
    bool processRequestDB(const utility::topic_t& topic, const QJsonValue& payload);
    bool processClientReady(const utility::topic_t& topic, const QJsonValue& payload);

    // --- Subscriptions -----------------------------------------------------
    // The engine's status subscriptions and the request subscriptions, to
    // this server's id, "all_servers" and "all". Asked for once, they are
    // renewed with every connection until the host unsubscribes them.
    void init_subscription(utility::subscribe_t action) override;
    // The presentation, master election and bridge-state topics of a server;
    // for service "client" the bridge topics.
    void subscription_presentation(const utility::service_t& service, utility::subscribe_t action);
    // The presentation subscriptions of this server.
    void subscription_presentation() override;
    // The three bridge topics of the installation; each direction is taken
    // once (no second subscription while subscribed).
    void init_bridge(utility::subscribe_t action) override;

    // Own presentation, addressed to destination, over the forward bridge.
    void publish_presentation(const QString& destination) override;

public slots:
    // Publishes a packet {"topic": command, "payload": value,
    // "destination"?: client id} through the engine (always at QoS 2); false
    // when the engine refused it.
    bool eventPublish(const QJsonObject& _packet, comunication::utility::qos_t qos, bool retain);

signals:
    // Requests, as {"payload", "topic" (from "request" on), "sender", "destination"}.
    void onRequestPersistentCmd(const QJsonObject& _package);
    void onRequestRealtimeCmd(const QJsonObject& _package);
    void onRequestPresenceSimulationCmd(const QJsonObject& _package);
    void onRequestCmd(const QJsonObject& _package);
    // A client's ready announcement ("1") or withdrawal ("0"); "topic" is
    // the whole received topic.
    void onClientReady(const QJsonObject& _package);
    // The server is connected, subscribed and has presented itself.
    void onConnection();

protected:
    QString topic_lastwillmessage(QString topic) override;
    void onConnect_with_flags(int rc, int flags) override;
    void onDisconnect(int rc) override;
    void onMessage(
        int mid, const utility::topic_t& topic, const QJsonValue& payload, int qos, bool retain) override;
    void onChangeStausBroker(
        int mid, const QString& topic, const QString& payload, int payloadlen, int qos, bool retain) override;

private:
    void setup();
    void refreshPlaceholders();
    QJsonObject ownMasterData() const;
    void carryOut(const utility::masterstep_t& step, const QJsonObject& masterData);
    bool addressedToMe(const utility::topic_t& topic) const;
    bool processServerPresentation(
        const utility::topic_t& topic, const QJsonObject& payload, std::unique_ptr<utility::system_t> peer);
    bool processClientPresentation(
        const utility::topic_t& topic, const QJsonObject& payload, std::unique_ptr<utility::system_t> peer);
    void logClients() const;
    void logServers() const;

    bool defaultMaster = false;
    // The host asked for the request subscriptions (init_subscription).
    bool requestsWanted = false;
    bool bridgesSubscribed = false;
    utility::peerregistry_t clients;
    utility::peerregistry_t servers;
};

} // namespace comunication
