// NetMan's astronomical data: the core's own while a core is connected, else
// computed for the installation's location and this computer's time zone,
// fraction included. Registered once per time zone of interest; the test's
// process gets the zone in TZ and the expected hours in NETMAN_EXPECTED_ZONE.

#include "netmanfixture.h"

#include <datamodels/connectivitymodel.h>
#include <heliodial/heliodial.h>

#include <QSignalSpy>
#include <QtTest>

using namespace netmantest;

class TestNetManAstronomy : public QObject
{
    Q_OBJECT

private:
    ConfigRoot m_root;

    static QJsonObject answer(NetMan& netman)
    {
        QSignalSpy answers(&netman, &NetMan::processRtAstronomicalChanged);
        netman.onGuiRequestRtGetAstronomical();
        return answers.count() == 1 ? answers.first().first().toJsonObject() : QJsonObject();
    }

private slots:
    // The demo house in Freiburg, computed here as the sun position library
    // computes it for this zone.
    void theDemoComputesForThisZone()
    {
        NetMan demo;
        demo.initialize(NetMan::NET_MAN_MODE_OFFLINE, true, "0", m_root.path(), false, QString(), false);
        const QJsonObject data = answer(demo);
        const double zone = qEnvironmentVariableIsSet("NETMAN_EXPECTED_ZONE")
            ? qEnvironmentVariable("NETMAN_EXPECTED_ZONE").toDouble()
            : data.value("timezone").toString().toDouble();
        if (qEnvironmentVariableIsSet("NETMAN_EXPECTED_ZONE"))
            QCOMPARE(data.value("timezone").toString(), qEnvironmentVariable("NETMAN_EXPECTED_ZONE"));

        schedulers::heliodial_t sun(47.9959, 7.8522, zone);
        QCOMPARE(data.value("sunrice").toString(), QVariant(sun.getSunrise(false)).toString());
        QCOMPARE(data.value("sunset").toString(), QVariant(sun.getSunset(false)).toString());
        QCOMPARE(data.value("daylen").toString(), QVariant(sun.getDaylen(false)).toString());
        QCOMPARE(data.value("declination").toString(), QString::number(sun.getDeclination(), 'f', 7));
        QCOMPARE(data.value("azimuth").toString().split('.').last().size(), 7);
        QVERIFY(!data.value("sunrice").toString().isEmpty());
    }

    // Without a connected core the data is computed too, each time anew.
    void withoutACoreItIsComputedEachTime()
    {
        QVERIFY(m_root.installDemo("1"));
        QVERIFY(m_root.writeBrokerConfig("1", unreachableBroker()));
        NetMan offline;
        offline.initialize(NetMan::NET_MAN_MODE_OFFLINE, false, "1", m_root.path(), false, QString(), false);
        QVERIFY(!answer(offline).value("sunrice").toString().isEmpty());
        QVERIFY(!answer(offline).value("sunrice").toString().isEmpty());
        offline.uninitialize();

        NetMan client;
        client.initialize(NetMan::NET_MAN_MODE_CLIENT, false, "1", m_root.path(), false, "127.0.0.1", true);
        const QJsonObject computed = answer(client);
        QVERIFY(computed.value("sunrice").toString()
            != readJson(DEMO_REALTIME).value("astronomical").toObject().value("sunrice").toString());

        client.onServerPresentation("server@core", "all", true, QJsonObject());
        QCOMPARE(answer(client), client.database()->getRealtime()->readPlace("astronomical").toObject());
    }
};

QTEST_GUILESS_MAIN(TestNetManAstronomy)
#include "tst_netman_astronomy.moc"
