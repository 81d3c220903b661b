#include "prefsetup.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { registerPrefTypes(); }
    void qmlEngineAvailable(QQmlEngine* engine) { installPrefStandIns(engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_prefwindow, Setup)

#include "tst_qml_prefwindow.moc"
