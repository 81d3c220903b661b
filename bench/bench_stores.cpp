// Timing of filling the stores from a project's sections, the way the
// database manager does it when a database arrives: the sections come as
// JSON objects (the engine parsed them already), the serializer builds each
// store through its invokable constructor and writes its stored properties,
// and the bound list models take the maps. The generated project holds 300
// elements, 2,000 items, 100 schedules, 100 scenes and 50 rules. The fill is
// given as a ratio to parsing the same bytes with QJsonDocument::fromJson;
// parse and fill together are shown too.
// Usage: bench_stores [rounds]

#include "benchproject.h"

#include <elementstore/elementstore.h>
#include <itemstore/itemstore.h>
#include <rulesstore/rulesstore.h>
#include <scenarystore/scenarystore.h>
#include <schedulerstore/schedulerstore.h>
#include <storecore/storeregistration.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>

#include <database/utility/serializer.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTextStream>

#include <memory>

using bench::median;
using bench::medianMs;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    stores::registerStoreTypes();
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); // the stores' fill notes

    const int rounds = argc > 1 ? qMax(1, QString::fromLatin1(argv[1]).toInt()) : 15;
    QTextStream out(stdout);

    const QJsonObject project = bench::generatedProject(QStringLiteral("1.0.2"));
    QJsonObject sections;
    for (const char* name : { "elements", "items", "schedulers", "scenary", "rules" })
        sections.insert(name, project.value(name));
    const QByteArray bytes = QJsonDocument(sections).toJson(QJsonDocument::Indented);
    out << "sections: " << bytes.size() << " bytes\n";

    QJsonSerializer& serializer = database::utility::serializer();
    // Parse and fill take turns, and the ratio is taken round by round, so
    // that both meet the same machine. Destroying the stores is not timed.
    const QJsonObject parsed = QJsonDocument::fromJson(bytes).object();
    std::vector<double> parses, fills, ratios;
    for (int i = 0; i < rounds; ++i) {
        parses.push_back(medianMs(1, [&] { QJsonDocument::fromJson(bytes); }));
        std::unique_ptr<ElementStore> elements;
        std::unique_ptr<ItemStore> items;
        std::unique_ptr<SchedulerStore> schedules;
        std::unique_ptr<ScenaryStore> scenes;
        std::unique_ptr<RulesStore> rules;
        fills.push_back(medianMs(1, [&] {
            items.reset(serializer.deserialize<ItemStore*>(parsed.value("items")));
            elements.reset(serializer.deserialize<ElementStore*>(parsed.value("elements")));
            schedules.reset(serializer.deserialize<SchedulerStore*>(parsed.value("schedulers")));
            scenes.reset(serializer.deserialize<ScenaryStore*>(parsed.value("scenary")));
            rules.reset(serializer.deserialize<RulesStore*>(parsed.value("rules")));
        }));
        if (!elements || elements->getModel()->count() != 300 || !items || items->getObjects_list().size() != 2000
            || !schedules || schedules->getObjects_list().size() != 100 || !scenes
            || scenes->getObjects_list().size() != 100 || !rules || rules->getObjects_list().size() != 50)
            qFatal("generated sections refused");
        ratios.push_back(fills.back() / parses.back());
    }
    out << QString("stores: fill %1 ms, fromJson %2 ms, ratio %3 (goal <= 2)\n")
               .arg(median(fills), 0, 'f', 2)
               .arg(median(parses), 0, 'f', 2)
               .arg(median(ratios), 0, 'f', 2);
    out << QString("parse and fill together: %1 parses\n").arg(1.0 + median(ratios), 0, 'f', 2);

    // The same items and elements with the last key of each moved to the
    // largest 32-bit number: the bound models must not spell every number
    // below it as free. Goal: as fast as the small keys.
    auto withLargestKey = [](QJsonObject section) {
        QJsonObject objects = section.value("objects_list").toObject();
        const QString last = objects.keys().last();
        objects.insert(QStringLiteral("2147483647"), objects.take(last));
        section.insert("objects_list", objects);
        return section;
    };
    const QJsonObject largeItems = withLargestKey(parsed.value("items").toObject());
    const QJsonObject largeElements = withLargestKey(parsed.value("elements").toObject());
    std::vector<double> small, large;
    for (int i = 0; i < rounds; ++i) {
        std::unique_ptr<ItemStore> items;
        std::unique_ptr<ElementStore> elements;
        small.push_back(medianMs(1, [&] {
            items.reset(serializer.deserialize<ItemStore*>(parsed.value("items")));
            elements.reset(serializer.deserialize<ElementStore*>(parsed.value("elements")));
        }));
        large.push_back(medianMs(1, [&] {
            items.reset(serializer.deserialize<ItemStore*>(largeItems));
            elements.reset(serializer.deserialize<ElementStore*>(largeElements));
        }));
        if (!items || !items->getObjects_list().contains("2147483647") || !elements
            || !elements->getObjects_list().contains("2147483647") || items->getModel()->getNextId().toLongLong() <= 0)
            qFatal("largest key refused");
    }
    out << QString("largest key 2147483647: fill %1 ms, small keys %2 ms, ratio %3 (goal <= 1.2)\n")
               .arg(median(large), 0, 'f', 2)
               .arg(median(small), 0, 'f', 2)
               .arg(median(large) / median(small), 0, 'f', 2);
    return 0;
}
