StubPage {
    objectName: "PrefStack_Config_Main"
}
