// The yardstick of the start-up bench: a bare QML window with the program's
// fonts, which prints "first frame" when its first frame is on screen.

#include <theme/uifont.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    uifont::registerFaces();
    QGuiApplication::setFont(uifont::font(uifont::Face::Book));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
            width: 1280; height: 800; visible: true
            Text { anchors.centerIn: parent; text: "Tavodesk"; font.pixelSize: 32 }
        }
    )");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::printf("first frame\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
