// Start-up time of the program: process start to the GUI state READY in demo
// mode, as a ratio to a bare QML window with the same fonts reaching its first
// frame. Both run in turns in the same run, each with a fresh data folder, and
// the ratio is the median of the rounds' own ratios.
//
//   bench_startup [rounds]      (under a display, e.g. xvfb-run -a)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int limitMs = 120000;

// Milliseconds from start until the output holds `marker`, or -1.
double timeUntil(const QString& program, const QString& marker, bool demo)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    if (demo) {
        const QString conf = home.path() + "/data/Velko/Tavodesk/conf";
        QDir().mkpath(conf);
        QFile pref(conf + "/user_pref.json");
        if (!pref.open(QIODevice::WriteOnly) || pref.write("{\"demo_mode\": true}\n") <= 0)
            return -1;
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    QByteArray output;
    double elapsed = -1;
    while (timer.elapsed() < limitMs && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(5);
        output += process.readAll();
        if (output.contains(marker.toUtf8())) {
            elapsed = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished();
    return elapsed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString dir = QCoreApplication::applicationDirPath();
    std::vector<double> shell, bare, ratios;
    for (int round = 0; round < rounds; ++round) {
        const double b = timeUntil(dir + "/bench_startup_bare", "first frame", false);
        const double s = timeUntil(dir + "/Tavodesk", "APP_GUI_STATUS_READY", true);
        if (b <= 0 || s <= 0) {
            std::fprintf(stderr, "round %d: a program did not get there (bare %.0f ms, shell %.0f ms)\n", round, b, s);
            return 1;
        }
        bare.push_back(b);
        shell.push_back(s);
        ratios.push_back(s / b);
    }
    std::printf("start-up to READY in demo mode: %.0f ms, bare QML window to its first frame: %.0f ms, "
                "ratio %.2f (goal <= 2; medians of %d rounds)\n",
        median(shell), median(bare), median(ratios), rounds);
    return 0;
}
