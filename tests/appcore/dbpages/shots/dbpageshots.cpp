// Pictures of the project-database pages as a person sees them, in both themes and two window
// sizes, over the same manager and stand-ins as the page suite. The dialogs the pages ask for are
// shown in the theme's dialog, as the root window would. Run by hand under xvfb-run; writes PNGs
// into the folder given.

#include "../../../support/shotrounds.h"

#include "../dbpagessetup.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVariant>

namespace {

const char* const scene = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0
Window {
    id: window
    visible: true
    color: ThemeMan.colorPrefMainBkg
    property Item page: null

    function open(file) {
        if (page)
            page.destroy()
        var component = Qt.createComponent("qrc:/" + file + ".qml")
        if (component.status !== Component.Ready) {
            console.error(component.errorString())
            return
        }
        page = component.createObject(frame, { visible: false })
        page.push()
        page.visible = true
    }

    function showLastDialog() {
        var shown = appcore.dialogs[appcore.dialogs.length - 1]
        if (!shown)
            return
        dialog.title = shown.text
        dialog.informativeText = shown.description
        dialog.open()
    }

    function stage(name) {
        programStandIns.reset()
        pageFixtures.resetProject()
        dialog.close()
        if (page && page.updateHint) {
            page.updateHint.close()
            page.terminalFloorChoice.close()
        }
        switch (name) {
        case "exportwarning":
            open("PrefStack_Config_Export_Import")
            dbman.backupRestoreStatusChanged(15)
            showLastDialog()
            break
        case "exportimport":
            open("PrefStack_Config_Export_Import")
            break
        case "updatehint":
            open("PrefStack_Config_Export_Import")
            page.showUpdateHint()
            break
        case "terminalfloors":
            open("PrefStack_Config_Export_Import")
            page.terminalFloorChoice.title = "Select the floors to import"
            page.terminalFloorChoice.choices = ["Ground floor", "First floor", "Attic", "Garden and garage"]
            page.terminalFloorChoice.open()
            page.terminalFloorChoice.choose(2)
            page.terminalFloorChoice.choose(0)
            break
        case "astrostatus":
            open("PrefStack_Config_DateTime_Astroclock_Status")
            break
        case "astropref":
            open("PrefStack_Config_DateTime_Astroclock_Pref")
            break
        case "sequence":
            appcore.baosMode = false
            open("PrefStack_Config_Plugins_Smartbuttons")
            break
        case "sequenceoff":
            appcore.baosMode = false
            open("PrefStack_Config_Plugins_Smartbuttons")
            page.setEnabled(false)
            page.unlink("rgbKey")
            break
        case "timeout":
            open("PrefStack_Config_Plugins_Smartbuttons_timeout")
            page.selection = 120
            page.mainListFilter.update()
            break
        case "pairing":
            open("PrefStack_Config_Client")
            break
        case "userdata":
            open("PrefStack_Baos_Userdata")
            break
        }
    }

    // The page's title as the preference window's bar shows it.
    Rectangle {
        id: bar
        width: parent.width
        height: 50
        color: ThemeMan.colorPrefMainBkg

        Control_Text {
            anchors.centerIn: parent
            text: window.page ? window.page.preftitle : ""
            color: ThemeMan.colorPrefTableCellTitle
            font.pixelSize: ThemeMan.sizePrefTableCellTitle
            font.bold: true
        }
    }

    Item {
        id: frame
        anchors.top: bar.bottom
        width: parent.width
        height: parent.height - bar.height
    }

    // Filled as the root window's dialog.
    Control_Dialog {
        id: dialog
        parent: Overlay.overlay
        modal: true
        dim: true
        standardButtons: Dialog.Ok
        width: Math.min(frame.width - 40, 640)
        contentItem: Control_Text {
            text: dialog.informativeText
            color: ThemeMan.colorDlgText
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: ThemeMan.sizeDlgText
            wrapMode: Text.Wrap
        }
    }
}
)";


} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useTemporaryHome(home);
    QGuiApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);

    QQmlApplicationEngine engine;
    if (!installDbPages(&engine, home.path() + QStringLiteral("/data")))
        return 1;
    engine.loadData(scene);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Core.Theme", 1, 0, "ThemeMan"));

    const QStringList stages { "exportwarning", "exportimport", "updatehint", "terminalfloors", "astrostatus", "astropref", "sequence", "sequenceoff",
        "timeout", "pairing", "userdata" };
    // The first stage waits longer: it makes the export the warning is about.
    testsupport::shotRounds(window, theme, { stages.first() }, out,
        [window](const QString& stage) { QMetaObject::invokeMethod(window, "stage", Q_ARG(QVariant, stage)); },
        1200);
    testsupport::shotRounds(window, theme, stages.mid(1), out,
        [window](const QString& stage) { QMetaObject::invokeMethod(window, "stage", Q_ARG(QVariant, stage)); },
        500);
    return 0;
}
