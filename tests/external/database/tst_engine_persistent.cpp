/*
 * Runs a persistent database through loading, saving and status packets, and checks four things
 * that must agree: the JSON data, the objects built from it, the hash of each section and the
 * recorded signals. Tests build their own database_t, so no state passes from one to the next. The
 * usual path is to load the demo, take a snapshot, attach a recorder, send one packet to update()
 * and compare. Qt feeds the functions ending in _data to the test of the same name, row by row.
 */
#include "engine_test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using database::database_t;
using database::definition::service_t;
using database::definition::type_brand_t;
using database::persistent::persistent_t;

// Loading, saving, hashing and status messages of the persistent database,
// on the demo project.
class tst_engine_persistent : public QObject
{
    Q_OBJECT

private:
    // The caller owns the returned database and has to keep it alive while it uses the raw pointer
    // from getPersistent().
    std::unique_ptr<database_t> loadedDemo(service_t service = service_t::client)
    {
        auto db = std::make_unique<database_t>(service, type_brand_t::Velko);
        QJsonObject json = demoPersistent();
        // Starts at a value other than 0, so a load that never writes its result is not taken for
        // a success.
        int error = -99;
        db->getPersistent()->loadFromJson(json, error);
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // pointer. qFatal ends the whole run instead.
        if (error != 0)
            qFatal("demo project not loaded: %d", error);
        return db;
    }

private slots:
    // Qt calls this before the other tests and skips them if it fails, so an absent resource gives
    // one clear message.
    void initTestCase() { QVERIFY2(!demoPersistent().isEmpty(), "the demo project is not in the resources"); }

    void saveAndLoadAgainGivesTheSameDatabase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("database_persistent.json"));
        auto first = loadedDemo();
        QVERIFY(first->getPersistent()->saveToFile(path));

        // Has loaded nothing so far, so the demo data it holds afterwards can only have come from
        // the file.
        database_t second(service_t::client, type_brand_t::Velko);
        QString error;
        // Reading and loading report separately: this error is about the file and its JSON,
        // loadError about the content.
        QJsonObject json = persistent_t::readFromFile(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        int loadError = -99;
        second.getPersistent()->loadFromJson(json, loadError);
        QCOMPARE(loadError, 0);
        QCOMPARE(second.getPersistent()->getJdata(), first->getPersistent()->getJdata());
        QCOMPARE(second.getPersistent()->getHashList(), first->getPersistent()->getHashList());
        // Nothing of the demo is lost on the way through the objects.
        QCOMPARE(first->getPersistent()->getJdata().value("items"), demoPersistent().value("items"));
        // For elements only objects_list is compared with the source, so a difference in another
        // key of that section would not show here.
        QCOMPARE(first->getPersistent()->getJdata().value("elements").toObject().value("objects_list"),
            demoPersistent().value("elements").toObject().value("objects_list"));
    }

    void statusChangesOnlyItsFieldsHash_data()
    {
        // The columns must be declared before the first row, and the types streamed into a row
        // must match them in this order.
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QJsonValue>("payload");
        QTest::addColumn<QString>("field");

        // The level after "persistent" in the topic names the section, here items, whose hash has
        // to change. A payload must differ from what the demo holds, or that hash would stay the
        // same.
        QTest::newRow("one item") << "status/DB/persistent/items/objects_list/1"
                                  << QJsonValue(QJsonObject { { "name", "Renamed" }, { "type", "dtp_1" } })
                                  << "items";
        QTest::newRow("new item") << "status/DB/persistent/items/objects_list/999"
                                  << QJsonValue(QJsonObject { { "name", "New" } }) << "items";
        // A default QJsonValue is null, which update() takes as a request to delete.
        QTest::newRow("deleted item")
            << "status/DB/persistent/items/objects_list/1" << QJsonValue() << "items";
        // A topic can reach below an object to a single property, and then the payload is the bare
        // value instead of an object.
        QTest::newRow("item property")
            << "status/DB/persistent/items/objects_list/10/description" << QJsonValue("changed") << "items";
        QTest::newRow("section flag") << "status/DB/persistent/items/enabled" << QJsonValue(false) << "items";
        QTest::newRow("notify flag") << "status/DB/persistent/notify/enabled" << QJsonValue(false)
                                     << "notify";
        QTest::newRow("page stack") << "status/DB/persistent/elements/page_stack"
                                    << QJsonValue(QJsonObject { { "0", QJsonArray { "1" } } }) << "elements";
        QTest::newRow("storage prefix") << "status/DB/persistent/storage/objects_list/guifunction"
                                        << QJsonValue(QJsonObject()) << "storage";
        QTest::newRow("general") << "status/DB/persistent/general"
                                 << QJsonValue(QJsonObject { { "description", "Elsewhere" } }) << "general";
    }

    // Sends one packet and checks that the hash of the named section changes while those of the
    // other sections stay as they were.
    void statusChangesOnlyItsFieldsHash()
    {
        QFETCH(QString, topic);
        QFETCH(QJsonValue, payload);
        QFETCH(QString, field);
        auto db = loadedDemo();
        persistent_t* persistent = db->getPersistent();
        // Held by value, so the update below cannot alter this snapshot.
        const QMap<QString, QString> before = persistent->getHashList();

        QVERIFY(persistent->update(packet(topic, payload)));

        const QMap<QString, QString> after = persistent->getHashList();
        // Without this check, a section missing from the new list would read as an empty hash and
        // could pass for a changed one.
        QCOMPARE(after.keys(), before.keys());
        for (const QString& name : before.keys()) {
            if (name == field)
                QVERIFY2(after.value(name) != before.value(name), qPrintable(name));
            else
                QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
        }
        // The result is 1 for a hash that no longer matches, 0 for one that does and -1 for a
        // field that does not exist.
        QCOMPARE(persistent->checkHash(field, before.value(field)), 1);
        QCOMPARE(persistent->checkHash(field, after.value(field)), 0);
        QCOMPARE(persistent->checkHash(QStringLiteral("nosuchfield"), QString()), -1);

        // Kept piece by piece, the hashes equal those of the same data hashed whole.
        database_t fresh(service_t::client, type_brand_t::Velko);
        // Loading the updated data into a new database computes the hashes afresh. This catches a
        // hash that did change during the update but to a value that does not fit the data.
        QJsonObject json = persistent->getJdata();
        int error = -99;
        fresh.getPersistent()->loadFromJson(json, error);
        QCOMPARE(error, 0);
        QCOMPARE(fresh.getPersistent()->getHashList(), after);
    }

    void statusFiresExactlyItsSignal_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QJsonValue>("payload");
        // The order matters when a key is given: the signal that carries the key must come last in
        // the list.
        QTest::addColumn<QStringList>("signalsFired");
        QTest::addColumn<QString>("key");

        // Every row expects this signal besides its own, since each of these updates succeeds.
        const QStringList updated { "onPersistentUpdatedDatabase" };
        QTest::newRow("item") << "status/DB/persistent/items/objects_list/1"
                              << QJsonValue(QJsonObject { { "name", "Hall light" } })
                              << (updated + QStringList { "onPersistentChangeItem" }) << "1";
        QTest::newRow("element") << "status/DB/persistent/elements/objects_list/1"
                                 << QJsonValue(QJsonObject { { "@class", "psoe_room" }, { "name", "Den" } })
                                 << (updated + QStringList { "onPersistentChangeElement" }) << "1";
        QTest::newRow("knx bus") << "status/DB/persistent/drivers/driver_knx/bus/1"
                                 << QJsonValue(QJsonObject { { "type", "USB" } })
                                 << (updated + QStringList { "onPersistentChangeDriverKnxBus" }) << "1";
        QTest::newRow("user") << "status/DB/persistent/users/objects_list/0"
                              << QJsonValue(QJsonObject { { "name", "guest" } })
                              << (updated + QStringList { "onPersistentChangeUser" }) << "0";
        // An empty key means that the test does not look for an object key in the signal's
        // arguments.
        QTest::newRow("notify enabled")
            << "status/DB/persistent/notify/enabled" << QJsonValue(false)
            << (updated + QStringList { "onPersistentChangeNotifyEnabled" }) << "";
        QTest::newRow("page stack") << "status/DB/persistent/elements/page_stack"
                                    << QJsonValue(QJsonObject { { "0", QJsonArray { "1" } } })
                                    << (updated + QStringList { "onPersistentChangePageStack" }) << "";
        QTest::newRow("storage") << "status/DB/persistent/storage/objects_list/guifunction"
                                 << QJsonValue(QJsonObject())
                                 << (updated + QStringList { "onPersistentChangeStorage" }) << "";
        // Replacing the whole map is expected to fire the signal for the map alone, without
        // onPersistentChangeItem for the entries that go.
        QTest::newRow("item map") << "status/DB/persistent/items/objects_list" << QJsonValue(QJsonObject())
                                  << (updated + QStringList { "onPersistentChangeItems" }) << "";
        QTest::newRow("clock") << "status/DB/persistent/drivers/driver_clock"
                               << QJsonValue(QJsonObject { { "enabled", false } })
                               << (updated + QStringList { "onPersistentChangeDriversClock" }) << "";
        // A section fires its own signal and those of the parts that changed.
        QTest::newRow("baos section")
            << "status/DB/persistent/drivers/driver_baos"
            << QJsonValue(QJsonObject {
                   { "enabled", false }, { "bus", at(demoPersistent(), "drivers/driver_baos/bus") } })
            << (updated
                   + QStringList { "onPersistentChangeDriversBaos", "onPersistentChangeDriversBaosEnabled" })
            << "";
        // The payload equals the data already loaded, so no signal of a single section is
        // expected. This is the only row that expects a save request.
        QTest::newRow("whole database")
            << "status/DB/persistent/DB" << QJsonValue(demoPersistent())
            << (updated + QStringList { "onPersistentChangeDatabase", "onSaveRequest", "databaseReplaced" })
            << "";
    }

    void statusFiresExactlyItsSignal()
    {
        QFETCH(QString, topic);
        QFETCH(QJsonValue, payload);
        QFETCH(QStringList, signalsFired);
        QFETCH(QString, key);
        auto db = loadedDemo();
        // Attached after loading, so signals fired by the load itself are not counted.
        signal_recorder_t recorder(db->getPersistent());

        QVERIFY(db->getPersistent()->update(packet(topic, payload)));

        // Sorted to match the keys of the recorder, so the test does not depend on the order of
        // firing. It is a copy because signalsFired must keep its own order for the key check
        // below.
        QStringList expected = signalsFired;
        expected.sort();
        // Comparing the full list makes an unexpected signal fail as surely as a missing one.
        QCOMPARE(recorder.fired().keys(), expected);
        for (int count : recorder.fired())
            QCOMPARE(count, 1);
        // Reads the last entry of the unsorted list. For the item row that is
        // onPersistentChangeItem; in the sorted copy the last would be
        // onPersistentUpdatedDatabase. The key is the signal's second argument.
        if (!key.isEmpty()) {
            const QString keyed = signalsFired.last();
            QCOMPARE(recorder.arguments(keyed).first().at(1).toString(), key);
        }
        QCOMPARE(
            recorder.arguments("onPersistentUpdatedDatabase").first().at(0).toJsonObject().value("topic"),
            QJsonValue(topic));
    }

    // Covers the three ways a status reaches an object: one property set, the whole object updated
    // in place, and the object exchanged for one of another class.
    void itemStatusUpdatesTheObject()
    {
        auto db = loadedDemo();
        auto* items = db->getPersistent()->getData()->getItems();
        // A QPointer turns null when its object is destroyed. The later comparison therefore fails
        // even if a new item happened to be created at the old address.
        QPointer<QObject> item = items->list("10");
        QVERIFY(item);
        QVERIFY(db->getPersistent()->update(
            packet("status/DB/persistent/items/objects_list/10/name", "Kitchen")));
        QCOMPARE(items->list("10")->getName(), QStringLiteral("Kitchen"));

        const QJsonObject replacement { { "name", "Porch" }, { "type", "dtp_5" }, { "flags", 3 } };
        QVERIFY(
            db->getPersistent()->update(packet("status/DB/persistent/items/objects_list/10", replacement)));
        // An item holds no other objects, so it is updated in place.
        QCOMPARE(items->list("10"), item.data());
        QCOMPARE(items->list("10")->getName(), QStringLiteral("Porch"));
        QCOMPARE(items->list("10")->getFlags(), 3);
        // The replacement names no command, and an empty one is expected: an object payload stands
        // for the whole item, so fields it leaves out are not carried over.
        QCOMPARE(items->list("10")->getCommand(), QString());

        // An element of another kind replaces the one under its key.
        QVERIFY(db->getPersistent()->update(packet("status/DB/persistent/elements/objects_list/1",
            QJsonObject { { "@class", "psoe_onoff" }, { "name", "Lamp" } })));
        // The class is read from the meta-object, which gives the actual type behind the pointer,
        // with its namespaces.
        QCOMPARE(QString::fromLatin1(
                     db->getPersistent()->getData()->getElements()->list("1")->metaObject()->className()),
            QStringLiteral("database::persistent::objects::psoe_onoff"));
    }

    // Deletes the same item twice: the first packet succeeds and names the key in its signal, the
    // second finds no item.
    void nullDeletes()
    {
        auto db = loadedDemo();
        persistent_t* persistent = db->getPersistent();
        signal_recorder_t recorder(persistent);

        QVERIFY(persistent->update(packet("status/DB/persistent/items/objects_list/10", QJsonValue())));
        QVERIFY(!persistent->getData()->getItems()->getObjects().contains("10"));
        QCOMPARE(recorder.arguments("onPersistentChangeItem").size(), 1);
        QCOMPARE(recorder.arguments("onPersistentChangeItem").first().at(1).toString(), QStringLiteral("10"));

        // Deleting what is not there changes nothing and says so.
        recorder.clear();
        // Taken after the first deletion, so it shows that the second one leaves the data alone.
        const QJsonObject before = persistent->getJdata();
        // A missing object makes update() return false, but it has a signal of its own and does
        // not count as a malformed packet.
        QVERIFY(!persistent->update(packet("status/DB/persistent/items/objects_list/10", QJsonValue())));
        QCOMPARE(recorder.fired().keys(), QStringList { "onPersistentObjectNotExist" });
        QCOMPARE(persistent->getJdata(), before);
    }

    // Sends the whole elements section with one entry renamed and one left out, and expects a
    // signal for these two alone.
    void sectionStatusFiresOnlyTheObjectsThatChanged()
    {
        auto db = loadedDemo();
        QJsonObject elements = db->getPersistent()->getJdata().value("elements").toObject();
        QJsonObject list = elements.value("objects_list").toObject();
        QJsonObject room = list.value("2").toObject();
        room.insert("name", "Renamed room");
        // QJsonObject has value semantics, so the changed room must be put back into the list, and
        // the list into elements, before the packet sees the change.
        list.insert("2", room);
        // Leaving a key out of a section payload deletes that object, so "3" has to be reported
        // although it has no entry in the packet.
        list.remove("3");
        elements.insert("objects_list", list);
        signal_recorder_t recorder(db->getPersistent());

        QVERIFY(db->getPersistent()->update(packet("status/DB/persistent/elements", elements)));

        QCOMPARE(recorder.fired().value("onPersistentChangeElements"), 1);
        QStringList keys;
        for (const auto& arguments : recorder.arguments("onPersistentChangeElement"))
            keys << arguments.at(1).toString();
        QCOMPARE(keys, (QStringList { "2", "3" }));
        // The page stack went back exactly as it was read, so its signal must stay silent.
        QVERIFY(!recorder.fired().contains("onPersistentChangePageStack"));
        QCOMPARE(db->getPersistent()->getData()->getElements()->list("2")->getName(),
            QStringLiteral("Renamed room"));
    }

    void badStatusChangesNothing_data()
    {
        // Rows carry the complete status object instead of a topic and a payload, so that a row
        // can leave either out or give it the wrong type.
        QTest::addColumn<QJsonObject>("status");

        QTest::newRow("no topic") << QJsonObject { { "payload", QJsonObject() } };
        QTest::newRow("topic not a string") << QJsonObject { { "topic", 5 }, { "payload", QJsonObject() } };
        QTest::newRow("no payload") << QJsonObject { { "topic", "status/DB/persistent/general" } };
        QTest::newRow("other database") << packet("status/DB/realtime/items/objects_list/1", QJsonObject());
        QTest::newRow("request topic") << packet("request/DB/persistent/general", QJsonObject());
        QTest::newRow("unknown section") << packet("status/DB/persistent/nosuch", QJsonObject());
        // The double slash yields an empty level between items and 1, which is refused instead of
        // being skipped.
        QTest::newRow("empty level") << packet("status/DB/persistent/items//1", QJsonObject());
        QTest::newRow("unknown field") << packet("status/DB/persistent/general/nosuch", 1);
        QTest::newRow("wrong kind") << packet("status/DB/persistent/notify/enabled", "yes");
        // The property exists but holds a number, as in the flags value 3 used elsewhere, so a
        // string makes the whole object unacceptable.
        QTest::newRow("wrong kind in object")
            << packet("status/DB/persistent/items/objects_list/1", QJsonObject { { "flags", "many" } });
        QTest::newRow("unknown class") << packet(
            "status/DB/persistent/elements/objects_list/1", QJsonObject { { "@class", "psoe_nosuch" } });
        // Unlike the row before, the name is that of an item class, which does not belong in the
        // list of elements.
        QTest::newRow("class of another kind") << packet(
            "status/DB/persistent/elements/objects_list/1", QJsonObject { { "@class", "ps_object_item_t" } });
        QTest::newRow("database not an object") << packet("status/DB/persistent/DB", QJsonArray());
        // One bad field deep in one section must cause the whole replacement to be refused.
        QTest::newRow("bad section in database") << packet(
            "status/DB/persistent/DB", QJsonObject { { "notify", QJsonObject { { "enabled", "x" } } } });
    }

    // A refused packet must leave no partial change, so data and hashes are compared as well as
    // the return value.
    void badStatusChangesNothing()
    {
        QFETCH(QJsonObject, status);
        auto db = loadedDemo();
        persistent_t* persistent = db->getPersistent();
        const QJsonObject before = persistent->getJdata();
        const QMap<QString, QString> hashes = persistent->getHashList();
        signal_recorder_t recorder(persistent);

        QVERIFY(!persistent->update(status));

        // The error signal has to be the only one; its second argument carries a message that must
        // not be empty.
        QCOMPARE(recorder.fired().keys(), QStringList { "onPersistentErrorUpdateChangeDatabase" });
        QVERIFY(
            !recorder.arguments("onPersistentErrorUpdateChangeDatabase").first().at(1).toString().isEmpty());
        QCOMPARE(persistent->getJdata(), before);
        QCOMPARE(persistent->getHashList(), hashes);
    }

    void unreadableFileIsNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Tells whether readFromFile accepts the content. A row can be readable and still be
        // refused later by loadFromJson.
        QTest::addColumn<bool>("readable");

        // Dropping the second half removes the closing braces, so the rest cannot be parsed. With
        // 1001 bytes, chop removes 500 and leaves 501.
        QByteArray truncated = QJsonDocument(demoPersistent()).toJson();
        truncated.chop(truncated.size() / 2);
        QTest::newRow("truncated") << truncated << false;
        QTest::newRow("not json") << QByteArray("this is no database\n") << false;
        // This is valid JSON, but a database must be an object at the top level.
        QTest::newRow("json array") << QByteArray("[1, 2]") << false;
        // Parses without error, but flags is a string, so the failure comes from loading and not
        // from reading.
        QTest::newRow("refused content")
            << QByteArray(R"({"items": {"objects_list": {"1": {"flags": "x"}}}})") << true;
    }

    // After a failed read or load, the first save to that path must set the old file aside under a
    // new name before writing.
    void unreadableFileIsNeverOverwritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("database_persistent.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered bytes, so the read below sees the full content.
        file.close();

        database_t db(service_t::client, type_brand_t::Velko);
        QString error;
        QJsonObject json = persistent_t::readFromFile(path, &error);
        QCOMPARE(error.isEmpty(), readable);
        // Starts at 0, the value for success, so the refused row passes only if the load really
        // writes its error code.
        int loadError = 0;
        db.getPersistent()->loadFromJson(json, loadError);
        if (readable)
            QCOMPARE(loadError, int(persistent_t::LOAD_ERROR_REFUSED));

        // Whatever is saved now, the file that failed is still there as it was.
        QVERIFY(db.getPersistent()->saveToFile(path));
        // The pattern leaves the end of the name open, so the test relies only on the prefix and
        // on there being one such file.
        const QStringList aside = QDir(dir.path()).entryList({ "database_persistent.json.rejected-*" });
        QCOMPARE(aside.size(), 1);
        QFile kept(dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a copy that was parsed and written again would not do.
        QCOMPARE(kept.readAll(), content);
        QCOMPARE(persistent_t::readFromFile(path), db.getPersistent()->getJdata());

        // Once saved, later saves need no copy.
        QVERIFY(db.getPersistent()->saveToFile(path));
        // Still one: the file now at this path was written by the save itself, so there is nothing
        // to set aside.
        QCOMPARE(QDir(dir.path()).entryList({ "database_persistent.json.rejected-*" }).size(), 1);
    }

    // A missing file counts as a new project, not as a failure: reading gives an empty object and
    // no error, unlike a file that exists but cannot be parsed.
    void missingFileReadsEmptyAndLoadsANewProject()
    {
        QString error;
        QJsonObject json
            = persistent_t::readFromFile(QStringLiteral("/nonexistent/database_persistent.json"), &error);
        QVERIFY(json.isEmpty());
        QVERIFY(error.isEmpty());
        database_t db(service_t::client, type_brand_t::Velko);
        int loadError = -99;
        db.getPersistent()->loadFromJson(json, loadError);
        QCOMPARE(loadError, 0);
        // Loading an empty object still fills in the current database version, although the JSON
        // held none.
        QCOMPARE(db.getPersistent()->getData()->getVersions()->getDatabase(), database_t::getVersion());
        // The directory does not exist, so saving has to report failure through its return value.
        QVERIFY(!db.getPersistent()->saveToFile(QStringLiteral("/nonexistent/dir/database_persistent.json")));
    }
};

// Provides a main() with a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_engine_persistent)
#include "tst_engine_persistent.moc"
