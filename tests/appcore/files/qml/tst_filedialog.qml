import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.AppCore 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "FileDialog"
    width: 800
    height: 700
    visible: true
    when: windowShown

    Component {
        id: browserComponent
        Control_FileDialog {
        }
    }

    SignalSpy {
        id: acceptSpy
        signalName: "accept"
    }

    function initTestCase() {
        ThemeMan.setTheme(0)
    }

    function init() {
        appcore.reset()
        acceptSpy.clear()
    }

    function open(properties) {
        var browser = createTemporaryObject(browserComponent, testCase, properties)
        acceptSpy.target = browser
        browser.open()
        tryCompare(browser, "opened", true)
        return browser
    }

    function exportPath(name) {
        return fileFixture.exportFolder + (name ? "/" + name : "")
    }

    function rows(browser) {
        var model = browser.browseModel
        var shown = []
        for (var i = 0; i < model.count(); ++i) {
            var row = model.get(i)
            shown.push(row.entryTitle + (row.entryEnableArrow ? "/" : ""))
        }
        return shown
    }

    function cell(browser, title) {
        var list = browser.list
        list.forceLayout()
        for (var i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            var item = list.itemAtIndex(i)
            if (item && item.title === title)
                return item
        }
        fail("no row " + title)
    }

    function clickRow(browser, title) {
        var item = cell(browser, title)
        mouseClick(item, 40, item.height / 2)
    }

    function accepted(i) {
        var args = acceptSpy.signalArguments[i]
        return [args[0], args[1], args[2]]
    }

    function lastDialog() {
        return appcore.dialogs[appcore.dialogs.length - 1]
    }

    function test_foldersFirstAndBackAgain() {
        var browser = open({ currentPath: exportPath(), filter: ["*.tvd"], tag: "import" })
        compare(rows(browser), ["archive/", "backup.tvd", "old.tvd"])
        compare(appcore.callsNamed("getFolderContent")[0].args, [exportPath() + "/", ["*.tvd"]])

        clickRow(browser, "archive")
        compare(browser.currentPath, exportPath("archive"))
        compare(rows(browser), ["2019.tvd"])

        browser.stepBack()
        compare(browser.currentPath, exportPath())
        compare(rows(browser), ["archive/", "backup.tvd", "old.tvd"])
    }

    function test_openFileAcceptsTheChosenRow() {
        var browser = open({ currentPath: exportPath(), filter: ["*.tvd"], tag: "import" })
        verify(!browser.acceptButton.enabled)
        clickRow(browser, "old.tvd")
        compare(browser.list.selectedIndex, 2)
        compare(browser.file, exportPath("old.tvd"))
        verify(browser.acceptButton.enabled)
        mouseClick(browser.acceptButton)
        compare(acceptSpy.count, 1)
        compare(accepted(0), [exportPath("old.tvd"), true, "import"])
        tryCompare(browser, "visible", false)
        // Closed, it forgets where it was.
        compare(browser.currentPath, "")
        compare(browser.file, "")
        compare(browser.list.selectedIndex, -1)
    }

    function test_openFolderAcceptsTheCurrentFolder() {
        var browser = open({ currentPath: exportPath(), mode: AppCore.FILE_DIALOG_MODE_OPEN_FOLDER, tag: "folder" })
        compare(rows(browser), ["archive/", "backup.tvd", "notes.txt", "old.tvd"])
        clickRow(browser, "archive")
        mouseClick(browser.acceptButton)
        compare(accepted(0), [exportPath("archive"), true, "folder"])
    }

    function test_saveAddsTheSuffixOnce_data() {
        return [
            { tag: "plain name", typed: "new", saved: "new.tvd" },
            { tag: "with suffix", typed: "new.tvd", saved: "new.tvd" },
            { tag: "suffix in capitals", typed: "new.TVD", saved: "new.TVD.tvd" },
            { tag: "suffix without dot", typed: "newtvd", saved: "newtvd.tvd" },
        ]
    }

    function test_saveAddsTheSuffixOnce(data) {
        var browser = open({ currentPath: exportPath(), mode: AppCore.FILE_DIALOG_MODE_SAVE_FILE, suffix: "tvd",
                             tag: "export" })
        // Save mode lists only the files of the suffix.
        compare(rows(browser), ["archive/", "backup.tvd", "old.tvd"])
        browser.nameField.text = data.typed
        mouseClick(browser.acceptButton)
        compare(acceptSpy.count, 1)
        compare(accepted(0), [exportPath(data.saved), false, "export"])
        compare(appcore.dialogs.length, 0)
    }

    function test_saveOverAnExistingFileAsks() {
        var browser = open({ currentPath: exportPath(), mode: AppCore.FILE_DIALOG_MODE_SAVE_FILE, suffix: "tvd",
                             tag: "export" })
        // A file row gives its name without the suffix.
        clickRow(browser, "backup.tvd")
        compare(browser.nameField.text, "backup")
        compare(browser.list.selectedIndex, -1)

        mouseClick(browser.acceptButton)
        compare(appcore.dialogs.length, 1)
        var question = lastDialog()
        compare(question.text, "File already exists!")
        compare(question.buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        compare(question.tag, browser.dlgTagOverWriteFile)
        compare(question.callback, browser)
        compare(question.nativeDialog, false)
        compare(acceptSpy.count, 0)
        verify(browser.visible)

        browser.dlgCallback(browser.dlgTagOverWriteFile, false)
        compare(acceptSpy.count, 0)
        verify(browser.visible)
        // A stray yes after the no overwrites nothing.
        browser.dlgCallback(browser.dlgTagOverWriteFile, true)
        compare(acceptSpy.count, 0)

        mouseClick(browser.acceptButton)
        browser.dlgCallback(browser.dlgTagOverWriteFile, true)
        compare(acceptSpy.count, 1)
        compare(accepted(0), [exportPath("backup.tvd"), true, "export"])
        tryCompare(browser, "visible", false)
    }

    function test_saveWithoutNameClosesWithoutAnswer() {
        var browser = open({ currentPath: exportPath(), mode: AppCore.FILE_DIALOG_MODE_SAVE_FILE, suffix: "tvd" })
        verify(!browser.acceptButton.enabled)
        browser._acceptClicked()
        tryCompare(browser, "visible", false)
        compare(acceptSpy.count, 0)
    }

    function test_deleteAsksFirst() {
        var browser = open({ currentPath: exportPath(), filter: ["*.tvd"] })
        var row = cell(browser, "old.tvd")
        verify(row.deleteControl)
        // Folders are never offered for deletion, and nothing is shared on a desktop.
        verify(!cell(browser, "archive").deleteControl)
        verify(!row.editControl)

        row.deleteClicked(row.tcIndex)
        compare(appcore.dialogs.length, 1)
        var question = lastDialog()
        compare(question.text, "Delete file?")
        verify(question.description.indexOf(exportPath("old.tvd")) >= 0)
        compare(question.buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        compare(question.tag, browser.dlgTagDeleteFile)
        compare(question.callback, browser)
        verify(fileFixture.exists(exportPath("old.tvd")))

        browser.dlgCallback(browser.dlgTagDeleteFile, false)
        compare(appcore.dbman.deleted, [])
        verify(fileFixture.exists(exportPath("old.tvd")))

        browser.deleteFile(exportPath("old.tvd"))
        browser.dlgCallback(browser.dlgTagDeleteFile, true)
        compare(appcore.dbman.deleted, [exportPath("old.tvd")])
        verify(!fileFixture.exists(exportPath("old.tvd")))
        compare(rows(browser), ["archive/", "backup.tvd"])
    }

    function test_deleteRefusedOutsideTheExportFolder_data() {
        return [
            { tag: "other folder", path: "other/foreign.tvd" },
            { tag: "climbing out", path: "export/../other/foreign.tvd" },
            { tag: "sibling with the same start", path: "export2/foreign.tvd" },
            { tag: "the folder itself", path: "export" },
        ]
    }

    function test_deleteRefusedOutsideTheExportFolder(data) {
        var browser = open({ currentPath: fileFixture.root + "/other" })
        verify(!cell(browser, "foreign.tvd").deleteControl)

        var path = fileFixture.root + "/" + data.path
        ignoreWarning("Control_FileDialog: not deleting a file outside the folder of exported projects")
        browser.deleteFile(path)
        compare(appcore.dialogs.length, 1)
        compare(lastDialog().text, "Delete file failed!")
        compare(lastDialog().buttons, AppCore.MSG_BUTTONS_OK)
        verify(lastDialog().description.indexOf(path) >= 0)
        // Even a yes that comes anyway deletes nothing.
        browser.dlgCallback(browser.dlgTagDeleteFile, true)
        compare(appcore.dbman.deleted, [])
        verify(fileFixture.exists(fileFixture.root + "/other/foreign.tvd"))
    }

    function test_failedDeleteSaysWhere() {
        var browser = open({ currentPath: exportPath() })
        appcore.dbman.failDelete = true
        browser.deleteFile(exportPath("notes.txt"))
        browser.dlgCallback(browser.dlgTagDeleteFile, true)
        compare(appcore.dialogs.length, 2)
        compare(lastDialog().text, "Delete file failed!")
        compare(lastDialog().description, "Failed to delete file at: " + exportPath("notes.txt"))
        compare(lastDialog().tag, AppCore.MSG_TAG_NO_VALIDATION)
        verify(browser.visible)
    }

    function test_drivesAndThePathLine() {
        var browser = open({ enableDriveListing: true, filter: ["*.txt"] })
        compare(rows(browser), ["Import and export folder/", "STICK/"])
        compare(appcore.callsNamed("getDrives").length, 1)

        clickRow(browser, "STICK")
        compare(browser.maxRootPath, fileFixture.root + "/stick")
        compare(browser.currentPath, fileFixture.root + "/stick")
        compare(browser._pathLine, "stick")
        clickRow(browser, "photos")
        compare(browser._pathLine, "stick/photos")
        compare(rows(browser), ["readme.txt"])
        verify(!cell(browser, "readme.txt").deleteControl)

        browser.stepBack()
        compare(browser.currentPath, fileFixture.root + "/stick")
        // Above the drive's root lies the drive list.
        browser.stepBack()
        compare(browser.currentPath, "")
        compare(rows(browser), ["Import and export folder/", "STICK/"])
        compare(browser._pathLine, "")
    }

    function test_pathLine_data() {
        return [
            { tag: "no root", path: "/a/b", root: "", drives: false, line: "/a/b" },
            { tag: "at the root", path: "/data/x", root: "/data/x", drives: false, line: "" },
            { tag: "below the root", path: "/data/x/y/z", root: "/data/x", drives: false, line: "y/z" },
            { tag: "drive root", path: "/media/STICK", root: "/media/STICK", drives: true, line: "STICK" },
            { tag: "below a drive", path: "/media/STICK/a", root: "/media/STICK", drives: true, line: "STICK/a" },
        ]
    }

    function test_pathLine(data) {
        var browser = createTemporaryObject(browserComponent, testCase)
        compare(browser._makePathLine(data.path, data.root, data.drives), data.line)
    }
}
