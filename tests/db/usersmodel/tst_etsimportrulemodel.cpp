/*
 * Puts the import rule object and its list model through their public interface: change signals,
 * keyword splitting, row edits, role access, JSON reading and writing, and use from QML. Most
 * tests start from a Filled, whose rules belong to a separate owner object, so a rule that
 * disappears was released by the model and not destroyed along with its parent. Released rules go
 * away by deferred deletion: a test keeps a QPointer, edits the model, calls runDeferredDeletes()
 * and then looks at the pointer. Expected log lines are announced with ignoreMessage() before the
 * call that writes them.
 */
#include <storecore/storeregistration.h>
#include <storemodels/etsimportrulemodel.h>

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// EtsImportRule and EtsImportRuleModel: the rules of the ETS import as the
// rule pages edit them and "etsimport.json" holds them.
class TstEtsImportRuleModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. The QML test at the end needs the types
    // registered here for its import to resolve.
    void initTestCase() { stores::registerStoreTypes(); }

    void newRuleHasTheInitialValues();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row added there.
    void propertiesAnnounceRealChanges_data();
    void propertiesAnnounceRealChanges();
    void keywordsAndValidation_data();
    void keywordsAndValidation();
    void appendAndRemove();
    void appendRefusesEmptyAndRepeatedRules();
    void clear();
    void roles();
    void setByRole();
    void setObject();
    void setRulesReplacesTheWholeList();
    void jsonRoundTrip();
    void badJsonChangesNothing_data();
    void badJsonChangesNothing();
    void reachableFromQml();
};

namespace {

// The keywords are derived from the name, so "Alpha" gets "Alpha cmd" and "Alpha fb", and a role
// that reads the wrong rule or the wrong keyword shows up in a comparison. Without a parent the
// rule belongs to nobody until a model takes it.
EtsImportRule* rule(const QString& name, QObject* parent = nullptr)
{
    auto* made = new EtsImportRule(parent);
    made->setName(name);
    made->setCmd_keyword(name + " cmd");
    made->setFb_keyword(name + " fb");
    return made;
}

// Reads through data() and index() as a view would, and not through get(), so a comparison covers
// row order, row count and the name role together.
QStringList names(const EtsImportRuleModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.data(model.index(row), EtsImportRuleModel::ROLE_NAME).toString();
    return list;
}

// A model of rules with the given names, checked by the model tester.
struct Filled
{
    // The members exist before this body runs, so the tester is already listening while the rules
    // are appended and checks those insertions too.
    explicit Filled(const QStringList& ruleNames)
    {
        for (const QString& name : ruleNames)
            model.append(rule(name, &owner));
    }
    // The declaration order matters. Members are destroyed from last to first: the tester lets go
    // of the model, the model goes next, and the rules still owned here go last, so the model does
    // not meet a rule that its owner has already deleted.
    QObject owner;
    EtsImportRuleModel model;
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::QtTest };
};

// A test function does not return to an event loop, so objects passed to deleteLater() would stay
// alive. Passing no receiver and naming the event type delivers the pending deletions of all
// objects in this thread at once, which lets a test check the state both before and after.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// createObject() makes a rule that is a child of the model but not one of its rows, so the count
// stays at 1 until someone appends it. C++ ownership keeps the QML garbage collector from deleting
// it in the meantime.
void TstEtsImportRuleModel::newRuleHasTheInitialValues()
{
    Filled filled({ "Beta" });
    EtsImportRule* made = filled.model.createObject();
    QCOMPARE(made->parent(), &filled.model);
    QCOMPARE(QQmlEngine::objectOwnership(made), QQmlEngine::CppOwnership);
    QCOMPARE(filled.model.count(), 1);

    QCOMPARE(made->type(), int(EtsImportRule::RULE_TYPE_AUTOLINK_FEEDBACK));
    QCOMPARE(made->addr_level(), 0);
    QVERIFY(made->enabled());
    QVERIFY(made->name_enabled());
    QVERIFY(!made->addr_enabled());
    // The names go through the property system, so one loop covers the six text properties.
    for (const char* text : { "name", "keyword", "cmd_keyword", "fb_keyword", "cmd_addr", "fb_addr" })
        QCOMPARE(made->property(text).toString(), QString());
}

void TstEtsImportRuleModel::propertiesAnnounceRealChanges_data()
{
    // Each value has to differ from the initial one, or the setter has nothing to announce. That
    // is why "enabled" and "name_enabled", which start as true, are set to false here, while
    // "addr_enabled" is set to true and the type goes from 0 to 1.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("type") << QByteArray("type") << QVariant(1);
    QTest::newRow("name") << QByteArray("name") << QVariant("Lights");
    QTest::newRow("keyword") << QByteArray("keyword") << QVariant("Light");
    QTest::newRow("cmd_keyword") << QByteArray("cmd_keyword") << QVariant("Switch");
    QTest::newRow("fb_keyword") << QByteArray("fb_keyword") << QVariant("Status");
    QTest::newRow("addr_level") << QByteArray("addr_level") << QVariant(2);
    QTest::newRow("cmd_addr") << QByteArray("cmd_addr") << QVariant("1/1/1");
    QTest::newRow("fb_addr") << QByteArray("fb_addr") << QVariant("1/1/2");
    QTest::newRow("enabled") << QByteArray("enabled") << QVariant(false);
    QTest::newRow("addr_enabled") << QByteArray("addr_enabled") << QVariant(true);
    QTest::newRow("name_enabled") << QByteArray("name_enabled") << QVariant(false);
}

void TstEtsImportRuleModel::propertiesAnnounceRealChanges()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    EtsImportRule subject;
    // Finding the notify signal through the meta object lets one body serve all eleven properties.
    // An unknown name gives index -1 and an invalid property, which the next check catches before
    // the spy is attached to it.
    const QMetaProperty meta
        = subject.metaObject()->property(subject.metaObject()->indexOfProperty(property));
    QVERIFY(meta.isWritable() && meta.hasNotifySignal());
    QSignalSpy changed(&subject, meta.notifySignal());

    QVERIFY(subject.setProperty(property, value));
    QCOMPARE(changed.count(), 1);
    // The signal carries the new value as its first argument, so a listener need not read the
    // property back.
    QCOMPARE(changed.at(0).at(0), value);
    QCOMPARE(subject.property(property), value);
    // The same value again changes nothing, so bindings do not churn.
    subject.setProperty(property, value);
    QCOMPARE(changed.count(), 1);
}

void TstEtsImportRuleModel::keywordsAndValidation_data()
{
    // The rows vary both texts, but the expected list covers the command side. The valid flag
    // depends on both: one usable keyword on either side is enough.
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("fb");
    QTest::addColumn<QStringList>("cmdKeywords");
    QTest::addColumn<bool>("valid");
    QTest::newRow("no keyword") << ""
                                << "" << QStringList() << false;
    // Splitting " , ," at the commas leaves blank pieces, which are dropped after trimming. No
    // keyword remains, so the rule is invalid even though the text is not empty.
    QTest::newRow("only separators and blanks") << " , ,"
                                                << "  " << QStringList() << false;
    QTest::newRow("a command keyword") << "Switch"
                                       << "" << QStringList { "Switch" } << true;
    QTest::newRow("a feedback keyword") << ""
                                        << "Status" << QStringList() << true;
    // The pieces are " Switch", " " and "On/Off ". Trimming and dropping the blank one leaves two
    // keywords; the slash does not separate.
    QTest::newRow("a list, trimmed") << " Switch, ,On/Off "
                                     << "Status" << QStringList { "Switch", "On/Off" } << true;
}

void TstEtsImportRuleModel::keywordsAndValidation()
{
    QFETCH(QString, cmd);
    QFETCH(QString, fb);
    QFETCH(QStringList, cmdKeywords);
    QFETCH(bool, valid);
    EtsImportRule subject;
    subject.setCmd_keyword(cmd);
    subject.setFb_keyword(fb);
    QCOMPARE(subject.cmdKeywords(), cmdKeywords);
    QCOMPARE(subject.isValid(), valid);
    // The error text doubles as the flag: it is empty exactly when the rule is valid, so a page
    // can show it without asking isValid() first.
    QCOMPARE(subject.validationError().isEmpty(), valid);
    // The texts themselves are kept as typed.
    QCOMPARE(subject.cmd_keyword(), cmd);
}

// Rows keep the order of appending and are not sorted, hence "Beta" before "Alpha". Removal goes
// by row number and releases the rule behind it.
void TstEtsImportRuleModel::appendAndRemove()
{
    Filled filled({ "Beta", "Alpha" });
    EtsImportRuleModel& model = filled.model;
    QCOMPARE(names(model), (QStringList { "Beta", "Alpha" }));

    // A rule made in QML stays alive as long as the model holds it.
    QCOMPARE(QQmlEngine::objectOwnership(model.get(1)), QQmlEngine::CppOwnership);
    // Appending leaves an existing parent in place. The model still releases such a rule on
    // removal, as the check on the first rule below shows.
    QCOMPARE(model.get(1)->parent(), &filled.owner);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 5");
    // Row 5 of two rows: the call logs the row and returns true, yet no rowsRemoved follows. The
    // return value therefore does not tell whether something was removed.
    QVERIFY(model.remove(5));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(model.count(), 2);

    QPointer<EtsImportRule> beta = model.get(0);
    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 0");
    QVERIFY(model.remove(0));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(names(model), QStringList { "Alpha" });
    // The rule outlives the removal until deferred deletes run, so a view that still refers to it
    // while handling rowsRemoved does not hold a dangling pointer.
    QVERIFY(beta);
    runDeferredDeletes();
    QVERIFY(beta.isNull());

    // One row is left, so index 1 is now just past the end. Both bounds give a null pointer, which
    // callers have to check for.
    QVERIFY(!model.get(1));
    QVERIFY(!model.get(-1));
}

// Removing a row deletes its rule, so the same rule in two rows would leave the second one
// pointing at a deleted object. Both refusals come before an insertion is announced, which is why
// the spy stays at 0.
void TstEtsImportRuleModel::appendRefusesEmptyAndRepeatedRules()
{
    Filled filled({ "Beta" });
    QSignalSpy inserted(&filled.model, &QAbstractItemModel::rowsInserted);
    QTest::ignoreMessage(QtCriticalMsg, "Cannot append an empty import rule");
    filled.model.append(nullptr);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot append an import rule twice"));
    filled.model.append(filled.model.get(0));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(filled.model.count(), 1);
}

void TstEtsImportRuleModel::clear()
{
    Filled filled({});
    QSignalSpy removed(&filled.model, &QAbstractItemModel::rowsRemoved);
    // With no rows there is no valid range to announce, since it would run from 0 to -1, so
    // clearing an empty model has to stay silent.
    filled.model.clear();
    QCOMPARE(removed.count(), 0);

    filled.model.append(rule("A", &filled.owner));
    filled.model.append(rule("B", &filled.owner));
    QPointer<EtsImportRule> a = filled.model.get(0);
    QPointer<EtsImportRule> b = filled.model.get(1);
    filled.model.clear();
    // Both rows leave in a single rowsRemoved, not one signal per rule.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(filled.model.count(), 0);
    runDeferredDeletes();
    QVERIFY(a.isNull() && b.isNull());
}

void TstEtsImportRuleModel::roles()
{
    Filled filled({ "Beta", "Alpha" });
    EtsImportRuleModel& model = filled.model;
    // The values differ from the initial ones and, where the type allows, from each other, so a
    // role wired to the wrong property fails below. The type is left at 0.
    EtsImportRule* alpha = model.get(1);
    alpha->setKeyword("kw");
    alpha->setAddr_level(3);
    alpha->setCmd_addr("1/2/3");
    alpha->setFb_addr("1/2/4");
    alpha->setEnabled(false);
    alpha->setAddr_enabled(true);
    alpha->setName_enabled(false);

    // The numbers are written out on purpose instead of using the enum: they start at Qt::UserRole
    // + 1, which is 257, and inserting a role in the middle would shift the later ones and fail
    // here.
    const QHash<int, QByteArray> expected { { 257, "name" }, { 258, "type" }, { 259, "keyword" },
        { 260, "cmd_keyword" }, { 261, "fb_keyword" }, { 262, "addr_level" }, { 263, "cmd_addr" },
        { 264, "fb_addr" }, { 265, "enabled" }, { 266, "key" }, { 267, "addr_enabled" },
        { 268, "name_enabled" } };
    QCOMPARE(model.roleNames(), expected);

    const QModelIndex row = model.index(1);
    QCOMPARE(model.data(row, 257), QVariant("Alpha"));
    QCOMPARE(model.data(row, 258), QVariant(0));
    QCOMPARE(model.data(row, 259), QVariant("kw"));
    QCOMPARE(model.data(row, 260), QVariant("Alpha cmd"));
    QCOMPARE(model.data(row, 261), QVariant("Alpha fb"));
    QCOMPARE(model.data(row, 262), QVariant(3));
    QCOMPARE(model.data(row, 263), QVariant("1/2/3"));
    QCOMPARE(model.data(row, 264), QVariant("1/2/4"));
    QCOMPARE(model.data(row, 265), QVariant(false));
    // The key role has no stored value behind it; it gives the row number, here 1.
    QCOMPARE(model.data(row, 266), QVariant(1));
    QCOMPARE(model.data(row, 267), QVariant(true));
    QCOMPARE(model.data(row, 268), QVariant(false));
    // A role the model does not know, including the display role 0, reads as an empty string and
    // not as an invalid variant.
    QCOMPARE(model.data(row, 0), QVariant(QString()));
    QCOMPARE(model.data(row, 300), QVariant(QString()));
    // A row that is not there reads nothing (and checkIndex says so).
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not valid"));
    QVERIFY(!model.data(model.index(2), 257).isValid());
}

void TstEtsImportRuleModel::setByRole()
{
    Filled filled({ "Beta", "Alpha" });
    EtsImportRuleModel& model = filled.model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The argument order is row, value, role. The write reaches the rule itself, and dataChanged
    // then names that one row and that one role, so views refresh no more than needed.
    model.set(1, "Gamma", 257);
    QCOMPARE(model.get(1)->name(), QString("Gamma"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { 257 });

    // "key" lands on the rule; the role keeps reading the row.
    model.set(0, 42, EtsImportRuleModel::ROLE_KEY);
    QCOMPARE(model.get(0)->property("key"), QVariant(42));
    QCOMPARE(model.data(model.index(0), EtsImportRuleModel::ROLE_KEY), QVariant(0));

    QTest::ignoreMessage(QtCriticalMsg, "Cannot set property, since no object available for index 2");
    model.set(2, "Delta", 257);
    QTest::ignoreMessage(QtCriticalMsg, "No role available for index 300");
    model.set(0, "Delta", 300);
    // The two signals come from the name and the key above. The missing row 2 and the unknown role
    // 300 log a message and announce nothing.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(names(model), (QStringList { "Beta", "Gamma" }));

    changed.clear();
    model.update(1);
    QCOMPARE(changed.count(), 1);
    // update() reports a row as changed without writing to it and lists all twelve roles from
    // roleNames(). For a row that does not exist it does nothing and, unlike set(), expects no log
    // line here.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>().size(), 12);
    model.update(2);
    QCOMPARE(changed.count(), 1);
}

void TstEtsImportRuleModel::setObject()
{
    Filled filled({ "Beta", "Alpha" });
    EtsImportRuleModel& model = filled.model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // The editor hands an edited rule back: announced, nothing released.
    QPointer<EtsImportRule> beta = model.get(0);
    // The row already holds this very rule. Treating it as a replacement would release the object
    // that the row goes on using, so the model must compare the pointers first.
    model.setObject(0, beta);
    QCOMPARE(changed.count(), 1);
    // In dataChanged an empty role list means that every role may have changed.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>());
    runDeferredDeletes();
    QVERIFY(beta);

    // Another rule takes the row; the old one is released later.
    model.setObject(0, rule("Other", &filled.owner));
    QCOMPARE(names(model), (QStringList { "Other", "Alpha" }));
    QCOMPARE(changed.count(), 2);
    runDeferredDeletes();
    QVERIFY(beta.isNull());

    // Past the end it appends.
    model.setObject(7, rule("New", &filled.owner));
    QCOMPARE(names(model), (QStringList { "Other", "Alpha", "New" }));
    QCOMPARE(inserted.count(), 1);

    // Refused: no rule, no row, or a rule from another row.
    QTest::ignoreMessage(QtCriticalMsg, "Invalid object for index 7, cannot set object");
    model.setObject(7, nullptr);
    QTest::ignoreMessage(QtCriticalMsg, "Invalid object for index 1, cannot set object");
    model.setObject(1, nullptr);
    QTest::ignoreMessage(QtCriticalMsg, "Invalid object for index -1, cannot set object");
    // Unlike an index past the end, a negative one is refused. The rule has the fixture's owner as
    // parent, so it is still freed although the model does not take it.
    model.setObject(-1, rule("Lost", &filled.owner));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("it stands in row 0"));
    // Accepting this would put one rule into rows 0 and 1, the same state append() refuses.
    model.setObject(1, model.get(0));
    QCOMPARE(names(model), (QStringList { "Other", "Alpha", "New" }));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(inserted.count(), 1);
}

void TstEtsImportRuleModel::setRulesReplacesTheWholeList()
{
    Filled filled({ "A", "B" });
    EtsImportRuleModel& model = filled.model;
    QPointer<EtsImportRule> a = model.get(0);
    QPointer<EtsImportRule> b = model.get(1);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // Made without a parent, unlike the other rules in this test, to show that the model adopts a
    // rule nobody owns.
    QPointer<EtsImportRule> fresh = rule("C");
    // Three cases in one call: the new rule is adopted, the one found in both lists stays alive
    // with its old parent, and the one missing from the new list is released. Views see one reset
    // and no row signals.
    QVERIFY(model.setRules({ fresh, b }));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(names(model), (QStringList { "C", "B" }));
    QCOMPARE(fresh->parent(), &model);
    QCOMPARE(b->parent(), &filled.owner);
    runDeferredDeletes();
    QVERIFY(a.isNull());
    QVERIFY(b);

    // A list with a hole or a repeated rule is refused whole.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("empty or a repeated rule"));
    // The check covers the whole list before something is replaced, so the good rule "D" in front
    // of the hole does not get in either.
    QVERIFY(!model.setRules({ rule("D", &filled.owner), nullptr }));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("empty or a repeated rule"));
    QVERIFY(!model.setRules({ b, b }));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(names(model), (QStringList { "C", "B" }));

    QVERIFY(model.setRules({}));
    QCOMPARE(model.count(), 0);
    runDeferredDeletes();
    // Emptying the list releases the adopted rule as well as the one that still has the outside
    // owner as parent; parentage does not protect a rule once it leaves the list.
    QVERIFY(fresh.isNull() && b.isNull());
}

void TstEtsImportRuleModel::jsonRoundTrip()
{
    // The first entry has the eleven known keys plus "comment", which the model does not know. The
    // second leaves out most keys and has one set to null, to exercise the initial values.
    const QJsonArray file = QJsonDocument::fromJson(R"([
        {"type": 0, "name": "Lights", "keyword": "", "cmd_keyword": "Switch,On/Off", "fb_keyword": "Status",
         "addr_level": 2, "cmd_addr": "1/1/1", "fb_addr": "1/1/2", "enabled": false, "addr_enabled": true,
         "name_enabled": false, "comment": "kept for a later version"},
        {"name": "Blinds", "fb_keyword": "Position", "cmd_keyword": null}
    ])")
                                .array();
    Filled filled({ "Old" });
    QPointer<EtsImportRule> old = filled.model.get(0);
    // Starts with text in it so that the comparison below proves that a successful read clears the
    // message.
    QString error = "stale";
    QVERIFY(filled.model.setRulesFromJson(file, &error));
    QCOMPARE(error, QString());
    QCOMPARE(names(filled.model), (QStringList { "Lights", "Blinds" }));
    QCOMPARE(filled.model.get(0)->fbKeywords(), QStringList { "Status" });
    QCOMPARE(filled.model.get(0)->cmdKeywords(), (QStringList { "Switch", "On/Off" }));
    runDeferredDeletes();
    QVERIFY(old.isNull());

    const QJsonArray written = filled.model.rulesToJson();
    // Comparing whole objects also covers "comment": unknown keys survive reading and writing, so
    // saving does not drop what another program version stored.
    QCOMPARE(written.at(0).toObject(), file.at(0).toObject());
    // A missing or null key reads as the initial value; written in full.
    const QJsonObject blinds = written.at(1).toObject();
    QCOMPARE(blinds.value("enabled"), QJsonValue(true));
    QCOMPARE(blinds.value("addr_level"), QJsonValue(0));
    QCOMPARE(blinds.value("cmd_keyword"), QJsonValue(QString()));
    // The eleven known keys are written even though the file gave three for this rule. There is no
    // twelfth one, because this entry had no extra key to carry along.
    QCOMPARE(blinds.size(), 11);
}

void TstEtsImportRuleModel::badJsonChangesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    // The message counts from 1: the bad entry is at index 1 and is reported as rule 2. The valid
    // rule before it is what makes the check for leftover objects meaningful.
    QTest::newRow("not an object") << QByteArray(R"([{"name": "A"}, "B"])") << "Import rule 2 cannot be read";
    QTest::newRow("a text that is a number") << QByteArray(R"([{"name": 3}])") << "value of name is";
    QTest::newRow("a flag that is a text") << QByteArray(R"([{"enabled": "yes"}])") << "value of enabled is";
    QTest::newRow("a level that is a fraction")
        << QByteArray(R"([{"addr_level": 1.5}])") << "value of addr_level is";
    // 1e12 is a whole number but exceeds 2147483647, the largest 32-bit int, so it is refused
    // instead of being cut down to some other type.
    QTest::newRow("a type beyond int") << QByteArray(R"([{"type": 1e12}])") << "value of type is";
}

void TstEtsImportRuleModel::badJsonChangesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    Filled filled({ "Kept" });
    QSignalSpy reset(&filled.model, &QAbstractItemModel::modelReset);
    // Taken once the fixture is filled. A rule that was read and then abandoned as a child of the
    // model would raise this count.
    const int children = filled.model.children().size();

    QString error;
    QVERIFY(!filled.model.setRulesFromJson(QJsonDocument::fromJson(json).array(), &error));
    // Compares a part of the message, so the rest of the wording can change without failing the
    // test.
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(names(filled.model), QStringList { "Kept" });
    // The rules read before the bad one are not left behind.
    QCOMPARE(filled.model.children().size(), children);
}

void TstEtsImportRuleModel::reachableFromQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Walks the path of a rule page: make a rule, fill it, append it, read it back. The type
    // starts at -1 because the expected enum value is 0, which an untouched int would show as
    // well.
    component.setData(R"(
        import QtQml 2.0
        import Core.Models 1.0
        QtObject {
            property EtsImportRuleModel rules: EtsImportRuleModel {}
            property int type: -1
            property string name
            Component.onCompleted: {
                var made = rules.createObject()
                made.name = "From QML"
                made.cmd_keyword = "Switch"
                rules.append(made)
                type = EtsImportRule.RULE_TYPE_AUTOLINK_FEEDBACK
                name = rules.get(0).name
            }
        })",
        QUrl("qrc:/rules.qml"));
    // Declared after the engine and the component, so it is destroyed before them. The handler has
    // already run when create() returns; on a QML error the pointer is null and the check below
    // prints the reason.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("type").toInt(), 0);
    QCOMPARE(object->property("name").toString(), QString("From QML"));
    auto* rules = object->property("rules").value<EtsImportRuleModel*>();
    QVERIFY(rules);
    QCOMPARE(rules->count(), 1);
}

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstEtsImportRuleModel)
#include "tst_etsimportrulemodel.moc"
