// The topic words and database channels every layer above the stores names
// the core's data with: each composed constant is its parts with no separator
// beyond the one its rule names.

#include <dbtopics.h>
#include <topicnames.h>

#include <QtTest>

class TestTopicNames : public QObject
{
    Q_OBJECT

private slots:
    void constants_data()
    {
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QString>("expected");

        QTest::newRow("forward bridge") << TOPIC_NAME_FORWARD_BRIDGE_LOCAL << "forward-bridge/local";
        QTest::newRow("installation") << TOPIC_NAME_INSTALLATION << "installation";
        QTest::newRow("presence simulation") << TOPIC_NAME_PRESENCESIMULATION << "presencesimulation";
        QTest::newRow("internal driver") << TOPIC_NAME_DRIVER_INTERNAL << "drivers/driver_internal";
        QTest::newRow("KNX driver") << TOPIC_NAME_DRIVER_KNX << "drivers/driver_knx";
        QTest::newRow("BAOS driver") << TOPIC_NAME_DRIVER_BAOS << "drivers/driver_baos";
        QTest::newRow("clock driver") << TOPIC_NAME_DRIVER_CLOCK << "drivers/driver_clock";
        QTest::newRow("persistent request") << DB_TOPIC_PERSISTENT_REQUEST << "request/DB/persistent";
        QTest::newRow("persistent status") << DB_TOPIC_PERSISTENT_STATUS << "status/DB/persistent";
        QTest::newRow("realtime status") << DB_TOPIC_REALTIME_STATUS << "status/DB/realtime";
        QTest::newRow("presence simulation status")
            << DB_TOPIC_PRESENCESIMULATION_STATUS << "status/DB/presencesimulation";
        QTest::newRow("command request") << DB_TOPIC_COMMAND_REQUEST << "request/DB/command";
    }
    void constants()
    {
        QFETCH(QString, constant);
        QFETCH(QString, expected);
        QCOMPARE(constant, expected);
    }
};

QTEST_GUILESS_MAIN(TestTopicNames)
#include "tst_topicnames.moc"
