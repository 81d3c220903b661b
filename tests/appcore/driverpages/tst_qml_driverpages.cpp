// The driver and datapoint-type pages in Qt Quick Tests: the real database
// manager and driver store on the demo project, a recording application object
// and a stand-in preference window.

#include "driverfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installDriverPages(engine, new DbMan(engine), QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"),
            QStringLiteral(DRIVER_WINDOW));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_driverpages, Setup)

#include "tst_qml_driverpages.moc"
