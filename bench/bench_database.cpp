// Timings of the database engine on a generated project of 300 elements,
// 2,000 items, 100 schedules, 100 scenes and 50 rules:
//   1. read and load the project file, against QJsonDocument::fromJson of the same bytes;
//   2. apply 10,000 single-item realtime status messages one by one;
//   3. save the project, against writing the same bytes.
// Usage: bench_database [rounds] [load|statuses|save]; the second argument runs
// just that part, for a profiler.

#include "benchproject.h"

#include <database/database.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

using database::database_t;
using database::definition::service_t;
using database::definition::type_brand_t;

using bench::generatedProject;
using bench::itemCount;
using bench::median;
using bench::medianMs;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 5;
    const QString only = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    auto runs = [&only](const char* part) { return only.isEmpty() || only == QLatin1String(part); };
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath("database_persistent.json");
    const QByteArray bytes = QJsonDocument(generatedProject(database_t::getVersion())).toJson(QJsonDocument::Indented);
    {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
    out << "project file: " << bytes.size() << " bytes\n";

    // 1. Load.
    if (runs("load")) {
        // Parse and load take turns, and the ratio is taken round by round,
        // so that both meet the same machine: a shared one drifts.
        // Each round's database is made before and destroyed after its
        // timing: what is timed is reading the file and loading it into objects.
        std::vector<double> parses, loads, ratios;
        for (int i = 0; i < rounds; ++i) {
            parses.push_back(medianMs(1, [&] { QJsonDocument::fromJson(bytes); }));
            database_t db(service_t::client, type_brand_t::Velko);
            loads.push_back(medianMs(1, [&] {
                QJsonObject json = db.getPersistent()->readFromFile(path);
                int error = 0;
                db.getPersistent()->loadFromJson(json, error);
                if (error != 0)
                    qFatal("generated project refused: %d", error);
            }));
            ratios.push_back(loads.back() / parses.back());
        }
        out << QString("1. load: %1 ms, fromJson %2 ms, ratio %3 (goal <= 2)\n")
                   .arg(median(loads), 0, 'f', 2)
                   .arg(median(parses), 0, 'f', 2)
                   .arg(median(ratios), 0, 'f', 2);
    }

    // 2. Realtime item statuses.
    int error = 0;
    if (runs("statuses")) {
        database_t db(service_t::client, type_brand_t::Velko);
        QJsonObject live;
        for (int i = 1; i <= itemCount; ++i)
            live.insert(QString::number(i), QJsonObject { { "value", "0" } });
        db.getRealtime()->loadFromJson(
            QJsonObject { { "items", QJsonObject { { "objects_list", live } } } }, 1, error);
        db.getRealtime()->getHashList();
        const int messages = 10000;
        auto applyAll = [&](bool hashEach) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < messages; ++i) {
                const QJsonObject packet { { "topic",
                                               QStringLiteral("status/DB/realtime/items/objects_list/%1")
                                                   .arg(i * 7 % itemCount + 1) },
                    { "payload", QJsonObject { { "value", QString::number(i) } } } };
                if (hashEach)
                    db.getRealtime()->getHashList(); // as the network manager does before each status
                if (!db.getRealtime()->update(packet))
                    qFatal("status refused");
            }
            return messages / (timer.nsecsElapsed() / 1e9);
        };
        out << QString("2. realtime item statuses: %1 messages/s (goal: 1000 absorbed with room)\n")
                   .arg(applyAll(false), 0, 'f', 0);
        out << QString("   with the hash list read before each: %1 messages/s\n")
                   .arg(applyAll(true), 0, 'f', 0);
    }

    if (!runs("save"))
        return 0;

    // 3. Save.
    database_t saved(service_t::client, type_brand_t::Velko);
    QJsonObject json = generatedProject(database_t::getVersion());
    saved.getPersistent()->loadFromJson(json, error);
    const double save = medianMs(rounds, [&] { saved.getPersistent()->saveToFile(path); });
    const QByteArray savedBytes
        = QJsonDocument(saved.getPersistent()->getJdata()).toJson(QJsonDocument::Indented);
    const double write = medianMs(rounds, [&] {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(savedBytes);
        file.commit();
    });
    out << QString("3. save: %1 ms, writing the same bytes %2 ms, ratio %3\n")
               .arg(save, 0, 'f', 2)
               .arg(write, 0, 'f', 2)
               .arg(save / write, 0, 'f', 2);
    return 0;
}
