StubPage {
    objectName: "PrefStack_Main"
}
