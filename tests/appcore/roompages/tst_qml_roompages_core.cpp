// The room page end to end: the program's network manager as a client of
// tavodesk-testcore --demo on a private mosquitto, the database manager wired
// to it as the program wires it, and the page saving through it.

#include "../../support/democoresuite.h"
#include "roomfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_suite.start();
        installRoomPages(engine, m_suite.db(), m_suite.netman(), QStringLiteral(FAKE_APPCORE),
            QStringLiteral(ROOM_WINDOW));
    }

    void cleanupTestCase() { m_suite.stop(); }

private:
    testsupport::DemoCoreSuite m_suite;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_roompages_core, Setup)

#include "tst_qml_roompages_core.moc"
