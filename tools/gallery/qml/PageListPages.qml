import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0

// The list pages of the settings, as the administrator sees them.
Item {
    property alias flickable: page

    GalleryPage {
        id: page
        anchors.fill: parent

        GalleryCard {
            title: "List page: icons, switch, selection, arrow"
            pref: true

            PrefStack_Template_List {
                width: parent.width
                height: 420
                headerTitle: "Display"
                mainListModel: PrefModel {
                    list: [
                        PrefModelElement {
                            entryTitle: "Language"
                            entrySubtitle: "Texts of the interface"
                            entryEnableArrow: true
                            entryEnableSelectionText: true
                            entrySelectionText: "German"
                        },
                        PrefModelElement {
                            entryTitle: "Lights"
                            entryEnableIcon: true
                            entryIconPic: ThemeMan.iconPathWithPrefix + "_ico_lightOn"
                            entryEnableSwitch: true
                            entrySwitchChecked: true
                        },
                        PrefModelElement {
                            entryTitle: "Dark"
                            entrySelected: true
                        },
                        PrefModelElement {
                            entryTitle: "Users (administration)"
                            permission: 0x8000
                            entryEnableArrow: true
                        },
                        PrefModelElement {
                            entryTitle: "Cloud access (disabled)"
                            entryDisabled: true
                            entryEnableArrow: true
                        },
                        PrefModelElement {
                            entryTitle: "Never shown"
                            entryVisible: false
                        }
                    ]
                }
            }
        }

        GalleryCard {
            title: "Design page"
            pref: true

            PrefStack_Client_Theme {
                width: parent.width
                height: 260
                prefStack: null
                application: null
                database: QtObject {
                    property QtObject user_pref: QtObject {
                        property int theme: ThemeMan.themeId
                    }
                }
            }
        }

        GalleryCard {
            title: "Room picture page"
            pref: true

            PrefStack_Config_Visu_Room_Detail_Pic_Selection {
                width: parent.width
                height: 420
                prefStack: null
                selection: "House_garden.png"
                Component.onCompleted: init()
            }
        }

        GalleryCard {
            title: "Room colour page"
            pref: true

            PrefStack_Config_Visu_Room_Detail_Pic_Selection {
                width: parent.width
                height: 420
                prefStack: null
                selectionType: selectColors
                selection: "#ffd6deff"
                Component.onCompleted: init()
            }
        }
    }
}
