/*
 * Tests two parts of handling a peer: checkPresentation judges raw JSON against the id of its
 * sender, and peerregistry_t keeps system_t objects under their client id. The registry takes each
 * peer as a unique_ptr and owns it from then on, so the tests watch entries through QPointer to
 * see when they die. holdsSame compares a new presentation with the stored one by id, connection
 * state and master.
 */
#include <libmosquittoproto/define/namedvalues.h>
#include <libmosquittoproto/utility/peerregistry.h>
#include <libmosquittoproto/utility/presentation.h>

#include <QPointer>
#include <QtTest>

#include <memory>

using namespace comunication::utility;

Q_DECLARE_METATYPE(presentation_fault_t)

namespace {

std::unique_ptr<system_t> peer(const QString& id, bool connected = true, const QString& master = QString())
{
    auto made = std::make_unique<system_t>(QStringLiteral("1.0"), service_t::client(), id);
    made->setConnected(connected);
    made->setMasterId(master);
    return made;
}

} // namespace

class TestPeerRegistry : public QObject
{
    Q_OBJECT

private slots:
    void checksPresentations_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<presentation_fault_t>("fault");

        const QJsonObject good { { "clientid", "client@pc" }, { "connected", true }, { "type", "client" } };
        auto without = [&](const QString& key) {
            QJsonObject json = good;
            json.remove(key);
            return json;
        };
        // insert() replaces the value of an existing key, and json is a copy, so such a row
        // differs from good in one field.
        auto with = [&](const QString& key, const QJsonValue& value) {
            QJsonObject json = good;
            json.insert(key, value);
            return json;
        };

        QTest::newRow("complete") << "client@pc" << good << presentation_fault_t::none;
        // The connected key must be there and be a bool, but false is as good as true.
        QTest::newRow("offline counts too")
            << "client@pc" << with("connected", false) << presentation_fault_t::none;
        QTest::newRow("no clientid") << "client@pc" << without("clientid")
                                     << presentation_fault_t::missing_key;
        QTest::newRow("no connected")
            << "client@pc" << without("connected") << presentation_fault_t::missing_key;
        QTest::newRow("no type") << "client@pc" << without("type") << presentation_fault_t::missing_key;
        QTest::newRow("empty object") << "client@pc" << QJsonObject() << presentation_fault_t::missing_key;
        QTest::newRow("connected as text")
            << "client@pc" << with("connected", "true") << presentation_fault_t::wrong_kind;
        QTest::newRow("clientid as number")
            << "client@pc" << with("clientid", 7) << presentation_fault_t::wrong_kind;
        // The key is present with a null value, hence wrong_kind and not missing_key.
        QTest::newRow("type null") << "client@pc" << with("type", QJsonValue())
                                   << presentation_fault_t::wrong_kind;
        QTest::newRow("presents somebody else")
            << "client@evil" << good << presentation_fault_t::sender_mismatch;
        QTest::newRow("case matters") << "Client@pc" << good << presentation_fault_t::sender_mismatch;
        // Sender and clientid are equal here, and it is still a mismatch, because two empty ids
        // identify nobody.
        QTest::newRow("empty id") << "" << with("clientid", "") << presentation_fault_t::sender_mismatch;
    }
    void checksPresentations()
    {
        QFETCH(QString, sender);
        QFETCH(QJsonObject, json);
        QFETCH(presentation_fault_t, fault);

        QCOMPARE(checkPresentation(sender, json), fault);
        // Works in both directions: each fault in the table must have a text, and
        // presentation_fault_t::none must have an empty one.
        QCOMPARE(presentationFaultText(fault).isEmpty(), fault == presentation_fault_t::none);
    }

    void ownsItsEntries()
    {
        QPointer<system_t> replaced;
        QPointer<system_t> removed;
        QPointer<system_t> cleared;
        QPointer<system_t> left;
        {
            peerregistry_t registry;
            auto first = peer("client@a");
            // Taken before the move, after which first can no longer be relied on to hold the
            // peer.
            replaced = first.get();
            QVERIFY(registry.store(std::move(first)));
            auto second = peer("client@a", false);
            const system_t* secondPointer = second.get();
            QVERIFY(registry.store(std::move(second)));
            QVERIFY(replaced.isNull());
            // The registry keeps the very object it was given, not a copy. The earlier entry with
            // the same id is already deleted, and the size stays 1.
            QCOMPARE(registry.find("client@a"), secondPointer);
            QCOMPARE(registry.size(), 1);

            auto other = peer("client@b");
            removed = other.get();
            registry.store(std::move(other));
            QVERIFY(registry.remove("client@b"));
            QVERIFY(removed.isNull());
            QVERIFY(!registry.remove("client@b"));

            auto third = peer("client@c");
            cleared = third.get();
            registry.store(std::move(third));
            registry.clear();
            QVERIFY(cleared.isNull());
            QVERIFY(registry.isEmpty());

            auto last = peer("client@d");
            left = last.get();
            registry.store(std::move(last));
        }
        // The registry died with the block and took its last entry along. The QPointers are
        // declared outside the block so that they can tell.
        QVERIFY(left.isNull());
    }

    void refusesPeersWithoutId()
    {
        peerregistry_t registry;
        QVERIFY(!registry.store(nullptr));
        // This peer was not given a client id, so there is no key to store it under.
        auto anonymous = std::make_unique<system_t>();
        QVERIFY(!registry.store(std::move(anonymous)));
        QVERIFY(registry.isEmpty());
    }

    void walksInIdOrder()
    {
        peerregistry_t registry;
        for (const char* id : { "client@m", "client@b", "client@z", "client@B" })
            registry.store(peer(id));
        // Ids sort by character code: "B" (66) comes before "b" (98), so "client@B" leads. The two
        // differ in case and are separate entries.
        const QStringList expected { "client@B", "client@b", "client@m", "client@z" };
        QCOMPARE(registry.ids(), expected);
        QCOMPARE(registry.snapshot().keys(), expected);
        // The snapshot holds the registry's own objects, not copies. Its pointers go stale as soon
        // as the entry is replaced, removed or cleared.
        QCOMPARE(registry.snapshot().value("client@m"), registry.find("client@m"));
    }

    void tellsRepeatedPresentations_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("versionApp");
        QTest::addColumn<bool>("same");

        QTest::newRow("identical") << true << "server@m"
                                   << "1.0" << true;
        // The peer is stored with version 1.0 and presented again with 2.0, and it still counts as
        // the same.
        QTest::newRow("other fields do not count") << true << "server@m"
                                                   << "2.0" << true;
        QTest::newRow("went offline") << false << "server@m"
                                      << "1.0" << false;
        QTest::newRow("other master") << true << "server@n"
                                      << "1.0" << false;
        QTest::newRow("master lost") << true << ""
                                     << "1.0" << false;
    }
    void tellsRepeatedPresentations()
    {
        QFETCH(bool, connected);
        QFETCH(QString, master);
        QFETCH(QString, versionApp);
        QFETCH(bool, same);

        peerregistry_t registry;
        registry.store(peer("client@a", true, "server@m"));
        system_t repeated(versionApp, service_t::client(), "client@a");
        repeated.setConnected(connected);
        repeated.setMasterId(master);
        // Moves the date a minute ahead in each row, so the rows that expect true also prove that
        // publishDate is ignored.
        repeated.setPublishDate(QDateTime::currentDateTime().addSecs(60));
        QCOMPARE(registry.holdsSame(repeated), same);

        system_t stranger(versionApp, service_t::client(), "client@x");
        // An id that was not stored leaves nothing to compare with, so the answer is false in each
        // row, the identical one included.
        QVERIFY(!registry.holdsSame(stranger));
    }
};

QTEST_GUILESS_MAIN(TestPeerRegistry)
#include "tst_peerregistry.moc"
