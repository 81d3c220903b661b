import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.Elements 1.0

// The presence simulation's settings hub: the recorded data and the playback selection.
Template_RenderingDetail {
    id: _settings
    objectName: "presSimSettings"

    property Element element: null
    // The recording lives on the core: without a connection there is nothing to browse.
    readonly property bool online: _isOnline(dbman.connectivity ? dbman.connectivity.status : -1)
    property alias tilesModel: _tiles
    property alias tileRepeater: _repeater

    renderingLabel: qsTr("Presence simulation settings", "Rendering_PresenceSimulation_DetailSettings: Settings title")
    header.renderingHeaderDetailHideToolbar: true
    header.backButtonMode: header.backButtonModeBack

    Component.onCompleted: header.setHeaderIcon(ThemeMan.iconPathWithPrefix + "_ico_setting")

    function _isOnline(status) {
        switch (status) {
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_CLOUD:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCAL:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED:
            return true
        default:
            return false
        }
    }

    function tileEnabled(tag) {
        return tag !== "psi_record" || online
    }

    function open(tag) {
        if (!element || !tileEnabled(tag))
            return
        if (tag === "psi_record")
            appcore.showDetailView(element, _settings, "DetailSettingsData")
        else if (tag === "psi_playback")
            appcore.showDetailView(element, _settings, "DetailSettingsElements")
    }

    PrefModel {
        id: _tiles
        list: [
            PrefModelElement {
                entryTag: "psi_record"
                entryIconPic: "_ico_datalog"
                entryTitle: qsTr("Record", "Rendering_PResenceSimulation_DetailSettings: Record title")
            },
            PrefModelElement {
                entryTag: "psi_playback"
                entryIconPic: "_ico_history"
                entryTitle: qsTr("Playback", "Rendering_PResenceSimulation_DetailSettings: Playback title")
            }
        ]
    }

    Flow {
        id: _flow
        readonly property real tileSize: Math.min(200, ThemeMan.pageColumns > 1 ? (width - spacing) / 2 : width,
                                                  ThemeMan.pageColumns > 1 ? height : (height - spacing) / 2)
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20
        flow: ThemeMan.pageColumns > 1 ? Flow.LeftToRight : Flow.TopToBottom

        Repeater {
            id: _repeater
            model: _tiles
            delegate: Rectangle {
                id: _tile
                objectName: "presSimTile_" + entryTag
                readonly property bool tileEnabled: _settings.tileEnabled(entryTag)
                width: Math.max(0, _flow.tileSize)
                height: width
                radius: 8
                color: ThemeMan.colorListEntryBkg
                border.color: ThemeMan.colorListEntryBorder
                border.width: 1
                enabled: tileEnabled
                opacity: tileEnabled ? (_tileArea.pressed ? 0.7 : 1) : 0.25

                Control_Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.15
                    width: parent.width * 0.45
                    height: width
                    controlIconColor: ThemeMan.colorRenderingIcon
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + entryIconPic
                }

                Control_Text {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: parent.height * 0.1
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: entryTitle
                    color: ThemeMan.colorRenderingTitle
                    font.family: ThemeMan.fontRegular.family
                    font.pixelSize: Math.max(12, parent.height * 0.11)
                }

                MouseArea {
                    id: _tileArea
                    anchors.fill: parent
                    onClicked: _settings.open(entryTag)
                }
            }
        }
    }
}
