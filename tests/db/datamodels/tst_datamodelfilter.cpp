#include <datamodels/datamodelfilter.h>
#include <datamodels/prefmodel.h>

#include <QAbstractItemModelTester>
#include <QRegExp>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

enum SourceRoles
{
    NameRole = Qt::UserRole + 1,
    SerialRole,
    TagsRole,
};

struct Device
{
    QString name;
    QString serial;
    QStringList tags;
};

// A device list as the settings pages filter it: name, serial and a list of tags per row.
std::unique_ptr<QStandardItemModel> deviceModel()
{
    const QList<Device> devices {
        { QStringLiteral("Kitchen panel"), QStringLiteral("TV-ABC-01"),
            { QStringLiteral("a"), QStringLiteral("b") } },
        { QStringLiteral("Hall panel"), QStringLiteral("TV-XYZ-02"), { QStringLiteral("a") } },
        { QStringLiteral("Garage abc"), QStringLiteral("TV-QQQ-03"), {} },
        { QString(), QStringLiteral("TV-EMPTY-04"), {} },
    };
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames({ { NameRole, "name" }, { SerialRole, "serial" }, { TagsRole, "tags" } });
    for (const Device& device : devices) {
        auto* item = new QStandardItem;
        item->setData(device.name, NameRole);
        item->setData(device.serial, SerialRole);
        item->setData(device.tags, TagsRole);
        model->appendRow(item);
    }
    return model;
}

QStringList shown(const QAbstractItemModel& filter, int role)
{
    QStringList texts;
    for (int row = 0; row < filter.rowCount(); ++row)
        texts.append(filter.data(filter.index(row, 0), role).toString());
    return texts;
}

// A settings page: title and permission per row, one row hidden.
std::unique_ptr<PrefModel> settingsPage()
{
    auto page = std::make_unique<PrefModel>();
    const QList<QPair<QString, int>> rows { { QStringLiteral("perm5"), 5 }, { QStringLiteral("perm1"), 1 },
        { QStringLiteral("perm0"), 0 }, { QStringLiteral("perm2"), 2 }, { QStringLiteral("admin"), 0x8000 } };
    for (const auto& row : rows) {
        auto* entry = new PrefModelElement(page.get());
        entry->setEntryTitle(row.first);
        entry->setPermission(row.second);
        page->append(entry);
    }
    auto* hidden = new PrefModelElement(page.get());
    hidden->setEntryTitle(QStringLiteral("hidden"));
    hidden->setEntryVisible(false);
    page->append(hidden);
    return page;
}

} // namespace

class TstDataModelFilter : public QObject
{
    Q_OBJECT

private slots:
    void prefModeShowsVisibleRowsByDefault();
    void prefModeTestsPermissionBits();
    void prefModeWithUnknownRoleTestsEmptyText();
    void prefModeItemClass_data();
    void prefModeItemClass();
    void multiRoles_data();
    void multiRoles();
    void mapChangesWaitForUpdate();
    void settersRefilterAndAnnounceOnce();
    void mapRowIndexFromSource();
    void sortsByTheBaseClassRole();
};

void TstDataModelFilter::prefModeShowsVisibleRowsByDefault()
{
    auto page = settingsPage();
    DataModelFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(page.get());
    QCOMPARE(filter.filterMode(), int(DataModelFilter::FILTER_MODEL_PREFMODEL));
    QCOMPARE(
        shown(filter, PrefModel::ROLE_TITLE), QStringList({ "perm5", "perm1", "perm0", "perm2", "admin" }));

    page->get(1)->setEntryVisible(false);
    filter.update();
    QCOMPARE(filter.rowCount(), 4);
}

void TstDataModelFilter::prefModeTestsPermissionBits()
{
    auto page = settingsPage();
    DataModelFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(page.get());
    filter.setFilterRole("entryPermission");
    // A user holding the bits 1 and 4: every row needing no other bit is shown.
    filter.setFilterRegExp(QRegExp(QStringLiteral("^0{13}[01]0[01]$")));
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), QStringList({ "perm5", "perm1", "perm0" }));

    // The administrator bit is the 16th digit.
    filter.setFilterRegularExpression(QRegularExpression(QStringLiteral("^1")));
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), QStringList({ "admin" }));
}

void TstDataModelFilter::prefModeWithUnknownRoleTestsEmptyText()
{
    auto page = settingsPage();
    DataModelFilter filter;
    filter.setSourceModel(page.get());
    filter.setFilterRole("noSuchRole");
    QCOMPARE(filter.rowCount(), 5);
    filter.setFilterRegExp(QRegExp(QStringLiteral(".")));
    QCOMPARE(filter.rowCount(), 0);
}

void TstDataModelFilter::prefModeItemClass_data()
{
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("rows");
    QTest::newRow("no class test") << QByteArray("entryInstance") << QString() << 5;
    QTest::newRow("class of the rows")
        << QByteArray("entryInstance") << QStringLiteral("PrefModelElement") << 5;
    QTest::newRow("other class") << QByteArray("entryInstance") << QStringLiteral("PrefModel") << 0;
    QTest::newRow("class is case-sensitive")
        << QByteArray("entryInstance") << QStringLiteral("prefmodelelement") << 0;
    QTest::newRow("value holds no object")
        << QByteArray("entryTitle") << QStringLiteral("PrefModelElement") << 0;
}

void TstDataModelFilter::prefModeItemClass()
{
    QFETCH(QByteArray, role);
    QFETCH(QString, className);
    QFETCH(int, rows);
    auto page = settingsPage();
    DataModelFilter filter;
    filter.setSourceModel(page.get());
    filter.setFilterRole(role);
    filter.setFilterItemClass(className);
    QCOMPARE(filter.rowCount(), rows);
}

void TstDataModelFilter::multiRoles_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<bool>("anyEntry");
    QTest::addColumn<QStringList>("serials");

    const QStringList all { "TV-ABC-01", "TV-XYZ-02", "TV-QQQ-03", "TV-EMPTY-04" };
    QTest::newRow("empty map") << QVariantMap() << false << all;
    QTest::newRow("two roles, case-insensitive")
        << QVariantMap { { "name/serial", "abc" } } << false << QStringList { "TV-ABC-01", "TV-QQQ-03" };
    QTest::newRow("two expressions and a blank")
        << QVariantMap { { "name", "hall, ,garage" } } << false << QStringList { "TV-XYZ-02", "TV-QQQ-03" };
    QTest::newRow("a blank alone needs any text")
        << QVariantMap { { "name", " " } } << false << QStringList { "TV-ABC-01", "TV-XYZ-02", "TV-QQQ-03" };
    const QVariantMap oneOfTwo { { "name", "kitchen" }, { "serial", "XYZ" } };
    QTest::newRow("every entry must match") << oneOfTwo << false << QStringList {};
    QTest::newRow("one entry suffices") << oneOfTwo << true << QStringList { "TV-ABC-01", "TV-XYZ-02" };
    QTest::newRow("list written out")
        << QVariantMap { { "tags", "^\\{a,b\\}$" } } << false << QStringList { "TV-ABC-01" };
    QTest::newRow("any list entry") << QVariantMap { { "tags", "\\{.+\\}$" } } << false
                                    << QStringList { "TV-ABC-01", "TV-XYZ-02" };
    QTest::newRow("list not written out when one entry suffices")
        << QVariantMap { { "tags", "\\{.+\\}$" } } << true << QStringList {};
    QTest::newRow("key without role counts as a match")
        << QVariantMap { { "/", "nothing" }, { "serial", "03" } } << false << QStringList { "TV-QQQ-03" };
    QTest::newRow("unknown role contributes nothing")
        << QVariantMap { { "colour", "." } } << false << QStringList {};
}

void TstDataModelFilter::multiRoles()
{
    QFETCH(QVariantMap, map);
    QFETCH(bool, anyEntry);
    QFETCH(QStringList, serials);
    auto devices = deviceModel();
    DataModelFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setFilterMultiRoles(map);
    filter.setFilterMultiRolesAndOr(anyEntry);
    filter.setSourceModel(devices.get());
    QCOMPARE(shown(filter, SerialRole), serials);
}

void TstDataModelFilter::mapChangesWaitForUpdate()
{
    auto devices = deviceModel();
    DataModelFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(devices.get());

    filter.insertFilter(QStringLiteral("serial"), QStringLiteral("XYZ"));
    QCOMPARE(filter.rowCount(), 4);
    filter.update();
    QCOMPARE(filter.rowCount(), 1);

    // Rows the source adds later meet the current map.
    auto* added = new QStandardItem;
    added->setData(QStringLiteral("TV-XYZ-05"), SerialRole);
    devices->appendRow(added);
    QCOMPARE(filter.rowCount(), 2);

    filter.insertFilter(QStringLiteral("name"), QStringLiteral("hall"));
    filter.removeFilter(QStringLiteral("serial"));
    QCOMPARE(shown(filter, SerialRole), QStringList({ "TV-XYZ-02" }));
    filter.clearFilter();
    QCOMPARE(filter.rowCount(), 5);
}

void TstDataModelFilter::settersRefilterAndAnnounceOnce()
{
    auto page = settingsPage();
    DataModelFilter filter;
    filter.setSourceModel(page.get());
    QSignalSpy roleSpy(&filter, &DataModelFilter::filterRoleChanged);
    QSignalSpy classSpy(&filter, &DataModelFilter::filterItemClassChanged);
    QSignalSpy modeSpy(&filter, &DataModelFilter::filterModeChanged);
    QSignalSpy mapSpy(&filter, &DataModelFilter::filterMultiRolesChanged);
    QSignalSpy andOrSpy(&filter, &DataModelFilter::filterMultiRolesAndOrChanged);

    filter.setFilterRegExp(QRegExp(QStringLiteral("perm")));
    filter.setFilterRole("entryTitle");
    filter.setFilterRole("entryTitle");
    QCOMPARE(roleSpy.count(), 1);
    QCOMPARE(filter.rowCount(), 4);

    filter.setFilterItemClass(QStringLiteral("PrefModelElement"));
    QCOMPARE(classSpy.count(), 1);
    QCOMPARE(filter.rowCount(), 0);
    filter.setFilterItemClass(QString());

    filter.setFilterMultiRoles({ { "entryTitle", "admin" } });
    filter.setFilterMultiRolesAndOr(true);
    QCOMPARE(filter.rowCount(), 4); // still the one-role mode
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    QCOMPARE(modeSpy.count(), 1);
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), QStringList({ "admin" }));
    QCOMPARE(mapSpy.count(), 1);
    QCOMPARE(andOrSpy.count(), 1);
    QCOMPARE(andOrSpy.at(0).at(0), QVariant(true));
}

void TstDataModelFilter::mapRowIndexFromSource()
{
    auto page = settingsPage();
    DataModelFilter filter;
    QCOMPARE(filter.mapRowIndexFromSource(0, 0), -1);
    filter.setSourceModel(page.get());
    QCOMPARE(filter.mapRowIndexFromSource(0, 4), 4);
    QCOMPARE(filter.mapRowIndexFromSource(0, 5), -1); // hidden row
    QCOMPARE(filter.mapRowIndexFromSource(0, 40), -1);
}

void TstDataModelFilter::sortsByTheBaseClassRole()
{
    auto devices = deviceModel();
    DataModelFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(devices.get());
    filter.setSortRole(NameRole);
    filter.sortColumn(0);
    QCOMPARE(shown(filter, NameRole), QStringList({ "", "Garage abc", "Hall panel", "Kitchen panel" }));
}

QTEST_GUILESS_MAIN(TstDataModelFilter)
#include "tst_datamodelfilter.moc"
