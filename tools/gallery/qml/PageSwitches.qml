import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    property alias flickable: page

    GalleryPage {
        id: page
        anchors.fill: parent

        Repeater {
            model: [
                { title: "Generic (kind 0), off and on", kind: 0 },
                { title: "Electric: light (1)", kind: 1 },
                { title: "Access: door (3)", kind: 3 },
                { title: "Alarm (5)", kind: 5 },
                { title: "Heating (11)", kind: 11 },
                { title: "Cooling (12)", kind: 12 },
                { title: "Irrigation: sprinkler (14)", kind: 14 },
                { title: "Shading: shutter (17)", kind: 17 },
                { title: "White/colour (200), track words", kind: 200 }
            ]

            GalleryCard {
                title: modelData.title

                Row {
                    spacing: 24

                    Control_Switch {
                        width: 150
                        height: 56
                        switchType: modelData.kind
                        Component.onCompleted: setStatus(false)
                    }

                    Control_Switch {
                        width: 150
                        height: 56
                        switchType: modelData.kind
                        Component.onCompleted: setStatus(true)
                    }
                }
            }
        }

        GalleryCard {
            title: "Status only (light), off and on"

            Row {
                spacing: 24

                Control_Switch {
                    width: 150
                    height: 56
                    switchType: 1
                    statusOnly: true
                    Component.onCompleted: setStatus(false)
                }

                Control_Switch {
                    width: 150
                    height: 56
                    switchType: 1
                    statusOnly: true
                    Component.onCompleted: setStatus(true)
                }
            }
        }
    }
}
