#pragma once

// The client side of the topic protocol, the role the program runs. On every
// connection it subscribes the servers' presentations and the broker's bridge
// states and presents itself to its own server. It follows the server that
// presents itself as master: subscribes the master's master-election, status
// and notification topics, tells the master once that it is ready, turns the
// master's database status messages into signals and sends the program's
// request packets to it.
//
// What the client believes only from the followed master: status messages
// count only when their sender level is the master's id, master-election
// messages likewise. A presentation counts only when its sender level is the
// client id it presents.
//
// The owner learns that the master is gone through on_Presentation with
// status false, whichever way it went: its last will, its own resignation on
// the master topic, a presentation that no longer names itself master, or
// the loss of the broker connection.

#include "protobase.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace comunication {

class TOPICLINK_EXPORT protoclient_t : public protobase_t
{
    Q_OBJECT

public:
    protoclient_t(
        const QString& versionApp, const QString& configFile, const QString& clientid, bool encoding);
    protoclient_t(
        const QString& versionApp, const QJsonObject& config, const QString& clientid, bool encoding);
    ~protoclient_t() override;

    using protobase_t::publish;

    // The followed master's client id; "" when none.
    QString getServerId() const;
    // Whether "ready" has been sent to the current master.
    bool isReady() const { return clientReady; }
    // The last presentation of every server that is online, by client id.
    QMap<QString, QJsonObject> getServers() const { return servers; }

    // The handlers onMessage tries in turn; each answers false when the topic
    // is not its own and true when it took the message (also to drop it).
    bool processPresentation(const utility::topic_t& topic, const QJsonObject& payload);
    bool processMasterElection(const utility::topic_t& topic, const QJsonObject& payload);
    bool processStatusDB(const utility::topic_t& topic, const QJsonValue& payload);
    // Whether a presentation repeats the client id, connected state and
    // master id of the last one kept for its server.
    bool knownClient(const QJsonObject& presentation) const;

    void init_bridge(utility::subscribe_t action) override;
    void publish_presentation(const QString& destination) override;
    void subscription_presentation() override;
    void init_subscription(utility::subscribe_t action) override;

public slots:
    // Sends a request packet {"topic", "payload", "destination"?} to its
    // destination or to the master, at QoS 2. Without a master emits
    // onMasterIdError; a packet that cannot be sent (not compliant, not
    // connected) emits onPublishError. Either way nothing is sent.
    void publish(const QJsonObject& _packet);

signals:
    // A request packet that was not sent although a master is known; reason
    // for the log and the user, never holding the payload.
    void onPublishError(const QJsonObject& _packet, const QString& reason);

protected:
    QString topic_lastwillmessage(QString topic) override;
    void onConnect_with_flags(int rc, int flags) override;
    void onDisconnect(int rc) override;
    void onMessage(
        int mid, const utility::topic_t& topic, const QJsonValue& payload, int qos, bool retain) override;
    void onSubscribe(int mid, int qos_count, const int* granted_qos, const QString& topic) override;
    void onUnsubscribe(int mid, const QString& topic) override;
    void onChangeStausBroker(
        int mid, const QString& topic, const QString& payload, int payloadlen, int qos, bool retain) override;

private:
    void setUp();
    void followMaster(
        const utility::topic_t& topic, const QString& masterId, const QJsonObject& presentation);
    // Unsubscribes the master's topics, forgets the master and tells the
    // owner (on_Presentation with status false).
    void dropMaster(const QString& sender, const QString& destination, const QJsonObject& presentation,
        const QString& reason);
    // Whether an acknowledged topic is the master's status topic towards
    // "all" or towards this client.
    bool isOwnStatusTopic(const QString& topic) const;
    void publishReady(bool ready);
    void logServers() const;

    QMap<QString, QJsonObject> servers;
    bool clientReady = false;
};

} // namespace comunication
