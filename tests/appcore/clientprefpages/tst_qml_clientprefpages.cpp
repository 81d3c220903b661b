// The client preference and date/time pages in Qt Quick Tests: the real database manager on the
// demo project with its preferences file in a temporary home, a recording application object and a
// stand-in preference window.

#include "clientpreffixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installClientPrefPages(engine, new DbMan(engine),
            QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"), QStringLiteral(CLIENTPREF_WINDOW));
    }

private:
    TemporaryHome m_home;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_clientprefpages, Setup)

#include "tst_qml_clientprefpages.moc"
