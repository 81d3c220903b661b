// The room and design pages in Qt Quick Tests: the real database manager over
// the network manager offline, whose engine answers every request as a core
// would, a recording application object and a stand-in preference window.

#include "../../support/offlinedemo.h"
#include "roomfixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        testsupport::startOfflineDemo(m_core);
        installRoomPages(engine, m_core.db.get(), m_core.thread->netman,
            QStringLiteral(QUICK_TEST_SOURCE_DIR "/FakeAppCore.qml"), QStringLiteral(ROOM_WINDOW));
    }

private:
    checks::OfflineCore m_core;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_roompages, Setup)

#include "tst_qml_roompages.moc"
