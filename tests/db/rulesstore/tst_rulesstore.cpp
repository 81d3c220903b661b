#include "../stores/storetestsupport.h"

#include <elementstore/elementvocabulary.h>
#include <rulesstore/rulesstore.h>
#include <storecore/storeregistration.h>
#include <storemodels/rulesmodel.h>

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_rules_t;
using EV = ElementVocabulary;

class TstRulesStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }
    void demoLoadsAndWritesBack();
    void validators_data();
    void validators();
    void functionEligibility_data();
    void functionEligibility();
    void setRuleKeepsOrReleases();
    void removeRuleClearsTheCurrentRuleAndMatchesTheWholeKey();
    void createRuleAndCurrentKey();
    void equalMapNeitherAnnouncesNorRefills();
    void editCopyLeavesTheStoredRuleAlone();
    void removalWaitsForTheCoreOrTimesOut();

private:
    QJSEngine m_js;
};

namespace {

void releasePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<RulesStore> storeWith(const QStringList& keys)
{
    auto store = std::make_unique<RulesStore>();
    ps_rules_map map;
    for (const QString& key : keys) {
        auto* rule = new ps_object_rules_t(store.get());
        rule->setName("R" + key);
        map.insert(key, rule);
    }
    store->setObjects_list(map);
    return store;
}

QStringList modelKeys(const QAbstractItemModel* model)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->index(row, 0).data(RulesModel::ROLE_KEY).toString();
    return keys;
}

// Groups 1 to 4 of a match, or an empty list for no match.
QStringList matchInCpp(const QString& pattern, const QString& text)
{
    const QRegularExpression expression(pattern);
    if (!expression.isValid())
        return { "invalid: " + expression.errorString() };
    const QRegularExpressionMatch match = expression.match(text);
    return match.hasMatch()
        ? QStringList { match.captured(1), match.captured(2), match.captured(3), match.captured(4) }
        : QStringList();
}

QStringList matchInJs(QJSEngine& engine, const QString& pattern, const QString& text)
{
    QJSValue match = engine.evaluate(
        QStringLiteral("(function (pattern, text) { var m = new RegExp(pattern).exec(text); return m ? "
                       "[m[1], m[2], m[3], m[4]] : []; })"));
    const QJSValue result = match.call({ pattern, text });
    if (result.isError())
        return { "error: " + result.toString() };
    return result.toVariant().toStringList();
}

} // namespace

void TstRulesStore::demoLoadsAndWritesBack()
{
    const QJsonObject section = demoDatabase().value("rules").toObject();
    QVERIFY(!section.isEmpty());
    std::unique_ptr<RulesStore> store(storeFromSection<RulesStore>(section));
    QVERIFY(store);
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    QVERIFY(store->getEnabled());
    QCOMPARE(store->getObjects_list().size(), 5);
    QCOMPARE(modelKeys(store->getModel()), (QStringList { "1", "2", "3", "4", "5" }));
    for (ps_object_rules_t* rule : store->getObjects_list())
        QCOMPARE(rule->parent(), store.get());
    const QModelIndex third = store->getModel()->index(2);
    QCOMPARE(third.data(RulesModel::ROLE_TYPE).toString(), QString("ondemand"));
    QCOMPARE(third.data(RulesModel::ROLE_ELSE).toString(), QString("@item[18] = 20"));
    QCOMPARE(store->getRuleNameByKey("3"), QString("Music or movie"));
    QCOMPARE(database::utility::serializer().serializeObject(QVariant::fromValue(store.get())), section);

    // The demo's rules are what the editor saves, so its grammar accepts them
    // the way the editor tests them: each comparison of an If on its own.
    const QRegularExpression ifRule(store->getIfConditionValidator());
    const QRegularExpression thenRule(store->getThenConditionValidator());
    for (const ps_object_rules_t* rule : store->getObjects_list()) {
        for (const QString& part : rule->getWhen_().split(QRegularExpression("&|\\|")))
            QVERIFY2(ifRule.match(part.trimmed()).hasMatch(), qPrintable(rule->getWhen_()));
        QVERIFY2(thenRule.match(rule->getThen_()).hasMatch(), qPrintable(rule->getThen_()));
        if (!rule->getElse_().isEmpty())
            QVERIFY2(thenRule.match(rule->getElse_()).hasMatch(), qPrintable(rule->getElse_()));
    }
}

void TstRulesStore::validators_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("ifCondition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // group 4, empty when the text must fail

    struct Row
    {
        const char* name;
        bool ifCondition;
        const char* text;
        const char* value;
    };
    const QList<Row> rows {
        { "if decimal", true, "@item[12] >= 21.5", "21.5" },
        { "if tight", true, "@item[12]=1", "1" },
        { "if quoted reference and colour", true, "'@item[3]'='FF;00;80'", "'FF;00;80'" },
        { "if colour with last semicolon", true, "@item[3] == 'FF;00;80;'", "'FF;00;80;'" },
        { "if negative", true, "@item[4] < -5.5", "-5.5" },
        { "if plus sign", true, "@item[4] != +3", "+3" },
        { "if other kinds", true, "@notify[2] <> 0", "0" },
        { "if unquoted colour", true, "@item[3] = FF;00;80", "" },
        { "if lower-case colour", true, "@item[3] = 'ff;00;80'", "" },
        { "if key of no digits", true, "@item[x] = 1", "" },
        { "if two points", true, "@item[4] > 1.2.3", "" },
        { "if two signs", true, "@item[4] > --5", "" },
        { "if sign behind", true, "@item[4] > 5-", "" },
        { "if bare fraction", true, "@item[4] > .5", "" },
        { "if no operator", true, "@item[4] 5", "" },
        { "if joined comparisons", true, "@item[4] > 1 & @item[5] < 2", "" },
        { "if leading text", true, "x@item[4] > 1", "" },
        { "then number", false, "@item[4]=1", "1" },
        { "then scene", false, "@scenary[2] = 1", "1" },
        { "then colour", false, "@item[5]=FF;00;80", "FF;00;80" },
        { "then colour with last semicolon", false, "@item[5]=FF;00;80;", "FF;00;80;" },
        { "then negative", false, "@item[6] = -0.5", "-0.5" },
        { "then quoted colour", false, "@item[5]='FF;00;80'", "" },
        { "then comparison", false, "@item[4] > 1", "" },
        { "then equality", false, "@item[4] == 1", "" },
        { "then two points", false, "@item[4] = 1.2.3", "" },
        { "then short colour", false, "@item[5]=FF;00", "" },
        { "then quoted reference", false, "'@item[4]'=1", "" },
    };
    for (const char* engine : { "C++", "JavaScript" }) {
        for (const Row& row : rows) {
            QTest::addRow("%s: %s", engine, row.name)
                << QString(engine) << row.ifCondition << QString(row.text) << QString(row.value);
        }
    }
}

void TstRulesStore::validators()
{
    QFETCH(QString, engine);
    QFETCH(bool, ifCondition);
    QFETCH(QString, text);
    QFETCH(QString, value);

    RulesStore store;
    const QString pattern = ifCondition ? store.getIfConditionValidator() : store.getThenConditionValidator();
    const QStringList groups = engine == "C++" ? matchInCpp(pattern, text) : matchInJs(m_js, pattern, text);
    if (value.isEmpty()) {
        QCOMPARE(groups, QStringList());
        return;
    }
    QCOMPARE(groups.size(), 4);
    QVERIFY2(groups.at(0).startsWith('@') && !groups.at(1).isEmpty() && !groups.at(2).isEmpty(),
        qPrintable(groups.join(" | ")));
    QCOMPARE(groups.at(3), value);
    if (!ifCondition)
        QCOMPARE(groups.at(2), QString("="));
    QCOMPARE(store.getElseConditionValidator(), store.getThenConditionValidator());
}

void TstRulesStore::functionEligibility_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("condition");
    QTest::addColumn<bool>("assignment");
    QTest::newRow("on/off") << int(EV::ELEMENT_FUNCTION_ONOFF) << true << true;
    QTest::newRow("play/pause") << int(EV::ELEMENT_FUNCTION_PLAYPAUSE) << true << true;
    QTest::newRow("next track") << int(EV::ELEMENT_FUNCTION_NEXT) << false << false;
    QTest::newRow("shutter up/down") << int(EV::ELEMENT_FUNCTION_SHUTTERUPDOWN) << false << true;
    QTest::newRow("shutter step") << int(EV::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP) << false << true;
    QTest::newRow("shutter position") << int(EV::ELEMENT_FUNCTION_SHUTTERPOS) << true << false;
    QTest::newRow("shared setpoint") << int(EV::ELEMENT_FUNCTION_THERMO_SP_SHARED) << false << false;
    QTest::newRow("fan speed") << int(EV::ELEMENT_FUNCTION_THERMO_FAN_SPEED) << true << false;
    QTest::newRow("KNX scene") << int(EV::ELEMENT_FUNCTION_KNXSCENARIO) << true << false;
    QTest::newRow("lamellae step") << int(EV::ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP) << false << true;
    QTest::newRow("lamellae position") << int(EV::ELEMENT_FUNCTION_LAMELLAE_POS) << true << true;
    QTest::newRow("scene execute") << int(EV::ELEMENT_FUNCTION_SCENARIO_EXECUTE) << false << false;
    QTest::newRow("mode bit auto") << int(EV::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO) << true << false;
    QTest::newRow("mode bit off") << int(EV::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF) << true << false;
    QTest::newRow("mode bit off/on") << int(EV::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON) << false << false;
    QTest::newRow("negative") << -1 << false << false;
    QTest::newRow("bit 63") << 63 << false << false;
    QTest::newRow("past 64 bits") << 64 << false << false;
    QTest::newRow("far out") << 1000 << false << false;
}

void TstRulesStore::functionEligibility()
{
    QFETCH(int, function);
    QFETCH(bool, condition);
    QFETCH(bool, assignment);
    RulesStore store;
    QCOMPARE(store.canFunctionBeUsedInCondition(function), condition);
    QCOMPARE(store.canFunctionBeUsedInThenElse(function), assignment);
}

void TstRulesStore::setRuleKeepsOrReleases()
{
    auto store = storeWith({ "1", "2" });
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QPointer<ps_object_rules_t> first = store->getRuleByKey("1");
    QSignalSpy changed(store->getModel(), &QAbstractItemModel::dataChanged);

    // The rule already stored: stays; its row reports the change.
    first->setName("Renamed");
    store->setRule("1", first);
    releasePending();
    QVERIFY(first);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store->getModel()->index(0).data(RulesModel::ROLE_NAME).toString(), QString("Renamed"));

    // Another rule under the key: same row, taken over, the old one released later.
    store->setCurrentKey("1");
    QSignalSpy current(store.get(), &RulesStore::currentRuleChanged);
    auto* replacement = new ps_object_rules_t;
    replacement->setWhen_("@item[1] == 1");
    store->setRule("1", replacement);
    QCOMPARE(replacement->parent(), store.get());
    QCOMPARE(QQmlEngine::objectOwnership(replacement), QQmlEngine::CppOwnership);
    QCOMPARE(store->getRuleByKey("1"), replacement);
    QCOMPARE(store->getModel()->index(0).data(RulesModel::ROLE_IF).toString(), QString("@item[1] == 1"));
    QVERIFY(first);
    releasePending();
    QVERIFY(!first);
    // The editor held the released rule: it reads null now, and is told.
    QVERIFY(!store->getCurrentRule());
    QCOMPARE(current.count(), 1);

    // A new key goes to the end of the rows, also when it sorts first.
    store->setRule("0", new ps_object_rules_t);
    QCOMPARE(modelKeys(store->getModel()), (QStringList { "1", "2", "0" }));
    QCOMPARE(store->getObjects_list().keys(), (QStringList { "0", "1", "2" }));

    // Null changes nothing.
    store->setRule("2", nullptr);
    QVERIFY(store->getRuleByKey("2"));
    QCOMPARE(store->getModel()->rowCount(), 3);
}

void TstRulesStore::removeRuleClearsTheCurrentRuleAndMatchesTheWholeKey()
{
    auto store = storeWith({ "1", "10", "11" });
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QPointer<ps_object_rules_t> one = store->getRuleByKey("1");
    store->setCurrentKey("1");
    QSignalSpy key(store.get(), &RulesStore::currentKeyChanged);
    QSignalSpy current(store.get(), &RulesStore::currentRuleChanged);

    QVERIFY(store->removeRule("1"));
    QVERIFY(store->getCurrentKey().isNull());
    QVERIFY(!store->getCurrentRule());
    QCOMPARE(key.count(), 1);
    QCOMPARE(current.count(), 1);
    QCOMPARE(modelKeys(store->getModel()), (QStringList { "10", "11" }));
    QCOMPARE(store->getObjects_list().keys(), (QStringList { "10", "11" }));
    QVERIFY(one);
    releasePending();
    QVERIFY(!one);

    // An absent key removes nothing, still clears the current rule and succeeds.
    store->setCurrentKey("10");
    QSignalSpy removed(store->getModel(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(store->removeRule("1"));
    QCOMPARE(removed.count(), 0);
    QVERIFY(!store->getCurrentRule());
    QCOMPARE(store->getObjects_list().size(), 2);
}

void TstRulesStore::createRuleAndCurrentKey()
{
    auto store = storeWith({ "1", "3" });
    const ps_rules_map before = store->getObjects_list();
    QStringList order;
    connect(store.get(), &RulesStore::currentKeyChanged, this,
        [&](const QString& key) { order << "key " + key; });
    connect(store.get(), &RulesStore::currentRuleChanged, this,
        [&](ps_object_rules_t* rule) { order << (rule ? "rule" : "null"); });

    store->createRule();
    QCOMPARE(order, (QStringList { "key 4", "rule" }));
    std::unique_ptr<ps_object_rules_t> created(store->getCurrentRule());
    QVERIFY(created);
    QVERIFY(!created->parent());
    QCOMPARE(QQmlEngine::objectOwnership(created.get()), QQmlEngine::CppOwnership);
    QVERIFY(created->getEnabled());
    QCOMPARE(created->getType(), QString("ontrigger"));
    QVERIFY(created->getName().isEmpty() && created->getWhen_().isEmpty() && created->getThen_().isEmpty()
        && created->getElse_().isEmpty());
    QCOMPARE(store->getObjects_list(), before);
    QCOMPARE(store->getModel()->rowCount(), 2);
    created.reset();

    // No equality test: the same key announces again.
    order.clear();
    store->setCurrentKey("3");
    store->setCurrentKey("3");
    QCOMPARE(store->getCurrentRule(), before.value("3"));
    store->setCurrentKey("2");
    QVERIFY(!store->getCurrentRule());
    QCOMPARE(order, (QStringList { "key 3", "rule", "key 3", "rule", "key 2", "null" }));
}

void TstRulesStore::equalMapNeitherAnnouncesNorRefills()
{
    auto store = storeWith({ "1", "2" });
    QSignalSpy changed(store.get(), &RulesStore::objects_listChanged);
    QSignalSpy reset(store->getModel(), &QAbstractItemModel::modelReset);
    store->setObjects_list(store->getObjects_list());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 0);

    ps_rules_map other = store->getObjects_list();
    other.insert("2", new ps_object_rules_t(store.get()));
    store->setObjects_list(other);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(store->getModel()->getInstanceByKey("2"), other.value("2"));

    QVERIFY(!store->getRuleByKey("3"));
    QCOMPARE(store->getRuleNameByKey("3"), QString());
    QCOMPARE(store->getObjects_list().size(), 2);
    QVERIFY(!store->getModel()->index(0).data(RulesModel::ROLE_ELSE + 1).isValid());
    QCOMPARE(store->getModel()->roleNames().value(RulesModel::ROLE_IF), QByteArray("ifCondition"));
}

void TstRulesStore::editCopyLeavesTheStoredRuleAlone()
{
    auto store = storeWith({ "1", "2" });
    ps_object_rules_t* stored = store->getRuleByKey("2");
    stored->setType("ondemand");
    stored->setEnabled(false);
    stored->setWhen_("@item[12] >= 21.5");
    stored->setThen_("@scenary[3] = 1");
    stored->setElse_("@item[4] = 0");
    stored->setPermission(3);
    const QJsonValue before = database::utility::serializer().serialize(QVariant::fromValue(stored));
    store->setCurrentKey("2");

    std::unique_ptr<ps_object_rules_t> copy(store->copyCurrentRule());
    QVERIFY(copy);
    QVERIFY(copy.get() != stored);
    QVERIFY(!copy->parent());
    QCOMPARE(QQmlEngine::objectOwnership(copy.get()), QQmlEngine::JavaScriptOwnership);
    QCOMPARE(database::utility::serializer().serialize(QVariant::fromValue(copy.get())), before);

    copy->setName("changed");
    copy->setWhen_("@item[1] = 'ff;00;00'");
    copy->setElse_(QString());
    QCOMPARE(database::utility::serializer().serialize(QVariant::fromValue(stored)), before);
    QCOMPARE(store->getCurrentRule(), stored);

    // Without a current rule the copy is a blank rule the store does not list.
    store->setCurrentKey("7");
    std::unique_ptr<ps_object_rules_t> blank(store->copyCurrentRule());
    QVERIFY(blank && !blank->parent());
    QCOMPARE(QQmlEngine::objectOwnership(blank.get()), QQmlEngine::JavaScriptOwnership);
    QVERIFY(blank->getEnabled());
    QCOMPARE(blank->getType(), QString("ontrigger"));
    QVERIFY(blank->getName().isEmpty() && blank->getWhen_().isEmpty());
    QCOMPARE(store->getObjects_list().size(), 2);
}

void TstRulesStore::removalWaitsForTheCoreOrTimesOut()
{
    auto store = storeWith({ "1", "2", "3" });
    QSignalSpy pending(store.get(), &RulesStore::pendingRemovalsChanged);
    QSignalSpy timedOut(store.get(), &RulesStore::removalTimedOut);
    store->setRemovalTimeout(60000);

    store->awaitRemoval("2");
    store->awaitRemoval("");
    QCOMPARE(store->pendingRemovals(), QStringList { "2" });
    QVERIFY(store->isRemovalPending("2"));
    QCOMPARE(modelKeys(store->getModel()), (QStringList { "1", "2", "3" }));
    QCOMPARE(pending.count(), 1);

    // The core's answer takes the row and ends the wait.
    store->removeRule("2");
    QVERIFY(store->pendingRemovals().isEmpty());
    QCOMPARE(modelKeys(store->getModel()), (QStringList { "1", "3" }));
    QCOMPARE(pending.count(), 2);

    // No answer: the rule stays, the wait ends and says so, once.
    store->setRemovalTimeout(30);
    store->awaitRemoval("3");
    store->awaitRemoval("3");
    QCOMPARE(pending.count(), 3);
    QTRY_COMPARE(timedOut.count(), 1);
    QCOMPARE(timedOut.at(0).at(0).toString(), QString("3"));
    QVERIFY(!store->isRemovalPending("3"));
    QCOMPARE(pending.count(), 4);
    QCOMPARE(modelKeys(store->getModel()), (QStringList { "1", "3" }));
    QVERIFY(store->getRuleByKey("3"));
    QTest::qWait(60);
    QCOMPARE(timedOut.count(), 1);

    // A late answer still removes the rule, and announces no pending change.
    store->removeRule("3");
    QCOMPARE(pending.count(), 4);
    QCOMPARE(modelKeys(store->getModel()), (QStringList { "1" }));
}

QTEST_GUILESS_MAIN(TstRulesStore)

#include "tst_rulesstore.moc"
