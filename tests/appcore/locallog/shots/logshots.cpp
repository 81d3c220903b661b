// Pictures of the "Log" page as a person sees it, in both themes and two window sizes, over the
// same stand-ins as the page suite. Run by hand under xvfb-run; writes PNGs into the folder given.

#include "../../../support/shotrounds.h"

#include "pagesetup.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

const char* const scene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Core.Theme 1.0
Window {
    id: window
    visible: true
    color: ThemeMan.colorPrefMainBkg
    property Item page: null

    function open(file, enabled, mode) {
        if (page)
            page.destroy()
        programStandIns.reset()
        appcore.shareMode = mode
        dbman.user_pref.log_enabled = enabled
        var component = Qt.createComponent("qrc:/" + file + ".qml")
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return
        }
        page = component.createObject(frame, { visible: false })
        page.push()
        page.visible = true
    }

    Item {
        id: frame
        anchors.fill: parent
    }
}
)";


} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QString folder = application.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(folder);
    registerPageTypes();
    QQmlApplicationEngine engine;
    if (!installStandIns(&engine))
        return 1;
    engine.loadData(scene);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));
    theme->setCurrentUserPermission(QStringLiteral("1"), 0x20);
    struct Shot
    {
        const char* file;
        bool enabled;
        const char* mode;
    };
    const QMap<QString, Shot> shots {
        { "log", { "PrefStack_Client_Log", true, "mail" } },
        { "log_off", { "PrefStack_Client_Log", false, "share" } },
        { "log_level", { "PrefStack_Client_Log_Level", true, "" } },
    };
    testsupport::shotRounds(window, theme, shots.keys(), folder, [window, &shots](const QString& name) {
        const Shot& shot = shots[name];
        QMetaObject::invokeMethod(window, "open", Q_ARG(QVariant, QString::fromLatin1(shot.file)),
            Q_ARG(QVariant, shot.enabled), Q_ARG(QVariant, QString::fromLatin1(shot.mode)));
    });
    return 0;
}
