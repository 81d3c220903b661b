import QtQuick 2.15

// The application object as the file browser sees it, recording the lists it
// asks for, the dialogs it shows and the files it shares; its `dbman` is the
// database manager's part, with a delete that can be made to fail.
QtObject {
    property bool isBrandDevice: false
    property bool isBrandClient: false
    property var calls: []
    property var dialogs: []

    property QtObject dbman: QtObject {
        property bool failDelete: false
        property var deleted: []

        function getPersistentDbToFilePath() { return fileFixture.exportFolder }
        function fileExists(path) { return fileFixture.exists(path) }
        function dirExists(path) { return fileFixture.isDir(path) }
        function deleteFile(path) {
            deleted = deleted.concat([path])
            return !failDelete && fileFixture.remove(path)
        }
    }

    function reset() {
        isBrandDevice = false
        isBrandClient = false
        calls = []
        dialogs = []
        dbman.failDelete = false
        dbman.deleted = []
        fileFixture.reset()
    }

    function _record(name, args) {
        calls = calls.concat([{ name: name, args: args }])
    }
    function callsNamed(name) {
        return calls.filter(function (c) { return c.name === name })
    }

    function getFolderContent(path, filters) {
        _record("getFolderContent", [path, filters])
        return fileFixture.folderContent(path, filters)
    }
    function getDrives() {
        _record("getDrives", [])
        return fileFixture.drives()
    }
    function getLocalizedInternalMemoryString() { return "Internal memory" }
    function shareFile(file, type) { _record("shareFile", [file, type]) }
    function dlgBox(text, description, level, buttons, tag, nativeDialog, callback) {
        dialogs = dialogs.concat([{ text: text, description: description, level: level, buttons: buttons,
                                    tag: tag, nativeDialog: nativeDialog,
                                    callback: callback === undefined ? null : callback }])
    }
}
