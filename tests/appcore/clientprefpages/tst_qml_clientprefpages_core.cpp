// The date/time synchronisation editor end to end: the program's network manager and database
// manager as a client of tavodesk-testcore --demo on a private mosquitto. What the editor saves is
// read off the wire with mosquitto_sub, and the editor shows the clock driver the core answers.

#include "../../support/democoresuite.h"
#include "clientpreffixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_suite.start(testsupport::DemoCoreSuite::CaptureWire);
        installClientPrefPages(
            engine, m_suite.db(), QStringLiteral(FAKE_APPCORE), QStringLiteral(CLIENTPREF_WINDOW));
        m_suite.offerWire(engine, QStringLiteral("wire"));
    }

    void cleanupTestCase() { m_suite.stop(); }

private:
    TemporaryHome m_home;
    testsupport::DemoCoreSuite m_suite;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_clientprefpages_core, Setup)

#include "tst_qml_clientprefpages_core.moc"
