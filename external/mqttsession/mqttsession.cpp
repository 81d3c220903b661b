/*
 * Wraps a libmosquitto client whose network loop runs on a thread of its own. A connect call opens
 * the connection and starts run(), which calls mosquitto_loop until a disconnect, a refusal or a
 * final failure ends it. The library's callbacks set atomic flags that run() reads to decide what
 * to report, and post the hooks to the owner's thread. Stopping goes through a mutex, a condition
 * variable and a join; the thread must be joined before another is started or the native client is
 * destroyed.
 */
#include "mqttsession.h"

#include <QFile>
#include <QMetaObject>

#include <mosquitto.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace comunication {
namespace mosquittopp {

namespace {

const int kDefaultLoopIntervalMs = 3;
const int kMaxLoopIntervalMs = 1000; // bounds how long stopping the loop can take
const int kDisconnectWaitMs = 2000;
const int kFirstReconnectDelayS = 1;
const int kMaxReconnectDelayS = 30;
const qint64 kMaxCaFileSize = 16 * 1024 * 1024;

void initLibrary()
{
    // mosquitto_lib_init is not thread-safe, and sessions may be created on several threads;
    // call_once runs it once and makes the others wait.
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// libmosquitto takes file names in the local encoding and "none" as null.
QByteArray fileName(const QString& path)
{
    return QFile::encodeName(path);
}

// The pointer belongs to the given array, so callers keep that array in a local variable until the
// library call has returned.
const char* orNull(const QByteArray& text)
{
    return text.isEmpty() ? nullptr : text.constData();
}

// errno means something only with MOSQ_ERR_ERRNO. Callers save it right after the library call,
// before logging can overwrite it, or pass 0 when they have none to add.
QString errorText(int rc, int savedErrno)
{
    QString text = QString::fromUtf8(mosquitto_strerror(rc));
    if (rc == MOSQ_ERR_ERRNO && savedErrno != 0)
        text += QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(savedErrno)) + QLatin1Char(')');
    return text;
}

} // namespace

// The session's state and its loop thread. The atomics are read and written from both threads;
// stop and running are touched only under the mutex, because the condition variable waits on them.
struct mqttsession::Private
{
    Private(mqttsession* owner, const QString& id, bool reconnect)
        : q(owner), clientId(id), autoconnect(reconnect)
    { }

    mqttsession* const q;
    const QString clientId;
    const bool autoconnect;
    mqtthandle handle;

    std::atomic<bool> connected { false };
    std::atomic<bool> logging { false };
    std::atomic<int> interval { kDefaultLoopIntervalMs };

    // The loop thread and what it shares with the owner's thread.
    std::thread thread;
    std::mutex mutex;
    // Used in both directions: it wakes the loop thread from a reconnection delay, and the owner's
    // thread when the loop has ended.
    std::condition_variable wake;
    bool stop = false; // guarded by mutex
    bool running = false; // guarded by mutex
    std::atomic<bool> disconnectRequested { false };
    std::atomic<bool> established { false }; // CONNACK 0 seen, connection not yet ended
    std::atomic<int> refused { 0 }; // the CONNACK code of a refusal

    struct mosquitto* native() const { return handle.native_; }

    // Runs fn on the owner's thread, after everything posted before it. Posts
    // still pending when the session is destroyed are dropped with it.
    template <typename Fn> void post(Fn fn)
    {
        QMetaObject::invokeMethod(q, std::move(fn), Qt::QueuedConnection);
    }

    void log(int level, const QString& text)
    {
        // The switch is tested when the line is produced, not when it is delivered, so lines
        // already queued still arrive after logging is turned off.
        if (logging)
            post([this, level, text] { q->on_log(level, text); });
    }

    void postError()
    {
        post([this] { q->on_error(); });
    }

    void postDisconnect(int rc)
    {
        post([this, rc] { q->on_disconnect(rc); });
    }

    // False here does not mean the thread was joined: a loop that ended by itself clears running
    // but stays joinable until stopLoop().
    bool isRunning()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return running;
    }

    bool stopRequested()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return stop;
    }

    void startLoop()
    {
        {
            // Both flags are set before the thread exists. Otherwise the new loop could see the
            // stop of the previous one, or isRunning() could be false just after a successful
            // connect.
            std::lock_guard<std::mutex> lock(mutex);
            stop = false;
            running = true;
        }
        thread = std::thread([this] { run(); });
    }

    // Asks the loop to end, without a signal, and waits for it.
    void stopLoop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        // This cuts a reconnection delay short. A loop inside mosquitto_loop sees stop only after
        // that call returns, normally within the loop interval. A thread never started or already
        // joined is not joinable, so repeated calls do nothing.
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }

    bool waitLoopEnd(int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers a loop that ended before the wait began as well as spurious
        // wake-ups. False means the time ran out with the loop still running.
        return wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !running; });
    }

    int connect(const QString& host, int port, int keepalive, bool async);
    int disconnect();
    void run();
    bool reconnect(int& delayS);

    // The callbacks are static to fit the C function pointers; obj is the Private given to
    // mosquitto_new. They can run on the loop thread, so they touch only atomics and leave the
    // hooks to post().
    static void connectCallback(struct mosquitto*, void* obj, int rc, int flags);
    static void disconnectCallback(struct mosquitto*, void* obj, int rc);
    static void publishCallback(struct mosquitto*, void* obj, int mid);
    static void messageCallback(struct mosquitto*, void* obj, const struct mosquitto_message* message);
    static void subscribeCallback(
        struct mosquitto*, void* obj, int mid, int qos_count, const int* granted_qos);
    static void unsubscribeCallback(struct mosquitto*, void* obj, int mid);
    static void logCallback(struct mosquitto*, void* obj, int level, const char* str);
};

int mqttsession::Private::connect(const QString& host, int port, int keepalive, bool async)
{
    if (!native())
        return MOSQ_ERR_INVAL;
    if (host.isEmpty()) {
        log(MOSQ_LOG_ERR, QStringLiteral("No broker host to connect to"));
        return MOSQ_ERR_INVAL;
    }
    // The old loop is finished before anything new begins, so its last hooks are queued ahead of
    // those of the new connection.
    if (isRunning())
        disconnect();
    // Assigning to a std::thread that is still joinable terminates the program, so startLoop()
    // relies on this join.
    stopLoop(); // collects a loop that ended by itself

    // Reset only once the old loop is joined, since that loop reads and writes the same flags.
    disconnectRequested = false;
    established = false;
    refused = 0;
    connected = false;

    log(MOSQ_LOG_INFO,
        QStringLiteral("Connecting to %1:%2, keep-alive %3 s, %4")
            .arg(host)
            .arg(port)
            .arg(keepalive)
            .arg(async ? QStringLiteral("in the background") : QStringLiteral("waiting for TCP")));
    const QByteArray hostName = host.toUtf8();
    // Cleared so that a value left by some earlier call is not reported as the cause of this
    // failure.
    errno = 0;
    const int rc = async ? mosquitto_connect_async(native(), hostName.constData(), port, keepalive)
                         : mosquitto_connect(native(), hostName.constData(), port, keepalive);
    const int savedErrno = errno;
    // On failure no loop is started and on_disconnect is not posted from here: the caller learns
    // of it from the returned code.
    if (rc != MOSQ_ERR_SUCCESS) {
        log(MOSQ_LOG_ERR,
            QStringLiteral("Cannot connect to %1:%2: %3").arg(host).arg(port).arg(errorText(rc, savedErrno)));
        return rc;
    }
    startLoop();
    return MOSQ_ERR_SUCCESS;
}

int mqttsession::Private::disconnect()
{
    if (!native())
        return MOSQ_ERR_INVAL;
    // There is no loop to send a DISCONNECT, but one that ended by itself still has to be joined.
    if (!isRunning()) {
        stopLoop();
        return MOSQ_ERR_NO_CONN;
    }
    {
        // The flag is atomic, yet it is set under the mutex: reconnect() tests it while holding
        // the lock, and without the lock the change could fall between its test and its sleep, and
        // the notification would be lost.
        std::lock_guard<std::mutex> lock(mutex);
        disconnectRequested = true;
    }
    wake.notify_all();
    connected = false;
    const int rc = mosquitto_disconnect(native());
    // The DISCONNECT goes out through the loop thread, so the loop gets time to finish. When the
    // library reports an error, such as no connection during a reconnection delay, there is
    // nothing to wait for and stopLoop() ends the loop at once.
    if (rc == MOSQ_ERR_SUCCESS && !waitLoopEnd(kDisconnectWaitMs))
        log(MOSQ_LOG_WARNING, QStringLiteral("DISCONNECT not sent in time, leaving the connection"));
    stopLoop();
    log(MOSQ_LOG_INFO, QStringLiteral("Disconnected: %1").arg(errorText(rc, 0)));
    return rc;
}

// The network loop. libmosquitto's own loop would retry a refused CONNACK
// forever; this one decides after every failure: a disconnect asked for or a
// refusal ends it, a lost connection is reconnected only with autoconnect.
void mqttsession::Private::run()
{
    // True once an established connection was lost and is being retried. From then on failed
    // attempts are only logged, because the loss has already been reported with on_disconnect(7).
    bool reconnecting = false;
    int delayS = kFirstReconnectDelayS;
    for (;;) {
        if (stopRequested()) {
            // A disconnect during the first attempt or on a live connection is reported as 0.
            // During a reconnection nothing is posted, as the 7 already closed the previous
            // connection. A stop without a disconnect request is silent.
            if (disconnectRequested && (established || !reconnecting))
                postDisconnect(RC_SUCCESS);
            break;
        }
        errno = 0;
        // The library's callbacks for network events run inside this call, so the flags they set
        // are ready when it returns. The interval is read anew on each pass, so a change takes
        // effect on the next one.
        const int rc = mosquitto_loop(native(), interval, 1);
        const int savedErrno = errno;
        if (rc == MOSQ_ERR_SUCCESS)
            continue;

        connected = false;
        // exchange reads and clears in one step, so the outcome of this connection cannot be taken
        // for that of the next attempt.
        const bool wasEstablished = established.exchange(false);
        const int refusal = refused.exchange(0);
        // Tested before the other causes: once a disconnect was asked for, any result that ends
        // the loop counts as a clean end with code 0.
        if (disconnectRequested) {
            if (wasEstablished || !reconnecting)
                postDisconnect(RC_SUCCESS);
            break;
        }
        // A refusal ends the loop even with autoconnect and even while reconnecting. With CONNACK
        // code 5, connectCallback has already posted on_connect(5), and on_disconnect(5) now
        // follows it.
        if (refusal != 0) {
            log(MOSQ_LOG_ERR,
                QStringLiteral("Connection refused by the broker: %1")
                    .arg(QString::fromUtf8(mosquitto_connack_string(refusal))));
            postDisconnect(refusal);
            break;
        }
        if (wasEstablished) {
            log(MOSQ_LOG_ERR, QStringLiteral("Connection lost: %1").arg(errorText(rc, savedErrno)));
            postError();
            postDisconnect(RC_CONNECTION_LOST);
            if (!autoconnect)
                break;
            reconnecting = true;
            // A connection that was accepted starts the delays over; attempts that fail before a
            // CONNACK keep the grown value.
            delayS = kFirstReconnectDelayS;
        } else if (!reconnecting) {
            log(MOSQ_LOG_ERR, QStringLiteral("Connection attempt failed: %1").arg(errorText(rc, savedErrno)));
            postError();
            postDisconnect(RC_INTERNAL_ERROR);
            break;
        } else {
            log(MOSQ_LOG_WARNING,
                QStringLiteral("Reconnection attempt failed: %1").arg(errorText(rc, savedErrno)));
        }
        // False means a stop or a disconnect during the delay; the loss was reported before, so
        // the loop ends without another hook.
        if (!reconnect(delayS))
            break;
    }
    connected = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Cleared after the last hook is posted, so whoever waits in waitLoopEnd() finds those
        // hooks already queued.
        running = false;
    }
    wake.notify_all();
}

// Waits and opens a new socket, again and again with a growing delay, until
// one is open (true) or the session stops or disconnects (false).
bool mqttsession::Private::reconnect(int& delayS)
{
    for (;;) {
        log(MOSQ_LOG_INFO, QStringLiteral("Reconnecting in %1 s").arg(delayS));
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Waiting on the condition instead of sleeping lets a disconnect or the destructor end
            // a delay of up to 30 s at once.
            if (wake.wait_for(
                    lock, std::chrono::seconds(delayS), [this] { return stop || disconnectRequested; }))
                return false;
        }
        // The delays run 1, 2, 4, 8, 16 and then 30 s, since 32 is capped. The value grows before
        // the attempt, so an attempt that opens a socket but gets no CONNACK also lengthens the
        // next delay.
        delayS = std::min(delayS * 2, kMaxReconnectDelayS);
        errno = 0;
        // Uses the host, port and keep-alive of the last connect call. Success only means that the
        // attempt is under way; the CONNACK still has to arrive through run().
        const int rc = mosquitto_reconnect_async(native());
        if (rc == MOSQ_ERR_SUCCESS)
            return true;
        log(MOSQ_LOG_WARNING, QStringLiteral("Reconnection attempt failed: %1").arg(errorText(rc, errno)));
    }
}

void mqttsession::Private::connectCallback(struct mosquitto*, void* obj, int rc, int flags)
{
    auto* d = static_cast<Private*>(obj);
    // The flags are set here, on the loop thread, and not in the posted hook: run() needs them as
    // soon as mosquitto_loop returns, whenever the owner's thread gets round to its events.
    if (rc == 0) {
        d->established = true;
        d->connected = true;
    } else {
        d->refused = rc;
    }
    // Both hooks share one post, so no other queued event can come between them.
    d->post([d, rc, flags] {
        d->q->on_connect(rc);
        d->q->on_connect_with_flags(rc, flags);
    });
}

void mqttsession::Private::disconnectCallback(struct mosquitto*, void* obj, int)
{
    // The loop decides what to report once mosquitto_loop returns.
    static_cast<Private*>(obj)->connected = false;
}

void mqttsession::Private::publishCallback(struct mosquitto*, void* obj, int mid)
{
    auto* d = static_cast<Private*>(obj);
    d->post([d, mid] { d->q->on_publish(mid); });
}

void mqttsession::Private::messageCallback(
    struct mosquitto*, void* obj, const struct mosquitto_message* message)
{
    auto* d = static_cast<Private*>(obj);
    // The message belongs to libmosquitto and is gone after the callback, so each field is copied
    // before posting. An empty message can have a null payload, which becomes an empty array.
    const int mid = message->mid;
    const QString topic = QString::fromUtf8(message->topic);
    const QByteArray payload(
        static_cast<const char*>(message->payload), message->payload ? message->payloadlen : 0);
    const int qos = message->qos;
    const bool retain = message->retain;
    d->post([d, mid, topic, payload, qos, retain] { d->q->on_message(mid, topic, payload, qos, retain); });
}

void mqttsession::Private::subscribeCallback(
    struct mosquitto*, void* obj, int mid, int qos_count, const int* granted_qos)
{
    auto* d = static_cast<Private*>(obj);
    // The array lives in the lambda until the hook has returned.
    std::vector<int> granted(granted_qos, granted_qos + std::max(qos_count, 0));
    // The count comes from the copy, so it matches the array the hook sees; a negative qos_count
    // gives an empty one.
    d->post([d, mid, granted] { d->q->on_subscribe(mid, int(granted.size()), granted.data()); });
}

void mqttsession::Private::unsubscribeCallback(struct mosquitto*, void* obj, int mid)
{
    auto* d = static_cast<Private*>(obj);
    d->post([d, mid] { d->q->on_unsubscribe(mid); });
}

void mqttsession::Private::logCallback(struct mosquitto*, void* obj, int level, const char* str)
{
    // libmosquitto's lines name topics and payload sizes, never payloads or passwords.
    static_cast<Private*>(obj)->log(level, QString::fromUtf8(str));
}

mqttsession::mqttsession(const QString& clientid, bool cleansession, bool autoconnect, QObject* parent)
    : QObject(parent), d(new Private(this, clientid, autoconnect))
{
    initLibrary();
    const QByteArray id = clientid.toUtf8();
    // The Private pointer passed here comes back as obj in each callback. Without a clean session
    // libmosquitto refuses a null id, so an empty client id then leaves the handle null.
    d->handle.native_ = mosquitto_new(orNull(id), cleansession, d.get());
    if (!d->handle.native_)
        return; // every operation answers MOSQ_ERR_INVAL
    // Needed because the loop runs on a thread that libmosquitto did not start, while publish and
    // the other operations come from the owner's thread.
    mosquitto_threaded_set(d->native(), true);
    mosquitto_connect_with_flags_callback_set(d->native(), &Private::connectCallback);
    mosquitto_disconnect_callback_set(d->native(), &Private::disconnectCallback);
    mosquitto_publish_callback_set(d->native(), &Private::publishCallback);
    mosquitto_message_callback_set(d->native(), &Private::messageCallback);
    mosquitto_subscribe_callback_set(d->native(), &Private::subscribeCallback);
    mosquitto_unsubscribe_callback_set(d->native(), &Private::unsubscribeCallback);
    mosquitto_log_callback_set(d->native(), &Private::logCallback);
}

mqttsession::~mqttsession()
{
    if (d->isRunning())
        d->disconnect(); // what it posts is dropped with the object
    // Also joins a loop that ended by itself. It must come before mosquitto_destroy, since the
    // loop uses the native client until its last pass.
    d->stopLoop();
    if (d->native())
        mosquitto_destroy(d->native());
}

QString mqttsession::clientId() const
{
    return d->clientId;
}

bool mqttsession::autoconnect() const
{
    return d->autoconnect;
}

void mqttsession::setLoopInterval(int ms)
{
    // 0 becomes 1, so the loop does not spin without waiting, and 5000 becomes 1000.
    d->interval = std::clamp(ms, 1, kMaxLoopIntervalMs);
}

int mqttsession::loopInterval() const
{
    return d->interval;
}

void mqttsession::setLogging(bool enabled)
{
    d->logging = enabled;
}

bool mqttsession::logging() const
{
    return d->logging;
}

int mqttsession::username_pw_set(const QString& username, const QString& password)
{
    if (!d->native())
        return MOSQ_ERR_INVAL;
    const QByteArray user = username.toUtf8();
    const QByteArray secret = password.toUtf8();
    const int rc = mosquitto_username_pw_set(d->native(), orNull(user), orNull(secret));
    // The three-argument form of arg() fills all places in one pass, so a user name containing
    // "%2" is logged as it is.
    d->log(rc == MOSQ_ERR_SUCCESS ? MOSQ_LOG_DEBUG : MOSQ_LOG_ERR,
        QStringLiteral("Credentials for user '%1'%2: %3")
            .arg(username, password.isEmpty() ? QStringLiteral(" without password") : QString(),
                errorText(rc, 0)));
    return rc;
}

int mqttsession::tls_set(const QString& cafile, const QString& capath, const QString& certfile,
    const QString& keyfile, pw_callback_t pw_callback)
{
    if (!d->native())
        return MOSQ_ERR_INVAL;
    if (!cafile.isEmpty()) {
        // libmosquitto reads the CA file only when it connects; a file that
        // cannot serve is refused here, where the caller can still stop.
        QFile file(cafile);
        if (!file.open(QIODevice::ReadOnly)) {
            d->log(MOSQ_LOG_ERR,
                QStringLiteral("CA file %1 cannot be read: %2").arg(cafile, file.errorString()));
            return MOSQ_ERR_INVAL;
        }
        // The size is tested first so that a file over 16 MiB is not read at all. Only the PEM
        // marker is searched for, so a binary DER file is refused, while a damaged certificate
        // behind a valid marker shows up only when connecting.
        if (file.size() > kMaxCaFileSize
            || !file.read(kMaxCaFileSize).contains("-----BEGIN CERTIFICATE-----")) {
            d->log(MOSQ_LOG_ERR, QStringLiteral("CA file %1 holds no PEM certificate").arg(cafile));
            return mqttsession::TLS_CA_FILE_FORMAT;
        }
    }
    // The four arrays are named locals because orNull() hands out pointers into them, which must
    // last until mosquitto_tls_set returns.
    const QByteArray ca = fileName(cafile);
    const QByteArray caDir = fileName(capath);
    const QByteArray cert = fileName(certfile);
    const QByteArray key = fileName(keyfile);
    const int rc
        = mosquitto_tls_set(d->native(), orNull(ca), orNull(caDir), orNull(cert), orNull(key), pw_callback);
    d->log(rc == MOSQ_ERR_SUCCESS ? MOSQ_LOG_DEBUG : MOSQ_LOG_ERR,
        QStringLiteral("TLS with CA file '%1': %2").arg(cafile, errorText(rc, 0)));
    return rc;
}

int mqttsession::tls_insecure_set(bool insecure)
{
    if (!d->native())
        return MOSQ_ERR_INVAL;
    return mosquitto_tls_insecure_set(d->native(), insecure);
}

int mqttsession::will_set(const QString& topic, const QString& payload, int qos, bool retain)
{
    // libmosquitto would take any QoS and send a CONNECT that brokers refuse.
    if (!d->native() || topic.isEmpty() || qos < 0 || qos > 2)
        return MOSQ_ERR_INVAL;
    const QByteArray name = topic.toUtf8();
    const QByteArray bytes = payload.toUtf8();
    const int rc
        = mosquitto_will_set(d->native(), name.constData(), bytes.size(), orNull(bytes), qos, retain);
    // The copy holds the same UTF-8 bytes that were registered, so will_payloadlen() counts bytes
    // and not characters.
    if (rc == MOSQ_ERR_SUCCESS) {
        d->handle.hasWill_ = true;
        d->handle.willTopic_ = topic;
        d->handle.willPayload_ = bytes;
        d->handle.willQos_ = qos;
        d->handle.willRetain_ = retain;
    }
    d->log(rc == MOSQ_ERR_SUCCESS ? MOSQ_LOG_DEBUG : MOSQ_LOG_ERR,
        QStringLiteral("Will on '%1' (%2 bytes, qos %3, retain %4): %5")
            .arg(topic)
            .arg(bytes.size())
            .arg(qos)
            .arg(retain ? 1 : 0)
            .arg(errorText(rc, 0)));
    return rc;
}

int mqttsession::will_clear()
{
    if (!d->native())
        return MOSQ_ERR_INVAL;
    const int rc = mosquitto_will_clear(d->native());
    if (rc == MOSQ_ERR_SUCCESS)
        d->handle.clearWill();
    return rc;
}

int mqttsession::connect_async(const QString& host, int port, int keepalive)
{
    return d->connect(host, port, keepalive, true);
}

int mqttsession::connect_sync(const QString& host, int port, int keepalive)
{
    return d->connect(host, port, keepalive, false);
}

int mqttsession::disconnect_sync()
{
    return d->disconnect();
}

int mqttsession::publish(int* mid, const QString& topic, const QString& payload, int qos, bool retain)
{
    if (!d->native())
        return MOSQ_ERR_INVAL;
    const QByteArray name = topic.toUtf8();
    const QByteArray bytes = payload.toUtf8();
    // Starts at 0, so that is what the caller and the log get when the library fails before
    // assigning an id.
    int id = 0;
    const int rc
        = mosquitto_publish(d->native(), &id, name.constData(), bytes.size(), orNull(bytes), qos, retain);
    // The caller may pass null when it does not need the id. on_publish is queued, so a caller on
    // the owner's thread has its id before the hook with the same mid runs.
    if (mid)
        *mid = id;
    d->log(rc == MOSQ_ERR_SUCCESS ? MOSQ_LOG_DEBUG : MOSQ_LOG_ERR,
        QStringLiteral("Publish mid %1 on '%2' (%3 bytes, qos %4, retain %5): %6")
            .arg(id)
            .arg(topic)
            .arg(bytes.size())
            .arg(qos)
            .arg(retain ? 1 : 0)
            .arg(errorText(rc, 0)));
    return rc;
}

int mqttsession::subscribe(int* mid, const QString& topic, int qos)
{
    if (!d->native())
        return MOSQ_ERR_INVAL;
    const QByteArray name = topic.toUtf8();
    int id = 0;
    const int rc = mosquitto_subscribe(d->native(), &id, name.constData(), qos);
    // Written on failure too, so the returned code, not the id, tells whether a SUBSCRIBE was
    // accepted for sending.
    if (mid)
        *mid = id;
    d->log(rc == MOSQ_ERR_SUCCESS ? MOSQ_LOG_DEBUG : MOSQ_LOG_ERR,
        QStringLiteral("Subscribe mid %1 to '%2' (qos %3): %4")
            .arg(id)
            .arg(topic)
            .arg(qos)
            .arg(errorText(rc, 0)));
    return rc;
}

int mqttsession::unsubscribe(int* mid, const QString& topic)
{
    if (!d->native())
        return MOSQ_ERR_INVAL;
    const QByteArray name = topic.toUtf8();
    int id = 0;
    const int rc = mosquitto_unsubscribe(d->native(), &id, name.constData());
    if (mid)
        *mid = id;
    d->log(rc == MOSQ_ERR_SUCCESS ? MOSQ_LOG_DEBUG : MOSQ_LOG_ERR,
        QStringLiteral("Unsubscribe mid %1 from '%2': %3").arg(id).arg(topic).arg(errorText(rc, 0)));
    return rc;
}

bool mqttsession::getConnected() const
{
    // The flag can be ahead of the hooks: it changes on the loop thread while on_connect or
    // on_disconnect is still queued.
    return d->connected;
}

const mqtthandle* mqttsession::getMosq() const
{
    // Points to a member of the Private, so it is non-null even when the native client inside it
    // could not be created.
    return &d->handle;
}

// The hooks are empty rather than pure virtual, so a subclass overrides only those it needs.
void mqttsession::on_connect(int) { }
void mqttsession::on_connect_with_flags(int, int) { }
void mqttsession::on_disconnect(int) { }
void mqttsession::on_publish(int) { }
void mqttsession::on_message(int, const QString&, const QByteArray&, int, bool) { }
void mqttsession::on_subscribe(int, int, const int*) { }
void mqttsession::on_unsubscribe(int) { }
void mqttsession::on_log(int, const QString&) { }
void mqttsession::on_error() { }

} // namespace mosquittopp
} // namespace comunication
