// Timing of the ETS import's first two steps (read the export, merge it with
// the project's items, fill the type selection list) on generated exports of
// 10,000 and 65,536 addresses, against a project holding every second of
// those addresses. Given as a ratio to reading the same file and splitting
// its lines at tabs in the same run, and as the time per address at 65,536
// against that at 10,000 (1 means linear). Goals: at most 3x and under 1 s at
// 10,000; per-address ratio at most 1.5.
// Usage: bench_ets_import [rounds] [addresses]; a count runs that size alone,
// with events every 5 ms, for a profiler.

#include "benchproject.h"

#include <datamodels/prefmodel.h>
#include <dbman/dbman.h>
#include <etsimport/etsimport.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QString address(int index)
{
    return QStringLiteral("%1/%2/%3").arg(index / 2048).arg((index / 256) % 8).arg(index % 256);
}

// Every second address of the export, under the keys "1" to count/2.
QJsonObject projectWithHalf(int count)
{
    QJsonObject items;
    for (int i = 0; i < count; i += 2) {
        items.insert(QString::number(i / 2 + 1),
            QJsonObject { { "name", QStringLiteral("Stored %1").arg(i) }, { "command", address(i) },
                { "feedback", address(i) }, { "type", "dtp_1" }, { "id_driver", "drivers/driver_knx/bus/1" },
                { "enabled", true } });
    }
    const QJsonObject bus { { "enabled", true }, { "type", "USB" } };
    return QJsonObject { { "versions", QJsonObject { { "database", "1.0.2" } } },
        { "drivers", QJsonObject { { "driver_knx", QJsonObject { { "bus", QJsonObject { { "1", bus } } } } } } },
        { "items", QJsonObject { { "objects_list", items } } } };
}

double readAndSplit(const QString& path)
{
    return bench::medianMs(1, [&path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString text = QString::fromLatin1(file.readAll());
        int fields = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            fields += line.split(QLatin1Char('\t')).size();
        if (fields == 0)
            qWarning("empty export");
    });
}

struct Figures
{
    double baseline = 0;
    double import = 0;
    double read = 0; // of import: step 1 alone
    int rows = 0;
};

Figures run(const QString& path, int count, int rounds, int eventInterval)
{
    DbMan db;
    db.createDatabase(projectWithHalf(count));
    PrefModel rows;
    EtsImport ets(&db, [&rows] { return &rows; });
    ets.setEventInterval(eventInterval);
    const QVariantMap conf { { "file", path }, { "driver_key", "1" } };
    std::vector<double> baselines;
    std::vector<double> imports;
    std::vector<double> reads;
    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        baselines.push_back(readAndSplit(path));
        double read = 0;
        imports.push_back(bench::medianMs(1, [&ets, &conf, &read] {
            read = bench::medianMs(1, [&ets, &conf] { ets.start(conf); });
            ets.applyUpdates();
        }));
        reads.push_back(read);
        figures.rows = rows.count();
        // Releasing the items and rows is not part of the import's time.
        ets.clearData();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    figures.baseline = bench::median(baselines);
    figures.import = bench::median(imports);
    figures.read = bench::median(reads);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));

    QTemporaryDir dir;
    QTextStream out(stdout);
    double perAddress[2] = { 0, 0 };
    const int alone = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    const int counts[2] = { alone > 0 ? alone : 10000, 65536 };
    const int sizes = alone > 0 ? 1 : 2;
    for (int i = 0; i < sizes; ++i) {
        const QString path = dir.filePath(QStringLiteral("speed_%1.esf").arg(counts[i]));
        if (QProcess::execute(QStringLiteral("python3"),
                { QStringLiteral(ETS_FIXTURE_SCRIPT), QString::number(counts[i]), path })
            != 0) {
            out << "cannot generate " << path << "\n";
            return 1;
        }
        for (int interval : { 5, 0 }) {
            if (alone > 0 && interval == 0)
                break;
            const Figures f = run(path, counts[i], rounds, interval);
            out << QStringLiteral("%1 addresses, events %2: read+split %3 ms, import %4 ms (%5x; reading %8 ms), %6 rows, "
                                  "%7 us per address\n")
                       .arg(counts[i])
                       .arg(interval ? QStringLiteral("every %1 ms").arg(interval) : QStringLiteral("at every look"))
                       .arg(f.baseline, 0, 'f', 1)
                       .arg(f.import, 0, 'f', 1)
                       .arg(f.import / f.baseline, 0, 'f', 2)
                       .arg(f.rows)
                       .arg(1000.0 * f.import / counts[i], 0, 'f', 2)
                       .arg(f.read, 0, 'f', 1);
            if (interval)
                perAddress[i] = f.import / counts[i];
        }
        out.flush();
    }
    if (sizes < 2)
        return 0;
    out << QStringLiteral("per-address time 65536 vs 10000: %1x\n").arg(perAddress[1] / perAddress[0], 0, 'f', 2);
    return 0;
}
