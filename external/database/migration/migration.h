#pragma once

#include "../database_global.h"

#include <QJsonObject>
#include <QStringList>

namespace database {
namespace migration {

// Brings a stored project to this library's database version. A project's
// version is the "database" entry of its "versions" section: numbers joined
// by dots, the major first, compared number by number (a missing number
// counts as 0, so "1.0" equals "1.0.0").
//
// - An empty project needs nothing: it is loaded as a new one.
// - A project without a "versions" section or without its "database" entry
//   predates versioning and counts as 1.0.0.
// - A version that is not a string of numbers cannot be judged.
// - A higher major cannot be read by this library; a higher minor or patch
//   of the same major can, since those only add keys.
// - A lower version is migrated step by step through the steps below, and
//   then carries this library's version.
class DATABASE_EXPORT migration_t
{
public:
    enum decision_t
    {
        MIGRATION_NONE = 0,
        MIGRATION_NEEDED = 1,
        MIGRATION_INTERNAL_ERROR = -1, // the version cannot be read
        MIGRATION_VERSION_TOO_NEW = -2, // the major is higher than this library's
    };

    static migration_t* getInstance();

    int needMigration(const QJsonObject& json) const;
    // The stored version's numbers as text, at least one; those of this
    // library for an empty project.
    QStringList versions(const QJsonObject& json) const;
    // Migrates json in place; error is 0, or a negative decision_t when json
    // is left as it was.
    void migrate_persistent(QJsonObject& json, int& error) const;

private:
    migration_t() = default;
};

} // namespace migration
} // namespace database
