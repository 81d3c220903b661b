// The project database manager and NetMan together, as the program pairs
// them: every connection the manager makes by name finds its member on
// NetMan, its reads by name are answered from NetMan's thread, and a request
// of the manager comes back to it as a change.

#include "netmanfixture.h"

#include <dbman/dbman.h>

#include <QtTest>

using namespace netmantest;

namespace {

QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings.append(message);
}

} // namespace

class TestNetManDbMan : public QObject
{
    Q_OBJECT

private slots:
    void theManagerFindsEverythingItWiresByName()
    {
        ConfigRoot root;
        NetManThread thread;
        StatusTrail statuses(thread.netman);
        thread.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", root.path());
        QTRY_VERIFY_WITH_TIMEOUT(statuses.trail.contains("n2"), WAIT_MS);

        DbMan dbman;
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        dbman.setNetworkManager(thread.netman);
        dbman.connectNetMan();
        qInstallMessageHandler(previous);
        QCOMPARE(g_warnings, QStringList());
        QVERIFY(dbman.netman_connected());

        // A question of the manager is answered by NetMan with a change.
        QSignalSpy users(&dbman, SIGNAL(dbRequestGetRtUsers()));
        QVERIFY(QMetaObject::invokeMethod(&dbman, "requestRtUsers"));
        QCOMPARE(users.count(), 1);
        dbman.disconnectNetMan();
    }
};

QTEST_MAIN(TestNetManDbMan)
#include "tst_netman_dbman.moc"
