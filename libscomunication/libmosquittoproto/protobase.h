#pragma once

// The protocol engine: one MQTT connection to the core's broker and
// everything the client and server roles share on it. The engine
//   - owns the broker configuration, the presentation object of this peer,
//     the bookkeeping of open requests, the broker statistics and the MQTT
//     client (created by the first connect, kept until destruction);
//   - connects with credentials, TLS and last will, and refuses to connect
//     when one of those configured steps fails;
//   - publishes in the envelope {"d": payload}, subscribes through the
//     placeholder table, and follows the broker's acknowledgements;
//   - hands every received protocol message to the role (onMessage) and every
//     "$SYS" message to onChangeStausBroker.
//
// Threading: the engine and its MQTT client live on one thread. A program may
// build and configure the engine on one thread, move it to another and call
// connect there (through a queued signal); from then on every slot, hook and
// signal runs on that thread. getVersion(), connected() and getConnected()
// only read and may be called from any thread.
//
// Logging: no log line ever holds a payload, a password or a token; at most a
// topic and a size.

#include "define/namedvalues.h"
#include "define/topicparser.h"
#include "define/topicresolution.h"
#include "define/topicscheme.h"
#include "topiclink_global.h"
#include "utility/brokerdiagnostic.h"
#include "utility/messagerecords.h"
#include "utility/presentation.h"

#include <brokercfg/brokercfg.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QJsonSerializer;

namespace comunication {

namespace config {
class brokercfg;
}
namespace mosquittopp {
class mosquittoqt;
}
namespace message {
class messages_t;
}
namespace brokerdiagnostic {
class diagnostic_broker;
}
namespace utility {
class system_t;
}

class TOPICLINK_EXPORT protobase_t : public QObject
{
    Q_OBJECT

public:
    // Why connect() did not even try to reach the broker. Negative, so that
    // they never collide with the broker's CONNACK codes (1 to 5) or the MQTT
    // client's 7 and 14; the same value goes out through onBrokerConnection.
    enum connect_error_t : int
    {
        CONNECT_OK = 0,
        CONNECT_ERROR_EXCEPTION = -1, // an exception inside connect (logged)
        CONNECT_ERROR_CREDENTIALS = -2, // the user name and password were refused by the MQTT client
        CONNECT_ERROR_TLS = -3, // TLS could not be set up (CA file missing or not a certificate, ...)
        CONNECT_ERROR_WILL = -4, // the last will could not be registered
        CONNECT_ERROR_CLIENT = -5, // the MQTT client could not be created
    };
    Q_ENUM(connect_error_t)

    // Builds the engine from a configuration object, or from the file
    // "comunication.json" (the file form also takes the file's "logging" for
    // the MQTT client's own log). clientid may be empty: the presentation
    // object then works one out from the host name. Nothing connects yet.
    protobase_t(const utility::service_t& service, const QString& versionApp, const QJsonObject& config,
        const QString& clientid, bool encoding);
    protobase_t(const utility::service_t& service, const QString& versionApp, const QString& configFile,
        const QString& clientid, bool encoding);
    ~protobase_t() override;

    protobase_t(const protobase_t&) = delete;
    protobase_t& operator=(const protobase_t&) = delete;

    // The library version ("0.0.3"); peers compare its major number.
    QString getVersion() const;

    // The MQTT client's connection state; false before the first connect.
    // connected() logs the answer, getConnected() does not. Any thread.
    bool connected() const;
    bool getConnected() const;

    // The broker configuration. Change it before connect: the credentials,
    // TLS settings and will are taken by the first successful connect; host,
    // port and keep-alive by every connect.
    QPointer<config::brokercfg> getConfig() const { return configuration; }
    QString getConfigFile() const { return configFile; }
    QString getInstallationId() const;

    // This peer's client id and the master it follows ("" when none).
    QString getClientId() const;
    QString getMasterId() const;

    // Whether outgoing payloads are Base64-encoded.
    bool isEncoding() const { return encoding; }
    void setEncoding(bool value) { encoding = value; }

    // Recording of the broker's "$SYS" statistics. Switching on subscribes
    // "$SYS/#" when connected (else with the next init_subscription),
    // switching off unsubscribes it when it is subscribed.
    bool isStatusbroker() const { return statusBroker; }
    void setStatusbroker(bool on);
    const brokerdiagnostic::diagnostic_broker& getBrokerDiagnostic() const { return *diagnostic; }

    // Whether the MQTT client's own log lines reach the log; also stored as
    // the configuration's "logging".
    bool isMosquittoLog() const { return mosquittoLog; }
    void setMosquittoLog(bool on);

    // Configuration I/O. A failed read keeps the configuration as it was.
    bool readConfigFromJson(const QJsonObject& object);
    bool readConfigFromFile(const QString& path);
    bool saveConfigToFile(const QString& path);

    // --- Topics ---------------------------------------------------------
    // "@sender" becomes this peer's client id.
    virtual void topic_publish_resolution_sender(QString& topic);
    // "@destination" becomes destination, then "@sender" this peer's client id.
    void topic_resolution_destination(QString& topic, const QString& destination);
    // "@sender" becomes sender, then "@destination" destination.
    static void topic_resolution(QString& topic, const QString& sender, const QString& destination);
    // A scheme constant without "local/@installation_id/@sender/@destination/"
    // (TOPIC_MASTER -> "master").
    static QString getCommandTopic(const QString& topic);
    // Expands the placeholders of subscription topics through the placeholder
    // table, in place. False (topics emptied, logged) when the table never
    // stops expanding: nothing half-expanded may be subscribed.
    bool topic_subscribe_resolution(QStringList& topics) const;

    // --- JSON and wire text ---------------------------------------------
    // Invalid JSON, an array or a single value give an empty object.
    static QJsonObject StringToJsonObject(const QString& text);
    static QString JsonObjectToString(
        const QJsonObject& object, QJsonDocument::JsonFormat format = QJsonDocument::Compact);
    // The wire form under the encoding flag: the text itself or its Base64
    // (trailing "=" kept); an object as compact JSON or its Base64 (no
    // trailing "="); a value as an object, a string as itself (or Base64),
    // anything else "" (logged).
    QString Encode(const QString& text) const;
    QString Encode(const QJsonObject& object) const;
    QString Encode(const QJsonValue& value) const;

    // --- Publishing and subscribing -------------------------------------
    // Each answers true when every request it made was accepted by the MQTT
    // client (and recorded in the bookkeeping until the broker acknowledges
    // it); false, with the reason logged, when anything was refused.
    //
    // Publishes {"d": payload} on topic after "@sender" and
    // "@installation_id" are put in.
    virtual bool publish(QString topic, const QJsonObject& payload, utility::qos_t qos, bool retain);
    virtual bool publish(QString topic, const QJsonValue& payload, utility::qos_t qos, bool retain);
    // A request packet {"topic": command, "payload": value, "destination"?: id}
    // to "forward-bridge/local/<installation>/<own id>/<destination or master
    // id>/<command>", always at QoS 2. Refused (false, logged) when "topic" is
    // not a valid command, "payload" is missing, "destination" is not a text,
    // or there is neither a destination nor a master id.
    virtual bool publish(const QJsonObject& packet, utility::qos_t qos, bool retain);
    // Subscribes or unsubscribes every expansion of topic (placeholder table,
    // then the installation id). Unsubscribing a topic that was never
    // subscribed sends nothing and answers false.
    virtual bool subscribe(const QString& topic, utility::qos_t qos);
    virtual bool unsubscribe(const QString& topic);

    // The status group: "$SYS/#" (only while statistics are recorded), then
    // the status topic bare and behind the three bridge prefixes.
    // ACTION_SUBSCRIBE subscribes, anything else unsubscribes.
    virtual void init_subscription(utility::subscribe_t action);

    // --- What each role supplies ----------------------------------------
    virtual void init_bridge(utility::subscribe_t action) = 0;
    // Publishes this peer's presentation addressed to destination.
    virtual void publish_presentation(const QString& destination) = 0;
    virtual void subscription_presentation() = 0;

public slots:
    // Sets the client id from _clientid (when not empty), creates the MQTT
    // client on first use (credentials, TLS, last will) and connects to the
    // configured host, port and keep-alive; synchronously unless async.
    // Answers 0 when the attempt was started (the broker's answer follows as
    // onBrokerConnection), the MQTT client's error code when it could not be
    // started, or a connect_error_t when a configured security step failed:
    // then nothing is sent to the broker at all, onBrokerConnection carries
    // the same code and onConnectionSetupError tells which step failed.
    int connect(const QString& _clientid, bool async);
    int connect(const QString& _clientid);
    int connect();
    // With _sendLastWill publishes the registered will itself and leaves the
    // broker 1000 ms later; otherwise leaves at once. 0 when under way, the
    // MQTT client's error code otherwise (MOSQ_ERR_NO_CONN before connect).
    int disconnection(bool _sendLastWill);
    int disconnection();

signals:
    // The broker's answer to a connection attempt: 0 accepted, 1 to 5 the
    // CONNACK refusals, 14 the attempt failed before the broker answered,
    // a negative connect_error_t when the engine refused to connect.
    void onBrokerConnection(int rc, int flags);
    // The connection ended: 0 asked for, 7 lost, 1 to 5 and 14 after a
    // refused or failed attempt.
    void onBrokerDisconnection(int rc);
    void onBridgeConnectionEvent(const QString& _topic, const QString& bridge, const QString& payload);
    // A request packet that could not be addressed: no master is known.
    void onMasterIdError(const QJsonObject& _packet);
    void onMasterBridgeError();
    // A master (or, on the server, a peer) came online (status true) or went
    // away (status false); payload is its presentation.
    void on_Presentation(
        const QString& sender, const QString& destination, bool status, const QJsonObject& payload);
    void onDatabasePersistentStatus(const QJsonObject& _package);
    void onDatabaseRealtimeStatus(const QJsonObject& _package);
    void onDatabasePresenceSimulationStatus(const QJsonObject& _package);
    void on_Unknown(const QString& topic, const QJsonValue& payload, int qos, bool retain);
    // Which configured step made connect() refuse: code is the
    // connect_error_t, rc the MQTT client's answer to that step (for TLS: 1 a
    // CA file that holds no certificate, 3 a missing or unreadable one).
    void onConnectionSetupError(int code, int rc);

protected:
    // --- Hooks the roles implement --------------------------------------
    // The final topic of the last will, from the presentation topic with
    // "@sender" already put in; "@installation_id" is put in afterwards.
    virtual QString topic_lastwillmessage(QString topic) = 0;
    virtual void onConnect(int rc);
    // After every CONNACK (rc 0 accepted), before onBrokerConnection.
    virtual void onConnect_with_flags(int rc, int flags) = 0;
    // After every end of a connection or attempt; the bookkeeping is already
    // empty. Before onBrokerDisconnection.
    virtual void onDisconnect(int rc) = 0;
    virtual void onPublish(int mid);
    // A protocol message of this installation from another peer: payload is
    // the envelope's "d" (any JSON value, null included). Messages that fail
    // to parse (topic outside the scheme, no envelope) never get here.
    virtual void onMessage(
        int mid, const utility::topic_t& topic, const QJsonValue& payload, int qos, bool retain)
        = 0;
    // topic is "" when the mid was not recorded. granted_qos holds qos_count
    // entries and is valid during the call only.
    virtual void onSubscribe(int mid, int qos_count, const int* granted_qos, const QString& topic);
    virtual void onUnsubscribe(int mid, const QString& topic);
    virtual void onLog(int level, const QString& text);
    virtual void onError();
    // Every "$SYS" message, whether statistics are recorded or not; payload is
    // the broker's raw text.
    virtual void onChangeStausBroker(
        int mid, const QString& topic, const QString& payload, int payloadlen, int qos, bool retain)
        = 0;

    // --- What the roles use ---------------------------------------------
    // This peer's presentation object; alive as long as the engine.
    utility::system_t* presentation() const { return presentationObject; }
    // The presentation object as JSON (its eleven properties).
    QJsonObject presentationJson() const;
    const QJsonSerializer& serializer() const { return *jsonSerializer; }
    utility::placeholder_table_t& placeholders() { return placeholderTable; }
    const utility::placeholder_table_t& placeholders() const { return placeholderTable; }
    message::messages_t& bookkeeping() { return *messages; }
    const message::messages_t& bookkeeping() const { return *messages; }

protected slots:
    // The MQTT client's events.
    void on_connect(int rc);
    void on_connect_with_flags(int rc, int flags);
    void on_disconnect(int rc);
    void on_publish(int mid);
    void on_message(
        int mid, const QString& topic, const QString& payload, int payloadlen, int qos, bool retain);
    void on_subscribe(int mid, int qos_count, const int* granted_qos);
    void on_unsubscribe(int mid);
    void on_log(int level, const QString& str);
    void on_error();

private:
    void build(const utility::service_t& service, const QString& versionApp, const QString& clientid);
    // Creates and wires the MQTT client with credentials, TLS and will;
    // CONNECT_OK or the connect_error_t of the step that failed (the client
    // is then released again, so that the next connect starts afresh).
    int init_comunication(int* stepRc);
    int init_security();
    int init_lastWillMessage();
    void releaseClient();
    QString hostAndPort() const;

    mosquittopp::mosquittoqt* client = nullptr;
    std::unique_ptr<brokerdiagnostic::diagnostic_broker> diagnostic;
    std::unique_ptr<message::messages_t> messages;
    std::unique_ptr<QJsonSerializer> jsonSerializer;
    QRecursiveMutex configLock;
    QPointer<config::brokercfg> configuration;
    QPointer<utility::system_t> presentationObject;
    utility::placeholder_table_t placeholderTable;
    QString configFile;
    // Counts connect calls, so that the delayed disconnection of
    // disconnection(true) leaves alone a connection opened after it.
    quint64 connectSerial = 0;
    // The broker connection as the engine has seen it, for readers on other
    // threads: the MQTT client object itself belongs to the engine's thread.
    std::atomic<bool> brokerConnected { false };
    bool mosquittoLog = false;
    bool encoding = false;
    bool statusBroker = false;
};

} // namespace comunication
