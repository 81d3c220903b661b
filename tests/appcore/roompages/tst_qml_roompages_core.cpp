// The room page end to end: the program's network manager as a client of
// tavodesk-testcore --demo on a private mosquitto, the database manager wired
// to it as the program wires it, and the page saving through it.

#include "../../db/dbmanchecks/democoreclient.h"
#include "roomfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // Made only now: the manager's theme needs the application that the test main makes after
        // this object.
        m_client = std::make_unique<checks::DemoCoreClient>();
        m_manager = std::make_unique<checks::DemoDbMan>();
        if (!m_client->start())
            qFatal("the test core did not start");
        NetMan* netman = m_client->thread->netman;
        if (!m_manager->wire(netman))
            qFatal("the database manager could not be wired");
        m_manager->db.connectNetMan();
        m_manager->db.createDatabase(m_client->loaded);
        installRoomPages(engine, &m_manager->db, netman,
            QStringLiteral(QUICK_TEST_SOURCE_DIR "/../qml/FakeAppCore.qml"), QStringLiteral(ROOM_WINDOW));
    }

    void cleanupTestCase() { m_manager->db.disconnectNetMan(); }

private:
    std::unique_ptr<checks::DemoCoreClient> m_client;
    std::unique_ptr<checks::DemoDbMan> m_manager;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_roompages_core, Setup)

#include "tst_qml_roompages_core.moc"
