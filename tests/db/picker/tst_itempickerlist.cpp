#include "pickerproject.h"

#include <storecore/storeregistration.h>
#include <storemodels/editinginterfaces.h>
#include <storemodels/itempickerlist.h>

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace picker;

namespace {

// The scene editor's step list as the picker sees it: it notes each call.
class StepsDouble : public QObject, public stores::SceneStepList
{
    Q_OBJECT
    Q_INTERFACES(stores::SceneStepList)

public:
    QObject* addStepFromElement(ps_object_element_t* element) override
    {
        calls << "element " + element->getName();
        return nullptr;
    }
    QObject* addStepFromScenaryKey(const QString& key) override
    {
        calls << "scenary " + key;
        return nullptr;
    }
    QObject* addStepFromRuleKey(const QString& key) override
    {
        calls << "rule " + key;
        return nullptr;
    }
    QObject* addStepFromNotificationKey(const QString& key) override
    {
        calls << "notify " + key;
        return nullptr;
    }

    QStringList calls;
};

// One line per row: "key rawType name | room".
QStringList rowsOf(const ItemPickerList& list)
{
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row);
        rows << QStringLiteral("%1 %2 %3 | %4")
                    .arg(index.data(ItemPickerList::ITEM_PICKER_ID).toString(),
                        index.data(ItemPickerList::ITEM_PICKER_RAW_TYPE).toString(),
                        index.data(ItemPickerList::ITEM_PICKER_NAME).toString(),
                        index.data(ItemPickerList::ITEM_PICKER_ROOM).toString());
    }
    return rows;
}

} // namespace

class TstItemPickerList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void rowsFollowTheOptions_data();
    void rowsFollowTheOptions();
    void rolesOfEachKind();
    void emptyProjectAndNoHost();
    void createScenarioAction_data();
    void createScenarioAction();
    void releasedObjectReadsAsNone();
};

void TstItemPickerList::rowsFollowTheOptions_data()
{
    QTest::addColumn<bool>("onlyFlagged");
    QTest::addColumn<bool>("withRules");
    QTest::addColumn<bool>("withNotifications");
    QTest::addColumn<QStringList>("rows");

    // Elements in string key order ("10" before "2"); rooms without functions,
    // elements with an empty map and sequence elements get no row; a KNX scene
    // does. Scene "7" takes Kitchen from its second scene element, the first
    // having no room.
    QTest::newRow("everything") << false << true << true
                                << QStringList { "10 @item Dimmer | ", "2 @item Light | Kitchen",
                                       "6 @item KNX scene | ", "7 @scenary Evening | Kitchen",
                                       "8 @scenary Morning | ", "1 @rules Rule A | ", "1 @notify Alarm | " };
    QTest::newRow("no rules") << false << false << true
                              << QStringList { "10 @item Dimmer | ", "2 @item Light | Kitchen",
                                     "6 @item KNX scene | ", "7 @scenary Evening | Kitchen",
                                     "8 @scenary Morning | ", "1 @notify Alarm | " };
    // Only flag 8: the KNX scene lacks it, and scene "8" has no scene element.
    QTest::newRow("only flagged") << true << false << false
                                  << QStringList { "10 @item Dimmer | ", "2 @item Light | Kitchen",
                                         "7 @scenary Evening | Kitchen" };
}

void TstItemPickerList::rowsFollowTheOptions()
{
    QFETCH(bool, onlyFlagged);
    QFETCH(bool, withRules);
    QFETCH(bool, withNotifications);
    QFETCH(QStringList, rows);

    Project project;
    ItemPickerList list(&project, onlyFlagged, withRules, withNotifications);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rowsOf(list), rows);

    // A refresh after a store change shows it, and the tester sees a clean reset.
    project.scenes->setObjects_list({});
    list.updateData();
    QCOMPARE(rowsOf(list).filter("@scenary"), QStringList());
}

void TstItemPickerList::rolesOfEachKind()
{
    Project project;
    ItemPickerList list(&project, false, true, true);
    const QHash<int, QByteArray> names = list.roleNames();
    QCOMPARE(names.size(), 7);
    QVERIFY(!names.contains(ItemPickerList::ITEM_PICKER_ELEMENT_DISABLED));
    QVERIFY(!names.contains(ItemPickerList::ITEM_PICKER_ELEMENT_ID));

    const QModelIndex light = list.index(1);
    QCOMPARE(light.data(ItemPickerList::ITEM_PICKER_TYPE).toString(), QString("Elements"));
    QVERIFY(!light.data(ItemPickerList::ITEM_PICKER_ICON).toString().isEmpty());
    QCOMPARE(light.data(ItemPickerList::ITEM_PICKER_LIST_OBJECT).value<QObject*>(),
        project.elements->getObjects_list().value("2"));
    QVERIFY(!light.data(ItemPickerList::ITEM_PICKER_ELEMENT_DISABLED).isValid());
    QVERIFY(!light.data(ItemPickerList::ITEM_PICKER_ELEMENT_ID).isValid());

    const QModelIndex scene = list.index(3), rule = list.index(5), notification = list.index(6);
    QCOMPARE(scene.data(ItemPickerList::ITEM_PICKER_TYPE).toString(), QString("Sequences"));
    QCOMPARE(scene.data(ItemPickerList::ITEM_PICKER_ICON).toString(), QString("_ico_szenario"));
    QCOMPARE(rule.data(ItemPickerList::ITEM_PICKER_TYPE).toString(), QString("Rules"));
    QCOMPARE(rule.data(ItemPickerList::ITEM_PICKER_ICON).toString(), QString("_ico_setpoint"));
    QCOMPARE(notification.data(ItemPickerList::ITEM_PICKER_TYPE).toString(), QString("Notifications"));
    QCOMPARE(notification.data(ItemPickerList::ITEM_PICKER_ICON).toString(), QString("_ico_notification_user"));

    // Kind tests and keyed getters answer only for their own kind and rows.
    QVERIFY(list.isElement(1) && !list.isScenario(1) && !list.isRule(1) && !list.isNotification(1));
    QCOMPARE(list.getElementByIndex(1), project.elements->getObjects_list().value("2"));
    QCOMPARE(list.getElementByIndex(3), nullptr);
    QCOMPARE(list.getScenarioKeyByIndex(3), QString("7"));
    QCOMPARE(list.getScenarioKeyByIndex(5), QString());
    QCOMPARE(list.getRuleKeyByIndex(5), QString("1"));
    QCOMPARE(list.getNotificationKeyByIndex(6), QString("1"));
    for (int outside : { -1, list.rowCount() }) {
        QVERIFY(!list.isElement(outside) && !list.isScenario(outside) && !list.isRule(outside)
            && !list.isNotification(outside));
        QCOMPARE(list.getElementByIndex(outside), nullptr);
        QCOMPARE(list.getScenarioKeyByIndex(outside), QString());
    }
}

void TstItemPickerList::emptyProjectAndNoHost()
{
    {
        Project project;
        project.elements->setObjects_list({});
        project.scenes->setObjects_list({});
        project.rules->setObjects_list({});
        project.notifications->setObjects_list({});
        ItemPickerList list(&project, false, true, true);
        QCOMPARE(list.rowCount(), 0);
    }
    // The QML form reads the installed manager, and there is none now.
    ItemPickerList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.updateData();
    QCOMPARE(list.rowCount(), 0);
}

void TstItemPickerList::createScenarioAction_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("element") << 1 << QStringList { "element Light" };
    QTest::newRow("KNX scene element") << 2 << QStringList { "element KNX scene" };
    QTest::newRow("scene") << 3 << QStringList { "scenary 7" };
    QTest::newRow("rule") << 5 << QStringList { "rule 1" };
    QTest::newRow("notification") << 6 << QStringList { "notify 1" };
    QTest::newRow("before the rows") << -1 << QStringList();
    QTest::newRow("after the rows") << 7 << QStringList();
}

void TstItemPickerList::createScenarioAction()
{
    QFETCH(int, row);
    QFETCH(QStringList, calls);

    Project project;
    ItemPickerList list(&project, false, true, true);
    StepsDouble steps;
    list.createScenarioAction(row, &steps);
    QCOMPARE(steps.calls, calls);

    // An object that is no step list gets nothing and breaks nothing.
    QObject other;
    list.createScenarioAction(row, &other);
}

void TstItemPickerList::releasedObjectReadsAsNone()
{
    Project project;
    ItemPickerList list(&project, false, true, true);
    auto* light = project.elements->getObjects_list().value("2");
    QVERIFY(list.isElement(1));

    // Both stores drop and release their objects without the list hearing of it.
    light->setFunction_map({}); // the step list would find no item in it
    StepsDouble steps;
    list.createScenarioAction(1, &steps);
    QCOMPARE(steps.calls, QStringList());

    ps_elements_map elements = project.elements->getObjects_list();
    elements.remove("2");
    project.elements->setObjects_list(elements);
    project.scenes->removeScenary("7");
    light->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!list.isScenario(3));

    for (int row : { 1, 3 }) {
        QVERIFY(!list.isElement(row) && !list.isScenario(row) && !list.isRule(row) && !list.isNotification(row));
        const QModelIndex index = list.index(row);
        QCOMPARE(index.data(ItemPickerList::ITEM_PICKER_NAME).toString(), QString());
        QCOMPARE(index.data(ItemPickerList::ITEM_PICKER_TYPE).toString(), QString());
        QCOMPARE(index.data(ItemPickerList::ITEM_PICKER_RAW_TYPE).toString(), QString());
        QCOMPARE(index.data(ItemPickerList::ITEM_PICKER_ROOM).toString(), QString());
        QCOMPARE(index.data(ItemPickerList::ITEM_PICKER_LIST_OBJECT).value<QObject*>(), nullptr);
        list.createScenarioAction(row, &steps);
    }
    QCOMPARE(list.getElementByIndex(1), nullptr);
    QCOMPARE(list.getScenarioKeyByIndex(3), QString());
    QCOMPARE(steps.calls, QStringList());
    // The rows still standing read as before.
    QCOMPARE(list.index(0).data(ItemPickerList::ITEM_PICKER_NAME).toString(), QString("Dimmer"));
}

QTEST_MAIN(TstItemPickerList)
#include "tst_itempickerlist.moc"
