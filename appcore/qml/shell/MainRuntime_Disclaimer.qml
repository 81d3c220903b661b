import QtQuick 2.15
import Core.Theme 1.0
import Core.Controls 1.0

// The software update hint of the root window; its switch is the user preference discl_update.
Control_Disclaimer {
    objectName: "_disclaimer"
    title: qsTr("Sofware Update", "Title of Update Disclaimer")
    message: qsTr("Please carry out a software update before using the device for the first time to be able to use all functions of the device.",
                  "Message of UpdateDisclaimer")
             + (appcore.isBrandDevice ? "\n\n" + appWindow._disclaimerUpdateUrl : "")
    switchLabel: qsTr("Show software update hint again", "switch label Update Disclaimer")
    url: appWindow._disclaimerUpdateUrl
    // On the panel the address is shown as text only: nothing on it should leave for a browser.
    urlEnableLink: !appcore.isBrandDevice

    onAccept: {
        var pref = dbman.user_pref
        if (!pref)
            return
        var value = !checked
        if (pref.discl_update !== value) {
            pref.discl_update = value
            dbman.writeUserPref()
        }
    }
}
