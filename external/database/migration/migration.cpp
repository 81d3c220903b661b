/*
 * Brings the JSON of a stored project up to the database format of this library. The stored
 * version is read as a list of numbers and compared with the library's, which decides between
 * leaving the project alone, migrating it and reporting an error. A migration runs each step newer
 * than the stored version, in order, on a copy, then enters the library version and hands the copy
 * back. Callers can ask needMigration first, but migrate_persistent asks it again itself.
 */
#include "migration.h"

#include "../engine/version.h"

#include <logs/classlogs.h>

#include <QJsonArray>
#include <QVector>

#include <functional>

namespace database {
namespace migration {

namespace {

using version_t = QVector<quint64>;

const QString versionsKey = QStringLiteral("versions");
const QString databaseKey = QStringLiteral("database");

// The numbers of text, or none when text is not numbers joined by dots.
version_t parse(const QString& text)
{
    version_t numbers;
    const QStringList parts = text.split(QLatin1Char('.'));
    for (const QString& part : parts) {
        // Nine digits at most keep each number far from overflow. The limit to ASCII is needed
        // because isDigit also accepts the digits of other scripts.
        bool ok = !part.isEmpty() && part.size() <= 9;
        for (const QChar c : part)
            ok = ok && c.isDigit() && c.unicode() < 128;
        if (!ok)
            return version_t();
        numbers.append(part.toULongLong());
    }
    return numbers;
}

// Returns -1, 0 or 1. Numbers beyond the end of the shorter version count as 0, so 1.0 equals
// 1.0.0 and 1.0.1 is greater than 1.0.
int compare(const version_t& a, const version_t& b)
{
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const quint64 x = a.value(i), y = b.value(i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// The stored version's text: "1.0.0" for a project that predates versioning,
// a null text when the entry is there but is no string.
QString storedText(const QJsonObject& json)
{
    const QJsonValue versions = json.value(versionsKey);
    if (versions.isUndefined() || versions.isNull())
        return QStringLiteral("1.0.0");
    const QJsonValue database = versions.toObject().value(databaseKey);
    // A versions entry that is no object gives the null text, which parse turns into no numbers
    // and needMigration into an error. An object without a database entry still counts as 1.0.0.
    if (!versions.isObject() || database.isUndefined())
        return versions.isObject() ? QStringLiteral("1.0.0") : QString();
    return database.isString() ? database.toString() : QString();
}

// 1.0.0 to 1.0.1: element classes were written qualified
// ("database::persistent::objects::psoe_onoff"); they are the bare class name.
void bareElementClasses(QJsonObject& json)
{
    QJsonObject elements = json.value(QStringLiteral("elements")).toObject();
    QJsonObject list = elements.value(QStringLiteral("objects_list")).toObject();
    for (auto it = list.begin(); it != list.end(); ++it) {
        QJsonObject element = it->toObject();
        const QString name = element.value(QStringLiteral("@class")).toString();
        const int scope = name.lastIndexOf(QLatin1String("::"));
        // Names already bare, and elements without a class, stay as they are.
        if (scope < 0)
            continue;
        element.insert(QStringLiteral("@class"), name.mid(scope + 2));
        *it = element;
    }
    // toObject returns copies, so the changed list has to be put back level by level, up to json.
    if (!list.isEmpty()) {
        elements.insert(QStringLiteral("objects_list"), list);
        json.insert(QStringLiteral("elements"), elements);
    }
}

// 1.0.1 to 1.0.2: a page of the page stack held a single room key as text; it
// holds a list of keys.
void pageStackLists(QJsonObject& json)
{
    QJsonObject elements = json.value(QStringLiteral("elements")).toObject();
    QJsonObject stack = elements.value(QStringLiteral("page_stack")).toObject();
    bool changed = false;
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        // Pages that already hold a list are passed over: "3" becomes ["3"], and ["3"] stays.
        if (it->isString()) {
            *it = QJsonArray { it->toString() };
            changed = true;
        }
    }
    if (changed) {
        elements.insert(QStringLiteral("page_stack"), stack);
        json.insert(QStringLiteral("elements"), elements);
    }
}

// One format change: the version it leads to, and the function that edits the project in place.
struct step_t
{
    version_t to;
    std::function<void(QJsonObject&)> apply;
};

// Steps must stay in ascending order, because they are applied as listed and a later one may rely
// on an earlier one. A new format needs its step at the end and a higher libraryVersion, or
// projects would not be seen as outdated.
const QVector<step_t>& steps()
{
    static const QVector<step_t> all { { { 1, 0, 1 }, bareElementClasses }, { { 1, 0, 2 }, pageStackLists } };
    return all;
}

} // namespace

migration_t* migration_t::getInstance()
{
    static migration_t instance;
    return &instance;
}

int migration_t::needMigration(const QJsonObject& json) const
{
    // An empty project has nothing to convert.
    if (json.isEmpty())
        return MIGRATION_NONE;
    const version_t stored = parse(storedText(json));
    if (stored.isEmpty())
        return MIGRATION_INTERNAL_ERROR;
    const version_t library = parse(engine::libraryVersion());
    // Only a higher first number is too new. Against library 1.0.2, a stored 2.0.0 is rejected,
    // 1.1.0 is taken as it is and 1.0.1 needs migration.
    if (stored.first() > library.first())
        return MIGRATION_VERSION_TOO_NEW;
    return compare(stored, library) < 0 ? MIGRATION_NEEDED : MIGRATION_NONE;
}

QStringList migration_t::versions(const QJsonObject& json) const
{
    const QString text = json.isEmpty() ? engine::libraryVersion() : storedText(json);
    const QStringList parts = text.split(QLatin1Char('.'));
    // Splitting an empty text gives one empty part, which is reported as "0", so the result always
    // has a first entry with text in it.
    return parts.first().isEmpty() && parts.size() == 1 ? QStringList { QStringLiteral("0") } : parts;
}

void migration_t::migrate_persistent(QJsonObject& json, int& error) const
{
    error = 0;
    const int decision = needMigration(json);
    if (decision == MIGRATION_NONE)
        return;
    // Negative decisions are the errors. They are passed on as the error code, and json stays
    // untouched.
    if (decision < 0) {
        error = decision;
        TLOGF(::utility::logs::LOG_ERROR, QStringLiteral("migrate_persistent"),
            QStringLiteral("Cannot migrate a database of version \"%1\"").arg(storedText(json)));
        return;
    }
    const version_t stored = parse(storedText(json));
    QJsonObject migrated = json;
    for (const step_t& step : steps()) {
        // A step runs if the stored version lies before its target. From 1.0.1 the first step is
        // skipped, as its target is equal, and only the second runs.
        if (compare(stored, step.to) < 0)
            step.apply(migrated);
    }
    QJsonObject versions = migrated.value(versionsKey).toObject();
    versions.insert(databaseKey, engine::libraryVersion());
    migrated.insert(versionsKey, versions);
    TLOGF(::utility::logs::LOG_INFO, QStringLiteral("migrate_persistent"),
        QStringLiteral("Database migrated from %1 to %2").arg(storedText(json), engine::libraryVersion()));
    // Assigned last, because the log text above still reads the old version from json.
    json = migrated;
}

} // namespace migration
} // namespace database
