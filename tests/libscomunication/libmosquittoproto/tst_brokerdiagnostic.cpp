/*
 * Feeds topic and payload pairs to diagnostic_broker::updateMessage() and checks both the returned
 * classification and what the store holds afterwards. A recognised topic lands in a field of a
 * typed record, a log topic adds a line to a list, and accepted topics also go into a general map
 * of topic to latest payload. The remaining tests fill the store up to its limits for log lines,
 * topics, message sizes and bridges, and check what is dropped or refused there. Each test builds
 * its own store, so no state passes between them.
 */
#include <libmosquittoproto/utility/brokerdiagnostic.h>

#include <QtTest>

using namespace comunication::brokerdiagnostic;
using update_t = diagnostic_broker::update_t;

// Lets update_t travel through QVariant, which the addColumn() and QFETCH calls for the result
// column rely on. It has to stand at global scope, with the full name, before the first such use.
Q_DECLARE_METATYPE(comunication::brokerdiagnostic::diagnostic_broker::update_t)

namespace {

// One stored payload together with the time stamp of the record it belongs to, so that a table row
// can check both through a single field name.
struct Kept
{
    QString value;
    QDateTime updated;
};

// Where a recognised topic must land, by a short name, with its group's time stamp.
Kept kept(const diagnostic_broker& store, const QString& field)
{
    const auto& root = store.getRoot();
    const auto& clients = store.getClients();
    const auto& messages = store.getMessages();
    const auto& load = store.getLoad();
    // The map copies the values at the moment of the call, so a test must call kept() again after
    // an update. Bridge states have no time stamp of their own here: they are paired with the one
    // of the root record, which means a bridge message must refresh that stamp.
    const QMap<QString, Kept> fields {
        { "root.version", { root.version, root.updated } },
        { "root.timestamp", { root.timestamp, root.updated } },
        { "root.uptime", { root.uptime, root.updated } },
        { "root.bytesReceived", { root.bytesReceived, root.updated } },
        { "root.bytesSent", { root.bytesSent, root.updated } },
        { "root.heapMaximum", { root.heapMaximum, root.updated } },
        { "root.subscriptionsCount", { root.subscriptionsCount, root.updated } },
        { "root.retainedCount", { root.retainedCount, root.updated } },
        { "clients.connected", { clients.connected, clients.updated } },
        { "clients.expired", { clients.expired, clients.updated } },
        { "messages.stored", { messages.stored, messages.updated } },
        { "messages.publishDropped", { messages.publishDropped, messages.updated } },
        { "messages.publishBytesSent", { messages.publishBytesSent, messages.updated } },
        { "messages.storeCount", { messages.storeCount, messages.updated } },
        { "load.publish.sent.5min", { load.publish.sent.min5, load.updated } },
        { "load.messagesReceived.15min", { load.messagesReceived.min15, load.updated } },
        { "load.bytes.sent.1min", { load.bytes.sent.min1, load.updated } },
        { "load.sockets.1min", { load.sockets.min1, load.updated } },
        { "load.connections.5min", { load.connections.min5, load.updated } },
        { "bridge.b1", { store.getBridgeStates().value("b1"), root.updated } },
    };
    // An unlisted name gives an empty value and an invalid time. A misspelt field in a row
    // therefore fails at the comparison with "41" instead of passing unnoticed.
    return fields.value(field);
}

} // namespace

class TestBrokerDiagnostic : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a topic, the expected result and the name under which kept() finds the value.
    // The name is empty where no record field should change, and classifiesTopics skips the record
    // checks for those rows.
    void classifiesTopics_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<update_t>("result");
        QTest::addColumn<QString>("field");

        const QString sys = QStringLiteral("$SYS/broker/");
        QTest::newRow("version") << sys + "version" << update_t::stored << "root.version";
        QTest::newRow("timestamp") << sys + "timestamp" << update_t::stored << "root.timestamp";
        QTest::newRow("uptime") << sys + "uptime" << update_t::stored << "root.uptime";
        QTest::newRow("bytes received") << sys + "bytes/received" << update_t::stored << "root.bytesReceived";
        QTest::newRow("bytes sent") << sys + "bytes/sent" << update_t::stored << "root.bytesSent";
        QTest::newRow("heap maximum") << sys + "heap/maximum" << update_t::stored << "root.heapMaximum";
        QTest::newRow("subscriptions")
            << sys + "subscriptions/count" << update_t::stored << "root.subscriptionsCount";
        // The space belongs to the topic name, so topics cannot be assumed to be single words
        // between slashes.
        QTest::newRow("retained") << sys + "retained messages/count" << update_t::stored
                                  << "root.retainedCount";
        QTest::newRow("clients connected")
            << sys + "clients/connected" << update_t::stored << "clients.connected";
        QTest::newRow("clients expired") << sys + "clients/expired" << update_t::stored << "clients.expired";
        QTest::newRow("messages stored") << sys + "messages/stored" << update_t::stored << "messages.stored";
        // Topics under publish/ and store/ are kept in the messages record, not in groups of their
        // own.
        QTest::newRow("publish dropped")
            << sys + "publish/messages/dropped" << update_t::stored << "messages.publishDropped";
        QTest::newRow("publish bytes sent")
            << sys + "publish/bytes/sent" << update_t::stored << "messages.publishBytesSent";
        QTest::newRow("store count") << sys + "store/messages/count" << update_t::stored
                                     << "messages.storeCount";
        QTest::newRow("load publish sent 5min")
            << sys + "load/publish/sent/5min" << update_t::stored << "load.publish.sent.5min";
        QTest::newRow("load messages received 15min")
            << sys + "load/messages/received/15min" << update_t::stored << "load.messagesReceived.15min";
        QTest::newRow("load bytes sent 1min")
            << sys + "load/bytes/sent/1min" << update_t::stored << "load.bytes.sent.1min";
        QTest::newRow("load sockets") << sys + "load/sockets/1min" << update_t::stored << "load.sockets.1min";
        QTest::newRow("load connections")
            << sys + "load/connections/5min" << update_t::stored << "load.connections.5min";
        QTest::newRow("bridge state") << sys + "connection/b1/state" << update_t::stored << "bridge.b1";

        // Topics from here to the dotted bridge name lie in the broker tree but match no known
        // field. They must come back as not_registered, not as not_broker.
        QTest::newRow("unknown word") << sys + "foo" << update_t::not_registered << "";
        QTest::newRow("unknown message counter") << sys + "messages/other" << update_t::not_registered << "";
        // A known topic followed by a further level must not match by its beginning.
        QTest::newRow("messages one level too deep")
            << sys + "messages/stored/x" << update_t::not_registered << "";
        QTest::newRow("unknown bytes word") << sys + "bytes/lost" << update_t::not_registered << "";
        QTest::newRow("unknown client counter") << sys + "clients/sleeping" << update_t::not_registered << "";
        QTest::newRow("unknown load period") << sys + "load/sockets/2min" << update_t::not_registered << "";
        // Here the period follows messages directly, without the received or sent level that the
        // load counters for messages need.
        QTest::newRow("load without a counter")
            << sys + "load/messages/1min" << update_t::not_registered << "";
        // A dot makes the bridge name unacceptable, while hyphens are fine, as
        // keepsEachBridgeApart shows.
        QTest::newRow("bridge name with a dot")
            << sys + "connection/b.1/state" << update_t::not_registered << "";
        QTest::newRow("log") << sys + "log/N" << update_t::log_appended << "";
        // A log topic may have more levels after the letter and still counts as a log line.
        QTest::newRow("mosquitto log") << sys + "log/M/subscribe" << update_t::log_appended << "";
        QTest::newRow("outside the broker tree") << "$SYS/other" << update_t::not_broker << "";
        // The prefix is compared with regard to case, so $sys is not the broker tree.
        QTest::newRow("root in small letters") << "$sys/broker/version" << update_t::not_broker << "";
    }
    void classifiesTopics()
    {
        QFETCH(QString, topic);
        QFETCH(update_t, result);
        QFETCH(QString, field);

        diagnostic_broker store;
        QVERIFY(!store.Enabled());
        // The stamp must be invalid beforehand; otherwise the later isValid() check would prove
        // nothing about the update.
        if (!field.isEmpty())
            QVERIFY(!kept(store, field).updated.isValid());
        QCOMPARE(store.updateMessage(topic, QStringLiteral("41")), result);
        // The general map lists the topic whatever the classification was, even for not_registered
        // and not_broker.
        QCOMPARE(store.getAllTopics(), (QMap<QString, QString> { { topic, QStringLiteral("41") } }));
        if (!field.isEmpty()) {
            QCOMPARE(kept(store, field).value, QStringLiteral("41"));
            QVERIFY(kept(store, field).updated.isValid());
            // A second payload must replace the first, from "41" to "42", and get the same
            // classification.
            QCOMPARE(store.updateMessage(topic, QStringLiteral("42")), result);
            QCOMPARE(kept(store, field).value, QStringLiteral("42"));
        }
        // Log rows have no field name, so they skip the second update and leave exactly one line.
        QCOMPARE(store.getLogging().size(), result == update_t::log_appended ? 1 : 0);
    }

    // Three messages for two bridges must give two entries, with the later "0" replacing the "1"
    // of b2. The long name shows that hyphens stay part of the key.
    void keepsEachBridgeApart()
    {
        diagnostic_broker store;
        store.updateMessage(
            QStringLiteral("$SYS/broker/connection/quillon-server-a-b/state"), QStringLiteral("1"));
        store.updateMessage(QStringLiteral("$SYS/broker/connection/b2/state"), QStringLiteral("1"));
        store.updateMessage(QStringLiteral("$SYS/broker/connection/b2/state"), QStringLiteral("0"));
        QCOMPARE(store.getBridgeStates(),
            (QMap<QString, QString> { { "quillon-server-a-b", "1" }, { "b2", "0" } }));
    }

    void logListDropsTheOldestLines()
    {
        diagnostic_broker store;
        const int total = diagnostic_broker::MAX_LOG_LINES + 5;
        for (int i = 0; i < total; ++i)
            QCOMPARE(store.updateMessage(QStringLiteral("$SYS/broker/log/N"), QString::number(i)),
                update_t::log_appended);
        QCOMPARE(store.getLogging().size(), diagnostic_broker::MAX_LOG_LINES);
        QCOMPARE(store.getLogging().first(), QStringLiteral("5"));
        QCOMPARE(store.getLogging().last(), QString::number(total - 1));
    }

    void allTopicsMapStopsGrowing()
    {
        diagnostic_broker store;
        // The numbered names are all different, so each takes a place in the map; topics without a
        // record field use up the limit just like known ones.
        for (int i = 0; i < diagnostic_broker::MAX_TOPICS; ++i)
            store.updateMessage(QStringLiteral("$SYS/broker/other/x%1").arg(i), QStringLiteral("v"));
        QCOMPARE(store.getAllTopics().size(), diagnostic_broker::MAX_TOPICS);

        // A new topic is still classified and kept in its record, just not listed.
        QCOMPARE(store.updateMessage(QStringLiteral("$SYS/broker/version"), QStringLiteral("2.0.11")),
            update_t::stored);
        QCOMPARE(store.getRoot().version, QStringLiteral("2.0.11"));
        QVERIFY(!store.getAllTopics().contains(QStringLiteral("$SYS/broker/version")));
        QCOMPARE(store.getAllTopics().size(), diagnostic_broker::MAX_TOPICS);

        // Topics already listed keep their latest payload.
        const QString listed = store.getAllTopics().firstKey();
        store.updateMessage(listed, QStringLiteral("w"));
        QCOMPARE(store.getAllTopics().value(listed), QStringLiteral("w"));
    }

    // A rejected message must leave no trace: the earlier uptime stays in the record and in the
    // general map, and the log stays empty. The limit itself is still allowed, so a payload of
    // MAX_PAYLOAD_LENGTH characters is stored and one more is refused.
    void refusesOversizedMessages()
    {
        diagnostic_broker store;
        const QString uptime = QStringLiteral("$SYS/broker/uptime");
        store.updateMessage(uptime, QStringLiteral("10 seconds"));

        const QString large(diagnostic_broker::MAX_PAYLOAD_LENGTH + 1, QLatin1Char('x'));
        QCOMPARE(store.updateMessage(uptime, large), update_t::rejected);
        QCOMPARE(store.getRoot().uptime, QStringLiteral("10 seconds"));
        QCOMPARE(store.getAllTopics().value(uptime), QStringLiteral("10 seconds"));
        QCOMPARE(store.updateMessage(QStringLiteral("$SYS/broker/log/E"), large), update_t::rejected);
        QVERIFY(store.getLogging().isEmpty());

        // The prefix adds 12 characters to MAX_TOPIC_LENGTH, which puts the topic over the limit
        // although its payload is short.
        const QString longTopic
            = QStringLiteral("$SYS/broker/") + QString(diagnostic_broker::MAX_TOPIC_LENGTH, 'a');
        QCOMPARE(store.updateMessage(longTopic, QStringLiteral("1")), update_t::rejected);
        // The one entry is uptime; neither the oversized log message nor the long topic was
        // listed.
        QCOMPARE(store.getAllTopics().size(), 1);

        const QString exact(diagnostic_broker::MAX_PAYLOAD_LENGTH, QLatin1Char('y'));
        QCOMPARE(store.updateMessage(uptime, exact), update_t::stored);
        QCOMPARE(store.getRoot().uptime, exact);
    }

    // Unlike a full topic map, which still lets new topics through to their records, a full bridge
    // list rejects a new bridge altogether, and its topic is not listed either.
    void refusesBridgesBeyondTheBound()
    {
        diagnostic_broker store;
        for (int i = 0; i < diagnostic_broker::MAX_BRIDGES; ++i)
            QCOMPARE(store.updateMessage(QStringLiteral("$SYS/broker/connection/b%1/state").arg(i), "1"),
                update_t::stored);
        const QString extra = QStringLiteral("$SYS/broker/connection/extra/state");
        QCOMPARE(store.updateMessage(extra, QStringLiteral("1")), update_t::rejected);
        QVERIFY(!store.getBridgeStates().contains(QStringLiteral("extra")));
        QVERIFY(!store.getAllTopics().contains(extra));

        // A bridge that is already known can still change state when the list is full, because
        // replacing its value does not make the list longer.
        QCOMPARE(
            store.updateMessage(QStringLiteral("$SYS/broker/connection/b0/state"), "0"), update_t::stored);
        QCOMPARE(store.getBridgeStates().value(QStringLiteral("b0")), QStringLiteral("0"));
        QCOMPARE(store.getBridgeStates().size(), diagnostic_broker::MAX_BRIDGES);
    }
};

// Generates a main() with a QCoreApplication, so the tests run without a display. The moc output
// is included after it because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestBrokerDiagnostic)
#include "tst_brokerdiagnostic.moc"
