/*
 * Tests DriverStore from the outside: its KNX and BAOS driver maps, the row models that mirror
 * them, id and keyword lookups, and the realtime state shown in the overview and scan models. Most
 * tests build a store of their own, empty or through storeWith, which turns short text specs into
 * drivers owned by that store, and then compare getters, row keys and signal counts. Maps and row
 * models are written through the store's setters, while the overview and scan rows are rebuilt by
 * updateModel, updateModelScan or the realtime slots, so tests call one of these before reading
 * rows. The last test loads the demo project, adds realtime state and checks that the store
 * serializes back to the JSON it was read from.
 */
#include "../stores/storetestsupport.h"

#include <driverstore/driverstore.h>
#include <storecore/storeregistration.h>
#include <storemodels/drivermodel.h>
#include <storemodels/drivermodelbaos.h>
#include <storemodels/drivermodelelement.h>
#include <storemodels/drivermodelknx.h>
#include <support/logcapture.h>

#include <database/utility/serializer.h>

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using database::persistent::objects::drivers::ps_drivers_clock_t;
using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;
using database::realtime::objects::drivers::rt_drivers_baos_t;
using database::realtime::objects::drivers::rt_drivers_knx_t;
using database::realtime::objects::drivers::rt_object_driver_baos_status_t;
using database::realtime::objects::drivers::rt_object_driver_knx_interface_t;
using database::realtime::objects::drivers::rt_object_driver_knx_status_t;
using DS = DriverStore;
using Tester = QAbstractItemModelTester;

namespace {

// Drivers by key, each given as "<keyword> <address>", "-" prefixing a disabled one:
// { "1": "TUNNELING 192.168.1.10", "2": "-USB 1.1.5" }.
using DriverSpec = QMap<QString, QString>;

// Serves both bus types because they share these setters. For "-USB 1.1.5" the leading "-" sets
// disabled, mid(1) leaves "USB 1.1.5", and the split gives type "USB" and address "1.1.5". The
// driver must come with its parameter object already made, since getParams() is written to without
// a check.
template <class Driver> Driver* driverFrom(const QString& spec, QObject* parent)
{
    auto* driver = new Driver(parent);
    const bool disabled = spec.startsWith(QLatin1Char('-'));
    const QStringList parts = spec.mid(disabled ? 1 : 0).split(QLatin1Char(' '));
    driver->setEnabled(!disabled);
    // value() gives an empty string for a part that isn't there, so a spec without an address
    // leaves the address empty instead of asserting as at() would.
    driver->setType(parts.value(0));
    driver->getParams()->setAddress(parts.value(1));
    return driver;
}

// The drivers are children of the store, so the returned pointer is all a test has to keep. QMap
// sorts its keys as text, so keys "10" and "2" arrive in that order, which the row order in
// overviewRows depends on.
std::unique_ptr<DriverStore> storeWith(const DriverSpec& knx, const DriverSpec& baos)
{
    auto store = std::make_unique<DriverStore>();
    ps_drivers_knx_bus_map bus;
    for (auto it = knx.cbegin(); it != knx.cend(); ++it)
        bus.insert(it.key(), driverFrom<ps_object_drivers_knx_bus_t>(it.value(), store.get()));
    ps_drivers_baos_bus_map baosbus;
    for (auto it = baos.cbegin(); it != baos.cend(); ++it)
        baosbus.insert(it.key(), driverFrom<ps_object_drivers_baos_bus_t>(it.value(), store.get()));
    // Hands over complete maps, which takes the path through setBus and setBaosbus. The path that
    // adds one driver at a time is covered by setAndRemoveDrivers.
    store->setBus(bus);
    store->setBaosbus(baosbus);
    return store;
}

// Reads through data() and a role, as a view would, rather than through the model's own getters.
// Any role works: scanRows also passes the description role to collect that column.
QStringList rowKeys(const QAbstractItemModel* model, int keyRole)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->data(model->index(row, 0), keyRole).toString();
    return keys;
}

// A file that can't be opened and text that isn't a JSON object both end as an empty object.
// Callers get no error, so a missing file shows up only in their later comparisons.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The object the database manager makes a driver store from: the "drivers" section split up.
QJsonObject driverStoreJson(const QJsonObject& drivers)
{
    // The "enabled" flags of the two driver sections are not carried over, so demoProject sets
    // them on the store itself.
    return {
        { "bus", drivers.value("driver_knx").toObject().value("bus") },
        { "baosbus", drivers.value("driver_baos").toObject().value("bus") },
        { "driverclock", drivers.value("driver_clock") },
    };
}

} // namespace

// Qt Test runs the private slots in the order they are declared. The tests share no store or other
// member, so they can be moved or run alone; only the type registration has to come first.
class TstDriverStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the store types are registered
    // before demoProject deserializes a store.
    void initTestCase() { stores::registerStoreTypes(); }

    void aNewStore();
    void propertiesAnnounceOnlyChanges();

    // A slot ending in _data is not a test: Qt Test calls it to fill a table and then runs the
    // slot of the same name once per row. The column names have to match the QFETCH names there.
    void driverIds_data();
    void driverIds();
    void resolveIds_data();
    void resolveIds();
    void interfaceKeywords_data();
    void interfaceKeywords();
    void resolveDriverName_data();
    void resolveDriverName();
    void enabledDrivers_data();
    void enabledDrivers();

    void setAndRemoveDrivers();
    void copiesHaveParametersOfTheirOwn();
    void createdObjectsStayOutOfTheMaps();

    void overviewRows();
    void scanRows();
    void realtimeSlots();
    void requestsOnlyEmit_data();
    void requestsOnlyEmit();

    void demoProject();
};

// Pins the starting state that other code may rely on: KNX off, BAOS on, no drivers, and "1" as
// the next free key for both kinds.
void TstDriverStore::aNewStore()
{
    DriverStore store;
    QCOMPARE(store.getDriver_knx_enabled(), false);
    QCOMPARE(store.getDriver_baos_enabled(), true);
    // The clock is null until one is set, so readers must check it. The realtime objects exist
    // from the start, which lets other tests write into getRtDriverKnx() straight away.
    QVERIFY(!store.getDriverclock());
    QVERIFY(store.getRtDriverKnx());
    QCOMPARE(store.getRtDriverKnx()->parent(), &store);
    QCOMPARE(store.getRtDriverBaos()->parent(), &store);
    const QList<QObject*> models { store.getModel(), store.getModelscan(), store.getModelknx(),
        store.getModelbaos() };
    // Being children of the store, the models are destroyed with it and need no other owner.
    for (QObject* model : models)
        QCOMPARE(model->parent(), &store);
    // Both lists have the same model type but must be separate objects, or a scan would overwrite
    // the overview of configured drivers.
    QVERIFY(store.getModel() != store.getModelscan());
    QCOMPARE(store.getModelknx()->count(), 0);
    QCOMPARE(store.getNextDriverKnxId(), QString("1"));
    QCOMPARE(store.getNextDriverBaosId(), QString("1"));
    QCOMPARE(store.checkForSingleDriver(), QString());
    // The demo's driver rows reach the models bound in the constructor.
    store.setDriverBaos("1", new ps_object_drivers_baos_bus_t);
    // One setter call has to reach both the row model and the map; checking both shows that they
    // don't drift apart.
    QCOMPARE(store.getModelbaos()->count(), 1);
    QCOMPARE(store.getBaosbus().size(), 1);
}

// Writing an equal value must stay silent, since each change signal or model reset makes
// everything bound to it evaluate again.
void TstDriverStore::propertiesAnnounceOnlyChanges()
{
    auto store = storeWith({ { "1", "USB 1.1.1" } }, {});
    QSignalSpy busChanged(store.get(), &DS::busChanged);
    QSignalSpy rowsReset(store->getModelknx(), &QAbstractItemModel::modelReset);
    store->setBus(store->getBus()); // same keys, same drivers
    QCOMPARE(busChanged.count(), 0);
    QCOMPARE(rowsReset.count(), 0);

    ps_drivers_knx_bus_map other { { "2", new ps_object_drivers_knx_bus_t(store.get()) },
        { "5", new ps_object_drivers_knx_bus_t(store.get()) } };
    store->setBus(other);
    QCOMPARE(busChanged.count(), 1);
    QCOMPARE(rowKeys(store->getModelknx(), DriverModelKnx::ROLE_KEY), (QStringList { "2", "5" }));
    // Keys "2" and "5" are taken and the answer is "1", so the next id fills a gap and is not one
    // past the highest key.
    QCOMPARE(store->getNextDriverKnxId(), QString("1"));

    QSignalSpy knxFlag(store.get(), &DS::driver_knx_enabledChanged);
    QSignalSpy baosFlag(store.get(), &DS::driver_baos_enabledChanged);
    // BAOS is already enabled in a new store, so this write is no change. KNX goes from false to
    // true once and the second write is silent, which gives the counts 0 and 1.
    store->setDriver_baos_enabled(true);
    store->setDriver_knx_enabled(true);
    store->setDriver_knx_enabled(true);
    QCOMPARE(baosFlag.count(), 0);
    QCOMPARE(knxFlag.count(), 1);

    // Objects written from elsewhere become the store's, so they live as long as it.
    QObject elsewhere;
    QSignalSpy clockChanged(store.get(), &DS::driverclockChanged);
    auto* clock = new ps_drivers_clock_t(&elsewhere);
    store->setDriverclock(clock);
    // The second write passes the same pointer, so only the first one may emit.
    store->setDriverclock(clock);
    QCOMPARE(clockChanged.count(), 1);
    // elsewhere is declared after the store and so is destroyed before it, along with any children
    // it still has. Without the new parent the store would be left holding a deleted clock.
    QCOMPARE(clock->parent(), store.get());

    QSignalSpy rtChanged(store.get(), &DS::rtDriverKnxChanged);
    auto* rt = new rt_drivers_knx_t(&elsewhere);
    // This replaces the realtime object the store made for itself, and the new one is taken over
    // in the same way as the clock.
    store->setRtDriverKnx(rt);
    store->setRtDriverKnx(rt);
    QCOMPARE(rtChanged.count(), 1);
    QCOMPARE(rt->parent(), store.get());
}

// An id has the form "drivers/<section>/bus/<key>", where the driver type picks the section. Types
// other than KNX and BAOS have no section and give an empty id.
void TstDriverStore::driverIds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("id");
    QTest::newRow("knx") << int(DS::DRIVER_TYPE_KNX) << "1"
                         << "drivers/driver_knx/bus/1";
    QTest::newRow("baos") << int(DS::DRIVER_TYPE_BAOS) << "1"
                          << "drivers/driver_baos/bus/1";
    QTest::newRow("empty key") << int(DS::DRIVER_TYPE_KNX) << ""
                               << "drivers/driver_knx/bus/";
    // A "%1" inside a key could be filled in by a later arg() call while the id is put together.
    // This row requires the key to come through untouched.
    QTest::newRow("key kept as it is") << int(DS::DRIVER_TYPE_BAOS) << "%1"
                                       << "drivers/driver_baos/bus/%1";
    QTest::newRow("internal") << int(DS::DRIVER_TYPE_INTERNAL) << "1"
                              << "";
    QTest::newRow("unknown") << int(DS::DRIVER_TYPE_UNKNOWN) << "1"
                             << "";
}

// The member and the static function must agree on the id. An empty expected id also marks the
// rows where both are to log a warning.
void TstDriverStore::driverIds()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, id);
    // Has to exist before the two calls below, as it collects what they log.
    LogCapture log("driverstore");
    DriverStore store;
    QCOMPARE(store.getDriverId(type, key), id);
    QCOMPARE(DS::staticGetDriverId(type, key), id);

    const QList<LogCapture::Entry> entries = log.entries();
    if (!id.isEmpty()) {
        QVERIFY(entries.isEmpty());
        return;
    }
    // QCOMPARE leaves the function on a mismatch, so the at(0) and at(1) below can't run past the
    // end of the list.
    QCOMPARE(entries.size(), 2); // one warning per call
    const QString warning
        = QStringLiteral("Not possible to get driver id for unknown driver type %1").arg(type);
    QCOMPARE(entries.at(0).level, QString("WARNING"));
    QCOMPARE(entries.at(0).function, QString("getDriverId"));
    QCOMPARE(entries.at(0).message, warning);
    // Entries come in call order, and each call is logged under its own function name, which tells
    // the two equal messages apart.
    QCOMPARE(entries.at(1).function, QString("staticGetDriverId"));
    QCOMPARE(entries.at(1).message, warning);
}

// The key is whatever follows the last slash, and the type comes from a path part that matches
// exactly. The two are found independently, so an id of unknown type still yields its key.
void TstDriverStore::resolveIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::newRow("knx") << "drivers/driver_knx/bus/3" << int(DS::DRIVER_TYPE_KNX) << "3";
    QTest::newRow("baos") << "drivers/driver_baos/bus/1" << int(DS::DRIVER_TYPE_BAOS) << "1";
    QTest::newRow("no key") << "drivers/driver_baos/bus/" << int(DS::DRIVER_TYPE_BAOS) << "";
    // "driver_knx2" contains "driver_knx", so a plain substring search would report KNX here.
    QTest::newRow("kind is a whole part")
        << "drivers/driver_knx2/bus/3" << int(DS::DRIVER_TYPE_UNKNOWN) << "3";
    QTest::newRow("kind is case-sensitive")
        << "drivers/DRIVER_KNX/bus/3" << int(DS::DRIVER_TYPE_UNKNOWN) << "3";
    // With both kinds in one id KNX wins, although the BAOS part stands first.
    QTest::newRow("knx before baos") << "driver_baos/driver_knx/12" << int(DS::DRIVER_TYPE_KNX) << "12";
    QTest::newRow("empty") << "" << int(DS::DRIVER_TYPE_UNKNOWN) << "";
    // Without a slash the whole text is the key: "12" gives key "12" and an unknown type.
    QTest::newRow("bare key") << "12" << int(DS::DRIVER_TYPE_UNKNOWN) << "12";
}

void TstDriverStore::resolveIds()
{
    QFETCH(QString, id);
    QFETCH(int, type);
    QFETCH(QString, key);
    DriverStore store;
    QCOMPARE(store.resolveDriverType(id), type);
    QCOMPARE(store.resolveDriverKey(id), key);
}

// Keyword and interface are not a one-to-one pair, hence the separate inverse column. An interface
// of -1 means the keyword isn't known for that driver type.
void TstDriverStore::interfaceKeywords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("interface");
    QTest::addColumn<QString>("inverse"); // the keyword of interface
    const int knx = DS::DRIVER_TYPE_KNX;
    const int baos = DS::DRIVER_TYPE_BAOS;
    QTest::newRow("knx usb") << knx << "USB" << int(DS::INTERFACE_TYPE_USB) << "USB";
    QTest::newRow("knx tunnel") << knx << "TUNNELING" << int(DS::INTERFACE_TYPE_IP_TUNNEL) << "TUNNELING";
    // "IP" and "TUNNELING" both lead to the tunnel interface, but the way back gives "TUNNELING".
    // A driver typed "IP" therefore changes its keyword when it is converted there and back.
    QTest::newRow("knx old tunnel") << knx << "IP" << int(DS::INTERFACE_TYPE_IP_TUNNEL) << "TUNNELING";
    QTest::newRow("knx router") << knx << "ROUTER" << int(DS::INTERFACE_TYPE_IP_ROUTER) << "ROUTER";
    QTest::newRow("knx lower case") << knx << "usb" << -1 << "";
    QTest::newRow("knx sensor") << knx << "TEMPERATURE" << -1 << "";
    QTest::newRow("baos usb") << baos << "USB" << int(DS::INTERFACE_TYPE_USB) << "USB";
    // The same word is a valid tunnel for KNX, so a keyword means something only together with its
    // driver type.
    QTest::newRow("baos tunnel") << baos << "TUNNELING" << -1 << "";
}

void TstDriverStore::interfaceKeywords()
{
    QFETCH(int, type);
    QFETCH(QString, keyword);
    QFETCH(int, interface);
    QFETCH(QString, inverse);
    DriverStore store;
    QCOMPARE(store.getInterfaceType(type, keyword), interface);
    // For -1 there is no interface to turn back into a keyword.
    if (interface >= 0)
        QCOMPARE(store.getInterfaceKeyword(type, interface), inverse);
    // This interface belongs to neither KNX nor BAOS, so both must answer with an empty keyword.
    QCOMPARE(store.getInterfaceKeyword(type, DS::INTERFACE_TYPE_INTERNAL_LUX), QString());

    // Other driver types have no interfaces; each refusal is a warning.
    LogCapture log("driverstore");
    QCOMPARE(store.getInterfaceType(DS::DRIVER_TYPE_INTERNAL, keyword), -1);
    QCOMPARE(store.getInterfaceKeyword(DS::DRIVER_TYPE_INTERNAL, 0), QString());
    const QList<LogCapture::Entry> entries = log.entries();
    // The capture starts after the lookups above, so just the two calls with the internal driver
    // type are counted.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).message,
        QStringLiteral("No interface %1 available for unknown driver tpye 1").arg(keyword));
    QCOMPARE(entries.at(1).message, QString("No interface keyword available for unknown driver tpye 1"));
}

// A name is "<interface label> - <address>", and it is empty when the id leads to no driver.
void TstDriverStore::resolveDriverName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    // The keyword is "USB" here too, but for BAOS it is labelled "Twisted Pair"; the label depends
    // on the driver type.
    QTest::newRow("panel's baos") << "drivers/driver_baos/bus/1"
                                  << "Twisted Pair - 0";
    QTest::newRow("knx tunnel") << "drivers/driver_knx/bus/10"
                                << "IP tunneling - 192.168.1.10";
    // Key "1" exists only among the BAOS drivers, so a lookup that ignored the section of the id
    // would find a name here.
    QTest::newRow("knx of a baos key") << "drivers/driver_knx/bus/1"
                                       << "";
    QTest::newRow("unknown kind") << "drivers/driver_x/bus/10"
                                  << "";
    // "SERIAL" matches no interface. The label falls back to "Unknown" while the address is still
    // shown.
    QTest::newRow("unknown keyword") << "drivers/driver_knx/bus/2"
                                     << "Unknown - 1.1.2";
}

void TstDriverStore::resolveDriverName()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    // The two buses share no key, so a search in the wrong map shows up as an empty or wrong name.
    auto store
        = storeWith({ { "10", "TUNNELING 192.168.1.10" }, { "2", "SERIAL 1.1.2" } }, { { "1", "USB 0" } });
    QCOMPARE(store->resolveDriverName(id), name);
}

// knxCountWithout1 is the KNX count with key "1" left out, and single is the id of the one enabled
// driver over both buses, or empty when there are none or several.
void TstDriverStore::enabledDrivers_data()
{
    QTest::addColumn<DriverSpec>("knx");
    QTest::addColumn<DriverSpec>("baos");
    QTest::addColumn<int>("knxCount");
    QTest::addColumn<int>("knxCountWithout1");
    QTest::addColumn<int>("baosCount");
    QTest::addColumn<QString>("single");
    QTest::newRow("none") << DriverSpec() << DriverSpec() << 0 << 0 << 0 << "";
    QTest::newRow("two knx") << DriverSpec { { "1", "USB 1.1.1" }, { "2", "USB 1.1.2" } } << DriverSpec() << 2
                             << 1 << 0 << "";
    QTest::newRow("one baos of two") << DriverSpec() << DriverSpec { { "1", "USB 0" }, { "2", "-USB 0" } }
                                     << 0 << 0 << 1 << "drivers/driver_baos/bus/1";
    // In text order "10" comes before "2", and "10" is disabled. The search has to go past the
    // first entry to find "drivers/driver_knx/bus/2".
    QTest::newRow("enabled one not first") << DriverSpec { { "10", "-USB 1.1.1" }, { "2", "USB 1.1.2" } }
                                           << DriverSpec() << 1 << 1 << 0 << "drivers/driver_knx/bus/2";
    // Each bus alone has exactly one enabled driver, but together there are two, so no single
    // driver is reported.
    QTest::newRow("one of each") << DriverSpec { { "1", "USB 1.1.1" } } << DriverSpec { { "1", "USB 0" } }
                                 << 1 << 0 << 1 << "";
    QTest::newRow("only disabled") << DriverSpec { { "1", "-USB 1.1.1" } } << DriverSpec { { "1", "-USB 0" } }
                                   << 0 << 0 << 0 << "";
}

void TstDriverStore::enabledDrivers()
{
    QFETCH(DriverSpec, knx);
    QFETCH(DriverSpec, baos);
    QFETCH(int, knxCount);
    QFETCH(int, knxCountWithout1);
    QFETCH(int, baosCount);
    QFETCH(QString, single);
    auto store = storeWith(knx, baos);
    QCOMPARE(store->getEnabledDriverCount(DS::DRIVER_TYPE_KNX), knxCount);
    // The second argument excludes one key from the count: with "1" and "2" enabled the result
    // drops from 2 to 1, and where "1" isn't enabled it stays the same.
    QCOMPARE(store->getEnabledDriverCount(DS::DRIVER_TYPE_KNX, "1"), knxCountWithout1);
    QCOMPARE(store->getEnabledDriverCount(DS::DRIVER_TYPE_BAOS), baosCount);
    QCOMPARE(store->checkForSingleDriver(), single);
    // Must be set up before the call that logs. Qt Test also fails the test if the announced
    // message never comes.
    QTest::ignoreMessage(QtWarningMsg, "Unknown driver type 1 return \"0\" for driver enabled count");
    QCOMPARE(store->getEnabledDriverCount(DS::DRIVER_TYPE_INTERNAL), 0);
}

// Follows drivers through insert, replace and remove, comparing the map with the rows at each
// stage, as the two keep different orders.
void TstDriverStore::setAndRemoveDrivers()
{
    DriverStore store;
    // Watches the model for as long as it is in scope and fails the test if the row signals don't
    // match the actual row changes.
    Tester knxRows(store.getModelknx(), Tester::FailureReportingMode::QtTest);
    QObject elsewhere;
    for (const QString key : { "10", "11", "1" })
        store.setDriverKnx(key, new ps_object_drivers_knx_bus_t(&elsewhere));
    // New rows are appended, so they keep the order of insertion, whereas the map sorts its keys
    // to "1", "10", "11". A row number can't be taken from a map position.
    QCOMPARE(rowKeys(store.getModelknx(), DriverModelKnx::ROLE_KEY), (QStringList { "10", "11", "1" }));
    QCOMPARE(store.getDriverKnxByKey("1")->parent(), &store);

    // A different driver under a held key replaces it; the old one goes once the event loop runs.
    QPointer<ps_object_drivers_knx_bus_t> replaced = store.getDriverKnxByKey("11");
    auto* replacement = new ps_object_drivers_knx_bus_t;
    store.setDriverKnx("11", replacement);
    QCOMPARE(store.getBus().value("11"), replacement);
    QCOMPARE(replacement->parent(), &store);
    // Nothing here returns to an event loop, so deferred deletions are carried out by hand.
    // Without this the replaced driver would still be alive at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!replaced);

    // "1" is a whole key: rows "10" and "11" stay.
    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 2");
    // The number in the expected message is a row, not a key: "1" was added last and so sits in
    // row 2.
    store.removeDriverKnx("1");
    QCOMPARE(rowKeys(store.getModelknx(), DriverModelKnx::ROLE_KEY), (QStringList { "10", "11" }));
    QCOMPARE(store.getBus().keys(), (QStringList { "10", "11" }));
    // Removing a key that is already gone, or an empty one, changes nothing.
    store.removeDriverKnx("1");
    store.removeDriverKnx("");
    QCOMPARE(store.getModelknx()->count(), 2);
    QCOMPARE(store.getNextDriverKnxId(), QString("1"));

    for (const QString key : { "10", "1" })
        store.setDriverBaos(key, new ps_object_drivers_baos_bus_t);
    store.removeDriverBaos("1");
    QCOMPARE(store.getBaosbus().keys(), QStringList { "10" });
    QVERIFY(!store.getDriverBaosByKey("1"));
    // Key "1" is gone from both buses by now, and a lookup of an absent key gives null, which
    // callers have to check.
    QVERIFY(!store.getDriverKnxByKey("1"));
    QCOMPARE(store.getBaosbus().keys(), QStringList { "10" }); // lookups never insert
    // Drivers handed out must stay under C++ ownership, or the QML engine could collect an object
    // that the map still points to.
    QCOMPARE(QQmlEngine::objectOwnership(store.getDriverBaosByKey("10")), QQmlEngine::CppOwnership);
}

// A copy takes the settings and gets a parameter object of its own, but not the QObject name. The
// object name is set on the origin just to show that it isn't carried along.
void TstDriverStore::copiesHaveParametersOfTheirOwn()
{
    DriverStore store;
    auto* origin = driverFrom<ps_object_drivers_knx_bus_t>("-TUNNELING 192.168.1.10", &store);
    origin->setInit_loop_interval(250);
    origin->getParams()->setPort("3671");
    origin->setObjectName("origin");
    QPointer<ps_object_drivers_knx_bus_t> copy = store.createDriverKnxFrom(origin);
    QVERIFY(copy);
    QCOMPARE(copy->parent(), &store);
    QCOMPARE(QQmlEngine::objectOwnership(copy), QQmlEngine::CppOwnership);
    QCOMPARE(copy->getEnabled(), false);
    QCOMPARE(copy->getInit_loop_interval(), 250);
    QCOMPARE(copy->getType(), QString("TUNNELING"));
    QCOMPARE(copy->getParams()->getAddress(), QString("192.168.1.10"));
    QCOMPARE(copy->getParams()->getPort(), QString("3671"));
    QVERIFY(copy->objectName().isEmpty());
    // If both pointed to one parameter object, deleting the copy below could take the origin's
    // address and port with it.
    QVERIFY(copy->getParams() != origin->getParams());

    // The database manager sends the copy and releases it; the origin reads on.
    delete copy;
    QCOMPARE(origin->getParams()->getAddress(), QString("192.168.1.10"));
    QCOMPARE(origin->getParams()->parent(), origin);

    auto* baos = driverFrom<ps_object_drivers_baos_bus_t>("USB 0", &store);
    ps_object_drivers_baos_bus_t* baosCopy = store.createDriverBaosFrom(baos);
    QCOMPARE(baosCopy->getType(), QString("USB"));
    QCOMPARE(baosCopy->getParams()->getAddress(), QString("0"));
    QVERIFY(baosCopy->getParams() != baos->getParams());

    // Copying from null gives null rather than an empty driver, so the result must be checked
    // before use.
    QVERIFY(!store.createDriverKnxFrom(nullptr));
    QVERIFY(!store.createDriverBaosFrom(nullptr));
}

// The create functions just make an object; it becomes part of the configuration when it is passed
// to the matching setter. Until then it is in no map and no change signal is sent.
void TstDriverStore::createdObjectsStayOutOfTheMaps()
{
    DriverStore store;
    QSignalSpy clockChanged(&store, &DS::driverclockChanged);
    const QList<QObject*> made { store.createDriverKnx(), store.createDriverBaos(),
        store.createDriverClock() };
    for (QObject* object : made) {
        // With the store as parent, an object that is never passed to a setter is still freed, at
        // the latest along with the store.
        QCOMPARE(object->parent(), &store);
        QCOMPARE(QQmlEngine::objectOwnership(object), QQmlEngine::CppOwnership);
    }
    QVERIFY(store.getBus().isEmpty());
    QVERIFY(store.getBaosbus().isEmpty());
    QVERIFY(!store.getDriverclock());
    QCOMPARE(clockChanged.count(), 0);
}

// The overview joins two sources: the driver maps decide which rows exist, and the realtime
// status, looked up by driver key, fills in their info.
void TstDriverStore::overviewRows()
{
    auto store
        = storeWith({ { "10", "TUNNELING 192.168.1.10" }, { "2", "-USB 1.1.2" } }, { { "1", "USB 0" } });
    auto* status = new rt_object_driver_knx_status_t(store->getRtDriverKnx());
    status->setLoop_execution(true);
    status->getInfo()->setInterfaceId(3);
    status->getInfo()->setBusDisconnected("1");
    status->getInfo()->setAccessPortError("0");
    // The same status is filed under "10", which has a driver, and under "7", which has none. The
    // second must not produce a row.
    store->getRtDriverKnx()->setStatus({ { "10", status }, { "7", status } });
    Tester rows(store->getModel(), Tester::FailureReportingMode::QtTest);

    store->updateModel();
    DriverModel* model = store->getModel();
    // KNX rows come before BAOS rows, and within a bus the map's text order puts "10" ahead of
    // "2".
    QCOMPARE(rowKeys(model, DriverModel::ROLE_KEY), (QStringList { "10", "2", "1" }));
    QCOMPARE(model->get(0)->getDriver_type(), int(DS::DRIVER_TYPE_KNX));
    QCOMPARE(model->get(0)->getDriver_interface(), int(DS::INTERFACE_TYPE_IP_TUNNEL));
    QCOMPARE(model->get(0)->getDriver_description(), QString("192.168.1.10"));
    QCOMPARE(model->get(0)->getDriver_enabled(), true);
    // A row with a status carries the full set of keys. The texts that were not set above appear
    // as empty strings, so a reader can tell "no status" by an empty map.
    QCOMPARE(model->get(0)->getDriver_info(),
        (QVariantMap { { "interfaceId", 3 }, { "loop_execution", true }, { "accessPortClose", "" },
            { "accessPortError", "0" }, { "accessPortTeminate", "" }, { "busDisconnected", "1" },
            { "deviceNotFound", "" } }));
    // The row objects belong to the store and not to the model, so emptying the model doesn't free
    // them by parentage.
    QCOMPARE(model->get(0)->parent(), store.get());
    QCOMPARE(model->get(1)->getDriver_enabled(), false);
    QCOMPARE(model->get(1)->getDriver_interface(), int(DS::INTERFACE_TYPE_USB));
    QVERIFY(model->get(1)->getDriver_info().isEmpty()); // no status reported
    QCOMPARE(model->get(2)->getDriver_type(), int(DS::DRIVER_TYPE_BAOS));
    QCOMPARE(model->get(2)->getDriver_description(), QString("0"));
    QVERIFY(model->get(2)->getDriver_name().isEmpty());

    QCOMPARE(store->getDriverModelElementByKey("1"), model->get(2));
    QCOMPARE(store->getDriverModelElementByKey("10"), model->get(0));
    // A status was reported for "7", but a status without a driver has no row to find.
    QVERIFY(!store->getDriverModelElementByKey("7"));

    // A refill replaces every row; the old ones go with the event loop.
    QPointer<DriverModelElement> old = model->get(0);
    store->updateModel();
    QCOMPARE(model->count(), 3);
    // The old row is still alive at this point, so the new one can't have been given the same
    // address and the comparison is sound.
    QVERIFY(model->get(0) != old);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);

    // Without realtime objects the rows are there, without status.
    store->setRtDriverKnx(nullptr);
    store->setRtDriverBaos(nullptr);
    store->updateModel();
    store->updateModelScan();
    QCOMPARE(model->count(), 3);
    QVERIFY(model->get(0)->getDriver_info().isEmpty());
    // With no realtime object there is nothing to list from a scan, so the model ends up empty and
    // the call must cope with null.
    QCOMPARE(store->getModelscan()->count(), 0);
}

// Feeds three found interfaces, one of each kind, through the realtime object and checks the rows
// the slot makes of them.
void TstDriverStore::scanRows()
{
    DriverStore store;
    Tester rows(store.getModelscan(), Tester::FailureReportingMode::QtTest);
    rt_drivers_knx_interfaces_list interfaces;
    // The order counts: the loop further down compares the interface type with the row number, so
    // USB, tunnel and router must stay in rows 0, 1 and 2.
    const QList<QStringList> found { { "USB", "1.1.250", "" }, { "TUNNELING", "1.1.251", "192.168.1.50" },
        { "ROUTER", "1.1.252", "224.0.23.12" } };
    for (int i = 0; i < found.size(); ++i) {
        auto* scanned = new rt_object_driver_knx_interface_t(store.getRtDriverKnx());
        scanned->setId(40 + i);
        scanned->setType(found.at(i).at(0));
        scanned->setAddress(found.at(i).at(1));
        scanned->setIp(found.at(i).at(2));
        interfaces.append(scanned);
    }
    store.getRtDriverKnx()->setInterfaces(interfaces);

    store.onProcessRtDriverKnxInterfacesChanged();
    DriverModel* model = store.getModelscan();
    // Row keys are positions in the list, "0" to "2". The interface's own id, 40 to 42 here, is
    // found in the row's info instead.
    QCOMPARE(rowKeys(model, DriverModel::ROLE_KEY), (QStringList { "0", "1", "2" }));
    // What describes a row depends on its kind: USB shows the bus address, a tunnel its IP
    // address, and a router nothing, even though it has both.
    QCOMPARE(rowKeys(model, DriverModel::ROLE_DESCRIPTION), (QStringList { "1.1.250", "192.168.1.50", "" }));
    for (int row = 0; row < 3; ++row) {
        DriverModelElement* entry = model->get(row);
        QCOMPARE(entry->getDriver_type(), int(DS::DRIVER_TYPE_KNX));
        QCOMPARE(entry->getDriver_interface(), row); // USB, tunnel, router
        QCOMPARE(entry->getDriver_enabled(), true);
        QCOMPARE(entry->getDriver_info(), (QVariantMap { { "interfaceId", 40 + row } }));
    }
    QCOMPARE(store.getModel()->count(), 0);

    // The scan list holds KNX interfaces only: BAOS interfaces refresh the driver rows.
    store.setDriverBaos("1", driverFrom<ps_object_drivers_baos_bus_t>("USB 0", nullptr));
    // A refill would end with three rows again, so the row count alone couldn't reveal it; removed
    // rows do.
    QSignalSpy scanReset(model, &QAbstractItemModel::rowsRemoved);
    store.onProcessRtDriverBaosInterfacesChanged();
    QCOMPARE(scanReset.count(), 0);
    QCOMPARE(model->count(), 3);
    // Shows that the BAOS slot rebuilt the overview, which was still empty before the driver was
    // added.
    QCOMPARE(rowKeys(store.getModel(), DriverModel::ROLE_KEY), QStringList { "1" });
}

// Listeners read the rows as soon as they are told of a new status, so the store has to rebuild
// first and emit afterwards.
void TstDriverStore::realtimeSlots()
{
    auto store = storeWith({ { "1", "USB 1.1.1" } }, { { "1", "USB 0" } });
    auto* status = new rt_object_driver_baos_status_t(store->getRtDriverBaos());
    status->getInfo()->setDeviceNotFound("1");
    store->getRtDriverBaos()->setStatus({ { "1", status } });

    // Each status signal comes after the rows show the new status.
    QStringList seen;
    // The connection is direct, as both objects live in this thread, so the lambda runs inside the
    // emit and records the rows exactly as a listener would find them.
    connect(store.get(), &DS::driverKnxStatusChanged, this,
        [&] { seen << "knx " + QString::number(store->getModel()->count()); });
    connect(store.get(), &DS::driverBaosStatusChanged, this, [&] {
        seen << "baos "
                + store->getDriverModelElementByKey("1")->getDriver_info().value("deviceNotFound").toString();
    });
    store->onProcessRtDriverKnxStatusChanged();
    // Both buses have a driver "1". Emptying the KNX bus leaves one row with that key, so the BAOS
    // lambda's lookup by "1" can only find the BAOS driver.
    store->setBus({});
    store->onProcessRtDriverBaosStatusChanged();
    // "knx 2" is one KNX row plus one BAOS row, and "baos 1" is the deviceNotFound value set
    // above, already in the row when the signal came.
    QCOMPARE(seen, (QStringList { "knx 2", "baos 1" }));

    // The whole-object slots leave the rows alone.
    const int rows = store->getModel()->count();
    QSignalSpy removed(store->getModel(), &QAbstractItemModel::rowsRemoved);
    store->onProcessRtDriverKnxChanged();
    store->onProcessRtDriverBaosChanged();
    // Exchanging the realtime object doesn't rebuild the rows either. To show the new object's
    // status, updateModel or a status slot has to follow.
    store->setRtDriverKnx(new rt_drivers_knx_t);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(store->getModel()->count(), rows);
}

// Both names come from one stem: "GetRtDriverKnx" gives the method "requestGetRtDriverKnx" and the
// signal "dbRequestGetRtDriverKnx()". Renaming just one of a pair makes its row fail.
void TstDriverStore::requestsOnlyEmit_data()
{
    QTest::addColumn<QByteArray>("invokable");
    QTest::addColumn<QByteArray>("signal");
    for (const char* name : { "GetRtDriverKnx", "GetRtDriverKnxInterfaces", "GetRtDriverKnxStatus",
             "GetRtDriverBaos", "GetRtDriverBaosInterfaces", "GetRtDriverBaosStatus" })
        QTest::newRow(name) << QByteArray("request") + name << QByteArray("dbRequest") + name + "()";
}

void TstDriverStore::requestsOnlyEmit()
{
    QFETCH(QByteArray, invokable);
    QFETCH(QByteArray, signal);
    DriverStore store;
    // SIGNAL() needs a literal, so the marker it puts in front of a signature is added here by
    // hand to the name from the table.
    QSignalSpy emitted(&store, QByteArray(QT_STRINGIFY(QSIGNAL_CODE)) + signal);
    // A signal name that doesn't exist makes the spy invalid; without this check the fault would
    // look like a signal that wasn't sent.
    QVERIFY(emitted.isValid());
    // Calling by name works only for methods known to the meta-object system, so this also proves
    // that QML can reach them.
    QVERIFY(QMetaObject::invokeMethod(&store, invokable.constData()));
    QCOMPARE(emitted.count(), 1);

    QSignalSpy physical(&store, &DS::dbRequestDriverKnxInterfaceSetPhysicalAddress);
    store.requestDriverKnxInterfaceSetPhysicalAddress(2, "1.1.250");
    QCOMPARE(physical.count(), 1);
    // Both arguments must be passed on unchanged and in this order.
    QCOMPARE(physical.first(), (QVariantList { 2, "1.1.250" }));
}

// Runs the store on real project data, from the stored configuration over the realtime state and
// back to JSON.
void TstDriverStore::demoProject()
{
    const QJsonObject drivers = demoDatabase().value("drivers").toObject();
    // Stops here if the demo data is missing, as an empty section would make the later failures
    // hard to read.
    QVERIFY(!drivers.isEmpty());
    const QJsonObject json = driverStoreJson(drivers);
    std::unique_ptr<DriverStore> store(storeFromSection<DriverStore>(json));
    QVERIFY(store);
    // The flags sit beside each bus in the project file and are not part of the JSON the store was
    // made from, so they are set separately.
    store->setDriver_knx_enabled(drivers.value("driver_knx").toObject().value("enabled").toBool());
    store->setDriver_baos_enabled(drivers.value("driver_baos").toObject().value("enabled").toBool());

    QCOMPARE(store->getModelknx()->count(), 1);
    QCOMPARE(store->getModelbaos()->count(), 1);
    QCOMPARE(store->getBus().value("1")->parent(), store.get());
    QCOMPARE(store->getDriverKnxByKey("1")->getType(), QString("TUNNELING"));
    QCOMPARE(store->getDriverBaosByKey("1")->getParams()->getAddress(), QString("0"));
    QVERIFY(store->getDriverclock());
    QCOMPARE(store->getDriverclock()->getId_item_time(), QString("72"));
    QCOMPARE(store->getDriverclock()->parent(), store.get());
    QCOMPARE(store->getDriver_knx_enabled(), true);
    QCOMPARE(store->getDriver_baos_enabled(), true);
    // The demo's KNX driver holds key "1", so the next free one is "2".
    QCOMPARE(store->getNextDriverKnxId(), QString("2"));
    QCOMPARE(store->resolveDriverName("drivers/driver_knx/bus/1"), QString("IP tunneling - 192.168.1.50"));
    QCOMPARE(store->checkForSingleDriver(), QString()); // one KNX and the panel's BAOS driver

    // The driver state of the realtime database, as the database manager hands it over.
    const QJsonObject realtime = readJson(":/conf/demo/0/database_realtime.json").value("drivers").toObject();
    // The store is passed as parent, so the deserialized object has an owner from the start.
    store->setRtDriverKnx(database::utility::serializer().deserialize<rt_drivers_knx_t*>(
        realtime.value("driver_knx"), store.get()));
    store->setRtDriverBaos(database::utility::serializer().deserialize<rt_drivers_baos_t*>(
        realtime.value("driver_baos"), store.get()));
    // One status slot is enough for the whole overview: the BAOS row checked below gets its info
    // from this KNX call.
    store->onProcessRtDriverKnxStatusChanged();
    store->onProcessRtDriverKnxInterfacesChanged();
    DriverModel* model = store->getModel();
    QCOMPARE(model->count(), 2);
    QCOMPARE(model->get(0)->getDriver_info().value("interfaceId"), QVariant(1));
    QCOMPARE(model->get(0)->getDriver_info().value("loop_execution"), QVariant(true));
    QCOMPARE(model->get(1)->getDriver_type(), int(DS::DRIVER_TYPE_BAOS));
    QCOMPARE(model->get(1)->getDriver_info().value("busDisconnected"), QVariant("0"));
    QCOMPARE(store->getModelscan()->count(), 1);
    QCOMPARE(store->getModelscan()->get(0)->getDriver_description(), QString("192.168.1.50"));

    // What was read is what the store writes back.
    const QJsonObject written = database::utility::serializer().serialize(store.get()).toObject();
    // Goes through the keys that were read, so additional keys in the written object are not
    // compared.
    for (const QString& key : json.keys())
        QCOMPARE(written.value(key), json.value(key));
}

// Runs on a QCoreApplication, so no display is needed. As the class with Q_OBJECT is defined in
// this source file, its generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TstDriverStore)

#include "tst_driverstore.moc"
