#include "pagesetup.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { registerPageTypes(); }

    // The pages find the program's objects by their context names, as they do in the program.
    void qmlEngineAvailable(QQmlEngine* engine) { installStandIns(engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_logpages, Setup)

#include "tst_qml_logpages.moc"
