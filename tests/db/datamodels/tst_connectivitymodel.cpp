#include <datamodels/connectivitymodel.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

class TstConnectivityModel : public QObject
{
    Q_OBJECT

private slots:
    void startsUnknown();
    void everyWriteIsAnnounced();
    void textsAndIcons_data();
    void textsAndIcons();
    void listHoldsTheStatesUpToDemoMode();
};

void TstConnectivityModel::startsUnknown()
{
    const ConnectivityModel model;
    QCOMPARE(model.status(), int(ConnectivityModel::CONNECTIVITY_STATUS_UNKNOWN));
    QCOMPARE(model.getLocalizedStatusName(model.status()), QStringLiteral("UNKNOWN"));
    QCOMPARE(model.getStatusIcon(model.status()), QStringLiteral("_ico_connection_unknown"));
}

void TstConnectivityModel::everyWriteIsAnnounced()
{
    ConnectivityModel model;
    QSignalSpy spy(&model, &ConnectivityModel::statusChanged);
    model.setStatus(ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE);
    model.setStatus(ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0), QVariant(1));
    QCOMPARE(model.property("status"), QVariant(1));
}

void TstConnectivityModel::textsAndIcons_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("icon");

    QTest::newRow("offline programming")
        << 2 << "OFFLINE PROGRAMMING"
        << "Not connecting to the device, changes are stored in local database and "
           "can be synchronized to the device later"
        << "_ico_connection_offline_prog";
    QTest::newRow("trying") << 4 << "TRYING TO CONNECT"
                            << "Trying to connect to device"
                            << "_ico_connection_trying";
    QTest::newRow("demo")
        << 7 << "DEMO MODE"
        << "Demo project is shown, App can be used as usual, but changes won't be saved permanently"
        << "_ico_connection_offline_demo";
    QTest::newRow("cloud") << 8 << "CONNECTED OVER CLOUD"
                           << "Connected to device through cloud"
                           << "_ico_connection_cloud";
    QTest::newRow("local with cloud") << 9 << "CONNECTED TO THE CLOUD"
                                      << "KNX Quillon connected to the cloud"
                                      << "_ico_connection_localwithcloud";
    // The panel is reachable locally; only its cloud link is down.
    QTest::newRow("local without cloud") << 10 << "NOT CONNECTED TO THE CLOUD"
                                         << "KNX Quillon not connected to the cloud"
                                         << "_ico_connection_local";
    QTest::newRow("count") << 11 << "UNKNOWN"
                           << "Unknown status"
                           << "_ico_connection_unknown";
    QTest::newRow("beyond") << 12 << "UNKNOWN"
                            << "Unknown status"
                            << "_ico_connection_unknown";
    QTest::newRow("negative") << -1 << "UNKNOWN"
                              << "Unknown status"
                              << "_ico_connection_unknown";
}

void TstConnectivityModel::textsAndIcons()
{
    QFETCH(int, status);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, icon);
    const ConnectivityModel model;
    QCOMPARE(model.getLocalizedStatusName(status), name);
    QCOMPARE(model.getLocalizedStatusDescription(status), description);
    QCOMPARE(model.getStatusIcon(status), icon);
}

void TstConnectivityModel::listHoldsTheStatesUpToDemoMode()
{
    ConnectivityModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 8);
    const QStringList names { "UNKNOWN", "OFFLINE", "OFFLINE PROGRAMMING", "ERROR", "TRYING TO CONNECT",
        "WAIT FOR CORE SERVICES", "CONNECTED LOCALLY", "DEMO MODE" };
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        QCOMPARE(model.data(index, ConnectivityModel::ROLE_NAME).toString(), names.at(row));
        QCOMPARE(model.data(index, ConnectivityModel::ROLE_ICON).toString(), model.getStatusIcon(row));
        QCOMPARE(model.data(index, ConnectivityModel::ROLE_DESCRIPTION).toString(),
            model.getLocalizedStatusDescription(row));
        QVERIFY(!model.data(index, Qt::DisplayRole).isValid());
    }
    QCOMPARE(model.roleNames().value(ConnectivityModel::ROLE_DESCRIPTION), QByteArray("description"));
}

QTEST_GUILESS_MAIN(TstConnectivityModel)
#include "tst_connectivitymodel.moc"
