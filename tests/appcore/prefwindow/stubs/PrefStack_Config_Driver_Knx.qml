StubPage {
    objectName: "PrefStack_Config_Driver_Knx"
}
