StubPage {
    objectName: "PrefStack_Config_Datapoint_Ets_Import_S1"
}
