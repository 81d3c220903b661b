/*
 * Checks how the database version stored in a project is judged and how an older project is
 * brought to the current form. A table of projects first pins the decision and the version numbers
 * read from each. An outdated project is then migrated both directly and through a load, and the
 * two results must agree. Projects that cannot be migrated must come back unchanged and leave the
 * data already loaded as it was. The migration object is shared through getInstance(), while the
 * tests that load build their own database.
 */
#include "engine_test_support.h"

#include <database/migration/migration.h>

#include <QtTest>

using database::database_t;
using database::definition::service_t;
using database::definition::type_brand_t;
using database::migration::migration_t;
using database::persistent::persistent_t;

namespace {

// Takes a QJsonValue rather than a string so that a row can also store a wrong type: versioned(1)
// puts a JSON number where text is expected.
QJsonObject versioned(const QJsonValue& version)
{
    return QJsonObject { { "versions", QJsonObject { { "database", version } } },
        { "general", QJsonObject { { "description", "Home" } } } };
}

} // namespace

class tst_migration : public QObject
{
    Q_OBJECT

private slots:
    // The decisions used here are 0 for nothing to do, 1 for migrate, -1 for an unreadable version
    // and -2 for a newer major version.
    void decision_data()
    {
        QTest::addColumn<QJsonObject>("project");
        QTest::addColumn<int>("decision");
        QTest::addColumn<QStringList>("versions");

        // A project with no content at all counts as current and reports 1.0.2, unlike the "before
        // versioning" row, which has content but no version.
        QTest::newRow("empty project") << QJsonObject() << 0 << QStringList { "1", "0", "2" };
        QTest::newRow("equal") << versioned("1.0.2") << 0 << QStringList { "1", "0", "2" };
        QTest::newRow("equal, shorter") << versioned("1.0.2.0") << 0 << QStringList { "1", "0", "2", "0" };
        QTest::newRow("older patch") << versioned("1.0.1") << 1 << QStringList { "1", "0", "1" };
        QTest::newRow("older, two numbers") << versioned("1.0") << 1 << QStringList { "1", "0" };
        QTest::newRow("older major") << versioned("0.9.9") << 1 << QStringList { "0", "9", "9" };
        // Numbers, not text: 1.0.10 is newer than 1.0.2 and 10 is newer than 1.
        QTest::newRow("newer patch, two digits")
            << versioned("1.0.10") << 0 << QStringList { "1", "0", "10" };
        // A newer minor or patch number is accepted without migration; only a newer major number
        // gives -2.
        QTest::newRow("newer minor") << versioned("1.3.0") << 0 << QStringList { "1", "3", "0" };
        QTest::newRow("newer major") << versioned("2.0.0") << -2 << QStringList { "2", "0", "0" };
        QTest::newRow("newer major, two digits")
            << versioned("10.0.0") << -2 << QStringList { "10", "0", "0" };
        // Content without a version is taken as 1.0.0, which is older than 1.0.2 and therefore
        // migrated. The next row expects the same when "versions" exists but lacks "database".
        QTest::newRow("before versioning")
            << QJsonObject { { "items", QJsonObject() } } << 1 << QStringList { "1", "0", "0" };
        QTest::newRow("no database entry")
            << QJsonObject { { "versions", QJsonObject { { "server", "1" } } } } << 1
            << QStringList { "1", "0", "0" };
        QTest::newRow("letters") << versioned("one.0.2") << -1 << QStringList { "one", "0", "2" };
        QTest::newRow("empty text") << versioned("") << -1 << QStringList { "0" };
        // The gap between the dots is kept as an empty entry and makes the version unreadable; it
        // is not read as zero.
        QTest::newRow("empty number") << versioned("1..2") << -1 << QStringList { "1", "", "2" };
        // An entry of the wrong type is an error with the list "0", whereas an absent entry falls
        // back to 1.0.0.
        QTest::newRow("a number") << versioned(1) << -1 << QStringList { "0" };
        QTest::newRow("versions not an object")
            << QJsonObject { { "versions", "1.0.2" } } << -1 << QStringList { "0" };
    }

    void decision()
    {
        QFETCH(QJsonObject, project);
        QFETCH(int, decision);
        QFETCH(QStringList, versions);
        QCOMPARE(migration_t::getInstance()->needMigration(project), decision);
        QCOMPARE(migration_t::getInstance()->versions(project), versions);
    }

    // Ages the demo project by hand, in its version, one class name and one page stack entry, then
    // expects migration to undo exactly that.
    void olderProjectIsMigratedAndLoads()
    {
        QJsonObject project = demoPersistent();
        QJsonObject versions = project.value("versions").toObject();
        versions.insert("database", "1.0.0");
        project.insert("versions", versions);
        // Each toObject() returns a copy, so the changed objects must be put back from the inside
        // out: room into list, list into elements, elements into project. Skipping one insert
        // would lose the change.
        QJsonObject elements = project.value("elements").toObject();
        QJsonObject list = elements.value("objects_list").toObject();
        QJsonObject room = list.value("1").toObject();
        room.insert("@class", "database::persistent::objects::psoe_room");
        list.insert("1", room);
        elements.insert("objects_list", list);
        QJsonObject stack = elements.value("page_stack").toObject();
        stack.insert("sys", "sys_plugin");
        elements.insert("page_stack", stack);
        project.insert("elements", elements);

        // Without migration the old forms are refused.
        database_t db(service_t::client, type_brand_t::Velko);
        int error = 0;
        // Old forms under the demo's own version: the load sees no reason to migrate and meets
        // them as they are.
        QJsonObject unmigrated = project;
        unmigrated.insert("versions", demoPersistent().value("versions"));
        db.getPersistent()->loadFromJson(unmigrated, error);
        QVERIFY(error < 0);

        QJsonObject migrated = project;
        // Starts at a value that is neither success nor an expected error, so the 0 below must
        // have been written by the call.
        int migrationError = -99;
        migration_t::getInstance()->migrate_persistent(migrated, migrationError);
        QCOMPARE(migrationError, 0);
        QCOMPARE(
            migrated.value("versions").toObject().value("database").toString(), database_t::getVersion());
        QCOMPARE(migrated.value("elements")
                     .toObject()
                     .value("objects_list")
                     .toObject()
                     .value("1")
                     .toObject()
                     .value("@class"),
            QJsonValue("psoe_room"));
        // The migrated project must count as current, or the next load would migrate it again.
        QCOMPARE(migration_t::getInstance()->needMigration(migrated), 0);

        // The load migrates by itself, in place.
        db.getPersistent()->loadFromJson(project, error);
        QCOMPARE(error, 0);
        QCOMPARE(project, migrated);
        QCOMPARE(db.getPersistent()->getData()->getElements()->getPage_stack().value("sys"),
            QStringList { "sys_plugin" });
        // Compared with the untouched demo, this shows that migration changed nothing beyond the
        // three aged places.
        QCOMPARE(QJsonValue(db.getPersistent()->getJdata()), QJsonValue(demoPersistent()));
    }

    void unmigratableProjectIsLeftAlone_data()
    {
        QTest::addColumn<QJsonObject>("project");
        QTest::addColumn<int>("migrationError");
        QTest::addColumn<int>("loadError");
        // The same project gives two different codes: the migration reports its decision, the load
        // its own enum value, cast because the column holds int.
        QTest::newRow("newer major") << versioned("2.0.0") << -2
                                     << int(persistent_t::LOAD_ERROR_VERSION_TOO_NEW);
        QTest::newRow("unreadable") << versioned("x") << -1
                                    << int(persistent_t::LOAD_ERROR_VERSION_UNREADABLE);
    }

    void unmigratableProjectIsLeftAlone()
    {
        QFETCH(QJsonObject, project);
        QFETCH(int, migrationError);
        QFETCH(int, loadError);
        // The migration works on its argument, so project stays behind as the reference for the
        // comparison.
        QJsonObject copy = project;
        int error = 0;
        migration_t::getInstance()->migrate_persistent(copy, error);
        QCOMPARE(error, migrationError);
        QCOMPARE(copy, project);

        database_t db(service_t::client, type_brand_t::Velko);
        // Loading a good project first gives the failed load something it could damage; on an
        // empty database the final comparison would prove little.
        QJsonObject demo = demoPersistent();
        db.getPersistent()->loadFromJson(demo, error);
        const QJsonObject before = db.getPersistent()->getJdata();
        db.getPersistent()->loadFromJson(copy, error);
        QCOMPARE(error, loadError);
        QCOMPARE(db.getPersistent()->getJdata(), before);
    }
};

QTEST_GUILESS_MAIN(tst_migration)
#include "tst_migration.moc"
