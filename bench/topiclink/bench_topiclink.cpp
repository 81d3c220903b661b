// bench_topiclink: the server role publishes realtime status messages to one
// client role through a private mosquitto on loopback; mosquitto_sub takes
// the same stream in the same run. Reports both intake rates, their ratio,
// lost and doubled messages and the process's memory over the run.
// See README.md.

#include "../benchbroker.h"

#include <libmosquittoproto/protoclient.h>
#include <libmosquittoproto/protoserver.h>
#include <libmosquittoproto/utility/messagerecords.h>

#include <logs/classlogs.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using comunication::protoclient_t;
using comunication::protoserver_t;

const QString INSTALLATION = QStringLiteral("bench.1");
const QString SERVER_ID = QStringLiteral("server@bench");
const QString CLIENT_ID = QStringLiteral("client@bench");
const QString STREAM_COMMAND = QStringLiteral("status/DB/realtime/items");
// The publisher keeps at most this many publications unacknowledged, so that
// its queue (and its memory) stays the same size whatever the count.
constexpr int WINDOW = 100;
constexpr int SETUP_TIMEOUT_MS = 15000;
constexpr int RUN_TIMEOUT_MS = 180000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The second field of statm is the resident size in pages, so 25600 pages of 4096 bytes give
// 104857600 bytes, which mib() shows as 100.0. The result is -1 when the file cannot be read.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : -1;
}

QString mib(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1);
}

// The server role with a publisher that keeps WINDOW publications in flight.
class BenchServer : public protoserver_t
{
public:
    BenchServer(const QJsonObject& config, int total, int payloadBytes)
        : protoserver_t(QStringLiteral("bench"), config, true, SERVER_ID, false), total(total)
    {
        // A filler that brings the envelope to the wanted size.
        const int bare = QJsonDocument(QJsonObject { { QStringLiteral("d"), item(0, QString()) } })
                             .toJson(QJsonDocument::Compact)
                             .size();
        // An envelope with an empty pad and number 0 takes 55 bytes, so the default size of 200
        // gets 145 filler characters. The size is exact for message 0 only: number 12345 with id
        // 345 has six more digits and makes 206 bytes.
        filler = QString(qMax(0, payloadBytes - bare), QLatin1Char('x'));
        wireBytes = QJsonDocument(QJsonObject { { QStringLiteral("d"), item(0, filler) } })
                        .toJson(QJsonDocument::Compact)
                        .size();
    }

    // On the server's thread.
    void begin(std::chrono::steady_clock::time_point* started)
    {
        *started = std::chrono::steady_clock::now();
        // Set before the first pump(), so that onPublish() may refill the window from then on.
        // Until then it does nothing, which keeps publications made during set-up, such as the
        // probe, from starting the stream.
        running = true;
        pump();
    }

    // On the server's thread.
    int inFlight() const { return bookkeeping().publicationCount(); }

    int wireBytes = 0;
    std::atomic<int> published { 0 };
    std::atomic<int> refused { 0 };
    std::atomic<int> inFlightPeak { 0 };

protected:
    void onPublish(int) override
    {
        if (running)
            pump();
    }

private:
    // The id repeats every 500 messages and the value steps from 20.5 to 29.5. The value always
    // has one decimal, so its text keeps the same length.
    QJsonObject item(int seq, const QString& pad) const
    {
        return QJsonObject { { QStringLiteral("seq"), seq }, { QStringLiteral("id"), seq % 500 },
            { QStringLiteral("value"), 20.5 + (seq % 10) }, { QStringLiteral("unit"), QStringLiteral("C") },
            { QStringLiteral("pad"), pad } };
    }

    // Fills the window and returns instead of waiting for room; onPublish() calls it again to go
    // on. With WINDOW at 100, it sends until 100 publications are unacknowledged or total is
    // reached. It runs on the server's thread, as does everything that changes its counters.
    void pump()
    {
        while (published < total && bookkeeping().publicationCount() < WINDOW) {
            const int seq = published;
            const QJsonObject packet {
                { QStringLiteral("topic"), STREAM_COMMAND + QLatin1Char('/') + QString::number(seq % 500) },
                { QStringLiteral("destination"), CLIENT_ID }, { QStringLiteral("payload"), item(seq, filler) }
            };
            if (!eventPublish(packet, comunication::utility::QOS_2, false))
                ++refused;
            // A refused message counts as published too, so the loop moves on to the next number
            // instead of retrying. It later shows up both as refused and as lost.
            ++published;
            // Loading and storing are two separate steps here, which works because only the
            // server's thread writes the peak; main just reads it.
            inFlightPeak = qMax(inFlightPeak.load(), bookkeeping().publicationCount());
        }
    }

    int total;
    QString filler;
    bool running = false;
};

// What the client role took in, counted on the client's thread.
struct Intake
{
    // One counter per expected number, so the valid numbers are 0 to total - 1.
    explicit Intake(int total) : seen(size_t(total), 0) { }

    void take(const QJsonObject& package)
    {
        const QJsonValue seq
            = package.value(QStringLiteral("payload")).toObject().value(QStringLiteral("seq"));
        // A package without a numeric seq is taken for the probe and leaves the stream's counters
        // untouched.
        if (!seq.isDouble()) {
            probes++;
            return;
        }
        // A number that is not a whole int becomes -1 and is counted as foreign by the range check
        // below, which also protects the access to seen.
        const int index = seq.toInt(-1);
        if (index < 0 || size_t(index) >= seen.size()) {
            ++foreign;
            return;
        }
        // The postfix increment yields the count before this arrival: 0 means a first arrival,
        // anything else a repeat.
        if (seen[size_t(index)]++)
            ++doubled;
        else
            ++distinct;
        // Compares with the previous arrival, not with the highest number so far: 1, 3, 2, 4
        // counts one message out of order, the 2. Repeats take part as well.
        if (index < last)
            ++outOfOrder;
        last = index;
        // Stored as plain clock ticks so that it fits in an atomic integer main can read;
        // seconds() turns it back into a time point.
        lastAt = std::chrono::steady_clock::now().time_since_epoch().count();
    }

    std::vector<char> seen;
    std::atomic<int> distinct { 0 };
    std::atomic<int> doubled { 0 };
    std::atomic<int> foreign { 0 };
    std::atomic<int> probes { 0 };
    std::atomic<long long> lastAt { 0 };
    std::atomic<int> outOfOrder { 0 };
    // Not atomic, because only take() uses it, on the client's thread.
    int last = -1;
};

// The ticks must come from the same steady clock. If nothing arrived they are 0, the result is no
// meaningful duration, and the callers' lower bound together with a count of 0 makes the rate 0.
double seconds(std::chrono::steady_clock::time_point from, long long toTicks)
{
    const auto to = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(toTicks));
    return std::chrono::duration<double>(to - from).count();
}

// Writes to value only on success, so a rejected argument leaves the default in place.
bool readCount(const QString& text, int minimum, int* value)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < minimum)
        return false;
    *value = number;
    return true;
}

int fail(const QString& why)
{
    QTextStream(stderr) << "bench_topiclink: " << why << '\n';
    return 1;
}

// Runs a call on the object's own thread and waits for it.
template <typename Object, typename Call> void onThreadOf(Object* object, Call call)
{
    // The calling thread blocks until the call has run, so the lambdas may safely refer to the
    // caller's local variables. It must not be used from the object's own thread, where it would
    // deadlock, and the target thread's event loop must be running.
    QMetaObject::invokeMethod(object, call, Qt::BlockingQueuedConnection);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int total = 20000;
    int payloadBytes = 200;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Beyond the end of the list this yields an empty string, which readCount() rejects, so an
        // option without its value ends in the usage message.
        const QString value = arguments.value(i + 1);
        if (argument == QLatin1String("--messages") && readCount(value, 1, &total)) {
            ++i;
        } else if (argument == QLatin1String("--size") && readCount(value, 64, &payloadBytes)) {
            ++i;
        } else {
            QTextStream(stderr) << "usage: bench_topiclink [--messages N (>= 1)] [--size BYTES (>= 64)]\n"
                                << "bench_topiclink: cannot use the argument \"" << argument << "\"\n";
            return 2;
        }
    }
    ::utility::logs::classlogs::getInstance()->setVerbosityStdout(::utility::logs::LOG_FATAL);

    bench::Broker broker;
    QString error;
    if (!broker.start(&error))
        return fail(error);

    QThread serverThread;
    QThread clientThread;
    serverThread.start();
    clientThread.start();
    const QJsonObject config { { QStringLiteral("global"), broker.global(INSTALLATION) } };
    auto* server = new BenchServer(config, total, payloadBytes);
    auto* client = new protoclient_t(QStringLiteral("bench"), config, CLIENT_ID, false);
    Intake intake(total);
    // The direct connection runs take() in the thread that emits the signal, so the arrival times
    // include no wait in another event queue.
    QObject::connect(
        client, &protoclient_t::onDatabaseRealtimeStatus, client,
        [&intake](const QJsonObject& package) { intake.take(package); }, Qt::DirectConnection);
    std::atomic<bool> serverUp { false };
    std::atomic<bool> clientReady { false };
    QObject::connect(server, &protoserver_t::onConnection, &app, [&] { serverUp = true; });
    // Only the payload "1" counts as ready; other payloads leave the flag as it is.
    QObject::connect(server, &protoserver_t::onClientReady, &app, [&](const QJsonObject& package) {
        if (package.value(QStringLiteral("payload")) == QJsonValue(QStringLiteral("1")))
            clientReady = true;
    });
    // Both objects have no parent, as moving them requires. The connections to &app made above
    // pick direct or queued delivery at each emission, so after the move their lambdas still run
    // on the main thread.
    server->moveToThread(&serverThread);
    client->moveToThread(&clientThread);

    // Each object is deleted on its own thread while that thread's event loop still runs, and only
    // then are the threads ended. The client goes before the local intake it writes to does.
    auto cleanUp = [&] {
        onThreadOf(client, [client] { delete client; });
        onThreadOf(server, [server] { delete server; });
        clientThread.quit();
        serverThread.quit();
        clientThread.wait();
        serverThread.wait();
    };

    onThreadOf(server, [server] { server->connect(QString(), true); });
    if (!bench::waitFor([&] { return serverUp.load(); }, SETUP_TIMEOUT_MS)) {
        cleanUp();
        return fail(QStringLiteral("the server role did not connect"));
    }
    onThreadOf(client, [client] { client->connect(QString(), true); });
    if (!bench::waitFor([&] { return clientReady.load(); }, SETUP_TIMEOUT_MS)) {
        cleanUp();
        return fail(QStringLiteral("the client role did not follow the server and announce itself ready"));
    }
    // A probe on the stream's topic: once the client has it, every status
    // subscription of the client is in place.
    onThreadOf(server, [server] {
        server->eventPublish(
            QJsonObject { { QStringLiteral("topic"), STREAM_COMMAND + QStringLiteral("/probe") },
                { QStringLiteral("destination"), CLIENT_ID },
                { QStringLiteral("payload"), QJsonObject { { QStringLiteral("probe"), true } } } },
            comunication::utility::QOS_2, false);
    });
    if (!bench::waitFor([&] { return intake.probes.load() > 0; }, SETUP_TIMEOUT_MS)) {
        cleanUp();
        return fail(QStringLiteral("the client role did not receive the probe status message"));
    }

    // This becomes
    // forward-bridge/local/bench.1/server@bench/client@bench/status/DB/realtime/items/#, which
    // matches all 500 item topics of the stream.
    const QString streamTopic = QStringLiteral("forward-bridge/local/%1/%2/%3/%4/#")
                                    .arg(INSTALLATION, SERVER_ID, CLIENT_ID, STREAM_COMMAND);
    QProcess subscriber;
    const QString subscriberId = QStringLiteral("bench-sub-%1").arg(::getpid());
    subscriber.start(QStringLiteral("mosquitto_sub"),
        { QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
            QString::number(broker.port), QStringLiteral("-i"), subscriberId, QStringLiteral("-q"),
            QStringLiteral("2"), QStringLiteral("-t"), streamTopic, QStringLiteral("-C"),
            QString::number(total), QStringLiteral("-F"), QStringLiteral("%l") });
    // The broker's log line with client ID, QoS and topic is the proof that the subscription is in
    // place; starting the stream earlier could cost messages and keep -C from reaching its count.
    if (!subscriber.waitForStarted(5000)
        || !bench::waitFor([&] { return broker.logHolds(subscriberId + QStringLiteral(" 2 ") + streamTopic); },
            SETUP_TIMEOUT_MS)) {
        cleanUp();
        return fail(QStringLiteral("mosquitto_sub did not subscribe"));
    }
    int subscriberLines = 0;
    QByteArray subscriberPending;
    long long subscriberLastAt = 0;
    // Counts finished lines only and keeps a partial one for the next read. The time is taken when
    // main reads the output, so a busy main thread would make the subscriber look slower.
    auto readSubscriber = [&] {
        subscriberPending += subscriber.readAllStandardOutput();
        const int lines = subscriberPending.count('\n');
        if (lines > 0) {
            subscriberLines += lines;
            subscriberPending.remove(0, subscriberPending.lastIndexOf('\n') + 1);
            subscriberLastAt = std::chrono::steady_clock::now().time_since_epoch().count();
        }
    };
    QObject::connect(&subscriber, &QProcess::readyReadStandardOutput, &app, readSubscriber);

    // Memory by the client's progress: before the stream, then at each quarter.
    const qint64 baseline = residentBytes();
    qint64 peak = baseline;
    QList<qint64> atQuarter;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &app, [&] {
        const qint64 now = residentBytes();
        peak = qMax(peak, now);
        // For 20000 messages the marks are 5000, 10000, 15000 and 20000. It is a loop because the
        // client may pass several marks between two samples, which then share one reading.
        while (atQuarter.size() < 4 && intake.distinct.load() >= total * (atQuarter.size() + 1) / 4)
            atQuarter << now;
    });
    sampler.start(20);

    std::chrono::steady_clock::time_point started;
    onThreadOf(server, [server, &started] { server->begin(&started); });
    const bool finished = bench::waitFor(
        [&] {
            // Repeats count towards the end here, although the rate and the loss use distinct
            // messages only. If messages are missing, the wait lasts until the run's time limit.
            return intake.distinct.load() + intake.doubled.load() >= total
                && subscriber.state() == QProcess::NotRunning;
        },
        RUN_TIMEOUT_MS);
    subscriber.waitForFinished(1000);
    readSubscriber();
    sampler.stop();
    // The last marks may be passed after the final sample, or not at all. Filling up to four keeps
    // the report's at(0) to at(3) within the list.
    while (atQuarter.size() < 4)
        atQuarter << residentBytes();
    // Unacknowledged publications after the run: each would be memory held.
    int leftInFlight = -1;
    onThreadOf(server, [server, &leftInFlight] {
        // This lambda occupies the server's thread, so it has to process events itself for
        // outstanding acknowledgements to be handled. It gives up after 5 s and reports what is
        // left.
        QDeadlineTimer drain(5000);
        while (server->inFlight() > 0 && !drain.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        leftInFlight = server->inFlight();
    });
    if (subscriber.state() != QProcess::NotRunning)
        subscriber.kill();
    subscriber.waitForFinished(1000);

    const double clientSeconds = seconds(started, intake.lastAt.load());
    const double subscriberSeconds = seconds(started, subscriberLastAt);
    const double clientRate = intake.distinct.load() / qMax(clientSeconds, 1e-9);
    const double subscriberRate = subscriberLines / qMax(subscriberSeconds, 1e-9);
    // Includes the messages the server role refused, as those never reached the client either.
    const int lost = total - intake.distinct.load();

    // The server's figures are read directly from the object, so the report has to come before
    // cleanUp() deletes it.
    out() << "topiclink benchmark: " << total << " realtime status messages of " << server->wireBytes
          << " bytes (envelope), QoS 2, server role -> one client role, private mosquitto on 127.0.0.1\n";
    out() << QStringLiteral("mosquitto_sub : %1 messages in %2 s = %3 msg/s\n")
                 .arg(subscriberLines)
                 .arg(subscriberSeconds, 0, 'f', 3)
                 .arg(subscriberRate, 0, 'f', 0);
    out() << QStringLiteral(
        "client role   : %1 messages in %2 s = %3 msg/s (lost %4, doubled %5, out of order %6)\n")
                 .arg(intake.distinct.load())
                 .arg(clientSeconds, 0, 'f', 3)
                 .arg(clientRate, 0, 'f', 0)
                 .arg(lost)
                 .arg(intake.doubled.load())
                 .arg(intake.outOfOrder.load());
    out() << QStringLiteral("ratio client / mosquitto_sub: %1 (goal >= 0.50)\n")
                 .arg(clientRate / subscriberRate, 0, 'f', 2);
    out() << QStringLiteral(
        "server role   : %1 published, %2 refused, at most %3 in flight, %4 unacknowledged after the run\n")
                 .arg(server->published.load())
                 .arg(server->refused.load())
                 .arg(server->inFlightPeak.load())
                 .arg(leftInFlight);
    out() << QStringLiteral(
        "memory (RSS)  : before %1 MiB, at 25% %2, 50% %3, 75% %4, 100% %5, peak %6 MiB\n")
                 .arg(mib(baseline), mib(atQuarter.at(0)), mib(atQuarter.at(1)), mib(atQuarter.at(2)),
                     mib(atQuarter.at(3)), mib(peak));
    out().flush();

    cleanUp();
    if (!finished)
        return fail(QStringLiteral("the run did not complete within %1 s").arg(RUN_TIMEOUT_MS / 1000));
    // Success needs every message at both receivers. Repeats, wrong order, memory and the ratio's
    // goal are reported but do not change the exit code.
    return lost == 0 && subscriberLines == total ? 0 : 1;
}
