StubPage {
    objectName: "PrefStack_Config_Datapoints"
}
