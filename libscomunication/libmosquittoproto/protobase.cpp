/*
 * Runs one MQTT client for a role: connects, publishes, subscribes and hands checked messages to
 * the role's hooks. connect() makes the client through init_comunication(), which wires its
 * signals to the on_ slots and sets credentials, TLS and last will before the first attempt.
 * Topics get their placeholders resolved before the client sees them, and accepted requests are
 * recorded in messages under their mid, where the acknowledgement slots look them up. These paths
 * share the client pointer, brokerConnected, connectSerial and the records; a disconnection resets
 * the records, so subscriptions have to be made again afterwards.
 */
#include "protobase.h"

#include "messages/envelope.h"
#include "utility/brokerdiagnostic.h"
#include "utility/exceptionguard_p.h"
#include "utility/messagerecords.h"
#include "utility/presentation.h"

#include <brokercfg/brokercfg.h>
#include <jsonserializer/qjsonserializer.h>
#include <logs/classlogs.h>
#include <mqttsession/mosquittoqt.h>

#include <QFile>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QRegExp>
#include <QThread>
#include <QTimer>

namespace comunication {

using ::utility::logs::LOG_ERROR;
using ::utility::logs::LOG_FULL;
using ::utility::logs::LOG_INFO;
using ::utility::logs::LOG_WARNING;
using ::utility::logs::LogLevel;

namespace {

// MOSQ_ERR_INVAL and MOSQ_ERR_NO_CONN, without pulling libmosquitto's header
// into the engine: the MQTT client hands out its codes as plain ints.
constexpr int MQTT_ERR_NO_CONN = 4;

// How long disconnection(true) gives the published will before it leaves.
constexpr int LAST_WILL_GRACE_MS = 1000;

// The prefixes under which init_subscription() asks for the status topics in addition to the bare
// topic.
const QStringList BRIDGE_PREFIXES { utility::TOPIC_BRIDGE_FORWARD, utility::TOPIC_BRIDGE_REMOTE,
    utility::TOPIC_BRIDGE_CLOUD };

void log(LogLevel level, const QString& function, const QString& message)
{
    TLOGF(level, function, message);
}

QString onOff(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString sizeText(int bytes)
{
    // The engine's lines about publishing, receiving and the will give the size in place of the
    // text, so that payloads stay out of the log.
    return QStringLiteral(" (%1 bytes)").arg(bytes);
}

// The text of a connection code, as both the connect and the disconnect
// lines use it after "Connection" or "Disconnection".
QString connectionText(int rc)
{
    // 1 to 5 are the refusal codes of an MQTT 3.1.1 broker. The setup codes of protobase_t are
    // cases of the same switch, so a new one must differ from all the others or the switch does
    // not compile. Except for 0, the texts end in a blank because the caller appends host and
    // port.
    switch (rc) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral(" Refused: unacceptable protocol version to ");
    case 2:
        return QStringLiteral(" Refused: identifier rejected to ");
    case 3:
        return QStringLiteral(" Refused: broker unavailable to ");
    case 4:
        return QStringLiteral(" Refused: bad user name or password to ");
    case 5:
        return QStringLiteral(" Refused: not authorised ");
    case 7:
        return QStringLiteral(" lost connection ");
    case 14:
        return QStringLiteral(" internal error (maby broker is down or wrong port) ");
    case protobase_t::CONNECT_ERROR_CREDENTIALS:
        return QStringLiteral(" not attempted: credentials could not be set ");
    case protobase_t::CONNECT_ERROR_TLS:
        return QStringLiteral(" not attempted: TLS could not be set up ");
    case protobase_t::CONNECT_ERROR_WILL:
        return QStringLiteral(" not attempted: last will could not be set ");
    case protobase_t::CONNECT_ERROR_CLIENT:
        return QStringLiteral(" not attempted: MQTT client could not be created ");
    default:
        return QStringLiteral(" Refused: unknown reason ");
    }
}

// A level of a packet's command or destination as the scheme allows it. MQTT
// forbids the wildcards in published topics, and an empty level would address
// nobody.
bool isPublishableLevel(const QString& level)
{
    // The scheme's character class is written for QRegExp, as the topic
    // parser reads it.
    QRegExp allowed(QStringLiteral("[") + utility::TOPIC_PATTERN_CHARS + QStringLiteral("]+"));
    // The scheme's class allows '+', since a received level may hold it, so "a+b" passes the
    // pattern and is refused by the second test. The pattern needs at least one character, which
    // rules out the empty level.
    return allowed.exactMatch(level) && !level.contains(QLatin1Char('+'))
        && !level.contains(QLatin1Char('#'));
}

bool isPublishableCommand(const QString& command)
{
    // split() keeps empty parts, so "", "/master" and "request//x" all hold an empty level and are
    // refused.
    const QStringList levels = command.split(QLatin1Char('/'));
    for (const QString& level : levels) {
        if (!isPublishableLevel(level))
            return false;
    }
    return true;
}

bool holdsStandardPlaceholder(const QString& topic)
{
    // Finds a placeholder that resolution left behind, such as "@destination" in a topic whose
    // caller gave no destination. publish() and subscribe() use it to stop such a topic before it
    // reaches the client.
    return topic.contains(utility::TOPIC_PLACEHOLDER_INSTALLATION_ID)
        || topic.contains(utility::TOPIC_PLACEHOLDER_SENDER)
        || topic.contains(utility::TOPIC_PLACEHOLDER_DESTINATION);
}

} // namespace

protobase_t::protobase_t(const utility::service_t& service, const QString& versionApp,
    const QJsonObject& config, const QString& clientid, bool encoding)
    : QObject(nullptr)
{
    // build() has to come first, as it makes the configuration object that the next steps fill and
    // read. The result of reading is not checked here: a refused configuration is logged and
    // construction goes on.
    build(service, versionApp, clientid);
    this->encoding = encoding;
    readConfigFromJson(config);
    // Comes after the configuration is read, because the id is taken from it. The call is made on
    // the class and not on a topic object.
    utility::topic_t::setInstallationId(getInstallationId());
}

protobase_t::protobase_t(const utility::service_t& service, const QString& versionApp,
    const QString& configFile, const QString& clientid, bool encoding)
    : QObject(nullptr)
{
    build(service, versionApp, clientid);
    this->encoding = encoding;
    this->configFile = configFile;
    readConfigFromFile(configFile);
    utility::topic_t::setInstallationId(getInstallationId());
    // The logging switch is copied once the file has been read, so that init_comunication() hands
    // the file's value to the MQTT client.
    detail::guarded(QStringLiteral("protobase_t"),
        [&] { mosquittoLog = configuration->getMqtt()->getGlobal()->getLogging(); });
}

void protobase_t::build(const utility::service_t& service, const QString& versionApp, const QString& clientid)
{
    // The part both constructors share. If a step throws, the later members are not made, which is
    // why getClientId() and getMasterId() test presentationObject before they use it.
    detail::guarded(QStringLiteral("protobase_t"), [&] {
        log(LOG_INFO, QStringLiteral("protobase_t"),
            QStringLiteral("Starting comunication engine as ") + service.getName()
                + QStringLiteral(" version: ") + versionApp);
        messages = std::make_unique<message::messages_t>();
        presentationObject = new utility::system_t(versionApp, service, clientid);
        configuration = new config::brokercfg();
        diagnostic = std::make_unique<brokerdiagnostic::diagnostic_broker>();
        jsonSerializer = std::make_unique<QJsonSerializer>();
        // Starts with an empty master id. As long as getMasterId() is empty, publish() refuses a
        // packet that names no destination.
        presentationObject->setMaster(QString(), QJsonObject());
    });
}

protobase_t::~protobase_t()
{
    detail::guarded(QStringLiteral("~protobase_t"), [&] {
        log(LOG_INFO, QStringLiteral("~protobase_t"), QStringLiteral("Destroy comunication base ..."));
        // The client goes first: its slots read the presentation and the configuration, which are
        // deleted right after it.
        releaseClient();
        delete presentationObject.data();
        delete configuration.data();
    });
}

void protobase_t::releaseClient()
{
    if (!client)
        return;
    // The member is cleared before the object goes, so that code running in between finds no
    // client. The signals are cut too, so brokerConnected has to be cleared by hand here and
    // cannot wait for on_disconnect().
    mosquittopp::mosquittoqt* released = client;
    client = nullptr;
    brokerConnected = false;
    released->disconnect(this);
    // A queued deletion would never run on a thread whose event loop is gone,
    // and the MQTT client's network thread would outlive the engine.
    QThread* owner = released->thread();
    // A QObject may not be deleted from another thread while its own thread is handling its
    // events, hence the queued way when that thread still runs.
    if (owner == QThread::currentThread() || !owner || !owner->isRunning())
        delete released;
    else
        released->deleteLater();
}

QString protobase_t::getVersion() const
{
    return utility::TOPICLINK_VERSION;
}

bool protobase_t::connected() const
{
    return detail::guarded(QStringLiteral("connected"), false, [&] {
        // Answers from the flag that on_connect_with_flags() sets and on_disconnect() clears; the
        // network is not probed. Unlike getConnected(), it also asks for a client and writes a log
        // line at each call.
        const bool state = brokerConnected;
        if (!client)
            return false;
        log(LOG_INFO, QStringLiteral("connected"),
            QStringLiteral("Check connection  ")
                + (state ? QStringLiteral(" true") : QStringLiteral("false")));
        return state;
    });
}

bool protobase_t::getConnected() const
{
    return brokerConnected;
}

QString protobase_t::getInstallationId() const
{
    // Read from the configuration at each call, so a topic gets the id that is in force when it is
    // published or subscribed.
    return detail::guarded(QStringLiteral("getInstallationId"), QString(),
        [&] { return configuration->getMqtt()->getGlobal()->getInstallation_id(); });
}

QString protobase_t::getClientId() const
{
    // The presentation object is the one holder of the client id: the MQTT client, the sender
    // level of topics and the test for own messages in on_message() all take it from here.
    return presentationObject ? presentationObject->getClientid() : QString();
}

QString protobase_t::getMasterId() const
{
    return presentationObject ? presentationObject->getMasterId() : QString();
}

QJsonObject protobase_t::presentationJson() const
{
    // An exception gives an empty object, which init_lastWillMessage() treats as a failure.
    return detail::guarded(QStringLiteral("presentationJson"), QJsonObject(),
        [&] { return presentationObject->toJson(*jsonSerializer); });
}

QString protobase_t::hostAndPort() const
{
    // Has no guard of its own; the callers in this class run it inside theirs.
    const auto global = configuration->getMqtt()->getGlobal();
    return global->getHost() + QLatin1Char(':') + QString::number(global->getPort());
}

// --- Configuration -----------------------------------------------------------

void protobase_t::setStatusbroker(bool on)
{
    detail::guarded(QStringLiteral("setStatusbroker"), [&] {
        // The flag is stored even without a connection, as init_subscription() reads it when it
        // decides about the $SYS topic. With a connection the change takes effect at once. The
        // lookup by topic, negative when there is no record, keeps a second call from subscribing
        // twice or from unsubscribing something that was not subscribed.
        statusBroker = on;
        const QString sys = utility::SUB_SYS.value(utility::DESCRIPTOR_TOPIC).toString();
        if (!on) {
            if (messages->getMidSubsciption(sys) > 0)
                unsubscribe(sys);
        } else if (connected() && messages->getMidSubsciption(sys) < 0) {
            subscribe(sys, utility::QOS_2);
        }
        log(LOG_FULL, QStringLiteral("setStatusbroker"),
            QStringLiteral("Set status broker to: ")
                + (on ? QStringLiteral("true") : QStringLiteral("false")));
    });
}

void protobase_t::setMosquittoLog(bool on)
{
    detail::guarded(QStringLiteral("setMosquittoLog"), [&] {
        // Three places hold the switch: the member filters on_log(), the configuration carries it
        // into a later save, and a client that already exists is told directly. A client made
        // later gets it in init_comunication().
        mosquittoLog = on;
        configuration->getMqtt()->getGlobal()->setLogging(on);
        if (client)
            client->setLogging(on);
    });
}

bool protobase_t::readConfigFromJson(const QJsonObject& object)
{
    return detail::guarded(QStringLiteral("readConfigFromJson"), false, [&] {
        log(LOG_INFO, QStringLiteral("readConfigFromJson"),
            QStringLiteral("Read comunication configuration from json"));
        // An empty object is refused before it reaches the configuration. It is also what
        // parseJsonObject() returns for unreadable text.
        if (object.isEmpty()) {
            log(LOG_ERROR, QStringLiteral("readConfigFromJson"),
                QStringLiteral("Error: no valid json object"));
            return false;
        }
        QString error;
        if (!configuration->deserialize(object, &error)) {
            log(LOG_ERROR, QStringLiteral("readConfigFromJson"),
                QStringLiteral("Configuration refused, previous values kept: ") + error);
            return false;
        }
        return true;
    });
}

bool protobase_t::readConfigFromFile(const QString& path)
{
    return detail::guarded(QStringLiteral("readConfigFromFile"), false, [&] {
        const QString function = QStringLiteral("readConfigFromFile");
        log(LOG_INFO, function, QStringLiteral("Read comunication configuration from file: ") + path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            log(LOG_ERROR, function,
                QStringLiteral("Unable to open file: ") + path + QStringLiteral(" Error: ")
                    + file.errorString());
            return false;
        }
        QByteArray bytes = file.readAll();
        file.close();
        // Text after a NUL byte would count as trailing garbage and make the parser refuse the
        // file. {"a":1} followed by two NULs is nine bytes long and is cut back to the seven that
        // are JSON.
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
        // An array is valid JSON but no configuration, so it is refused like a syntax error.
        // Nothing has been changed up to this point.
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            log(LOG_ERROR, function, QStringLiteral("Error parsing file: ") + path);
            return false;
        }
        QString error;
        if (!configuration->deserialize(document.object(), &error)) {
            log(LOG_ERROR, function,
                QStringLiteral("Configuration refused, previous values kept: ") + path + QStringLiteral(": ")
                    + error);
            return false;
        }
        return true;
    });
}

bool protobase_t::saveConfigToFile(const QString& path)
{
    return detail::guarded(QStringLiteral("saveConfigToFile"), false, [&] {
        const QString function = QStringLiteral("saveConfigToFile");
        // Keeps two saves from writing at the same time. Whether the file exists decides only the
        // log line; it is written in both cases.
        QMutexLocker locker(&configLock);
        log(LOG_FULL, function, QStringLiteral("Try to write config comunication: ") + path);
        if (QFile::exists(path))
            log(LOG_FULL, function, QStringLiteral("Override file ") + path);
        else
            log(LOG_WARNING, function, QStringLiteral("File not foud write ") + path);
        QString error;
        if (!configuration->writeToFile(path, &error)) {
            log(LOG_ERROR, function,
                QStringLiteral("Unable to write file: ") + path + QStringLiteral(": ") + error);
            return false;
        }
        log(LOG_INFO, function, QStringLiteral("Writed") + path);
        return true;
    });
}

// --- Connection ----------------------------------------------------------------

int protobase_t::connect()
{
    // An empty client id means that the present one is kept.
    return connect(QString(), true);
}

int protobase_t::connect(const QString& _clientid)
{
    return connect(_clientid, true);
}

// Prepares the client if there is none and starts one attempt. The result is a setup code, the
// MQTT client's own code, or CONNECT_ERROR_EXCEPTION. With async, 0 says just that the attempt has
// started; the broker's answer comes later through on_connect_with_flags() and onBrokerConnection.
int protobase_t::connect(const QString& _clientid, bool async)
{
    return detail::guarded(QStringLiteral("connect"), int(CONNECT_ERROR_EXCEPTION), [&]() -> int {
        const QString function = QStringLiteral("connect");
        const auto mqtt = configuration->getMqtt();
        const QString host = mqtt->getGlobal()->getHost();
        const int port = mqtt->getGlobal()->getPort();
        const int keepalive = mqtt->getConnect()->getKeepalive();
        // Makes a pending delayed leave from disconnection(true) outdated. If that was scheduled
        // at serial 3 and this call moves to 4, the timer finds the two unequal and leaves the new
        // connection alone.
        ++connectSerial;

        presentationObject->setBrokerip(host);
        if (!_clientid.isEmpty())
            presentationObject->setClientId(_clientid);
        if (!presentationObject->checkNetwork())
            log(LOG_WARNING, function, QStringLiteral("Network is down"));

        // The MQTT client id and the will's topic hold the client id: a new
        // id needs a new client.
        if (client && client->clientId() != getClientId())
            releaseClient();
        // A client with the same id is used again, with the credentials, TLS settings and will it
        // got when it was made. Host, port and keepalive are read above at each call, but a change
        // to the others takes effect only with a new client.
        if (!client) {
            log(LOG_INFO, function, QStringLiteral("Init comunication"));
            int stepRc = 0;
            const int setup = init_comunication(&stepRc);
            if (setup != CONNECT_OK) {
                log(LOG_ERROR, function,
                    QStringLiteral("(") + QString::number(setup) + QStringLiteral(") Connection")
                        + connectionText(setup) + hostAndPort() + QStringLiteral(", step answered ")
                        + QString::number(stepRc));
                // The first signal carries the raw answer of the step that failed, the second the
                // setup code as a connection result, so an owner that listens just to
                // onBrokerConnection learns of the failure too.
                emit onConnectionSetupError(setup, stepRc);
                emit onBrokerConnection(setup, 0);
                return setup;
            }
        }

        log(LOG_FULL, function,
            QStringLiteral("Try to connect: ") + host + QLatin1Char(':') + QString::number(port)
                + QStringLiteral(" with id: ") + getClientId());
        const int rc = async ? client->connect_async(host, port, keepalive)
                             : client->connect_sync(host, port, keepalive);
        if (rc != 0) {
            log(LOG_ERROR, function,
                QStringLiteral("Unable to start the connection, error ") + QString::number(rc));
            // The MQTT client reports an attempt that fails later as a
            // disconnection with 14 and says nothing about one that fails at
            // once; the owner learns of both the same way.
            on_disconnect(mosquittopp::mqttsession::RC_INTERNAL_ERROR);
        }
        // The caller gets the client's own code, while the owner's disconnection signal carries
        // RC_INTERNAL_ERROR.
        return rc;
    });
}

// Makes the client and sets it up in a fixed order: signals, logging, credentials, TLS, will. The
// result says which step failed and *stepRc what that step answered; stepRc must not be null. All
// of it has to be done before connecting, since the client sends credentials and will when it
// connects.
int protobase_t::init_comunication(int* stepRc)
{
    return detail::guarded(QStringLiteral("init_comunication"), int(CONNECT_ERROR_EXCEPTION), [&]() -> int {
        const QString function = QStringLiteral("init_comunication");
        const auto mqtt = configuration->getMqtt();
        log(LOG_INFO, function, QStringLiteral("Init mosquitto clientid: ") + getClientId());
        client = new mosquittopp::mosquittoqt(
            getClientId(), mqtt->getConnect()->getCleansession(), mqtt->getGlobal()->getAutoconnect());

        // Wired before any attempt is made, so that no event of the connection is missed.
        QObject::connect(client, &mosquittopp::mosquittoqt::onConnect, this, &protobase_t::on_connect);
        QObject::connect(client, &mosquittopp::mosquittoqt::onConnect_with_flags, this,
            &protobase_t::on_connect_with_flags);
        QObject::connect(client, &mosquittopp::mosquittoqt::onDisconnect, this, &protobase_t::on_disconnect);
        QObject::connect(client, &mosquittopp::mosquittoqt::onPublish, this, &protobase_t::on_publish);
        QObject::connect(client, &mosquittopp::mosquittoqt::onSubscribe, this, &protobase_t::on_subscribe);
        QObject::connect(
            client, &mosquittopp::mosquittoqt::onUnsubscribe, this, &protobase_t::on_unsubscribe);
        QObject::connect(client, &mosquittopp::mosquittoqt::onLog, this, &protobase_t::on_log);
        QObject::connect(client, &mosquittopp::mosquittoqt::onError, this, &protobase_t::on_error);
        QObject::connect(client, &mosquittopp::mosquittoqt::onMessage, this, &protobase_t::on_message);

        client->setLogging(mosquittoLog);
        client->setLoopInterval(mqtt->getGlobal()->getInterval());

        // The wrapper object can exist without a libmosquitto handle behind it, so the handle is
        // tested before the first call that needs it. *stepRc keeps the caller's value in this
        // case.
        if (!client->getMosq()->native()) {
            log(LOG_ERROR, function, QStringLiteral("The MQTT client could not be created"));
            releaseClient();
            return int(CONNECT_ERROR_CLIENT);
        }
        // The chain stops at the first step that does not answer 0. If the credentials are
        // accepted and init_security() answers 3, failed becomes CONNECT_ERROR_TLS, *stepRc is 3,
        // the will is not tried and the client is released.
        int failed = CONNECT_OK;
        *stepRc
            = client->username_pw_set(mqtt->getConnect()->getUsername(), mqtt->getConnect()->getPassword());
        if (*stepRc != 0) {
            log(LOG_ERROR, function,
                QStringLiteral("Credentials refused, error ") + QString::number(*stepRc));
            failed = CONNECT_ERROR_CREDENTIALS;
        } else if ((*stepRc = init_security()) != 0) {
            failed = CONNECT_ERROR_TLS;
        } else if ((*stepRc = init_lastWillMessage()) != 0) {
            failed = CONNECT_ERROR_WILL;
        }
        // Connecting without a configured credential, TLS or will would send
        // the user's password in clear or leave peers blind to a crash.
        if (failed != CONNECT_OK)
            releaseClient();
        return failed;
    });
}

// Answers 0 when TLS is off or fully set. Anything else, including the -1 given for an exception,
// makes init_comunication() drop the client.
int protobase_t::init_security()
{
    return detail::guarded(QStringLiteral("init_security"), -1, [&]() -> int {
        const QString function = QStringLiteral("init_security");
        const auto security = configuration->getMqtt()->getSecurity();
        log(LOG_INFO, function, QStringLiteral("Init security ..."));
        if (!security->getTls_enable()) {
            log(LOG_INFO, function, QStringLiteral("Tls secure is disabled"));
            return 0;
        }
        log(LOG_INFO, function, QStringLiteral("Tls secure is enabled, try to set it .... "));
        // Only the CA: the broker authenticates clients by user and password.
        int rc = client->tls_set(security->getCa_file());
        const QString prefix = QStringLiteral("(") + QString::number(rc) + QStringLiteral(" TLS-SET) ");
        switch (rc) {
        case 0:
            log(LOG_INFO, function, prefix + QStringLiteral("Tls set on success"));
            log(LOG_INFO, function,
                security->getTls_insecure() ? QStringLiteral("Tls set insecure")
                                            : QStringLiteral("Tls set secure"));
            // Set in both directions, after the CA has been accepted. In libmosquitto "insecure"
            // turns off the comparison of the host name with the certificate. Its answer replaces
            // rc, so a failure here counts as a failed TLS setup.
            rc = client->tls_insecure_set(security->getTls_insecure());
            if (rc != 0)
                log(LOG_ERROR, function,
                    QStringLiteral("Tls verification could not be set, error ") + QString::number(rc));
            break;
        case 1:
            log(LOG_ERROR, function, prefix + QStringLiteral("Probably file format not correct"));
            break;
        case 3:
            log(LOG_ERROR, function, prefix + QStringLiteral("Probably file not exist"));
            break;
        default:
            log(LOG_ERROR, function, prefix + QStringLiteral("Unknown error"));
            break;
        }
        return rc;
    });
}

// Builds the presentation that the broker sends in this peer's name when the connection drops, and
// hands it to the client. A non-zero answer stops the connection setup, so it must run while
// client exists and before the connection is started.
int protobase_t::init_lastWillMessage()
{
    return detail::guarded(QStringLiteral("init_lastWillMessage"), -1, [&]() -> int {
        const QString function = QStringLiteral("init_lastWillMessage");
        log(LOG_INFO, function, QStringLiteral("Set last will message"));
        log(LOG_FULL, function, QStringLiteral("Create presentation object"));
        // Must come before the presentation is serialised, because the will has to say that the
        // peer is gone. The flag is not set back here.
        presentationObject->setConnected(false);
        const QJsonObject presentationData = presentationJson();
        if (presentationData.isEmpty()) {
            log(LOG_ERROR, function,
                QStringLiteral("Presentation could not be serialised for the last will"));
            return -1;
        }
        // Goes through the text form of Encode(), which keeps the trailing "=" in Base64, while
        // publish() sends envelopes without it. decodeEnvelope() reads both.
        const QString will = Encode(message::jsonObjectToText(message::wrapPayload(presentationData)));

        client->will_clear();
        QString topic = utility::SUB_LASTWILL.value(utility::DESCRIPTOR_TOPIC).toString();
        const int qos = utility::SUB_LASTWILL.value(utility::DESCRIPTOR_QOS).toInt();
        const bool retain = utility::SUB_LASTWILL.value(utility::DESCRIPTOR_RETAIN).toBool();
        // The sender goes in first, so for the client id "c1" topic_lastwillmessage() is handed
        // "local/@installation_id/c1/@destination/connection/presentation". The installation id is
        // put into whatever that call returns.
        topic_publish_resolution_sender(topic);
        topic = utility::resolveInstallation(topic_lastwillmessage(topic), getInstallationId());

        log(LOG_INFO, function,
            QStringLiteral("Params last will message topic: ") + topic + QStringLiteral(" qos: ")
                + QString::number(qos) + QStringLiteral(" retain: ") + onOff(retain));
        log(LOG_FULL, function, QStringLiteral("payload:") + sizeText(will.toUtf8().size()));
        const int rc = client->will_set(topic, will, qos, retain);
        log(LOG_INFO, function,
            QStringLiteral("Set last will: ") + (rc == 0 ? QStringLiteral("ok") : QStringLiteral("nok")));
        return rc;
    });
}

int protobase_t::disconnection()
{
    return disconnection(true);
}

// Leaves the broker, on request with a goodbye. Without a client it answers MQTT_ERR_NO_CONN. With
// the goodbye it answers 0 as soon as the leave is scheduled, so the connection is still up when
// the call returns.
int protobase_t::disconnection(bool _sendLastWill)
{
    return detail::guarded(QStringLiteral("disconnection"), -1, [&]() -> int {
        const QString function = QStringLiteral("disconnection");
        log(LOG_FULL, function, QStringLiteral("Try to disconnect"));
        if (!client) {
            log(LOG_WARNING, function, QStringLiteral("Not connected: nothing to disconnect"));
            return MQTT_ERR_NO_CONN;
        }
        const mosquittopp::mqtthandle* handle = client->getMosq();
        // A goodbye needs all three: the caller's wish, a live connection and a will to copy.
        // Otherwise the client leaves at once.
        if (!_sendLastWill || !client->getConnected() || !handle->has_will())
            return client->disconnect_sync();

        // The broker sends the will only when a client drops; a client that
        // leaves on purpose says goodbye with the same message itself.
        int mid = 0;
        // Topic, payload, qos and retain are taken from the will as it was set, so peers get the
        // same message whether this client leaves or drops.
        const int rc = client->publish(
            &mid, handle->will_topic(), handle->will_payload(), handle->will_qos(), handle->will_retain());
        if (rc != 0)
            log(LOG_ERROR, function, QStringLiteral("Last will not published, error ") + QString::number(rc));
        else
            // Kept like every publication, so that its acknowledgement finds it.
            messages->addPublication(mid, handle->will_topic(), handle->will_payload(),
                static_cast<utility::qos_t>(handle->will_qos()),
                handle->will_retain());
        // The serial is copied now and compared when the timer fires. The engine is the timer's
        // context object, so the call is dropped if the engine is deleted within the second; the
        // timer also needs a running event loop in the engine's thread.
        const quint64 serial = connectSerial;
        QTimer::singleShot(LAST_WILL_GRACE_MS, this, [this, serial] {
            if (client && serial == connectSerial)
                client->disconnect_sync();
        });
        return 0;
    });
}

// --- Connection events ------------------------------------------------------------

void protobase_t::on_connect(int rc)
{
    // Passes the code to the hook and nothing more. The state, the log line and onBrokerConnection
    // belong to on_connect_with_flags().
    detail::guarded(QStringLiteral("on_connect"), [&] { onConnect(rc); });
}

void protobase_t::on_connect_with_flags(int rc, int flags)
{
    // Set before the hook and the signal, so that code called from them already sees the new
    // state, for example setStatusbroker(), which asks connected().
    brokerConnected = rc == 0;
    detail::guarded(QStringLiteral("on_connect_with_flags"), [&] {
        // With the host "broker" and port 1883, 0 gives "(0) Connected to broker to broker:1883"
        // and 5 gives "(5) Connection Refused: not authorised broker:1883".
        log(rc == 0 ? LOG_INFO : LOG_ERROR, QStringLiteral("on_connect_with_flags"),
            QStringLiteral("(") + QString::number(rc) + QStringLiteral(") Connect")
                + (rc == 0 ? QStringLiteral("ed to broker to ") : QStringLiteral("ion") + connectionText(rc))
                + hostAndPort());
    });
    // The hook has a guard of its own, so an exception in a role does not keep the signal below
    // from going out.
    detail::guarded(QStringLiteral("on_connect_with_flags"), [&] { onConnect_with_flags(rc, flags); });
    emit onBrokerConnection(rc, flags);
}

void protobase_t::on_disconnect(int rc)
{
    // Also reached by a direct call from connect(), when an attempt cannot even be started.
    brokerConnected = false;
    detail::guarded(QStringLiteral("on_disconnect"), [&] {
        log(rc == 0 ? LOG_INFO : LOG_ERROR, QStringLiteral("on_disconnect"),
            QStringLiteral("(") + QString::number(rc) + QStringLiteral(") Disconnect")
                + (rc == 0 ? QStringLiteral("ed to broker to ") : QStringLiteral("ion") + connectionText(rc))
                + hostAndPort());
        // The mids belong to the connection that has ended. The reset comes before the hook, so
        // that records made by a hook that connects or subscribes again are not lost.
        messages->reset();
    });
    detail::guarded(QStringLiteral("on_disconnect"), [&] { onDisconnect(rc); });
    emit onBrokerDisconnection(rc);
}

void protobase_t::on_log(int level, const QString& str)
{
    // The return leaves just the lambda: with mosquittoLog off the log line is dropped, but the
    // onLog() hook below still gets the text.
    detail::guarded(QStringLiteral("on_log"), [&] {
        if (!mosquittoLog)
            return;
        LogLevel mapped = LOG_INFO;
        if (level == 4)
            mapped = LOG_WARNING;
        else if (level == 8)
            mapped = LOG_ERROR;
        else if (level == 10)
            mapped = LOG_FULL;
        log(mapped, QStringLiteral("on_log"), str);
    });
    detail::guarded(QStringLiteral("on_log"), [&] { onLog(level, str); });
}

void protobase_t::on_error()
{
    detail::guarded(QStringLiteral("on_error"),
        [&] { log(LOG_ERROR, QStringLiteral("on_error"), QStringLiteral("An error occured in mosquitto")); });
    detail::guarded(QStringLiteral("on_error"), [&] { onError(); });
}

// Called by the on_ slots of similar name; the base class has nothing to do in them.
void protobase_t::onConnect(int) { }
void protobase_t::onPublish(int) { }
void protobase_t::onSubscribe(int, int, const int*, const QString&) { }
void protobase_t::onUnsubscribe(int, const QString&) { }
void protobase_t::onLog(int, const QString&) { }
void protobase_t::onError() { }

// --- Topics and wire text --------------------------------------------------------

void protobase_t::topic_publish_resolution_sender(QString& topic)
{
    // The sender of an outgoing topic is this engine's own client id.
    topic = utility::replacePlaceholder(topic, utility::TOPIC_PLACEHOLDER_SENDER, getClientId());
}

void protobase_t::topic_resolution_destination(QString& topic, const QString& destination)
{
    detail::guarded(QStringLiteral("topic_resolution_destination"), [&] {
        // With the destination "core" and the client id "c1",
        // "local/@installation_id/@sender/@destination/request" becomes
        // "local/@installation_id/c1/core/request". The installation level is left for publish().
        topic = utility::replacePlaceholder(topic, utility::TOPIC_PLACEHOLDER_DESTINATION, destination);
        topic_publish_resolution_sender(topic);
    });
}

void protobase_t::topic_resolution(QString& topic, const QString& sender, const QString& destination)
{
    // Takes both names from the caller, unlike the two methods above, which put in the engine's
    // own id as sender.
    detail::guarded(QStringLiteral("topic_resolution"),
        [&] { topic = utility::resolveSenderAndDestination(topic, sender, destination); });
}

QString protobase_t::getCommandTopic(const QString& topic)
{
    return utility::commandOf(topic);
}

bool protobase_t::topic_subscribe_resolution(QStringList& topics) const
{
    bool ok = false;
    // On false the list has been emptied, so callers have to stop. They need not log a table that
    // does not end, as expandPlaceholders() has done so.
    topics = utility::expandPlaceholders(topics, placeholderTable, &ok);
    return ok;
}

QJsonObject protobase_t::StringToJsonObject(const QString& text)
{
    // The reason for a failure is dropped here: unreadable text and "{}" both give an empty
    // object.
    return message::parseJsonObject(text.toUtf8());
}

QString protobase_t::JsonObjectToString(const QJsonObject& object, QJsonDocument::JsonFormat format)
{
    return message::jsonObjectToText(object, format);
}

QString protobase_t::Encode(const QString& text) const
{
    // The encoding switch picks the wire form in all three overloads. In Base64 this one keeps the
    // trailing "=", while those for objects and values leave it out.
    return message::encodeText(
        text, encoding ? message::wire_encoding_t::base64 : message::wire_encoding_t::plain);
}

QString protobase_t::Encode(const QJsonObject& object) const
{
    return message::encodeObject(
        object, encoding ? message::wire_encoding_t::base64 : message::wire_encoding_t::plain);
}

QString protobase_t::Encode(const QJsonValue& value) const
{
    return message::encodeValue(
        value, encoding ? message::wire_encoding_t::base64 : message::wire_encoding_t::plain);
}

// --- Publishing and subscribing ---------------------------------------------------

bool protobase_t::publish(QString topic, const QJsonObject& payload, utility::qos_t qos, bool retain)
{
    // The explicit QJsonValue picks the overload below; passing the object itself would call this
    // method again without end. An empty object is still a payload and goes out as {"d":{}}.
    return publish(std::move(topic), QJsonValue(payload), qos, retain);
}

// Resolves the topic, checks it, wraps the payload and hands both to the client. True means that
// the client took the message, not that it arrived; the acknowledgement comes in on_publish(). On
// false the reason is in the log.
bool protobase_t::publish(QString topic, const QJsonValue& payload, utility::qos_t qos, bool retain)
{
    return detail::guarded(QStringLiteral("publish"), false, [&] {
        const QString function = QStringLiteral("publish");
        topic_publish_resolution_sender(topic);
        topic = utility::resolveInstallation(topic, getInstallationId());
        // An undefined value would vanish while being wrapped and leave {} on the wire. Null is
        // allowed and goes out as {"d":null}.
        if (payload.isUndefined()) {
            log(LOG_ERROR, function, QStringLiteral("No payload, nothing published on ") + topic);
            return false;
        }
        // Runs after the resolution, so that it also sees what the ids brought in. MQTT allows
        // wildcards just in subscriptions, and a placeholder still present would go out as literal
        // text.
        if (topic.isEmpty() || topic.contains(QLatin1Char('+')) || topic.contains(QLatin1Char('#'))
            || holdsStandardPlaceholder(topic) || !utility::isValidQos(qos)) {
            log(LOG_ERROR, function,
                QStringLiteral("Topic or qos not publishable, nothing published: ") + topic
                    + QStringLiteral(" qos: ") + QString::number(qos));
            return false;
        }
        if (!client) {
            log(LOG_ERROR, function, QStringLiteral("Not connected, nothing published on ") + topic);
            return false;
        }
        // A payload of 5 becomes {"d":5}, or "eyJkIjo1fQ" with encoding on.
        const QString text = message::encodeEnvelope(
            payload, encoding ? message::wire_encoding_t::base64 : message::wire_encoding_t::plain);
        log(LOG_FULL, function,
            QStringLiteral("Try to publish topic: ") + topic + QStringLiteral(" qos: ") + QString::number(qos)
                + QStringLiteral(" retain: ") + onOff(retain) + sizeText(text.toUtf8().size()));
        int mid = 0;
        const int rc = client->publish(&mid, topic, text, qos, retain);
        if (rc != 0) {
            log(LOG_ERROR, function,
                QStringLiteral("Publish refused, error ") + QString::number(rc) + QStringLiteral(" topic: ")
                    + topic);
            return false;
        }
        // Recorded only after the client took the message, under the mid it gave; on_publish()
        // looks it up by that number.
        messages->addPublication(mid, topic, text, qos, retain);
        return true;
    });
}

bool protobase_t::publish(const QJsonObject& packet, utility::qos_t qos, bool retain)
{
    // The parameter has no effect: packets go out at QOS_2, whatever the caller passes.
    Q_UNUSED(qos)
    return detail::guarded(QStringLiteral("publish"), false, [&] {
        const QString function = QStringLiteral("publish");
        const QJsonValue command = packet.value(utility::DESCRIPTOR_TOPIC);
        const QJsonValue payload = packet.value(utility::DESCRIPTOR_PAYLOAD);
        const QJsonValue destinationValue = packet.value(QStringLiteral("destination"));
        if (!command.isString() || !isPublishableCommand(command.toString()) || payload.isUndefined()) {
            log(LOG_ERROR, function,
                QStringLiteral("Packet not compliant! topic: ") + command.toVariant().toString()
                    + (payload.isUndefined() ? QStringLiteral(" without payload") : QString()));
            return false;
        }
        // A missing or null destination means the master. Any other type is refused here, because
        // toString() would turn a number into an empty text and the packet would go to the master
        // unnoticed.
        if (!destinationValue.isUndefined() && !destinationValue.isNull() && !destinationValue.isString()) {
            log(LOG_ERROR, function, QStringLiteral("Packet not compliant! destination is not a text"));
            return false;
        }
        QString destination = destinationValue.toString();
        if (destination.isEmpty())
            destination = getMasterId();
        if (destination.isEmpty()) {
            log(LOG_ERROR, function,
                QStringLiteral("Packet not sent, no destination and no master id: ") + command.toString());
            return false;
        }
        // Checked for the master id as well, since both end up as one level of the topic. The text
        // is not split, as a destination is a single level.
        if (!isPublishableLevel(destination)) {
            log(LOG_ERROR, function, QStringLiteral("Packet not compliant! destination: ") + destination);
            return false;
        }
        // The command "request/DB/command" gives
        // "forward-bridge/local/@installation_id/@sender/@destination/request/DB/command". The
        // next call fills in destination and sender, and publish() the installation id.
        QString topic = utility::packetTopic(command.toString());
        topic_resolution_destination(topic, destination);
        // Requests are never lost or doubled on the way to the core.
        return publish(topic, payload, utility::QOS_2, retain);
    });
}

bool protobase_t::subscribe(const QString& topic, utility::qos_t qos)
{
    return detail::guarded(QStringLiteral("subscribe"), false, [&] {
        const QString function = QStringLiteral("subscribe");
        // One topic may stand for several, as the placeholder table can expand it. Each is tried
        // on its own: one that fails makes the result false but does not hold up the others or
        // undo those already made.
        QStringList topics { topic };
        if (!topic_subscribe_resolution(topics))
            return false;
        if (!client) {
            log(LOG_ERROR, function, QStringLiteral("Not connected, nothing subscribed: ") + topic);
            return false;
        }
        bool all = true;
        for (QString resolved : qAsConst(topics)) {
            resolved = utility::resolveInstallation(resolved, getInstallationId());
            // QString() compares equal to an empty level, so "a//b" is refused. Wildcards are
            // allowed here, in contrast to publish(). The placeholder test catches "@sender" or
            // "@destination" when the table had no entry for them.
            if (resolved.isEmpty() || resolved.split(QLatin1Char('/')).contains(QString())
                || holdsStandardPlaceholder(resolved)) {
                log(LOG_ERROR, function, QStringLiteral("Topic not subscribable: ") + resolved);
                all = false;
                continue;
            }
            log(LOG_FULL, function,
                QStringLiteral("Try to subscribe topic: ") + resolved + QStringLiteral(" qos: ")
                    + QString::number(qos));
            int mid = 0;
            const int rc = client->subscribe(&mid, resolved, qos);
            if (rc != 0) {
                log(LOG_ERROR, function,
                    QStringLiteral("Subscribe refused, error ") + QString::number(rc)
                        + QStringLiteral(" topic: ") + resolved);
                all = false;
                continue;
            }
            // Recorded with the resolved text, since unsubscribe() later looks for exactly that
            // text.
            messages->addSubscription(mid, resolved, qos);
        }
        return all;
    });
}

bool protobase_t::unsubscribe(const QString& topic)
{
    return detail::guarded(QStringLiteral("unsubscribe"), false, [&] {
        const QString function = QStringLiteral("unsubscribe");
        QStringList topics { topic };
        if (!topic_subscribe_resolution(topics))
            return false;
        bool all = true;
        for (QString resolved : qAsConst(topics)) {
            // Must go through the same steps as in subscribe(), or the text would not match the
            // recorded one.
            resolved = utility::resolveInstallation(resolved, getInstallationId());
            const int recordedMid = messages->getMidSubsciption(resolved);
            if (recordedMid < 0 || !client) {
                log(LOG_ERROR, function,
                    QStringLiteral("No mid for ") + resolved + QStringLiteral(" in messages"));
                all = false;
                continue;
            }
            // Read now, because the record is removed further down and its qos is needed for the
            // new one.
            const utility::qos_t qos = messages->getSubsciption(recordedMid)->getQos();
            log(LOG_FULL, function, QStringLiteral("Try to unsubscribe topic: ") + resolved);
            int mid = 0;
            const int rc = client->unsubscribe(&mid, resolved);
            if (rc != 0) {
                // The subscription stays recorded: it is still in force.
                log(LOG_ERROR, function,
                    QStringLiteral("Unsubscribe refused, error ") + QString::number(rc)
                        + QStringLiteral(" topic: ") + resolved);
                all = false;
                continue;
            }
            // Until the broker acknowledges, the unsubscription is a record
            // of its own under the new mid.
            messages->removeSubsciption(recordedMid);
            messages->addSubscription(mid, resolved, qos);
        }
        return all;
    });
}

void protobase_t::init_subscription(utility::subscribe_t action)
{
    detail::guarded(QStringLiteral("init_subscription"), [&] {
        const QString function = QStringLiteral("init_subscription");
        log(LOG_INFO, function, QStringLiteral("Init subscriptions "));
        const QString sys = utility::SUB_SYS.value(utility::DESCRIPTOR_TOPIC).toString();
        // Walks the two entries of the group. Results of the single calls are not collected here;
        // subscribe() and unsubscribe() log what fails.
        for (auto it = utility::SUB_GROUP_STATUS.begin(); it != utility::SUB_GROUP_STATUS.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            const QString topic = entry.value(utility::DESCRIPTOR_TOPIC).toString();
            const auto qos = utility::qos_t(entry.value(utility::DESCRIPTOR_QOS).toInt());
            QStringList topics;
            // The $SYS tree is the broker's own and has no bridge prefix, so it is asked for once,
            // and only while the status switch is on.
            if (topic == sys) {
                if (!statusBroker)
                    continue;
                topics << topic;
            } else {
                // Gives four filters for the status topic: the bare one and one under each of the
                // three prefixes. They still hold "@sender" and "@destination", so subscribe()
                // refuses them unless the placeholder table resolves both.
                topics << topic << utility::withBridges(BRIDGE_PREFIXES, topic);
            }
            const bool subscribing = action == utility::ACTION_SUBSCRIBE;
            log(LOG_FULL, function,
                (subscribing ? QStringLiteral("Try to subscribe client ")
                             : QStringLiteral("Try to unsubscribe client "))
                    + topic);
            for (const QString& each : qAsConst(topics)) {
                if (subscribing)
                    subscribe(each, qos);
                else
                    unsubscribe(each);
            }
        }
    });
}

// --- Acknowledgements and reception ----------------------------------------------

void protobase_t::on_publish(int mid)
{
    detail::guarded(QStringLiteral("on_publish"), [&] {
        const QString function = QStringLiteral("on_publish");
        // The record is read for the log line before it is removed. An unknown mid gives a
        // warning, for instance when a reset came in between, and the hook is called in both
        // cases.
        if (message::classpublish* record = messages->getPublications(mid)) {
            log(LOG_INFO, function,
                QStringLiteral("Publish topic mid ") + QString::number(mid) + QStringLiteral(" - topic ")
                    + record->getTopic() + QStringLiteral(" - qos ") + QString::number(record->getQos())
                    + QStringLiteral(" - retain: ") + onOff(record->getRetainflag()));
            record->setState(message::STATE_ACKNOWLEDGED);
            messages->removePublications(mid);
        } else {
            log(LOG_WARNING, function,
                QStringLiteral("Publish topic with mid ") + QString::number(mid)
                    + QStringLiteral(" not found!"));
        }
        log(LOG_FULL, function,
            QStringLiteral("Published: ") + QString::number(messages->publicationCount()));
        log(LOG_FULL, function,
            QStringLiteral("Subscribe: ") + QString::number(messages->subscriptionCount()));
    });
    detail::guarded(QStringLiteral("on_publish"), [&] { onPublish(mid); });
}

void protobase_t::on_subscribe(int mid, int qos_count, const int* granted_qos)
{
    // Declared outside the lambda so that the hook gets it too; it stays empty when the mid is
    // unknown.
    QString topic;
    detail::guarded(QStringLiteral("on_subscribe"), [&] {
        const QString function = QStringLiteral("on_subscribe");
        if (message::classsubscribe* record = messages->getSubsciption(mid)) {
            // Unlike a publication, the record stays after the acknowledgement: unsubscribe() and
            // setStatusbroker() tell from it whether a topic is subscribed.
            record->setState(message::STATE_ACKNOWLEDGED);
            topic = record->getTopic();
            log(LOG_INFO, function,
                QStringLiteral("Subscribe topic mid ") + QString::number(mid) + QStringLiteral(" - topic ")
                    + topic + QStringLiteral(" - qos ") + QString::number(record->getQos()));
            // The broker answers 0x80 for a filter it refused (an ACL, for
            // instance): the record stays, but say so.
            for (int i = 0; granted_qos && i < qos_count; ++i) {
                if (granted_qos[i] > utility::QOS_2)
                    log(LOG_ERROR, function, QStringLiteral("Subscription refused by the broker: ") + topic);
            }
        } else {
            log(LOG_WARNING, function,
                QStringLiteral("Subscribe topic with mid ") + QString::number(mid)
                    + QStringLiteral(" not found!"));
        }
        log(LOG_FULL, function,
            QStringLiteral("Published: ") + QString::number(messages->publicationCount()));
        log(LOG_FULL, function,
            QStringLiteral("Subscribe: ") + QString::number(messages->subscriptionCount()));
    });
    detail::guarded(QStringLiteral("on_subscribe"), [&] { onSubscribe(mid, qos_count, granted_qos, topic); });
}

void protobase_t::on_unsubscribe(int mid)
{
    QString topic;
    detail::guarded(QStringLiteral("on_unsubscribe"), [&] {
        const QString function = QStringLiteral("on_unsubscribe");
        // The mid is that of the unsubscribe request, under which unsubscribe() stored the record
        // anew.
        if (message::classsubscribe* record = messages->getSubsciption(mid)) {
            // Copied before the record is removed, as the hook is called after that.
            topic = record->getTopic();
            log(LOG_INFO, function,
                QStringLiteral("Unsubscribe topic mid ") + QString::number(mid) + QStringLiteral(" - topic ")
                    + topic + QStringLiteral(" - qos ") + QString::number(record->getQos()));
            record->setState(message::STATE_UNSUBSCRIBED);
            messages->removeSubsciption(mid);
        } else {
            log(LOG_WARNING, function,
                QStringLiteral("Unubscribe topic with mid ") + QString::number(mid)
                    + QStringLiteral(" not found!"));
        }
    });
    detail::guarded(QStringLiteral("on_unsubscribe"), [&] { onUnsubscribe(mid, topic); });
}

// Sorts incoming messages and passes on the ones meant for the role. The tests run from cheap to
// costly, and a message that fails one is logged and dropped, so onMessage() sees just parsed
// topics from other senders with a readable envelope.
void protobase_t::on_message(
    int mid, const QString& topic, const QString& payload, int payloadlen, int qos, bool retain)
{
    detail::guarded(QStringLiteral("on_message"), [&] {
        const QString function = QStringLiteral("on_message");
        log(LOG_FULL, function,
            QStringLiteral("Recieve message => mid: ") + QString::number(mid) + QStringLiteral(" topic: ")
                + topic + QStringLiteral(" qos: ") + QString::number(qos) + QStringLiteral(" retain: ")
                + onOff(retain) + sizeText(payloadlen));
        // Has to come first: $SYS topics do not have the levels of the scheme and their payload is
        // no envelope, so the tests below would drop them. With the status switch off the
        // diagnostic is not updated, but the hook still runs.
        if (utility::isSysTopic(topic)) {
            log(LOG_FULL, function, QStringLiteral("$SYS message ") + topic);
            if (statusBroker)
                diagnostic->updateMessage(topic, payload);
            onChangeStausBroker(mid, topic, payload, payloadlen, qos, retain);
            return;
        }
        // "local/1/a/b" has four levels and ends here, before the parser sees it.
        if (!utility::hasMinimumLevels(topic)) {
            log(LOG_ERROR, function, QStringLiteral("Message error length: ") + topic);
            return;
        }
        bool ok = false;
        const utility::topic_t parsed(topic, &ok);
        if (!ok) {
            log(LOG_ERROR, function, QStringLiteral("Unknown topic not processing messsage: ") + topic);
            return;
        }
        // A broker also sends a client its own publications when a subscription matches them. They
        // are dropped before the payload is decoded.
        if (parsed.getSender() == getClientId()) {
            log(LOG_FULL, function, QStringLiteral("Myself Message topic ") + parsed.getTopic());
            return;
        }
        // Read as plain JSON, whatever the encoding switch says; that switch applies to what the
        // engine sends.
        const message::decoded_envelope_t envelope = message::decodeEnvelope(payload);
        if (!envelope.isValid()) {
            log(LOG_ERROR, function,
                QStringLiteral("Message refused: ") + topic + sizeText(payloadlen) + QStringLiteral(": ")
                    + envelope.errorString);
            return;
        }
        log(LOG_INFO, function, QStringLiteral("Recieve message topic: ") + topic);
        // The role gets the content of "d" and not the envelope: {"d":{"a":1}} arrives as {"a":1},
        // and {"d":null} as a null value.
        onMessage(mid, parsed, envelope.payload, qos, retain);
    });
}

} // namespace comunication
