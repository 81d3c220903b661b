// Pictures of the notification centre and the presence-simulation views as a
// person sees them, in both themes and two window sizes. Run by hand under
// xvfb-run; writes PNGs into the folder given.

#include "../../../support/settle.h"

#include "../notifyfixture.h"

#include <theme/theme.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

namespace {

using testsupport::settle;

} // namespace

// Loads the stage window over the fixture, then walks through themes, sizes and stages and saves
// one picture for each. The exit code is 1 when either QML file fails to give a usable object.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    QQmlApplicationEngine engine;
    NotifyFixture::install(&engine);
    QQmlComponent fake(&engine, QUrl::fromLocalFile(QStringLiteral(NOTIFYVIEWS_DIR "/qml/FakeAppCore.qml")));
    QObject* appcore = fake.create();
    if (!appcore) {
        qCritical("FakeAppCore.qml: %s", qPrintable(fake.errorString()));
        return 1;
    }
    // Set before the window is loaded, since its bindings look up "appcore" while they are
    // created.
    engine.rootContext()->setContextProperty(QStringLiteral("appcore"), appcore);
    engine.load(QUrl::fromLocalFile(QStringLiteral(NOTIFYVIEWS_DIR "/shots/NotifyShots.qml")));
    // value(0) gives null for an empty list, so a QML file that fails to load ends at the check
    // below instead of reading past the list.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));

    QObject* fixture = engine.rootContext()->contextProperty(QStringLiteral("notifyFixture")).value<QObject*>();
    // Wednesday holds three hours, one of them with three actions; Monday and Saturday one each.
    const QVariantMap hour7 { { "15", QVariantMap { { "20", "1" } } }, { "5", QVariantMap { { "22", "0" } } },
        { "40", QVariantMap { { "20", "0" }, { "22", "1" } } } };
    // The nesting is hour, minute, item, value: here item 20 is switched on at 18:00 and off at
    // 22:30.
    const QVariantMap wednesday { { "7", hour7 }, { "18", QVariantMap { { "0", QVariantMap { { "20", "1" } } } } },
        { "22", QVariantMap { { "30", QVariantMap { { "20", "0" } } } } } };
    // The outer keys are weekdays, with 1 for Monday, 3 for Wednesday and 6 for Saturday.
    const QVariantMap week { { "3", wednesday },
        { "1", QVariantMap { { "9", QVariantMap { { "30", QVariantMap { { "22", "1" } } } } } } },
        { "6", QVariantMap { { "20", QVariantMap { { "10", QVariantMap { { "20", "1" } } } } } } } };
    // The fixture comes back from the context as a plain QObject, so the method is called by name;
    // a changed signature would show up only at run time.
    QMetaObject::invokeMethod(fixture, "setRecording", Q_ARG(QVariantMap, week));

    const QStringList stages { "centre", "centre_empty", "centre_drawer", "tile_stopped", "tile_playing", "detail",
        "hub_offline", "data_1", "data_2", "data_3", "editor_invalid", "elements" };
    const QList<QSize> sizes { QSize(1280, 800), QSize(480, 800) };
    // The wide window takes 11 of the 12 stages and the narrow one all 12, so two themes give 46
    // pictures.
    for (int themeId : { 0, 1 }) {
        theme->setTheme(themeId);
        for (const QSize& size : sizes) {
            window->resize(size);
            settle(200);
            for (const QString& stage : stages) {
                // The drawer stage is taken in the narrow window only.
                if (stage == QLatin1String("centre_drawer") && size.width() > 600)
                    continue;
                // Parameters of an untyped QML function are QVariants, so the argument has to be
                // passed as one for the call to match.
                QMetaObject::invokeMethod(window, "stage", Q_ARG(QVariant, stage));
                settle(500);
                // With the stage "detail", the dark theme and the narrow window this gives
                // detail_dark_480.png. Stage, theme and width are all in the name, so no picture
                // overwrites another from the same run.
                const QString name = QStringLiteral("%1/%2_%3_%4.png")
                                         .arg(out, stage, themeId ? QStringLiteral("dark") : QStringLiteral("light"))
                                         .arg(size.width());
                window->grabWindow().save(name);
            }
        }
    }
    return 0;
}
