import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    property alias flickable: page

    GalleryPage {
        id: page
        anchors.fill: parent

        GalleryCard {
            title: "Text and label, shown as typed"

            Control_Text {
                width: parent.width
                text: "Living <b>room</b> & kitchen"
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: 20
            }

            Control_Label {
                width: parent.width
                text: "Label in the light face"
                color: ThemeMan.colorRenderingGenericValueText
                font.family: ThemeMan.fontRegularBig.family
                font.weight: ThemeMan.fontRegularBig.weight
                font.pixelSize: 26
                elide: Text.ElideRight
            }
        }

        GalleryCard {
            title: "Icons: vector, tint, picture"

            Row {
                spacing: 16

                Control_Icon {
                    width: 48
                    height: 48
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_lightOn"
                    controlIconColor: ThemeMan.colorRenderingIcon
                }

                Rectangle {
                    width: 48
                    height: 48
                    color: "#404040"

                    Control_Icon {
                        anchors.fill: parent
                        controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_setting"
                        controlIconColor: "#ffffff"
                    }
                }

                Control_Icon {
                    width: 48
                    height: 48
                    controlIconImage.source: ThemeMan.iconPath + "ico_pref_search"
                    controlIconColor: ThemeMan.colorListEntryIcon
                }

                Control_Icon {
                    width: 96
                    height: 60
                    controlIconImage.source: "qrc:/design/backgrounds/0_bkg_Room_living.png"
                }
            }
        }

        GalleryCard {
            title: "Check box"

            Row {
                spacing: 10

                Control_CheckBox {
                    text: "Notify"
                    checked: true
                }

                Control_CheckBox {
                    text: "Disabled"
                    enabled: false
                }
            }
        }

        GalleryCard {
            title: "Text field and text area"

            Control_TextField {
                width: parent.width
                text: "Ground floor"
            }

            Control_TextField {
                width: parent.width
                placeholderText: "Disabled field"
                enabled: false
            }

            Control_TextArea {
                width: parent.width
                height: 70
                text: "A note that runs over\nmore than one line."
            }
        }

        GalleryCard {
            title: "Bordered labels"

            Control_LblBordered {
                width: parent.width
                text: "Mon-Fri 06:30 heating comfort, with a long title that is cut"
            }

            Control_LblBordered {
                width: parent.width
                text: "Without border"
                borderVisible: false
            }
        }

        GalleryCard {
            title: "Filter buttons: unchecked and checked"

            Row {
                spacing: 12

                Control_Button {
                    width: 150
                    text: "Warnings"
                    icon.source: ThemeMan.iconPath + "ico_pref_search"
                    checkable: true
                }

                Control_Button {
                    width: 150
                    text: "Alarms"
                    icon.source: ThemeMan.iconPath + "ico_pref_menucheck"
                    checkable: true
                    checked: true
                    checkedBackgroundColor: ThemeMan.colorNotificationCentralFilterBtnBkgChecked
                    checkedBorderColor: ThemeMan.colorNotificationCentralFilterBtnBorderChecked
                    checkedTextColor: ThemeMan.colorNotificationCentralFilterBtnTextChecked
                    checkedSymbolColor: ThemeMan.colorNotificationCentralFilterBtnIconChecked
                    checkedBorderWidth: ThemeMan.sizeNotificationCentralFilterBtnBorderChecked
                }
            }
        }

        GalleryCard {
            title: "Delete, add, add disabled"

            Row {
                spacing: 20

                Control_BtnDel {
                    width: 50
                    height: 50
                }

                Control_AddPref {
                    width: 60
                    height: 60
                }

                Control_AddPref {
                    width: 60
                    height: 60
                    enabled: false
                }
            }
        }

        GalleryCard {
            title: "Navigation: round, square, glow, off"

            Row {
                spacing: 14

                Control_NavBtn {
                    width: 64
                    height: 64
                    controlIcon: ThemeMan.iconPathWithPrefix + "_ico_setting"
                    controlIconColor: "#707070"
                }

                Control_NavBtn {
                    width: 64
                    height: 64
                    shape: shapeRect
                    radiusShapeRect: 8
                    controlIcon: ThemeMan.iconPathWithPrefix + "_ico_copy"
                    controlIconColor: "#707070"
                }

                Control_NavBtn {
                    width: 64
                    height: 64
                    glowEffect: true
                    colorBorder: "#3ec8ff"
                    controlIcon: ThemeMan.iconPathWithPrefix + "_ico_next"
                    controlIconColor: "#3ec8ff"
                }

                Control_NavBtn {
                    width: 64
                    height: 64
                    controlEnabled: false
                    controlIcon: ThemeMan.iconPathWithPrefix + "_ico_close"
                    controlIconColor: "#707070"
                }
            }
        }

        GalleryCard {
            title: "Simple switch: off and on"

            Row {
                spacing: 20

                Control_SimpleSwitch {
                }

                Control_SimpleSwitch {
                    checked: true
                }
            }
        }

        GalleryCard {
            title: "Search box: empty and typed"

            Control_Searchbox {
                width: parent.width
            }

            Control_Searchbox {
                width: parent.width
                searchInputText: "kitch"
            }
        }

        GalleryCard {
            title: "Combo box"

            Control_ComboBox {
                width: parent.width
                model: ["Ground floor", "First floor", "Garden"]
            }
        }

        GalleryCard {
            title: "Section header"
            pref: true

            Control_TableSector {
                title: "Rooms of the ground floor"
            }
        }
    }
}
