/*
 * Exercises the MQTT client class mosquittoqt, mostly against a real mosquitto broker that a test
 * starts for itself. A test calls the client and then polls a Recorder, which keeps the client's
 * signals with their arguments and threads, until the expected count is reached; the polling
 * macros run the event loop meanwhile. The broker's log and independent subscribers show what went
 * over the wire, and a separate process plays the client that is killed. Fixed waits after the
 * last expected signal check that nothing more happens, such as an unwanted reconnect.
 */
#include <mqttsession/mosquittoqt.h>
#include <support/mosquittobroker.h>

#include <mosquitto.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using comunication::mosquittopp::mosquittoqt;
using testsupport::MosquittoBroker;

namespace {

// Records every signal of a client with its arguments and the thread that
// delivered it. Connected directly, so the thread is the emitting one.
class Recorder
{
public:
    struct Event
    {
        QString name;
        QVariantList args;
        QThread* thread;
    };

    // The client is the context object, so the connections end with it. A direct connection runs
    // the lambda on the thread that emits; an automatic or queued one would run it on the client's
    // own thread and hide a signal emitted elsewhere.
    explicit Recorder(mosquittoqt* client)
    {
        const auto direct = Qt::DirectConnection;
        QObject::connect(
            client, &mosquittoqt::onConnect, client, [this](int rc) { add("connect", { rc }); }, direct);
        QObject::connect(
            client, &mosquittoqt::onConnect_with_flags, client,
            [this](int rc, int flags) {
                add("connect_with_flags", { rc, flags });
            },
            direct);
        QObject::connect(
            client, &mosquittoqt::onDisconnect, client, [this](int rc) { add("disconnect", { rc }); },
            direct);
        QObject::connect(
            client, &mosquittoqt::onPublish, client, [this](int mid) { add("publish", { mid }); }, direct);
        QObject::connect(
            client, &mosquittoqt::onSubscribe, client,
            [this](int mid, int count, const int* granted) {
                // The granted values are copied at once, so the record does not depend on how long
                // the pointer stays valid.
                QVariantList qos;
                for (int i = 0; i < count; ++i)
                    qos << granted[i];
                add("subscribe", { mid, count, qos });
            },
            direct);
        QObject::connect(
            client, &mosquittoqt::onUnsubscribe, client, [this](int mid) { add("unsubscribe", { mid }); },
            direct);
        QObject::connect(
            client, &mosquittoqt::onLog, client,
            [this](int level, const QString& text) {
                add("log", { level, text });
            },
            direct);
        QObject::connect(
            client, &mosquittoqt::onError, client, [this] { add("error", {}); }, direct);
        QObject::connect(
            client, &mosquittoqt::onMessage, client,
            [this](int mid, const QString& topic, const QString& payload, int length, int qos, bool retain) {
                add("message", { mid, topic, payload, length, qos, retain });
            },
            direct);
    }

    // Takes no lock itself, because all() does and the mutex is not recursive; locking here as
    // well would deadlock. last() and logLines() follow the same rule.
    int count(const QString& name) const { return all(name).size(); }

    QList<QVariantList> all(const QString& name) const
    {
        QMutexLocker lock(&mutex_);
        QList<QVariantList> result;
        for (const Event& event : events_) {
            if (event.name == name)
                result << event.args;
        }
        return result;
    }

    // Gives an empty list if nothing was recorded, so a caller that indexes into the result has to
    // wait for a count first.
    QVariantList last(const QString& name) const
    {
        const QList<QVariantList> found = all(name);
        return found.isEmpty() ? QVariantList() : found.last();
    }

    QList<QThread*> threads() const
    {
        QMutexLocker lock(&mutex_);
        QList<QThread*> result;
        for (const Event& event : events_)
            result << event.thread;
        return result;
    }

    QStringList logLines() const
    {
        QStringList lines;
        for (const QVariantList& args : all("log"))
            lines << args.at(1).toString();
        return lines;
    }

private:
    // Runs inside the emission, so currentThread() is the emitting thread. The lock is needed
    // because that can be a worker while the test thread reads the list.
    void add(const QString& name, const QVariantList& args)
    {
        QMutexLocker lock(&mutex_);
        events_.append({ name, args, QThread::currentThread() });
    }

    mutable QMutex mutex_;
    QList<Event> events_;
};

// Slots named and typed as the protocol engine's, which connects by name.
class EngineLike : public QObject
{
    Q_OBJECT

public:
    // One line of text for each call, in order of arrival, so that a test can compare sequence and
    // arguments together.
    QStringList calls;

public slots:
    void on_connect(int rc) { calls << QStringLiteral("connect %1").arg(rc); }
    void on_connect_with_flags(int rc, int flags)
    {
        calls << QStringLiteral("connect_with_flags %1 %2").arg(rc).arg(flags);
    }
    void on_disconnect(int rc) { calls << QStringLiteral("disconnect %1").arg(rc); }
    void on_publish(int mid) { calls << QStringLiteral("publish %1").arg(mid); }
    // The message id is left out because the broker picks it. Topic "n/1" with payload "x" at QoS
    // 2 becomes "message n/1 x 1 2 0": length, QoS and retain flag come last.
    void on_message(int, QString topic, QString payload, int payloadlen, int qos, bool retain)
    {
        calls << QStringLiteral("message %1 %2 %3 %4 %5")
                     .arg(topic, payload)
                     .arg(payloadlen)
                     .arg(qos)
                     .arg(retain);
    }
    // Reads the first granted QoS only, which is enough for a subscription to a single topic
    // filter.
    void on_subscribe(int mid, int qos_count, const int* granted_qos)
    {
        calls << QStringLiteral("subscribe %1 %2 %3").arg(mid).arg(qos_count).arg(granted_qos[0]);
    }
    void on_unsubscribe(int mid) { calls << QStringLiteral("unsubscribe %1").arg(mid); }
    // Adds nothing to calls, so the counts in connectsByName() do not depend on log output.
    void on_log(int, QString) { }
    void on_error() { calls << QStringLiteral("error"); }
};

// Port 0 lets the system choose a free port. The server closes when probe goes out of scope, so
// its listener is gone by the time the caller uses the number.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestMqttSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void freshClient();
    void clientWithoutHandle();
    void loopInterval();
    void roundTrip();
    void connectSync();
    void connectsByName();
    void signalsOnOwnerThread();
    void credentials_data();
    void credentials();
    void tls();
    void tlsCaFileUnusable_data();
    void tlsCaFileUnusable();
    void tlsOtherHost_data();
    void tlsOtherHost();
    void willReadBack();
    void willReachesSubscriberWhenKilled();
    void brokerGoesAway_data();
    void brokerGoesAway();
    void noBrokerAtPort();
    void reconnectStopsOnDisconnect();
    void destroyWhileBusy_data();
    void destroyWhileBusy();
    void loggingKeepsSecrets();
};

// Qt Test runs initTestCase() before the others and skips them all if it fails, so a missing
// broker is reported once.
void TestMqttSession::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral("/usr/sbin/mosquitto")), "the mosquitto broker is not installed");
}

// No broker runs here. The checks cover the state right after construction and arguments that are
// refused before any connection exists.
void TestMqttSession::freshClient()
{
    mosquittoqt client(QStringLiteral("fresh"), true, true);
    QCOMPARE(client.clientId(), QStringLiteral("fresh"));
    QVERIFY(client.autoconnect());
    QVERIFY(!client.getConnected());
    QVERIFY(client.getMosq() != nullptr);
    QVERIFY(client.getMosq()->native() != nullptr);
    QVERIFY(!client.getMosq()->has_will());
    QVERIFY(!client.logging());
    QCOMPARE(client.disconnect_sync(), int(MOSQ_ERR_NO_CONN));
    // Empty credentials are "none".
    QCOMPARE(client.username_pw_set(QString(), QString()), 0);
    // A password needs a user name.
    QCOMPARE(client.username_pw_set(QString(), QStringLiteral("x")), int(MOSQ_ERR_INVAL));
    QCOMPARE(client.connect_async(QString(), 1883, 10), int(MOSQ_ERR_INVAL));
}

void TestMqttSession::clientWithoutHandle()
{
    // libmosquitto needs a client id for a persistent session.
    mosquittoqt client(QString(), false, false);
    // The wrapper object exists even though the library's handle does not. Calls on such a client
    // must fail with MOSQ_ERR_INVAL instead of crashing.
    QVERIFY(client.getMosq() != nullptr);
    QVERIFY(client.getMosq()->native() == nullptr);
    int mid = 0;
    QCOMPARE(client.connect_async(QStringLiteral("127.0.0.1"), 1883, 10), int(MOSQ_ERR_INVAL));
    QCOMPARE(client.publish(&mid, QStringLiteral("a"), QStringLiteral("b"), 0, false), int(MOSQ_ERR_INVAL));
    QCOMPARE(client.will_set(QStringLiteral("a"), QStringLiteral("b"), 0, false), int(MOSQ_ERR_INVAL));
    QCOMPARE(client.tls_set(QStringLiteral("/nonexistent")), int(MOSQ_ERR_INVAL));
}

// The default is 3 and values are clamped to the range 1 to 1000: 0 becomes 1, 60000 becomes 1000,
// and 20 is taken as it is.
void TestMqttSession::loopInterval()
{
    mosquittoqt client(QStringLiteral("interval"), true, false);
    QCOMPARE(client.loopInterval(), 3);
    client.setLoopInterval(20);
    QCOMPARE(client.loopInterval(), 20);
    client.setLoopInterval(0);
    QCOMPARE(client.loopInterval(), 1);
    client.setLoopInterval(60000);
    QCOMPARE(client.loopInterval(), 1000);
}

void TestMqttSession::roundTrip()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("roundtrip"), true, true);
    Recorder rec(&client);

    QCOMPARE(client.connect_async(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 1);
    QCOMPARE(rec.last("connect"), QVariantList({ 0 }));
    QCOMPARE(rec.last("connect_with_flags"), QVariantList({ 0, 0 }));
    QVERIFY(client.getConnected());

    int subMid = 0;
    QCOMPARE(client.subscribe(&subMid, QStringLiteral("rt/#"), 1), 0);
    QVERIFY(subMid > 0);
    QTRY_COMPARE(rec.count("subscribe"), 1);
    // One topic filter gives one granted QoS, so the signal carries the message id, a count of 1
    // and the list { 1 }.
    QCOMPARE(rec.last("subscribe"), QVariantList({ subMid, 1, QVariantList({ 1 }) }));

    // What the client publishes reaches another client on the wire ...
    std::unique_ptr<testsupport::MosquittoSubscriber> outside = broker.subscribe(QStringLiteral("rt/#"), 1);
    QVERIFY2(outside, qPrintable(broker.errorString()));
    // Two of these characters take two bytes each in UTF-8, so the text has 13 characters but 15
    // bytes. A length counted in characters would fail the comparison of the received message
    // below.
    const QString text = QStringLiteral("grüße {\"d\":1}");
    int pubMid = 0;
    // The outside subscriber is opened before this call because the message is not retained, and
    // one that came later would miss it.
    QCOMPARE(client.publish(&pubMid, QStringLiteral("rt/a"), text, 1, false), 0);
    QVERIFY(pubMid > 0);
    QTRY_COMPARE(rec.count("publish"), 1);
    QCOMPARE(rec.last("publish"), QVariantList({ pubMid }));
    QVERIFY(outside->waitForMessages(1));
    QCOMPARE(outside->messages().first().topic, QStringLiteral("rt/a"));
    QCOMPARE(outside->messages().first().payload, text.toUtf8());

    // ... and comes back through its own subscription, length in bytes.
    QTRY_COMPARE(rec.count("message"), 1);
    const QVariantList own = rec.last("message");
    QVERIFY(own.at(0).toInt() > 0); // the broker's mid of the QoS 1 delivery
    QCOMPARE(own.mid(1), QVariantList({ QStringLiteral("rt/a"), text, text.toUtf8().size(), 1, false }));

    // A message from outside, retained.
    QVERIFY2(
        broker.publish(QStringLiteral("rt/b"), "from outside", 0, true), qPrintable(broker.errorString()));
    QTRY_COMPARE(rec.count("message"), 2);
    // The message was published as retained, yet the flag arrives as false: a broker sets it only
    // when it delivers a stored message to a new subscription, not on live delivery to an existing
    // one.
    QCOMPARE(rec.last("message").mid(1),
        QVariantList({ QStringLiteral("rt/b"), QStringLiteral("from outside"), 12, 0, false }));

    int unsubMid = 0;
    QCOMPARE(client.unsubscribe(&unsubMid, QStringLiteral("rt/#")), 0);
    QVERIFY(unsubMid > 0);
    QTRY_COMPARE(rec.count("unsubscribe"), 1);
    QCOMPARE(rec.last("unsubscribe"), QVariantList({ unsubMid }));

    QCOMPARE(client.disconnect_sync(), 0);
    // The state has changed by the time disconnect_sync() returns, while the signal may still need
    // the event loop, hence the polling that follows.
    QVERIFY(!client.getConnected());
    QTRY_COMPARE(rec.count("disconnect"), 1);
    QCOMPARE(rec.last("disconnect"), QVariantList({ 0 }));
    QCOMPARE(rec.count("error"), 0);
    QTRY_VERIFY(broker.log().contains(QStringLiteral("Received DISCONNECT from roundtrip")));

    // The Recorder's connections are direct, so this shows that the client emitted each signal on
    // the thread that owns it and none from a network thread.
    for (QThread* thread : rec.threads())
        QCOMPARE(thread, QThread::currentThread());

    // The same session connects again.
    QCOMPARE(client.connect_async(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 2);
    QCOMPARE(rec.last("connect"), QVariantList({ 0 }));
    QVERIFY(client.getConnected());
}

void TestMqttSession::connectSync()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("sync"), true, false);
    Recorder rec(&client);
    QCOMPARE(client.connect_sync(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 1);
    QCOMPARE(rec.last("connect"), QVariantList({ 0 }));

    // Connecting while connected leaves the old connection cleanly first.
    QCOMPARE(client.connect_sync(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 2);
    // Exactly one disconnect with code 0: the first connection was closed in order and not
    // reported as lost.
    QCOMPARE(rec.all("disconnect"), QList<QVariantList>({ { 0 } }));
    QVERIFY(client.getConnected());
}

void TestMqttSession::connectsByName()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("byname"), true, false);
    EngineLike engine;
    // String-based connect() compares normalised signatures at run time and returns false on a
    // mismatch. A changed parameter type in the client's signals therefore shows up here and not
    // at compile time. A const QString& parameter counts as QString.
    QVERIFY(QObject::connect(&client, SIGNAL(onConnect(int)), &engine, SLOT(on_connect(int))));
    QVERIFY(QObject::connect(
        &client, SIGNAL(onConnect_with_flags(int, int)), &engine, SLOT(on_connect_with_flags(int, int))));
    QVERIFY(QObject::connect(&client, SIGNAL(onDisconnect(int)), &engine, SLOT(on_disconnect(int))));
    QVERIFY(QObject::connect(&client, SIGNAL(onPublish(int)), &engine, SLOT(on_publish(int))));
    QVERIFY(QObject::connect(&client, SIGNAL(onSubscribe(int, int, const int*)), &engine,
        SLOT(on_subscribe(int, int, const int*))));
    QVERIFY(QObject::connect(&client, SIGNAL(onUnsubscribe(int)), &engine, SLOT(on_unsubscribe(int))));
    QVERIFY(QObject::connect(&client, SIGNAL(onLog(int, QString)), &engine, SLOT(on_log(int, QString))));
    QVERIFY(QObject::connect(&client, SIGNAL(onError()), &engine, SLOT(on_error())));
    QVERIFY(QObject::connect(&client, SIGNAL(onMessage(int, QString, QString, int, int, bool)), &engine,
        SLOT(on_message(int, QString, QString, int, int, bool))));

    QCOMPARE(client.connect_async(broker.host(), broker.port(), 10), 0);
    // The expected totals add up like this: connect and connect_with_flags make 2; subscribe,
    // publish and message bring it to 5, unsubscribe to 6 and disconnect to 7.
    QTRY_COMPARE(engine.calls.size(), 2);
    int subMid = 0;
    int pubMid = 0;
    int unsubMid = 0;
    QCOMPARE(client.subscribe(&subMid, QStringLiteral("n/#"), 2), 0);
    // There is no need to wait for the subscription first. The broker handles the packets of one
    // connection in order, so the subscription is in place when this message reaches it.
    QCOMPARE(client.publish(&pubMid, QStringLiteral("n/1"), QStringLiteral("x"), 2, false), 0);
    QTRY_COMPARE(engine.calls.size(), 5);
    QCOMPARE(client.unsubscribe(&unsubMid, QStringLiteral("n/#")), 0);
    QTRY_COMPARE(engine.calls.size(), 6);
    QCOMPARE(client.disconnect_sync(), 0);
    QTRY_COMPARE(engine.calls.size(), 7);

    QCOMPARE(engine.calls.mid(0, 3),
        QStringList({ QStringLiteral("connect 0"), QStringLiteral("connect_with_flags 0 0"),
            QStringLiteral("subscribe %1 1 2").arg(subMid) }));
    // The broker's delivery and our PUBCOMP may come in either order.
    QVERIFY(engine.calls.contains(QStringLiteral("publish %1").arg(pubMid)));
    QVERIFY(engine.calls.contains(QStringLiteral("message n/1 x 1 2 0")));
    QCOMPARE(engine.calls.mid(5),
        QStringList({ QStringLiteral("unsubscribe %1").arg(unsubMid), QStringLiteral("disconnect 0") }));
}

void TestMqttSession::signalsOnOwnerThread()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    QThread worker;
    worker.start();
    // Created without a parent, since moveToThread() refuses an object that has one.
    auto* client = new mosquittoqt(QStringLiteral("worker"), true, false);
    client->moveToThread(&worker);
    Recorder rec(client);
    // Runs fn on the client's thread and waits until it has finished, so the lambdas may capture
    // locals by reference. Calling this from the worker itself would deadlock.
    auto onWorker
        = [client](auto fn) { QMetaObject::invokeMethod(client, fn, Qt::BlockingQueuedConnection); };

    int rc = -1;
    onWorker([&] { rc = client->connect_sync(broker.host(), broker.port(), 10); });
    QCOMPARE(rc, 0);
    QTRY_COMPARE(rec.count("connect"), 1);
    // Any thread may ask for the state.
    QVERIFY(client->getConnected());
    onWorker([&] {
        int mid = 0;
        client->subscribe(&mid, QStringLiteral("w/#"), 0);
        client->publish(&mid, QStringLiteral("w/x"), QStringLiteral("1"), 0, false);
    });
    QTRY_COMPARE(rec.count("message"), 1);
    QCOMPARE(rec.count("subscribe"), 1);

    QElapsedTimer timer;
    timer.start();
    // The client is destroyed on its own thread, as a QObject with live timers or pending events
    // requires. The time limit catches a destructor that hangs on network work.
    onWorker([client] { delete client; });
    QVERIFY(timer.elapsed() < 3000);
    worker.quit();
    // Destroying a QThread that still runs aborts the program, so the thread has to end before
    // worker goes out of scope.
    QVERIFY(worker.wait(5000));

    // The Recorder outlives the client here, so the list also covers signals sent during
    // destruction.
    const QList<QThread*> threads = rec.threads();
    QVERIFY(!threads.isEmpty());
    for (QThread* thread : threads)
        QCOMPARE(thread, &worker);
}

void TestMqttSession::credentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // This broker is never started and only supplies a user name and password. The "right" row
    // therefore needs them to be the same in the separate broker that credentials() builds.
    MosquittoBroker names(MosquittoBroker::Auth::Password);
    QTest::newRow("right") << names.user() << names.password() << true;
    QTest::newRow("wrong password") << names.user() << QStringLiteral("nope") << false;
    QTest::newRow("unknown user") << QStringLiteral("nobody") << names.password() << false;
    QTest::newRow("anonymous") << QString() << QString() << false;
}

void TestMqttSession::credentials()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    MosquittoBroker broker(MosquittoBroker::Auth::Password);
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("creds"), true, true);
    Recorder rec(&client);
    QCOMPARE(client.username_pw_set(user, password), 0);

    QCOMPARE(client.connect_async(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 1);
    const int rc = rec.last("connect").at(0).toInt();
    if (accepted) {
        QCOMPARE(rc, 0);
        QVERIFY(client.getConnected());
        return;
    }
    // Either refusal code will do, but connect_with_flags and disconnect must then carry the same
    // one.
    QVERIFY2(rc == 4 || rc == 5, qPrintable(QString::number(rc)));
    QCOMPARE(rec.last("connect_with_flags").at(0).toInt(), rc);
    QTRY_COMPARE(rec.count("disconnect"), 1);
    QCOMPARE(rec.last("disconnect"), QVariantList({ rc }));
    QVERIFY(!client.getConnected());

    // Reported once; no second attempt follows.
    QTest::qWait(2500);
    QCOMPARE(rec.count("connect"), 1);
    QCOMPARE(rec.count("disconnect"), 1);
    QCOMPARE(rec.count("error"), 0);
    // The broker's log also counts attempts that the client makes without a signal. Autoconnect is
    // on, so this checks that a refused login does not start the retries that follow a lost
    // connection.
    QCOMPARE(broker.logCount(QStringLiteral("Sending CONNACK to")), 1);
}

void TestMqttSession::tls()
{
    // As a paired panel: TLS with the broker's CA, and a user with a password.
    MosquittoBroker broker(MosquittoBroker::Auth::Password, MosquittoBroker::Tls::Loopback);
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("tlsclient"), true, false);
    Recorder rec(&client);
    // Credentials, CA and host check are all set before connecting, because the TLS handshake and
    // the CONNECT packet use them.
    QCOMPARE(client.username_pw_set(broker.user(), broker.password()), 0);
    QCOMPARE(client.tls_set(broker.caFile(), QString(), QString(), QString(), nullptr), 0);
    QCOMPARE(client.tls_insecure_set(false), 0);
    QCOMPARE(client.connect_async(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 1);
    QCOMPARE(rec.last("connect"), QVariantList({ 0 }));

    std::unique_ptr<testsupport::MosquittoSubscriber> outside = broker.subscribe(QStringLiteral("s/#"), 2);
    QVERIFY2(outside, qPrintable(broker.errorString()));
    int mid = 0;
    QCOMPARE(client.subscribe(&mid, QStringLiteral("s/#"), 2), 0);
    QTRY_COMPARE(rec.count("subscribe"), 1);
    QCOMPARE(client.publish(&mid, QStringLiteral("s/1"), QStringLiteral("over tls"), 2, false), 0);
    QTRY_COMPARE(rec.count("message"), 1);
    QCOMPARE(rec.last("message").at(2), QVariant(QStringLiteral("over tls")));
    QVERIFY(outside->waitForMessages(1));
    QCOMPARE(outside->messages().first().payload, QByteArray("over tls"));
    // The broker delivers at the lower of the publisher's and the subscriber's QoS, so a 2 here
    // means that both sides really used 2.
    QCOMPARE(outside->messages().first().qos, 2);
}

void TestMqttSession::tlsCaFileUnusable_data()
{
    QTest::addColumn<QString>("content"); // null: no file
    QTest::addColumn<int>("rc");
    // A null string makes no file and fails as a bad argument. A file that exists but holds no
    // certificate, even one of zero bytes, has an error code of its own.
    QTest::newRow("missing") << QString() << int(MOSQ_ERR_INVAL);
    QTest::newRow("no certificate") << QStringLiteral("not a certificate\n") << int(comunication::mosquittopp::mqttsession::TLS_CA_FILE_FORMAT);
    QTest::newRow("empty") << QStringLiteral("") << int(comunication::mosquittopp::mqttsession::TLS_CA_FILE_FORMAT);
}

void TestMqttSession::tlsCaFileUnusable()
{
    QFETCH(QString, content);
    QFETCH(int, rc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ca.crt"));
    if (!content.isNull()) {
        // The file object lives only in this block, so the text is flushed and the file closed
        // before tls_set() reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    mosquittoqt client(QStringLiteral("badca"), true, false);
    QCOMPARE(client.tls_set(path), rc);
}

void TestMqttSession::tlsOtherHost_data()
{
    QTest::addColumn<bool>("insecure");
    QTest::newRow("verified") << false;
    QTest::newRow("insecure") << true;
}

void TestMqttSession::tlsOtherHost()
{
    QFETCH(bool, insecure);
    MosquittoBroker broker(MosquittoBroker::Auth::Anonymous, MosquittoBroker::Tls::OtherHost);
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("tlsother"), true, true);
    // Logging is off by default, and the certificate message checked below arrives only as a log
    // signal.
    client.setLogging(true);
    Recorder rec(&client);
    QCOMPARE(client.tls_set(broker.caFile()), 0);
    // Both rows use the broker's own CA and the same kind of certificate, so this switch alone
    // decides whether the connection is made.
    QCOMPARE(client.tls_insecure_set(insecure), 0);
    const int rc = client.connect_sync(broker.host(), broker.port(), 10);
    if (insecure) {
        QCOMPARE(rc, 0);
        QTRY_COMPARE(rec.count("connect"), 1);
        QCOMPARE(rec.last("connect"), QVariantList({ 0 }));
        return;
    }
    // The handshake may fail inside connect_sync already, when the broker
    // answers fast, or afterwards in the network loop.
    if (rc == 0) {
        QTRY_COMPARE(rec.count("disconnect"), 1);
        QCOMPARE(rec.last("disconnect"), QVariantList({ 14 }));
        QCOMPARE(rec.count("error"), 1);
        QVERIFY2(rec.logLines().join('\n').contains(QStringLiteral("certificate verify failed")),
            qPrintable(rec.logLines().join('\n')));
    } else {
        QCOMPARE(rc, int(MOSQ_ERR_TLS));
    }
    QCOMPARE(rec.count("connect"), 0);
    QVERIFY(!client.getConnected());
    // The CONNECT never left in clear: the broker never met the client.
    QVERIFY(!broker.log().contains(QStringLiteral(" as tlsother")));
    QTest::qWait(1500);
    // A failure returned by connect_sync() is not repeated as a signal, so the count is 0 in that
    // case and 1 if the loop found the failure. Autoconnect is on, so the wait would also reveal a
    // retry.
    QCOMPARE(rec.count("disconnect"), rc == 0 ? 1 : 0);
    QCOMPARE(rec.count("connect"), 0);
    QVERIFY(!broker.log().contains(QStringLiteral(" as tlsother")));
}

void TestMqttSession::willReadBack()
{
    mosquittoqt client(QStringLiteral("will"), true, false);
    // Later changes made through client are read back through this pointer. No broker is needed,
    // because a will stays local until it is sent with CONNECT.
    const auto* handle = client.getMosq();
    const QString payload = QStringLiteral("{\"d\":{\"connected\":false,\"hostname\":\"Küche\"}}");
    QCOMPARE(client.will_set(QStringLiteral("local/inst/client@x/presentation"), payload, 2, true), 0);
    QVERIFY(handle->has_will());
    QCOMPARE(handle->will_topic(), QStringLiteral("local/inst/client@x/presentation"));
    QCOMPARE(handle->will_payload(), payload);
    QCOMPARE(handle->will_payload_bytes(), payload.toUtf8());
    // The length counts bytes: the ü takes two, so it is one more than the number of characters.
    QCOMPARE(handle->will_payloadlen(), payload.toUtf8().size());
    QCOMPARE(handle->will_qos(), 2);
    QCOMPARE(handle->will_retain(), true);

    // A refused will leaves the stored one in place, as libmosquitto does.
    QCOMPARE(client.will_set(QStringLiteral("wild/#"), QStringLiteral("x"), 1, false), int(MOSQ_ERR_INVAL));
    // QoS goes up to 2 only, and below, a will without a topic is refused too.
    QCOMPARE(client.will_set(QStringLiteral("t"), QStringLiteral("x"), 3, false), int(MOSQ_ERR_INVAL));
    QCOMPARE(client.will_set(QString(), QStringLiteral("x"), 0, false), int(MOSQ_ERR_INVAL));
    QCOMPARE(handle->will_topic(), QStringLiteral("local/inst/client@x/presentation"));
    QCOMPARE(handle->will_qos(), 2);

    // An empty payload is a will too.
    QCOMPARE(client.will_set(QStringLiteral("t/empty"), QString(), 0, false), 0);
    QCOMPARE(handle->will_payloadlen(), 0);
    QCOMPARE(handle->will_retain(), false);

    QCOMPARE(client.will_clear(), 0);
    QVERIFY(!handle->has_will());
    QVERIFY(handle->will_topic().isEmpty());
    QCOMPARE(handle->will_payloadlen(), 0);
}

void TestMqttSession::willReachesSubscriberWhenKilled()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    std::unique_ptr<testsupport::MosquittoSubscriber> watcher = broker.subscribe(QStringLiteral("will/#"), 1);
    QVERIFY2(watcher, qPrintable(broker.errorString()));

    const QString payload = QStringLiteral("{\"d\":{\"connected\":false}}");
    // The client runs in a process of its own because destroying one in this process would send
    // DISCONNECT, after which the broker discards the will.
    QProcess doomed;
    doomed.start(QStringLiteral(MQTTSESSION_WILLCLIENT),
        { broker.host(), QString::number(broker.port()), QStringLiteral("doomed"),
            QStringLiteral("will/doomed"), payload });
    QVERIFY2(doomed.waitForStarted(), qPrintable(doomed.errorString()));
    // The output may come in pieces, so each poll appends to said. The wait also ends when the
    // process dies, and the checks after it then fail without sitting out the timeout.
    QByteArray said;
    QTRY_VERIFY2(
        (said += doomed.readAllStandardOutput()).contains("connected") || doomed.state() != QProcess::Running,
        "no answer from the will client");
    QCOMPARE(said, QByteArray("connected\n"));
    QCOMPARE(doomed.state(), QProcess::Running);
    // Nothing may have arrived yet; otherwise the message counted after the kill might not be the
    // will.
    QCOMPARE(watcher->messages().size(), 0);

    doomed.kill(); // SIGKILL: no DISCONNECT, the broker publishes the will
    QVERIFY(doomed.waitForFinished(5000));
    QVERIFY(watcher->waitForMessages(1, 10000));
    const testsupport::MosquittoSubscriber::Message will = watcher->messages().first();
    QCOMPARE(will.topic, QStringLiteral("will/doomed"));
    QCOMPARE(will.payload, payload.toUtf8());
    // The subscription asks for QoS 1 and the broker delivers at the lower value, so a will stored
    // with QoS 0 would show here.
    QCOMPARE(will.qos, 1);
}

void TestMqttSession::brokerGoesAway_data()
{
    QTest::addColumn<bool>("autoconnect");
    QTest::newRow("autoconnect") << true;
    QTest::newRow("no autoconnect") << false;
}

void TestMqttSession::brokerGoesAway()
{
    QFETCH(bool, autoconnect);
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("abandoned"), true, autoconnect);
    Recorder rec(&client);
    QCOMPARE(client.connect_async(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 1);

    broker.stop();
    // Losing the broker gives code 7 and one error, unlike the requested disconnect in
    // roundTrip(), which gives 0 and no error.
    QTRY_COMPARE(rec.count("disconnect"), 1);
    QCOMPARE(rec.last("disconnect"), QVariantList({ 7 }));
    QCOMPARE(rec.count("error"), 1);
    QVERIFY(!client.getConnected());

    // The client is not told a new address, so the autoconnect row can pass only if the broker
    // comes back at the same port.
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    if (autoconnect) {
        QTRY_COMPARE_WITH_TIMEOUT(rec.count("connect"), 2, 10000);
        QCOMPARE(rec.last("connect"), QVariantList({ 0 }));
        QVERIFY(client.getConnected());
        // Attempts that fail while the broker is down must stay silent, so the count is still the
        // one from the loss itself.
        QCOMPARE(rec.count("disconnect"), 1);
    } else {
        QTest::qWait(2500);
        QCOMPARE(rec.count("connect"), 1);
        QVERIFY(!client.getConnected());
    }
    QCOMPARE(rec.count("error"), 1);
}

void TestMqttSession::noBrokerAtPort()
{
    const quint16 port = closedPort();
    {
        mosquittoqt client(QStringLiteral("nobody-sync"), true, true);
        Recorder rec(&client);
        // The return value is the only report of a failed connect_sync(). The short wait runs the
        // event loop, so a signal queued by mistake would be counted.
        QCOMPARE(client.connect_sync(QStringLiteral("127.0.0.1"), port, 10), int(MOSQ_ERR_ERRNO));
        QTest::qWait(200);
        QCOMPARE(rec.count("connect") + rec.count("disconnect") + rec.count("error"), 0);
    }
    mosquittoqt client(QStringLiteral("nobody-async"), true, true);
    Recorder rec(&client);
    // Whether the refusal is already known when the call returns depends on timing, so both
    // outcomes are accepted.
    const int rc = client.connect_async(QStringLiteral("127.0.0.1"), port, 10);
    if (rc == MOSQ_ERR_SUCCESS) {
        // The refusal of the TCP connection shows in the loop: reported once.
        QTRY_COMPARE(rec.count("disconnect"), 1);
        QCOMPARE(rec.last("disconnect"), QVariantList({ 14 }));
        QCOMPARE(rec.count("error"), 1);
        QTest::qWait(1500);
        // Autoconnect is on, and any further failed attempt must not be reported a second time.
        QCOMPARE(rec.count("disconnect"), 1);
    } else {
        QCOMPARE(rc, int(MOSQ_ERR_ERRNO));
    }
    QCOMPARE(rec.count("connect"), 0);
    QVERIFY(!client.getConnected());
}

void TestMqttSession::reconnectStopsOnDisconnect()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("patient"), true, true);
    Recorder rec(&client);
    QCOMPARE(client.connect_async(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 1);
    broker.stop();
    QTRY_COMPARE(rec.count("disconnect"), 1);

    // While it waits to reconnect, a disconnect ends the waiting, quietly.
    QElapsedTimer timer;
    timer.start();
    // The code says that no connection was open, yet the call must also cancel the pending
    // reconnect. The time limit shows that it does not sit out a long delay between attempts.
    QCOMPARE(client.disconnect_sync(), int(MOSQ_ERR_NO_CONN));
    QVERIFY(timer.elapsed() < 2000);
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    QTest::qWait(2500);
    // The broker is back, which makes the client connect a second time in brokerGoesAway(). Here
    // the count must stay at 1.
    QCOMPARE(rec.count("connect"), 1);
    QCOMPARE(rec.count("disconnect"), 1);
}

void TestMqttSession::destroyWhileBusy_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("later");
    // Three states and two ways of deletion give six rows.
    for (const char* state : { "connected", "connecting", "reconnecting" }) {
        QTest::newRow(qPrintable(QStringLiteral("%1, delete").arg(QLatin1String(state))))
            << QString::fromLatin1(state) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, deleteLater").arg(QLatin1String(state))))
            << QString::fromLatin1(state) << true;
    }
}

void TestMqttSession::destroyWhileBusy()
{
    QFETCH(QString, state);
    QFETCH(bool, later);
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    // QPointer becomes null when the object is destroyed, which is how the end of deleteLater() is
    // noticed.
    QPointer<mosquittoqt> client = new mosquittoqt(QStringLiteral("mortal"), true, true);
    int connects = 0;
    QObject::connect(client, &mosquittoqt::onConnect, [&connects](int) { ++connects; });
    QCOMPARE(client->connect_async(broker.host(), broker.port(), 10), 0);
    // In the "connecting" rows the client is destroyed without waiting for onConnect, so the
    // attempt may still be under way.
    if (state != QLatin1String("connecting"))
        QTRY_COMPARE(connects, 1);
    if (state == QLatin1String("reconnecting")) {
        broker.stop();
        QTRY_VERIFY(!client->getConnected());
    }

    QElapsedTimer timer;
    timer.start();
    if (later) {
        client->deleteLater();
        // The polling runs the event loop, which carries out the deferred deletion.
        QTRY_VERIFY(client.isNull());
    } else {
        delete client;
    }
    // The limit catches a destructor that waits for the network or for the next reconnect attempt.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    // Only this state has an open connection to close. Destruction must still send DISCONNECT, or
    // the broker would take the client for lost.
    if (state == QLatin1String("connected"))
        QTRY_VERIFY(broker.log().contains(QStringLiteral("Received DISCONNECT from mortal")));
}

void TestMqttSession::loggingKeepsSecrets()
{
    MosquittoBroker broker(MosquittoBroker::Auth::Password);
    QVERIFY2(broker.start(), qPrintable(broker.errorString()));
    mosquittoqt client(QStringLiteral("talkative"), true, false);
    Recorder rec(&client);

    // Off: nothing.
    QCOMPARE(client.username_pw_set(broker.user(), broker.password()), 0);
    QCOMPARE(client.connect_async(broker.host(), broker.port(), 10), 0);
    QTRY_COMPARE(rec.count("connect"), 1);
    QCOMPARE(rec.count("log"), 0);

    client.setLogging(true);
    QVERIFY(client.logging());
    // Set again because the first call ran with logging off; only from here on could the user name
    // or password reach the log.
    QCOMPARE(client.username_pw_set(broker.user(), broker.password()), 0);
    QCOMPARE(
        client.will_set(QStringLiteral("talk/will"), QStringLiteral("will-secret-payload"), 1, false), 0);
    const QString secret = QStringLiteral("payload-secret-1234567890");
    int mid = 0;
    QCOMPARE(client.subscribe(&mid, QStringLiteral("talk/#"), 1), 0);
    QCOMPARE(client.publish(&mid, QStringLiteral("talk/x"), secret, 1, false), 0);
    QTRY_COMPARE(rec.count("message"), 1);
    QTRY_VERIFY(rec.count("log") > 0);

    const QStringList lines = rec.logLines();
    const QString all = lines.join('\n');
    QVERIFY2(all.contains(QStringLiteral("talk/x")), qPrintable(all));
    // A payload is logged by its size, 25 bytes for this one, and not by its text.
    QVERIFY2(all.contains(QStringLiteral("%1 bytes").arg(secret.toUtf8().size())), qPrintable(all));
    QVERIFY2(all.contains(broker.user()), qPrintable(all));
    QVERIFY(!all.contains(secret));
    QVERIFY(!all.contains(QStringLiteral("will-secret-payload")));
    QVERIFY(!all.contains(broker.password()));
    for (const QVariantList& args : rec.all("log")) {
        const int level = args.at(0).toInt();
        // libmosquitto's levels are single-bit flags, so testing for equality also rejects a value
        // that combines two of them.
        QVERIFY2(level == MOSQ_LOG_INFO || level == MOSQ_LOG_NOTICE || level == MOSQ_LOG_WARNING
                || level == MOSQ_LOG_ERR || level == MOSQ_LOG_DEBUG,
            qPrintable(QString::number(level)));
    }

    client.setLogging(false);
    QTest::qWait(200); // lines posted before are delivered
    const int logged = rec.count("log");
    QCOMPARE(client.publish(&mid, QStringLiteral("talk/y"), secret, 1, false), 0);
    // The second message proves that a full publish and delivery took place, so an unchanged log
    // count means silence and not inactivity.
    QTRY_COMPARE(rec.count("message"), 2);
    QCOMPARE(rec.count("log"), logged);
}

// A core application is enough, since no test opens a window. Q_OBJECT classes in a .cpp file need
// the generated .moc file included after their definitions.
QTEST_GUILESS_MAIN(TestMqttSession)
#include "tst_mqttsession.moc"
