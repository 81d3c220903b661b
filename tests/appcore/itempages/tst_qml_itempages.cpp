// The item list, item detail, presence-simulation flags and GUI-function pages
// in Qt Quick Tests: the real database manager and stores on the demo project,
// a recording application object and a stand-in preference window.

#include "itemfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installItemPages(engine, new DbMan(engine), QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"),
            QStringLiteral(ITEM_WINDOW));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_itempages, Setup)

#include "tst_qml_itempages.moc"
