// Timing of the manager's build of a whole project: the generated project
// (300 elements, 2,000 items, 100 schedules, 100 scenes, 50 rules) is
// written to a file, read back, and built with DbMan::createDatabase, which
// fills every store and installs every settings object. The build is given
// as a ratio to parsing the same bytes with QJsonDocument::fromJson in the
// same run; the goal is at most 2.
// Usage: bench_dbman_build [rounds]

#include "benchproject.h"

#include <dbman/dbman.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The build logs each check; the timing is about the build.
    bench::headless();
    QGuiApplication app(argc, argv);
    const int rounds = bench::roundsArgument(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("database_persistent.json"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        // Indented, as the engine writes database_persistent.json.
        out.write(QJsonDocument(bench::generatedProject(QStringLiteral("1.0.2"))).toJson(QJsonDocument::Indented));
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = in.readAll();

    DbMan db;
    const double parse = bench::medianMs(rounds, [&bytes] { QJsonDocument::fromJson(bytes); });
    const QJsonObject project = QJsonDocument::fromJson(bytes).object();
    // The replaced stores are released later, when the event loop runs;
    // that happens between the rounds, outside the timing.
    std::vector<double> builds;
    for (int round = 0; round < rounds; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        builds.push_back(bench::medianMs(1, [&db, &project] { db.createDatabase(project); }));
    }
    const double build = bench::median(builds);

    QTextStream(stdout) << QStringLiteral("project %1 KiB, %2 rounds\n").arg(bytes.size() / 1024).arg(rounds)
                        << QStringLiteral("fromJson      %1 ms\n").arg(parse, 0, 'f', 2)
                        << QStringLiteral("createDatabase %1 ms (%2x fromJson)\n")
                               .arg(build, 0, 'f', 2)
                               .arg(build / parse, 0, 'f', 2);
    return 0;
}
