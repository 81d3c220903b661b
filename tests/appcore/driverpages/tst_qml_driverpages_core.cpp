// The driver pages against the program's network manager offline on the demo
// project: what the pages send is answered by the engine as a core would, and
// the driver list changes only with that answer.

#include "../../support/offlinedemo.h"
#include "driverfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        testsupport::startOfflineDemo(m_core);
        installDriverPages(engine, m_core.db.get(), QStringLiteral(FAKE_APPCORE),
            QStringLiteral(DRIVER_WINDOW));
    }

private:
    checks::OfflineCore m_core;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_driverpages_core, Setup)

#include "tst_qml_driverpages_core.moc"
