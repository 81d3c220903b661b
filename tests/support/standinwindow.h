#pragma once

// The settings-page suites' stand-in preference window: a QML file of the
// suite's own holding the pages under test, made once per engine and offered
// to the pages under the name they look it up by, "prefWindow"; and calls of
// such a window's or page's QML functions from C++ (the picture tools).

#include <theme/theme.h>

#include <QGenericArgument>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace testsupport {

// The pages look the window up by name while their bindings first run: the
// name is set between the window's creation and its completion.
inline QObject* installStandInWindow(QQmlEngine* engine, const QString& file)
{
    QQmlContext* context = engine->rootContext();
    QQmlComponent component(engine, QUrl::fromLocalFile(file));
    QObject* window = component.beginCreate(context);
    if (!window)
        qFatal("%s", qPrintable(component.errorString()));
    window->setParent(engine);
    context->setContextProperty(QStringLiteral("prefWindow"), window);
    component.completeCreate();
    return window;
}

// The engine's ThemeMan, which the pages read.
inline Theme* engineTheme(QQmlEngine& engine)
{
    return engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
}

// The engine's ThemeMan on the first theme with the administrator logged in, who alone sees the
// settings pages' rows.
inline Theme* adminTheme(QQmlEngine& engine)
{
    Theme* theme = engineTheme(engine);
    theme->setTheme(0);
    theme->setCurrentUserPermission(QStringLiteral("99"), -1);
    return theme;
}

// A page of the window by the object id its page table gives it.
inline QObject* page(QObject* prefWindow, const char* objectId)
{
    return prefWindow->property(objectId).value<QObject*>();
}

// Calls a QML function with up to two arguments; QML functions take and give QVariant.
inline QVariant callQml(QObject* object, const char* method, const QVariantList& args = {})
{
    QVariant result;
    QGenericArgument a[2];
    for (int i = 0; i < args.size() && i < 2; ++i)
        a[i] = Q_ARG(QVariant, args.at(i));
    QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1]);
    return result;
}

} // namespace testsupport
