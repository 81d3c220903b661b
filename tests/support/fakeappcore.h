#pragma once

// The Qt Quick suites' stand-in for the application object: a QML file of the
// suite's own that records what the views ask for, made once per engine and
// offered to the views under the name they use, "appcore".

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

namespace testsupport {

inline QObject* installFakeAppCore(QQmlEngine* engine, const QString& file)
{
    QQmlComponent fake(engine, QUrl::fromLocalFile(file));
    QObject* appcore = fake.create();
    if (!appcore)
        qFatal("%s: %s", qPrintable(file), qPrintable(fake.errorString()));
    appcore->setParent(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("appcore"), appcore);
    return appcore;
}

} // namespace testsupport
