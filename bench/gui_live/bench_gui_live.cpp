// The program under live values: the whole shell in this process, in client
// mode on the generated 300-element project, which tavodesk-testcore serves
// through a private mosquitto. A second client asks the core for new item
// values at a steady rate; the core publishes each to every client. Reports
// the values the elements took per second as a ratio to the values asked for,
// the longest stall of the main thread while the stream runs (a frame cannot
// come sooner), and the resident memory once the strip is built,
// beside that of the demo project started the same way in a child process.
//
//   xvfb-run -a build/bin/bench_gui_live [--rate VALUES_PER_SECOND] [--seconds S]

#include "benchbroker.h"
#include "benchproject.h"

#include <appcore/appcore.h>
#include <appcore/startup.h>
#include <database/persistent/objects/elements/psoe_dimmer.h>
#include <database/persistent/objects/elements/psoe_onoff.h>
#include <dbman/dbman.h>
#include <elementstore/elementstore.h>
#include <libmosquittoproto/protoclient.h>
#include <logs/classlogs.h>
#include <netman/netman.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

const QString INSTALLATION = QStringLiteral("bench.guilive");
constexpr int SETUP_TIMEOUT_MS = 120000;
constexpr int FRAME_GOAL_MS = 50;
constexpr int RSS_GOAL_MB = 250;

int fail(const QString& why)
{
    QTextStream(stderr) << "bench_gui_live: " << why << '\n';
    return 1;
}

bool writeJson(const QString& path, const QJsonObject& object)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QJsonObject readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The generated project as the core holds it: its persistent database and the
// demo's realtime database with a live value for every generated item.
bool writeCoreProject(const QString& folder)
{
    QJsonObject realtime = readResource(QStringLiteral(":/conf/demo/0/database_realtime.json"));
    QJsonObject values;
    for (int i = 1; i <= bench::itemCount; ++i)
        values.insert(QString::number(i), QJsonObject { { QStringLiteral("value"), QStringLiteral("0") } });
    realtime.insert(QStringLiteral("items"), QJsonObject { { QStringLiteral("objects_list"), values } });
    // The versions the core presents with its project are the demo's.
    const QJsonObject versions = readResource(QStringLiteral(":/conf/demo/0/database_persistent.json"))
                                     .value(QStringLiteral("versions"))
                                     .toObject();
    QJsonObject persistent = bench::generatedProject(versions.value(QStringLiteral("database")).toString());
    persistent.insert(QStringLiteral("versions"), versions);
    return !realtime.isEmpty() && !versions.isEmpty()
        && writeJson(folder + QStringLiteral("/database_persistent.json"), persistent)
        && writeJson(folder + QStringLiteral("/database_realtime.json"), realtime);
}

// The second client: asks the core for a new value of one of the given items
// at a steady rate, on a thread of its own.
class Asker : public QObject
{
public:
    Asker(const bench::Broker& broker, QStringList items, int total, int rate)
        : items(std::move(items)), total(total), rate(rate)
    {
        QJsonObject global = broker.global(INSTALLATION);
        client = new comunication::protoclient_t(QStringLiteral("1.0.22"),
            QJsonObject { { QStringLiteral("global"), global },
                { QStringLiteral("connect"), QJsonObject { { QStringLiteral("keepalive"), 10 } } } },
            QStringLiteral("client@benchasker"), false);
        client->setParent(this);
    }

    bool connectClient() { return client->connect(QString(), true) == 0; }
    bool ready() const { return client->isReady(); }

    // Each round gives every item the other value, so that each request changes its item.
    void begin()
    {
        clock.start();
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, this, [this, timer] {
            const qint64 due = qMin<qint64>(total, clock.elapsed() * rate / 1000 + 1);
            while (asked < due) {
                const int seq = asked;
                const QString value = (seq / items.size()) % 2 ? QStringLiteral("0") : QStringLiteral("1");
                client->publish(QJsonObject {
                    { QStringLiteral("topic"), QStringLiteral("request/DB/realtime/items/objects_list/") + items.at(seq % items.size()) },
                    { QStringLiteral("payload"), QJsonObject { { QStringLiteral("value"), value } } } });
                ++asked;
            }
            if (asked >= total)
                timer->stop();
        });
        timer->start(5);
    }

    std::atomic<int> asked { 0 };

private:
    comunication::protoclient_t* client = nullptr;
    QStringList items;
    int total;
    int rate;
    QElapsedTimer clock;
};

// Starts the shell as the program does and waits for the project on screen.
AppCore* startShell()
{
    auto* app = new AppCore;
    if (!app->startup()->startUp())
        return nullptr;
    const bool ready = bench::waitFor(
        [app] { return app->appGuiStatus() == int(NetMan::APP_GUI_STATUS_READY); }, SETUP_TIMEOUT_MS);
    return ready ? app : nullptr;
}

// The child run: the demo project, reporting its resident memory once ready.
int demoMemory()
{
    AppStartup::setIdentity();
    const QString conf = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/conf/");
    if (!writeJson(conf + QStringLiteral("user_pref.json"), { { QStringLiteral("demo_mode"), true } }))
        return fail(QStringLiteral("cannot write the demo preferences"));
    AppCore* app = startShell();
    if (!app)
        return fail(QStringLiteral("the demo did not get ready"));
    bench::waitFor([] { return false; }, 2000);
    QTextStream(stdout) << "rss " << residentMb() << '\n';
    app->startup()->exitApp();
    app->startup()->shutDown();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Every run keeps its files in a folder of its own.
    QTemporaryDir home;
    const bool child = argc > 1 && QByteArray(argv[1]) == "--demo-memory";
    if (!child) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    }
    QApplication application(argc, argv);
    ::utility::logs::classlogs::getInstance()->setVerbosityStdout(::utility::logs::LOG_FATAL);
    if (child)
        return demoMemory();

    int rate = 1000;
    int seconds = 10;
    if (!bench::streamArguments(&rate, &seconds)) {
        QTextStream(stderr) << "usage: bench_gui_live [--rate VALUES_PER_SECOND] [--seconds S]\n";
        return 2;
    }

    // The demo's memory first, in a child with a data folder of its own.
    QTemporaryDir demoHome;
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), demoHome.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), demoHome.path() + QStringLiteral("/config"));
    demo.setProcessEnvironment(env);
    demo.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--demo-memory") });
    if (!demo.waitForFinished(SETUP_TIMEOUT_MS) || demo.exitCode() != 0)
        return fail(QStringLiteral("the demo run failed: ") + QString::fromLocal8Bit(demo.readAllStandardError()));
    const QString demoLine = QString::fromLocal8Bit(demo.readAllStandardOutput()).section(QStringLiteral("rss "), 1).trimmed();
    const double demoMb = demoLine.section(QLatin1Char('\n'), 0, 0).toDouble();

    bench::Broker broker;
    QString error;
    if (!broker.start(&error))
        return fail(error);
    const QString coreFolder = home.path() + QStringLiteral("/core");
    if (!writeCoreProject(coreFolder))
        return fail(QStringLiteral("cannot write the generated project"));
    QProcess core;
    core.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    core.start(QStringLiteral(TESTCORE),
        { QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(broker.port),
            QStringLiteral("--installation"), INSTALLATION, QStringLiteral("--project"), coreFolder });
    QByteArray coreOutput;
    QObject::connect(&core, &QProcess::readyReadStandardOutput, [&] { coreOutput += core.readAllStandardOutput(); });
    if (!bench::waitFor([&] { return coreOutput.contains("connected "); }, SETUP_TIMEOUT_MS))
        return fail(QStringLiteral("the core did not come up"));

    // A panel paired with this broker, chosen as the default device.
    AppStartup::setIdentity();
    const QString conf = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/conf/");
    QJsonObject global = broker.global(INSTALLATION);
    global.insert(QStringLiteral("autoconnect"), true);
    const QJsonObject device { { "name", "Panel" }, { "serial", "S1" }, { "flags", 1 }, { "index", "1" },
        { "type", 0 }, { "hostname", "" }, { "ipaddress", "127.0.0.1" } };
    if (!writeJson(conf + QStringLiteral("devices.json"),
            { { "default_device", "1" }, { "devices", QJsonObject { { "1", device } } } })
        || !writeJson(conf + QStringLiteral("1/comunication.json"),
            { { "global", global }, { "connect", QJsonObject { { "username", "bench" }, { "password", "bench-only" } } } })
        || !writeJson(conf + QStringLiteral("user_pref.json"), { { "last_ver", "1.0.22" } }))
        return fail(QStringLiteral("cannot write the device settings"));

    AppCore* app = startShell();
    if (!app)
        return fail(QStringLiteral("the program did not get ready on the generated project"));
    // The core's project replaces the local copy; wait until its elements are in.
    ElementStore* store = nullptr;
    const bool loaded = bench::waitFor([&] {
        store = app->dbMan() ? app->dbMan()->element_store() : nullptr;
        return store && store->getElementsCount() > 100;
    }, 20000);
    if (!loaded)
        return fail(QStringLiteral("the core's project did not arrive (%1 elements); the core said:\n%2")
                        .arg(store ? store->getElementsCount() : 0)
                        .arg(QString::fromLocal8Bit(coreOutput)));
    bench::waitFor([] { return false; }, 1500);
    const double shellMb = residentMb();

    // The elements that show an on/off status, and their items; every change
    // of their status is a value shown.
    using database::persistent::objects::psoe_dimmer;
    using database::persistent::objects::psoe_onoff;
    QStringList items;
    int shown = 0;
    // When the latest value was shown: the stream's end is the last value's
    // arrival, not the moment the wait below happens to look.
    QElapsedTimer streamClock;
    qint64 lastShownNs = 0;
    auto count = [&shown, &streamClock, &lastShownNs] {
        ++shown;
        if (streamClock.isValid())
            lastShownNs = streamClock.nsecsElapsed();
    };
    for (int i = 21; i <= 300; ++i) {
        auto* element = store->getElementByKey(QString::number(i));
        const QString item = element ? element->getFunction_map().value(QStringLiteral("onoff")).toString() : QString();
        if (item.isEmpty())
            continue;
        if (auto* onoff = qobject_cast<psoe_onoff*>(element))
            QObject::connect(onoff, &psoe_onoff::status_onoffChanged, &application, count);
        else if (auto* dimmer = qobject_cast<psoe_dimmer*>(element))
            QObject::connect(dimmer, &psoe_dimmer::status_onoffChanged, &application, count);
        else
            continue;
        items << item;
    }
    if (items.isEmpty()) {
        auto* sample = store->getElementByKey(QStringLiteral("25"));
        return fail(QStringLiteral("no element shows an on/off status (%1 elements; element 25: %2 %3)")
                        .arg(store->getElementsCount())
                        .arg(sample ? QString::fromLatin1(sample->metaObject()->className()) : QStringLiteral("none"))
                        .arg(sample ? QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(sample->getFunction_map())).toJson(QJsonDocument::Compact)) : QString()));
    }

    // A frame cannot come sooner than the main thread gets to it: the longest
    // it was late for a 16 ms tick while the stream runs is the longest frame.
    QElapsedTimer frameClock;
    bool streaming = false;
    qint64 worstStallMs = 0;
    qint64 lastTickMs = -1;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, &application, [&] {
        const qint64 now = frameClock.elapsed();
        if (streaming && lastTickMs >= 0)
            worstStallMs = qMax(worstStallMs, now - lastTickMs - 16);
        lastTickMs = now;
    });

    const int total = rate * seconds;
    QThread askerThread;
    auto* asker = new Asker(broker, items, total, rate);
    asker->moveToThread(&askerThread);
    askerThread.start();
    auto finish = [&](int code) {
        QMetaObject::invokeMethod(asker, [asker] { delete asker; }, Qt::BlockingQueuedConnection);
        askerThread.quit();
        askerThread.wait();
        app->startup()->exitApp();
        app->startup()->shutDown();
        core.terminate();
        core.waitForFinished(5000);
        return code;
    };
    bool connected = false;
    QMetaObject::invokeMethod(asker, [asker, &connected] { connected = asker->connectClient(); },
        Qt::BlockingQueuedConnection);
    if (!connected || !bench::waitFor([asker] { return asker->ready(); }, SETUP_TIMEOUT_MS))
        return finish(fail(QStringLiteral("the second client did not get ready")));

    // A room page with tiles that take the stream, so that frames are drawn.
    const QString room = store->getElementByKey(QStringLiteral("25"))
        ? store->getElementByKey(QStringLiteral("25"))->getRooms().value(0) : QString();
    if (!room.isEmpty())
        app->gotoRoom(room);
    bench::waitFor([] { return false; }, 1000);

    frameClock.start();
    ticks.start(16);
    streaming = true;
    shown = 0;
    streamClock.start();
    QMetaObject::invokeMethod(asker, [asker] { asker->begin(); });
    // The stream, then until the last value has been shown or nothing more comes.
    bench::waitFor([&] { return asker->asked.load() >= total; }, seconds * 1000 + SETUP_TIMEOUT_MS);
    // Then until the last value is shown, or a second passes with none.
    int before = -1;
    while (shown < total && shown != before) {
        before = shown;
        bench::waitFor([&] { return shown >= total; }, 1000);
    }
    streaming = false;
    const double elapsedS = qMax(lastShownNs, qint64(1)) / 1e9;
    const double askedPerS = total / double(seconds);
    const double shownPerS = shown / elapsedS;
    QTextStream(stdout) << QStringLiteral(
        "%1 values asked for at %2/s over %3 elements: %4 shown in %5 s (%6/s), ratio %7 (goal 1); "
        "worst main-thread stall %8 ms (goal: frames under %9 ms)\n")
        .arg(total).arg(rate).arg(items.size()).arg(shown).arg(elapsedS, 0, 'f', 1).arg(shownPerS, 0, 'f', 0)
        .arg(shownPerS / askedPerS, 0, 'f', 2).arg(worstStallMs).arg(FRAME_GOAL_MS);
    QTextStream(stdout) << QStringLiteral(
        "resident memory with the strip built: %1 MB on the 300-element project, %2 MB on the demo project "
        "(goal under %3 MB)\n")
        .arg(shellMb, 0, 'f', 0).arg(demoMb, 0, 'f', 0).arg(RSS_GOAL_MB);
    return finish(0);
}
