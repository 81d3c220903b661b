// Timing of the whole-project file on the generated project (300 elements,
// 2,000 items, 100 schedules, 100 scenes, 50 rules): DbMan's export to a
// ".tvd" file and its import, each against qCompress (level 9) or
// qUncompress of the project's indented JSON in the same run. The goal is
// at most 1.5 for both.
// Usage: bench_tvd [rounds]

#include "benchproject.h"

#include <dbman/dbman.h>
#include <theme/theme.h>

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    bench::headless();
    QGuiApplication app(argc, argv);
    const int rounds = bench::roundsArgument(argc, argv);

    QTemporaryDir dir;
    DbMan db;
    Theme theme;
    db.setData_root(dir.path() + QLatin1Char('/'));
    db.setConf_root(dir.path() + QStringLiteral("/conf/"));
    QDir().mkpath(dir.path() + QStringLiteral("/conf/1"));
    db.setDevice_key(QStringLiteral("1"));
    db.setTheme_manager(&theme);
    theme.setCurrentUserPermission(QStringLiteral("99"), DbMan::PERMISSION_ADMIN);
    db.createDatabase(bench::generatedProject(QStringLiteral("1.0.2")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The baseline: what the file holds, as one JSON text.
    const QByteArray text
        = QJsonDocument(bench::generatedProject(QStringLiteral("1.0.2"))).toJson(QJsonDocument::Indented);
    const QByteArray packed = qCompress(text, 9);
    const double compress = bench::medianMs(rounds, [&text] { qCompress(text, 9); });
    const double uncompress = bench::medianMs(rounds, [&packed] { qUncompress(packed); });
    // What no import can skip: the text becomes JSON objects.
    const double unpackAndParse
        = bench::medianMs(rounds, [&packed] { QJsonDocument::fromJson(qUncompress(packed)); });

    const QString path = dir.filePath(QStringLiteral("bench.tvd"));
    int lastStatus = -1;
    int restored = 0;
    QObject::connect(
        &db, &DbMan::backupRestoreStatusChanged, [&lastStatus](int status) { lastStatus = status; });
    QObject::connect(&db, &DbMan::dbError,
        [](const QString& text, int code) { QTextStream(stderr) << code << ' ' << text << '\n'; });
    QObject::connect(&db, &DbMan::dbRequestSetDb, [&restored] { ++restored; });
    const double exported = bench::medianMs(rounds, [&db, &path] { db.backupPersistentDbToFile(path); });
    if (lastStatus != DbMan::DBMAN_BACKUP_STATUS_DONE) {
        QTextStream(stderr) << "export failed\n";
        return 1;
    }
    const double imported = bench::medianMs(rounds, [&db, &path] { db.restorePersistentDbFromFile(path); });
    if (restored != rounds) {
        QTextStream(stderr) << "import failed\n";
        return 1;
    }
    QFile file(path);

    QTextStream(stdout) << QStringLiteral("project %1 KiB of JSON, file %2 KiB, %3 rounds\n")
                               .arg(text.size() / 1024)
                               .arg(file.size() / 1024)
                               .arg(rounds)
                        << QStringLiteral("qCompress    %1 ms\n").arg(compress, 0, 'f', 2)
                        << QStringLiteral("export       %1 ms (%2x qCompress)\n")
                               .arg(exported, 0, 'f', 2)
                               .arg(exported / compress, 0, 'f', 2)
                        << QStringLiteral("qUncompress  %1 ms\n").arg(uncompress, 0, 'f', 2)
                        << QStringLiteral("import       %1 ms (%2x qUncompress)\n")
                               .arg(imported, 0, 'f', 2)
                               .arg(imported / uncompress, 0, 'f', 2)
                        << QStringLiteral("  (qUncompress and fromJson %1 ms, import %2x that)\n")
                               .arg(unpackAndParse, 0, 'f', 2)
                               .arg(imported / unpackAndParse, 0, 'f', 2);
    return 0;
}
