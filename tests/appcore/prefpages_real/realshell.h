#pragma once

// The program's shell in demo mode in this process, as the program starts it, with a data folder
// of its own: what the suite and the picture tool of the real preference window share. It finds
// the root window and the preference window, logs the administrator in as the PIN check would,
// and records every warning that a view of the program writes.

#include <appcore/appcore.h>
#include <appcore/startup.h>
#include <database/persistent/objects/ps_object_user.h>
#include <theme/theme.h>

#include <support/jsonfiles.h>
#include <support/testhome.h>
#include <support/settle.h>

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>

namespace prefreal {

using User = database::persistent::objects::ps_object_user_t;

// Warnings, errors and criticals whose source or text is one of the program's views.
class ViewWarnings
{
public:
    void install()
    {
        self() = this;
        m_previous = qInstallMessageHandler(&ViewWarnings::handle);
    }
    void uninstall()
    {
        qInstallMessageHandler(m_previous);
        self() = nullptr;
    }
    QStringList take()
    {
        QMutexLocker lock(&m_mutex);
        const QStringList lines = m_lines;
        m_lines.clear();
        return lines;
    }

private:
    static ViewWarnings*& self()
    {
        static ViewWarnings* instance = nullptr;
        return instance;
    }
    static bool fromView(const QMessageLogContext& context, const QString& message)
    {
        const QString file = QString::fromUtf8(context.file ? context.file : "");
        if (file.startsWith(QLatin1String("qrc:/")))
            return true;
        return message.contains(QLatin1String("qrc:/")) && message.contains(QLatin1String(".qml"));
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        ViewWarnings* collector = self();
        if (collector && type != QtDebugMsg && type != QtInfoMsg && fromView(context, message)) {
            QMutexLocker lock(&collector->m_mutex);
            collector->m_lines << QStringLiteral("%1: %2").arg(QString::fromUtf8(context.file ? context.file : ""),
                                      message);
        }
        if (collector && collector->m_previous)
            collector->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    QMutex m_mutex;
    QStringList m_lines;
};

class RealShell
{
public:
    // Points the data, configuration and runtime folders into a temporary folder and turns demo
    // mode on; call it before the application object is made.
    bool prepareHome()
    {
        if (!m_home.isValid())
            return false;
        const QDir home(m_home.path());
        testsupport::useHome(m_home.path());
        return testsupport::writeJson(home.filePath(QStringLiteral("data/Velko/Tavodesk/conf/user_pref.json")),
            { { "demo_mode", true }, { "last_ver", "1.0.22" } });
    }

    // Starts the shell and waits until the demo project is on screen and the preference window is
    // loaded.
    bool start(int limitMs = 90000)
    {
        AppStartup::setIdentity();
        app = new AppCore;
        if (!app->startup()->startUp())
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < limitMs) {
            if (app->appGuiStatus() == NetMan::APP_GUI_STATUS_READY && app->appFrame() && prefWindow())
                break;
            testsupport::settle(100);
        }
        if (!prefWindow())
            return false;
        // The update notice opens once, a little after the start, and would cover the window.
        testsupport::settle(2500);
        QVariant notice = root()->property("_disclaimer");
        if (QObject* disclaimer = notice.value<QObject*>()) {
            if (disclaimer->property("opened").toBool())
                QMetaObject::invokeMethod(disclaimer, "close");
        }
        return true;
    }

    void shutDown()
    {
        if (!app)
            return;
        app->startup()->exitApp();
        app->startup()->shutDown();
        app = nullptr;
    }

    QQuickWindow* root() const { return app ? qobject_cast<QQuickWindow*>(app->getRoot()) : nullptr; }

    QQuickItem* prefWindow() const
    {
        QQuickWindow* window = root();
        return window ? window->findChild<QQuickItem*>(QStringLiteral("prefWindow")) : nullptr;
    }

    // The loader that holds the preference window and slides it in and out.
    QQuickItem* prefFrame() const
    {
        QQuickItem* pref = prefWindow();
        return pref ? pref->parentItem() : nullptr;
    }

    bool prefShown() const
    {
        QQuickItem* frame = prefFrame();
        return frame && frame->isVisible();
    }

    void loginAdmin()
    {
        app->theme()->setCurrentUserPermission(
            QStringLiteral("99"), User::USER_PERMISSION_USER_PREF | User::USER_PERMISSION_ADMIN_PREF);
    }

    // Calls a function of the preference window or of the root window with up to two arguments.
    QVariant callPref(const char* function, const QVariantList& arguments = {}) const
    {
        return call(prefWindow(), function, arguments);
    }
    QVariant callRoot(const char* function, const QVariantList& arguments = {}) const
    {
        return call(root(), function, arguments);
    }

    QQuickItem* currentPage() const
    {
        QQuickItem* pref = prefWindow();
        QQuickItem* stack = pref ? pref->findChild<QQuickItem*>(QStringLiteral("prefStack")) : nullptr;
        return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    QQuickItem* page(const QString& name) const
    {
        return callPref("page", { name }).value<QQuickItem*>();
    }

    int stackDepth() const { return callPref("prefStackCurrentIndex").toInt() + 1; }

    AppCore* app = nullptr;

private:
    static QVariant call(QObject* target, const char* function, const QVariantList& arguments)
    {
        QVariant result;
        const QVariant first = arguments.value(0);
        const QVariant second = arguments.value(1);
        switch (arguments.size()) {
        case 0:
            QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result));
            break;
        case 1:
            QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, first));
            break;
        default:
            QMetaObject::invokeMethod(
                target, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, first), Q_ARG(QVariant, second));
            break;
        }
        return result;
    }

    QTemporaryDir m_home;
};

} // namespace prefreal
