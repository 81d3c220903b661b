import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "PresenceSimulation.js" as PresSim

// The detail view of the presence simulation: the play/record button, what the running playback
// did last and does next, and the door to its settings.
Template_RenderingDetail {
    id: _detail_pressim
    objectName: "presSimDetail"

    // Typed with the base so that a wrong kind reaches the check below.
    property Element element: null
    readonly property int actionTagRecPlay: 1
    property var lastActions: []
    property var nextActions: []
    property bool playing: false
    property var _bound: null
    property alias playButton: _button
    property alias actionsTable: _actions

    renderingLabel: qsTr("Presence simulation", "Rendering_PresenceSimulation_Detail: Rendering name")
    header.hideFavorite: true
    header.hideScenario: true
    header.hideSchedule: true
    header.hideSettings: false
    header.enableSettings: true

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_plugins")
    onBtnSettingsClicked: {
        if (_bound)
            authenticatedAction(_bound.auth, CoreUser.USER_PERMISSION_PRESENCE_SIMULATION, actionTagSettings, 0, 0,
                                _detail_pressim)
    }

    function _connectEvents() {
        var el = element
        if (el === undefined || el === null)
            return
        if (el.getTypeIndex() !== Element.ELEMENT_TYPE_PRESENCE_SIMULATION) {
            console.warn("Wrong element type for Rendering_PresenceSimulation_Detail: " + el)
            return
        }
        _bound = el
        checkGenericFlags()
        setStatus(el.getStatus())
        setLastActions(el.getLastActions())
        setNextActions(el.getNextActions())
        el.statusChanged.connect(setStatus)
        el.lastActionsChanged.connect(setLastActions)
        el.nextActionsChanged.connect(setNextActions)
        dbman.requestGetRtPresenceSimulation()
    }

    function _disconnectEvents() {
        var el = _bound
        _bound = null
        if (!el)
            return
        el.statusChanged.disconnect(setStatus)
        el.lastActionsChanged.disconnect(setLastActions)
        el.nextActionsChanged.disconnect(setNextActions)
    }

    function setStatus(value) {
        playing = Number(value) === Element_pres_sim.PRESENCE_SIMULATION_PLAYING
        _button.btnGenericStatus = playing
        _button.synchIcon()
    }

    function setLastActions(value) { lastActions = value ? value : [] }
    function setNextActions(value) { nextActions = value ? value : [] }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag)
        if (tag === actionTagRecPlay) {
            if (match)
                PresSim.requestState(dbman, actionValue ? "play" : "rec")
        } else if (tag === actionTagSettings) {
            if (match && _bound)
                appcore.showDetailView(_bound, _detail_pressim, "DetailSettings")
        } else {
            console.error("No action defined for authenticated action with tag: " + actionTag)
        }
    }

    // The settings views above this one need the presence-simulation right; losing it closes them.
    function closeSettingsViews() {
        var stack = _stackView()
        if (!stack)
            return
        var at = -1
        for (var i = 0; i < stack.depth; ++i) {
            if (stack.get(i, StackView.DontLoad) === _detail_pressim)
                at = i
        }
        if (at < 0 || at === stack.depth - 1)
            return
        for (var j = stack.depth - 1; j > at; --j) {
            var view = stack.get(j, StackView.DontLoad)
            if (view && typeof view.detachElement === "function")
                view.detachElement()
        }
        stack.pop(_detail_pressim)
    }

    Connections {
        target: ThemeMan
        function onCur_permChanged() {
            if (_detail_pressim._bound
                    && !PresSim.hasPermission(ThemeMan.cur_perm, CoreUser.USER_PERMISSION_PRESENCE_SIMULATION))
                _detail_pressim.closeSettingsViews()
        }
    }

    Component {
        id: _actionText
        Control_Text {
            width: ListView.view ? ListView.view.width : 0
            text: String(modelData)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: 16
        }
    }

    GridLayout {
        id: _area
        anchors.fill: parent
        anchors.margins: 20
        columns: _detail_pressim.renderingFormat === ThemeMan.ORIENTATION_LANDSCAPE ? 2 : 1
        rowSpacing: 20
        columnSpacing: 20

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 1

            Control_BtnGeneric {
                id: _button
                objectName: "presSimButton"
                anchors.centerIn: parent
                width: Math.max(0, Math.min(parent.width, parent.height, 200))
                height: width
                controlType: 3
                btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_play"
                btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_record"
                btnGenericGradientTopColor: ThemeMan.palette.category.scenary.gradient.top
                btnGenericGradientBottomColor: ThemeMan.palette.category.scenary.gradient.bottom
                statusOnly: _detail_pressim.renderingStatusOnlyFlag
                onValueAction: {
                    if (_detail_pressim._bound)
                        _detail_pressim.authenticatedAction(_detail_pressim._bound.auth, CoreUser.USER_PERMISSION_OPERATION,
                                                            _detail_pressim.actionTagRecPlay, value > 0, value <= 0,
                                                            _detail_pressim)
                }
            }
        }

        ColumnLayout {
            id: _actions
            objectName: "presSimActions"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Short lists: the last actions end just above the next ones, like a timeline.
            Layout.maximumHeight: 320
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 1
            Layout.preferredHeight: 1
            enabled: _detail_pressim.playing
            opacity: _detail_pressim.playing ? 1 : 0.2
            spacing: 6

            Control_Text {
                Layout.fillWidth: true
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 20
                font.bold: true
                text: qsTr("Last", "Rendering_PresenceSimulation_Detail: last action label")
            }
            ListView {
                objectName: "presSimLastList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                interactive: contentHeight > height
                model: _detail_pressim.lastActions
                delegate: _actionText
                verticalLayoutDirection: ListView.BottomToTop
            }
            Control_Text {
                Layout.fillWidth: true
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 20
                font.bold: true
                text: qsTr("Next", "Rendering_PresenceSimulation_Detail: next action label")
            }
            ListView {
                objectName: "presSimNextList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                interactive: contentHeight > height
                model: _detail_pressim.nextActions
                delegate: _actionText
            }
        }
    }
}
