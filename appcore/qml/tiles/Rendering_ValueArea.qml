import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// The middle of the value tiles and their detail views: a big value text
// with its unit beside an optional control (a switch, an up/down pair),
// two rows in portrait and two columns in landscape, and a slider below.
// The owner keeps the rules; this only lays the parts out.
Item {
    id: _valueArea

    property int renderingFormat: ThemeMan.ORIENTATION_LANDSCAPE
    property real contentHeightFactor: ThemeMan.renderingcontentHeightFactor
    property string valueText: ""
    property string unitText: "%"
    property bool valueVisible: true
    property bool sliderVisible: true
    property bool controlVisible: true
    // Whatever sits beside the value: put into the control cell.
    default property alias controlCell: _controlCell.data
    property alias controlCellItem: _controlCell
    property alias slider: _slider
    property alias valueLabel: _value

    readonly property bool _portrait: renderingFormat === ThemeMan.ORIENTATION_PORTRAIT

    Item {
        id: _middle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: _slider.visible ? -_slider.height / 2 : 0
        height: parent.height * _valueArea.contentHeightFactor

        Item {
            id: _valueCell
            visible: _valueArea.valueVisible
            x: 0
            y: 0
            width: _valueArea._portrait || !_valueArea.controlVisible ? _middle.width : _middle.width * 0.6
            height: _valueArea._portrait && _valueArea.controlVisible ? _middle.height * 0.6 : _middle.height

            Control_Text {
                id: _value
                objectName: "valueText"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width * 0.8)
                height: parent.height * (_valueArea._portrait ? 0.9 : 0.6)
                text: _valueArea.valueText
                font.family: ThemeMan.fontRegularBig.family
                font.pixelSize: Math.max(1, height * 0.9)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                color: ThemeMan.colorRenderingGenericValueText
                verticalAlignment: Text.AlignVCenter
            }

            Control_Text {
                objectName: "unitText"
                anchors.left: _value.right
                anchors.leftMargin: 4
                anchors.baseline: _value.baseline
                text: _valueArea.unitText
                font.family: ThemeMan.fontRegularBig.family
                font.pixelSize: Math.max(1, _value.height * 0.35)
                color: ThemeMan.colorRenderingGenericValueText
            }
        }

        Item {
            id: _controlCell
            visible: _valueArea.controlVisible
            x: _valueArea._portrait || !_valueCell.visible ? 0 : _valueCell.width
            y: _valueArea._portrait && _valueCell.visible ? _valueCell.height : 0
            width: _valueArea._portrait || !_valueCell.visible ? _middle.width : _middle.width * 0.4
            height: _valueArea._portrait ? (_valueCell.visible ? _middle.height * 0.4 : _middle.height) : _middle.height
        }
    }

    Control_Slider {
        id: _slider
        objectName: "valueSlider"
        visible: _valueArea.sliderVisible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 5
        height: Math.max(30, Math.min(70, parent.height * 0.3))
        gridMode: _valueArea.renderingFormat
    }
}
