// The element editor end to end: the program as a client of
// tavodesk-testcore --demo on a private mosquitto, adding through the pages;
// what is added shows in the element store only once the core's status is back.

#include "../../support/democoresuite.h"
#include "elementfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_suite.start();
        installElementPages(engine, m_suite.db(), m_suite.netman(), QStringLiteral(FAKE_APPCORE),
            QStringLiteral(ELEMENT_WINDOW));
    }

    void cleanupTestCase() { m_suite.stop(); }

private:
    testsupport::DemoCoreSuite m_suite;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_elementpages_core, Setup)

#include "tst_qml_elementpages_core.moc"
