import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Core.Theme 1.0
import Core.Controls 1.0
import Core.Models 1.0
import Core.AppCore 1.0

// The scene's own file browser, for systems without a platform file dialog: drives, folders and
// files listed by the application object, opened in open-file, open-folder or save mode. The
// chosen path comes back through accept(file, existing, tag).
Popup {
    id: _fileDialog
    objectName: "fileDialog"

    property string title: ""
    property int mode: AppCore.FILE_DIALOG_MODE_OPEN_FILE
    property string maxRootPath: ""
    property var filter: []
    property string suffix: ""
    property string tag: ""
    property bool enableDriveListing: false
    property bool enableDeleteFile: true
    property PrefModel browseModel: null
    property string file: ""
    property string folder: ""
    property string currentPath: ""

    readonly property string btnSaveLabel: qsTr("SAVE", "FileDialog button 'Save'")
    readonly property string btnOpenLabel: qsTr("OPEN", "FileDialog button 'Open'")
    readonly property string titleSelectFile: qsTr("Select file", "FileDialog title open file")
    readonly property string titleSelectFolder: qsTr("Select folder", "FileDialog title open folder")
    readonly property string titleSaveFile: qsTr("Save file", "FileDialog title save file")
    readonly property string btnShareLabel: qsTr("SHARE", "FileDialog button 'share'")
    readonly property string _msgOverwriteExistingFileTitle: qsTr("File already exists!",
        "PrefStack_Config_Export_Import: Overwrite existing file title")
    readonly property string _msgOverwriteExistingFileDescription: qsTr("Do you want to overwrite the existing file?",
        "PrefStack_Config_Export_Import: Overwrite existing file description")
    readonly property string _msgDeleteFileFailedTitle: qsTr("Delete file failed!",
        "PrefStack_Config_Export_Import: Delete file failed title")
    readonly property string _msgDeleteFileFailedDescription: qsTr("Failed to delete file at:",
        "PrefStack_Config_Export_Import: Delete file failed description")
    readonly property string _msgDeleteFileTitle: qsTr("Delete file?", "FileDialog: Delete file question title")
    readonly property string _msgDeleteFileDescription: qsTr("Do you want to delete this file?",
        "FileDialog: Delete file question description")
    readonly property string _msgDeleteFileRefusedDescription: qsTr(
        "Only files in the folder of exported projects can be deleted:",
        "FileDialog: Delete refused outside the import/export folder")
    readonly property int dlgTagOverWriteFile: 2
    readonly property int dlgTagDeleteFile: 3

    // The paths waiting for the answer of a question: the file to overwrite, the file to delete.
    property string _overwritePath: ""
    property string _deletePath: ""
    // The folder of exported projects as the list was last filled; only its files show a delete
    // button.
    property string _exportFolder: ""
    readonly property bool _saveMode: mode === AppCore.FILE_DIALOG_MODE_SAVE_FILE
    readonly property bool _shareAvailable: Qt.platform.os === "ios"
        || (Qt.platform.os === "android" && !appcore.isBrandDevice && !appcore.isBrandClient)
    readonly property bool _fillParent: ThemeMan.pageColumns < 2 || _parentWidth < 600
    readonly property real _parentWidth: parent ? parent.width : 0
    readonly property real _parentHeight: parent ? parent.height : 0
    readonly property string _pathLine: _makePathLine(currentPath, maxRootPath, enableDriveListing)
    property alias list: _list
    property alias nameField: _nameField
    property alias acceptButton: _acceptBtn

    signal accept(string file, bool existing, string tag)
    signal reject()

    // A folder path and a name joined; the file-system root keeps its single slash.
    function _join(path, name) {
        return (path.charAt(path.length - 1) === "/" ? path : path + "/") + name
    }

    function _rowPath(row) {
        return _join(currentPath, row)
    }

    function _filters() {
        if (mode === AppCore.FILE_DIALOG_MODE_SAVE_FILE)
            return ["*." + suffix]
        if (mode === AppCore.FILE_DIALOG_MODE_OPEN_FILE) {
            if (Array.isArray(filter))
                return filter
            return filter ? [String(filter)] : []
        }
        return []
    }

    function _showDrives() {
        currentPath = ""
        maxRootPath = ""
        browseModel = appcore.getDrives()
    }

    // Deleting is for the exported projects only: a path the browser built inside that folder, never
    // one that climbs out of it.
    function _isDeletable(path, folder) {
        var root = String(folder)
        if (root === "" || root === "/")
            return false
        if (root.charAt(root.length - 1) === "/")
            root = root.substring(0, root.length - 1)
        if (path.indexOf(root + "/") !== 0)
            return false
        var parts = path.substring(root.length + 1).split("/")
        for (var i = 0; i < parts.length; ++i) {
            if (parts[i] === "" || parts[i] === "." || parts[i] === "..")
                return false
        }
        return true
    }

    function _makePathLine(path, root, driveListing) {
        if (Qt.platform.os === "android") {
            var internal = appcore.getLocalizedInternalMemoryString()
            path = path.replace("/storage/emulated/0", internal)
            root = root.replace("/storage/emulated/0", internal)
        }
        if (root === "")
            return path
        if (!driveListing && path === root)
            return ""
        if (path !== "") {
            path = path.replace(root, "")
            while (path.charAt(0) === "/")
                path = path.substring(1)
        }
        if (driveListing) {
            var parts = root.split("/")
            var last = parts[parts.length - 1]
            return path === "" ? last : last + "/" + path
        }
        return path
    }

    function goTo() {
        _exportFolder = dbman.getPersistentDbToFilePath()
        if (currentPath === "") {
            _showDrives()
            return
        }
        browseModel = appcore.getFolderContent(_join(currentPath, ""), _filters())
    }

    function refresh() {
        goTo()
    }

    function parentDirAvail() {
        if (currentPath === "")
            return ""
        var at = currentPath.lastIndexOf("/")
        var parentPath = currentPath.substring(0, at)
        if (at > 0 && ((maxRootPath === "" && dbman.dirExists(parentPath))
                       || (maxRootPath !== "" && parentPath.indexOf(maxRootPath) >= 0)))
            return parentPath
        _showDrives()
        return ""
    }

    function stepBack() {
        var parentPath = parentDirAvail()
        if (parentPath !== "")
            currentPath = parentPath
    }

    function deleteFile(path) {
        if (!_isDeletable(path, dbman.getPersistentDbToFilePath())) {
            console.warn("Control_FileDialog: not deleting a file outside the folder of exported projects")
            appcore.dlgBox(_msgDeleteFileFailedTitle, _msgDeleteFileRefusedDescription + " " + path,
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        _deletePath = path
        appcore.dlgBox(_msgDeleteFileTitle, _msgDeleteFileDescription + " " + path, AppCore.MSG_LEVEL_NEUTRAL,
                       AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, dlgTagDeleteFile, false, _fileDialog)
    }

    function dlgCallback(dlgTag, result) {
        if (dlgTag === dlgTagOverWriteFile) {
            var target = _overwritePath
            _overwritePath = ""
            if (result && target !== "") {
                accept(target, true, tag)
                close()
            }
        } else if (dlgTag === dlgTagDeleteFile) {
            var doomed = _deletePath
            _deletePath = ""
            if (!result || doomed === "" || !_isDeletable(doomed, dbman.getPersistentDbToFilePath()))
                return
            if (dbman.deleteFile(doomed))
                refresh()
            else
                appcore.dlgBox(_msgDeleteFileFailedTitle, _msgDeleteFileFailedDescription + " " + doomed,
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
        }
    }

    function _acceptClicked() {
        if (mode === AppCore.FILE_DIALOG_MODE_OPEN_FILE) {
            accept(file, true, tag)
            close()
        } else if (mode === AppCore.FILE_DIALOG_MODE_OPEN_FOLDER) {
            folder = currentPath
            accept(folder, true, tag)
            close()
        } else if (_saveMode) {
            if (file === "") {
                console.error("Cannot not save file with empty file name, aborting!")
                close()
                return
            }
            var name = file
            if (!name.endsWith("." + suffix))
                name += "." + suffix
            var path = _rowPath(name)
            if (dbman.fileExists(path)) {
                _overwritePath = path
                appcore.dlgBox(_msgOverwriteExistingFileTitle, _msgOverwriteExistingFileDescription,
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                               dlgTagOverWriteFile, false, _fileDialog)
                return
            }
            accept(path, false, tag)
            close()
        } else {
            close()
        }
    }

    function _rowClicked(index, target, title, arrow) {
        if (arrow) {
            _list.selectedIndex = -1
            file = ""
            if (currentPath === "") {
                maxRootPath = target
                currentPath = target
            } else {
                currentPath = _rowPath(target)
            }
            return
        }
        if (_saveMode) {
            _list.selectedIndex = -1
            // The name without its ending, so that saving adds the suffix once.
            _nameField.text = suffix !== "" && title.endsWith("." + suffix)
                ? title.substring(0, title.length - suffix.length - 1) : title
            return
        }
        _list.selectedIndex = index
        if (mode === AppCore.FILE_DIALOG_MODE_OPEN_FILE)
            file = _rowPath(title)
    }

    anchors.centerIn: Overlay.overlay
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: _fillParent ? _parentWidth : Math.min(800, _parentWidth)
    height: _fillParent ? _parentHeight : Math.min(640, _parentHeight)
    padding: 0

    onAboutToShow: goTo()
    onClosed: {
        file = ""
        folder = ""
        currentPath = ""
        maxRootPath = ""
        _list.selectedIndex = -1
        _nameField.text = ""
        _overwritePath = ""
        _deletePath = ""
    }
    onCurrentPathChanged: {
        if (visible && currentPath !== "")
            goTo()
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.4; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1; to: 0.4; duration: 100 }
    }

    background: Item {
        DropShadow {
            anchors.fill: bkgRect
            source: bkgRect
            transparentBorder: true
            opacity: 0.4
            radius: 16
            samples: 32
            verticalOffset: 4
        }

        Rectangle {
            id: bkgRect
            anchors.fill: parent
            color: ThemeMan.colorDlgBkg
        }
    }

    contentItem: Item {
        Control_Text {
            id: _headline
            objectName: "fileDialogTitle"
            x: 20
            y: 16
            width: parent.width - 40
            text: _fileDialog.title !== "" ? _fileDialog.title
                                           : (_fileDialog._saveMode ? _fileDialog.titleSaveFile : _fileDialog.titleSelectFile)
            color: ThemeMan.colorDlgText
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: ThemeMan.sizeDlgTitle
            font.bold: true
            elide: Text.ElideRight
        }

        Item {
            id: _pathBar
            anchors.top: _headline.bottom
            anchors.topMargin: 8
            x: 10
            width: parent.width - 20
            height: 44

            Control_NavBtn {
                id: _backBtn
                objectName: "fileDialogBack"
                visible: _fileDialog._pathLine !== ""
                width: visible ? 44 : 0
                height: 44
                controlIcon: ThemeMan.iconPathWithPrefix + "_ico_back"
                colorBackground: "transparent"
                colorBackgroundPressed: Qt.darker(ThemeMan.colorDlgBkg, 1.2)
                colorBorder: "transparent"
                colorBorderPressed: "transparent"
                controlIconColor: ThemeMan.colorDlgText
                onControlClicked: _fileDialog.stepBack()
            }

            Control_Text {
                objectName: "fileDialogPath"
                anchors.left: _backBtn.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: _fileDialog._pathLine
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizePrefTableCellTitle + 2
                elide: Text.ElideMiddle
            }
        }

        ListView {
            id: _list
            objectName: "fileDialogList"

            property int selectedIndex: -1

            anchors.top: _pathBar.bottom
            anchors.topMargin: 6
            anchors.bottom: _nameRow.visible ? _nameRow.top : _footer.top
            anchors.bottomMargin: 6
            width: parent.width
            clip: true
            // Rows are made whole as they come into view (see PrefStack_Template_List).
            cacheBuffer: 0
            model: _fileDialog.browseModel
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
            }

            delegate: Control_TableCell {
                readonly property string target: entryTarget
                readonly property bool inDriveList: _fileDialog.currentPath === ""

                width: _list.width
                tcIndex: index
                title: entryTitle
                subtitle: entrySubtitle
                arrow: entryEnableArrow
                selected: index === _list.selectedIndex
                leftIconControl: true
                leftIconPic: ThemeMan.iconPathWithPrefix
                    + (!entryEnableArrow ? "_ico_file" : (inDriveList ? "_ico_drive" : "_ico_folder"))
                leftIconPicColor: ThemeMan.colorPrefTableCellTitle
                editControl: !entryEnableArrow && _fileDialog._shareAvailable
                editButtonLabel: _fileDialog.btnShareLabel
                deleteControl: !entryEnableArrow && _fileDialog.enableDeleteFile && !inDriveList
                    && _fileDialog._isDeletable(_fileDialog._rowPath(entryTitle), _fileDialog._exportFolder)
                onEntryClicked: _fileDialog._rowClicked(index, entryTarget, entryTitle, entryEnableArrow)
                onEditClicked: appcore.shareFile(_fileDialog._rowPath(entryTitle), "")
                onDeleteClicked: _fileDialog.deleteFile(_fileDialog._rowPath(entryTitle))
            }
        }

        Item {
            id: _nameRow
            objectName: "fileDialogNameRow"
            visible: _fileDialog._saveMode
            anchors.bottom: _footer.top
            anchors.bottomMargin: 10
            x: 20
            width: parent.width - 40
            height: visible ? 44 : 0

            Control_Label {
                id: _nameLabel
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Name:", "Control File input field for name of file to save: label")
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgText
            }

            Control_TextField {
                id: _nameField
                objectName: "fileDialogName"
                anchors.left: _nameLabel.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                height: parent.height
                placeholderText: qsTr("Enter name for file to save here",
                                      "Control File input field for name of file to save: placeholder")
                onTextChanged: _fileDialog.file = text
            }
        }

        Item {
            id: _footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 64

            Rectangle {
                width: parent.width
                height: 1
                color: ThemeMan.colorDlgText
                opacity: 0.5
            }

            Row {
                anchors.fill: parent
                anchors.topMargin: 1
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 10

                Control_BtnDialog {
                    objectName: "fileDialogAbort"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    text: qsTr("Abort", "FileDialog button 'Abort'")
                    onClicked: {
                        _fileDialog.reject()
                        _fileDialog.close()
                    }
                }
                Control_BtnDialog {
                    id: _acceptBtn
                    objectName: "fileDialogAccept"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    text: _fileDialog._saveMode ? _fileDialog.btnSaveLabel : _fileDialog.btnOpenLabel
                    enabled: _fileDialog.mode === AppCore.FILE_DIALOG_MODE_OPEN_FILE || _fileDialog._saveMode
                             ? _fileDialog.file !== ""
                             : (_fileDialog.mode === AppCore.FILE_DIALOG_MODE_OPEN_FOLDER ? _fileDialog.currentPath !== "" : true)
                    onClicked: _fileDialog._acceptClicked()
                }
            }
        }
    }
}
