import QtQuick 2.15

// The application object as the schedule pages see it, recording the
// dialogs they show and the editor levels they open.
QtObject {
    property int limitSchedules: 125
    property int limitScheduleCmd: 10
    property var dialogs: []
    property var opened: []

    signal languageChanged(string lang)

    function reset() {
        limitSchedules = 125
        limitScheduleCmd = 10
        dialogs = []
        opened = []
    }

    function dlgBox(title, text, level, buttons, tag, nativeDlg, callback) {
        dialogs = dialogs.concat([{ title: title, text: text, level: level, buttons: buttons, tag: tag,
                                    native: nativeDlg, callback: callback }])
    }
    function getAppFrame() { return null }
    function showTimeScheduleView(data, view) { opened = opened.concat([{ data: data, view: view }]) }
}
