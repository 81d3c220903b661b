import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

Item {
    property alias flickable: page

    GalleryPage {
        id: page
        anchors.fill: parent

        GalleryCard {
            title: "Thermostat (0): three-stop gradient"

            Control_Slider {
                width: parent.width
                height: 60
                sliderType: 0
                sliderMinValue: 5
                sliderMaxValue: 30
                sliderValueStep: 0.5
                sliderTickStep: 5
                sliderShowBtnValue: true
                sliderShowLimitLabels: true
                sliderMinValuelabel: "5 °C"
                sliderMaxValuelabel: "30 °C"
                sliderBtnValueUnit: " °C"
                decimals: 1
                Component.onCompleted: setStatusValue(21.5)
            }
        }

        Repeater {
            model: [
                { title: "Dimmer (1)", type: 1, value: 60, unit: " %" },
                { title: "Shutter (2)", type: 2, value: 30, unit: " %" },
                { title: "Custom value (3)", type: 3, value: 45, unit: " ppm" },
                { title: "Custom colour (4)", type: 4, value: 70, unit: "" },
                { title: "Music (5)", type: 5, value: 80, unit: "" }
            ]

            GalleryCard {
                title: modelData.title

                Control_Slider {
                    width: parent.width
                    height: 50
                    sliderType: modelData.type
                    sliderShowBtnValue: true
                    sliderBtnValueUnit: modelData.unit
                    sliderTickStep: 10
                    sliderCustomColor0: "#1850ff"
                    sliderCustomColor1: "#ffa81a"
                    Component.onCompleted: setStatusValue(modelData.value)
                }
            }
        }

        GalleryCard {
            title: "Dimmer above its maximum: no button"

            Control_Slider {
                width: parent.width
                height: 50
                sliderType: 1
                sliderTickStep: 10
                Component.onCompleted: setStatusValue(120)
            }
        }

        GalleryCard {
            title: "Portrait grid: limit labels above"

            Control_Slider {
                width: parent.width
                height: 60
                sliderType: 2
                gridMode: ThemeMan.ORIENTATION_PORTRAIT
                sliderShowLimitLabels: true
                sliderMinValuelabel: "open"
                sliderMaxValuelabel: "closed"
                sliderTickStep: 10
                Component.onCompleted: setStatusValue(65)
            }
        }

        GalleryCard {
            title: "Up/down: generic and venetian blind"

            Row {
                spacing: 30

                Control_UpDown {
                    width: 100
                    height: 80
                }

                Control_UpDown {
                    width: 100
                    height: 80
                    controlType: 9
                }
            }
        }

        GalleryCard {
            title: "Push button: ring at 50 %, and off"

            Row {
                spacing: 30

                Control_BtnGeneric {
                    width: 110
                    height: 110
                    btnGenericStatus: true
                    btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_lightOn"
                    btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_lightOn"
                    countdown_timeout: 600000
                    countdown_timeout_status: 300000
                    countdown_running: true
                }

                Control_BtnGeneric {
                    width: 110
                    height: 110
                    controlType: 3
                    btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_szenario"
                }
            }
        }

        GalleryCard {
            title: "RGB box with a framed cell"

            Control_RgbBox {
                width: parent.width
                height: Math.round(width * 8 / 11)
                Component.onCompleted: setColor(255, 99, 136, false)
            }
        }
    }
}
