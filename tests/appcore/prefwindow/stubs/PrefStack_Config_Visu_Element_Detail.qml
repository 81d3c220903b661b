StubPage {
    objectName: "PrefStack_Config_Visu_Element_Detail"
}
