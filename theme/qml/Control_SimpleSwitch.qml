import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0

// The small on/off switch of the schedule overview and the presence simulation.
Switch {
    id: control

    property color checkedColor: ThemeMan.colorRtSimpleSwitchChecked
    property color checkedBorderColor: ThemeMan.colorRtSimpleSwitchCheckedBorder
    property color uncheckedBorderColor: ThemeMan.colorRtSimpleSwitchUncheckedBorder
    property color uncheckedColor: ThemeMan.colorRtSimpleSwitchUnchecked
    property color indicatorColor: ThemeMan.colorRtSimpleSwitchIndicator
    property color indicatorBorderColor: ThemeMan.colorRtSimpleSwitchIndicatorBorder
    property int borderWidth: ThemeMan.sizeRtSimpleSwitchBorder
    property int indicatorBorderWidth: ThemeMan.sizeRtSimpleSwitchIndicatorBorder
    readonly property bool isSomething: checked

    width: 100
    height: 50
    padding: 0

    indicator: Rectangle {
        id: groove
        width: control.width
        height: control.height
        radius: height / 2
        color: control.checked ? control.checkedColor : control.uncheckedColor
        border.color: control.checked ? control.checkedBorderColor : control.uncheckedBorderColor
        border.width: control.borderWidth

        DropShadow {
            anchors.fill: handle
            source: handle
            transparentBorder: true
            horizontalOffset: control.checked ? -2 : 2
            verticalOffset: 1
            radius: 8
            samples: 17
            opacity: 0.4
        }

        Rectangle {
            id: handle
            y: 5
            width: parent.height - 2 * y
            height: width
            radius: height / 2
            x: control.checked ? parent.width - width - y : y
            color: control.indicatorColor
            border.color: control.indicatorBorderColor
            border.width: control.indicatorBorderWidth

            Behavior on x {
                enabled: !control.pressed
                NumberAnimation { duration: 120 }
            }
        }
    }

    contentItem: Item {
    }
}
