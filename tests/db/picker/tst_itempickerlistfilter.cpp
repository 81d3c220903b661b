#include "pickerproject.h"

#include <storecore/storeregistration.h>
#include <storemodels/itempickerlist.h>
#include <storemodels/itempickerlistfilter.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace picker;

namespace {

// A source of plain rows for the tests that read roles only; each row is
// "rawType|id|room|name".
QStandardItemModel* sourceOf(const QStringList& rows, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (const QString& row : rows) {
        const QStringList parts = row.split('|');
        auto* item = new QStandardItem;
        item->setData(parts.at(0), ItemPickerList::ITEM_PICKER_RAW_TYPE);
        item->setData(parts.at(1), ItemPickerList::ITEM_PICKER_ID);
        item->setData(parts.at(2), ItemPickerList::ITEM_PICKER_ROOM);
        item->setData(parts.at(3), ItemPickerList::ITEM_PICKER_NAME);
        model->appendRow(item);
    }
    return model;
}

// The shown rows as "room name" (or "key name" with byKey).
QStringList shown(const QAbstractItemModel& model, bool byKey = false)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows << QStringLiteral("%1 %2").arg(
            index.data(byKey ? ItemPickerList::ITEM_PICKER_ID : ItemPickerList::ITEM_PICKER_ROOM).toString(),
            index.data(ItemPickerList::ITEM_PICKER_NAME).toString());
    }
    return rows;
}

} // namespace

class TstItemPickerListFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void defaultsShowEverythingInSectionOrder();
    void searchMatchesRoomAndName_data();
    void searchMatchesRoomAndName();
    void excludedKeysHideOnlyTheirKind_data();
    void excludedKeysHideOnlyTheirKind();
    void projectFilters_data();
    void projectFilters();
    void settersRefilterOnChangeOnly();
    void getModelIndex();
};

void TstItemPickerListFilter::defaultsShowEverythingInSectionOrder()
{
    Project project;
    ItemPickerList list(&project, false, true, true);
    ItemPickerListFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&list);
    // Elements, notifications, rules, scenes; by room (none first), then name.
    QCOMPARE(shown(filter),
        QStringList({ " Dimmer", " KNX scene", "Kitchen Light", " Alarm", " Rule A", " Morning", "Kitchen Evening" }));

    // A refresh of the list re-sorts and re-filters through the reset.
    project.rules->setObjects_list({});
    list.updateData();
    QCOMPARE(filter.rowCount(), 6);

    // Two rows in the same room sort by name; rows equal in every key keep
    // the source's order.
    ItemPickerListFilter plain;
    plain.setSourceModel(sourceOf({ "@item|1|Bath|Zeta", "@item|2|Bath|Alpha", "@item|3||Same", "@item|4||Same" }, &plain));
    QCOMPARE(shown(plain, true), QStringList({ "3 Same", "4 Same", "2 Alpha", "1 Zeta" }));
}

void TstItemPickerListFilter::searchMatchesRoomAndName_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("rows");

    const QStringList all { " Kitchen", "Bath Light", "Kitchen Light" };
    QTest::newRow("none") << QString() << all;
    QTest::newRow("kit") << "kit" << QStringList { " Kitchen", "Kitchen Light" };
    QTest::newRow("KIT") << "KIT" << QStringList { " Kitchen", "Kitchen Light" };
    // Matched across the blank the drawer puts between room and name.
    QTest::newRow("across the blank") << "n l" << QStringList { "Kitchen Light" };
    QTest::newRow("nothing") << "garage" << QStringList();
}

void TstItemPickerListFilter::searchMatchesRoomAndName()
{
    QFETCH(QString, search);
    QFETCH(QStringList, rows);

    ItemPickerListFilter filter;
    filter.setSourceModel(sourceOf({ "@item|1|Kitchen|Light", "@item|2||Kitchen", "@item|3|Bath|Light" }, &filter));
    filter.setFilter(search);
    QCOMPARE(shown(filter), rows);
}

void TstItemPickerListFilter::excludedKeysHideOnlyTheirKind_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QStringList>("keys");

    // Every kind has a row under key "3"; shown sorted by kind.
    QTest::newRow("none") << "" << "" << QStringList { "3 e", "3 n", "3 r", "4 r", "3 s", "4 s" };
    QTest::newRow("scene 3") << "3" << "" << QStringList { "3 e", "3 n", "3 r", "4 r", "4 s" };
    QTest::newRow("rule 3") << "" << "3" << QStringList { "3 e", "3 n", "4 r", "3 s", "4 s" };
    QTest::newRow("both") << "4" << "4" << QStringList { "3 e", "3 n", "3 r", "3 s" };
}

void TstItemPickerListFilter::excludedKeysHideOnlyTheirKind()
{
    QFETCH(QString, scenario);
    QFETCH(QString, rule);
    QFETCH(QStringList, keys);

    ItemPickerListFilter filter;
    filter.setSourceModel(sourceOf({ "@scenary|3||s", "@scenary|4||s", "@rules|3||r", "@rules|4||r", "@item|3||e",
                                       "@notify|3||n" },
        &filter));
    filter.setExcludedScenarioKey(scenario);
    filter.setExcludedRuleKey(rule);
    QCOMPARE(shown(filter, true), keys);
}

void TstItemPickerListFilter::projectFilters_data()
{
    QTest::addColumn<QString>("hidden"); // the kinds hidden, as letters e s r n
    QTest::addColumn<bool>("psi");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("no elements, no notifications")
        << "en" << false << 0 << QStringList { " Rule A", " Morning", "Kitchen Evening" };
    QTest::newRow("no scenes, no rules") << "sr" << false << 0
                                         << QStringList { " Dimmer", " KNX scene", "Kitchen Light", " Alarm" };
    // Only the light's item "5" is played; the dimmer's "6" is not, and the
    // KNX scene's "9" is no item of the project.
    QTest::newRow("presence simulation") << "" << true << 0 << QStringList { "Kitchen Light" };
    // The light carries both bits, the dimmer one, the KNX scene none. Scene
    // "7" is decided by its first scene element (both bits) although the
    // second has one; scene "8" has no scene element and stays.
    QTest::newRow("two flag bits") << "" << false << (kScenes | kVisible)
                                   << QStringList { "Kitchen Light", " Alarm", " Rule A", " Morning", "Kitchen Evening" };
    QTest::newRow("one flag bit") << "" << false << kScenes
                                  << QStringList { " Dimmer", "Kitchen Light", " Alarm", " Rule A", " Morning",
                                         "Kitchen Evening" };
}

void TstItemPickerListFilter::projectFilters()
{
    QFETCH(QString, hidden);
    QFETCH(bool, psi);
    QFETCH(int, flags);
    QFETCH(QStringList, rows);

    Project project;
    ItemPickerList list(&project, false, true, true);
    ItemPickerListFilter filter;
    filter.setSourceModel(&list);
    filter.setHideElements(hidden.contains('e'));
    filter.setHideScenarios(hidden.contains('s'));
    filter.setHideRules(hidden.contains('r'));
    filter.setHideNotifications(hidden.contains('n'));
    filter.setHidePsiDisabled(psi);
    filter.setElementFlagFilter(flags);
    QCOMPARE(shown(filter), rows);
}

void TstItemPickerListFilter::settersRefilterOnChangeOnly()
{
    Project project;
    ItemPickerList list(&project, false, true, true);
    ItemPickerListFilter filter;
    filter.setSourceModel(&list);
    QSignalSpy spy(&filter, &ItemPickerListFilter::hideScenariosChanged);

    filter.setHideScenarios(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(filter.rowCount(), 5);
    filter.setHideScenarios(true);
    QCOMPARE(spy.count(), 1);

    // A flag change of a scene element shows at the next filter run.
    project.elements->getElementByKey("4")->setFlags(kScenes);
    filter.setElementFlagFilter(kScenes | kVisible);
    QCOMPARE(shown(filter), QStringList({ "Kitchen Light", " Alarm", " Rule A" }));
    filter.setHideScenarios(false);
    QCOMPARE(shown(filter), QStringList({ "Kitchen Light", " Alarm", " Rule A", " Morning" }));
}

void TstItemPickerListFilter::getModelIndex()
{
    ItemPickerListFilter filter;
    QCOMPARE(filter.getModelIndex(0), -1);
    filter.setSourceModel(sourceOf({ "@scenary|1||B", "@item|2||A" }, &filter));
    QCOMPARE(filter.getModelIndex(0), 1);
    QCOMPARE(filter.getModelIndex(1), 0);
    QCOMPARE(filter.getModelIndex(-1), -1);
    QCOMPARE(filter.getModelIndex(filter.rowCount()), -1);
}

QTEST_MAIN(TstItemPickerListFilter)
#include "tst_itempickerlistfilter.moc"
