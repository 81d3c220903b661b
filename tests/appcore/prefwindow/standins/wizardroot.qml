import QtQuick 2.15

// Stands in for the root window: the wizard calls the application object invokes by name and the
// dialogs it shows, each recorded as {name, args}.
Item {
    property var calls: []

    function record(name, args) {
        calls = calls.concat([{ "name": name, "args": Array.prototype.slice.call(args) }])
    }

    function adminWizardBaisc(type) { record("adminWizardBaisc", arguments) }
    function adminWizardAdvanced(id_key) { record("adminWizardAdvanced", arguments) }
    function adminWizardFunctions(id_key) { record("adminWizardFunctions", arguments) }
    function adminWizardItem(id_key) { record("adminWizardItem", arguments) }
    function adminWizardDriverKnx(id_key) { record("adminWizardDriverKnx", arguments) }
    function adminWizardDevice(id_key) { record("adminWizardDevice", arguments) }
    function adminWizardClient(id_key) { record("adminWizardClient", arguments) }
    function adminWizardEtsImportRule(index) { record("adminWizardEtsImportRule", arguments) }
    function modalBox(text, description, msgType, buttons, tag, nativeDlg, callback) { record("modalBox", arguments) }

    Item {
        objectName: "appFrame"
        function showLoadingScreen(show, lockId) { parent.record("showLoadingScreen", arguments) }
    }
}
