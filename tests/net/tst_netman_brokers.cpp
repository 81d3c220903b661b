// NetMan against real brokers and cores it must not trust blindly: a core
// whose project speaks another protocol major, one that writes its database
// major with a leading zero, a TLS broker reached with the right CA, with a
// CA path that only the working directory holds, and with a wrong password.

#include "coreprocess.h"

#include <datamodels/connectivitymodel.h>

#include <QtTest>

using namespace netmantest;
using testsupport::MosquittoBroker;

namespace {

// Counts what the NetMan sends towards the GUI. Because this object is the context of each
// connection, the lambdas run in the thread it lives in, so the test can read the counters without
// a lock. They move only while that thread's event loop runs, as the QTRY macros and qWait make it
// do.
class GuiSide : public QObject
{
public:
    explicit GuiSide(NetMan* netman)
    {
        connect(netman, &NetMan::reloadDb, this, [this] { ++reloads; });
        connect(netman, &NetMan::datapointEvent, this, [this] { ++values; });
        connect(netman, &NetMan::netManSystemMsg, this, [this](int, int code) { messages.append(code); });
    }

    int reloads = 0;
    int values = 0;
    QList<int> messages;
};

} // namespace

class TestNetManBrokers : public QObject
{
    Q_OBJECT

private slots:
    // A message of -1 marks a version that must be accepted; any other value is the code
    // netManSystemMsg must report.
    void versionsOfTheCoresProject_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("message");

        QTest::newRow("protocol major 1") << "comunication"
                                          << "1.0.0" << 3;
        QTest::newRow("database major 01") << "database"
                                           << "01.0.2" << -1;
    }
    // The core serves the altered project from the folder "core", while the client has its own
    // configuration under "1", so the version can reach the client only through the broker.
    void versionsOfTheCoresProject()
    {
        QFETCH(QString, field);
        QFETCH(QString, version);
        QFETCH(int, message);
        ConfigRoot root;
        QJsonObject project = readJson(DEMO_PERSISTENT);
        QJsonObject versions = project.value("versions").toObject();
        versions.insert(field, version);
        // QJsonObject hands out copies, so the changed versions must be put back into the project.
        project.insert("versions", versions);
        QVERIFY(root.install("core", project, readJson(DEMO_REALTIME)));

        MosquittoBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        CoreProcess core;
        QVERIFY(core.startOn(broker, { "--project", root.folder("core") }));
        QVERIFY(root.writeBrokerConfig("1", brokerGlobal(broker)));
        NetManThread thread;
        // Both observers are connected before initialize, else the first statuses could be missed.
        StatusTrail statuses(thread.netman);
        GuiSide gui(thread.netman);
        thread.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), false, broker.host(), true);

        if (message < 0) {
            // An accepted core delivers both a reload and at least one live value.
            QTRY_VERIFY_WITH_TIMEOUT(gui.reloads > 0 && gui.values > 0, WAIT_MS);
            QCOMPARE(statuses.connectStatuses().last(), QStringLiteral("6"));
            QCOMPARE(gui.messages, QList<int>());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(gui.messages, QList<int> { message }, WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(statuses.connectStatuses().last(), QStringLiteral("3"), WAIT_MS);
        // Half a second more gives a late reload, value or reconnect the chance to show; checked
        // at once, the zeros below would prove little.
        QTest::qWait(500);
        QCOMPARE(statuses.connectStatuses().last(), QStringLiteral("3"));
        QCOMPARE(gui.reloads, 0);
        QCOMPARE(gui.values, 0);
    }

    void tlsBrokers_data()
    {
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QString>("status");

        QTest::newRow("the test CA by absolute path") << "absolute" << true << "5";
        // The file does exist under this relative name, yet the connection must end in 3, the same
        // status as after a wrong password.
        QTest::newRow("a CA only in the working directory") << "working directory" << true << "3";
        QTest::newRow("a wrong password") << "absolute" << false << "3";
    }
    void tlsBrokers()
    {
        QFETCH(QString, caFile);
        QFETCH(bool, rightPassword);
        QFETCH(QString, status);
        MosquittoBroker broker(MosquittoBroker::Auth::Password, MosquittoBroker::Tls::Loopback);
        QVERIFY2(broker.start(), qPrintable(broker.errorString()));
        ConfigRoot root;
        QTemporaryDir workingDirectory;
        QVERIFY(QFile::copy(broker.caFile(), workingDirectory.path() + "/test-ca.pem"));
        const QString previous = QDir::currentPath();
        // The working directory belongs to the whole process, so the old one is kept for
        // restoring.
        QDir::setCurrent(workingDirectory.path());
        QVERIFY(root.installDemo("1"));
        QVERIFY(root.writeBrokerConfig("1", brokerGlobal(broker),
            QJsonObject { { "username", broker.user() },
                { "password", rightPassword ? broker.password() : QStringLiteral("wrong") } },
            QJsonObject { { "tls_enable", true },
                { "ca_file", caFile == "absolute" ? broker.caFile() : QStringLiteral("test-ca.pem") } }));

        NetManThread thread;
        StatusTrail statuses(thread.netman);
        thread.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", root.path(), false, broker.host(), true);
        // Three statuses are common to the rows, 1, 0 and 4; the fourth is the first that can tell
        // them apart. The wait after it lets later ones arrive, since last() is what counts.
        QTRY_VERIFY_WITH_TIMEOUT(statuses.connectStatuses().size() >= 4, WAIT_MS);
        QTest::qWait(300);
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once.
        QDir::setCurrent(previous);
        QCOMPARE(statuses.connectStatuses().mid(0, 3), (QStringList { "1", "0", "4" }));
        QCOMPARE(statuses.connectStatuses().last(), status);
    }
};

QTEST_GUILESS_MAIN(TestNetManBrokers)
#include "tst_netman_brokers.moc"
