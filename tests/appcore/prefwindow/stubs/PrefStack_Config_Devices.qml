PlainPage {
    objectName: "PrefStack_Config_Devices"
}
