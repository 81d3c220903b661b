// The item pages end to end: the program's network manager as a client of
// tavodesk-testcore --demo on a private mosquitto, the real database manager
// on the project the core sent, and the pages over it. What the pages send is
// held by the core, and the store and list change only with its answer.

#include "../../support/democoresuite.h"
#include "itemfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_suite.start();
        m_suite.db()->setResponseTimeout(3000);
        installItemPages(engine, m_suite.db(), QStringLiteral(FAKE_APPCORE), QStringLiteral(ITEM_WINDOW));
    }

    void cleanupTestCase() { m_suite.stop(); }

private:
    testsupport::DemoCoreSuite m_suite;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_itempages_core, Setup)

#include "tst_qml_itempages_core.moc"
