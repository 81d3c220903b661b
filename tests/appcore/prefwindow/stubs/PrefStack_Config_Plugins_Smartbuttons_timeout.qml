StubPage {
    objectName: "PrefStack_Config_Plugins_Smartbuttons_timeout"
}
