// The file browser of the scene in Qt Quick Tests, over real folders, with a
// recording application object and database manager.

#include "filefixture.h"

#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { registerFileDialogTypes(); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        installFileDialogStandIns(engine, QStringLiteral(FILEDIALOG_STANDINS));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml_filedialog, Setup)

#include "tst_qml_filedialog.moc"
