// The element editor's pages in Qt Quick Tests against the program's network
// manager offline on the demo project: what the pages save is answered by the
// engine as a core would, and reaches the element store with that answer.

#include "../../support/offlinedemo.h"
#include "elementfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        testsupport::startOfflineDemo(m_core);
        installElementPages(engine, m_core.db.get(), m_core.thread->netman,
            QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"), QStringLiteral(ELEMENT_WINDOW));
    }

private:
    checks::OfflineCore m_core;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_elementpages, Setup)

#include "tst_qml_elementpages.moc"
