#pragma once

// The screenshot tools' rounds: every stage of a tool in both themes and at both window widths
// (1280 and 480 by 800), each settled and saved as <folder>/<stage>_t<theme>_<width>.png.

#include "settle.h"

#include <theme/theme.h>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace testsupport {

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
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    if (!window || !theme)
        return 1;
    shotRounds(window, theme, stages, folder,
        [window](const QString& name) { QMetaObject::invokeMethod(window, "stage", Q_ARG(QVariant, name)); },
        settleMs);
    return 0;
}

} // namespace testsupport
