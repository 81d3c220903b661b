
/*
 * Tests three list models: DriverModel, whose rows are entry objects appended one by one, and the
 * KNX and BAOS models, which show a bus map held by a DriverStore. The Bus traits give the two bus
 * models common names, so a bus test is written once as a template; its slot reads the "baos"
 * column and runs the matching instance. Ownership is the main difference: removing a row releases
 * an entry of DriverModel but leaves a bus driver to the store, while clear releases the objects
 * in all three. Deletion is deferred, so checks for "still there" and "gone" stand on either side
 * of releasePending.
 */
#include <driverstore/driverstore.h>
#include <storecore/storeregistration.h>
#include <storemodels/drivermodel.h>
#include <storemodels/drivermodelbaos.h>
#include <storemodels/drivermodelelement.h>
#include <storemodels/drivermodelknx.h>
#include <support/logcapture.h>

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;
using Tester = QAbstractItemModelTester;

namespace {

// Collects the Qt messages written while it exists.
class QtMessages
{
public:
    // A Qt message handler is a plain function without a user pointer, so it finds its collector
    // through s_current, which must be set before the handler is installed. There can be one
    // collector at a time: a second would take over the pointer and clear it at its end.
    QtMessages() { s_current = this, m_previous = qInstallMessageHandler(&QtMessages::handle); }
    ~QtMessages()
    {
        // The old handler goes back first and the pointer is cleared after, so no message can
        // reach a collector that is being destroyed.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    // A copy would put the previous handler back a second time and clear s_current while the first
    // object is still collecting.
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    // Gives an empty list for a type that was not written, which lets a test compare with "no
    // messages".
    QStringList of(QtMsgType type) const { return m_messages.value(type); }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages are stored and not passed on to the previous handler, so they do not appear in
        // the test output while a collector exists.
        if (s_current)
            s_current->m_messages[type].append(message);
    }

    static inline QtMessages* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QHash<int, QStringList> m_messages;
};

// What the tests need to drive the KNX and the BAOS model alike.
template <class Model> struct Bus;

// The general template is declared but not defined, so using a model without its own
// specialisation fails to compile.
template <> struct Bus<DriverModelKnx>
{
    using Driver = ps_object_drivers_knx_bus_t;
    using Map = ps_drivers_knx_bus_map;
    static DriverModelKnx* model(DriverStore& store) { return store.getModelknx(); }
    static void setMap(DriverStore& store, const Map& map) { store.setBus(map); }
    // Returns the map by value, so a test has to call it again after a change; a result kept from
    // earlier would show the old state.
    static Map map(const DriverStore& store) { return store.getBus(); }
    static QString kind() { return QStringLiteral("knx"); }
    // The KNX model writes a message when a row is removed and the BAOS model does not, the one
    // difference in behaviour the shared tests have to allow for.
    static constexpr bool logsRemoval = true;
};

template <> struct Bus<DriverModelBaos>
{
    using Driver = ps_object_drivers_baos_bus_t;
    using Map = ps_drivers_baos_bus_map;
    static DriverModelBaos* model(DriverStore& store) { return store.getModelbaos(); }
    static void setMap(DriverStore& store, const Map& map) { store.setBaosbus(map); }
    static Map map(const DriverStore& store) { return store.getBaosbus(); }
    static QString kind() { return QStringLiteral("baos"); }
    static constexpr bool logsRemoval = false;
};

// A store whose bus map of Model's kind holds a fresh driver under each key.
template <class Model> std::unique_ptr<DriverStore> storeWithDrivers(const QStringList& keys)
{
    // The store is the parent of the drivers, so one that leaves the map without being released is
    // still deleted with the store.
    auto store = std::make_unique<DriverStore>();
    typename Bus<Model>::Map map;
    for (const QString& key : keys)
        map.insert(key, new typename Bus<Model>::Driver(store.get()));
    // The whole map is set in one step, and the model derives its numbering from it: keys 1 and 3
    // leave 2 free and put the counter at 4.
    Bus<Model>::setMap(*store, map);
    return store;
}

// The key role is passed in because the models have their own role enums.
QStringList rowKeys(const QAbstractItemModel* model, int keyRole)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->data(model->index(row, 0), keyRole).toString();
    return keys;
}

// The entry belongs to the given parent, not to the model it is appended to later.
DriverModelElement* entry(QObject* parent, const QString& key, bool enabled = true)
{
    auto* element = new DriverModelElement(parent);
    element->setDriver_key(key);
    element->setDriver_type(DriverStore::DRIVER_TYPE_KNX);
    element->setDriver_interface(DriverStore::INTERFACE_TYPE_IP_TUNNEL);
    element->setDriver_enabled(enabled);
    return element;
}

// No event loop runs during a test, so this stands in for its next turn: it carries out the
// deletions requested so far with deleteLater.
void releasePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstDriverModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }

    // The overview rows.
    void overviewAppendRemoveClear();
    void overviewSetWritesTheEntry();
    void overviewReadsAndAnnounces();

    // The bus driver models, each case for KNX and BAOS.
    void busBindingAndNextIds_data();
    void busBindingAndNextIds();
    // QtTest finds the data function by the "_data" suffix, so the slots that need nothing but the
    // kind of bus forward to one shared table.
    void busRemoveKeepsTheDriver_data() { kinds(); }
    void busRemoveKeepsTheDriver();
    void busSetDriverReplacesOrAppends_data() { kinds(); }
    void busSetDriverReplacesOrAppends();
    void busReplacementOfAnUnlistedKeyIsLogged_data() { kinds(); }
    void busReplacementOfAnUnlistedKeyIsLogged();
    void busRolesReadTheDriver_data() { kinds(); }
    void busRolesReadTheDriver();
    void busClearReleasesEveryDriver_data() { kinds(); }
    void busClearReleasesEveryDriver();

private:
    // Kept out of the slots section, because QtTest would run a private slot as a test of its own.
    static void kinds()
    {
        QTest::addColumn<bool>("baos");
        QTest::newRow("knx") << false;
        QTest::newRow("baos") << true;
    }
    // Slots cannot be templates, so the tests proper are plain members and the slots above pick
    // the type.
    template <class Model> void bindingAndNextIds();
    template <class Model> void removeKeepsTheDriver();
    template <class Model> void setDriverReplacesOrAppends();
    template <class Model> void replacementOfAnUnlistedKeyIsLogged();
    template <class Model> void rolesReadTheDriver();
    template <class Model> void clearReleasesEveryDriver();
};

// Runs the template test for the model the row names.
#define FOR_EACH_KIND(test)                                                                                  \
    do {                                                                                                     \
        QFETCH(bool, baos);                                                                                  \
        if (baos)                                                                                            \
            test<DriverModelBaos>();                                                                         \
        else                                                                                                 \
            test<DriverModelKnx>();                                                                          \
    } while (false)

void TstDriverModels::overviewAppendRemoveClear()
{
    QObject owner;
    DriverModel model;
    Tester tester(&model, Tester::FailureReportingMode::QtTest);
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // With no rows the range to remove would run from 0 to -1, which beginRemoveRows does not
    // allow, so clear must leave it out.
    model.clear(); // nothing to clear: no signal at all
    QCOMPARE(aboutToRemove.count(), 0);

    QPointer<DriverModelElement> middle;
    for (const QString key : { "a", "b", "c" }) {
        DriverModelElement* element = entry(&owner, key);
        model.append(element);
        if (key == QLatin1String("b"))
            middle = element;
    }
    // A null entry is dropped without a row, as the count of 3 shows.
    model.append(nullptr);
    QCOMPARE(model.count(), 3);
    QCOMPARE(middle->parent(), &owner); // append leaves parent and ownership alone

    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 1");
    QVERIFY(model.remove(1));
    QCOMPARE(rowKeys(&model, DriverModel::ROLE_KEY), (QStringList { "a", "c" }));
    QVERIFY(middle); // a view may still hold it until the event loop runs
    releasePending();
    QVERIFY(!middle);

    // Two rows are left, so 2 is the first number past the end. Both bad rows must be refused
    // without touching the list.
    QVERIFY(!model.remove(2));
    QVERIFY(!model.remove(-1));
    QCOMPARE(model.count(), 2);

    QPointer<DriverModelElement> first = model.get(0);
    // Drops the signals of the single removal above, so the count below belongs to clear alone.
    aboutToRemove.clear();
    removed.clear();
    model.clear();
    QCOMPARE(removed.count(), 1); // one step for all rows
    // The arguments after the parent are the first and last row: 0 to 1 covers both remaining rows
    // in one signal.
    QCOMPARE(removed.first().at(1).toInt(), 0);
    QCOMPARE(removed.first().at(2).toInt(), 1);
    QCOMPARE(model.count(), 0);
    QVERIFY(first);
    releasePending();
    QVERIFY(!first);
}

void TstDriverModels::overviewSetWritesTheEntry()
{
    QObject owner;
    DriverModel model;
    Tester tester(&model, Tester::FailureReportingMode::QtTest);
    DriverModelElement* element = entry(&owner, "1", true);
    model.append(element);
    QSignalSpy entryChanged(element, &DriverModelElement::driver_enabledChanged);
    QSignalSpy rowChanged(&model, &QAbstractItemModel::dataChanged);

    // The model writes through the entry's property named like the role, so the entry's own signal
    // comes as well as the row's.
    model.set(0, false, DriverModel::ROLE_ENABLED);
    QCOMPARE(element->getDriver_enabled(), false);
    QCOMPARE(entryChanged.count(), 1);
    QCOMPARE(entryChanged.first().first().toBool(), false);
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.first().at(2).value<QVector<int>>(), QVector<int> { DriverModel::ROLE_ENABLED });

    // The entry's setter compares with the old value and keeps quiet; the model does not compare
    // and reports the row each time set succeeds.
    model.set(0, false, DriverModel::ROLE_ENABLED); // the same value: the row still reports
    QCOMPARE(entryChanged.count(), 1);
    QCOMPARE(rowChanged.count(), 2);

    model.set(0, 7, DriverModel::ROLE_INSTANCE); // no property of that name: a dynamic one
    // The number ends up beside the entry's real properties, and the role goes on reading the
    // entry itself.
    QCOMPARE(element->property("driver_instance").toInt(), 7);
    QCOMPARE(model.data(model.index(0), DriverModel::ROLE_INSTANCE).value<DriverModelElement*>(), element);

    rowChanged.clear();
    // 265 is the first number after the last role, 264, and so has no name to write to.
    QTest::ignoreMessage(QtCriticalMsg, "No role available for index 265");
    model.set(0, true, 265);
    QCOMPARE(rowChanged.count(), 0);
    // The refused call carried true, so a value still false shows that it did not reach the entry.
    QCOMPARE(element->getDriver_enabled(), false);
}

void TstDriverModels::overviewReadsAndAnnounces()
{
    QObject owner;
    DriverModel model;
    DriverModelElement* element = entry(&owner, "4");
    element->setDriver_description("192.168.1.10");
    element->setDriver_info({ { "interfaceId", 2 } });
    model.append(element);

    const QHash<int, QByteArray> names = model.roleNames();
    QCOMPARE(names.size(), 8);
    const QModelIndex row = model.index(0);
    // These roles must read the property that bears their name. ROLE_INSTANCE, the last role, is
    // left out because it gives the entry itself. The loop relies on the role numbers being
    // consecutive.
    for (int role = DriverModel::ROLE_NAME; role < DriverModel::ROLE_INSTANCE; ++role)
        QCOMPARE(model.data(row, role), element->property(names.value(role).constData()));
    QCOMPARE(model.data(row, DriverModel::ROLE_DESCRIPTION).toString(), QString("192.168.1.10"));
    QCOMPARE(
        model.data(row, DriverModel::ROLE_INTERFACE).toInt(), int(DriverStore::INTERFACE_TYPE_IP_TUNNEL));
    QCOMPARE(model.data(row, Qt::DisplayRole), QVariant(QString()));
    QCOMPARE(model.data(row, 300), QVariant(QString()));

    QSignalSpy rowChanged(&model, &QAbstractItemModel::dataChanged);
    // Announces the row without changing it, for use after an entry was written directly and not
    // through the model.
    model.updateDriver(0);
    QCOMPARE(rowChanged.count(), 1);
    QVector<int> roles = rowChanged.first().at(2).value<QVector<int>>();
    // The order of the roles in the signal is not part of what is tested, so they are sorted
    // before comparing.
    std::sort(roles.begin(), roles.end());
    QCOMPARE(roles, (QVector<int> { 257, 258, 259, 260, 261, 262, 263, 264 }));

    DriverModel* made = model.createObject();
    QCOMPARE(made->count(), 0);
    QVERIFY(!made->parent());
    // An object without a parent that is returned to QML would otherwise belong to the JavaScript
    // engine, which could collect it. With C++ ownership the caller has to delete it, as below.
    QCOMPARE(QQmlEngine::objectOwnership(made), QQmlEngine::CppOwnership);
    QCOMPARE(QQmlEngine::objectOwnership(model.get(0)), QQmlEngine::CppOwnership);
    QVERIFY(!model.get(1));
    delete made;
}

void TstDriverModels::busBindingAndNextIds_data()
{
    QTest::addColumn<bool>("baos");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("next");
    for (const bool baos : { false, true }) {
        const char* kind = baos ? "baos" : "knx";
        QTest::addRow("%s empty", kind) << baos << QStringList() << QStringList { "1", "2" };
        // The largest key 3 puts the counter at 4 and leaves 2 free, so 2 comes first.
        QTest::addRow("%s gap", kind) << baos << QStringList { "1", "3" } << QStringList { "2", "4" };
        // Rows follow the map, which orders keys as text.
        QTest::addRow("%s text order", kind) << baos << QStringList { "2", "10" } << QStringList { "1", "3" };
    }
}

void TstDriverModels::busBindingAndNextIds()
{
    // A failed comparison returns from the template function but not from the slot, so the macro
    // has to stay the last statement here.
    FOR_EACH_KIND(bindingAndNextIds);
}

template <class Model> void TstDriverModels::bindingAndNextIds()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, next);
    auto store = storeWithDrivers<Model>(keys);
    Model* model = Bus<Model>::model(*store);
    Tester tester(model, Tester::FailureReportingMode::QtTest);
    // QStringList sorts as text, like the map: "2" and "10" become "10", "2". Numbering goes by
    // value all the same, with 1 and 3 to 9 free, so 1 and 3 come next.
    QStringList sorted = keys;
    sorted.sort();
    QCOMPARE(rowKeys(model, Model::ROLE_KEY), sorted);
    QCOMPARE(model->count(), keys.size());
    QStringList taken;
    for (int i = 0; i < next.size(); ++i)
        taken << model->getNextId();
    QCOMPARE(taken, next);
}

void TstDriverModels::busRemoveKeepsTheDriver()
{
    FOR_EACH_KIND(removeKeepsTheDriver);
}

template <class Model> void TstDriverModels::removeKeepsTheDriver()
{
    auto store = storeWithDrivers<Model>({ "1", "2", "3" });
    Model* model = Bus<Model>::model(*store);
    Tester tester(model, Tester::FailureReportingMode::QtTest);
    QPointer<typename Bus<Model>::Driver> driver = model->getInstanceByKey("2");
    {
        // Collected instead of announced with ignoreMessage, which can demand a message but cannot
        // show that BAOS writes none. The block ends the collecting before the checks that follow.
        QtMessages messages;
        QVERIFY(model->remove(1));
        QCOMPARE(
            messages.of(QtInfoMsg), Bus<Model>::logsRemoval ? QStringList { "REMOVE AT: 1" } : QStringList());
    }
    QCOMPARE(rowKeys(model, Model::ROLE_KEY), (QStringList { "1", "3" }));
    QVERIFY(!Bus<Model>::map(*store).contains("2"));
    // The key becomes free although its driver still exists, so a new driver may take the key
    // while the old one lives on in the store.
    QVERIFY(model->freeIds().contains("2"));
    releasePending();
    QVERIFY(driver); // out of the map, still the store's
    QCOMPARE(driver->parent(), store.get());
    // The freed key goes before the counter, which stands at 4.
    QCOMPARE(model->getNextId(), QString("2"));

    // A row past the end is refused and the two remaining rows stay.
    QVERIFY(!model->remove(5));
    QCOMPARE(model->count(), 2);
}

void TstDriverModels::busSetDriverReplacesOrAppends()
{
    FOR_EACH_KIND(setDriverReplacesOrAppends);
}

template <class Model> void TstDriverModels::setDriverReplacesOrAppends()
{
    using Driver = typename Bus<Model>::Driver;
    // Listens to the log named after the model, "drivermodelknx" or "drivermodelbaos", and must
    // exist before the calls whose entries it should hold.
    LogCapture log("drivermodel" + Bus<Model>::kind());
    auto store = storeWithDrivers<Model>({ "1", "3" });
    Model* model = Bus<Model>::model(*store);
    Tester tester(model, Tester::FailureReportingMode::QtTest);
    QSignalSpy rowChanged(model, &QAbstractItemModel::dataChanged);
    QPointer<Driver> old = model->getInstanceByKey("3");

    auto* other = new Driver(store.get());
    model->setDriver("3", other);
    QCOMPARE(model->getInstanceByKey("3"), other);
    QCOMPARE(rowChanged.count(), 1);
    // The keys are 1 and 3, so key "3" stands in row 1.
    QCOMPARE(rowChanged.first().at(0).toModelIndex().row(), 1);
    QVERIFY(rowChanged.first().at(2).value<QVector<int>>().isEmpty()); // every role
    // Replacing releases the old driver, unlike removing its row, but not before the deferred
    // deletion runs.
    QVERIFY(old);
    releasePending();
    QVERIFY(!old);

    // Releasing the "old" driver without comparing it with the new one would delete the object the
    // map still points to.
    model->setDriver("3", other); // the same object again stays
    releasePending();
    QCOMPARE(model->getInstanceByKey("3"), other);

    model->setDriver("7", new Driver(store.get()));
    QCOMPARE(rowKeys(model, Model::ROLE_KEY), (QStringList { "1", "3", "7" }));
    // An explicit key past the counter moves it to one beyond that key, 7 + 1.
    QCOMPARE(model->nextIdCounter(), 8);
    QVERIFY(Bus<Model>::map(*store).contains("7"));

    // Without a driver nothing changes, whether or not the key holds one.
    model->setDriver("9", nullptr);
    model->setDriver("3", nullptr);
    QCOMPARE(model->count(), 3);
    // A null driver does not remove or replace the one listed under the key.
    QCOMPARE(model->getInstanceByKey("3"), other);
    const QString refusal = QStringLiteral("Invalid driver %1 for id %2, cannot set driver %1");
    const QList<LogCapture::Entry> entries = log.entries();
    // Two entries for the two null calls, so the replacements and the new key above logged nothing
    // here.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).level, QString("ERROR"));
    QCOMPARE(entries.at(0).function, QString("setDriver"));
    // This form of arg fills both places marked %1 with the kind and %2 with the key.
    QCOMPARE(entries.at(0).message, refusal.arg(Bus<Model>::kind(), "9"));
    QCOMPARE(entries.at(1).message, refusal.arg(Bus<Model>::kind(), "3"));
}

template <class Model> void TstDriverModels::replacementOfAnUnlistedKeyIsLogged()
{
    using Driver = typename Bus<Model>::Driver;
    LogCapture log("drivermodel" + Bus<Model>::kind());
    // Declared before the map and the model, so it is destroyed after them and the drivers outlive
    // what points to them.
    QObject owner;
    typename Bus<Model>::Map map { { "1", new Driver(&owner) } };
    Model model;
    model.setObjectsList(&map);
    // The model made its rows when the map was bound. It now finds "5" in the map but has no row
    // for it.
    map.insert("5", new Driver(&owner)); // behind the model's back: no row
    QSignalSpy rowChanged(&model, &QAbstractItemModel::dataChanged);

    auto* replacement = new Driver(&owner);
    model.setDriver("5", replacement);
    // The map decides whether this is a replacement, so the new driver is stored even though there
    // is no row to report.
    QCOMPARE(map.value("5"), replacement);
    QCOMPARE(rowChanged.count(), 0);
    const QList<LogCapture::Entry> entries = log.entries();
    // The missing row is logged once, and by updateData, the step that looks for the row, not by
    // setDriver itself.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().function, QString("updateData"));
    QCOMPARE(entries.first().message,
        QStringLiteral(
            "Cannot update driver %1 datamodel on driver replacement because driver id 5 not found in "
            "drivermodel%1 key_map")
            .arg(Bus<Model>::kind()));
}

void TstDriverModels::busReplacementOfAnUnlistedKeyIsLogged()
{
    FOR_EACH_KIND(replacementOfAnUnlistedKeyIsLogged);
}

void TstDriverModels::busRolesReadTheDriver()
{
    FOR_EACH_KIND(rolesReadTheDriver);
}

template <class Model> void TstDriverModels::rolesReadTheDriver()
{
    using Driver = typename Bus<Model>::Driver;
    auto store = storeWithDrivers<Model>({ "4" });
    Model* model = Bus<Model>::model(*store);
    Driver* driver = model->getInstanceByKey("4");
    driver->setType("TUNNELING");
    driver->setInit_loop_interval(250);
    driver->getParams()->setAddress("192.168.1.10");
    const QModelIndex row = model->index(0);

    // The test has not set this value: a new driver is enabled.
    QCOMPARE(model->data(row, Model::ROLE_ENABLED), QVariant(true));
    QCOMPARE(model->data(row, Model::ROLE_LOOP), QVariant(250));
    QCOMPARE(model->data(row, Model::ROLE_TYPE), QVariant(QString("TUNNELING"))); // the keyword, not a number
    QCOMPARE(model->data(row, Model::ROLE_ADDRESS), QVariant(QString("192.168.1.10")));
    QCOMPARE(model->data(row, Model::ROLE_KEY), QVariant(QString("4")));
    const QVariant instance = model->data(row, Model::ROLE_INSTANCE);
    // The type name in the variant is the fully qualified one, not the alias used here.
    QCOMPARE(QByteArray(instance.typeName()),
        "database::persistent::objects::drivers::ps_object_drivers_" + Bus<Model>::kind().toLatin1()
            + "_bus_t*");
    QCOMPARE(instance.value<Driver*>(), driver);
    QCOMPARE(model->data(row, 300), QVariant(QString()));
    QCOMPARE(model->roleNames().size(), 6);

    // No role name is a driver property: a dynamic property is left, the roles read on unchanged.
    QSignalSpy rowChanged(model, &QAbstractItemModel::dataChanged);
    model->set(0, false, Model::ROLE_ENABLED);
    QCOMPARE(driver->property("driver_enabled"), QVariant(false));
    // The write went to a dynamic property called "driver_enabled", while the role goes on reading
    // the driver's own value. The row is reported as changed nevertheless.
    QCOMPARE(model->data(row, Model::ROLE_ENABLED), QVariant(true));
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.first().at(2).value<QVector<int>>(), QVector<int> { Model::ROLE_ENABLED });

    // setData reports success here although the loop role still reads 250 afterwards.
    QVERIFY(model->setData(row, 9, Model::ROLE_LOOP));
    QCOMPARE(driver->property("driver_loop"), QVariant(9));
    QCOMPARE(model->data(row, Model::ROLE_LOOP), QVariant(250));
    QCOMPARE(rowChanged.count(), 2);

    rowChanged.clear();
    QTest::ignoreMessage(QtCriticalMsg, "No role available for index 300");
    QVERIFY(!model->setData(row, 1, 300));
    QTest::ignoreMessage(QtCriticalMsg, "No role available for index 300");
    model->set(0, 1, 300);
    // The only row is 0, so index(3) is invalid and has no key. The message therefore ends with a
    // blank where the key would stand.
    QTest::ignoreMessage(QtCriticalMsg,
        qPrintable(QStringLiteral("No driver %1 object available for key ").arg(Bus<Model>::kind())));
    QVERIFY(!model->setData(model->index(3), 1, Model::ROLE_LOOP));
    QTest::ignoreMessage(QtCriticalMsg, "Cannot set driver property, since no driver available for key ");
    model->set(3, 1, Model::ROLE_LOOP);
    // None of the four refused writes, two for the role and two for the row, may report a change.
    QCOMPARE(rowChanged.count(), 0);

    QCOMPARE(QQmlEngine::objectOwnership(model->get(0)), QQmlEngine::CppOwnership);
    QVERIFY(!model->get(1));
    QVERIFY(!model->getInstanceByKey("5"));
    // The lookup of "5" must not have added that key to the map.
    QCOMPARE(Bus<Model>::map(*store).keys(), QStringList { "4" });
    Model* made = model->createObject();
    QCOMPARE(made->count(), 0);
    QVERIFY(!made->parent());
    QCOMPARE(QQmlEngine::objectOwnership(made), QQmlEngine::CppOwnership);
    delete made;
}

void TstDriverModels::busClearReleasesEveryDriver()
{
    FOR_EACH_KIND(clearReleasesEveryDriver);
}

template <class Model> void TstDriverModels::clearReleasesEveryDriver()
{
    auto store = storeWithDrivers<Model>({ "1", "2", "5" });
    Model* model = Bus<Model>::model(*store);
    Tester tester(model, Tester::FailureReportingMode::QtTest);
    QPointer<typename Bus<Model>::Driver> driver = model->getInstanceByKey("5");
    model->clear();
    // The model empties the store's own map, not just its rows.
    QVERIFY(Bus<Model>::map(*store).isEmpty());
    QCOMPARE(model->count(), 0);
    releasePending();
    // Unlike a removed row, a cleared one gives up its driver, even though the store is the
    // parent.
    QVERIFY(!driver);
    // Keys 1, 2 and 5 had left 3 and 4 free and the counter at 6. Getting "1" shows that both were
    // reset.
    QCOMPARE(model->getNextId(), QString("1"));

    // Created after the first clear, so it counts the second one alone, which finds no rows and
    // must send nothing.
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    model->clear();
    QCOMPARE(removed.count(), 0);
}

// Needs no window system: QCoreApplication is enough to send the deferred deletions.
QTEST_GUILESS_MAIN(TstDriverModels)

#include "tst_drivermodels.moc"
