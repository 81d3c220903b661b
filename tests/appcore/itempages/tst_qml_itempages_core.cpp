// The item pages end to end: the program's network manager as a client of
// tavodesk-testcore --demo on a private mosquitto, the real database manager
// on the project the core sent, and the pages over it. What the pages send is
// held by the core, and the store and list change only with its answer.

#include "../../db/dbmanchecks/democoreclient.h"
#include "itemfixture.h"

#include <QtQuickTest>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!m_client.start())
            qFatal("the demo core did not start");
        m_db = std::make_unique<DbMan>();
        m_db->setResponseTimeout(3000);
        m_db->setNetworkManager(m_client.thread->netman);
        m_db->createDatabase(m_client.loaded);
        m_db->connectivity()->setStatus(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL);
        installItemPages(engine, m_db.get(), QStringLiteral(QUICK_TEST_SOURCE_DIR "/../qml/FakeAppCore.qml"),
            QStringLiteral(ITEM_WINDOW));
    }

private:
    // The manager goes before the client whose network manager it talks to.
    checks::DemoCoreClient m_client;
    std::unique_ptr<DbMan> m_db;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_itempages_core, Setup)

#include "tst_qml_itempages_core.moc"
