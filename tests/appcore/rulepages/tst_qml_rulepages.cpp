// The rule and notification pages in Qt Quick Tests: the real database
// manager and stores on the demo project, a recording application object and a
// stand-in preference window.

#include "rulefixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installRulePages(engine, new DbMan(engine), QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"),
            QStringLiteral(RULE_WINDOW));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_rulepages, Setup)

#include "tst_qml_rulepages.moc"
