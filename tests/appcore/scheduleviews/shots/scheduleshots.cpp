// Pictures of the schedule editor's pages as a person sees them, in both
// themes and two window widths. Run by hand under xvfb-run; writes PNGs into
// the folder given.

#include "../schedulefixtures.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    QQmlApplicationEngine engine;
    installScheduleProject(&engine, QStringLiteral(SHOTS_DIR "/../qml/FakeAppCore.qml"));
    engine.load(QUrl::fromLocalFile(QStringLiteral(SHOTS_DIR "/Shots.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));

    const QStringList scenes { "overview", "tasklist", "detail-friday", "detail-sunrise", "actions-rgb",
        "actions-rgb-open" };
    for (int themeIndex : { 0, 1 }) {
        theme->setTheme(themeIndex);
        for (const QSize size : { QSize(1280, 800), QSize(480, 800) }) {
            window->resize(size);
            QTest::qWait(200);
            for (const QString& name : scenes) {
                QVariant page;
                QMetaObject::invokeMethod(window, "prepare", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, name));
                QTest::qWait(300);
                if (name == "actions-rgb-open") {
                    QMetaObject::invokeMethod(window, "openRgbWheels");
                    QTest::qWait(500);
                }
                const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(out, name, themeIndex ? "dark" : "light", QString::number(size.width()));
                window->grabWindow().save(file);
            }
        }
    }
    return 0;
}
