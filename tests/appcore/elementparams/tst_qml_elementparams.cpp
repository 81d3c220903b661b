// The element parameter, selection and functions pages in Qt Quick Tests: the
// real database manager and stores on the demo project, a recording
// application object and a stand-in preference window with a stand-in element
// page that holds the working copy.

#include "elementfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installElementPages(engine, new DbMan(engine), QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"),
            QStringLiteral(ELEMENT_WINDOW));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_elementparams, Setup)

#include "tst_qml_elementparams.moc"
