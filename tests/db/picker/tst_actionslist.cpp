#include "pickerproject.h"

#include <storecore/storeregistration.h>
#include <storemodels/actionslist.h>
#include <storemodels/editinginterfaces.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace picker;

namespace {

// A schedule task as the action list sees it: it owns its actions, takes
// those it is given and releases the ones it drops.
class TaskDouble : public QObject, public stores::ScheduleTask, public stores::TaskSchedule
{
public:
    TaskDouble(ps_object_element_t* element, stores::StoreHost* host) : m_element(element), m_host(host) { }

    ps_object_element_t* getElement() const override { return m_element; }
    stores::TaskSchedule* getSchedule() const override { return const_cast<TaskDouble*>(this); }
    stores::StoreHost* getDbMan() const override { return m_host; }
    ps_objects_map getObjects() const override { return m_objects; }
    void setObjects(const ps_objects_map& objects) override
    {
        if (objects == m_objects)
            return;
        for (ps_object_t* old : qAsConst(m_objects)) {
            if (!objects.values().contains(old))
                old->deleteLater();
        }
        m_objects = objects;
        for (ps_object_t* action : qAsConst(m_objects))
            action->setParent(this);
    }

    // Actions under the given keys, each setting item "5" to "1".
    void addActions(const QStringList& keys)
    {
        for (const QString& key : keys)
            m_objects.insert(key,
                new ps_object_t(true, key.toInt(), 100, database::definition::type_object_t::item, "5", "1", this));
    }

    // "key type id=value" per action, in key order.
    QStringList describe() const
    {
        QStringList lines;
        for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
            lines << QStringLiteral("%1 %2 %3=%4")
                         .arg(it.key(), it.value()->getType(), it.value()->getId(), it.value()->getValue());
        return lines;
    }

    ps_objects_map m_objects;

private:
    ps_object_element_t* m_element;
    stores::StoreHost* m_host;
};

QString rowText(const ActionsList& list, int row)
{
    const QModelIndex index = list.index(row);
    return QStringLiteral("%1 %2=%3").arg(index.data(ActionsList::ROLE_TYPE).toString(),
        index.data(ActionsList::ROLE_ID).toString(), index.data(ActionsList::ROLE_VALUE).toString());
}

} // namespace

class TstActionsList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void createActionTakesTheNextKey_data();
    void createActionTakesTheNextKey();
    void createActionByElementKind();
    void changeFunctionAndValue();
    void validate();
    void saveHandsTheRowsToTheTask();
    void leavingWithoutSaveChangesNothing();
    void noTaskAndOutsideRows();
};

void TstActionsList::createActionTakesTheNextKey_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("added");

    QTest::newRow("no actions") << QStringList() << "1";
    QTest::newRow("1, 2, 7") << QStringList { "1", "2", "7" } << "8";
    QTest::newRow("a key that is no number") << QStringList { "x", "3" } << "4";
}

void TstActionsList::createActionTakesTheNextKey()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, added);

    Project project;
    TaskDouble task(project.elements->getElementByKey("2"), &project);
    task.addActions(keys);
    ActionsList list(&task, nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(list.rowCount(), keys.size());

    list.createAction();
    list.save();
    QVERIFY(task.m_objects.contains(added));
    QCOMPARE(task.m_objects.value(added)->getOrder(), added.toInt());
    QCOMPARE(task.m_objects.value(added)->getDelay(), 100);
    QVERIFY(task.m_objects.value(added)->getEnabled());
}

void TstActionsList::createActionByElementKind()
{
    Project project;
    // An on/off element: its "onoff" item, and the first value in action-key
    // order ("off" before "on").
    TaskDouble light(project.elements->getElementByKey("2"), &project);
    ActionsList lights(&light, nullptr);
    lights.createAction();
    QCOMPARE(rowText(lights, 0), QString("@item 5=0"));
    const QModelIndex row = lights.index(0);
    QCOMPARE(row.data(ActionsList::ROLE_SUB_FUNCTIONS).toStringList(), QStringList({ "off", "on" }));
    QCOMPARE(row.data(ActionsList::ROLE_FUNCTIONS).toStringList(), QStringList({ "onoff" }));
    QCOMPARE(row.data(ActionsList::ROLE_ID_INDEX).toInt(), 0);
    QCOMPARE(row.data(ActionsList::ROLE_VALUE_INDEX).toInt(), 0);
    QCOMPARE(lights.getFunction(0), QString("onoff"));

    // A sequence element runs its scene by id, with the scene's actions.
    auto* sequence = project.elements->getElementByKey("4");
    TaskDouble scene(sequence, &project);
    ActionsList scenes(&scene, nullptr);
    scenes.createAction();
    QCOMPARE(scenes.index(0).data(ActionsList::ROLE_TYPE).toString(), QString("@scenary"));
    QCOMPARE(scenes.getFunctionId(0), QString("7"));
    QCOMPARE(scenes.getFunction(0), QString("scen_exec"));
    QCOMPARE(scenes.index(0).data(ActionsList::ROLE_SUB_FUNCTIONS).toStringList(),
        project.elements->getFunctionActions(sequence, "scen_exec").keys());
    QVERIFY(!scenes.index(0).data(ActionsList::ROLE_SUB_FUNCTIONS).toStringList().isEmpty());
}

void TstActionsList::changeFunctionAndValue()
{
    Project project;
    auto* dimmer = element<psoe_dimmer>("Dimmer", { { "onoff", "11" }, { "dimming", "12" } }, {}, 0, project.elements);
    TaskDouble task(dimmer, &project);
    ActionsList list(&task, nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.createAction();
    const QString firstDimming = project.elements->getFunctionActions(dimmer, "dimming").first();
    QCOMPARE(rowText(list, 0), "@item 12=" + firstDimming);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    // The function it already has changes nothing, not even a chosen value.
    list.setFunctionValueByValue(0, "42");
    list.changeFunctionSelection(0, "dimming");
    QCOMPARE(rowText(list, 0), QString("@item 12=42"));
    QCOMPARE(changed.count(), 1);

    list.changeFunctionSelection(0, "onoff");
    QCOMPARE(rowText(list, 0), QString("@item 11=0"));
    QCOMPARE(list.index(0).data(ActionsList::ROLE_ID_INDEX).toInt(),
        project.elements->getFunctionKeyIndex(dimmer, "onoff"));
    list.setFunctionValue(0, "on");
    QCOMPARE(rowText(list, 0), QString("@item 11=1"));
    QCOMPARE(list.index(0).data(ActionsList::ROLE_VALUE_INDEX).toInt(), 1);

    // An action key the function lacks leaves the value.
    changed.clear();
    list.setFunctionValue(0, "brighter");
    QCOMPARE(rowText(list, 0), QString("@item 11=1"));
    QCOMPARE(changed.count(), 0);
}

void TstActionsList::validate()
{
    Project project;
    TaskDouble task(project.elements->getElementByKey("2"), &project);
    ActionsList list(&task, nullptr);
    QCOMPARE(list.rowCount(), 0);
    QVERIFY(list.validate());

    list.createAction();
    list.createAction();
    QVERIFY(list.validate());
    list.setFunctionValueByValue(1, "");
    QVERIFY(!list.validate());
    list.setFunctionValueByValue(1, "1");
    QVERIFY(list.validate());
}

void TstActionsList::saveHandsTheRowsToTheTask()
{
    Project project;
    TaskDouble task(project.elements->getElementByKey("2"), &project);
    task.addActions({ "1", "2" });
    QPointer<ps_object_t> dropped = task.m_objects.value("1");
    ActionsList list(&task, nullptr);
    list.removeAction(0);
    list.createAction();
    list.setFunctionValueByValue(0, "0");
    list.save();
    QCOMPARE(task.describe(), QStringList({ "2 @item 5=0", "3 @item 5=0" }));

    // What the task holds now is its own: later edits of the list do not reach it.
    list.setFunctionValueByValue(0, "1");
    QCOMPARE(task.describe(), QStringList({ "2 @item 5=0", "3 @item 5=0" }));
    QTRY_VERIFY(!dropped); // the task released what it no longer holds
}

void TstActionsList::leavingWithoutSaveChangesNothing()
{
    Project project;
    TaskDouble task(project.elements->getElementByKey("2"), &project);
    task.addActions({ "1", "2", "7" });
    const ps_objects_map before = task.m_objects;
    {
        ActionsList list(&task, nullptr);
        list.setFunctionValueByValue(0, "0");
        list.changeFunctionSelection(1, "nothing");
        list.removeAction(2);
        list.createAction();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(task.m_objects, before);
    QCOMPARE(task.describe(), QStringList({ "1 @item 5=1", "2 @item 5=1", "7 @item 5=1" }));
}

void TstActionsList::noTaskAndOutsideRows()
{
    ActionsList empty;
    empty.createAction();
    empty.save();
    QCOMPARE(empty.rowCount(), 0);
    QVERIFY(empty.validate());

    Project project;
    auto* task = new TaskDouble(project.elements->getElementByKey("2"), &project);
    task->addActions({ "1" });
    ActionsList list(task, nullptr);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    for (int outside : { -1, 1 }) {
        list.removeAction(outside);
        list.setFunctionValue(outside, "on");
        list.setFunctionValueByValue(outside, "1");
        list.changeFunctionSelection(outside, "onoff");
        QCOMPARE(list.getFunction(outside), QString());
        QCOMPARE(list.getFunctionId(outside), QString());
    }
    QCOMPARE(removed.count(), 0);
    QCOMPARE(rowText(list, 0), QString("@item 5=1"));

    // A task released under the list: its rows stay readable, nothing is saved.
    delete task;
    list.createAction();
    list.save();
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(list.index(0).data(ActionsList::ROLE_FUNCTIONS).toStringList(), QStringList());
}

QTEST_MAIN(TstActionsList)
#include "tst_actionslist.moc"
