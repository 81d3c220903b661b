import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.AppCore 1.0
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0

// The sequences that concern one element: each row shows the sequence's name
// and the icons of its steps; a row opens the sequence, the add button makes
// a new one. The application shell hands over the list and the element.
Template_RenderingDetail {
    id: _scenario_overview

    property ScenarioList scenarios: null
    property Element element: null

    readonly property string dlgBoxTooManyElementsPerRoomHeader: ""
    readonly property string dlgBoxTooManyElementsPerRoomBody:
        qsTr("Max. allowed element count reached: %1",
             "Message to show for too max. element count reached, when trying to create new sequence")
            .arg(appcore.limitElements)
    readonly property string dlgDeleteScenarioHeader: ""
    readonly property string dlgDeleteScenarioBody:
        qsTr("Are you sure you want delete the sequence?", "The message to show if the user wants to delete a sequence")

    // Project editing only where the project can be written back.
    readonly property bool addAllowed: appcore.ideConfigMode
                                       || !appcore.getAppKnxBaosMode() || appcore.getAppKnxBaosWriteBack()

    header.renderingHeaderDetailTitle: qsTr("Sequences", "The header for Scenario_Overview")
    header.icon.controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_szenario"
    header.backButtonMode: header.backButtonModeBack
    header.saveButtonMode: header.saveButtonModeNone
    header.renderingHeaderDetailShowAddbutton: false
    header.renderingHeaderDetailHideToolbar: true

    function _refresh() {
        if (scenarios)
            scenarios.refresh()
    }

    function addScenario() {
        if (!scenarios)
            return
        if (scenarios.isElementLimitPerRoomExceeded()) {
            appcore.dlgBox(dlgBoxTooManyElementsPerRoomHeader, dlgBoxTooManyElementsPerRoomBody,
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        appcore.showScenarioEdtiorView(scenarios.createScenario(), "ActionList")
    }

    function openScenario(index) {
        if (scenarios)
            appcore.showScenarioEdtiorView(scenarios.getScenarioAtIndex(index), "ActionList")
    }

    function askDelete(index) {
        appcore.dlgBox(dlgDeleteScenarioHeader, dlgDeleteScenarioBody, AppCore.MSG_LEVEL_NEUTRAL,
                       AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, index, false, _scenario_overview)
    }

    // The answer of the delete question; the tag is the row.
    function dlgCallback(index, accepted) {
        if (accepted && scenarios)
            scenarios.removeScenarioAtIndex(index, true)
    }

    // Leaves the editor when the logged-in user loses the scene permission,
    // also while the action list covers the overview: a stack view hides
    // every page below its top, and the action list must close as well.
    function _checkPermission() {
        if (!element)
            return
        if (isUserPermissionGranted(ThemeMan.cur_user, CoreUser.USER_PERMISSION_SCENARY, element.auth))
            return
        var stack = _stackView()
        if (!stack)
            return
        var own = -1
        for (var i = stack.depth - 1; i >= 0; --i) {
            if (stack.get(i, StackView.DontLoad) === _scenario_overview) {
                own = i
                break
            }
        }
        // Not on the stack: the editor is closed already.
        if (own < 0)
            return
        for (var j = stack.depth - 1; j > own; --j) {
            var page = stack.get(j, StackView.DontLoad)
            if (page && typeof page.closing === "function")
                page.closing()
        }
        // pop(null) would keep the first page, which is the overview here.
        if (own > 0)
            stack.pop(stack.get(own - 1, StackView.DontLoad))
        else
            stack.clear()
    }

    onVisibleChanged: _refresh()

    Connections {
        target: ThemeMan
        function onCur_permChanged() { _scenario_overview._checkPermission() }
    }

    ListView {
        id: _list
        objectName: "scenarioList"
        anchors.fill: parent
        anchors.margins: Math.max(ThemeMan.renderingMargins, 10)
        anchors.bottomMargin: _addButton.height + 2 * _addButton.anchors.margins
        spacing: 10
        clip: true
        model: _scenario_overview.scenarios

        delegate: Rectangle {
            id: _row
            objectName: "scenarioRow" + index
            width: ListView.view.width
            height: 64
            color: ThemeMan.colorListEntryBkg
            border.color: ThemeMan.colorListEntryBorder
            border.width: ThemeMan.sizeListEntryBorder

            readonly property var icons: model.icons

            MouseArea {
                anchors.fill: parent
                onClicked: _scenario_overview.openScenario(index)
            }

            Control_Text {
                id: _name
                objectName: "scenarioName"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width * 0.4)
                text: model.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: ThemeMan.colorListEntryText
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
            }

            ListView {
                id: _icons
                objectName: "scenarioIcons"
                anchors.left: _name.right
                anchors.leftMargin: 16
                anchors.right: _more.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                orientation: ListView.Horizontal
                interactive: false
                spacing: 6
                clip: true
                model: _row.icons
                // Fits only when every icon shows whole; otherwise "..." stands for the rest.
                readonly property bool overflowing: contentWidth > width

                delegate: Control_Icon {
                    objectName: "scenarioIcon"
                    width: 32
                    height: 32
                    visible: x + width <= ListView.view.width
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + modelData
                    controlIconColor: ThemeMan.colorListEntryIcon
                }
            }

            Control_Text {
                id: _more
                objectName: "scenarioIconsMore"
                anchors.right: _delete.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                // Its room is kept even when hidden, so that the strip's width
                // does not depend on whether it overflows.
                visible: _icons.overflowing
                text: "..."
                color: ThemeMan.colorListEntryText
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
            }

            Control_BtnDel {
                id: _delete
                objectName: "scenarioDelete"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                onClicked: _scenario_overview.askDelete(index)
            }
        }
    }

    Control_AddPref {
        id: _addButton
        objectName: "scenarioAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Clear of the window's edge even where the rendering margins are nil.
        anchors.margins: Math.max(ThemeMan.renderingMargins, _addIconSize / 4)
        width: _addIconSize
        height: _addIconSize
        visible: _scenario_overview.addAllowed
        onClicked: _scenario_overview.addScenario()
    }
}
