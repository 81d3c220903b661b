// The user pages end to end: the program's network manager as a client of
// tavodesk-testcore --demo on a private mosquitto, the database manager wired
// to it, and everything on the broker captured with mosquitto_sub.

#include "../../support/democoresuite.h"
#include "userfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_suite.start(testsupport::DemoCoreSuite::CaptureWire);
        installUserPages(engine, m_suite.db(), QStringLiteral(FAKE_APPCORE), QStringLiteral(USERS_WINDOW));
        m_suite.offerWire(engine, QStringLiteral("wireLog"));
    }

    void cleanupTestCase() { m_suite.stop(); }

private:
    testsupport::DemoCoreSuite m_suite;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_userpages_core, Setup)

#include "tst_qml_userpages_core.moc"
