StubPage {
    objectName: "PrefStack_Config_Visu_Item_Detail_Type_Selection"
}
