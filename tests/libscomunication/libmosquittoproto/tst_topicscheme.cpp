/*
 * Pins down the topic texts of the protocol and the functions that build, parse and expand them.
 * The constants are templates whose levels hold placeholders such as @sender; the resolve
 * functions fill these in, and expandPlaceholders() turns one template into a topic for each
 * replacement. In the other direction topic_t takes a resolved topic apart, but only if its
 * installation level equals the id set for the whole class. That id is shared state, so init()
 * sets it again before each test. Most tests are tables of rows, with the refused inputs kept
 * apart from the accepted ones.
 */
#include <libmosquittoproto/define/namedvalues.h>
#include <libmosquittoproto/define/topicparser.h>
#include <libmosquittoproto/define/topicresolution.h>
#include <libmosquittoproto/define/topicscheme.h>

#include <QtTest>

using namespace comunication::utility;

namespace {

// A dot in the id: unescaped in the pattern it would match any character.
const QString installation = QStringLiteral("inst.1");

// A descriptor without a topic yields an empty string, so the row comparing it fails instead of
// passing unnoticed.
QString topicOf(const QJsonObject& descriptor)
{
    return descriptor.value(DESCRIPTOR_TOPIC).toString();
}

} // namespace

class TestTopicScheme : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row. It undoes the ids that
    // emptyInstallationIdAcceptsOnlyEmptyLevel() leaves behind in the static setting.
    void init() { topic_t::setInstallationId(installation); }

    // The core matches these texts literally; any drift breaks the protocol.
    void wireTopics_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        // The placeholders are part of the expected text: the constants have to stay unresolved
        // until a sender, a destination and an installation are known.
        const QString base = QStringLiteral("local/@installation_id/@sender/@destination");
        QTest::newRow("base") << TOPIC_BASE << base;
        QTest::newRow("status persistent") << TOPIC_STATUS_DB_PERSISTENT << base + "/status/DB/persistent";
        QTest::newRow("status realtime") << TOPIC_STATUS_DB_REALTIME << base + "/status/DB/realtime";
        QTest::newRow("status presence")
            << TOPIC_STATUS_DB_PRESENCESIMULATION << base + "/status/DB/presencesimulation";
        QTest::newRow("request persistent") << TOPIC_REQUEST_DB_PERSISTENT << base + "/request/DB/persistent";
        QTest::newRow("request realtime") << TOPIC_REQUEST_DB_REALTIME << base + "/request/DB/realtime";
        QTest::newRow("request presence")
            << TOPIC_REQUEST_DB_PRESENCESIMULATION << base + "/request/DB/presencesimulation";
        QTest::newRow("request command") << TOPIC_REQUEST_DB_COMMAND << base + "/request/DB/command";
        QTest::newRow("notification") << TOPIC_NOTIFICATION << base + "/notification";
        QTest::newRow("command") << TOPIC_COMMAND << base + "/command";
        QTest::newRow("sub broker connection")
            << topicOf(SUB_BROKER_CONNECTION) << "$SYS/broker/connection/#";
        // The bridge subscriptions put the wildcard right after the installation level, so they
        // cover every sender and destination and have no placeholders for them.
        QTest::newRow("sub bridge forward")
            << topicOf(SUB_BRIDGE_FORWARD) << "forward-bridge/local/@installation_id/#";
        QTest::newRow("sub bridge remote")
            << topicOf(SUB_BRIDGE_REMOTE) << "remote-bridge/local/@installation_id/#";
        QTest::newRow("sub bridge cloud")
            << topicOf(SUB_BRIDGE_CLOUD) << "cloud-bridge/local/@installation_id/#";
        QTest::newRow("sub master") << topicOf(SUB_MASTER) << base + "/master";
        QTest::newRow("sub presentation") << topicOf(SUB_PRESENTATION) << base + "/connection/presentation";
        // Same topic as the presentation: whoever subscribes to it hears both the announcement of
        // a client and the will that the broker publishes when that client drops out.
        QTest::newRow("sub last will") << topicOf(SUB_LASTWILL) << base + "/connection/presentation";
        QTest::newRow("sub sys") << topicOf(SUB_SYS) << "$SYS/#";
        QTest::newRow("sub status") << topicOf(SUB_STATUS) << base + "/status/#";
        QTest::newRow("sub request") << topicOf(SUB_REQUEST) << base + "/request/#";
        QTest::newRow("sub notification") << topicOf(SUB_NOTIFICATION) << base + "/notification/#";
        // In MQTT a leading # does not match topics that begin with $, so this does not take the
        // place of the $SYS subscription above.
        QTest::newRow("sub all") << topicOf(SUB_ALL) << "#";
        QTest::newRow("client ready") << topicOf(PUB_CLIENT_READY) << base + "/command/client/ready";
    }
    void wireTopics()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void descriptorsUseQos2AndRetainOnlyTheStatus()
    {
        // Keyed by name so that a failing check can print which descriptor is wrong.
        const QMap<QString, QJsonObject> descriptors { { "SUB_BROKER_CONNECTION", SUB_BROKER_CONNECTION },
            { "SUB_BRIDGE_FORWARD", SUB_BRIDGE_FORWARD }, { "SUB_BRIDGE_REMOTE", SUB_BRIDGE_REMOTE },
            { "SUB_BRIDGE_CLOUD", SUB_BRIDGE_CLOUD }, { "SUB_MASTER", SUB_MASTER },
            { "SUB_PRESENTATION", SUB_PRESENTATION }, { "SUB_LASTWILL", SUB_LASTWILL },
            { "SUB_SYS", SUB_SYS }, { "SUB_STATUS", SUB_STATUS }, { "SUB_REQUEST", SUB_REQUEST },
            { "SUB_NOTIFICATION", SUB_NOTIFICATION }, { "SUB_ALL", SUB_ALL },
            { "PUB_CLIENT_READY", PUB_CLIENT_READY } };
        for (auto it = descriptors.cbegin(); it != descriptors.cend(); ++it) {
            const QJsonObject& descriptor = it.value();
            QVERIFY2(descriptor.value(DESCRIPTOR_QOS) == QJsonValue(2), qPrintable(it.key()));
            const bool bridge = it.key().startsWith("SUB_BRIDGE_");
            // The inequality works as an exclusive or: a descriptor has the retain key exactly
            // when it is not one of the bridge subscriptions.
            QVERIFY2(descriptor.contains(DESCRIPTOR_RETAIN) != bridge, qPrintable(it.key()));
            // For the bridges the key is missing and toBool() gives false, which agrees with the
            // comparison, since only SUB_STATUS may have it true.
            QVERIFY2(descriptor.value(DESCRIPTOR_RETAIN).toBool() == (it.key() == "SUB_STATUS"),
                qPrintable(it.key()));
        }
        // QJsonObject returns its keys sorted, so this order does not depend on how the group was
        // written.
        QCOMPARE(SUB_GROUP_STATUS.keys(), QStringList({ "performance", "status" }));
        QCOMPARE(SUB_GROUP_STATUS.value("status").toObject(), SUB_STATUS);
        QCOMPARE(SUB_GROUP_REQUEST.value("request").toObject(), SUB_REQUEST);
        QCOMPARE(SUB_GROUP_NOTIFICATION.value("notification").toObject(), SUB_NOTIFICATION);
    }

    void commandOf_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("command");

        QTest::newRow("master") << TOPIC_MASTER << "master";
        QTest::newRow("presentation") << topicOf(SUB_PRESENTATION) << "connection/presentation";
        QTest::newRow("client ready") << topicOf(PUB_CLIENT_READY) << "command/client/ready";
        QTest::newRow("status") << TOPIC_STATUS_DB_REALTIME << "status/DB/realtime";
        // Only the base and the slash after it are cut out; the bridge in front stays, giving
        // forward-bridge/request/DB/command.
        QTest::newRow("bridged") << "forward-bridge/" + TOPIC_REQUEST_DB_COMMAND
                                 << "forward-bridge/request/DB/command";
        // The base is looked for with its placeholders, so a topic with real ids does not contain
        // it and comes back unchanged.
        QTest::newRow("resolved topic untouched") << "local/i/s/d/master"
                                                  << "local/i/s/d/master";
        // No slash follows the base here, so there is no command to cut free and the text stays
        // whole.
        QTest::newRow("base without command") << TOPIC_BASE << TOPIC_BASE;
    }
    void commandOf()
    {
        QFETCH(QString, topic);
        QFETCH(QString, command);
        // The full qualification is needed because the slot of the same name hides the function
        // inside this class.
        QCOMPARE(comunication::utility::commandOf(topic), command);
    }

    void namedValuesCompareByName()
    {
        const service_t first(QStringLiteral("client"));
        const service_t second(QStringLiteral("client"));
        // Two objects made from the same name get different ids, yet they must compare equal; code
        // that compared ids would tell them apart.
        QVERIFY(first.getId() != second.getId());
        QVERIFY(first == second);
        QVERIFY(first == service_t::client());
        QVERIFY(service_t::client() != service_t::server());
        // The comparison is case sensitive, as the texts on the wire are.
        QVERIFY(service_t(QStringLiteral("Client")) != service_t::client());
        QCOMPARE(service_t::server().getName(), QStringLiteral("server"));
        QCOMPARE(destination_t::ownServer().getName(), QStringLiteral("own_server"));
        QCOMPARE(destination_t::allClients(), destination_t(QStringLiteral("all_clients")));
        QCOMPARE(topictoken_t::idClient().getName(), QStringLiteral("@idclient"));
        QCOMPARE(topictoken_t::singleLevel().getName(), QStringLiteral("+"));
    }

    void parsesTopics_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QStringList>("levels"); // bridge, sender, destination, command

        QTest::newRow("presentation over the forward bridge")
            << "forward-bridge/local/inst.1/client@pc/own_server/connection/presentation"
            << QStringList { "forward-bridge", "client@pc", "own_server", "connection/presentation" };
        QTest::newRow("status without bridge")
            << "local/inst.1/server@core/all/status/DB/persistent/DB"
            << QStringList { "", "server@core", "all", "status/DB/persistent/DB" };
        QTest::newRow("each bridge") << "other-cloud-bridge/local/inst.1/a/b/c"
                                     << QStringList { "other-cloud-bridge", "a", "b", "c" };
        // The slash in front is accepted and adds no level to the result, but getTopic() still
        // returns the text as it was given.
        QTest::newRow("leading slash") << "/local/inst.1/a/b/c" << QStringList { "", "a", "b", "c" };
        // A plus sign or a dollar sign within a level is allowed here, while # and * are among the
        // refused rows further down.
        QTest::newRow("allowed punctuation")
            << QString::fromUtf8("local/inst.1/client@pc-1.lan/£x(y)[z]{w}!:,=;'+^$?/c")
            << QStringList { "", "client@pc-1.lan", QString::fromUtf8("£x(y)[z]{w}!:,=;'+^$?"), "c" };
    }
    void parsesTopics()
    {
        QFETCH(QString, topic);
        QFETCH(QStringList, levels);

        // Starts with the opposite of the expected result, so the test fails if the constructor
        // does not write it. refusesTopics() does the same with true.
        bool ok = false;
        const topic_t parsed(topic, &ok);
        QVERIFY(ok);
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed.getTopic(), topic);
        QCOMPARE(parsed.getScope(), QStringLiteral("local"));
        QCOMPARE(parsed.getInstallation(), installation);
        QCOMPARE(QStringList({ parsed.getBridge(), parsed.getSender(), parsed.getDestination(),
                     parsed.getCommand() }),
            levels);
    }

    void refusesTopics_data()
    {
        QTest::addColumn<QString>("topic");

        QTest::newRow("no command level") << "local/inst.1/a/b";
        // Guards the escaping of the id: an unescaped dot in inst.1 would match the hyphen as
        // well.
        QTest::newRow("id differs in the dot") << "local/inst-1/a/b/c";
        // The same characters in reverse order, which a pattern treating the id as a set of
        // characters would let through.
        QTest::newRow("id reordered") << "local/1.tsni/a/b/c";
        // The id has to fill its level completely; beginning with inst.1 is not enough.
        QTest::newRow("id longer") << "local/inst.12/a/b/c";
        QTest::newRow("blank in sender") << "local/inst.1/client pc/b/c";
        QTest::newRow("hash in destination") << "local/inst.1/a/#/c";
        QTest::newRow("star in command") << "local/inst.1/a/b/c/*";
        QTest::newRow("empty sender level") << "local/inst.1//b/c";
        QTest::newRow("unknown bridge") << "evil-bridge/local/inst.1/a/b/c";
        QTest::newRow("scope in capitals") << "LOCAL/inst.1/a/b/c";
        QTest::newRow("empty") << "";
    }
    void refusesTopics()
    {
        QFETCH(QString, topic);

        bool ok = true;
        const topic_t parsed(topic, &ok);
        QVERIFY(!ok);
        QVERIFY(!parsed.isValid());
        // A refused topic keeps its raw text, for instance for a message, while all its parts are
        // empty, so no caller can work with half a result.
        QCOMPARE(parsed.getTopic(), topic);
        QVERIFY(parsed.getBridge().isEmpty() && parsed.getScope().isEmpty()
            && parsed.getInstallation().isEmpty());
        QVERIFY(parsed.getSender().isEmpty() && parsed.getDestination().isEmpty()
            && parsed.getCommand().isEmpty());
    }

    void emptyInstallationIdAcceptsOnlyEmptyLevel()
    {
        topic_t::setInstallationId(QString());
        // With no id set, the installation level must be empty too. An empty id does not mean that
        // any installation is accepted.
        QVERIFY(topic_t(QStringLiteral("local//a/b/c")).isValid());
        QVERIFY(!topic_t(QStringLiteral("local/inst.1/a/b/c")).isValid());

        // As an unescaped pattern a+b would match aab and not the text a+b itself. The two checks
        // below require exactly the reverse.
        topic_t::setInstallationId(QStringLiteral("a+b"));
        QCOMPARE(topic_t::getInstallationId(), QStringLiteral("a+b"));
        QVERIFY(topic_t(QStringLiteral("local/a+b/s/d/c")).isValid());
        QVERIFY(!topic_t(QStringLiteral("local/aab/s/d/c")).isValid());
    }

    void topicFromLevel_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("expected");

        QTest::newRow("status package")
            << "forward-bridge/local/inst.1/server@core/all/status/DB/persistent/DB"
            << "status"
            << "status/DB/persistent/DB";
        // A plain text search would already hit the statusbox in the sender; the cut has to begin
        // at a level that equals the word.
        QTest::newRow("sender holding the word")
            << "local/inst.1/server@statusbox/all/status/DB/realtime/items"
            << "status"
            << "status/DB/realtime/items";
        // The level need not be the first one of the command: the x in front of it is dropped
        // along with the rest.
        QTest::newRow("level inside the command") << "local/inst.1/a/b/x/request/DB/command"
                                                  << "request"
                                                  << "request/DB/command";
        // When no level equals the word, the whole topic comes back, so a caller cannot take a
        // non-empty result as proof that the level was found.
        QTest::newRow("word only as part of a level") << "local/inst.1/a/b/requests/DB"
                                                      << "request"
                                                      << "local/inst.1/a/b/requests/DB";
        QTest::newRow("absent") << "local/inst.1/a/b/command/client/ready"
                                << "request"
                                << "local/inst.1/a/b/command/client/ready";
    }
    void topicFromLevel()
    {
        QFETCH(QString, topic);
        QFETCH(QString, level);
        QFETCH(QString, expected);
        QCOMPARE(topic_t(topic).getTopicFrom(level), expected);
    }

    void composesARequestPacketTopic()
    {
        // Puts the forward bridge and the base in front of the command. Each later step fills only
        // its own placeholders, so the topic is complete only after the last one.
        QString topic = packetTopic(QStringLiteral("request/DB/persistent"));
        topic = resolveSenderAndDestination(topic, QStringLiteral("client@ab"), QStringLiteral("server@cd"));
        topic = resolveInstallation(topic, QStringLiteral("inst1"));
        QCOMPARE(
            topic, QStringLiteral("forward-bridge/local/inst1/client@ab/server@cd/request/DB/persistent"));

        // Without a master the destination level stays empty; the caller must refuse that.
        QCOMPARE(resolveSenderAndDestination(TOPIC_MASTER, QStringLiteral("c@x"), QString()),
            QStringLiteral("local/@installation_id/c@x//master"));
        // Gives one topic for each bridge, in the order of the list.
        QCOMPARE(withBridges({ TOPIC_BRIDGE_FORWARD, TOPIC_BRIDGE_REMOTE }, QStringLiteral("t")),
            QStringList({ "forward-bridge/t", "remote-bridge/t" }));
        // Replacing an empty text with QString::replace() would insert the x around every
        // character, so an empty placeholder has to leave the topic alone.
        QCOMPARE(
            replacePlaceholder(QStringLiteral("a/b"), QString(), QStringLiteral("x")), QStringLiteral("a/b"));
        // Every occurrence is replaced, but only in the exact spelling, so @Sender stays.
        QCOMPARE(replacePlaceholder(QStringLiteral("@Sender/@sender/@sender"), TOPIC_PLACEHOLDER_SENDER,
                     QStringLiteral("s")),
            QStringLiteral("@Sender/s/s"));
    }

    void classifiesTopicShapes()
    {
        QVERIFY(isSysTopic(QStringLiteral("$sys/broker/uptime")));
        QVERIFY(isSysTopic(QStringLiteral("$SYS/broker/uptime")));
        QVERIFY(!isSysTopic(QStringLiteral("local/$SYS/a/b/c")));
        QVERIFY(!hasMinimumLevels(QStringLiteral("local/x/y/z")));
        QVERIFY(hasMinimumLevels(QStringLiteral("local/x/y/z/c")));
        // Only the number of levels counts, not their content: four slashes separate five empty
        // levels.
        QVERIFY(hasMinimumLevels(QStringLiteral("////")));
        QCOMPARE(topic_t::getMinLevels(), 5);
    }

    void expandsPlaceholders_data()
    {
        QTest::addColumn<QStringList>("topics");
        QTest::addColumn<placeholder_table_t>("table");
        QTest::addColumn<QStringList>("expected");

        // The destination gives a/@sender/all/# and a/@sender/x/#, then the sender is filled in
        // both, and the order of the replacements is kept.
        QTest::newRow("one placeholder after the other")
            << QStringList { "a/@sender/@destination/#" }
            << placeholder_table_t { { "@destination", { "all", "x" } }, { "@sender", { "s" } } }
            << QStringList { "a/s/all/#", "a/s/x/#" };
        // A replacement may itself be a placeholder: @sender becomes @idserver and then server@m.
        // @installation_id has no entry in the table and stays for a later step.
        QTest::newRow("client status through chained tokens")
            << QStringList { "local/@installation_id/@sender/@destination/status/#" }
            << placeholder_table_t { { "@destination", { "all", "@idclient" } },
                   { "@idclient", { "client@me" } }, { "@sender", { "@idserver" } },
                   { "@idserver", { "server@m" } } }
            << QStringList { "local/@installation_id/server@m/all/status/#",
                   "local/@installation_id/server@m/client@me/status/#" };
        // The order of the result is part of the check: plain comes first although it was given
        // second.
        QTest::newRow("untouched topics stay in front")
            << QStringList { "a/@sender", "plain" } << placeholder_table_t { { "@sender", { "s1", "s2" } } }
            << QStringList { "plain", "a/s1", "a/s2" };
        // An empty list does not drop the topic; the placeholder simply stays in it.
        QTest::newRow("empty replacement list keeps the placeholder")
            << QStringList { "a/@sender/@destination" }
            << placeholder_table_t { { "@destination", {} }, { "@sender", { "s" } } }
            << QStringList { "a/s/@destination" };
        QTest::newRow("placeholder missing from the table")
            << QStringList { "a/@clientid" } << placeholder_table_t { { "@sender", { "s" } } }
            << QStringList { "a/@clientid" };
        QTest::newRow("empty table") << QStringList { "a/@sender" } << placeholder_table_t {}
                                     << QStringList { "a/@sender" };
    }
    void expandsPlaceholders()
    {
        QFETCH(QStringList, topics);
        QFETCH(placeholder_table_t, table);
        QFETCH(QStringList, expected);

        bool ok = false;
        QCOMPARE(expandPlaceholders(topics, table, &ok), expected);
        // The flag is true even for the rows that keep a placeholder, so it reports that the
        // expansion came to an end, not that every placeholder was filled.
        QVERIFY(ok);
    }

    void refusesRunawayTables_data()
    {
        QTest::addColumn<placeholder_table_t>("table");

        // The topic swings between t/@a and t/@b without growing, so a limit on length or number
        // of topics alone would not end it.
        QTest::newRow("cycle") << placeholder_table_t { { "@a", { "@b" } }, { "@b", { "@a" } } };
        QTest::newRow("stands for itself") << placeholder_table_t { { "@a", { "@a" } } };
        // Each round makes the topic longer: t/@a, t/x/@a, t/x/x/@a and so on.
        QTest::newRow("grows") << placeholder_table_t { { "@a", { "x/@a" } } };
        // Each pass through @a makes four topics out of one, so 1 becomes 4, 16 and 64; the number
        // of topics gets out of hand long before a generous limit on rounds is reached.
        QTest::newRow("explodes") << placeholder_table_t { { "@a", { "@a1", "@a2", "@a3", "@a4" } },
            { "@a1", { "@a" } }, { "@a2", { "@a" } }, { "@a3", { "@a" } }, { "@a4", { "@a" } } };
    }
    void refusesRunawayTables()
    {
        QFETCH(placeholder_table_t, table);
        bool ok = true;
        // A table that does not come to an end yields an empty list and a false flag, never the
        // topics expanded up to that point.
        QCOMPARE(expandPlaceholders({ "t/@a" }, table, &ok), QStringList());
        QVERIFY(!ok);
    }
};

QTEST_GUILESS_MAIN(TestTopicScheme)
#include "tst_topicscheme.moc"
