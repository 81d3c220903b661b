import QtQuick 2.15
import Core.Models 1.0

// The application object as the rule and notification pages see it: the
// dialogs they show and the picker lists they ask for.
QtObject {
    id: fake

    property var dialogs: []
    property int pickerLists: 0

    function reset() {
        dialogs = []
    }

    function dlgBox(title, text, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag }])
    }

    // As the program's: every element, scenes, rules and notifications of the installed manager.
    function createPickerList() {
        ++pickerLists
        return Qt.createQmlObject("import Core.Models 1.0; ItemPickerList {}", fake)
    }
}
