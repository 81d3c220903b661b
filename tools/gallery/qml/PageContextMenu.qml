import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

Item {
    property alias flickable: page

    GalleryPage {
        id: page
        anchors.fill: parent

        Repeater {
            model: [
                { title: "Living light", icon: "_ico_lightOn", menu: true, drag: false },
                { title: "Kitchen scene", icon: "_ico_szenario", menu: true, drag: true },
                { title: "Hall light", icon: "_ico_lightOn", menu: false, drag: false }
            ]

            Rectangle {
                id: tile

                property real dragPosX: 0
                property real dragPosY: 0

                width: (parent.width - parent.spacing * (parent.columns - 1)) / parent.columns
                height: 230
                color: ThemeMan.colorRenderingBkg

                Control_Text {
                    x: 14
                    y: 12
                    width: parent.width - 28
                    text: modelData.title + (modelData.drag ? " (being dragged)" : "")
                    color: ThemeMan.colorRenderingTitle
                    font.family: ThemeMan.fontRegular.family
                    font.pixelSize: 20
                    elide: Text.ElideRight
                }

                Control_Icon {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    height: 90
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + modelData.icon
                    controlIconColor: ThemeMan.themeId === ThemeMan.THEME_INDEX_DARK ? "#ffffff" : "#00000000"
                }

                Control_ContextMenu {
                    id: menu
                    menuModel: PrefModel {
                        list: [
                            PrefModelElement { entryIconPic: "_ico_setting" },
                            PrefModelElement { entryIconPic: "_ico_copy" },
                            PrefModelElement { entryIconPic: "_ico_delete" }
                        ]
                    }
                    Component.onCompleted: {
                        if (modelData.menu)
                            show()
                        if (modelData.drag)
                            startDragging()
                    }
                }
            }
        }
    }
}
