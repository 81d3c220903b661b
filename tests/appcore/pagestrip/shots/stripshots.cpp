// Pictures of the page strip as a person sees it: the home page's room tiles
// and a room page, in both themes and two window widths, over the demo
// project. Run by hand under xvfb-run; writes PNGs into the folder given.

#include <appcore/appcore.h>
#include <appcore/pagestrip.h>

#include <dbman/dbman.h>
#include <guifuncstore/favorites.h>
#include <theme/theme.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

namespace {

// The page strip works on the item named appFrame and is placed into the layout named
// _mainSwipeViewLayout, so both object names must stay. The two empty functions stand for calls
// made on the frame. Each change of the layout's size passes through the geometry script, which is
// how window->resize() reaches the theme's sizes.
const char* const scene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import "qrc:/PageStripGeometry.js" as Geometry
Window {
    visible: true
    color: ThemeMan.colorMainBkg
    Rectangle {
        objectName: "appFrame"
        anchors.fill: parent
        color: ThemeMan.colorMainBkg
        property bool mainAdminBtnAddDisabled: false
        function gotoHome() {}
        function showLoadingScreen(value, lockId) {}
        RowLayout {
            objectName: "_mainSwipeViewLayout"
            anchors.fill: parent
            onWidthChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)
            onHeightChanged: Geometry.resizeRenderingSize(ThemeMan, width, height)
        }
    }
}
)";

// Keeps the event loop turning for at least ms milliseconds, so timers, bindings and animations
// can advance. Deferred deletions are sent by hand because main() never enters exec(), and
// processEvents() alone would leave objects released with deleteLater() alive.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Reads the demo project from the compiled-in resources, and does so anew at each call. Content
// that does not parse gives an empty object.
QJsonObject demo()
{
    QFile file(QStringLiteral(":/conf/demo/0/database_persistent.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Sets up the strip once, then rebuilds its pages for each theme and size. The two themes, two
// sizes and two pages give eight pictures.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    auto* app = new AppCore;
    auto* dbman = new DbMan(app);
    QQmlApplicationEngine engine;
    // Both names must be in the context before the scene and the strip's own components are
    // created, since these may look them up at once.
    engine.rootContext()->setContextProperty(QStringLiteral("appcore"), app);
    engine.rootContext()->setContextProperty(QStringLiteral("dbman"), dbman);
    engine.loadData(scene);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    QObject* frame = window->findChild<QObject*>(QStringLiteral("appFrame"));
    // The strip gets its engine, data, theme and frame before any component is created or page
    // built.
    app->pageStrip()->useScene(&engine, dbman, theme, frame);
    app->createComponents();
    app->setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);
    dbman->createElementStore(demo().value("elements").toObject());
    dbman->createUserStore(demo().value("users").toObject());
    dbman->setFavorites(new Favorites(dbman));
    // Key 99 with permission -1, which sets every permission bit, so no tile is left out for want
    // of a right.
    theme->setCurrentUserPermission(QStringLiteral("99"), -1);

    const QList<QSize> sizes { QSize(1280, 800), QSize(480, 800) };
    for (int themeId : { 0, 1 }) {
        for (const QSize& size : sizes) {
            theme->setTheme(themeId);
            window->resize(size);
            settle(300);
            // The old pages are cleared and the wait lets their deferred deletion run before new
            // ones are built, so a picture never mixes tiles of two themes or sizes.
            app->clearPages();
            settle(100);
            app->buildPages();
            // Room tiles are made in slices after buildPages() returns, hence the longer wait.
            settle(1500);
            // For the dark theme at 480 pixels the files are home_dark_480.png and
            // room_dark_480.png.
            const QString tag = QStringLiteral("%1_%2").arg(themeId ? "dark" : "light").arg(size.width());
            window->grabWindow().save(out + QStringLiteral("/home_%1.png").arg(tag));
            app->gotoRoom(QStringLiteral("1"));
            settle(1000);
            window->grabWindow().save(out + QStringLiteral("/room_%1.png").arg(tag));
        }
    }
    // The engine is a local object that goes away at the return. Waiting here lets the pages be
    // deleted while it still exists.
    app->clearPages();
    settle(100);
    return 0;
}
