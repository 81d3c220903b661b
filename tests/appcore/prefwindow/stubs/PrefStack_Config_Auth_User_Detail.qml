PlainPage {
    objectName: "PrefStack_Config_Auth_User_Detail"
}
