// The ETS import wizard's pages end to end: the real import steps and a real
// database manager on an offline project, a stand-in core answering its item
// requests, and a QML stand-in for the preference window.

#include "wizardapp.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installWizard(engine);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_etswizard, Setup)

#include "tst_qml_etswizard.moc"
