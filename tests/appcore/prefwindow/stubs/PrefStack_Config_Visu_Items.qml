StubPage {
    objectName: "PrefStack_Config_Visu_Items"
}
