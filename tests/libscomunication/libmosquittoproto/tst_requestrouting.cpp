/*
 * Checks, on literal strings and without a broker, how commands are sorted into request channels,
 * how request packets are built from parsed topics, how payloads are measured and how bridge
 * states are read. Each test slot runs once per row of the slot with the same name plus _data, and
 * QFETCH finds its values by column name and type, so the two slots must agree on both. The
 * installation id is static state of topic_t, set before the first test, and the topics in the
 * packet rows carry the same id.
 */
#include <libmosquittoproto/define/topicparser.h>
#include <libmosquittoproto/utility/requestrouting.h>

#include <QJsonArray>
#include <QtTest>

using namespace comunication::utility;

// Test tables store their cells by metatype, so the enum needs one to serve as a column. The macro
// has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(requestchannel_t)

class TestRequestRouting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { topic_t::setInstallationId(QStringLiteral("inst.1")); }

    void routesCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<requestchannel_t>("channel");

        QTest::newRow("persistent") << "request/DB/persistent" << requestchannel_t::persistent;
        QTest::newRow("persistent with levels")
            << "request/DB/persistent/DB/7" << requestchannel_t::persistent;
        QTest::newRow("realtime") << "request/DB/realtime/items" << requestchannel_t::realtime;
        QTest::newRow("presence simulation is not persistent")
            << "request/DB/presencesimulation/x" << requestchannel_t::presencesimulation;
        QTest::newRow("command") << "request/DB/command" << requestchannel_t::command;
        // As plain text this command starts with "request/DB/persistent", so a bare prefix
        // comparison would route it to persistent. The expected none requires the match to end at
        // a level border.
        QTest::newRow("only whole levels") << "request/DB/persistentX" << requestchannel_t::none;
        QTest::newRow("other request") << "request/other" << requestchannel_t::none;
        QTest::newRow("channel missing") << "request/DB" << requestchannel_t::none;
        QTest::newRow("case matters") << "Request/DB/persistent" << requestchannel_t::none;
        QTest::newRow("status is no request") << "status/DB/persistent" << requestchannel_t::none;
        QTest::newRow("not at the start") << "x/request/DB/persistent" << requestchannel_t::none;
        QTest::newRow("empty") << "" << requestchannel_t::none;
    }
    void routesCommands()
    {
        QFETCH(QString, command);
        QFETCH(requestchannel_t, channel);
        QCOMPARE(routeRequest(command), channel);
    }

    void recognisesReadyExactly_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("ready");

        QTest::newRow("ready") << "command/client/ready" << true;
        // Unlike the channel routing, extra levels are not accepted here: the command has to be
        // equal as a whole.
        QTest::newRow("longer") << "command/client/ready/x" << false;
        QTest::newRow("shorter") << "command/client" << false;
        QTest::newRow("case") << "command/client/Ready" << false;
    }
    void recognisesReadyExactly()
    {
        QFETCH(QString, command);
        QFETCH(bool, ready);
        QCOMPARE(isClientReady(command), ready);
    }

    void buildsRequestPackets_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QJsonValue>("payload");
        QTest::addColumn<QString>("fromLevel");
        QTest::addColumn<QString>("packetTopic");
        QTest::addColumn<QString>("sender");

        // With "request" as the starting level, everything before it is dropped: bridge prefix,
        // installation, sender and destination. The sender survives only in its own field of the
        // packet.
        QTest::newRow("over the forward bridge")
            << "forward-bridge/local/inst.1/client@pc/server@core/request/DB/persistent/DB/7"
            << QJsonValue(QJsonObject { { "id", 7 } }) << "request"
            << "request/DB/persistent/DB/7"
            << "client@pc";
        // The sender contains the text "request". A search for the text instead of a whole level
        // would cut too early and give "request/all/request/DB/realtime".
        QTest::newRow("a sender named like the level does not cut the topic")
            << "local/inst.1/client@request/all/request/DB/realtime" << QJsonValue("text") << "request"
            << "request/DB/realtime"
            << "client@request";
        // An empty starting level means no cut, so the bridge prefix and the addresses stay in the
        // packet's topic.
        QTest::newRow("ready keeps the whole topic")
            << "forward-bridge/local/inst.1/client@pc/server@core/command/client/ready" << QJsonValue("1")
            << ""
            << "forward-bridge/local/inst.1/client@pc/server@core/command/client/ready"
            << "client@pc";
        QTest::newRow("null payload stays null")
            << "local/inst.1/client@pc/all_servers/request/DB/command" << QJsonValue() << "request"
            << "request/DB/command"
            << "client@pc";
    }
    void buildsRequestPackets()
    {
        QFETCH(QString, topic);
        QFETCH(QJsonValue, payload);
        QFETCH(QString, fromLevel);
        QFETCH(QString, packetTopic);
        QFETCH(QString, sender);

        bool ok = false;
        // A topic that does not parse ends the row here, before a packet is built from it.
        const topic_t parsed(topic, &ok);
        QVERIFY(ok);
        const QJsonObject packet = requestPacket(parsed, payload, fromLevel);
        // QJsonObject returns its keys sorted, so the expected list has to be alphabetical.
        // Comparing the whole list also rules out additional keys. The extra parentheses keep the
        // commas in the braces from splitting the macro's arguments.
        QCOMPARE(packet.keys(), (QStringList { "destination", "payload", "sender", "topic" }));
        QCOMPARE(packet.value("topic").toString(), packetTopic);
        QCOMPARE(packet.value("sender").toString(), sender);
        // The expected value comes from the parser itself, so this proves only that the
        // destination is carried over, not how it is read from the topic.
        QCOMPARE(packet.value("destination").toString(), parsed.getDestination());
        // A missing key would read as undefined, which differs from null, so the null row also
        // proves that the payload was really inserted.
        QCOMPARE(packet.value("payload"), payload);
    }

    void measuresPayloads_data()
    {
        QTest::addColumn<QJsonValue>("payload");
        QTest::addColumn<int>("size");

        QTest::newRow("object") << QJsonValue(QJsonObject { { "a", 1 } }) << 7; // {"a":1}
        QTest::newRow("array") << QJsonValue(QJsonArray { 1, 2 }) << 5; // [1,2]
        // Text counts as its bare UTF-8 bytes, without JSON quotes: two bytes for each accented
        // letter and one for the t make 5.
        QTest::newRow("text in UTF-8") << QJsonValue(QString::fromUtf8("\xc3\xa9t\xc3\xa9")) << 5;
        QTest::newRow("number") << QJsonValue(12) << 2;
        // Null is measured as the four letters of its JSON form, while undefined has no form and
        // counts 0.
        QTest::newRow("null") << QJsonValue() << 4;
        QTest::newRow("undefined") << QJsonValue(QJsonValue::Undefined) << 0;
    }
    void measuresPayloads()
    {
        QFETCH(QJsonValue, payload);
        QFETCH(int, size);
        QCOMPARE(payloadSize(payload), size);
    }

    void readsBridgeStates_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        // One text column stands for two flags, because "other" means that neither up nor down may
        // be set.
        QTest::addColumn<QString>("state"); // up, down or other
        QTest::addColumn<QStringList>("servers");

        QTest::newRow("plain bridge down") << "$SYS/broker/connection/ab/state"
                                           << "0" << true << "ab"
                                           << "down" << QStringList();
        // Split at the dashes, the name gives p, q, x and y; the third and fourth parts are the
        // two servers. A fifth part, as in the next row, changes nothing.
        QTest::newRow("between servers up") << "$SYS/broker/connection/p-q-x-y/state"
                                            << "1" << true << "p-q-x-y"
                                            << "up" << QStringList { "x", "y" };
        QTest::newRow("more parts") << "$SYS/broker/connection/p-q-x-y-z/state"
                                    << "0" << true << "p-q-x-y-z"
                                    << "down" << QStringList { "x", "y" };
        QTest::newRow("three parts are no server pair") << "$SYS/broker/connection/p-q-x/state"
                                                        << "0" << true << "p-q-x"
                                                        << "down" << QStringList();
        // The parts are "p", "", "x" and "y". If the empty one were skipped, only three would
        // remain and no server pair would be found.
        QTest::newRow("empty parts kept") << "$SYS/broker/connection/p--x-y/state"
                                          << "0" << true << "p--x-y"
                                          << "down" << QStringList { "x", "y" };
        QTest::newRow("odd payload") << "$SYS/broker/connection/ab/state"
                                     << "maybe" << true << "ab"
                                     << "other" << QStringList();
        QTest::newRow("other statistics") << "$SYS/broker/clients/connected"
                                          << "3" << false << ""
                                          << "up" << QStringList();
        QTest::newRow("no name") << "$SYS/broker/connection/"
                                 << "0" << false << ""
                                 << "down" << QStringList();
        QTest::newRow("case matters") << "$sys/broker/connection/ab/state"
                                      << "0" << false << ""
                                      << "down" << QStringList();
    }
    void readsBridgeStates()
    {
        QFETCH(QString, topic);
        QFETCH(QString, payload);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        QFETCH(QString, state);
        QFETCH(QStringList, servers);

        const bridgestate_t read = bridgestate_t::read(topic, payload);
        QCOMPARE(read.valid, valid);
        // For a rejected topic only the valid flag is specified, so the name and state cells of
        // such rows are fillers that are not compared.
        if (!valid)
            return;
        QCOMPARE(read.name, name);
        QCOMPARE(read.up, state == "up");
        QCOMPARE(read.down, state == "down");
        QCOMPARE(read.betweenServers, !servers.isEmpty());
        const QStringList pair = servers.isEmpty() ? QStringList { "", "" } : servers;
        QCOMPARE((QStringList { read.from, read.to }), pair);
    }

    void tellsBridgesToTheMaster_data()
    {
        QTest::addColumn<QString>("bridge");
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("joins");

        QTest::newRow("master at the far end") << "p-q-x-y"
                                               << "quillon-server-x" << true;
        QTest::newRow("master at the near end") << "p-q-x-y"
                                                << "quillon-server-y" << true;
        QTest::newRow("other server") << "p-q-x-y"
                                      << "quillon-server-z" << false;
        QTest::newRow("prefix required") << "p-q-x-y"
                                         << "server-x" << false;
        // The third part of this name is empty, so an empty master id could be taken as equal to
        // an empty end. It must not join.
        QTest::newRow("no master") << "p-q--y"
                                   << "" << false;
        QTest::newRow("no server pair") << "ab"
                                        << "quillon-server-ab" << false;
    }
    void tellsBridgesToTheMaster()
    {
        QFETCH(QString, bridge);
        QFETCH(QString, master);
        QFETCH(bool, joins);

        // The payload "0" reads as down, so the rows that expect true also show that joining does
        // not depend on the bridge being up.
        const bridgestate_t state = bridgestate_t::read("$SYS/broker/connection/" + bridge + "/state", "0");
        QCOMPARE(state.joins(master, QStringLiteral("quillon-")), joins);
    }
};

QTEST_GUILESS_MAIN(TestRequestRouting)
#include "tst_requestrouting.moc"
