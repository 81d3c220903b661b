// Screenshots of the views the program makes on first use: the connection
// explanation, the notification centre, a dialog box and the PIN lock over
// the demo project, in both themes and at both window widths.
//
//   startshots [folder]      (under xvfb-run with Mesa GL)

#include <appcore/appcore.h>
#include <appcore/startup.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <support/jsonfiles.h>
#include <support/shotrounds.h>

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    QApplication application(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "/tmp/h19b/shots");
    AppStartup::setIdentity();
    const QString conf = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/conf/";
    if (!testsupport::writeJson(conf + "user_pref.json",
            { { "last_ver", "1.0.22" }, { "demo_mode", true }, { "discl_update", true } }))
        return 1;
    auto* app = new AppCore;
    if (!app->startup()->startUp())
        return 1;
    QElapsedTimer waited;
    waited.start();
    while (app->appGuiStatus() != NetMan::APP_GUI_STATUS_READY && waited.elapsed() < 60000)
        testsupport::settle(50);
    auto* window = qobject_cast<QQuickWindow*>(app->getRoot());
    QObject* frame = app->getAppFrame();
    if (!window || !frame || !app->theme())
        return 1;
    testsupport::settle(1500);

    QObject* open = nullptr;
    const auto closeOpen = [&open] {
        if (open)
            QMetaObject::invokeMethod(open, "close");
        open = nullptr;
    };
    testsupport::shotRounds(window, app->theme(), { "connectioninfo", "notifications", "dialog", "pinlock" }, folder,
        [&](const QString& stage) {
            closeOpen();
            QMetaObject::invokeMethod(window, "hidePinLock");
            testsupport::settle(500);
            if (stage == QLatin1String("connectioninfo")) {
                QMetaObject::invokeMethod(frame, "showConnectionInfo");
                open = window->findChild<QObject*>(QStringLiteral("infoboxConnection"));
            } else if (stage == QLatin1String("notifications")) {
                QMetaObject::invokeMethod(frame, "showNotificationsPopup");
                open = window->findChild<QObject*>(QStringLiteral("_notificationsDialog"));
            } else if (stage == QLatin1String("dialog")) {
                app->dlgBox(QStringLiteral("Check the connection"), QStringLiteral("The core did not answer."),
                    NetMan::MSG_LEVEL_WARNING, AppCore::MSG_BUTTONS_OK, AppCore::MSG_TAG_NO_VALIDATION, false);
                open = window->findChild<QObject*>(QStringLiteral("appDialog"));
            } else {
                app->showPinLock(QString(), QStringLiteral("shot"));
            }
        },
        1200);
    closeOpen();
    app->startup()->exitApp();
    app->startup()->shutDown();
    return 0;
}
