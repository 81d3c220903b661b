// The key-map list shape, run over every model that follows it: rows in key
// text order, new keys from the counter and the free ids, explicit keys,
// removal, clearing, binding again and replacing by the same object.

#include <storemodels/devicemodel.h>
#include <storemodels/drivermodelbaos.h>
#include <storemodels/drivermodelknx.h>
#include <storemodels/elementsmodel.h>
#include <storemodels/itemmodel.h>

#include <database/persistent/objects/drivers/ps_object_drivers_baos_bus.h>
#include <database/persistent/objects/drivers/ps_object_drivers_knx_bus.h>
#include <database/persistent/objects/elements/psoe_dimmer.h>
#include <devicestore/device.h>

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace database::persistent::objects;
using namespace database::persistent::objects::drivers;

namespace {

// One model of the shape, bound to a map it edits in place, seen through
// the operations every member has under its own names.
struct Shape
{
    virtual ~Shape() = default;
    virtual QAbstractItemModel* model() = 0;
    virtual void bind(const QStringList& keys) = 0; // a fresh map with these keys, then bind
    virtual void bindAgain() = 0;
    virtual QString nextId() = 0;
    virtual bool remove(int row) = 0;
    virtual void clear() = 0;
    virtual void setNew(const QString& key) = 0; // a new object under an explicit key
    virtual QObject* objectAt(const QString& key) = 0;
    virtual void setSame(const QString& key) = 0; // the object already held, again
    virtual QStringList rows() = 0;
    virtual QStringList freeIds() = 0;
    virtual void addBehind(const QString& key) = 0; // into the map, the model not told
};

template <class Model, class T, class Map>
struct ShapeOf : Shape
{
    using Setter = std::function<void(Model&, const QString&, T*)>;
    ShapeOf(int keyRole, Setter setter)
        : keyRole(keyRole)
        , set(std::move(setter))
    {
    }
    QAbstractItemModel* model() override { return &m; }
    void bind(const QStringList& keys) override
    {
        for (const QString& key : keys)
            map.insert(key, new T(&owner));
        m.setObjectsList(&map);
    }
    void bindAgain() override { m.setObjectsList(&map); }
    QString nextId() override { return m.getNextId(); }
    bool remove(int row) override { return m.remove(row); }
    void clear() override { m.clear(); }
    void setNew(const QString& key) override { set(m, key, new T(&owner)); }
    QObject* objectAt(const QString& key) override { return map.value(key, nullptr); }
    void setSame(const QString& key) override { set(m, key, qobject_cast<T*>(map.value(key))); }
    QStringList rows() override
    {
        QStringList keys;
        for (int row = 0; row < m.rowCount(); ++row)
            keys << m.data(m.index(row), keyRole).toString();
        return keys;
    }

    QStringList freeIds() override { return m.freeIds(); }
    void addBehind(const QString& key) override { map.insert(key, new T(&owner)); }

    QObject owner;
    Map map;
    Model m;
    int keyRole;
    Setter set;
};

std::unique_ptr<Shape> shapeOf(const QString& kind)
{
    if (kind == "items")
        return std::make_unique<ShapeOf<ItemModel, ps_object_item_t, ps_items_map>>(ItemModel::ROLE_KEY,
            [](ItemModel& m, const QString& key, ps_object_item_t* item) { m.setItem(key, item); });
    if (kind == "elements")
        return std::make_unique<ShapeOf<ElementsModel, psoe_dimmer, ps_elements_map>>(ElementsModel::ROLE_KEY,
            [](ElementsModel& m, const QString& key, psoe_dimmer* element) { m.setElement(key, element); });
    if (kind == "devices")
        return std::make_unique<ShapeOf<DeviceModel, Device, device_map>>(DeviceModel::ROLE_KEY,
            [](DeviceModel& m, const QString& key, Device* device) { m.setDevice(key, device); });
    if (kind == "knx drivers")
        return std::make_unique<ShapeOf<DriverModelKnx, ps_object_drivers_knx_bus_t, ps_drivers_knx_bus_map>>(
            DriverModelKnx::ROLE_KEY,
            [](DriverModelKnx& m, const QString& key, ps_object_drivers_knx_bus_t* d) { m.setDriver(key, d); });
    return std::make_unique<ShapeOf<DriverModelBaos, ps_object_drivers_baos_bus_t, ps_drivers_baos_bus_map>>(
        DriverModelBaos::ROLE_KEY,
        [](DriverModelBaos& m, const QString& key, ps_object_drivers_baos_bus_t* d) { m.setDriver(key, d); });
}

const QStringList kinds { "items", "elements", "devices", "knx drivers", "baos drivers" };

} // namespace

class TstKeyMapShape : public QObject
{
    Q_OBJECT

private slots:
    void shape_data();
    void shape();
    void largeKeys_data() { shape_data(); }
    void largeKeys();
    void bindingAgainForgetsTheOldFreeIds_data() { shape_data(); }
    void bindingAgainForgetsTheOldFreeIds();
};

void TstKeyMapShape::shape_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TstKeyMapShape::shape()
{
    QFETCH(QString, kind);

    // Rows in the map's text order; new keys fill the gaps first, then the counter.
    std::unique_ptr<Shape> s = shapeOf(kind);
    QAbstractItemModelTester tester(s->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    s->bind({ "2", "1", "10" });
    QCOMPARE(s->rows(), (QStringList { "1", "10", "2" }));
    s = shapeOf(kind);
    QAbstractItemModelTester tester2(s->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    s->bind({ "1", "2", "5" });
    QCOMPARE((QStringList { s->nextId(), s->nextId(), s->nextId() }), (QStringList { "3", "4", "6" }));

    // A removed key comes back in numeric order: "9" before "10".
    s = shapeOf(kind);
    QAbstractItemModelTester tester3(s->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    s->bind({ "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" });
    QVERIFY(s->remove(s->rows().indexOf("10")));
    QVERIFY(s->remove(s->rows().indexOf("9")));
    QCOMPARE(s->nextId(), QString("9"));
    QCOMPARE(s->nextId(), QString("10"));

    // An explicit key raises the counter past it; the numbers skipped are not freed.
    s = shapeOf(kind);
    QAbstractItemModelTester tester4(s->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    s->bind({ "1", "2", "3", "4", "5" });
    s->setNew("12");
    QCOMPARE(s->nextId(), QString("13"));

    // Binding again lists no key twice; replacing by the same object reports a change, deletes nothing.
    s->bindAgain();
    s->bindAgain();
    QCOMPARE(s->rows().size(), 6);
    QCOMPARE(s->rows().removeDuplicates(), 0);
    QPointer<QObject> held = s->objectAt("3");
    QSignalSpy changed(s->model(), &QAbstractItemModel::dataChanged);
    s->setSame("3");
    QCOMPARE(changed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(held);

    // Clearing empties the map and starts numbering again at "1".
    s->clear();
    QCOMPARE(s->model()->rowCount(), 0);
    QVERIFY(!s->objectAt("3"));
    QCOMPARE(s->nextId(), QString("1"));
}

// A project may carry a key as large as "2147483647": binding it is as quick
// as binding small keys, and the next key is a positive one.
void TstKeyMapShape::largeKeys()
{
    QFETCH(QString, kind);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<Shape> s = shapeOf(kind);
    s->bind({ "1", "2147483647" });
    const qint64 bindMs = clock.elapsed();
    QVERIFY2(bindMs < 2000, qPrintable(QString("binding took %1 ms").arg(bindMs)));
    // The unused numbers are listed up to the limit only: "2" to "1000".
    const QStringList free = s->freeIds();
    QCOMPARE(free.size(), 999);
    QCOMPARE(free.first(), QString("2"));
    QCOMPARE(free.last(), QString("1000"));

    // With every number up to the limit in use the counter goes on past the largest key.
    s = shapeOf(kind);
    QStringList keys;
    for (int n = 1; n <= 1000; ++n)
        keys << QString::number(n);
    s->bind(keys << "2147483647");
    QCOMPARE(s->nextId(), QString("2147483648"));
    QCOMPARE(s->nextId(), QString("2147483649"));

    // A key past 64 bits moves nothing; the counter stays where small keys put it.
    s = shapeOf(kind);
    s->bind({ "1", "99999999999999999999" });
    QCOMPARE(s->nextId(), QString("2"));
}

void TstKeyMapShape::bindingAgainForgetsTheOldFreeIds()
{
    QFETCH(QString, kind);
    // The free ids are those of the map bound last.
    std::unique_ptr<Shape> s = shapeOf(kind);
    s->bind({ "1", "5" });
    QCOMPARE(s->freeIds(), (QStringList { "2", "3", "4" }));
    for (const QString key : { "2", "3", "4" })
        s->addBehind(key);
    s->bindAgain();
    QCOMPARE(s->freeIds(), QStringList());
    QCOMPARE(s->nextId(), QString("6"));

    // A key handed out whose object has not arrived yet is not offered again
    // by a binding of a map without it.
    s = shapeOf(kind);
    s->bind({ "1", "3" });
    QCOMPARE(s->nextId(), QString("2"));
    s->bindAgain();
    QCOMPARE(s->freeIds(), QStringList());
    QCOMPARE(s->nextId(), QString("4"));
    // Once its object came and went, the key is free like any other.
    s->setNew("2");
    QVERIFY(s->remove(s->rows().indexOf("2")));
    s->bindAgain();
    QCOMPARE(s->freeIds(), QStringList { "2" });

    // Clearing forgets what was handed out.
    s->clear();
    QCOMPARE(s->nextId(), QString("1"));
}

QTEST_GUILESS_MAIN(TstKeyMapShape)

#include "tst_keymapshape.moc"
