// The rule pages end to end: the program's network manager as a client of
// tavodesk-testcore --demo on a private mosquitto, the real database manager on
// the project the core sent, and the pages over it. A rule leaves the list only
// with the core's answer.

#include "../../support/democoresuite.h"
#include "rulefixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_suite.start();
        installRulePages(engine, m_suite.db(), QStringLiteral(FAKE_APPCORE), QStringLiteral(RULE_WINDOW));
    }

    void cleanupTestCase() { m_suite.stop(); }

private:
    testsupport::DemoCoreSuite m_suite;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_rulepages_core, Setup)

#include "tst_qml_rulepages_core.moc"
