import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// The middle of the thermostat tile and detail view: the big temperature,
// a block of small status entries (operation mode, fan, heating/cooling,
// effective setpoint, humidity) and the slider below. The views keep the
// rules; this lays the parts out and reports clicks on the mode icons.
Item {
    id: _thermoLayout

    property int renderingFormat: ThemeMan.ORIENTATION_LANDSCAPE
    property real contentHeightFactor: ThemeMan.renderingcontentHeightFactor
    // The detail view edits the absolute setpoint and opens the selections.
    property bool detailMode: false
    property bool statusOnly: false

    property bool enableHumidity: false
    property bool enableStatusHeatingCooling: false
    property bool enableSpCalc: false
    property bool enableSetpointOffset: false
    property bool enableWinSum: false
    property bool enableSpHeatingCooling: false
    property bool sharedSpHeatingCooling: false
    property bool enableFanControl: false
    property int thermo_opm_type: 0
    property int thermo_fan_type: 0

    property string mainValueText: ""

    property alias iconOpm: _iconOpm
    property alias iconOpmLabel: _iconOpmLabel
    property alias iconFan: _iconFan
    property alias iconFanLabel: _iconFanLabel
    property alias statusValueHumidity: _humidity
    property alias iconHeatingCooling: _iconHeatCool
    property alias statusValueSpEff: _spEff
    property alias slider: _area.slider
    property alias mainValue: _area.valueLabel
    property alias middleRect: _area.controlCellItem

    signal modeSelectionClicked()
    signal fanmodeSelectionClicked()
    signal winsumSelectionClicked()

    readonly property bool opmShown: thermo_opm_type !== 0
    readonly property bool fanShown: thermo_fan_type !== 0
    readonly property bool opmClickable: detailMode && !statusOnly
    readonly property bool fanClickable: detailMode && enableFanControl && !statusOnly
    readonly property bool winSumClickable: detailMode && enableWinSum && !statusOnly

    Rendering_ValueArea {
        id: _area
        anchors.fill: parent
        renderingFormat: _thermoLayout.renderingFormat
        contentHeightFactor: _thermoLayout.contentHeightFactor
        valueText: _thermoLayout.mainValueText
        unitText: ""
        sliderVisible: _thermoLayout.detailMode ? _thermoLayout.enableSpHeatingCooling
                                                : _thermoLayout.enableSetpointOffset
        slider.sliderType: 0
        slider.statusOnly: _thermoLayout.statusOnly

        Grid {
            id: _entries
            anchors.fill: parent
            columns: 2
            readonly property real cellWidth: width / 2
            // Entries share the height by the rows they fill, so a tile showing two or
            // four of them gives each more room than one showing all five.
            readonly property int shownEntries: (_thermoLayout.opmShown ? 1 : 0) + (_thermoLayout.fanShown ? 1 : 0)
                                                + (_thermoLayout.enableStatusHeatingCooling ? 1 : 0)
                                                + (_thermoLayout.enableSpCalc ? 1 : 0)
                                                + (_thermoLayout.enableHumidity ? 1 : 0)
            readonly property int rows: Math.max(2, Math.ceil(shownEntries / columns))
            readonly property real cellHeight: Math.max(16, Math.min(40, height / rows))

            Item {
                objectName: "opmEntry"
                visible: _thermoLayout.opmShown
                width: _entries.cellWidth
                height: _entries.cellHeight
                Control_Icon {
                    id: _iconOpm
                    objectName: "iconOpm"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height * 0.8
                    height: width
                    controlIconColor: ThemeMan.colorRenderingIconOn
                }
                Control_Text {
                    id: _iconOpmLabel
                    objectName: "iconOpmLabel"
                    anchors.left: _iconOpm.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Math.max(8, parent.height * 0.4)
                    elide: Text.ElideRight
                    color: ThemeMan.colorRenderingGenericValueText
                }
                MouseArea {
                    objectName: "opmClick"
                    anchors.fill: parent
                    enabled: _thermoLayout.opmClickable
                    onClicked: _thermoLayout.modeSelectionClicked()
                }
            }

            Item {
                objectName: "fanEntry"
                visible: _thermoLayout.fanShown
                width: _entries.cellWidth
                height: _entries.cellHeight
                Control_Icon {
                    id: _iconFan
                    objectName: "iconFan"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height * 0.8
                    height: width
                }
                Control_Text {
                    id: _iconFanLabel
                    objectName: "iconFanLabel"
                    anchors.left: _iconFan.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Math.max(8, parent.height * 0.4)
                    elide: Text.ElideRight
                    color: ThemeMan.colorRenderingGenericValueText
                }
                MouseArea {
                    objectName: "fanClick"
                    anchors.fill: parent
                    enabled: _thermoLayout.fanClickable
                    onClicked: _thermoLayout.fanmodeSelectionClicked()
                }
            }

            Item {
                objectName: "heatCoolEntry"
                visible: _thermoLayout.enableStatusHeatingCooling
                width: _entries.cellWidth
                height: _entries.cellHeight
                Control_Icon {
                    id: _iconHeatCool
                    objectName: "iconHeatingCooling"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height * 0.8
                    height: width
                }
                MouseArea {
                    objectName: "winSumClick"
                    anchors.fill: parent
                    enabled: _thermoLayout.winSumClickable
                    onClicked: _thermoLayout.winsumSelectionClicked()
                }
            }

            Item {
                objectName: "spEffEntry"
                visible: _thermoLayout.enableSpCalc
                width: _entries.cellWidth
                height: _entries.cellHeight
                Control_Icon {
                    id: _spEffIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height * 0.8
                    height: width
                    controlIconColor: ThemeMan.colorRenderingIconOn
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_setpoint"
                }
                Control_Text {
                    id: _spEff
                    objectName: "statusValueSpEff"
                    anchors.left: _spEffIcon.right
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Math.max(8, parent.height * 0.5)
                    color: ThemeMan.colorRenderingGenericValueText
                }
            }

            Item {
                objectName: "humidityEntry"
                visible: _thermoLayout.enableHumidity
                width: _entries.cellWidth
                height: _entries.cellHeight
                Control_Icon {
                    id: _humidityIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height * 0.8
                    height: width
                    controlIconColor: ThemeMan.colorRenderingIconOn
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_humidity_small"
                }
                Control_Text {
                    id: _humidity
                    objectName: "statusValueHumidity"
                    anchors.left: _humidityIcon.right
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Math.max(8, parent.height * 0.5)
                    color: ThemeMan.colorRenderingGenericValueText
                }
            }
        }
    }
}
