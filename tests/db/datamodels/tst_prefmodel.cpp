#include <datamodels/prefmodel.h>

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A model with `titles.size()` rows parented to it, checked by the item model tester throughout.
struct Fixture
{
    explicit Fixture(const QStringList& titles = {})
        : model(new PrefModel), tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        for (const QString& title : titles) {
            auto* entry = new PrefModelElement(model.get());
            entry->setEntryTitle(title);
            model->append(entry);
        }
    }
    PrefModelElement* row(int index) const { return model->get(index); }

    std::unique_ptr<PrefModel> model;
    QAbstractItemModelTester tester;
};

const QStringList kPage { QStringLiteral("Users"), QStringLiteral("Devices"), QStringLiteral("Rules"),
    QStringLiteral("Cloud") };

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstPrefModel : public QObject
{
    Q_OBJECT

private slots:
    void newEntryHasInitialValues();
    void entryAnnouncesOnlyChanges_data();
    void entryAnnouncesOnlyChanges();
    void dataReadsEveryRole();
    void dataOfUnknownRolesAndRows();
    void appendRemoveAndClear();
    void removedAndClearedEntriesAreReleased();
    void badCallsAreRefusedAndChangeNothing();
    void insertAnnouncesListedEntryOrAppends();
    void setWritesThePropertyOfTheRole();
    void setRefusesUnnamedRoleAndUnfitValue();
    void getIndexbyRole_data();
    void getIndexbyRole();
    void lookupsByValueAndInstance();
    void updateDataAnnouncesEveryRow();
    void destroyedEntryLeavesTheList();
    void appendRowsAnnouncesOnceAndRefusesAsAppendDoes();
};

void TstPrefModel::newEntryHasInitialValues()
{
    const PrefModelElement entry;
    const QMetaObject* meta = entry.metaObject();
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 29);
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QByteArray name = property.name();
        const QVariant value = property.read(&entry);
        if (name == "entryVisible")
            QCOMPARE(value, QVariant(true));
        else if (name == "entryNumber")
            QCOMPARE(value, QVariant(-1));
        else if (value.userType() == QMetaType::QString)
            QVERIFY2(value.toString().isEmpty(), name);
        else
            QVERIFY2(!value.toBool(), name); // false, or the number 0
        QVERIFY2(property.isWritable() && property.hasNotifySignal(), name);
    }
}

void TstPrefModel::entryAnnouncesOnlyChanges_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << QByteArray("entryTitle") << QVariant(QStringLiteral("Rules"));
    QTest::newRow("permission") << QByteArray("permission") << QVariant(32);
    QTest::newRow("flag") << QByteArray("entrySwitchChecked") << QVariant(true);
    QTest::newRow("visible flag from true") << QByteArray("entryVisible") << QVariant(false);
    QTest::newRow("number from -1") << QByteArray("entryNumber") << QVariant(0);
    // The icon fill mode is announced with its value, not only as on/off.
    QTest::newRow("icon fill mode") << QByteArray("entryIconFillMode") << QVariant(2);
}

void TstPrefModel::entryAnnouncesOnlyChanges()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    PrefModelElement entry;
    const QMetaProperty meta = entry.metaObject()->property(entry.metaObject()->indexOfProperty(property));
    QSignalSpy spy(&entry, meta.notifySignal());

    entry.setProperty(property, meta.read(&entry)); // the value it holds
    QCOMPARE(spy.count(), 0);
    QVERIFY(entry.setProperty(property, value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), value);
    entry.setProperty(property, value);
    QCOMPARE(spy.count(), 1);
}

void TstPrefModel::dataReadsEveryRole()
{
    Fixture f({ QStringLiteral("A") });
    PrefModelElement* entry = f.row(0);
    // A distinct value in every property, so a role that reads the wrong one shows.
    int n = 0;
    const QMetaObject* meta = entry->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        ++n;
        if (property.userType() == QMetaType::QString)
            property.write(entry, QStringLiteral("text %1").arg(n));
        else if (property.userType() == QMetaType::Int)
            property.write(entry, 100 + n);
        else
            property.write(entry, !property.read(entry).toBool());
    }
    const QModelIndex index = f.model->index(0);
    const QHash<int, QByteArray> roles = f.model->roleNames();
    QCOMPARE(roles.size(), 30);
    for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
        QVERIFY2(role.key() >= 257 && role.key() <= 286, role.value());
        const QVariant value = f.model->data(index, role.key());
        if (role.value() == "entryPermission")
            QCOMPARE(value, QVariant(entry->permission()));
        else if (role.value() == "entryInstance")
            QCOMPARE(value.value<PrefModelElement*>(), entry);
        else if (role.value() == "entryIconFillMode")
            QCOMPARE(value, QVariant(true));
        else
            QVERIFY2(value == entry->property(role.value().constData()), role.value());
    }
    QCOMPARE(f.model->data(index, PrefModel::ROLE_THUMBNAIL_FILLMODE).userType(), int(QMetaType::Int));
    QCOMPARE(f.model->data(index, PrefModel::ROLE_INPUT_TEXT_VLIDATOR),
        QVariant(entry->entryInputFieldTextValidator()));
}

void TstPrefModel::dataOfUnknownRolesAndRows()
{
    Fixture f({ QStringLiteral("A") });
    const QModelIndex index = f.model->index(0);
    QCOMPARE(f.model->data(index, 0), QVariant(QString()));
    QCOMPARE(f.model->data(index, 999), QVariant(QString()));
    QVERIFY(!f.model->data(index, Qt::SizeHintRole).isValid());
    QVERIFY(!f.model->data(f.model->index(1), PrefModel::ROLE_TITLE).isValid());
    QVERIFY(!f.model->data(QModelIndex(), PrefModel::ROLE_TITLE).isValid());
}

void TstPrefModel::appendRemoveAndClear()
{
    Fixture f(kPage);
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(f.model.get(), &QAbstractItemModel::rowsRemoved);

    auto* extra = new PrefModelElement(f.model.get());
    f.model->append(extra);
    QCOMPARE(f.model->count(), 5);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 4);
    QCOMPARE(f.model->get(4), extra);

    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 1");
    QVERIFY(f.model->removeAt(1));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(f.row(1)->entryTitle(), QStringLiteral("Rules"));

    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 3");
    QVERIFY(f.model->remove(extra));
    PrefModelElement stranger;
    QVERIFY(!f.model->remove(&stranger));
    QVERIFY(!f.model->remove(nullptr));
    QCOMPARE(removed.count(), 2);

    f.model->clear();
    QCOMPARE(f.model->count(), 0);
    QCOMPARE(removed.count(), 3);
    QCOMPARE(removed.at(2).at(2).toInt(), 2); // rows 0 to 2 in one announcement
    f.model->clear();
    QCOMPARE(removed.count(), 3);
}

void TstPrefModel::removedAndClearedEntriesAreReleased()
{
    Fixture f(kPage);
    // Rows that belong to someone else are released too: the model deletes what it drops.
    auto* foreignOwner = new QObject;
    auto* foreign = new PrefModelElement(foreignOwner);
    f.model->append(foreign);
    QPointer<PrefModelElement> removedRow = f.row(0);
    QPointer<PrefModelElement> clearedRow = f.row(1);
    QPointer<PrefModelElement> foreignRow = foreign;

    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 0");
    f.model->removeAt(0);
    f.model->clear();
    QVERIFY(removedRow && clearedRow); // released later, not under the caller's feet
    flushDeletes();
    QVERIFY(!removedRow);
    QVERIFY(!clearedRow);
    QVERIFY(!foreignRow);
    delete foreignOwner;

    // All rows of a clear go in one deferred deletion; one that its owner
    // deleted in between is skipped, not deleted twice.
    auto* owner = new QObject;
    auto* owned = new PrefModelElement(owner);
    f.model->append(owned);
    f.model->append(new PrefModelElement);
    QPointer<PrefModelElement> other = f.row(1);
    f.model->clear();
    delete owner;
    flushDeletes();
    QVERIFY(!other);
}

void TstPrefModel::badCallsAreRefusedAndChangeNothing()
{
    Fixture f(kPage);
    QSignalSpy changes(f.model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(f.model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy updates(f.model.get(), &QAbstractItemModel::dataChanged);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^PrefModel::append: no entry"));
    f.model->append(nullptr);
    // A second row with the same entry would dangle once the first is released.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^PrefModel::append: entry is listed already in row 2"));
    f.model->append(f.row(2));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^PrefModel::removeAt: row -1 does not exist"));
    QVERIFY(!f.model->removeAt(-1));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^PrefModel::removeAt: row 4 does not exist"));
    QVERIFY(!f.model->removeAt(4));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^PrefModel::get: row 4 does not exist"));
    QVERIFY(!f.model->get(4));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^PrefModel::set: row 9 does not exist"));
    f.model->set(9, QStringLiteral("x"), PrefModel::ROLE_TITLE);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^PrefModel::getIndexbyRole: 2 roles but 1 keywords"));
    QCOMPARE(f.model->getIndexbyRole({ 257, 258 }, { QStringLiteral("Users") }), -1);

    QCOMPARE(f.model->count(), 4);
    QCOMPARE(changes.count() + removals.count() + updates.count(), 0);
}

void TstPrefModel::insertAnnouncesListedEntryOrAppends()
{
    Fixture f(kPage);
    QSignalSpy updates(f.model.get(), &QAbstractItemModel::dataChanged);
    f.model->insert(f.row(3));
    QCOMPARE(f.model->count(), 4);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.at(0).at(0).toModelIndex().row(), 3);
    QCOMPARE(updates.at(0).at(1).toModelIndex().row(), 3);
    QVERIFY(updates.at(0).at(2).value<QVector<int>>().isEmpty()); // every role

    auto* fresh = new PrefModelElement(f.model.get());
    f.model->insert(fresh);
    QCOMPARE(f.model->count(), 5);
    QCOMPARE(f.model->get(4), fresh);
}

void TstPrefModel::setWritesThePropertyOfTheRole()
{
    Fixture f(kPage);
    QSignalSpy updates(f.model.get(), &QAbstractItemModel::dataChanged);

    f.model->set(1, true, PrefModel::ROLE_DISABLED);
    QVERIFY(f.row(1)->entryDisabled());
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(updates.at(0).at(2).value<QVector<int>>(), QVector<int> { PrefModel::ROLE_DISABLED });

    QVERIFY(f.model->setData(f.model->index(2), QStringLiteral("tag"), PrefModel::ROLE_TAG));
    QCOMPARE(f.row(2)->entryTag(), QStringLiteral("tag"));

    // The permission role is named after no property: the row keeps its permission.
    f.row(0)->setPermission(32);
    f.model->set(0, 1, PrefModel::ROLE_PERMISSION);
    QCOMPARE(f.model->data(f.model->index(0), PrefModel::ROLE_PERMISSION), QVariant(32));
    QCOMPARE(updates.count(), 3);
}

void TstPrefModel::setRefusesUnnamedRoleAndUnfitValue()
{
    Fixture f(kPage);
    QSignalSpy updates(f.model.get(), &QAbstractItemModel::dataChanged);

    QTest::ignoreMessage(QtCriticalMsg, "No role available for index 999");
    f.model->set(0, QStringLiteral("x"), 999);
    QTest::ignoreMessage(QtCriticalMsg, "No role available for index 0");
    QVERIFY(!f.model->setData(f.model->index(0), QStringLiteral("x"), 0));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not fit the property \"entryNumber\""));
    f.model->set(0, QStringLiteral("not a number"), PrefModel::ROLE_NUMBER);

    QCOMPARE(f.row(0)->entryNumber(), -1);
    QCOMPARE(updates.count(), 0);
}

void TstPrefModel::getIndexbyRole_data()
{
    QTest::addColumn<QVariantList>("roles");
    QTest::addColumn<QVariantList>("keywords");
    QTest::addColumn<int>("row");

    QTest::newRow("title") << QVariantList { 257 } << QVariantList { "Rules" } << 2;
    QTest::newRow("no match") << QVariantList { 257 } << QVariantList { "rules" } << -1;
    QTest::newRow("no roles") << QVariantList {} << QVariantList {} << -1;
    QTest::newRow("unnamed role skipped") << QVariantList { 999, 257 } << QVariantList { "x", "Cloud" } << 3;
    QTest::newRow("two roles") << QVariantList { 257, 277 } << QVariantList { "Devices", "dev" } << 1;
    QTest::newRow("two roles, one differs")
        << QVariantList { 257, 277 } << QVariantList { "Rules", "dev" } << -1;
    QTest::newRow("flag as text") << QVariantList { 262 } << QVariantList { "true" } << 3;
    QTest::newRow("number as text") << QVariantList { 284 } << QVariantList { 7 } << 2;
    // Read through the property name, which the permission role does not have.
    QTest::newRow("permission never matches") << QVariantList { 259 } << QVariantList { "0" } << -1;
    QTest::newRow("later keyword wins")
        << QVariantList { 257, 257 } << QVariantList { "Users", "Cloud" } << 3;
}

void TstPrefModel::getIndexbyRole()
{
    QFETCH(QVariantList, roles);
    QFETCH(QVariantList, keywords);
    QFETCH(int, row);
    Fixture f(kPage);
    f.row(1)->setEntryTag(QStringLiteral("dev"));
    f.row(2)->setEntryNumber(7);
    f.row(3)->setEntryEnableArrow(true);
    QCOMPARE(f.model->getIndexbyRole(roles, keywords), row);
}

void TstPrefModel::lookupsByValueAndInstance()
{
    Fixture f(kPage);
    f.row(2)->setEntryNumber(5);
    QCOMPARE(f.model->getInstanceByProperty(QStringLiteral("entryNumber"), 5), f.row(2));
    QCOMPARE(f.model->getInstanceByProperty(QStringLiteral("entryNumber"), QStringLiteral("5")), f.row(2));
    QCOMPARE(f.model->getInstanceByProperty(QStringLiteral("entryTitle"), QStringLiteral("Cloud")), f.row(3));
    QVERIFY(!f.model->getInstanceByProperty(QStringLiteral("entryTitle"), QStringLiteral("Scenes")));
    QVERIFY(!f.model->getInstanceByProperty(QStringLiteral("noSuchProperty"), QVariant()));

    QCOMPARE(f.model->getIndexByInstance(f.row(1)), 1);
    PrefModelElement stranger;
    QCOMPARE(f.model->getIndexByInstance(&stranger), -1);
    QCOMPARE(f.model->getIndexByInstance(nullptr), -1);
}

void TstPrefModel::updateDataAnnouncesEveryRow()
{
    Fixture f(kPage);
    QSignalSpy updates(f.model.get(), &QAbstractItemModel::dataChanged);
    f.model->updateData();
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(updates.at(0).at(1).toModelIndex().row(), 3);
    QCOMPARE(updates.at(0).at(2).value<QVector<int>>().size(), 30);

    Fixture empty;
    QSignalSpy none(empty.model.get(), &QAbstractItemModel::dataChanged);
    empty.model->updateData();
    QCOMPARE(none.count(), 0);
}

void TstPrefModel::destroyedEntryLeavesTheList()
{
    Fixture f(kPage);
    delete f.row(1);
    QCOMPARE(f.model->count(), 3);
    QCOMPARE(f.row(1)->entryTitle(), QStringLiteral("Rules"));
    QVERIFY(!f.model->data(f.model->index(3), PrefModel::ROLE_TITLE).isValid());

    // A row in two lists leaves both; a list gone first is not called back.
    PrefModelElement shared;
    auto* other = new PrefModel;
    f.model->append(&shared);
    other->append(&shared);
    QSignalSpy removed(other, &QAbstractItemModel::rowsRemoved);
    {
        PrefModel shortLived;
        shortLived.append(&shared);
    }
    delete other;
    QCOMPARE(removed.count(), 0);
    auto* last = new PrefModelElement;
    f.model->append(last);
    delete last;
    QCOMPARE(f.model->count(), 4);
}

void TstPrefModel::appendRowsAnnouncesOnceAndRefusesAsAppendDoes()
{
    Fixture f(kPage);
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
    auto* first = new PrefModelElement(f.model.get());
    first->setEntryTitle(QStringLiteral("Scenes"));
    auto* second = new PrefModelElement(f.model.get());
    second->setEntryTitle(QStringLiteral("Schedules"));
    // A null row, a listed one and one given twice are left out, each with
    // the row it holds already; the others go in as one insertion.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^PrefModel::appendRows: no entry"));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^PrefModel::appendRows: entry is listed already in row 1,"));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^PrefModel::appendRows: entry is listed already in row 4,"));
    f.model->appendRows({ first, nullptr, f.row(1), second, first });
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 4);
    QCOMPARE(inserted.at(0).at(2).toInt(), 5);
    QCOMPARE(f.model->count(), 6);
    QCOMPARE(f.row(4), first);
    QCOMPARE(f.row(5), second);

    // The rows are linked as append links them: a deleted one leaves.
    delete first;
    QCOMPARE(f.model->count(), 5);
    QCOMPARE(f.row(4), second);

    f.model->appendRows({});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^PrefModel::appendRows: no entry"));
    f.model->appendRows({ nullptr });
    QCOMPARE(inserted.count(), 1);
}

QTEST_GUILESS_MAIN(TstPrefModel)
#include "tst_prefmodel.moc"
