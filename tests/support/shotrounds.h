#pragma once

// The screenshot tools' rounds: every stage of a tool in both themes and at both window widths
// (1280 and 480 by 800), each settled and saved as <folder>/<stage>_t<theme>_<width>.png.

#include "settle.h"
#include "standinwindow.h"

#include <theme/theme.h>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace testsupport {

// The folder a tool writes into: its first argument, else fallback; made when missing.
inline QString shotFolder(int argc, char** argv, const char* fallback)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromLatin1(fallback);
    QDir().mkpath(folder);
    return folder;
}

// Shows a suite's stand-in preference window (an Item) in window, kept at the window's size
// through the rounds' resizes.
inline QQuickItem* showStandIn(QQuickWindow& window, QObject* prefWindow)
{
    auto* root = qobject_cast<QQuickItem*>(prefWindow);
    root->setParentItem(window.contentItem());
    const auto fit = [&window, root] { root->setSize(window.size()); };
    QObject::connect(&window, &QQuickWindow::widthChanged, root, fit);
    QObject::connect(&window, &QQuickWindow::heightChanged, root, fit);
    fit();
    window.show();
    return root;
}

inline void shotRounds(QQuickWindow* window, Theme* theme, const QStringList& stages, const QString& folder,
    const std::function<void(const QString&)>& stage, int settleMs = 400)
{
    for (int themeId : { 0, 1 }) {
        for (const QSize& size : { QSize(1280, 800), QSize(480, 800) }) {
            theme->setTheme(themeId);
            window->resize(size);
            for (const QString& name : stages) {
                stage(name);
                settle(settleMs);
                window->grabWindow().save(
                    QStringLiteral("%1/%2_t%3_%4.png").arg(folder, name).arg(themeId).arg(size.width()));
            }
        }
    }
}

// A tool whose scene is a QML Window with a function stage(name): loads the scene into the
// engine (its context set up already), runs the rounds into the folder and answers the exit code.
inline int shotTool(QQmlApplicationEngine& engine, const char* scene, const QString& folder,
    const QStringList& stages, int settleMs = 400)
{
    QDir().mkpath(folder);
    engine.loadData(scene);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    Theme* theme = engineTheme(engine);
    if (!window || !theme)
        return 1;
    shotRounds(window, theme, stages, folder,
        [window](const QString& name) { QMetaObject::invokeMethod(window, "stage", Q_ARG(QVariant, name)); },
        settleMs);
    return 0;
}

} // namespace testsupport
