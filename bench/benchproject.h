/*
 * Builds one JSON project by arithmetic on loop counters, so every call with the same version
 * gives the same data and runs can be compared. Items, elements, schedules, scenes and rules refer
 * to each other by decimal string keys, which must stay within the ranges the loops fill. The
 * timing half runs a piece of work several times and reduces the times to a median. A program
 * calls headless() first, then reads its round count and passes it to medianMs().
 */
#pragma once

// The project the benchmarks run on: 300 elements (20 of them rooms), 2,000
// items, 100 schedules, 100 scenes and 50 rules; and the timing helpers they
// share.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// Item keys run from "1" to this number, so references computed below use "% itemCount + 1" and
// never yield key "0".
inline constexpr int itemCount = 2000;

// One action of a schedule or scene: it gives the item the value "1". The item number becomes the
// string key used in the items list.
inline QJsonObject step(int order, int item)
{
    return QJsonObject { { "delay", 0 }, { "enabled", true }, { "id", QString::number(item) },
        { "order", order }, { "type", "@item" }, { "value", "1" } };
}

// version: the database version to write under "versions".
inline QJsonObject generatedProject(const QString& version)
{
    QJsonObject items;
    // Splitting at 256 gives each item its own address pair: item 300 gets command 1/1/44 and
    // feedback 2/1/44.
    for (int i = 1; i <= itemCount; ++i)
        items.insert(QString::number(i),
            QJsonObject { { "command", QStringLiteral("1/%1/%2").arg(i / 256).arg(i % 256) },
                { "description", QStringLiteral("Generated datapoint %1").arg(i) }, { "enabled", true },
                { "feedback", QStringLiteral("2/%1/%2").arg(i / 256).arg(i % 256) }, { "flags", 1 },
                { "id_driver", "drivers/driver_knx/bus/1" }, { "interpreter", "" },
                { "name", QStringLiteral("Item %1").arg(i) }, { "status", "" }, { "tracking", false },
                { "type", "dtp_1" }, { "typeformat", "001" } });
    const QStringList kinds { "psoe_onoff", "psoe_dimmer", "psoe_shutter", "psoe_thermostat",
        "psoe_scenario" };
    QJsonObject elements;
    QJsonArray rooms;
    for (int i = 1; i <= 300; ++i) {
        const bool room = i <= 20;
        // Element 25 is a psoe_onoff (25 % 5 = 0) on item 151 in room 6. As 5 divides 20, all
        // elements of a room are of one kind; changing either count changes that mix.
        QJsonObject element { { "@class", room ? "psoe_room" : kinds.at(i % kinds.size()) },
            { "auth", QJsonObject() }, { "description", "" }, { "flags", 15 },
            { "function_map", QJsonObject { { "onoff", QString::number(i * 6 % itemCount + 1) } } },
            { "lock_ui_map", QJsonObject() }, { "name", QStringLiteral("Element %1").arg(i) },
            { "rooms", QJsonArray { room ? "0" : QString::number(i % 20 + 1) } },
            { "runoptions", QJsonObject() } };
        if (room)
            rooms.append(QString::number(i));
        elements.insert(QString::number(i), element);
    }
    QJsonObject schedulers, scenes, rules;
    for (int i = 1; i <= 100; ++i) {
        schedulers.insert(QString::number(i),
            QJsonObject { { "enabled", true }, { "name", QStringLiteral("Schedule %1").arg(i) },
                { "cron_list",
                    QJsonObject { { "1",
                        QJsonObject { { "objects_list", QJsonObject { { "1", step(1, i) } } },
                            { "pattern", "0 7 * * 1,2,3,4,5 *" }, { "validity", "01/01 31/12" } } } } } });
        QJsonObject steps;
        // Scene 1 drives items 7 to 11 and scene 2 items 12 to 16, so no two scenes share an item.
        for (int s = 1; s <= 5; ++s)
            steps.insert(QString::number(s), step(s, (i * 5 + s) % itemCount + 1));
        scenes.insert(QString::number(i),
            QJsonObject { { "enabled", true }, { "name", QStringLiteral("Scene %1").arg(i) },
                { "objects_list", steps }, { "permission", 0 }, { "smvalue", "" } });
    }
    // Rule i watches item i + 1 and writes item i, so no rule changes the item in its own
    // condition.
    for (int i = 1; i <= 50; ++i)
        rules.insert(QString::number(i),
            QJsonObject { { "else_", "" }, { "enabled", true }, { "name", QStringLiteral("Rule %1").arg(i) },
                { "permission", 0 }, { "then_", QStringLiteral("@item[%1] = 0").arg(i) },
                { "type", "onchange" }, { "when_", QStringLiteral("@item[%1] > 10").arg(i + 1) } });
    return QJsonObject {
        { "versions", QJsonObject { { "database", version } } },
        { "items", QJsonObject { { "enabled", true }, { "objects_list", items } } },
        { "elements",
            QJsonObject { { "enabled", true }, { "objects_list", elements },
                { "page_stack", QJsonObject { { "0", rooms } } } } },
        { "schedulers", QJsonObject { { "enabled", true }, { "objects_list", schedulers } } },
        { "scenary", QJsonObject { { "enabled", true }, { "objects_list", scenes } } },
        { "rules", QJsonObject { { "enabled", true }, { "objects_list", rules } } },
    };
}

// Takes a copy, so the caller's order survives the sort. Needs at least one value; for an even
// count it returns the upper middle one, the third smallest of four.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of rounds runs of work, in milliseconds.
inline double medianMs(int rounds, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        // Nanoseconds keep the fractions of a millisecond that short work needs.
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

// For the benches that build a GUI application but show nothing: call before
// the application is made. No display is needed, and the programs' info and
// debug lines stay out of the timing.
inline void headless()
{
    // A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));
}

// The rounds given as the first argument, at least 1.
inline int roundsArgument(int argc, char** argv, int fallback = 10)
{
    // Text that is not a number converts to 0 and so gives 1 round; the fallback applies only when
    // the argument is absent.
    return argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : fallback;
}

} // namespace bench
