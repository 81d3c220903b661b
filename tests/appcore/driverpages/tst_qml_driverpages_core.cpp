// The driver pages against the program's network manager offline on the demo
// project: what the pages send is answered by the engine as a core would, and
// the driver list changes only with that answer.

#include "../../db/dbmanchecks/offlinecore.h"
#include "driverfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!m_core.start(netmantest::readJson(netmantest::DEMO_PERSISTENT)))
            qFatal("the offline core did not start");
        m_core.build();
        installDriverPages(engine, m_core.db.get(), QStringLiteral(QUICK_TEST_SOURCE_DIR "/../qml/FakeAppCore.qml"),
            QStringLiteral(DRIVER_WINDOW));
    }

private:
    checks::OfflineCore m_core;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_driverpages_core, Setup)

#include "tst_qml_driverpages_core.moc"
