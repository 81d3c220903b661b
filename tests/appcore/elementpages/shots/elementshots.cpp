// Pictures of the element editor, both themes and both widths, over the
// program's network manager offline on the demo project:
// xvfb-run -a elementshots <folder>.

#include "../../../support/offlinedemo.h"
#include "../../../support/shotrounds.h"
#include "../elementfixture.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

static const char scene[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import Core.Elements 1.0

Window {
    id: shots
    visible: true
    width: 1280
    height: 800

    function rowOf(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row)
            if (page.entryAt(row).entryTag === tag)
                return row
        return -1
    }

    function openRow(page, tag) {
        page.entryAt(rowOf(page, tag)).emitActionEntryClicked()
    }

    function stage(name) {
        prefWindow.parent = shots.contentItem
        prefWindow.width = shots.width
        prefWindow.height = shots.height
        prefWindow.reset()
        appcore.reset()
        var detail = prefWindow.prefStackConfigVisuElementDetail
        if (name === "generic" || name === "lock" || name === "permissions") {
            prefWindow.adminWizardAdvanced(elementFixture.element("11"))
            if (name === "lock") {
                detail._element_lock_ui_enabled = true
                detail._element_lock_ui_behaviour_value = "1"
                openRow(detail, "elementDetailLock")
                return
            }
            openRow(detail, "elementDetailGeneric")
            if (name === "permissions") {
                openRow(prefWindow.prefStackConfigVisuElementDetailGeneric, "generic_permissions")
                prefWindow.prefStackConfigVisuElementDetailAuth.setOverride(true)
            }
            return
        }
        prefWindow.adminWizardBaisc(0)
        if (name === "add")
            return
        detail.openTypeSelection()
        var types = prefWindow.prefStackConfigVisuElementDetailTypeSelection
        if (name === "types")
            return
        types.choose(rowOf(types, String(Element.ELEMENT_TYPE_THERMOSTAT)))
        if (name === "thermostat") {
            detail._elementName = "Guest room heating"
            return
        }
        prefWindow.toolButton()
    }

    // The message box as the program shows it over the page.
    Rectangle {
        visible: appcore.dialogs.length > 0
        z: 10
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        height: 150
        radius: 8
        color: "#f4f4f4"
        border.color: "#888888"
        Column {
            anchors.centerIn: parent
            spacing: 12
            Text {
                text: appcore.dialogs.length > 0 ? appcore.dialogs[0].title : ""
                font.pixelSize: 18
                font.bold: true
                textFormat: Text.PlainText
            }
            Text {
                text: appcore.dialogs.length > 0 ? appcore.dialogs[0].text : ""
                font.pixelSize: 15
                textFormat: Text.PlainText
            }
        }
    }
}
)";

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = testsupport::shotFolder(argc, argv, "elementshots");
    checks::OfflineCore core;
    testsupport::startOfflineDemo(core);
    QQmlApplicationEngine engine;
    installElementPages(&engine, core.db.get(), core.thread->netman, QStringLiteral(FAKE_APPCORE),
        QStringLiteral(ELEMENT_WINDOW));
    return testsupport::shotTool(
        engine, scene, folder, { "add", "types", "thermostat", "noname", "generic", "lock", "permissions" });
}
