import QtQuick 2.15
import QtTest 1.2
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Theme 1.0

TestCase {
    id: testCase
    name: "UserPages"
    visible: true
    when: windowShown
    width: 480
    height: 800

    readonly property var authMenu: prefWindow.prefStackConfigAuth
    readonly property var usersPage: prefWindow.prefStackConfigAuthUsers
    readonly property var editor: prefWindow.prefStackConfigAuthUserDetail
    readonly property var permissionPage: prefWindow.prefStackConfigAuthPermission
    readonly property var store: dbman.user_store

    function init() {
        prefWindow.reset()
        appcore.reset()
        userFixture.reset()
        prefWindow.parent = testCase
    }

    function cells(page) {
        var list = page.mainList
        list.forceLayout()
        var shown = []
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            verify(cell, "row " + row + " is drawn")
            if (cell.visible && cell.height > 0)
                shown.push(cell)
        }
        return shown
    }

    function cellByTag(page, tag) {
        var list = page.mainList
        list.forceLayout()
        for (var row = 0; row < list.count; ++row) {
            list.positionViewAtIndex(row, ListView.Contain)
            var cell = list.itemAtIndex(row)
            if (cell && cell.visible && cell.tag === tag)
                return cell
        }
        return null
    }

    function entryByTag(page, tag) {
        for (var row = 0; row < page.mainListFilter.rowCount(); ++row) {
            var entry = page.entryAt(row)
            if (entry && entry.entryTag === tag)
                return entry
        }
        return null
    }

    // The user tags of a permission row, by user key.
    function tagsOf(cell) {
        var tags = {}
        var flow = cell.tagDelegate[0]
        for (var i = 0; i < flow.children.length; ++i) {
            var child = flow.children[i]
            if (child.objectName === "permissionTag" && child.visible)
                tags[child.userKey] = child
        }
        return tags
    }

    function requests(name) {
        return userFixture.sent.filter(function (request) { return request.request === name })
    }

    function dialogTitles() {
        return appcore.dialogs.map(function (dialog) { return dialog.title })
    }

    // Users beyond the demo's five, as the core would report them.
    function addStoredUsers(count) {
        for (var i = 0; i < count; ++i)
            userFixture.answerUser(String(10 + i), { name: "Guest " + i, perm: 1, pin: "hash" + i })
    }

    function openUsers() {
        prefWindow.prefStackPush("PrefStack_Config_Auth")
        entryByTag(authMenu, "users").emitActionEntryClicked()
        compare(prefWindow.top(), usersPage)
    }

    function openEditor(key) {
        openUsers()
        usersPage.editUser(key)
        compare(prefWindow.top(), editor)
    }

    function type(tag, text) {
        entryByTag(editor, tag).emitActionTextinputChanged(text)
    }

    function test_usersList() {
        openUsers()
        compare(usersPage.preftitle, "User management")
        compare(usersPage.headerTitle, "Users")
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_WIZARD_VISU_DESIGN)
        verify(prefWindow.visibleToolBtnAdd)
        var shown = cells(usersPage)
        compare(shown.length, 5)
        var deletable = {}
        for (var i = 0; i < shown.length; ++i) {
            compare(shown[i].title, store.getLocalizedUserName(shown[i].tag))
            verify(shown[i].editControl)
            deletable[shown[i].tag] = shown[i].deleteControl
        }
        compare(deletable, { "0": false, "1": true, "2": true, "3": true, "99": false })
        // A fixed user cannot be deleted even when asked for directly.
        usersPage.askDeleteUser("99")
        compare(appcore.dialogs.length, 0)

        // Edit and add open the wizard on the row's key and on a new user.
        shown[1].editClicked(1)
        compare(prefWindow.top(), editor)
        compare(editor.user_key, shown[1].tag)
        prefWindow.closeButton()
        prefWindow.addItem()
        compare(prefWindow.top(), editor)
        compare(editor.user_key, "")
        prefWindow.closeButton()

        // Leaving the list undoes all it set up: add no longer opens the editor.
        prefWindow.prefStackPop()
        compare(prefWindow.prefWizardMode, AppCore.PREF_MODE_STANDARD)
        verify(!prefWindow.visibleToolBtnAdd)
        verify(!prefWindow.disableToolBtnAdd)
        compare(usersPage.headerTitle, "")
        compare(usersPage.mainListFilter.sourceModel, null)
        prefWindow.addItem()
        compare(prefWindow.top(), authMenu)
    }

    function test_userLimit_data() {
        return [
            { tag: "11 rows", extra: 6, disabled: false },
            { tag: "12 rows", extra: 7, disabled: true },
            { tag: "13 rows", extra: 8, disabled: true }
        ]
    }

    function test_userLimit(data) {
        openUsers()
        addStoredUsers(data.extra)
        tryCompare(prefWindow, "disableToolBtnAdd", data.disabled)
        compare(usersPage.mainListFilter.rowCount(), 5 + data.extra)
        // The core removing a user frees a place again.
        userFixture.answerUser("10", {})
        tryCompare(prefWindow, "disableToolBtnAdd", data.extra - 1 >= 7)
        // A higher limit counts at once.
        appcore.limitUsers = 20
        compare(prefWindow.disableToolBtnAdd, false)
    }

    function test_deleteAsksAndWaitsForTheCore() {
        openUsers()
        usersPage.askDeleteUser("2")
        compare(appcore.dialogs.length, 1)
        compare(appcore.dialogs[0].title, "Delete user?")
        compare(appcore.dialogs[0].text, "The user \"Markus\" can no longer log in with its PIN code.")
        compare(appcore.dialogs[0].buttons, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO)
        appcore.answerDialog(false)
        compare(userFixture.sent.length, 0)

        usersPage.askDeleteUser("2")
        appcore.answerDialog(true)
        compare(requests("setUser").length, 1)
        compare(requests("setUser")[0].key, "2")
        compare(requests("setUser")[0].json, {})
        // The row stays until the core confirms.
        verify(cellByTag(usersPage, "2"))
        userFixture.answerUser("2", {})
        tryVerify(function () { return cellByTag(usersPage, "2") === null })
        compare(cells(usersPage).length, 4)
    }

    function test_deleteRefusedWithoutAdminRight() {
        openUsers()
        usersPage.askDeleteUser("3")
        // Logged out while the question was open: the database manager refuses.
        userFixture.setUser("1", 63)
        appcore.answerDialog(true)
        compare(userFixture.sent.length, 0)
        compare(userFixture.errors, ["Only the administrator may do this."])
        verify(store.getInstanceByKey("3"))
    }

    function test_editorFields_data() {
        return [
            { tag: "anonymous", key: "0", name: false, pin: false, permission: true, pattern: "^[0-9]{4,8}" },
            { tag: "administrator", key: "99", name: false, pin: true, permission: false, pattern: "^[0-9]{5,8}" },
            { tag: "user", key: "1", name: true, pin: true, permission: true, pattern: "^[0-9]{4,8}" },
            { tag: "new user", key: "", name: true, pin: true, permission: true, pattern: "^[0-9]{4,8}" }
        ]
    }

    function test_editorFields(data) {
        openEditor(data.key)
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        verify(!prefWindow.visibleToolBtnAdd)
        compare(editor.preftitle, data.key === "" ? store.getDefaultName() : store.getLocalizedUserName(data.key))
        var name = cellByTag(editor, "name_input")
        var pin = cellByTag(editor, "pin_input")
        var repeat = cellByTag(editor, "pin_repeat")
        compare(name.disabled, !data.name)
        compare(pin.disabled, !data.pin)
        compare(repeat.disabled, !data.pin)
        compare(cellByTag(editor, "permission").disabled, !data.permission)
        compare(name.getInputFieldText, data.key === "" ? "" : store.getLocalizedUserName(data.key))
        compare(pin.setInputFieldTextValidator, data.pattern)
        compare(repeat.setInputFieldTextValidator, data.pattern)
        compare(name.setInputFieldTextValidator, "[^\"]*")
        // Both PIN fields hide the digits while they are typed, not only once left.
        compare(pin.inputFieldEchoMode, TextInput.Password)
        compare(repeat.inputFieldEchoMode, TextInput.Password)
        compare(name.inputFieldEchoMode, TextInput.Normal)
        // The field takes digits only, and no more than the longest PIN.
        pin.inputField.forceActiveFocus()
        if (data.pin) {
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_A)
            for (var i = 0; i < 9; ++i)
                keyClick(Qt.Key_2)
            compare(pin.getInputFieldText, "12222222")
            compare(editor.pin_code, "12222222")
        }
        // The editor works on a copy: the stored user is untouched.
        if (data.key !== "")
            verify(editor.user !== store.getInstanceByKey(data.key))
        // Back does nothing on the editor; close drops the edit object.
        prefWindow.backButton()
        compare(prefWindow.top(), editor)
        prefWindow.closeButton()
        compare(prefWindow.top(), usersPage)
        compare(editor.user, null)
        compare(editor.user_key, "")
        compare(prefWindow.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        compare(userFixture.sent.length, 0)
    }

    function test_checks_data() {
        // "0025" is a PIN whose hash comes out empty; user 2 holds "5678", which stays free for user 2.
        return [
            { tag: "empty name", key: "", name: "", pin: "1234", repeat: "1234", refusal: "Name required!" },
            { tag: "name in use", key: "", name: "Anna", pin: "1234", repeat: "1234",
              refusal: "Name already in use!" },
            { tag: "renamed like another", key: "1", name: "Markus", pin: "", repeat: "", refusal: "" },
            { tag: "PIN too short", key: "", name: "Paul", pin: "123", repeat: "123", refusal: "Invalid PIN code",
              text: "Please enter a valid PIN code with 4 to 8 digits" },
            { tag: "administrator PIN too short", key: "99", name: "", pin: "1234", repeat: "1234",
              refusal: "Invalid PIN code", text: "Please enter a valid PIN code with 5 to 8 digits" },
            { tag: "PIN too long", key: "", name: "Paul", pin: "123456789", repeat: "123456789",
              refusal: "Invalid PIN code" },
            { tag: "only repeated", key: "", name: "Paul", pin: "", repeat: "1234", refusal: "Invalid PIN code" },
            { tag: "mismatch", key: "", name: "Paul", pin: "1234", repeat: "1243", refusal: "PIN codes not matching!" },
            { tag: "PIN in use", key: "", name: "Paul", pin: "5678", repeat: "5678", refusal: "PIN already in use!" },
            { tag: "another user's PIN", key: "1", name: "", pin: "5678", repeat: "5678",
              refusal: "PIN already in use!" },
            { tag: "own PIN typed again", key: "2", name: "", pin: "5678", repeat: "5678", refusal: "" },
            { tag: "empty hash", key: "", name: "Paul", pin: "0025", repeat: "0025",
              refusal: "Failed to create PIN hash code",
              text: "This PIN code cannot be used. Please choose another PIN code" },
            { tag: "PIN required", key: "", name: "Paul", pin: "", repeat: "", refusal: "PIN code required!" },
            { tag: "new user", key: "", name: "Paul", pin: "97531", repeat: "97531", refusal: "" },
            { tag: "kept PIN", key: "1", name: "", pin: "", repeat: "", refusal: "" },
            { tag: "anonymous", key: "0", name: "", pin: "", repeat: "", refusal: "" }
        ]
    }

    function test_checks(data) {
        compare(dbman.createStringHash("0025"), "")
        var markus = store.getInstanceByKey("2")
        userFixture.answerUser("2", { name: markus.name, perm: markus.perm, pin: dbman.createStringHash("5678") })
        var storedPin = data.key !== "" ? store.getInstanceByKey(data.key).pin : ""
        openEditor(data.key)
        if (data.name !== "" || data.key === "")
            type("name_input", data.name)
        type("pin_input", data.pin)
        type("pin_repeat", data.repeat)
        prefWindow.toolButton()
        if (data.refusal !== "") {
            compare(dialogTitles(), [data.refusal])
            if (data.text)
                compare(appcore.dialogs[0].text, data.text)
            compare(appcore.dialogs[0].buttons, AppCore.MSG_BUTTONS_OK)
            compare(appcore.dialogs[0].tag, AppCore.MSG_TAG_NO_VALIDATION)
            compare(userFixture.sent.length, 0)
            compare(prefWindow.top(), editor)
            verify(editor.user)
            prefWindow.closeButton()
            return
        }
        compare(dialogTitles(), [])
        var sent = requests("setUser")
        compare(sent.length, 1)
        if (data.key !== "")
            compare(sent[0].key, data.key)
        else
            verify(sent[0].key !== "" && store.getInstanceByKey(sent[0].key) === null)
        compare(sent[0].json.pin, data.pin !== "" ? dbman.createStringHash(data.pin) : storedPin)
        if (data.name !== "")
            compare(sent[0].json.name, data.name)
        // The PIN leaves the page only as its hash.
        if (data.pin !== "")
            verify(JSON.stringify(userFixture.sent).indexOf(data.pin) < 0)
        compare(prefWindow.top(), usersPage)
        compare(prefWindow.popWizards, 1)
        compare(editor.user, null)
    }

    function test_administratorSavedWithAllPermissions() {
        var admin = store.getInstanceByKey("99")
        userFixture.answerUser("99", { name: admin.name, perm: 63, pin: admin.pin })
        openEditor("99")
        type("pin_input", "54321")
        type("pin_repeat", "54321")
        prefWindow.toolButton()
        var sent = requests("setUser")
        compare(sent.length, 1)
        compare(sent[0].key, "99")
        compare(sent[0].json.perm, -1)
        compare(sent[0].json.pin, dbman.createStringHash("54321"))
        // Nothing changes before the core answers.
        compare(store.getInstanceByKey("99").perm, 63)
    }

    // The editor's rows stay while users come and go: nothing typed for one user shows for the next.
    function test_fieldsStartEmptyForTheNextUser() {
        openEditor("1")
        var pin = cellByTag(editor, "pin_input")
        pin.inputField.forceActiveFocus()
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_7)
        compare(pin.getInputFieldText, "47")
        var name = cellByTag(editor, "name_input")
        name.inputField.forceActiveFocus()
        keyClick(Qt.Key_X)
        compare(editor.user.name, "Annax")
        prefWindow.closeButton()
        compare(store.getInstanceByKey("1").name, "Anna")

        usersPage.editUser("2")
        compare(cellByTag(editor, "pin_input").getInputFieldText, "")
        compare(cellByTag(editor, "name_input").getInputFieldText, "Markus")
        compare(editor.pin_code, "")
        prefWindow.closeButton()
    }

    function test_newUserStartsWithAnonymousPermissions() {
        userFixture.answerUser("0", { name: "user", perm: 3, pin: "" })
        openEditor("")
        compare(editor.user.perm, 3)
        compare(editor.user.name, "")
        prefWindow.closeButton()
    }

    function test_singleUserForcedRows() {
        openEditor("3")
        entryByTag(editor, "permission").emitActionEntryClicked()
        compare(prefWindow.top(), permissionPage)
        compare(permissionPage.mode, permissionPage.modeSingleUserPermissions)
        compare(permissionPage.user, editor.user)
        compare(permissionPage.preftitle, "Permissions")
        compare(permissionPage.headerTitle, "Permissions")
        var rows = cells(permissionPage).map(function (cell) { return cell.tag })
        compare(rows, ["1", "2", "4", "8", "16", "32"])

        // Lena may view and operate; neither is forced by the other's absence.
        var state = function () {
            return cells(permissionPage).map(function (cell) {
                return (cell.switchChecked ? "on" : "off") + (cell.disabled ? "/forced" : "")
            })
        }
        compare(state(), ["on/forced", "on", "off", "off", "off", "off"])
        // Schedules force operation, which forces view.
        cellByTag(permissionPage, "2").switchChanged(false)
        compare(state(), ["on", "off", "off", "off", "off", "off"])
        cellByTag(permissionPage, "4").switchChanged(true)
        compare(state(), ["on/forced", "on/forced", "on", "off", "off", "off"])
        compare(editor.user.perm, 7)
        // A forced row cannot be switched off.
        cellByTag(permissionPage, "2").switchChanged(false)
        compare(editor.user.perm, 7)
        verify(cellByTag(permissionPage, "2").switchChecked)
        cellByTag(permissionPage, "4").switchChanged(false)
        compare(state(), ["on/forced", "on", "off", "off", "off", "off"])
        cellByTag(permissionPage, "16").switchChanged(true)
        compare(editor.user.perm, 19)
        compare(store.getInstanceByKey("3").perm, 3)

        // The page's save is the editor's save, and closes the wizard.
        prefWindow.toolButton()
        var sent = requests("setUser")
        compare(sent.length, 1)
        compare(sent[0].key, "3")
        compare(sent[0].json.perm, 19)
        compare(prefWindow.top(), usersPage)
        compare(permissionPage.user, null)
        compare(permissionPage.mainList.model, null)
    }

    function test_singleUserBackKeepsEditing() {
        openEditor("1")
        entryByTag(editor, "permission").emitActionEntryClicked()
        cellByTag(permissionPage, "32").switchChanged(false)
        prefWindow.backButton()
        compare(prefWindow.top(), editor)
        compare(editor.user.perm, 31)
        compare(userFixture.sent.length, 0)
        prefWindow.closeButton()
    }

    function test_matrix() {
        prefWindow.prefStackPush("PrefStack_Config_Auth")
        entryByTag(authMenu, "permissions").emitActionEntryClicked()
        compare(prefWindow.top(), permissionPage)
        compare(permissionPage.mode, permissionPage.modeAllUsersPermissions)
        compare(permissionPage.preftitle, "Permission matrix")
        var shown = cells(permissionPage)
        compare(shown.length, 6)
        for (var i = 0; i < shown.length; ++i) {
            verify(!shown[i].switchControl)
            compare(Object.keys(tagsOf(shown[i])).sort(), ["0", "1", "2", "3"])
        }
        var lenaOf = function (permission) { return tagsOf(cellByTag(permissionPage, permission))["3"] }
        compare(lenaOf("1").children[0].text, "LENA")
        // View is implied by operation: granted, half transparent, not clickable.
        compare(lenaOf("1").opacity, 0.5)
        compare(lenaOf("1").color, ThemeMan.colorPrefUserPermTagBkgGranted)
        compare(lenaOf("2").opacity, 1)
        compare(lenaOf("2").color, ThemeMan.colorPrefUserPermTagBkgGranted)
        compare(lenaOf("4").color, ThemeMan.colorPrefUserPermTagBkgDenied)
        mouseClick(lenaOf("1"))
        compare(store.getInstanceCopyByKey("3").perm, 3)

        // Granting schedules makes operation implied as well, on the copy only.
        mouseClick(lenaOf("4"))
        compare(store.getInstanceCopyByKey("3").perm, 7)
        compare(lenaOf("4").color, ThemeMan.colorPrefUserPermTagBkgGranted)
        compare(lenaOf("2").opacity, 0.5)
        compare(store.getInstanceByKey("3").perm, 3)
        mouseClick(lenaOf("4"))
        compare(store.getInstanceCopyByKey("3").perm, 3)
        mouseClick(lenaOf("8"))

        // Save sends the whole edit copy and drops it.
        prefWindow.toolButton()
        var sent = requests("setUsers")
        compare(sent.length, 1)
        compare(sent[0].json["3"].perm, 11)
        compare(sent[0].json["1"].perm, 63)
        compare(sent[0].json["99"].perm, -1)
        compare(prefWindow.top(), authMenu)
        compare(store.getInstanceCopyByKey("3").perm, 3)
        store.removeUsersCopy()
    }

    function test_matrixCloseDropsTheCopy() {
        prefWindow.prefStackPush("PrefStack_Config_Auth")
        entryByTag(authMenu, "permissions").emitActionEntryClicked()
        mouseClick(tagsOf(cellByTag(permissionPage, "8"))["1"])
        compare(store.getInstanceCopyByKey("1").perm, 55)
        prefWindow.closeButton()
        compare(prefWindow.top(), authMenu)
        compare(permissionPage.mode, permissionPage.modeSingleUserPermissions)
        compare(userFixture.sent.length, 0)
        // A new copy starts from the stored users again.
        compare(store.getInstanceCopyByKey("1").perm, 63)
        store.removeUsersCopy()
    }

    function test_elementAndRoomModes_data() {
        return [
            { tag: "element", mode: 2, rows: ["1", "2", "4", "8", "16", "32"], before: { "1": 63, "3": 0 },
              narrowed: { "1": 63, "3": 0 }, click: "4", after: { "1": 63, "3": 7 } },
            { tag: "room", mode: 3, rows: ["1", "2", "32"], before: { "1": 63, "3": 0 },
              narrowed: { "1": 35, "3": 0 }, click: "2", after: { "1": 35, "3": 3 } }
        ]
    }

    function test_elementAndRoomModes(data) {
        var saves = 0
        var count = function () { ++saves }
        permissionPage.requestAboutToSave.connect(count)
        prefWindow.prefStackPush("PrefStack_Config_Auth")
        permissionPage.mode = data.mode
        permissionPage.perm_map = data.before
        prefWindow.prefStackPush("PrefStack_Config_Auth_Permission")
        compare(cells(permissionPage).map(function (cell) { return cell.tag }), data.rows)
        compare(permissionPage.perm_map, data.narrowed)
        mouseClick(tagsOf(cellByTag(permissionPage, data.click))["3"])
        compare(permissionPage.perm_map, data.after)
        // The stored users stay as they are; the caller saves the map.
        compare(store.getInstanceByKey("3").perm, 3)
        prefWindow.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        prefWindow.toolButton()
        compare(saves, 1)
        compare(userFixture.sent.length, 0)
        prefWindow.backButton()
        compare(prefWindow.top(), authMenu)
        compare(permissionPage.mode, permissionPage.modeSingleUserPermissions)
        permissionPage.requestAboutToSave.disconnect(count)
    }
}
