// The element editor end to end: the program as a client of
// tavodesk-testcore --demo on a private mosquitto, adding through the pages;
// what is added shows in the element store only once the core's status is back.

#include "../../db/dbmanchecks/democoreclient.h"
#include "elementfixture.h"

#include <QtQuickTest>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!m_client.start())
            qFatal("the test core did not start");
        m_db = std::make_unique<checks::DemoDbMan>();
        if (!m_db->wire(m_client.thread->netman))
            qFatal("the database manager could not be wired");
        m_db->db.createDatabase(m_client.loaded);
        installElementPages(engine, &m_db->db, m_client.thread->netman, QStringLiteral(FAKE_APPCORE),
            QStringLiteral(ELEMENT_WINDOW));
    }

    void cleanupTestCase()
    {
        m_db.reset();
        checks::flushDeletes();
    }

private:
    checks::DemoCoreClient m_client;
    std::unique_ptr<checks::DemoDbMan> m_db;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_elementpages_core, Setup)

#include "tst_qml_elementpages_core.moc"
