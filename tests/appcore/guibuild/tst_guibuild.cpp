// The GUI build over tiny views of the test's own: one view that cannot be
// compiled ends the start-up with its error in the log and exit code 3,
// instead of a wait that never ends. One start per process (the managers are
// process-wide), so the broken view is picked by the test's command line.

#include <appcore/appcore.h>
#include <appcore/guibuild.h>
#include <appcore/startup.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <support/jsonfiles.h>

namespace {

QStringList criticals;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg)
        criticals << message;
}

const char* const tinyRoot = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    objectName: "appWindow"
    property var themeManager: null
    signal readyGui()
    function loadPref() { appcore.onPreferenceLoaded() }
    Item { objectName: "appFrame" }
    Timer { interval: 0; running: true; onTriggered: readyGui() }
}
)";

} // namespace

class TestGuiBuild : public QObject
{
    Q_OBJECT

private slots:
    void aBrokenViewEndsTheStartUp()
    {
        const QString broken = qEnvironmentVariable("BROKEN_VIEW");
        QTemporaryDir views;
        QVERIFY(testsupport::writeFile(views.filePath("main_Loading.qml"), tinyRoot));
        for (int i = 0; i < GuiBuild::componentCount; ++i) {
            const QString file = QString::fromLatin1(GuiBuild::componentFile(i));
            QVERIFY(testsupport::writeFile(
                views.filePath(file), file == broken ? "import QtQuick 2.15\nItem { width: }\n" : "import QtQuick 2.15\nItem {}\n"));
        }
        AppStartup::setIdentity();
        auto* app = new AppCore;
        app->guiBuild()->setBase(QUrl::fromLocalFile(views.path() + "/"));
        QSignalSpy status(app, &AppCore::appGuiStatusChanged);
        QVERIFY(app->startup()->startUp());

        qInstallMessageHandler(collect);
        // A limit for the test itself: a start-up that hangs fails here.
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(99); });
        const int code = QCoreApplication::exec();
        qInstallMessageHandler(nullptr);
        app->startup()->shutDown();

        if (broken.isEmpty()) {
            QCOMPARE(code, 0);
            QVERIFY(criticals.isEmpty());
            return;
        }
        QCOMPARE(code, 3);
        QCOMPARE(app->guiBuild()->exitCode(), 3);
        QVERIFY2(criticals.join('\n').contains(QStringLiteral("The view %1 could not be loaded").arg(broken)),
            qPrintable(criticals.join('\n')));
        // The build never got as far as the initialised GUI.
        for (const QList<QVariant>& emitted : status)
            QVERIFY(emitted.at(0).toInt() < 1);
    }
};

QTEST_MAIN(TestGuiBuild)
#include "tst_guibuild.moc"
