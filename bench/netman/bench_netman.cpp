// NetMan's intake of a live-value stream, end to end: a server role in this
// process publishes realtime item statuses at a steady rate through a private
// mosquitto to NetMan in client mode, on its own thread as the program runs
// it; 300 elements on the main thread take every live value the way the
// element model wires them. Reports what arrived, NetMan's intake rate against
// mosquitto_sub on the same stream, and the worst stall of the main thread.

#include "../benchbroker.h"

#include <database/persistent/objects/elements/psoe_onoff.h>
#include <libmosquittoproto/protoserver.h>
#include <logs/classlogs.h>
#include <netman/netman.h>
#include <storecore/storehost.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

using comunication::protoserver_t;

const QString INSTALLATION = QStringLiteral("bench.netman");
const QString SERVER_ID = QStringLiteral("server@bench");
const QString ITEMS = QStringLiteral("status/DB/realtime/items/objects_list");
constexpr int ELEMENTS = 300;
// Serves as the timer interval and as the part of each measured gap that counts as normal: two
// timeouts 40 ms apart make a stall of 24 ms.
constexpr int FRAME_MS = 16;
constexpr int STALL_GOAL_MS = 50;
constexpr int SETUP_TIMEOUT_MS = 15000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

int fail(const QString& why)
{
    QTextStream(stderr) << "bench_netman: " << why << '\n';
    return 1;
}

// The core's side: a master that publishes live values at a steady rate, on
// its own thread. Each value is the running number of its status, so that
// every status changes its item and the receivers can tell them apart.
class Publisher : public protoserver_t
{
public:
    Publisher(const QJsonObject& config, int total, int rate)
        : protoserver_t(QStringLiteral("bench"), config, true, SERVER_ID, false), total(total), rate(rate)
    { }

    void publishItem(const QString& key, const QString& value)
    {
        eventPublish(QJsonObject { { QStringLiteral("topic"), ITEMS + QLatin1Char('/') + key },
                         { QStringLiteral("destination"), QStringLiteral("all") },
                         { QStringLiteral("payload"), QJsonObject { { QStringLiteral("value"), value } } } },
            comunication::utility::QOS_2, false);
    }

    // On the publisher's thread: a tick every few milliseconds sends what the
    // rate asks for by then.
    void begin()
    {
        // This has to run on the publisher's own thread, because the timer is created here as a
        // child of the object and a child must live in its parent's thread.
        clock.start();
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, this, [this, timer] {
            // The target comes from elapsed time, not from the number of ticks, so a late tick
            // catches up in one burst. At 1000 per second a tick after 5 ms gives 5 * 1000 / 1000
            // + 1 = 6 statuses due. The added 1 lets the first tick send something, and total caps
            // the end.
            const qint64 due = qMin<qint64>(total, clock.elapsed() * rate / 1000 + 1);
            while (published < due) {
                const int seq = published;
                // Keys run from 1 to ELEMENTS and then start over: status 299 goes to key 300, and
                // status 300 goes to key 1 with the value "300".
                publishItem(QString::number(seq % ELEMENTS + 1), QString::number(seq));
                ++published;
            }
            if (published >= total)
                timer->stop();
        });
        timer->start(5);
    }

    // Written on the publisher's thread and read by main for the report, hence atomic.
    std::atomic<int> published { 0 };

private:
    int total;
    int rate;
    QElapsedTimer clock;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int rate = 1000;
    int seconds = 10;
    if (!bench::streamArguments(&rate, &seconds)) {
        QTextStream(stderr) << "usage: bench_netman [--rate STATUSES_PER_SECOND] [--seconds S]\n";
        return 2;
    }
    const int total = rate * seconds;
    ::utility::logs::classlogs::getInstance()->setVerbosityStdout(::utility::logs::LOG_FATAL);

    bench::Broker broker;
    QString error;
    if (!broker.start(&error))
        return fail(error);

    // NetMan in client mode on a device of its own, on its own thread.
    QTemporaryDir root;
    QDir().mkpath(root.filePath(QStringLiteral("1")));
    QFile config(root.filePath(QStringLiteral("1/comunication.json")));
    if (!config.open(QIODevice::WriteOnly)
        || config.write(QJsonDocument(
               QJsonObject { { QStringLiteral("global"), broker.global(INSTALLATION) },
                   { QStringLiteral("connect"),
                       QJsonObject { { QStringLiteral("username"), QStringLiteral("bench") } } } })
                            .toJson())
            < 0)
        return fail(QStringLiteral("cannot write the broker settings"));
    // The write above may still sit in QFile's buffer. Closing flushes it, so that NetMan finds a
    // complete file when it is initialized.
    config.close();

    QThread netmanThread;
    // Created without a parent, since Qt refuses to move an object that has one to another thread.
    auto* netman = new NetMan(nullptr);
    netman->moveToThread(&netmanThread);
    netmanThread.start();
    std::atomic<bool> online { false };
    // With &app as context the lambda runs on the main thread, from its event loop. Any later
    // status other than 6 sets the flag back to false.
    QObject::connect(
        netman, &NetMan::connectStatusChanged, &app, [&online](int status) { online = status == 6; });

    // The receivers, wired as the element model wires every element.
    QObject* peer = stores::StoreHost::liveValuePeer();
    std::vector<std::unique_ptr<database::persistent::objects::psoe_onoff>> elements;
    const auto queuedOnce = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    for (int i = 0; i < ELEMENTS; ++i) {
        auto element = std::make_unique<database::persistent::objects::psoe_onoff>();
        // The same keys 1 to 300 that the publisher cycles through, so each key of the stream
        // belongs to one element.
        element->setFunction_map(QVariantMap { { QStringLiteral("onoff"), QString::number(i + 1) } });
        // The peer is known here only as a QObject, so these connections name their signals and
        // slots as strings and are checked at run time, not by the compiler.
        QObject::connect(element.get(), SIGNAL(datapointCmd(QString, QString)), peer,
            SLOT(datapointCmd(QString, QString)), queuedOnce);
        // Every element listens to the same signal, so one emission queues a call for each of the
        // 300 elements on the main thread. This fan-out is a large part of the load the stall
        // figure reflects.
        QObject::connect(peer, SIGNAL(datapointEvent(QString, QString)), element.get(),
            SLOT(datapointEvent(QString, QString)), queuedOnce);
        elements.push_back(std::move(element));
    }
    // A set of running numbers, so a status that arrives twice counts once and the size can be
    // compared with the number sent.
    QSet<int> delivered;
    bool probed = false;
    QElapsedTimer streamClock;
    qint64 netmanLastMs = 0;
    QObject::connect(netman, &NetMan::datapointEvent, &app, [&](const QString& key, const QString& value) {
        if (key == QLatin1String("probe")) {
            probed = true;
            return;
        }
        bool ok = false;
        const int seq = value.toInt(&ok);
        // The clock becomes valid only when the stream starts, so values that arrive during set-up
        // leave the count and the last arrival time alone.
        if (ok && streamClock.isValid()) {
            delivered.insert(seq);
            netmanLastMs = streamClock.elapsed();
        }
    });

    QThread publisherThread;
    publisherThread.start();
    auto* publisher
        = new Publisher(QJsonObject { { QStringLiteral("global"), broker.global(INSTALLATION) } }, total, rate);
    publisher->moveToThread(&publisherThread);
    // The order matters. NetMan is shut down on its own thread while that thread's event loop
    // still runs, and its deferred deletion is carried out as the thread ends. The publisher is
    // deleted on its own thread too, because its timer must be stopped there. Both threads are
    // waited for, since a QThread must not be destroyed while it runs.
    auto cleanUp = [&] {
        QMetaObject::invokeMethod(netman, "uninitialize", Qt::BlockingQueuedConnection);
        netman->deleteLater();
        netmanThread.quit();
        netmanThread.wait();
        QMetaObject::invokeMethod(
            publisher, [publisher] { delete publisher; }, Qt::BlockingQueuedConnection);
        publisherThread.quit();
        publisherThread.wait();
    };

    QMetaObject::invokeMethod(publisher, [publisher] { publisher->connect(QString(), true); });
    // The "1" and the root path lead to the comunication.json written above. The call is by name,
    // so the argument types must match the method's signature exactly.
    QMetaObject::invokeMethod(netman, "initialize", Q_ARG(int, NetMan::NET_MAN_MODE_CLIENT),
        Q_ARG(bool, false), Q_ARG(QString, QStringLiteral("1")), Q_ARG(QString, root.path()),
        Q_ARG(bool, false), Q_ARG(QString, QStringLiteral("127.0.0.1")), Q_ARG(bool, true));
    if (!bench::waitFor([&] { return online.load(); }, SETUP_TIMEOUT_MS)) {
        cleanUp();
        return fail(QStringLiteral("NetMan did not see the core online"));
    }
    // Once the probe's value is at the main thread, every subscription is in place.
    const auto probe = [&] {
        // Each evaluation sends another probe and waits up to a second for it, so a probe
        // published too early for NetMan is followed by a new one.
        QMetaObject::invokeMethod(publisher, [publisher] { publisher->publishItem("probe", "x"); });
        return bench::waitFor([&] { return probed; }, 1000);
    };
    if (!bench::waitFor(probe, SETUP_TIMEOUT_MS)) {
        cleanUp();
        return fail(QStringLiteral("the probe value did not reach the main thread"));
    }

    const QString streamTopic = QStringLiteral("%1local/%2/%3/all/%4/#");
    QProcess subscriber;
    const QString subscriberId = QStringLiteral("bench-netman-sub-%1").arg(::getpid());
    // With the prefix the filter reads
    // forward-bridge/local/bench.netman/server@bench/all/status/DB/realtime/items/objects_list/#;
    // the plain one starts at local/. Subscribing to both covers either form.
    const QString bridged
        = streamTopic.arg(QStringLiteral("forward-bridge/"), INSTALLATION, SERVER_ID, ITEMS);
    const QString plain = streamTopic.arg(QString(), INSTALLATION, SERVER_ID, ITEMS);
    // -C makes mosquitto_sub exit after total messages, which the wait below uses as its end
    // signal. The format %l prints only the payload's length, so each message is one short line to
    // count.
    subscriber.start(QStringLiteral("mosquitto_sub"),
        { QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
            QString::number(broker.port), QStringLiteral("-i"), subscriberId, QStringLiteral("-q"),
            QStringLiteral("2"), QStringLiteral("-t"), bridged, QStringLiteral("-t"), plain,
            QStringLiteral("-C"), QString::number(total), QStringLiteral("-F"), QStringLiteral("%l") });
    // A started process is not yet a subscribed one. The broker's log line for the last filter
    // shows that the subscription is in place, without which the first statuses could be missed.
    if (!subscriber.waitForStarted(5000)
        || !bench::waitFor([&] { return broker.logHolds(subscriberId + QStringLiteral(" 2 ") + plain); },
            SETUP_TIMEOUT_MS)) {
        cleanUp();
        return fail(QStringLiteral("mosquitto_sub did not subscribe"));
    }
    int subscriberLines = 0;
    qint64 subscriberLastMs = 0;
    QByteArray pending;
    // Output arrives in arbitrary pieces, so only finished lines count and the rest waits for the
    // next read: "58\n58\n5" adds two and keeps "5".
    const auto readSubscriber = [&] {
        pending += subscriber.readAllStandardOutput();
        const int lines = pending.count('\n');
        if (lines > 0) {
            subscriberLines += lines;
            pending.remove(0, pending.lastIndexOf('\n') + 1);
            subscriberLastMs = streamClock.elapsed();
        }
    };
    QObject::connect(&subscriber, &QProcess::readyReadStandardOutput, &app, readSubscriber);

    // The frame timer: how late the main thread gets to it is how long a view would stall.
    qint64 worstStallMs = 0;
    QElapsedTimer frameClock;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, &app, [&] {
        // The first timeout only starts the clock, as there is no earlier one to measure from.
        if (frameClock.isValid())
            worstStallMs = qMax(worstStallMs, frameClock.elapsed() - FRAME_MS);
        frameClock.start();
    });

    // Must come before begin(), because values that arrive while this clock is invalid are not
    // counted.
    streamClock.start();
    frames.start(FRAME_MS);
    QMetaObject::invokeMethod(publisher, [publisher] { publisher->begin(); });
    // A lost status keeps this from coming true, so the wait then runs to its limit: 40 s for a 10
    // s stream.
    const bool finished
        = bench::waitFor([&] { return delivered.size() >= total && subscriber.state() == QProcess::NotRunning; },
            seconds * 1000 + 30000);
    frames.stop();
    subscriber.waitForFinished(1000);
    readSubscriber();
    if (subscriber.state() != QProcess::NotRunning)
        subscriber.kill();
    // Read before cleanUp(), which deletes the publisher.
    const int sent = publisher->published.load();
    cleanUp();

    // Time runs from the start of the stream to the last arrival, so a paced stream that is kept
    // up with shows about the publishing rate, not the most NetMan could take. The lower bound
    // avoids a division by zero when nothing arrived.
    const double netmanRate = delivered.size() / qMax(netmanLastMs / 1000.0, 1e-9);
    const double subscriberRate = subscriberLines / qMax(subscriberLastMs / 1000.0, 1e-9);
    out() << "netman benchmark: " << total << " realtime item statuses at " << rate
          << "/s, QoS 2, server role -> "
          << "private mosquitto on 127.0.0.1 -> NetMan (client mode, own thread) -> " << ELEMENTS
          << " elements on the main thread\n";
    out() << QStringLiteral("delivered/sent: %1/%2 (lost %3)\n")
                 .arg(delivered.size())
                 .arg(sent)
                 .arg(sent - delivered.size());
    out() << QStringLiteral("mosquitto_sub : %1 messages in %2 s = %3 msg/s\n")
                 .arg(subscriberLines)
                 .arg(subscriberLastMs / 1000.0, 0, 'f', 3)
                 .arg(subscriberRate, 0, 'f', 0);
    out() << QStringLiteral("NetMan        : %1 messages in %2 s = %3 msg/s\n")
                 .arg(delivered.size())
                 .arg(netmanLastMs / 1000.0, 0, 'f', 3)
                 .arg(netmanRate, 0, 'f', 0);
    out() << QStringLiteral("ratio NetMan / mosquitto_sub: %1\n").arg(netmanRate / subscriberRate, 0, 'f', 2);
    out() << QStringLiteral("worst stall of the main thread (%1 ms frames): %2 ms (goal < %3 ms)\n")
                 .arg(FRAME_MS)
                 .arg(worstStallMs)
                 .arg(STALL_GOAL_MS);
    out().flush();

    if (!finished)
        return fail(QStringLiteral("the stream did not complete"));
    // Success needs every sent status delivered and a stall strictly under the goal: 49 ms passes,
    // 50 ms does not.
    return delivered.size() == sent && worstStallMs < STALL_GOAL_MS ? 0 : 1;
}
