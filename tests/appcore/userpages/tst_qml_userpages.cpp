// The user and permission pages in Qt Quick Tests: the real database manager
// and user store on the demo project, a recording application object and a
// stand-in preference window.

#include "userfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installUserPages(engine, new DbMan(engine), QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"),
            QStringLiteral(USERS_WINDOW));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_userpages, Setup)

#include "tst_qml_userpages.moc"
