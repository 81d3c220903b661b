import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Controls 1.0

TestCase {
    id: testCase
    name: "ControlsTableCell"
    width: 500
    height: 300
    visible: true
    when: windowShown

    // Animations and timers run late on a loaded machine; every wait ends on the state it waits
    // for, so a long limit costs nothing when all is well.
    readonly property int settleMs: 20000

    Component {
        id: cellComponent
        Control_TableCell {
            property int longClicks: 0

            width: 400
            title: "Kitchen"
            tcIndex: 7

            function longClickAction() {
                ++longClicks
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
        }
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function swipe(cell, distance) {
        var x = 200, y = cell.height / 2
        mousePress(cell, x, y)
        mouseMove(cell, x + distance / 2, y, -1, Qt.LeftButton)
        mouseMove(cell, x + distance, y, -1, Qt.LeftButton)
        mouseRelease(cell, x + distance, y)
    }

    function slide(cell) {
        return findChild(cell, "cellSlide")
    }

    function initTestCase() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    // Beyond 60 pixels a swipe, short of it a click, exactly at it nothing.
    function test_swipeDistance_data() {
        return [
            { tag: "61 to the left slides", distance: -61, slid: true, left: 1, clicks: 0 },
            { tag: "60 to the left does nothing", distance: -60, slid: false, left: 0, clicks: 0 },
            { tag: "59 to the left clicks", distance: -59, slid: false, left: 0, clicks: 1 },
            { tag: "61 to the right", distance: 61, slid: false, left: 0, clicks: 0, right: 1 },
        ]
    }

    function test_swipeDistance(data) {
        var cell = createTemporaryObject(cellComponent, testCase, { editControl: true, deleteControl: true })
        var left = spy(cell, "swipeLeft")
        var right = spy(cell, "swipeRight")
        var clicked = spy(cell, "entryClicked")
        swipe(cell, data.distance)
        compare(left.count, data.left)
        compare(right.count, data.right || 0)
        compare(clicked.count, data.clicks)
        if (data.clicks)
            compare(clicked.signalArguments[0][0], 7)
        if (data.slid)
            tryCompare(slide(cell), "x", -cell._buttonsWidth, settleMs)
        else
            compare(slide(cell).x, 0)
    }

    function test_swipeWithoutButtonsDoesNotSlide() {
        var cell = createTemporaryObject(cellComponent, testCase)
        var left = spy(cell, "swipeLeft")
        swipe(cell, -100)
        compare(left.count, 1)
        wait(250)
        compare(slide(cell).x, 0)
    }

    function test_revealedButtons_data() {
        return [
            { tag: "edit", button: "editButton", signalName: "editClicked" },
            { tag: "delete", button: "deleteButton", signalName: "deleteClicked" },
        ]
    }

    function test_revealedButtons(data) {
        var cell = createTemporaryObject(cellComponent, testCase, { editControl: true, deleteControl: true })
        var action = spy(cell, data.signalName)
        var clicked = spy(cell, "entryClicked")
        swipe(cell, -100)
        tryCompare(slide(cell), "x", -cell._buttonsWidth, settleMs)
        mouseClick(findChild(cell, data.button))
        compare(action.count, 0)
        tryCompare(action, "count", 1, settleMs)
        compare(action.signalArguments[0][0], 7)
        compare(slide(cell).x, 0)
        compare(clicked.count, 0)

        // A swipe to the right closes an opened row.
        swipe(cell, -100)
        tryCompare(slide(cell), "x", -cell._buttonsWidth, settleMs)
        swipe(cell, 100)
        tryCompare(slide(cell), "x", 0, settleMs)
    }

    function test_rightIcon_data() {
        return [
            { tag: "arrow wins over check", arrow: true, selected: true, icon: "next" },
            { tag: "check", arrow: false, selected: true, icon: "check" },
            { tag: "nothing", arrow: false, selected: false, icon: "" },
        ]
    }

    function test_rightIcon(data) {
        var cell = createTemporaryObject(cellComponent, testCase, { arrow: data.arrow, selected: data.selected })
        var icon = findChild(cell, "rightIcon")
        var expected = { next: ThemeMan.sourcePrefTableCellNext, check: ThemeMan.sourcePrefTableCellCheck, "": "" }
        compare(icon.visible, data.icon !== "")
        compare(String(icon.controlIconImage.source), expected[data.icon])
    }

    function test_switchFromOutsideAndByUser() {
        var cell = createTemporaryObject(cellComponent, testCase, { switchControl: true })
        var changed = spy(cell, "switchChanged")
        var handle = findChild(cell, "switchHandle")
        compare(handle.x, 0)
        cell.setSwitchChecked = true
        compare(cell.switchChecked, true)
        tryCompare(handle, "x", 25, settleMs)
        compare(changed.count, 0)

        mouseClick(findChild(cell, "cellSwitch"))
        compare(changed.count, 1)
        compare(changed.signalArguments[0][0], false)
        compare(cell.switchChecked, false)
        tryCompare(handle, "x", 0, settleMs)

        // A drag that ends nearer the other end switches; one that comes back does not.
        var groove = findChild(cell, "cellSwitch")
        mousePress(groove, 12, 12)
        mouseMove(groove, 24, 12, -1, Qt.LeftButton)
        mouseMove(groove, 40, 12, -1, Qt.LeftButton)
        mouseRelease(groove, 40, 12)
        compare(changed.count, 2)
        compare(cell.switchChecked, true)
    }

    function test_leftIcon_data() {
        return [
            { tag: "a colour is a swatch", pic: "#ffd6deff", swatch: true, picture: false },
            { tag: "a picture", pic: ThemeMan.iconPath + "ico_pref_search", swatch: false, picture: true },
            { tag: "nothing", pic: "", swatch: false, picture: false },
        ]
    }

    function test_leftIcon(data) {
        var cell = createTemporaryObject(cellComponent, testCase, { leftIconControl: true, leftIconPic: data.pic })
        var swatch = findChild(cell, "leftIconSwatch")
        compare(swatch.visible, data.swatch)
        compare(findChild(cell, "leftIconPicture").visible, data.picture)
        if (data.swatch)
            verify(Qt.colorEqual(swatch.color, "#ffd6deff"))
    }

    function test_longClick() {
        var cell = createTemporaryObject(cellComponent, testCase)
        var clicked = spy(cell, "entryClicked")
        // Not before its second (a coarse timer may be 5 % early): measured from the press, as a
        // fixed wait could overrun the second on a loaded machine.
        var pressedAt = Date.now()
        mousePress(cell)
        tryCompare(cell, "longClicks", 1, settleMs)
        verify(Date.now() - pressedAt >= 900, "long click after " + (Date.now() - pressedAt) + " ms")
        mouseRelease(cell)
        compare(clicked.count, 0)
        mouseClick(cell, 200, 35, Qt.RightButton)
        compare(cell.longClicks, 2)
        compare(clicked.count, 0)
    }

    function test_disabledRowIgnoresClicks() {
        var cell = createTemporaryObject(cellComponent, testCase, { disabled: true })
        var clicked = spy(cell, "entryClicked")
        mouseClick(cell)
        compare(clicked.count, 0)
        compare(cell.opacity, 0.4)
        cell.disabled = false
        cell.disableClickAction = true
        mouseClick(cell)
        compare(clicked.count, 0)
    }

    function test_inputField() {
        var cell = createTemporaryObject(cellComponent, testCase,
                                        { inputFieldControl: true, setInputFieldText: "12", setInputFieldTextValidator: "[0-9]*" })
        var edited = spy(cell, "inputFieldTextChanged")
        var field = cell.inputField
        compare(field.text, "12")
        field.forceActiveFocus()
        field.cursorPosition = 2
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_A)
        compare(cell.getInputFieldText, "123")
        compare(edited.count, 1)
        compare(edited.signalArguments[0][0], "123")
        cell.setInputFieldText = "42"
        compare(field.text, "42")
        compare(edited.count, 1)

        // A click on the title of a text-field row goes to the field.
        var clicked = spy(cell, "entryClicked")
        field.focus = false
        var title = findChild(cell, "cellTitle")
        mouseClick(title, 5, title.height / 2)
        verify(field.activeFocus)
        compare(clicked.count, 0)
    }

    function test_invalidPatternIsRefused() {
        ignoreWarning(/ignoring the invalid input pattern/)
        var cell = createTemporaryObject(cellComponent, testCase,
                                        { inputFieldControl: true, setInputFieldTextValidator: "([0-9" })
        compare(cell.inputField.validator, null)
    }

    function test_deletedOnDestruction() {
        var cell = cellComponent.createObject(testCase)
        var deleted = spy(cell, "deleted")
        cell.destroy()
        tryCompare(deleted, "count", 1)
        compare(deleted.signalArguments[0][0], 7)
    }
}
