import QtQuick 2.15
import Core.Models 1.0

// What the rule pages use of the program, recording what they call: the application object, the
// database manager with the real rule model, and the preference window. The runner sets each as
// the context property of its name; reset() starts a test afresh.
QtObject {
    property QtObject appcore: QtObject {
        property var detailCalls: []
        property var dialogs: []

        function showEtsImportRuleDetail(index) {
            detailCalls = detailCalls.concat([index])
        }
        function dlgBox(text, description, level, buttons, tag, nativeDialog) {
            dialogs = dialogs.concat([{ text: text, description: description, level: level, buttons: buttons,
                                        tag: tag, nativeDialog: nativeDialog }])
        }
    }

    property QtObject dbman: QtObject {
        property EtsImportRuleModel etsirmodel: EtsImportRuleModel {
        }

        function getLocalizedEtsImportRuleType(type) {
            return type === EtsImportRule.RULE_TYPE_AUTOLINK_FEEDBACK ? "Link status feedback" : "Unknown"
        }
    }

    property QtObject prefWindow: QtObject {
        property int navBarToolBtnType: -1
        property bool visibleToolBtnAdd: false
        property var titles: []
        property int popWizards: 0

        signal addItem()

        function setTitle(title) {
            titles = titles.concat([title])
        }
        function prefStackPopWizard() {
            ++popWizards
        }
    }

    function reset() {
        appcore.detailCalls = []
        appcore.dialogs = []
        dbman.etsirmodel.clear()
        prefWindow.navBarToolBtnType = -1
        prefWindow.visibleToolBtnAdd = false
        prefWindow.titles = []
        prefWindow.popWizards = 0
    }
}
