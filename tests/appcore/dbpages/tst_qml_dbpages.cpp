// The project-database settings pages in Qt Quick Tests: the real database manager on a temporary
// data root, with stand-ins for the application object and the preference window.

#include "dbpagessetup.h"

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Before anything asks for the standard folders.
    void applicationAvailable() { useTemporaryHome(m_home); }

    void qmlEngineAvailable(QQmlEngine* engine) { installDbPages(engine, m_home.path() + QStringLiteral("/data")); }

private:
    QTemporaryDir m_home;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_dbpages, Setup)

#include "tst_qml_dbpages.moc"
