/*
 * Checks a Device on its own, then a DeviceStore whose map and model have to agree after devices
 * are set, replaced or removed. The JSON tests build a store from a fixture file, whose path comes
 * from a compile-time define, and compare what the serializer writes with what was read. The
 * folder tests create real directories and symbolic links in temporary folders, because the path
 * check depends on what is on disk and not just on the text of the index. Tests build their own
 * stores and devices, so they share no state beyond the type registration done first.
 */
#include <devicestore/devicestore.h>
#include <storecore/storeregistration.h>
#include <storemodels/devicemodel.h>

#include <database/utility/serializer.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Device and DeviceStore: flags, change signals, the current key, set and
// remove by key, "devices.json" through the serializer, and the one check
// that turns a device index into a folder path.
class TstDeviceStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { stores::registerStoreTypes(); }

    void newDeviceDefaults();
    void getFlag_data();
    void getFlag();
    void typeNames_data();
    void typeNames();
    void deviceSignalsOnlyOnChange();

    void currentKeyAlwaysAnnounces();
    void defaultDeviceAnnouncesOnce();
    void setDeviceAdoptsAndReplaces();
    void removeDeviceMatchesTheWholeKey();
    void lookupsNeverInsert();
    void createDeviceLeavesTheMapAlone();
    void labels();

    void fixtureReadsAsTheManagerReadsIt();
    void pairedIsNeverWritten();
    void pairedInTheFileIsIgnored();

    void deviceFolder_data();
    void deviceFolder();
    void deviceFolderRefusesLinks();
    void deviceFolderNeedsARoot();
    void deviceFolderOfALinkedRoot();
};

namespace {

// A file that cannot be opened gives an empty object, not an error, so a caller has to test for
// that or for the devices it expects. The macro must expand to a string literal for QStringLiteral
// to accept it.
QJsonObject fixture()
{
    QFile file(QStringLiteral(DEVICES_FIXTURE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The store as the database manager reads "devices.json".
DeviceStore* storeFromJson(const QJsonObject& json)
{
    // Deserialized with a null parent, so the caller owns the store; the tests put it into a
    // unique_ptr at once.
    return database::utility::serializer().deserialize<DeviceStore*>(json, nullptr);
}

// Reads the keys through data() and ROLE_KEY, the way a view would, not through the model's key
// lookup.
QStringList rowKeys(const DeviceModel* model)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->data(model->index(row), DeviceModel::ROLE_KEY).toString();
    return keys;
}

} // namespace

void TstDeviceStore::newDeviceDefaults()
{
    Device device;
    QCOMPARE(device.getFlags(), int(Device::DEVICE_FLAG_LOCAL_MODE));
    QCOMPARE(device.getType(), int(Device::DEVICE_TYPE_UNKNOWN));
    QCOMPARE(device.getPaired(), false);
    QCOMPARE(device.connected, false);
    QVERIFY(device.getName().isEmpty());
    QVERIFY(device.getIndex().isEmpty());
    // The flags are 1 here. A mask of 3 asks for bits 1 and 2 together, so it fails although one
    // of them is set.
    QVERIFY(device.getFlag(1));
    QVERIFY(!device.getFlag(2));
    QVERIFY(!device.getFlag(3));
    // Stored: everything but "paired".
    QStringList stored;
    const QMetaObject* meta = device.metaObject();
    // Starting at propertyOffset leaves out objectName, which Device inherits from QObject.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).isStored(&device))
            stored << QString::fromLatin1(meta->property(i).name());
    }
    // The meta object lists properties in the order of their declaration, so both a new stored
    // property and a changed order show up here.
    QCOMPARE(stored, (QStringList { "name", "serial", "flags", "index", "type", "hostname", "ipaddress" }));
}

// The rule is that all asked bits must be set, (flags & asked) == asked, and not that some of them
// are.
void TstDeviceStore::getFlag_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("set");
    QTest::newRow("new device, local") << 1 << 1 << true;
    QTest::newRow("new device, offline") << 1 << 2 << false;
    QTest::newRow("new device, local and offline") << 1 << 3 << false;
    QTest::newRow("7 holds 6") << 7 << 6 << true;
    // 5 & 6 is 4: one of the two asked bits is there, which is not enough.
    QTest::newRow("5 lacks 6") << 5 << 6 << false;
    QTest::newRow("0 of nothing") << 0 << 0 << true;
    // An empty mask is met by whatever flags there are, since 5 & 0 equals the 0 that was asked.
    QTest::newRow("0 of 5") << 5 << 0 << true;
    QTest::newRow("pending changes") << 4 << int(Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES) << true;
    QTest::newRow("cloud device") << 0 << int(Device::DEVICE_FLAG_LOCAL_MODE) << false;
    // -1 has all bits set in two's complement, so the mask 7 is contained in it.
    QTest::newRow("all bits") << -1 << 7 << true;
}

void TstDeviceStore::getFlag()
{
    QFETCH(int, flags);
    QFETCH(int, asked);
    QFETCH(bool, set);
    Device device;
    device.setFlags(flags);
    QCOMPARE(device.getFlag(asked), set);
}

void TstDeviceStore::typeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("pavonis") << 0 << "Pavonis";
    QTest::newRow("unknown") << -1 << "Unknown";
    QTest::newRow("other") << 5 << "Unknown";
}

void TstDeviceStore::typeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    // The name follows the argument, not the device: the temporary Device has type -1 and still
    // names type 0 "Pavonis".
    QCOMPARE(Device().getLocalizedDeviceTypeName(type), name);
}

void TstDeviceStore::deviceSignalsOnlyOnChange()
{
    Device device;
    QSignalSpy flags(&device, &Device::flagsChanged);
    QSignalSpy paired(&device, &Device::pairedChanged);
    // Of the three calls only the second differs from the value held, 1 to 3, so a single signal
    // is expected.
    device.setFlags(1); // the default: no change
    device.setFlags(3);
    device.setFlags(3);
    QCOMPARE(flags.count(), 1);
    QCOMPARE(flags.first().first().toInt(), 3);
    // Written once through the property and once through the setter. Both end at the same
    // comparison with the old value, so the second write is silent.
    device.setProperty("paired", true);
    device.setPaired(true);
    QCOMPARE(paired.count(), 1);
}

void TstDeviceStore::currentKeyAlwaysAnnounces()
{
    DeviceStore store;
    QVERIFY(store.getCurrentKey().isEmpty());
    QSignalSpy key(&store, &DeviceStore::currentKeyChanged);
    QSignalSpy current(&store, &DeviceStore::currentDeviceChanged);
    store.setDevice("1", new Device);
    store.setCurrentKey("1");
    // setProperty returns true only for a declared property. The check therefore also shows that
    // "currentKey" is one, and not a dynamic property made on the spot.
    QVERIFY(store.setProperty("currentKey", "1")); // the same key again, through the property
    // Both writes announce, although the second brings the key already held. Code connected to
    // this signal must cope with an unchanged key.
    QCOMPARE(key.count(), 2);
    QCOMPARE(key.at(1).first().toString(), QString("1"));
    QCOMPARE(store.getCurrentKey(), QString("1"));
    QCOMPARE(current.count(), 0);
    QVERIFY(!store.getCurrentDevice()); // nothing sets it
}

void TstDeviceStore::defaultDeviceAnnouncesOnce()
{
    DeviceStore store;
    QSignalSpy spy(&store, &DeviceStore::default_deviceChanged);
    // The signal comes although the store holds no device under "3": the default is a key, not a
    // pointer to a device. Unlike the current key, an equal value is not announced again.
    store.setDefault_device("3");
    store.setDefault_device("3");
    QCOMPARE(spy.count(), 1);
}

void TstDeviceStore::setDeviceAdoptsAndReplaces()
{
    DeviceStore store;
    QAbstractItemModelTester rows(store.getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(store.getModel(), &QAbstractItemModel::dataChanged);
    // Created without a parent; ownership passes to the store with the setDevice call.
    auto* first = new Device;
    store.setDevice("1", first);
    QCOMPARE(first->parent(), &store);
    QCOMPARE(store.getDevices().value("1"), first);
    QCOMPARE(store.getModel()->count(), 1);

    // Tells whether the object is still alive without keeping it alive.
    QPointer<Device> held = first;
    store.setDevice("1", first); // the same device: the row reports a change, nothing is released
    QCOMPARE(changed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(held);

    auto* second = new Device;
    second->setName("Replacement");
    store.setDevice("1", second);
    // The count runs on from above: one for setting the same device, one for the replacement. The
    // very first setDevice inserted a row and so is not among them.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(store.getInstanceByKey("1"), second);
    QCOMPARE(store.getModel()->count(), 1);
    // Code that still holds the old pointer can use it until the deferred deletion is processed,
    // even though the map already has the new device.
    QVERIFY(held); // released later, not at once
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!held);

    store.setDevice("2", nullptr); // refused, logged
    QCOMPARE(store.getModel()->count(), 1);
    // A null device must not leave its key behind either, or the map would hold an entry without
    // an object.
    QVERIFY(!store.getDevices().contains("2"));
}

void TstDeviceStore::removeDeviceMatchesTheWholeKey()
{
    DeviceStore store;
    store.setDevice("1", new Device);
    // "10" begins with "1", so a search that matched part of a key could remove the wrong row or
    // both.
    store.setDevice("10", new Device);
    QAbstractItemModelTester rows(store.getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    store.removeDevice("1");
    QCOMPARE(rowKeys(store.getModel()), QStringList { "10" });
    QCOMPARE(store.getDevices().keys(), QStringList { "10" });
    // Removing a key that is not there changes nothing, neither in the rows nor in the numbering.
    store.removeDevice("1"); // nothing left under "1"
    QCOMPARE(rowKeys(store.getModel()), QStringList { "10" });
    // Setting "10" moved the counter to 11. Getting "1" shows that the key freed by the removal
    // goes first.
    QCOMPARE(store.getNextId(), QString("1")); // the model keeps "1" as a free key
}

void TstDeviceStore::lookupsNeverInsert()
{
    DeviceStore store;
    store.setDevice("1", new Device);
    QVERIFY(!store.getInstanceByKey("2"));
    // Reading a QMap through operator[] would add a null device under "2"; the unchanged key list
    // rules that out.
    QCOMPARE(store.getDevices().keys(), QStringList { "1" });
}

void TstDeviceStore::createDeviceLeavesTheMapAlone()
{
    DeviceStore store;
    // The new device belongs to the store but has no key and no row. It must be passed to
    // setDevice to be listed.
    Device* device = store.createDevice();
    QCOMPARE(device->parent(), &store);
    QCOMPARE(device->getFlags(), 1);
    QCOMPARE(device->getType(), -1);
    QVERIFY(store.getDevices().isEmpty());
    // createDevice has not used up a number, so the first key is still free.
    QCOMPARE(store.getNextId(), QString("1"));
    QCOMPARE(store.getNextId(), QString("2")); // consumed by the call
}

void TstDeviceStore::labels()
{
    DeviceStore store;
    QCOMPARE(store.getLocalizedLabelNoDevice(), QString("None"));
    // True means local, in the same sense as ROLE_CONNECTION_MODE, which reads false for a device
    // without the local-mode flag.
    QCOMPARE(store.getLocalizedConnectionMode(true), QString("Local"));
    QCOMPARE(store.getLocalizedConnectionMode(false), QString("Cloud"));
    QCOMPARE(store.getLocalizedPairedTag(), QString("PAIRED"));
    QCOMPARE(store.getLocalizedDefaultTag(), QString("DEFAULT"));
    QCOMPARE(store.getLocalizedProgTag(), QString("PROG"));
}

void TstDeviceStore::fixtureReadsAsTheManagerReadsIt()
{
    const QJsonObject json = fixture();
    // Stops here if the fixture could not be read, before an empty store makes the later checks
    // fail for a less obvious reason.
    QVERIFY(!json.isEmpty());
    std::unique_ptr<DeviceStore> store(storeFromJson(json));
    QVERIFY(store);
    QAbstractItemModelTester rows(store->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(store->getDefault_device(), QString("2"));
    QCOMPARE(rowKeys(store->getModel()), (QStringList { "1", "10", "2" })); // map order, not numeric
    // The deserialized devices must have the store as parent, otherwise nothing would delete them
    // along with it.
    for (Device* device : store->getDevices())
        QCOMPARE(device->parent(), store.get());

    const Device* workshop = store->getInstanceByKey("10");
    QVERIFY(workshop);
    QCOMPARE(workshop->getName(), QString("Workshop (offline)"));
    // This device has the offline flag without the local-mode one, so the two roles read below
    // must give opposite values.
    QVERIFY(workshop->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG));
    QVERIFY(!workshop->getFlag(Device::DEVICE_FLAG_LOCAL_MODE));
    const QModelIndex row = store->getModel()->getIndexByKey("10");
    QCOMPARE(row.data(DeviceModel::ROLE_OFFLINE_PROG).toBool(), true);
    QCOMPARE(row.data(DeviceModel::ROLE_CONNECTION_MODE).toBool(), false);
    QCOMPARE(row.data(DeviceModel::ROLE_TYPE_STRING).toString(), QString("Pavonis"));
    QCOMPARE(store->getInstanceByKey("2")->getType(), -1);
    QCOMPARE(store->getInstanceByKey("1")->getHostname(), QString("pavonis-hallway.local"));

    // New keys go past the largest key; 3 to 9 are free.
    QCOMPARE(store->getNextId(), QString("3"));

    // Written back, the file is what was read.
    QCOMPARE(database::utility::serializer().serialize(store.get()).toObject(), json);
}

void TstDeviceStore::pairedIsNeverWritten()
{
    std::unique_ptr<DeviceStore> store(storeFromJson(fixture()));
    QVERIFY(store);
    for (Device* device : store->getDevices())
        device->setPaired(true);
    // Row 0 is already paired from the loop. This goes through the model as well, so that neither
    // way of setting the value gets it into the file.
    store->getModel()->set(0, true, DeviceModel::ROLE_PAIRED); // the manager's way after a pairing check
    QCOMPARE(store->getModel()->data(store->getModel()->index(0), DeviceModel::ROLE_PAIRED).toBool(), true);
    const QJsonObject written = database::utility::serializer().serialize(store.get()).toObject();
    const QJsonObject devices = written.value("devices").toObject();
    // Without this count the loop below would also pass on an empty object.
    QCOMPARE(devices.size(), 3);
    for (const QString& key : devices.keys())
        QVERIFY2(!devices.value(key).toObject().contains("paired"), qPrintable(key));
    // The current key is a property of the store too, but it is missing here: it lasts no longer
    // than the store object does.
    QCOMPARE(written.keys(), (QStringList { "default_device", "devices" }));
}

void TstDeviceStore::pairedInTheFileIsIgnored()
{
    QJsonObject json = fixture();
    QJsonObject devices = json.value("devices").toObject();
    // QJsonObject hands out copies, so the change is made in the innermost object and then put
    // back level by level: the device, the devices, the file.
    QJsonObject one = devices.value("1").toObject();
    one.insert("paired", true);
    devices.insert("1", one);
    json.insert("devices", devices);
    std::unique_ptr<DeviceStore> store(storeFromJson(json));
    QVERIFY(store);
    QCOMPARE(store->getInstanceByKey("1")->getPaired(), false);
}

void TstDeviceStore::deviceFolder_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("12") << "12" << true;
    QTest::newRow("0") << "0" << true;
    // The index is used as text, not as a number: "012" names the folder "012", not "12".
    QTest::newRow("leading zero") << "012" << true;
    // The test creates folder "7" but not the other accepted ones, so a device folder need not
    // exist to get a path.
    QTest::newRow("existing folder") << "7" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("slash") << "1/2" << false;
    QTest::newRow("parent") << "../x" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("absolute") << "/12" << false;
    QTest::newRow("backslash") << "1\\2" << false;
    QTest::newRow("blank") << "12 " << false;
    QTest::newRow("sign") << "-1" << false;
    QTest::newRow("plus") << "+1" << false;
    // These are decimal digits in Unicode, and QChar::isDigit would accept them; the index must
    // consist of the ASCII digits 0 to 9.
    QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << false;
    QTest::newRow("wide digits") << QString::fromUtf8("\uFF11\uFF12") << false;
    // The explicit size 3 keeps the text after the NUL; without it the string would end at "1" and
    // be accepted. The literal is split because "\02" would be read as one octal escape.
    QTest::newRow("nul") << QString::fromLatin1("1\0"
                                                "2",
        3) << false;
}

void TstDeviceStore::deviceFolder()
{
    QFETCH(QString, index);
    QFETCH(bool, accepted);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkdir("7"));
    DeviceStore store;
    // Given with a trailing slash, which confRoot returns unchanged, while the folder path must
    // still have a single separator before the index.
    store.setConfRoot(root.path() + "/");
    QCOMPARE(store.confRoot(), root.path() + "/");
    // The temporary folder may itself be reached through a link, so the expected path is built
    // from its canonical form.
    const QString canonicalRoot = QFileInfo(root.path()).canonicalFilePath();
    const QString folder = store.deviceFolder(index);
    if (accepted) {
        QCOMPARE(folder, canonicalRoot + "/" + index);
        // The static variant gets the root without the trailing slash and must give the same path.
        QCOMPARE(DeviceStore::deviceFolderUnder(root.path(), index), folder);
    } else {
        QVERIFY2(folder.isEmpty(), qPrintable(folder));
    }
    // In these rows the text of the index alone decides, so the plain check and the folder lookup
    // have to agree.
    QCOMPARE(DeviceStore::isValidIndex(index), accepted);
}

void TstDeviceStore::deviceFolderRefusesLinks()
{
    QTemporaryDir root;
    QTemporaryDir outside;
    QVERIFY(root.isValid() && outside.isValid());
    QDir dir(root.path());
    QVERIFY(dir.mkdir("5"));
    // "13" points out of the root, "14" at another folder inside it, "15" nowhere.
    QVERIFY(QFile::link(outside.path(), dir.filePath("13")));
    // A link that stays inside the root is refused as well; otherwise the indexes "14" and "5"
    // would share one folder.
    QVERIFY(QFile::link(dir.filePath("5"), dir.filePath("14")));
    // QFileInfo::exists is false for a link whose target is missing. A check for existing entries
    // alone would take "15" for a folder yet to be created.
    QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("15")));
    DeviceStore store;
    store.setConfRoot(root.path());
    QVERIFY(store.deviceFolder("13").isEmpty());
    QVERIFY(store.deviceFolder("14").isEmpty());
    QVERIFY(store.deviceFolder("15").isEmpty());
    // The real folder in the same root is accepted, so the refusals above come from the links and
    // not from the root.
    QVERIFY(!store.deviceFolder("5").isEmpty());
    QVERIFY(QFileInfo(outside.path()).exists()); // nothing was touched
}

void TstDeviceStore::deviceFolderNeedsARoot()
{
    DeviceStore store;
    QVERIFY(store.confRoot().isEmpty());
    QVERIFY(store.deviceFolder("1").isEmpty()); // no root handed over yet
    QTemporaryDir parent;
    // The root must exist, while the device folder below it need not.
    store.setConfRoot(parent.path() + "/conf/"); // not created
    QVERIFY(store.deviceFolder("1").isEmpty());
    QFile file(parent.path() + "/plain");
    // Opening for writing creates the file, so the path exists but is no directory.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    store.setConfRoot(file.fileName()); // a file is no root
    QVERIFY(store.deviceFolder("1").isEmpty());
}

void TstDeviceStore::deviceFolderOfALinkedRoot()
{
    // The root itself may be reached through a link: the answer is under
    // the folder the link names, canonical.
    QTemporaryDir place;
    QVERIFY(place.isValid());
    QDir dir(place.path());
    QVERIFY(dir.mkdir("real"));
    QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("conf")));
    DeviceStore store;
    store.setConfRoot(dir.filePath("conf") + "/");
    // The link in the root is resolved, unlike a link in place of a device folder, which is
    // refused. The expected path is canonical because the temporary folder may be reached through
    // a link too.
    const QString expected = QFileInfo(dir.filePath("real")).canonicalFilePath() + "/3";
    QCOMPARE(store.deviceFolder("3"), expected);
}

QTEST_GUILESS_MAIN(TstDeviceStore)

#include "tst_devicestore.moc"
