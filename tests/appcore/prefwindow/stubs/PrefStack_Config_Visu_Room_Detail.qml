StubPage {
    objectName: "PrefStack_Config_Visu_Room_Detail"
}
