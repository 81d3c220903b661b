import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.Controls 1.0
import Core.CoreDatabase 1.0
import Core.AppCore 1.0

// The settings page of the presence-simulation plug-in: one switch that turns it on (recording)
// or off. While the page is shown the preference window runs the plug-in's wizard.
PrefStack_Template_List {
    id: presSimPage
    objectName: "PrefStack_Config_Plugins_PresSim"

    property bool enabledChoice: false
    property alias enableEntry: _enableEntry

    preftitle: qsTr("Presence simulation", "PrefStack_Config_PresSim: Presence simulation title")

    function _prefWindow() {
        return typeof prefWindow !== "undefined" && prefWindow ? prefWindow : appcore.getPrefWindow()
    }

    function _heldEnabled() {
        var model = dbman.presence_simulation
        return !!model && !!model.pref && String(model.pref.state) !== "stop"
    }

    function setChoice(value) {
        enabledChoice = value
        _enableEntry.entrySwitchChecked = value
    }

    onPushed: {
        var window = _prefWindow()
        if (window)
            window.prefWizardMode = AppCore.PREF_MODE_WIZARD_PRESENCE_SIMULATION
        setChoice(_heldEnabled())
    }
    onPopped: {
        var window = _prefWindow()
        if (window)
            window.prefWizardMode = AppCore.PREF_MODE_STANDARD
    }

    function aboutToSave() {
        var model = dbman.presence_simulation
        if (!model || !model.pref) {
            console.warn("No presence simulation settings available, nothing saved")
            return
        }
        var copy = model.createPsiFrom(model.pref)
        copy.state = enabledChoice ? "rec" : "stop"
        dbman.updatePresenceSimulation(copy)
        var window = _prefWindow()
        if (window)
            window.prefStackPopWizard()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _enableEntry
                entryTag: "pref_enable"
                entryTitle: qsTr("Enable presence simulation", "PrefStack_Config_PresSim: enable presence simulation title")
                entryEnableSwitch: true
                permission: CoreUser.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: {
                    presSimPage.enabledChoice = value
                    if (value)
                        appcore.dlgBox("", qsTr("When presence simulation configuration is changed or according datapoints are changed externally,the presence simulation recorded data may become inconsistent and lead to unpredictable situations when switching to playback mode: the playback of the inconsistent data may trigger changed datapoints which were not meant to be triggered by the presence simulation.\n\nTherefore it is highly recommended to delete all recorded data after every change which might affect the presence simulation record or playback!",
                                                "PrefStack_Config_PresSim: Manage recorded data warning title"),
                                       AppCore.MSG_LEVEL_SAFETY_HINT, AppCore.MSG_BUTTONS_OK,
                                       AppCore.MSG_TAG_NO_VALIDATION, false)
                }
            }
        ]
    }
}
